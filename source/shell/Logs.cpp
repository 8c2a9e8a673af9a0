// The module's four reporting channels: CadBase's error log, the project log, the
// message box and the version texts.
#include "SL_UIFunction.h"

#include <cstring>
#include "ModuleGlobals.h"

#include "CadBase/CErrLog.h"
#include "CommonBase/CModuleVersion.h"
#include "CommonBase/ZvMfcFun.h"
#include "LogicData/CSoftShowTextInfoOpr.h"
#include "SysDataService/CConnectManager.h"

namespace SL_UIFunction
{
int sendErrorMsg(CString text, DWORD code)
{
    return ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(text, code);
}

int PrintCADError(CString text, Acad::ErrorStatus es)
{
    CString msg = text + _T(",错误代号:") + acadErrorStatusText(es);
    return ZvCls::oth::CErrLog::Instance()->PrintErrorMsg(msg, 1111);
}

int PrintProjectLog(CString text)
{
    CString folder = CConnectManager::Instance()->GetFileDir(0);
    if (folder.IsEmpty())
        return 0; // no project open: no log at the root of the file system
    CString path = folder + _T("\\prject.log");
    try
    {
        if (!ZvMfc::Fun::CheckFile(path))
        {
            CFile create;
            if (!create.Open(path, CFile::modeCreate | CFile::modeWrite))
                return 0;
            create.Close();
        }
        CFile file;
        if (!file.Open(path, CFile::modeWrite | CFile::modeNoTruncate))
            return 0;
        file.SeekToEnd();
        SYSTEMTIME t;
        ::GetLocalTime(&t);
        CString line;
        line.Format(_T("%d.%d.%d %d:%d:%d...%s \r\n"), t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                    t.wSecond, text.GetString());
        char* bytes = ZvMfc::Fun::ZV_T2A(line);
        file.Write(bytes, (UINT)std::strlen(bytes));
        delete[] bytes;
        file.Close();
        return 1;
    }
    catch (CException* e)
    {
        e->Delete();
        return 0;
    }
}

int ZVMessageBox(CString text, CString caption, UINT type)
{
    if (caption.IsEmpty())
        caption = CSoftShowTextInfoOpr::GetSimSoftName();
    if ((type & 0x70) == 0)
        type |= MB_ICONWARNING;
    return ::MessageBoxW(::GetActiveWindow(), text, caption, type);
}

CString GetFullSoftName()
{
    return CSoftShowTextInfoOpr::GetFullSoftName();
}
CString GetSimSoftName()
{
    return CSoftShowTextInfoOpr::GetSimSoftName();
}

namespace
{
// The four numbers of "ProductVersion"; false when the resource cannot be read (the
// user has been told) or when it does not hold exactly four parts.
bool ReadProductVersion(int numbers[4])
{
    CModuleVersion version;
    if (!version.GetFileVersionInfo(ZvMfc::Fun::GetFilePath(g_hInstance)))
    {
        ZVMessageBox(_T("文件版本获取出错!"), _T(""), 0);
        return false;
    }
    CStringArray parts;
    ZvMfc::Fun::SplitCString(version.GetValue(_T("ProductVersion")), _T(","), parts);
    if (parts.GetSize() != 4)
        return false;
    for (int i = 0; i < 4; ++i)
        numbers[i] = _wtoi(parts[i]);
    return true;
}
} // namespace

CString GetSoftVersion(int)
{
    int n[4];
    CString text;
    if (ReadProductVersion(n))
        text.Format(_T("%d.%d"), n[0], n[1]);
    return text;
}

CString GetFullSoftVersion(int)
{
    int n[4];
    CString text;
    if (ReadProductVersion(n))
        text.Format(_T("%d.%d.%d.%d"), n[0], n[1], n[2], n[3]);
    return text;
}

void TraceDataSet(NDataModelDataSet*) {}
} // namespace SL_UIFunction
