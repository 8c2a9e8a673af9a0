#pragma once
// A schematic parameter set: the values of a component's schematic, one row per
// parameter of the schematic (the project keeps them in "vectorparms_comid").
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_VectorParmsTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("vectorparms_comid");
        static constexpr LPCTSTR parmid = _T("parmid");
        static constexpr LPCTSTR vectorid = _T("vectorid"); // the schematic the row belongs to
        static constexpr LPCTSTR parmmode = _T("parmmode"); // what carries it: "Text" for a parameter text
        static constexpr LPCTSTR datatype = _T("datatype"); // 2: shared with the component's parameters
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        static constexpr LPCTSTR msgInfo = _T("msgInfo"); // the text kept with the value

        static constexpr int parmid_Index = 0;
        static constexpr int vectorid_Index = 1;
        static constexpr int parmmode_Index = 2;
        static constexpr int datatype_Index = 3;
        static constexpr int parmname_Index = 4;
        static constexpr int parmvalue_Index = 5;
        static constexpr int msgInfo_Index = 6;
    };

    explicit CProject_VectorParmsTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
