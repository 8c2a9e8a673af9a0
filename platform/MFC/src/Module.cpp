/*
 * Keeps the process-wide application handle, resource handle, name and chain of extension
 * libraries, and finds resources through them. AfxInitExtensionModule fills a module's state, a
 * CDynLinkLibrary built from that state joins the chain, and AfxTermExtensionModule deletes it
 * again. String loading asks AfxFindResourceHandle which module to read from.
 */
#include "MFC/Module.h"
#include "MFC/Resources.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <memory>

namespace
{
struct ModuleState
{
    HINSTANCE appInstance = nullptr;
    HINSTANCE resource = nullptr;
    CString appName = _T("AutoCAD");
    std::vector<CDynLinkLibrary*> chain; // owned
};
ModuleState& State()
{
    // Built at the first call, so static objects of other source files can use it while they are
    // being constructed.
    static ModuleState s;
    return s;
}
} // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (!module)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all)
{
    auto& chain = State().chain;
    // Collected first because each delete erases from the chain, which would upset a loop running
    // over it.
    std::vector<CDynLinkLibrary*> gone;
    for (auto* lib : chain)
        if (all || lib->m_hModule == state.hModule)
            gone.push_back(lib);
    for (auto* lib : gone)
        delete lib; // the destructor takes it off the chain
    // Otherwise lookups would go on using the handle of a module that has ended.
    if (State().resource == state.hResource)
        State().resource = nullptr;
    state.bInitialized = FALSE;
}

// Copies the handles, so the state must have been initialised before. The object must come from
// new, as AfxTermExtensionModule deletes it.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(system)
{
    State().chain.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    auto& chain = State().chain;
    chain.erase(std::remove(chain.begin(), chain.end(), this), chain.end());
}

HINSTANCE AfxGetInstanceHandle()
{
    return State().appInstance;
}
HINSTANCE AfxGetResourceHandle()
{
    // Without a handle set by AfxSetResourceHandle, the application's own resources are used.
    return State().resource ? State().resource : State().appInstance;
}
void AfxSetResourceHandle(HINSTANCE resource)
{
    State().resource = resource;
}

// Tries the current resource handle, then the libraries in the order they were linked; the first
// match wins. If none has the resource the current handle comes back, so a result is no proof of a
// find.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type)
{
    auto has = [&](HINSTANCE h) -> bool
    {
        auto rc = MFC::ResourcesOf(h);
        if (!rc)
            return false;
        const bool byId = IS_INTRESOURCE(name);
        // An integer resource carries its number in the pointer value itself. For strings this is
        // the string's own id, not that of a block of strings.
        UINT id = byId ? (UINT) reinterpret_cast<ULONG_PTR>(name) : 0;
        if (type == RT_STRING)
            return rc->String(id) != nullptr;
        if (type == RT_DIALOG)
            return (byId ? rc->Dialog((int)id) : rc->Dialog(std::wstring(name))) != nullptr;
        if (type == RT_VERSION)
            return !rc->version.empty();
        // Every type not handled above is looked up as dialog init data.
        return (byId ? rc->DialogInit((int)id) : rc->DialogInit(std::wstring(name))) != nullptr;
    };
    HINSTANCE cur = AfxGetResourceHandle();
    if (cur && has(cur))
        return cur;
    for (auto* lib : State().chain)
        if (has(lib->m_hResource))
            return lib->m_hResource;
    return cur;
}

BOOL AfxRegisterClass(WNDCLASSW* wndClass)
{
    WNDCLASSW existing;
    // A class already registered under this name and instance counts as success and keeps its
    // first definition.
    if (::GetClassInfoW(wndClass->hInstance, wndClass->lpszClassName, &existing))
        return TRUE;
    return ::RegisterClassW(wndClass) != 0 ? TRUE : FALSE;
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT)
{
    return ::MessageBoxW(::GetActiveWindow(), text, State().appName.GetString(), type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT)
{
    CString text;
    // If the string is missing, text is left empty and the box still appears.
    text.LoadString(promptId);
    return AfxMessageBox(text.GetString(), type);
}

BOOL CString::LoadString(UINT id)
{
    HINSTANCE h = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_STRING);
    auto rc = MFC::ResourcesOf(h);
    const std::wstring* s = rc ? rc->String(id) : nullptr;
    if (!s)
    {
        // A failed load clears the string instead of keeping its former text.
        Empty();
        return FALSE;
    }
    *this = CString(*s);
    return TRUE;
}

namespace MFC
{
void SetAppInstance(HINSTANCE instance)
{
    State().appInstance = instance;
}
void SetAppName(const CString& name)
{
    State().appName = name;
}
CString GetAppName()
{
    return State().appName;
}
std::vector<HMODULE> LinkedLibraries()
{
    std::vector<HMODULE> out;
    for (auto* lib : State().chain)
        out.push_back(lib->m_hModule);
    return out;
}
} // namespace MFC
