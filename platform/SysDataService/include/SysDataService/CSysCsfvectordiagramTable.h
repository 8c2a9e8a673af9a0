#pragma once
// The catalogue's composite diagrams (table csfvectordiagram of sql/sysdata.sql) as a data
// set: the sub-graphs of compositions and the node diagrams of the calculation settings.
#include "DataSetLib/CZV_StorageDataSet.h"

class CSysCsfvectordiagramTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("csfvectordiagram");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR comtype = _T("comtype");             // the type the row belongs to
        static constexpr LPCTSTR parmName = _T("parmName");           // the calculation setting it serves
        static constexpr LPCTSTR valuevectorid = _T("valuevectorid"); // the id a value stands for
        static constexpr LPCTSTR viewtext = _T("viewtext");           // display name
        static constexpr LPCTSTR gangjin_mode = _T("gangjin_mode");   // the rebar mode it belongs to
        static constexpr LPCTSTR vectortype = _T("vectortype");       // sub-graph kind ("1", "3")
        static constexpr LPCTSTR Msg = _T("Msg");
        static constexpr LPCTSTR VectorGraph = _T("VectorGraph"); // the diagram's image
    };

    explicit CSysCsfvectordiagramTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
