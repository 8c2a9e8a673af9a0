#pragma once
// The floor lap-joint table (floor_djxs) as a data set.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_FloorDJXSTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("floor_djxs");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR floorid = _T("floorid");
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR zjmin = _T("zjmin"); // diameters from, mm
        static constexpr LPCTSTR zjmax = _T("zjmax"); // diameters to, mm
        static constexpr LPCTSTR djxs = _T("djxs");   // the joint
    };

    explicit CProject_FloorDJXSTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
