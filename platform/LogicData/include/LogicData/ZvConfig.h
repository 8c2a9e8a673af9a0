#pragma once
// The application configuration: the ini file "ZvAppConfig.ini" directly in the
// application folder (ZvMfc::Fun::GetAppPath() + "\ZvAppConfig.ini"). It holds the
// switches of the application as a whole, for example section "Debug", key
// "bOpenForMDI" (1: floor drawings open as documents of their own). It is not the
// system data's "\SysData\zvconfig.ini".
#include "CommonBase/ZvIniFile.h"

class ZvConfig : public ZvFile::CIniFile
{
public:
    // The configuration of the current application folder.
    static ZvConfig* Instance();
    static void Release();
    static CString GetConfigPath();
    static constexpr LPCTSTR FileName = _T("ZvAppConfig.ini");

private:
    ZvConfig() = default;
    static ZvConfig* m_pInstance;
};
