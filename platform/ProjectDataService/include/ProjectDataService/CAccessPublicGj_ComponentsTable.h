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
};
