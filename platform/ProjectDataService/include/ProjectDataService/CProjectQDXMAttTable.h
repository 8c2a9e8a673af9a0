#pragma once
// The project's own copies of bill features (项目特征), one row per feature, keyed by the
// full bill code (table qd_xmatt). Its columns stand in the bill library's order
// (CQDAttTable): copies go column by column.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProjectQDXMAttTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qd_xmatt");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR qdnumber = _T("qdnumber"); // the bill code, 10 characters or more
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
    };

    explicit CProjectQDXMAttTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
