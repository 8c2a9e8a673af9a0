#include "CommonUiLib/Globel_Function.h"

#include "CadBase/CErrLog.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"

namespace
{
// A name from the project must stay a name in its folder.
bool IsPlainFileName(const CString& name)
{
    return !name.IsEmpty() && name.FindOneOf(_T("\\/:")) < 0 && name.Find(_T("..")) < 0;
}

int Reconnect(LPCTSTR setting, const CString& folder, int (*connect)(const CString&))
{
    CString name;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(setting, name) || name.IsEmpty())
        return 0;
    if (!IsPlainFileName(name))
    {
        ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(CString(_T("库文件名无效:")) + name, 1000);
        return 0;
    }
    return connect(folder + _T("\\") + name);
}
} // namespace

namespace Globel_Function
{
int ReConnectQDDataBase()
{
    return Reconnect(_T("QDName"), CQDDataFile::GetFolder(), &CQDDataFile::Connect);
}

int ReConnectDEDataBase()
{
    return Reconnect(_T("DEName"), CDEDataFile::GetFolder(), &CDEDataFile::Connect);
}
} // namespace Globel_Function

namespace Globel_Function
{
int ZVMessageBox(const CString& text, const CString& caption, UINT type)
{
    return UIFunction::ZVMessageBox(text, caption, type);
}
} // namespace Globel_Function
