#pragma once
// The host's process-wide state, shared by the stand-in's sources.
#include "ObjectARX/Host.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AdsDefs.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ArxHost
{
struct SysVar
{
    int type = RTSHORT;
    long long number = 0;
    double real = 0.0;
    std::wstring text;
};

struct LoadedApp
{
    HINSTANCE instance = nullptr;
    void* library = nullptr;
    std::wstring path;
    AcRx::AppRetCode (*entry)(AcRx::AppMsgCode, void*) = nullptr;
};

class CAcadFrame : public CMDIFrameWnd
{
};

class CAcadApp : public CWinApp
{
};

struct HostState
{
    bool running = false;
    Options options;
    HINSTANCE hostInstance = nullptr;
    std::unique_ptr<CAcadApp> app;
    std::unique_ptr<CAcadFrame> frame;
    std::unique_ptr<AcApDocManager> docManager;
    std::map<std::wstring, SysVar> sysvars;
    std::map<std::wstring, int> sysvarWrites;
    std::vector<AcedFilterWinMsgFn> filters;
    std::vector<LoadedApp> apps;
    int acUiInits = 0;
};

HostState& State();
void ResetSystemVariables(HostState& st);
} // namespace ArxHost
