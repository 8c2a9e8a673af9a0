#pragma once
// The stirrup limb types of the system data (connection 1 unless given), on the stack for
// one use.
#include "MFC/Afx.h"
#include "SysDataService/CSysGjzsTypeTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_GjzsTypeTable
{
public:
    explicit CAccessSysData_GjzsTypeTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase) {}

    // Every limb type, by id, as a new set that the caller deletes, not bound to the
    // database; null without the system data or when the table cannot be read.
    NDataModelDataSet* Get_GJZSType_DataSet();

private:
    int m_nDataBase;
};
