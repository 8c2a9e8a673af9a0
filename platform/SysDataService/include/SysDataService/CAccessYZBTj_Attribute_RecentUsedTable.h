#pragma once
// The recently used precast slab components (connection 1 unless given), on the stack
// for one use.
#include "MFC/Afx.h"
#include "SysDataService/CAttribute_MidSouthTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessYZBTj_Attribute_RecentUsedTable
{
public:
    explicit CAccessYZBTj_Attribute_RecentUsedTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // Every row by id as a new set bound to the table, which the caller writes back
    // (DoSqlUpdate) and deletes; null without the system data or when the table cannot
    // be read.
    CAttribute_MidSouthTable* GetDataSet();

private:
    int m_nDataBase;
};
