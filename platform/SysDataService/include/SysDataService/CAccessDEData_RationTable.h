#pragma once
// The quotas of the quota library (connection 3 unless given), on the stack for one use.
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "MFC/Afx.h"
#include "SysDataService/CDERationTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessDEData_RationTable
{
public:
    explicit CAccessDEData_RationTable(int dataBase = CZvDataBase::QuotaLibrary) : m_nDataBase(dataBase) {}

    // A new cursor over the quotas of that number (every field of CDERationTable, by id)
    // that the caller deletes: 1 and the cursor, with no row when the library has no such
    // quota; 0 and null when the library cannot be read.
    int GetTableCtrl_DeNumber(const CString& deNumber, CZVSQLTableCtrl*& cursor);
    // Every quota in id order as a new set that the caller deletes; null when the library
    // is not connected or has no quota table.
    CDERationTable* GetDataSet();

private:
    int m_nDataBase;
};
