#pragma once
// Every tree control runs out of memory at its nth insertion from now, as MFC reports it
// (a CMemoryException), until the scope ends.
#include "MFC/Afx.h"
#include "Win32/Platform.h"

namespace zvtest
{
class TreeOutOfMemory
{
public:
    explicit TreeOutOfMemory(int failAt)
    {
        WNDCLASSW wc{};
        ::GetClassInfoW(nullptr, WC_TREEVIEWW, &wc);
        s_original = wc.lpfnWndProc;
        s_left = failAt;
        Win32::RegisterSystemControlClass(WC_TREEVIEWW, &Proc);
    }
    ~TreeOutOfMemory() { Win32::RegisterSystemControlClass(WC_TREEVIEWW, s_original); }
    TreeOutOfMemory(const TreeOutOfMemory&) = delete;
    TreeOutOfMemory& operator=(const TreeOutOfMemory&) = delete;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == TVM_INSERTITEMW && --s_left == 0)
            AfxThrowMemoryException();
        return ::CallWindowProcW(s_original, hwnd, msg, wParam, lParam);
    }
    static inline WNDPROC s_original = nullptr;
    static inline int s_left = 0;
};
} // namespace zvtest
