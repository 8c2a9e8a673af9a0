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
    // The whole rule index in id order as a new set that the caller deletes; null when the
    // library is not connected or has no rule index.
    CQDRuleIndex_mTable* GetDataSet();

    // The node id of a bill that the library does not hold (a bill of the user's own).
    static constexpr LPCTSTR m_strCusNodeID = _T("ZDY");

private:
    int m_nDataBase;
};
