#pragma once
// The standard precast slab components of the central-south atlas (connection 1 unless
// given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CAttribute_MidSouthTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessYZBTj_Attribute_MidSouthTable
{
public:
    explicit CAccessYZBTj_Attribute_MidSouthTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // Every component by id as a new set that the caller deletes, not bound to the
    // database (the atlas is read only); null without the system data or when the table
    // cannot be read.
    CAttribute_MidSouthTable* GetDataSet();

private:
    int m_nDataBase;
};
