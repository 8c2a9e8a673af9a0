#pragma once
// The floor rebar-information table (floor_gjxxinfo) as a data set: one row per floor.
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
    void InitFieldStr() override;
};
