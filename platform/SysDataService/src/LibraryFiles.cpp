// The bill and quota library files.
#include "SysDataService/CDEDataFile.h"
#include "SysDataService/CQDDataFile.h"

#include "CommonBase/ZvMfcFun.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

extern const char zv_qdlib_sql[]; // sql/qdlib.sql, embedded at build time
extern const char zv_delib_sql[]; // sql/delib.sql

namespace
{
// Both library kinds live in folders directly under the system data path; callers pass a bare
// folder name, and the result has no trailing separator.
CString SysDataFolder(LPCTSTR name)
{
    return ZvMfc::Fun::GetSysDataPath() + _T("\\") + name;
}
} // namespace

CString CQDDataFile::GetFolder()
{
    return SysDataFolder(FolderName);
}

CString CQDDataFile::GetLibraryPath(const CString& name)
{
    return GetFolder() + _T("\\") + name + Extension;
}

CString CQDDataFile::GetSchemaSQL()
{
    // The embedded text is UTF-8 and must be widened before it is used as a CString; a plain
    // conversion by code page could garble non-ASCII characters.
    return CString(Win32::FromUtf8(zv_qdlib_sql));
}

int CQDDataFile::Create(const CString& path)
{
    // Only makes the file and leaves BillLibrary as it was; call Connect afterwards to use the new
    // library.
    return ZvDataBaseFile::Create(path, GetSchemaSQL());
}

int CQDDataFile::Connect(const CString& path)
{
    return CConnectManager::Instance()->ConnectDataBase(CZvDataBase::BillLibrary, path);
}

CString CDEDataFile::GetFolder()
{
    return SysDataFolder(FolderName);
}

CString CDEDataFile::GetLibraryPath(const CString& name)
{
    return GetFolder() + _T("\\") + name + Extension;
}

CString CDEDataFile::GetSchemaSQL()
{
    return CString(Win32::FromUtf8(zv_delib_sql));
}

int CDEDataFile::Create(const CString& path)
{
    return ZvDataBaseFile::Create(path, GetSchemaSQL());
}

int CDEDataFile::Connect(const CString& path)
{
    // The quota library has its own number, 3 beside the bill library's 4, so both can be
    // connected at the same time.
    return CConnectManager::Instance()->ConnectDataBase(CZvDataBase::QuotaLibrary, path);
}
