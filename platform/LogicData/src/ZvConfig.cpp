#include "LogicData/ZvConfig.h"
#include "CommonBase/ZvMfcFun.h"

ZvConfig* ZvConfig::m_pInstance = nullptr;

CString ZvConfig::GetConfigPath()
{
    return ZvMfc::Fun::GetAppPath() + _T("\\") + FileName;
}

ZvConfig* ZvConfig::Instance()
{
    if (!m_pInstance)
        m_pInstance = new ZvConfig;
    // the application folder is the host's, and a host may start again elsewhere
    m_pInstance->SetPath(GetConfigPath());
    return m_pInstance;
}

void ZvConfig::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}
