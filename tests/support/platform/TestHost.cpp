/*
 * Makes the application folder's two subfolders before starting the host on that folder, and lets
 * a test stop the host early.
 */
#include "TestHost.h"

#include "Win32/Platform.h"
#include "Win32/UserAgent.h"

namespace zvtest
{
TestHost::TestHost() : m_app("zvapp")
{
    std::filesystem::create_directories(SysDataFolder());
    std::filesystem::create_directories(LogFolder());
    ArxHost::Options host;
    host.applicationFolder = m_app.wpath();
    ArxHost::Start(host);
    m_running = true;
    Win32::ClearMessageBoxLog();
}

void TestHost::Stop()
{
    if (!m_running)
        return;
    // Cleared first, so the destructor's later Stop returns at once.
    m_running = false;
    ArxHost::Stop();
    Win32::SetApplicationFolder(L"");
}
} // namespace zvtest
