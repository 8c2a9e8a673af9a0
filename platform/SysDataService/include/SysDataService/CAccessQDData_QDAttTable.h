#pragma once
// The bill features of the bill library (connection 4 unless given), on the stack for one
// use.
#include "MFC/Afx.h"
#include "SysDataService/CQDAttTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessQDData_QDAttTable
{
public:
    explicit CAccessQDData_QDAttTable(int dataBase = CZvDataBase::BillLibrary) : m_nDataBase(dataBase) {}

    // The features of the bill, in their order, as a new set that belongs to no connection
    // (the caller deletes it; changing it changes nothing in the library): 1 and the set;
    // 0 and null when the bill has no features or the library cannot be read.
    int GetDataSet_QDNumber(const CString& qdNumber, CQDAttTable*& set);

private:
    int m_nDataBase;
};
