#pragma once
// The dimension chains of an own-drawn section: levels sorted with their view levels,
// and one entry between each two levels that lie apart.
#include "MFC/Afx.h"

namespace SectionChains
{
// Levels nearer than this make no chain entry.
constexpr double kLevelGap = 1e-5;

// Sorts the values ascending and the view values with them: an entry below the one at i
// moves in front of it, so that equal values keep their order.
inline void SortLevels(CArray<double>& values, CArray<double>& viewValues)
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
    {
        double current = values[i];
        for (INT_PTR j = i + 1; j < values.GetSize(); ++j)
        {
            if (values[j] < current)
            {
                const double value = values[j], view = viewValues[j];
                values.RemoveAt(j);
                viewValues.RemoveAt(j);
                values.InsertAt(i, value);
                viewValues.InsertAt(i, view);
                current = values[i];
            }
        }
    }
}

// The chain of entries between consecutive levels; gaps below kLevelGap make none.
template <class Entry>
void BuildChain(const CArray<double>& values, const CArray<double>& viewValues, LPCTSTR prefix,
                CArray<Entry*>& chain)
{
    int k = 1;
    for (INT_PTR i = 0; i + 1 < values.GetSize(); ++i)
    {
        if (values[i + 1] - values[i] < kLevelGap)
            continue;
        Entry* e = new Entry;
        e->m_dFrom = values[i];
        e->m_dTo = values[i + 1];
        e->m_dViewFrom = viewValues[i];
        e->m_dViewTo = viewValues[i + 1];
        e->m_strName.Format(_T("%s%d"), prefix, k++);
        chain.Add(e);
    }
}
} // namespace SectionChains
