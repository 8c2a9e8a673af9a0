#pragma once
// The features (项目特征) of the bills of a bill library as a data set: one row per
// feature (table qd_att of sql/qdlib.sql).
#include "DataSetLib/CZV_StorageDataSet.h"

class CQDAttTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qd_att");
        static constexpr LPCTSTR m_id = _T("id");
        static constexpr LPCTSTR m_qdnumber = _T("qdnumber");   // the bill number
        static constexpr LPCTSTR m_parmname = _T("parmname");   // the feature
        static constexpr LPCTSTR m_parmvalue = _T("parmvalue"); // its value
    };

    explicit CQDAttTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
