#pragma once
// Parameter rows that other modules hand in to be taken into a component: the sub-type,
// the name, the value and its message.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ComParmsSetTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR subcomtype = _T("subcomtype");
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        static constexpr LPCTSTR invalidmsg = _T("invalidmsg");
    };

    explicit CProject_ComParmsSetTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, nullptr)
    {
    }
    void InitFieldStr() override;
};
