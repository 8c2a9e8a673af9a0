#pragma once
// Access to the bill result table of a project connection (0 unless given), on the stack
// for one use.
#include "MFC/Afx.h"
#include "ProjectDataService/CProjectQD_ResultTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_QD_ResultTable
{
public:
    explicit CAccessProject_QD_ResultTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every row in table order, as a new set bound to the connection (changes reach the
    // table through DoSqlUpdate) that the caller deletes; null without the table.
    CProjectQD_ResultTable* GetDataSet();

private:
    int m_nDataBase;
};
