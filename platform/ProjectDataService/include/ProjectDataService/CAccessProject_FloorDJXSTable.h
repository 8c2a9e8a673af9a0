#pragma once
// Access to the floor lap-joint table of a project connection (0 unless given), on the
// stack for one use.
#include "MFC/Afx.h"
#include "ProjectDataService/CProject_FloorDJXSTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessProject_FloorDJXSTable
{
public:
    explicit CAccessProject_FloorDJXSTable(int dataBase = CZvDataBase::Project) : m_nDataBase(dataBase) {}

    // The lap-joint forms of the type on the floor (callers pass 1, the floor of the
    // project-wide settings) as the data-set XML of a CProject_FloorDJXSTable, rows by id:
    // 1 and xml; 0 and xml untouched when there are none.
    int GetDJXS_Str(int comType, int floorId, CString& xml);
    // A new, empty set with the floor lap-joint table's fields, bound to no connection;
    // the caller frees it.
    static CZV_StorageDataSet* GetMiniDataSet();

private:
    int m_nDataBase;
};
