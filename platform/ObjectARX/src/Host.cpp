#include "HostState.h"
#include "ObjectARX/AcUi.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <dlfcn.h>

namespace ArxHost
{
HostState& State()
{
    static HostState st;
    return st;
}

namespace
{
bool FilterMessage(MSG* msg)
{
    // a copy: a filter may remove itself while it runs
    std::vector<AcedFilterWinMsgFn> filters = State().filters;
    for (auto f : filters)
        if (f(msg))
            return true;
    return false;
}
} // namespace

void Start(const Options& options)
{
    auto& st = State();
    if (st.running)
        Stop();
    st.options = options;
    st.hostInstance = Win32::ModuleFromAddress(reinterpret_cast<const void*>(&Start));
    MFC::SetAppInstance(st.hostInstance);
    MFC::SetAppName(options.appName);
    Win32::SetApplicationFolder(options.applicationFolder);
    ResetSystemVariables(st);
    ResetUserInput(st);
    st.app = std::make_unique<CAcadWinApp>();
    st.app->m_pszAppName = options.appName;
    st.frame = std::make_unique<CAcadFrame>();
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = st.hostInstance;
    wc.lpszClassName = L"AcadMainFrame";
    AfxRegisterClass(&wc);
    st.frame->CreateEx(0, L"AcadMainFrame", options.appName, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1600,
                       900, nullptr, nullptr);
    st.app->m_pMainWnd = st.frame.get();
    st.docManager = std::make_unique<AcApDocManager>();
    st.ResetDocumentState();
    st.automationRefs = 0;
    RegisterDocumentWindowClass();
    st.filters.clear();
    Win32::SetMessageFilter(&FilterMessage);
    ::SetForegroundWindow(st.frame->m_hWnd);
    ::SetFocus(st.frame->m_hWnd);
    st.running = true;
}

void Stop()
{
    auto& st = State();
    if (!st.running)
        return;
    // What the host was handed it finishes before it quits.
    RunApplicationContextWork();
    std::vector<LoadedApp> apps = st.apps;
    for (auto it = apps.rbegin(); it != apps.rend(); ++it)
        UnloadApplication(it->instance);
    CloseAllDocuments();
    st.ResetDocumentState();
    st.docManager.reset();
    st.filters.clear();
    Win32::SetMessageFilter(nullptr);
    Win32::ClearMessageQueue();
    if (st.frame)
        st.frame->DestroyWindow();
    st.frame.reset();
    Win32::DestroyAllWindows();
    Win32::ResetWindowClasses(); // classes live as long as the host's process
    AfxDeleteTempMap();
    st.app.reset();
    st.sysvars.clear();
    st.sysvarWrites.clear();
    st.running = false;
}

bool IsRunning()
{
    return State().running;
}
const Options& CurrentOptions()
{
    return State().options;
}
HINSTANCE HostInstance()
{
    return State().hostInstance;
}

HINSTANCE LoadApplication(const std::wstring& path, std::wstring* error)
{
    auto& st = State();
    std::string native = Win32::NativePath(path);
    void* lib = dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib)
    {
        if (error)
            *error = Win32::FromUtf8(dlerror());
        return nullptr;
    }
    auto entry =
        reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(dlsym(lib, "acrxEntryPoint"));
    if (!entry)
    {
        if (error)
            *error = L"no acrxEntryPoint";
        dlclose(lib);
        return nullptr;
    }
    if (auto version = reinterpret_cast<int (*)()>(dlsym(lib, "acrxGetApiVersion")))
    {
        if (version() != ACRX_API_VERSION)
        {
            if (error)
                *error = L"built for another host version";
            dlclose(lib);
            return nullptr;
        }
    }
    HINSTANCE instance = Win32::ModuleFromAddress(reinterpret_cast<const void*>(entry));
    auto known = std::find_if(st.apps.begin(), st.apps.end(),
                              [&](const LoadedApp& a) { return a.instance == instance; });
    if (known != st.apps.end())
    {
        dlclose(lib); // already loaded: the host sends nothing again
        return instance;
    }
    st.apps.push_back(LoadedApp{instance, lib, path, entry});
    acrxDynamicLinker->addApplication(instance, path);
    entry(AcRx::kInitAppMsg, instance);
    return instance;
}

AcRx::AppRetCode SendAppMessage(HINSTANCE app, AcRx::AppMsgCode message)
{
    for (auto& a : State().apps)
        if (a.instance == app)
            return a.entry(message, app);
    return AcRx::kRetError;
}

bool UnloadApplication(HINSTANCE app)
{
    auto& st = State();
    // Work the application handed over runs before it goes: its callbacks live in it.
    RunApplicationContextWork();
    auto it =
        std::find_if(st.apps.begin(), st.apps.end(), [&](const LoadedApp& a) { return a.instance == app; });
    if (it == st.apps.end())
        return false;
    LoadedApp a = *it;
    st.apps.erase(it);
    a.entry(AcRx::kUnloadAppMsg, app);
    acrxDynamicLinker->forget(app);
    std::string native = Win32::NativePath(a.path);
    dlclose(a.library);
    // A library that another module links stays mapped; its instance record must stay too.
    if (void* still = dlopen(native.c_str(), RTLD_NOW | RTLD_NOLOAD))
        dlclose(still);
    else
        Win32::ForgetModule(app);
    return true;
}

std::vector<HINSTANCE> LoadedApplications()
{
    std::vector<HINSTANCE> out;
    for (auto& a : State().apps)
        out.push_back(a.instance);
    return out;
}

int Pump()
{
    int n = RunApplicationContextWork();
    n += Win32::PumpMessages();
    AfxDeleteTempMap();
    return n;
}
} // namespace ArxHost

CMDIFrameWnd* acedGetAcadFrame()
{
    return ArxHost::State().frame.get();
}
CAcadWinApp* acedGetAcadWinApp()
{
    return ArxHost::State().app.get();
}
HINSTANCE acedGetAcadResourceInstance()
{
    return ArxHost::State().hostInstance;
}

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter)
{
    auto& f = ArxHost::State().filters;
    if (!filter || std::find(f.begin(), f.end(), filter) != f.end())
        return false;
    f.push_back(filter);
    return true;
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter)
{
    auto& f = ArxHost::State().filters;
    auto it = std::find(f.begin(), f.end(), filter);
    if (it == f.end())
        return false;
    f.erase(it);
    return true;
}

// ---- UI library ---------------------------------------------------------------------

BOOL CAcExtensionModule::AttachInstance(HINSTANCE instance)
{
    if (m_bAttached)
        return m_bAttached;
    m_bAttached = AfxInitExtensionModule(m_module, instance);
    if (m_bAttached)
    {
        m_hDefaultResource = AfxGetResourceHandle();
        m_hModuleResource = instance;
        new CDynLinkLibrary(m_module); // owned by MFC's chain until AfxTermExtensionModule
    }
    return m_bAttached;
}

void CAcExtensionModule::DetachInstance()
{
    if (m_bAttached)
    {
        AfxTermExtensionModule(m_module, FALSE);
        m_bAttached = FALSE;
    }
}

void InitAcUiDLL()
{
    ++ArxHost::State().acUiInits;
}
int AcUiInitCount()
{
    return ArxHost::State().acUiInits;
}
