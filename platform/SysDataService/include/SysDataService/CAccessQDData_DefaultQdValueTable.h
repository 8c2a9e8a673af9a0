#pragma once
// The default bills of new components in the bill library (connection 4 unless given), on
// the stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CZvDataBase.h"

class CAccessQDData_DefaultQdValueTable
{
public:
    static constexpr LPCTSTR table_name = _T("qd_defaultvalue");

    // The default bills of a type, in their order: three parallel arrays.
    class CDefaultValue
    {
    public:
        CStringArray m_arrItemName; // the calculation item the bill hangs under, by name
        CStringArray m_arrQdKey;    // the bill's number in the library; empty: no bill
        CStringArray m_arrItemList; // names of the items under the bill, separated by "|"
    };

    explicit CAccessQDData_DefaultQdValueTable(int dataBase = CZvDataBase::BillLibrary)
        : m_nDataBase(dataBase)
    {
    }

    // Empties value and fills it with the default bills of the type (its decimal text):
    // 1 read (also when the type has none); 0 when the library cannot be read.
    int GetQdValue(const CString& comType, CDefaultValue& value);

private:
    int m_nDataBase;
};
