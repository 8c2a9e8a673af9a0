#pragma once
// The layer information of a project connection (0 unless given) kept for one pass over a
// drawing: each layer name is looked up in the layer table once (compared as the table
// compares it, without regard to ASCII case), known or not. The cache does not see rows
// added to the table after a name was looked up.
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"

#include <map>
#include <string>

class CProject_CheckLayerCache
{
public:
    explicit CProject_CheckLayerCache(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Nonzero and the layer's record for a layer the table knows; 0 (info untouched) else.
    int GetLayerInfo(const CString& layer, CAccessProject_LayerInfoTable::CLayerInfo& info);
    void Clear() { m_layers.clear(); }

private:
    struct Entry
    {
        int known = 0;
        CAccessProject_LayerInfoTable::CLayerInfo info;
    };
    int m_nDataBase;
    std::map<std::wstring, Entry> m_layers; // by the name with ASCII letters upper-cased
};
