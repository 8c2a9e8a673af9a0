#pragma once
// The schematic libraries (table csflib of the system data, connection 1 unless given),
// on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CSysCsflibTable;

class CAccessSysData_CsflibTable
{
public:
    static constexpr LPCTSTR table_name = _T("csflib");

    explicit CAccessSysData_CsflibTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase) {}

    // The libraries of the type whose parmName is the key name (compared exactly), by
    // libcode then id: a new set that the caller deletes (empty when there are none);
    // null without the system data.
    CSysCsflibTable* GetLibDataSet(int comType, const CString& name);

private:
    int m_nDataBase;
};
