#pragma once
// The standard pile caps of the Jiangsu atlas (connection 1 unless given), on the stack
// for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZVJiangSuTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessBZCTTj_JiangSuTable
{
public:
    explicit CAccessBZCTTj_JiangSuTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase) {}

    // Every cap in table order, with the fields of CZVJiangSuTable, as a new set that the
    // caller deletes, not bound to the database; null without the system data or when the
    // table cannot be read.
    CZVJiangSuTable* GetDataSet();

private:
    int m_nDataBase;
};
