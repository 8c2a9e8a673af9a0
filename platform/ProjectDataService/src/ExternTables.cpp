#include "ProjectDataService/CExternComponentsTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

CExternComponentsTable::CExternComponentsTable(LPCTSTR) : CAccessProject_ComponentsTable(CZvDataBase::Extern)
{
}

CProject_ComponentsTable* CExternComponentsTable::GetEmptyDataSet()
{
    // Opening on a condition no row meets checks the table without reading it.
    return OpenSet<CProject_ComponentsTable>(CZvDataBase::Extern, _T("0"));
}
