#pragma once
// Window procedures of the system control classes, and what they share.
#include "Win32/WinUser.h"

#include <map>
#include <string>

LRESULT ZvButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvStaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvEditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ZvDialogProc(HWND, UINT, WPARAM, LPARAM);
// Hands each common control class (list view, tree view, tab, progress) to add.
void ZvCommonControlClasses(void (*add)(const wchar_t* name, WNDPROC proc));

namespace ZvControls
{
DWORD StyleOf(HWND hwnd);

// What the user did, told by the control itself to its parent: WM_COMMAND with the
// control's id and the code, or WM_NOTIFY with the header filled in (the parent's
// answer is returned).
void NotifyCommand(HWND control, UINT code);
LRESULT NotifyParent(HWND control, NMHDR& hdr);

// The point of a mouse message, in the control's client coordinates.
POINT MousePoint(LPARAM lParam);

// Copies text into a buffer of max characters, cut to fit and terminated; returns
// the number of characters copied.
int CopyOut(const std::wstring& text, LPWSTR buffer, int max);

// The state a control keeps, one record per window; the record goes with the window.
template <class State> std::map<HWND, State>& States()
{
    static std::map<HWND, State> states;
    return states;
}

template <class State, LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
LRESULT StatefulProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        States<State>().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return Handle(hwnd, States<State>()[hwnd], msg, wParam, lParam);
}

// The fields of an item structure (a column, a row, a tree item, a tab) that its mask
// names move one way: into the caller's structure on a get, into the control's
// record on a set.
struct ItemExchange
{
    bool get;
    UINT mask;

    template <class Info, class Kept> void Field(UINT flag, Info& info, Kept& kept) const
    {
        if (!(mask & flag))
            return;
        if (get)
            info = (Info)kept;
        else
            kept = (Kept)info;
    }
    void Text(UINT flag, LPWSTR text, int max, std::wstring& kept) const
    {
        if (!(mask & flag))
            return;
        if (get)
            CopyOut(kept, text, max);
        else if (text)
            kept = text;
    }
    // State bits move only where the state mask names them.
    void State(UINT flag, UINT& state, UINT stateMask, UINT& kept) const
    {
        if (!(mask & flag))
            return;
        if (get)
            state = kept & stateMask;
        else
            kept = (kept & ~stateMask) | (state & stateMask);
    }
};
} // namespace ZvControls
