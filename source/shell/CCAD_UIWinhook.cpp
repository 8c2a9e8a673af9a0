// The click filter of long operations.
#include "CCAD_UIWinhook.h"

#include "ObjectARX/AcEd.h"

int CCAD_UIWinhook::m_bEnableMiddelButton = 1;
CArray<UINT64> CCAD_UIWinhook::m_wndPtArray;

CCAD_UIWinhook::CCAD_UIWinhook()
{
    m_bEnableMiddelButton = 1;
    m_wndPtArray.RemoveAll();
    acedRegisterFilterWinMsg(WinHook);
}

CCAD_UIWinhook::~CCAD_UIWinhook()
{
    m_bEnableMiddelButton = 1;
    m_wndPtArray.RemoveAll();
    acedRemoveFilterWinMsg(WinHook);
}

void CCAD_UIWinhook::NeedHookUI(CArray<UINT64>& windows)
{
    m_wndPtArray.RemoveAll();
    for (INT_PTR i = 0; i < windows.GetSize(); ++i)
        m_wndPtArray.Add(windows[i]);
}

int CCAD_UIWinhook::WinHook(MSG* msg)
{
    CWnd* frame = acedGetAcadFrame();
    CWnd* foreground = CWnd::FromHandle(::GetForegroundWindow());

    bool candidate = false;
    if (msg->message >= WM_LBUTTONDOWN && msg->message <= WM_RBUTTONDBLCLK)
        candidate = true;
    else if (msg->message >= WM_MBUTTONDOWN && msg->message <= WM_MOUSEWHEEL)
        candidate = m_bEnableMiddelButton == 0;
    if (!candidate)
        return 0;

    // What decides is which window is in the foreground, not where the message goes.
    if (foreground && foreground == frame)
        return 1;
    for (INT_PTR i = 0; i < m_wndPtArray.GetSize(); ++i)
        if (m_wndPtArray[i] == (UINT64) reinterpret_cast<UINT_PTR>(foreground))
            return 1;
    return 0;
}
