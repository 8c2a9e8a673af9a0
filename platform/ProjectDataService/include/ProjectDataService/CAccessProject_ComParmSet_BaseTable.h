#pragma once
// Access to the project's parameter sets of the component types (table comparmset_base)
// of a project connection (0 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_ComParmSet_BaseTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_ComParmSet_BaseTable
{
public:
    explicit CAccessProject_ComParmSet_BaseTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase)
    {
    }

    // Every row, by id, as a new set that the caller deletes, bound to the connection:
    // its changes reach the table through DoSqlUpdate, all or none. Null without the
    // connection or the table.
    CProject_ComParmSet_BaseTable* GetDataSet();

private:
    int m_nDataBase;
};
