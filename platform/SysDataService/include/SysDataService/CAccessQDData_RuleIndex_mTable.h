#pragma once
// The rule index and the bills of the bill library (connection 4 unless given), on the
// stack for one use.
#include "MFC/Afx.h"
#include "SysDataService/CQDRuleIndex_mTable.h"
#include "SysDataService/CZvDataBase.h"

class CAccessQDData_RuleIndex_mTable
{
public:
    explicit CAccessQDData_RuleIndex_mTable(int dataBase = CZvDataBase::BillLibrary) : m_nDataBase(dataBase)
    {
    }

    // 1 when the rule index holds the bill for the component type, else 0.
    int IsIn(const CString& qdNumber, int comType);
    // The bill's number, name and unit: 1; 0 and the three untouched when the library has
    // no such bill.
    int GetQdInfo(const CString& qdNumber, CString& code, CString& name, CString& unit);

private:
    int m_nDataBase;
};
