#pragma once
// The directory of the central-south precast-slab atlas (connection 1 unless given), on
// the stack for one use.
#include "DataSetLib/CSQLDataSet.h"
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessYZBTj_Zjbh_MidSouthTable
{
public:
    explicit CAccessYZBTj_Zjbh_MidSouthTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase)
    {
    }

    // Every row in directory order, with the table's columns (id, parentid, zone1, zjmc),
    // as a new set that the caller deletes, not bound to the database; null without the
    // system data or when the table cannot be read.
    CSQLDataSet* GetDataSet();

private:
    int m_nDataBase;
};
