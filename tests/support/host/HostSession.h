#pragma once
// The stand-in host with a fresh application folder, the module loaded as the host
// loads it, and unloaded at the end.
#include "TestHost.h"

#include <string>

namespace zvtest
{
// The path of the module built with the tests.
std::wstring ModulePath();

class HostSession
{
public:
    struct Options
    {
        bool load = true;
        std::wstring modulePath; // empty: the module built with the tests
    };
    HostSession();
    explicit HostSession(const Options& options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Loads the module (dlopen, then the initialisation message); false with the reason in error.
    bool Load(std::wstring* error = nullptr);
    void Unload();
    bool IsLoaded() const { return m_module != nullptr; }
    HINSTANCE Module() const { return m_module; }
    AcRx::AppRetCode Send(AcRx::AppMsgCode message);
    int Pump() { return m_host.Pump(); }

    const std::filesystem::path& AppFolder() const { return m_host.AppFolder(); }
    std::filesystem::path SysDataFolder() const { return m_host.SysDataFolder(); }
    std::filesystem::path LogFolder() const { return m_host.LogFolder(); }

private:
    TestHost m_host;
    std::wstring m_modulePath;
    HINSTANCE m_module = nullptr;
};
} // namespace zvtest
