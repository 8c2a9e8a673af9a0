#pragma once
// The bills of a bill library as a data set: number, name and unit (table qd_bill of
// sql/qdlib.sql).
#include "DataSetLib/CZV_StorageDataSet.h"

class CQDBillTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qd_bill");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR qdnumber = _T("qdnumber"); // 9 characters
        static constexpr LPCTSTR name = _T("name");
        static constexpr LPCTSTR unit = _T("unit");
    };

    explicit CQDBillTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
