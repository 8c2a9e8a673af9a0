#pragma once
// The atlas tree of the standard pile caps (table bzcttj_content of sql/sysdata.sql):
// one row per node, in the order the tree is built.
#include "DataSetLib/CSQLDataSet.h"

class CZVContentTable : public CSQLDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("bzcttj_content");
        static constexpr LPCTSTR id = _T("id");             // node code, text
        static constexpr LPCTSTR parentid = _T("parentid"); // the parent's code; empty at the top
        static constexpr LPCTSTR nodename = _T("nodename"); // the text shown
        static constexpr LPCTSTR range = _T("range"); // "<low>-<high>": the region's cap ids of the node
        static constexpr LPCTSTR vectorid = _T("vectorid"); // the schematic of the node's caps
    };

    explicit CZVContentTable(CConnect_sqlite* connect = nullptr)
        : CSQLDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
