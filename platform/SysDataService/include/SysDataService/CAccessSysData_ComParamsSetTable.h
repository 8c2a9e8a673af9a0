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

    // Whether the value differs from the default of the parameter (type, sub-type, name)
    // in the rows of that rebar mode: 1 it differs, 0 it equals the default or there is no
    // default to compare with (or no system data).
    int CheckValueHasChange(int gangjinMode, int comType, int subComType, const CString& parmName,
                            const CString& value);
    // The same for the project's rebar mode, whose rows fall back on the rows common to
    // every mode (mode 0) where the mode has no row of the parameter.
    int CheckValueHasChangeNew(int rebarMode, int comType, int subComType, const CString& parmName,
                               const CString& value);

private:
    int m_nDataBase;
};
