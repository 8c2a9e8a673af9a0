#pragma once
// The system defaults of the component parameters (table comparamsset of the system
// data, connection 1 unless given), on the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class NDataModelDataSet;

class CAccessSysData_ComParamsSetTable
{
public:
    static constexpr LPCTSTR table_name = _T("comparamsset");

    explicit CAccessSysData_ComParamsSetTable(int dataBase = CZvDataBase::Application) : m_nDataBase(dataBase)
    {
    }

    // Appends to set the default rows of the type for the rebar mode, in the type's order
    // (by id), each cell into the set's field of the same name (fields the set lacks are
    // passed over). 1 read (also when the type has no rows), 0 without the system data.
    int GetComTypeParms(int comType, int gangjinMode, NDataModelDataSet* set);

private:
    int m_nDataBase;
};
