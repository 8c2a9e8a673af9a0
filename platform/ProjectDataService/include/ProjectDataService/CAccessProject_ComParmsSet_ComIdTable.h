#pragma once
// Access to the components' parameter rows (table comparmsset_comid) of a project
// connection (0 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_ComParmsSet_ComIdTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_ComParmsSet_ComIdTable
{
public:
    explicit CAccessProject_ComParmsSet_ComIdTable(int dataBase = CZvDataBase::Project)
        : m_nDataBase(dataBase)
    {
    }

    // Checks that the table can be had: it exists, holds every field of its CFieldInfo
    // and can be read. 1 with text telling its rows and the rows whose component is
    // missing (",记录:%d,无构件记录:%d"); 0 with text telling what failed.
    int CheckTable(CString& text);

private:
    int m_nDataBase;
};
