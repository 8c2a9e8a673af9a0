#pragma once
// A scoped click filter for long operations and prompts: while a guard lives, the host
// swallows left- and right-button messages (and middle-button and wheel messages unless
// m_bEnableMiddelButton is 1) whenever its main frame, or one of the listed windows, is
// the foreground window. The settings are class-wide: constructing or destroying any
// guard resets them, and the first guard to end removes the filter.
#include "MFC/Afx.h"

class CCAD_UIWinhook
{
public:
    CCAD_UIWinhook();
    // A copy registers nothing; its end still removes the filter.
    CCAD_UIWinhook(const CCAD_UIWinhook&) = default;
    CCAD_UIWinhook& operator=(const CCAD_UIWinhook&) = default;
    virtual ~CCAD_UIWinhook();

    // Clicks are swallowed as well while one of these windows (addresses of CWnd
    // objects) is in the foreground.
    void NeedHookUI(CArray<UINT64>& windows);
    // The filter: 1 swallows the message, 0 lets it pass.
    static int WinHook(MSG* msg);

    static int m_bEnableMiddelButton;
    static CArray<UINT64> m_wndPtArray;
};
