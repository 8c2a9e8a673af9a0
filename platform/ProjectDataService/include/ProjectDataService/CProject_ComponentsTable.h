#pragma once
// The project's components table as a data set: one row per component.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ComponentsTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("components");
        static constexpr LPCTSTR id = _T("id");           // component id
        static constexpr LPCTSTR comtype = _T("comtype"); // component type
        static constexpr LPCTSTR comname = _T("comname"); // name
        static constexpr LPCTSTR floorid = _T("floorid"); // floor id
        static constexpr LPCTSTR volume = _T("volume");
        static constexpr LPCTSTR comparms = _T("comparms");       // blob: packed parameter set
        static constexpr LPCTSTR qddedata = _T("qddedata");       // blob: packed bill/quota set
        static constexpr LPCTSTR vectorparms = _T("vectorparms"); // blob: packed schematic parameters
        static constexpr LPCTSTR showid = _T("showid");           // display order within floor and type
        static constexpr LPCTSTR bz = _T("bz");                   // rebar note
        static constexpr LPCTSTR editmode = _T("editmode");
    };

    explicit CProject_ComponentsTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;

protected:
    // A table of the same fields under another name.
    CProject_ComponentsTable(CConnect_sqlite* connect, LPCTSTR tableName)
        : CZV_StorageDataSet(connect, tableName)
    {
    }
};
