#include "ProjectDataService/CSysData_InitMgOpr.h"

#include "CommonBase/zvcommon.h"
#include "SysDataService/CAccessSysData_InitMgTable.h"

namespace
{
double LapFactor(const CString& bfl)
{
    const double percent = _wtof(bfl);
    return percent <= 25 ? 1.2 : percent <= 50 ? 1.4 : 1.6;
}

CString Length(double value, const CString& flag)
{
    const CString number = zvcommon::SimpleStr(value, 2);
    return flag == _T("1") ? number + _T("*d") : number;
}
} // namespace

void CSysData_InitMgOpr::GetMgDj(const CString& kzdj, const CString& gjlx, const CString& k,
                                 const CString& concrete, const CString& bfl, const CString& flag,
                                 double coefficient1, double coefficient2, CString& anchorage, CString& lap,
                                 int comType)
{
    double la = 0;
    if (!CAccessSysData_InitMgTable::GetLa(kzdj, gjlx, k, concrete, comType, la))
    {
        anchorage.Empty();
        lap.Empty();
        return;
    }
    anchorage = Length(la * coefficient1, flag);
    lap = Length(la * coefficient2 * LapFactor(bfl), flag);
}
