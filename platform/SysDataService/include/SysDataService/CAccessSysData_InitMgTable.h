#pragma once
// The table of basic anchorage lengths (initmg) of the system data (connection 1). While
// an access object lives the table is read once and its rows serve every lookup; without
// one each lookup reads the table.
#include "MFC/Afx.h"

#include <vector>

class CAccessSysData_InitMgTable
{
public:
    struct Row
    {
        CString kzdj, gjlx, k, tqd;
        int comType = 0;
        double la = 0;
    };

    CAccessSysData_InitMgTable();
    ~CAccessSysData_InitMgTable();
    CAccessSysData_InitMgTable(const CAccessSysData_InitMgTable&) = delete;
    CAccessSysData_InitMgTable& operator=(const CAccessSysData_InitMgTable&) = delete;

    // The basic anchorage of the keys: the row of comType first, then one of type 0 (a
    // comType of -1 takes only that): 1 and la; 0 and la untouched without a row.
    static int GetLa(const CString& kzdj, const CString& gjlx, const CString& k, const CString& tqd,
                     int comType, double& la);

private:
    static std::vector<Row> ReadRows();
    static int s_nHolders;
    static std::vector<Row>* s_pRows;
};
