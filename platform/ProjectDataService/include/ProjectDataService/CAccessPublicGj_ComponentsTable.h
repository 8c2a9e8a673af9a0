#pragma once
// The components of the public-component file, connection 10 (CZvDataBase::
// PublicComponent), on the stack for one use: the calls of CAccessProject_ComponentsTable
// on that connection. A public-component file is a project database (its schema is the
// project's), whose components table holds the components shared between projects.
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

class CAccessPublicGj_ComponentsTable : public CAccessProject_ComponentsTable
{
public:
    CAccessPublicGj_ComponentsTable() : CAccessProject_ComponentsTable(CZvDataBase::PublicComponent) {}

    // Nonzero when a public component of the type has the name (compared exactly).
    int CheckHasSameName(int comType, const CString& name);
    // Stores the public component's own rebar schematic (length bytes of image; null or
    // a length of 0 removes it): 1, or 0 without the connection or a failed write.
    int SetComponentOwnGanJinVector(int comId, const void* image, long length);
};
