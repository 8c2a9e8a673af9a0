#include "HostSession.h"
#include "Win32/Platform.h"

#include "CadBase/CErrLog.h"

#include <gtest/gtest.h>

namespace zvtest
{
std::wstring ModulePath()
{
    return Win32::FromNative(ZV_MODULE_PATH);
}

HostSession::HostSession() : HostSession(Options{}) {}

HostSession::HostSession(const Options& options)
{
    m_modulePath = options.modulePath.empty() ? ModulePath() : options.modulePath;
    if (options.load)
    {
        std::wstring error;
        EXPECT_TRUE(Load(&error)) << Win32::ToUtf8(error);
    }
}

HostSession::~HostSession()
{
    Unload();
    m_host.Stop();
    // The error log belongs to the application folder that goes with the session.
    ZvCls::oth::CErrLog::Release();
}

bool HostSession::Load(std::wstring* error)
{
    if (m_module)
        return true;
    m_module = ArxHost::LoadApplication(m_modulePath, error);
    return m_module != nullptr;
}

void HostSession::Unload()
{
    if (m_module)
        ArxHost::UnloadApplication(m_module);
    m_module = nullptr;
}

AcRx::AppRetCode HostSession::Send(AcRx::AppMsgCode message)
{
    return ArxHost::SendAppMessage(m_module, message);
}
} // namespace zvtest
