#pragma once
// The components taken out of the project (table components_del, the fields of
// CProject_ComponentsTable::CFieldInfo), on the stack for one use: a drawing entity that
// still carries a removed component's id can get its row back.
#include "ProjectDataService/CProject_ComponentsTable.h"

class CSQLDataSet;

// The removed components as a data set.
class CProject_ComponentsDelTable : public CProject_ComponentsTable
{
public:
    static constexpr LPCTSTR table_name = _T("components_del");
    explicit CProject_ComponentsDelTable(CConnect_sqlite* connect = nullptr)
        : CProject_ComponentsTable(connect, table_name)
    {
    }
};

class CAccessProject_ComponentsDelTable
{
public:
    // A new set, which the caller deletes, of the removed rows of the id in the order they
    // were removed: 1 and the set (possibly without rows); 0 and null without the project
    // or when the table cannot be read.
    int GetDataSet_ComID(int comId, CSQLDataSet*& set);
    // Copies the first removed row of the id back into the components table under the
    // same id, its name without the "_del" that the removal gave it: 1; 0 when there is no removed row of the
    // id, the components table holds the id already, or the write fails.
    int CopyComponentsdelComIdToComponents(int comId);
};
