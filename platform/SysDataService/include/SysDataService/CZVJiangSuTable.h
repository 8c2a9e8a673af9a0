/*
 * Describes the Jiangsu rows as a data set: the constructor hands CFieldInfo::table_name to
 * CSQLDataSet, and InitFieldStr adds the fields. CAccessBZCTTj_JiangSuTable::GetDataSet reads the
 * table into a set of this type, in rowid order.
 */
#pragma once
// The standard pile caps of the Jiangsu atlas (table bzcttj_jiangsu of sql/sysdata.sql),
// one row per cap by id.
#include "DataSetLib/CSQLDataSet.h"

class CZVJiangSuTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("bzcttj_jiangsu");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR a = _T("a");
        static constexpr LPCTSTR b = _T("b");
        static constexpr LPCTSTR h = _T("h");
        static constexpr LPCTSTR fzbc = _T("fzbc");
        static constexpr LPCTSTR h1 = _T("h1");
        static constexpr LPCTSTR h2 = _T("h2");
        static constexpr LPCTSTR c = _T("c");
        static constexpr LPCTSTR c1 = _T("c1");
        static constexpr LPCTSTR c2 = _T("c2");
        static constexpr LPCTSTR zxfzbc = _T("zxfzbc");
        static constexpr LPCTSTR zxfzbc2 = _T("zxfzbc2");
        static constexpr LPCTSTR gj1 = _T("gj1");
        static constexpr LPCTSTR gj2 = _T("gj2");
        static constexpr LPCTSTR gj3 = _T("gj3");
        static constexpr LPCTSTR gj4 = _T("gj4");
    };

    explicit CZVJiangSuTable(CConnect_sqlite* connect = nullptr)
        : CSQLDataSet(connect, CFieldInfo::table_name)
    {
    }
    // Adds id as the integer primary key and the other CFieldInfo names as text. A name added to
    // CFieldInfo becomes a field only when InitFieldStr adds it too.
    void InitFieldStr() override;
};
