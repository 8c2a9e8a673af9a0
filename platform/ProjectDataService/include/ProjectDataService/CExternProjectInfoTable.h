#pragma once
// The project information of the extern connection (8), on the stack for one use; the
// calls of CAccessProject_ProjectInfoTable, on that connection.
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"

class CExternProjectInfoTable : public CAccessProject_ProjectInfoTable
{
public:
    CExternProjectInfoTable() : CAccessProject_ProjectInfoTable(CZvDataBase::Extern) {}
};
