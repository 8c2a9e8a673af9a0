#pragma once
// The catalogue's rebar schematics (table vectorgraph_graphics of the system data,
// connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_VectorGraph_GraphicsTable
{
public:
    static constexpr LPCTSTR table_name = _T("vectorgraph_graphics");

    explicit CAccessSysData_VectorGraph_GraphicsTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // As CAccessSysData_VectorGraphTable::GetVectorGraph_VectorID, for a rebar schematic.
    int GetVectorGraph_VectorID(int vectorId, void*& image, long& length);

private:
    int m_nDataBase;
};
