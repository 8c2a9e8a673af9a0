/*
 * Reconnects the two libraries to the files named in the project's settings, and passes message
 * boxes on to the logic library. Both reconnect functions run through Reconnect, which reads the
 * setting, checks the name, builds the path and then connects.
 */
#include "CommonUiLib/Globel_Function.h"

#include "CadBase/CErrLog.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"

namespace
{
// The caller supplies the setting with its matching path and connect functions; connect runs only
// after the name has been found, is not empty and has passed as a plain file name.
int Reconnect(LPCTSTR setting, CString (*path)(const CString&), int (*connect)(const CString&))
{
    CString name;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(setting, name) || name.IsEmpty())
        return 0;
    // A name from the project must stay a name in its folder.
    if (!CProjectFolder::IsPlainFileName(name))
    {
        ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(CString(_T("库文件名无效:")) + name, 1000);
        return 0;
    }
    return connect(path(name));
}
} // namespace

namespace Globel_Function
{
int ReConnectQDDataBase()
{
    return Reconnect(CAccessProject_ProjectInfoTable::QDNameParm, &CQDDataFile::GetLibraryPath,
                     &CQDDataFile::Connect);
}

int ReConnectDEDataBase()
{
    return Reconnect(CAccessProject_ProjectInfoTable::DENameParm, &CDEDataFile::GetLibraryPath,
                     &CDEDataFile::Connect);
}
} // namespace Globel_Function

namespace Globel_Function
{
int ZVMessageBox(const CString& text, const CString& caption, UINT type)
{
    return UIFunction::ZVMessageBox(text, caption, type);
}
} // namespace Globel_Function
