// Start-up and shut-down: the loader's process attach and detach, and the host's
// initialisation and unload messages.
#include "CFloorDwg_Control.h"
#include "CGJ_UIControl.h"
#include "CGraphChange.h"
#include "CManageAxisControl.h"
#include "CRegGJ_GJInfo.h"
#include "CRepairComId.h"
#include "CRepareProject.h"
#include "CVectorChangeWithBz.h"
#include "DialogGlobals.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "dialogs/CDlg_ChangeGJColor.h"

#include "CommonBase/zvcommon.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/Arx.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "Win32/Platform.h"

HINSTANCE g_hInstance = nullptr;
HINSTANCE g_hModuleResource = nullptr;

namespace
{
// Constant-initialised, so that it is ready before any dynamic initialiser runs.
CAcExtensionModule theArxDLL;

#ifndef DLL_PROCESS_DETACH
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3
#endif

// Registers a window class unless it exists under that instance already.
void RegisterWindowClass(HINSTANCE instance, LPCWSTR name, UINT style, HBRUSH background)
{
    WNDCLASSW wc;
    if (::GetClassInfoW(instance, name, &wc))
        return;
    wc = WNDCLASSW{};
    wc.style = style;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = instance;
    wc.hIcon = nullptr;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = name;
    if (!AfxRegisterClass(&wc))
        AfxThrowResourceException();
}

void InitApplication(void* appId)
{
    AcRxDynamicLinker* linker = static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(L"DynamicLinker"));
    linker->unlockApplication(appId);
    linker->registerAppMDIAware(appId);

    const HBRUSH menuBrush = reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_MENU + 1));
    RegisterWindowClass(g_hInstance, L"CVectorView", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, menuBrush);
    RegisterWindowClass(g_hInstance, L"CGridCtrl", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, menuBrush);
    RegisterWindowClass(AfxGetInstanceHandle(), L"ZTitleTip", CS_SAVEBITS,
                        reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_INFOBK + 1)));

    CComponentsContainer::RegistInsertGJAllParmCallBack(CGJ_UIControl::InsertGJ_Static);
    // A new load shows the own rebar copy failures again.
    g_bShowOwnGangJinCopyMsg = 1;
    UIFunction::ZV_LogicCallBackFun::RegistBuildOwnGanJinVectorCallBack(
        CRegGJ_GJInfo::BuildOwnGanJinVector_static);
}

void UnloadApplication()
{
    zvcommon::CModuleTracker tracker(g_hInstance, 1001);

    CComponentsContainer::UnRegistInsertGJAllParmCallBack();
    UIFunction::ZV_LogicCallBackFun::UnRegistBuildOwnGanJinVectorCallBack();

    CFloorDwg_Control::Release();
    CManageAxisControl::Release();
    CGraphChange::Release();
    CGJ_UIControl::Release();
    CRegGJ_GJInfo::Release();
    CRepareProject::Release();
    CVectorChangeWithBz::Release();

    if (g_pChangeGjColorDlg)
        delete g_pChangeGjColorDlg; // its window goes with it
    g_pChangeGjColorDlg = nullptr;
    DestroyCheckDlg();
    CRepairComId::ReleaseDlg();
}
} // namespace

extern "C" BOOL DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        g_hInstance = instance;
        theArxDLL.AttachInstance(instance);
        g_hModuleResource = theArxDLL.ModuleResourceInstance();
        InitAcUiDLL();
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        zvcommon::CModuleTracker tracker(instance, 2002);
        theArxDLL.DetachInstance();
    }
    return TRUE;
}

namespace
{
// Process attach and detach come from the library's load and unload.
struct ProcessAttachment
{
    ProcessAttachment()
    {
        DllMain(Win32::ModuleFromAddress(reinterpret_cast<const void*>(&DllMain)), DLL_PROCESS_ATTACH,
                nullptr);
    }
    ~ProcessAttachment() { DllMain(g_hInstance, DLL_PROCESS_DETACH, nullptr); }
} s_processAttachment;
} // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId)
{
    // Nothing may leave the entry point into the host.
    try
    {
        switch (message)
        {
        case AcRx::kInitAppMsg:
            InitApplication(appId);
            break;
        case AcRx::kUnloadAppMsg:
            UnloadApplication();
            break;
        default:
            break;
        }
    }
    catch (CException* e)
    {
        wchar_t text[256] = L"";
        e->GetErrorMessage(text, 256);
        SL_UIFunction::sendErrorMsg(CString(_T("acrxEntryPoint: 消息")) + zvcommon::CStr((int)message) +
                                        _T(" 处理中止:") + text,
                                    1000);
        e->Delete();
    }
    catch (...)
    {
        SL_UIFunction::sendErrorMsg(CString(_T("acrxEntryPoint: 消息")) + zvcommon::CStr((int)message) +
                                        _T(" 处理中止:未知异常"),
                                    1000);
    }
    return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion()
{
    return ACRX_API_VERSION;
}

CModuleResourceScope::CModuleResourceScope() : m_pushed(acDocManagerPtr() != nullptr)
{
    if (m_pushed)
        acDocManagerPtr()->pushResourceHandle(g_hModuleResource);
}

CModuleResourceScope::~CModuleResourceScope()
{
    if (m_pushed)
        acDocManagerPtr()->popResourceHandle();
}
