/*
 * Looks up quantity rule texts in an ini file, with the component type as section and the item as
 * key.
 */
#include "ProjectDataService/CSWLRule.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"

#include <vector>

CString CSWLRule::GetRuleFilePath()
{
    return ZvMfc::Fun::GetSysDataPath() + _T("\\实物量计算规则\\实物量清单计算规则.ini");
}

CString CSWLRule::GetSwlRuleInfo(int comType, int item)
{
    std::vector<wchar_t> buffer(1000);
    // A missing entry gives an empty text; one longer than 999 characters is cut to fit the buffer
    // with its terminator.
    const DWORD n = ::GetPrivateProfileStringW(zvcommon::CStr(comType), zvcommon::CStr(item), _T(""),
                                               buffer.data(), (DWORD)buffer.size(), GetRuleFilePath());
    return CString(buffer.data(), (int)n);
}
