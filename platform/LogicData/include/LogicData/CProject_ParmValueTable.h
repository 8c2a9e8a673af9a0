#pragma once
// A set of parameter values by name: what a node diagram's parameters are kept as (the
// XML in a calculation-setting row's InvalidMsg), and the names by which code addresses
// the same fields of a component's parameter set (names are found without regard to case,
// so parmname, parmvalue and DataType are also those that the schematic views read and
// write).
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ParmValueTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR SubComType = _T("SubComType"); // sub-type (0: the component itself)
        static constexpr LPCTSTR ParmName = _T("parmname");
        static constexpr LPCTSTR ParmValue = _T("parmvalue");
        static constexpr LPCTSTR DataType = _T("DataType"); // 2: shared with the schematic
        static constexpr LPCTSTR InvalidMsg = _T("InvalidMsg");

        static constexpr int SubComType_Index = 0;
        static constexpr int ParmName_Index = 1;
        static constexpr int ParmValue_Index = 2;
        static constexpr int DataType_Index = 3;
        static constexpr int InvalidMsg_Index = 4;
    };

    explicit CProject_ParmValueTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, nullptr)
    {
    }
    void InitFieldStr() override;
};
