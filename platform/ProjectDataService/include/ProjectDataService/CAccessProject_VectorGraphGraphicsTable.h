#pragma once
// The rebar twins of the project's own schematics (table vectorgraph_graphics of a
// project connection, 0 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_VectorGraphGraphicsTable
{
public:
    explicit CAccessProject_VectorGraphGraphicsTable(int dataBase = CZvDataBase::Project)
        : m_nDataBase(dataBase)
    {
    }

    // Replaces the document image of the rebar twin of the quantity schematic vectorId
    // (the twin that graphmap ties to it) by length bytes of image: 1 done; 0 (nothing
    // written) without the connection, for a schematic without twin, no bytes, or a
    // failed write.
    int SetVectorGraph_VectorID(int vectorId, const void* image, long length);

private:
    int m_nDataBase;
};
