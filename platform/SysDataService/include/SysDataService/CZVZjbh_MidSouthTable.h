#pragma once
// The directory of the central-south precast-slab atlas (table yzbtj_zjbh_midsouth of
// sql/sysdata.sql) as the picker keeps it: the table's fields, the running number idex
// of a row in directory order and its zone, fields that live only in memory.
#include "DataSetLib/CSQLDataSet.h"

class CZVZjbh_MidSouthTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("yzbtj_zjbh_midsouth");
        static constexpr LPCTSTR idex = _T("idex"); // running number in directory order, from 1
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR parentid = _T("parentid"); // -1 directly under the region
        static constexpr LPCTSTR zone1 = _T("zone1");       // the atlas's own zone text
        static constexpr LPCTSTR zjmc = _T("zjmc");         // the node's text
        static constexpr LPCTSTR zone = _T("zone");         // the region the row is shown under ("-100")
    };
    // The zone of the central-south region, that of every row of this atlas.
    static constexpr LPCTSTR MidSouthZone = _T("-100");

    explicit CZVZjbh_MidSouthTable(CConnect_sqlite* connect = nullptr)
        : CSQLDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
