#pragma once
// The standard pile caps of the Zhejiang atlas (connection 1 unless given), on the stack
// for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZVZheJiangTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessBZCTTj_ZheJiangTable
{
public:
    explicit CAccessBZCTTj_ZheJiangTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase) {}

    // Every cap in table order, with the fields of CZVZheJiangTable, as a new set that the
    // caller deletes, not bound to the database; null without the system data or when the
    // table cannot be read.
    CZVZheJiangTable* GetDataSet();

private:
    int m_nDataBase;
};
