/*
 * Locates, creates and opens the system data file: Create builds a file from the SQL text embedded
 * in the program, and Connect opens a path through the connection manager as the Application
 * database.
 */
#include "SysDataService/CSysDataFile.h"

#include "CommonBase/ZvMfcFun.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

extern const char zv_sysdata_sql[]; // sql/sysdata.sql, embedded at build time

CString CSysDataFile::GetDefaultPath()
{
    return ZvMfc::Fun::GetSysDataPath() + _T("\\") + FileName;
}

CString CSysDataFile::GetSchemaSQL()
{
    return CString(Win32::FromUtf8(zv_sysdata_sql));
}

int CSysDataFile::Create(const CString& path)
{
    return ZvDataBaseFile::Create(path, GetSchemaSQL());
}

int CSysDataFile::Connect(const CString& path)
{
    return CConnectManager::Instance()->ConnectDataBase(CZvDataBase::Application, path);
}
