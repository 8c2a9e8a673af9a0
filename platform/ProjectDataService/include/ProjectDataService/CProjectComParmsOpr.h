#pragma once
// Lookups of the project's parameter sets of the component types (table comparmset_base).
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class NDataModelDataSet;

class CProjectComParmsOpr
{
public:
    // The type's rows, by id, as a new set (a CProject_ComParmSet_BaseTable bound to the
    // connection; nothing reaches the table unless the caller commits it) that the caller
    // deletes. Null without the connection.
    static NDataModelDataSet* GetComParmsSetComType(int comType, int dataBase = CZvDataBase::Project);
};
