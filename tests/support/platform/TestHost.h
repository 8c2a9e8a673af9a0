#pragma once
// The stand-in host started with a fresh application folder ("SysData" and "Log" beneath
// it) and stopped at the end, with no application loaded: what the host's own services
// need in a test.
#include "TempDir.h"

#include "ObjectARX/Host.h"

#include <filesystem>

namespace zvtest
{
class TestHost
{
public:
    TestHost();
    ~TestHost() { Stop(); }
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    // Unloads what is still loaded and stops the host; the folder stays until the end.
    void Stop();
    int Pump() { return ArxHost::Pump(); }

    const std::filesystem::path& AppFolder() const { return m_app.path(); }
    std::filesystem::path SysDataFolder() const { return m_app.path() / "SysData"; }
    std::filesystem::path LogFolder() const { return m_app.path() / "Log"; }

private:
    TempDir m_app;
    bool m_running = false;
};
} // namespace zvtest
