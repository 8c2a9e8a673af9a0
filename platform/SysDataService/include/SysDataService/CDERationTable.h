#pragma once
// The quotas (rations) of a quota library as a data set (table de_ration of
// sql/delib.sql).
#include "DataSetLib/CZV_StorageDataSet.h"

class CDERationTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("de_ration");
        static constexpr LPCTSTR id = _T("id");             // what a quota item keeps as its rationrow
        static constexpr LPCTSTR denumber = _T("denumber"); // the quota number
        static constexpr LPCTSTR name = _T("name");
        static constexpr LPCTSTR unit = _T("unit");
    };

    explicit CDERationTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
