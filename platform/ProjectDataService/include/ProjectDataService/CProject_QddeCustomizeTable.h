#pragma once
// The project's customised bills (qdde_customize) as a data set. A customised bill is the
// rows of one node id in id order: the bill first, then its quotas.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_QddeCustomizeTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qdde_customize");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR nodeid = _T("nodeid"); // the bill's node
        static constexpr LPCTSTR qdde_code = _T("qdde_code");
        static constexpr LPCTSTR qdde_name = _T("qdde_name");
        static constexpr LPCTSTR qdde_unit = _T("qdde_unit");
        // the bill's features (项目特征) as data-set XML; read on the bill's row only
        static constexpr LPCTSTR qdde_att_content = _T("qdde_att_content");
    };

    explicit CProject_QddeCustomizeTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
    // The customised bill of the node: its rows in id order, replacing the set's rows.
    // 1 read (no rows for an unknown node); 0 without the connection or the table.
    int OpenNode(const CString& nodeId);
};
