#pragma once
// The rows that tie bill/quota items to components (table component_qdde_comid) as a data
// set: one row per item of a component, with its row type and its place in the set.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_QDDE_ComIdTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("component_qdde_comid");
        static constexpr LPCTSTR id = _T("id");           // component_qdde_info.id of the item
        static constexpr LPCTSTR comid = _T("comid");     // the component
        static constexpr LPCTSTR rowtype = _T("rowtype"); // a QddeRowType (LogicData)
        static constexpr LPCTSTR sortid = _T("sortid");   // the row's number in the component's set
    };

    explicit CProject_QDDE_ComIdTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
