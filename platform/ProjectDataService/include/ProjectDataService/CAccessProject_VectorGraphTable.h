#pragma once
// The project's own quantity schematics (table vectorgraph of a project connection, 0
// unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_VectorGraphTable
{
public:
    explicit CAccessProject_VectorGraphTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Replaces the document image of the stored schematic by length bytes of image: 1
    // done; 0 (nothing written) without the connection, for a schematic the table does
    // not hold, no bytes, or a failed write.
    int SetVectorGraph_VectorID(int vectorId, const void* image, long length);

private:
    int m_nDataBase;
};
