#pragma once
// The components' bill/quota items of the extern connection (8), on the stack for one
// use; the calls of CAccessProject_ComponentQDDETable, on that connection.
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"

class CExternComponentQDDETable : public CAccessProject_ComponentQDDETable
{
public:
    CExternComponentQDDETable() : CAccessProject_ComponentQDDETable(CZvDataBase::Extern) {}
};
