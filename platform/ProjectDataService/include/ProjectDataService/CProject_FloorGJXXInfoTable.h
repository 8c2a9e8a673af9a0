#pragma once
// The floor rebar-information table (floor_gjxxinfo) as a data set: a floor's rebar
// settings, one row per setting (CAccessProject_FloorGJXXInfoTable reads them). The floor
// table grid edits a floor's settings as fields of a floor's row: the names below bhc ...
// jdff are those fields.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_FloorGJXXInfoTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("floor_gjxxinfo");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR floorid = _T("floorid");
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR edition = _T("edition");
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        // A floor's settings as fields of its row
        static constexpr LPCTSTR bhc = _T("bhc");   // cover
        static constexpr LPCTSTR bfl = _T("bfl");   // cover class
        static constexpr LPCTSTR kzdj = _T("kzdj"); // seismic grade
        static constexpr LPCTSTR gjlx = _T("gjlx"); // rebar kind
        static constexpr LPCTSTR jdff = _T("jdff"); // node method
    };

    explicit CProject_FloorGJXXInfoTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    // The table's columns.
    void InitFieldStr() override;
};
