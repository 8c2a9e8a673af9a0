#pragma once
// The layer-information table as a data set: the drawing layer and colours of each
// component type, per floor.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_LayerInfoTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("layerinfo");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR floorid = _T("floorid");
        static constexpr LPCTSTR comtype = _T("comtype");
        static constexpr LPCTSTR layer = _T("layer");         // the type's 2D layer
        static constexpr LPCTSTR color = _T("color");         // 2D colour, 32-bit AutoCAD colour value
        static constexpr LPCTSTR showcolor = _T("showcolor"); // 3D colour
    };

    explicit CProject_LayerInfoTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
