#pragma once
// The project information table as a data set: one row per setting, by name.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ProjectInfoTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("projectinfo");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR parmname = _T("parmname");   // the setting's name, unique
        static constexpr LPCTSTR parmvalue = _T("parmvalue"); // its value
        static constexpr LPCTSTR listdata = _T("listdata");   // its pick list
    };

    explicit CProject_ProjectInfoTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
