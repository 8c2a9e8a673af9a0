#pragma once
// The one host of the process: started and stopped by the tests and the sample host.
// It owns the main frame, the document manager, the system variables, the
// window-message filters and the dynamic linker, and loads applications as the CAD
// host does: dlopen, then acrxEntryPoint with kInitAppMsg; kUnloadAppMsg, then dlclose.
#include "ObjectARX/AcRx.h"
#include "ObjectARX/AcEd.h"

#include <string>
#include <vector>

namespace ArxHost
{
struct Options
{
    std::wstring applicationFolder; // the application's folder, with "SysData" beneath it
    CString appName = _T("AutoCAD");
};

void Start(const Options& options);
void Stop(); // unloads what is still loaded, destroys the windows
bool IsRunning();
const Options& CurrentOptions();
HINSTANCE HostInstance();

// Loads an application; nullptr (with the reason in error) when it cannot be loaded
// or has no entry point.
HINSTANCE LoadApplication(const std::wstring& path, std::wstring* error = nullptr);
// Sends kUnloadAppMsg and closes the library.
bool UnloadApplication(HINSTANCE app);
AcRx::AppRetCode SendAppMessage(HINSTANCE app, AcRx::AppMsgCode message);
std::vector<HINSTANCE> LoadedApplications();

// Runs what waits: application-context work, then the message queue through the filters.
int Pump();
} // namespace ArxHost
