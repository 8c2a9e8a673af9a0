#pragma once
// The project's bill result table as a data set (qd_result): the bills the project uses,
// each as its row (a 4-character id) followed by the rows of its items.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProjectQD_ResultTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("qd_result");
        static constexpr LPCTSTR id = _T("id"); // text: the bill id, or it followed by an item's
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR name = _T("name");
        static constexpr LPCTSTR deid = _T("deid"); // a bill's code: bill number + 3-digit serial
        static constexpr LPCTSTR dename = _T("dename");
        static constexpr LPCTSTR decode = _T("decode");
        static constexpr LPCTSTR unit = _T("unit");
        static constexpr LPCTSTR rationrow = _T("rationrow");
    };

    explicit CProjectQD_ResultTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
