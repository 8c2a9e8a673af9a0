#pragma once
// The stirrup limb types (table gjzstype of sql/sysdata.sql) as a data set: one row per
// layout of a side for a limb count.
#include "DataSetLib/CSQLDataSet.h"

class CSysGjzsTypeTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("gjzstype");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR gjtype = _T("gjtype");                   // stirrup kind, text ("2")
        static constexpr LPCTSTR sidetype = _T("sidetype");               // "1" side B, "2" side H
        static constexpr LPCTSTR zs = _T("zs");                           // limb count, text
        static constexpr LPCTSTR zstype = _T("zstype");                   // layout number, from 1
        static constexpr LPCTSTR vectordiagramid = _T("vectordiagramid"); // catalogue row of its picture
    };

    explicit CSysGjzsTypeTable(CConnect_sqlite* connect = nullptr)
        : CSQLDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
