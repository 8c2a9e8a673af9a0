#pragma once
// The project's customised rebar shape diagrams as a data set: one diagram document image
// (VectorViewLib) per row. Their ids lie above iLogIdBase, so that an id tells a
// customised diagram from one of the system's diagram library.
#include "DataSetLib/CZV_StorageDataSet.h"

class CProject_CustomizeSteelDiagramTable : public CZV_StorageDataSet
{
public:
    class CFieldInfo
    {
    public:
        static constexpr LPCTSTR table_name = _T("customize_steeldiagram");
        static constexpr LPCTSTR id = _T("id");
        static constexpr LPCTSTR name = _T("name");
        static constexpr LPCTSTR diagram = _T("diagram"); // the document image
        // Customised diagrams are numbered above it.
        static constexpr int iLogIdBase = 100000;
    };

    explicit CProject_CustomizeSteelDiagramTable(CConnect_sqlite* connect = nullptr)
        : CZV_StorageDataSet(connect, CFieldInfo::table_name)
    {
    }
    void InitFieldStr() override;
};
