#pragma once
// The features (项目特征) of a bill item as a data set: one row per feature. A bill item
// keeps them packed in its ItemCharacter (CProject_QDDE_UITable); the field names are
// those of the bill library's features (CQDAttTable), without regard to case.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_QDDE_XMAttTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("component_qdde_xmtz");
        static constexpr LPCTSTR ID = _T("id");
        static constexpr LPCTSTR ParmName = _T("parmname");
        static constexpr LPCTSTR ParmValue = _T("parmvalue");
    };

    explicit CProject_QDDE_XMAttTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
