#pragma once
// The system components that a public-component file offers for import (table
// sys_components, the fields of the components table), on the extern connection (8).
#include "ProjectDataService/CProject_ComponentsTable.h"

class CExternSysComponentsTable
{
public:
    static constexpr LPCTSTR TableName = _T("sys_components");
    // Every offered component in table order, a new set bound to connection 8 that the
    // caller deletes; null without the connection or the table.
    CProject_ComponentsTable* GetDataSet();
};
