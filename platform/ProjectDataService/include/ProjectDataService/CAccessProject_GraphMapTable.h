#pragma once
// The ties between the project's own quantity schematics and their rebar twins (table
// graphmap of a project connection, 0 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_GraphMapTable
{
public:
    explicit CAccessProject_GraphMapTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The id of the quantity schematic's rebar twin; 0 when the table ties none to it or
    // cannot be read.
    int GetGraphicsVectorID(int vectorId);

private:
    int m_nDataBase;
};
