#pragma once
// The components table of the extern connection (8), on the stack for one use; the calls
// of CAccessProject_ComponentsTable, on that connection.
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

class CExternComponentsTable : public CAccessProject_ComponentsTable
{
public:
    // name: the extern file as the caller calls it (":memory:" when it names none); the
    // table works on whatever connection 8 holds.
    explicit CExternComponentsTable(LPCTSTR name = _T(":memory:"));

    // A set of the table without rows, bound to connection 8, to insert rows into and write
    // with DoSqlUpdate; a new object that the caller deletes, null when the connection is
    // not there or has no such table.
    CProject_ComponentsTable* GetEmptyDataSet();

    // The own rebar schematic that the extern file keeps for one of the system components
    // it offers (a public-component file's sys_owngangjinvector): 1 with a new[] image and
    // its length, which the caller frees; 0 with image null and length 0 when it has none.
    int GetComponentOwnGanJinVector(int comId, void*& image, long& length);
};
