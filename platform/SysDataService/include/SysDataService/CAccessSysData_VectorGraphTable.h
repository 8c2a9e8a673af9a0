#pragma once
// The catalogue's quantity schematics (table vectorgraph of the system data, connection 1
// unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_VectorGraphTable
{
public:
    static constexpr LPCTSTR table_name = _T("vectorgraph");

    explicit CAccessSysData_VectorGraphTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase)
    {
    }

    // The schematic's image as a new[] array that the caller frees with delete[]: 1; or 0
    // with image null and length 0 when the catalogue has none.
    int GetVectorGraph_VectorID(int vectorId, void*& image, long& length);
    // The schematic's rebar twin: nonzero and twin when it has one; 0 and twin untouched.
    int GetGraphicsVectorID(int vectorId, int& twin);
    // The schematic's entity description (a byte image of LogicData's CZVVectorEntityInfo)
    // as a new[] array that the caller frees with delete[]: 1; or 0 with info null and
    // length 0 when the catalogue keeps none for it.
    int GetVectorInfo_VectorID(int vectorId, void*& info, long& length);

private:
    int m_nDataBase;
};
