/*
 * Answers layer lookups from memory: the layer table is asked on the first request for a name, and
 * its answer is kept even when it knows no such layer.
 */
#include "ProjectDataService/CProject_CheckLayerCache.h"

int CProject_CheckLayerCache::GetLayerInfo(const CString& layer,
                                           CAccessProject_LayerInfoTable::CLayerInfo& info)
{
    // Only a to z are folded, so "Wall-1" and "WALL-1" share one entry.
    std::wstring key = layer.GetString();
    for (wchar_t& c : key)
        if (c >= L'a' && c <= L'z')
            c = (wchar_t)(c - L'a' + L'A');
    auto it = m_layers.find(key);
    if (it == m_layers.end())
    {
        Entry entry;
        entry.known = CAccessProject_LayerInfoTable(m_nDataBase).GetLayerInfo(layer, entry.info);
        it = m_layers.emplace(std::move(key), entry).first;
    }
    if (!it->second.known)
        return 0;
    info = it->second.info;
    return 1;
}
