#pragma once
// Precast slab components (tables yzbtj_attribute_midsouth, _recentused and _userdefined
// of sql/sysdata.sql, one layout for the three): the standard components of the
// central-south atlas, the recently used ones and the user's own.
#include "DataSetLib/CSQLDataSet.h"

class CAttribute_MidSouthTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("yzbtj_attribute_midsouth");
        static constexpr LPCTSTR recent_table_name = _T("yzbtj_attribute_recentused");
        static constexpr LPCTSTR user_table_name = _T("yzbtj_attribute_userdefined");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR zjid = _T("zjid");       // directory node; "-200" recent, "-300" user's own
        static constexpr LPCTSTR tj_bh = _T("tj_bh");     // number
        static constexpr LPCTSTR tj_name = _T("tj_name"); // name
        static constexpr LPCTSTR length = _T("length");   // mm
        static constexpr LPCTSTR width = _T("width");     // mm
        static constexpr LPCTSTR height = _T("height");   // thickness, mm
        static constexpr LPCTSTR volume = _T("volume");   // concrete, m3
        static constexpr LPCTSTR material = _T("material");
    };

    explicit CAttribute_MidSouthTable(CConnect_sqlite* connect = nullptr,
                                      LPCTSTR tableName = CFieldInfo::table_name)
        : CSQLDataSet(connect, tableName)
    {
    }
    void InitFieldStr() override;
};
