#pragma once
// The components' parameter rows (table comparmsset_comid) as a data set: one row per
// parameter of a component, in the order of the component's set.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_ComParmsSet_ComIdTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("comparmsset_comid");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comid = _T("comid"); // the component
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR SubComType = _T("SubComType"); // sub-type (0: the component itself)
        static constexpr LPCTSTR ParmID = _T("ParmID");
        static constexpr LPCTSTR parmname = _T("parmname");
        static constexpr LPCTSTR parmvalue = _T("parmvalue");
        static constexpr LPCTSTR parmtype = _T("parmtype"); // parameter kind
        static constexpr LPCTSTR InputMode = _T("InputMode");
        static constexpr LPCTSTR DataType = _T("DataType");
        static constexpr LPCTSTR InvalidMsg = _T("InvalidMsg");
        static constexpr LPCTSTR ListData = _T("ListData");
        static constexpr LPCTSTR Hide = _T("Hide");
        static constexpr LPCTSTR gangjin_mode = _T("gangjin_mode");
        static constexpr LPCTSTR TreeNode = _T("TreeNode"); // "1": a private row
    };

    explicit CProject_ComParmsSet_ComIdTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
