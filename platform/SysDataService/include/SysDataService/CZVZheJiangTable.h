/*
 * Describes the Zhejiang rows as a data set, with CFieldInfo supplying the table name to the
 * constructor and the field names to InitFieldStr. CAccessBZCTTj_ZheJiangTable::GetDataSet reads
 * the table into a set of this type, in rowid order.
 */
#pragma once
// The standard pile caps of the Zhejiang atlas (table bzcttj_zhejiang of
// sql/sysdata.sql), one row per cap by id.
#include "DataSetLib/CSQLDataSet.h"

class CZVZheJiangTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("bzcttj_zhejiang");
        // The one integer field and the primary key; InitFieldStr adds the names below as text, so
        // a cell needs converting before arithmetic.
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR bp = _T("bp");
        static constexpr LPCTSTR h1 = _T("h1");
        static constexpr LPCTSTR h2 = _T("h2");
        static constexpr LPCTSTR zjj = _T("zjj");
        static constexpr LPCTSTR l1 = _T("l1");
        static constexpr LPCTSTR l2 = _T("l2");
        static constexpr LPCTSTR zdbbc = _T("zdbbc");
        static constexpr LPCTSTR zdbbc2 = _T("zdbbc2");
        static constexpr LPCTSTR gj1 = _T("gj1");
        static constexpr LPCTSTR gj2 = _T("gj2");
        static constexpr LPCTSTR gj3 = _T("gj3");
        static constexpr LPCTSTR gj4 = _T("gj4");
    };

    explicit CZVZheJiangTable(CConnect_sqlite* connect = nullptr)
        : CSQLDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
