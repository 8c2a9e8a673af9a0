#pragma once
// Access to the component-folder table of a project connection (0 unless given), on the
// stack for one use. Data sets handed out are new objects that the caller deletes;
// without the connection the calls give null.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_ComFolderTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_ComFolderTable
{
public:
    explicit CAccessProject_ComFolderTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // Every folder once, by its first record, in the order the records were written.
    CProject_ComFolderTable* GetNotNepeatDataSet();

private:
    int m_nDataBase;
};
