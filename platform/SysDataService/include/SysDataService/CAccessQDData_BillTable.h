#pragma once
// The bills of the bill library (connection 4 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CQDBillTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessQDData_BillTable
{
public:
    explicit CAccessQDData_BillTable(int dataBase = CZvDataBase::BillLibrary) : m_nDataBase(dataBase) {}

    // Every bill in id order as a new set that the caller deletes; null when the library
    // is not connected or cannot be read.
    CQDBillTable* GetDataSet();

private:
    int m_nDataBase;
};
