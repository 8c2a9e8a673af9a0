// The calculation rules that the user chooses per component type and rule item, kept in
// the rule ini files of the system-data folder, and the rebar-notation check.
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "RebarNotationLib/CZvRegOpr.h"

#include <vector>

namespace
{
enum class RuleFile
{
    Quota,
    Bill
};

CString SysDataFolder()
{
    return ZvMfc::Fun::GetSysDataPath(g_hInstance);
}

// The rule file the open project names: 1 and its path; otherwise the message, and 0.
// The name comes from the project database, so only a plain file name may reach the path.
int ResolveRuleFile(RuleFile kind, CString& path)
{
    CString name;
    CAccessProject_ProjectInfoTable info;
    int named =
        kind == RuleFile::Quota ? info.GetProjectDERuleFileName(name) : info.GetProjectQDRuleFileName(name);
    if (named && !CProjectFolder::IsPlainFileName(name))
    {
        SL_UIFunction::sendErrorMsg(_T("计算规则文件名不合法:") + name, 1000);
        named = 0;
    }
    if (!named)
    {
        UIFunction::ZVMessageBox(kind == RuleFile::Quota ? _T("指定定额计算规则路径找不到!")
                                                         : _T("指定清单计算规则路径找不到!"),
                                 _T(""), 0);
        return 0;
    }
    path = SysDataFolder() + (kind == RuleFile::Quota ? _T("\\定额计算规则\\") : _T("\\清单计算规则\\")) +
           name + _T(".ini");
    return 1;
}

CString SwlRuleFile()
{
    return SysDataFolder() + _T("\\实物量计算规则\\实物量清单计算规则.ini");
}

// At most 999 characters, as the application's buffer holds.
CString ReadRule(const CString& path, const CString& section, const CString& key)
{
    std::vector<wchar_t> buffer(1000);
    const DWORD n =
        ::GetPrivateProfileStringW(section, key, _T(""), buffer.data(), (DWORD)buffer.size(), path);
    return CString(buffer.data(), (int)n);
}

int WriteRule(const CString& path, int comType, int item, const CString& value)
{
    return ::WritePrivateProfileStringW(zvcommon::CStr(comType), zvcommon::CStr(item), value, path) ? 1 : 0;
}

int SetRuleInfo(RuleFile kind, int comType, int item, const CString& value)
{
    CString path;
    if (!ResolveRuleFile(kind, path))
        return 0;
    return WriteRule(path, comType, item, value);
}

CString GetRuleInfo(RuleFile kind, int comType, int item)
{
    CString path;
    if (!ResolveRuleFile(kind, path))
        return CString();
    return ReadRule(path, zvcommon::CStr(comType), zvcommon::CStr(item));
}
} // namespace

namespace SL_UIFunction
{
int SetDERuleInfo(int comType, int item, CString value)
{
    return SetRuleInfo(RuleFile::Quota, comType, item, value);
}

int SetQDRuleInfo(int comType, int item, CString value)
{
    return SetRuleInfo(RuleFile::Bill, comType, item, value);
}

int SetSwlRuleInfo(int comType, int item, CString value)
{
    return WriteRule(SwlRuleFile(), comType, item, value);
}

CString GetDERuleInfo(int comType, int item)
{
    return GetRuleInfo(RuleFile::Quota, comType, item);
}

CString GetQDRuleInfo(int comType, int item)
{
    return GetRuleInfo(RuleFile::Bill, comType, item);
}

CString GetQuantity(int quotaRules, int comType, int keyBase)
{
    CString path;
    if (!ResolveRuleFile(quotaRules ? RuleFile::Quota : RuleFile::Bill, path))
        return CString();
    CString list;
    for (int i = 1; i <= 3; ++i)
    {
        CString key, suffix;
        key.Format(_T("%d"), keyBase);
        suffix.Format(_T("0%d"), i);
        key += suffix;
        list += key + _T("\\") + ReadRule(path, zvcommon::CStr(comType), key) + _T(";");
    }
    return list;
}

int CheckRegex_RegName(CString value, CString sample)
{
    if (value.IsEmpty())
        return 1;
    return CZvRegOpr::CheckValue_Face(sample, value) ? 1 : 0;
}
} // namespace SL_UIFunction
