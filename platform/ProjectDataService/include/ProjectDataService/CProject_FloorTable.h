#pragma once
// The project's floor table as a data set: one row per floor.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_FloorTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("floor");
        static constexpr LPCTSTR id = _T("id");             // floor id
        static constexpr LPCTSTR lcmc = _T("lcmc");         // floor name
        static constexpr LPCTSTR showid = _T("showid");     // display order
        static constexpr LPCTSTR filename = _T("filename"); // the floor drawing's file name
        static constexpr LPCTSTR lcxz = _T("lcxz");         // floor kind
        static constexpr LPCTSTR cs = _T("cs");             // number of equal floors
        static constexpr LPCTSTR cg = _T("cg");             // floor height, mm
        static constexpr LPCTSTR ldmbg = _T("ldmbg");       // floor-bottom elevation, mm
        static constexpr LPCTSTR tqd = _T("tqd");           // concrete strength
        static constexpr LPCTSTR zdj = _T("zdj");
        static constexpr LPCTSTR sjdj = _T("sjdj");
        static constexpr LPCTSTR bz = _T("bz");
    };

    // Without a connection the set is an in-memory table of the floor fields.
    explicit CProject_FloorTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
