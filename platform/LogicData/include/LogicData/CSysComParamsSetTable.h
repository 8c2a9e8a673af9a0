#pragma once
// A parameter set: the parameters of a component type (the system defaults, table
// "comparamsset" of the system data) or of one component, one row per parameter.
// Sets of this class have exactly these fields in this order, so that rows can be read
// by column index (the _Index constants) as well as by name.
#include "DataSetLib/CZV_StorageDataSet.h"

class CSysComParamsSetTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("comparamsset");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR SubComType = _T("SubComType"); // sub-type (0: the component itself)
        static constexpr LPCTSTR ParmID = _T("ParmID");
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        static constexpr LPCTSTR parmtype = _T("parmtype");   // parameter kind
        static constexpr LPCTSTR InputMode = _T("InputMode"); // 6: parmvalue is a node-diagram id
        static constexpr LPCTSTR DataType = _T("DataType");   // 2 shared with the schematic, 7 a component id
        static constexpr LPCTSTR InvalidMsg = _T("InvalidMsg");
        static constexpr LPCTSTR ListData = _T("ListData");
        static constexpr LPCTSTR Hide = _T("Hide");
        static constexpr LPCTSTR gangjin_mode = _T("gangjin_mode"); // the rebar mode the row is for
        static constexpr LPCTSTR TreeNode = _T("TreeNode");

        static constexpr int id_Index = 0;
        static constexpr int comtype_Index = 1;
        static constexpr int SubComType_Index = 2;
        static constexpr int ParmID_Index = 3;
        static constexpr int parmname_Index = 4;
        static constexpr int parmvalue_Index = 5;
        static constexpr int parmtype_Index = 6;
        static constexpr int InputMode_Index = 7;
        static constexpr int DataType_Index = 8;
        static constexpr int InvalidMsg_Index = 9;
        static constexpr int ListData_Index = 10;
        static constexpr int Hide_Index = 11;
        static constexpr int gangjin_mode_Index = 12;
        static constexpr int TreeNode_Index = 13;
    };

    explicit CSysComParamsSetTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
