#pragma once
// The project's parameter set of each component type (table comparmset_base), what a new
// component of the type starts from, as a data set: one row per parameter.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ComParmSet_BaseTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("comparmset_base");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR SubComType = _T("SubComType");
        static constexpr LPCTSTR ParmID = _T("ParmID");
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        static constexpr LPCTSTR parmtype = _T("parmtype");   // parameter kind
        static constexpr LPCTSTR InputMode = _T("InputMode"); // 6: parmvalue is a node-diagram id
        static constexpr LPCTSTR DataType = _T("DataType");
        static constexpr LPCTSTR InvalidMsg = _T("InvalidMsg"); // with InputMode 6: the diagram's XML
        static constexpr LPCTSTR ListData = _T("ListData");
        static constexpr LPCTSTR Hide = _T("Hide");
        static constexpr LPCTSTR gangjin_mode = _T("gangjin_mode");
        static constexpr LPCTSTR TreeNode = _T("TreeNode"); // "1": a private row
    };

    explicit CProject_ComParmSet_BaseTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
