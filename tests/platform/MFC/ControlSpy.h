#pragma once
// Tells whether a control's own window procedure is running: a notification that
// arrives while it runs was sent by the control, in answer to the input it handled,
// and not by someone else on its behalf.
#include "Win32/WinUser.h"

#include <map>

namespace zvtest
{
class ControlSpy
{
public:
    static void Watch(HWND control)
    {
        if (!Procs().count(control))
            Procs()[control] = ::SubclassWindowProc(control, &Proc);
    }
    static bool Inside(HWND control) { return Depth()[control] > 0; }
    static void Forget()
    {
        Procs().clear();
        Depth().clear();
    }

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        ++Depth()[hwnd];
        LRESULT r = ::CallWindowProcW(Procs()[hwnd], hwnd, msg, wParam, lParam);
        --Depth()[hwnd];
        return r;
    }
    static std::map<HWND, WNDPROC>& Procs()
    {
        static std::map<HWND, WNDPROC> procs;
        return procs;
    }
    static std::map<HWND, int>& Depth()
    {
        static std::map<HWND, int> depth;
        return depth;
    }
};
} // namespace zvtest
