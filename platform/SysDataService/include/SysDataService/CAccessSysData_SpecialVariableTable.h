#pragma once
// The special variables of the component types (table specialvariable of the system data,
// connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessSysData_SpecialVariableTable
{
public:
    static constexpr LPCTSTR table_name = _T("specialvariable");

    explicit CAccessSysData_SpecialVariableTable(int dataBase = CZvDataBase::Application)
        : m_nDataBase(dataBase)
    {
    }

    // Empties variables and fills it with the type's variables in their order (by id): 1
    // read (also when the type has none); 0 when the system data cannot be read.
    int GetVariables(int comType, CStringArray& variables);

private:
    int m_nDataBase;
};
