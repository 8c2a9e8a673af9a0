#pragma once
// The attachment sizes of one bill or quota item, as a data set: one row per size, its
// display name and its standard value, in the order of the rule table.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_QDDE_FJCCTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comtype = _T("comtype"); // the size's code: the item's key and more
        static constexpr LPCTSTR parmdisplayname = _T("parmdisplayname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
    };

    CProject_QDDE_FJCCTable() = default;
    void InitFieldStr() override;
};
