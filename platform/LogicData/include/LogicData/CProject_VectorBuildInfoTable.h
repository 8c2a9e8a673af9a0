#pragma once
// The build information of an own-drawn schematic: one row per item the schematic is
// built from, with its kind and its geometry text.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_VectorBuildInfoTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("vectorbuildinfo");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR hzxx = _T("hzxx"); // the item's kind: "JM" a section outline
        static constexpr LPCTSTR qdm = _T("qdm");   // its geometry: the edges of the outline

        static constexpr int id_Index = 0;
        static constexpr int hzxx_Index = 1;
        static constexpr int qdm_Index = 2;
    };

    explicit CProject_VectorBuildInfoTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
