#pragma once
// The rule index of a bill library (table qd_ruleindex_m of sql/qdlib.sql): the bills that
// the calculation rules of a component type reach, each with its node in the library.
#include "DataSetLib/CZV_StorageDataSet.h"

class CQDRuleIndex_mTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qd_ruleindex_m");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR qdid = _T("qdid");     // the bill number
        static constexpr LPCTSTR nodeid = _T("nodeid"); // the bill's node in the library
        static constexpr LPCTSTR comtype = _T("comtype");
    };

    explicit CQDRuleIndex_mTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
