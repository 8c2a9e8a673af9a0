/*
 * Decides whether a typed level lies within the project's limit and words the hint that shows the
 * permitted range. CheckstrBgM and GetHintMsg both ask GetLimitM on each call, so the check and
 * the hint follow the same rule, including its fallback to DefaultLimit.
 */
#include "CommonUiLib/CBgLimitOpr.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"

#include <cmath>
#include <cwchar>

namespace
{
// The whole text read as a finite number.
bool ParseReal(const CString& text, double& value)
{
    if (text.IsEmpty())
        return false;
    wchar_t* end = nullptr;
    value = std::wcstod(text.GetString(), &end);
    // Something must have been read and nothing may follow it: "1.5" passes, "1.5m" and "inf" are
    // refused.
    return end && *end == L'\0' && end != text.GetString() && std::isfinite(value);
}
} // namespace

CBgLimitOpr* CBgLimitOpr::GetInstance()
{
    static CBgLimitOpr instance;
    return &instance;
}

double CBgLimitOpr::GetLimitM() const
{
    CString text;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(LimitParm, text))
        return DefaultLimit;
    double limit = 0;
    if (!ParseReal(text, limit) || limit <= 0)
        return DefaultLimit;
    return limit;
}

int CBgLimitOpr::CheckstrBgM(const CString& text) const
{
    double value = 0;
    if (!ParseReal(text, value))
        return 0;
    return std::fabs(value) <= GetLimitM() ? 1 : 0;
}

CString CBgLimitOpr::GetHintMsg() const
{
    const double limit = GetLimitM();
    CString hint;
    hint.Format(_T("标高应在%.3f米与%.3f米之间"), -limit, limit);
    return hint;
}
