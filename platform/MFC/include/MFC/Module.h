#pragma once
// Extension-module bookkeeping, resource handles, class registration and AfxMessageBox.
#include "Win32/Windows.h"
#include "MFC/CString.h"

#include <vector>

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL all = FALSE);

// Puts a module on the chain through which MFC finds resources; the chain owns it
// until AfxTermExtensionModule of its module.
class CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL system = FALSE);
    virtual ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;
    HMODULE m_hModule;
    HMODULE m_hResource;
    BOOL m_bSystem;
};

HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
// The first module on the chain (current resource handle first) whose script has the
// resource; type is RT_STRING, RT_DIALOG or RT_VERSION.
HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
#define RT_DLGINIT MAKEINTRESOURCEW(240)
// The id of a dialog's texts that no code addresses.
#define IDC_STATIC (-1)

// Registers the class unless a class of that name exists under its instance.
BOOL AfxRegisterClass(WNDCLASSW* wndClass);

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = (UINT)-1);

namespace MFC
{
// Set by the host application at start-up: its instance and name.
void SetAppInstance(HINSTANCE instance);
void SetAppName(const CString& name);
CString GetAppName();
// The modules on the resource chain, in search order.
std::vector<HMODULE> LinkedLibraries();
} // namespace MFC
