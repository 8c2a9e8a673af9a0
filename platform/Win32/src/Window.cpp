// Headless windows: classes, handles, texts, styles, parent and children, focus and
// foreground, the message queue, timers, cursors, system menus and message boxes.
#include "Win32/Platform.h"
#include "Win32/UserAgent.h"
#include "Win32/WinUserMetrics.h"
#include "Controls.h"

#include <algorithm>
#include <cwctype>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace
{
std::wstring Lower(const wchar_t* s)
{
    std::wstring r = s ? s : L"";
    for (auto& c : r)
        c = (wchar_t)std::towlower(c);
    return r;
}

struct ClassRecord
{
    WNDCLASSW wc{};
    std::wstring name;
    std::wstring menuName;
};

struct MenuData
{
    std::vector<UINT> items{SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};
};

struct WindowData
{
    std::wstring className;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::wstring text;
    HWND parent = nullptr; // the parent of a child window, the owner of a popup
    bool child = false;
    std::vector<HWND> children;
    std::vector<HWND> owned;
    int id = 0;
    RECT rect{};
    LONG_PTR userData = 0;
    bool zoomed = false;
    bool iconic = false;
    int invalidates = 0;
    std::unique_ptr<MenuData> sysMenu;
};

struct TimerRecord
{
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    unsigned long long due; // on the clock below
    TIMERPROC proc;
};

struct State
{
    std::map<std::pair<HINSTANCE, std::wstring>, ClassRecord> classes;
    std::map<uintptr_t, std::unique_ptr<WindowData>> windows;
    std::vector<HWND> topLevel;
    uintptr_t nextHandle = 0x1000;
    HWND focus = nullptr, active = nullptr, foreground = nullptr;
    HWND capture = nullptr;
    std::deque<MSG> queue;
    std::vector<TimerRecord> timers;
    // The clock that timers and GetTickCount see: it moves only when the host or a
    // test lets time pass, so that nothing waits on the wall clock.
    unsigned long long clock = 0;
    UINT_PTR nextTimerId = 1;
    HCURSOR cursor = nullptr;
    Win32::MessageFilter filter = nullptr;
    Win32::CreateHook createHook = nullptr;
    void* createHookContext = nullptr;
    std::set<std::wstring> failRegistration;
    Win32::IUserAgent* agent = nullptr;
    std::vector<Win32::MessageBoxRecord> boxes;
};

State& S()
{
    static State state;
    return state;
}

WindowData* W(HWND hwnd)
{
    auto& ws = S().windows;
    auto it = ws.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == ws.end() ? nullptr : it->second.get();
}

const ClassRecord* FindClass(HINSTANCE instance, const wchar_t* name)
{
    auto& cls = S().classes;
    std::wstring key = Lower(name);
    auto it = cls.find({instance, key});
    if (it != cls.end())
        return &it->second;
    it = cls.find({nullptr, key});
    if (it != cls.end())
        return &it->second;
    for (auto& [k, rec] : cls)
        if (k.second == key)
            return &rec;
    return nullptr;
}

void RegisterSystemClass(const wchar_t* name, WNDPROC proc)
{
    ClassRecord rec;
    rec.name = name;
    rec.wc.lpfnWndProc = proc;
    S().classes[{nullptr, Lower(name)}] = rec;
}

struct SystemClasses
{
    SystemClasses()
    {
        RegisterSystemClass(L"#32770", ZvDialogProc);
        RegisterSystemClass(L"Button", ZvButtonProc);
        RegisterSystemClass(L"Static", ZvStaticProc);
        RegisterSystemClass(L"Edit", ZvEditProc);
        RegisterSystemClass(L"ComboBox", ZvComboBoxProc);
        RegisterSystemClass(L"ListBox", ZvListBoxProc);
        for (auto n : {L"ScrollBar", L"MDIClient", L"SysHeader32", L"msctls_updown32"})
            RegisterSystemClass(n, DefWindowProcW);
        ZvCommonControlClasses(&RegisterSystemClass);
    }
};

void EnsureSystemClasses()
{
    static SystemClasses once;
}
} // namespace

ATOM RegisterClassW(const WNDCLASSW* wc)
{
    EnsureSystemClasses();
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName))
        return 0;
    auto& st = S();
    std::wstring key = Lower(wc->lpszClassName);
    if (st.failRegistration.erase(key))
        return 0;
    if (st.classes.count({wc->hInstance, key}))
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    ClassRecord rec;
    rec.wc = *wc;
    rec.name = wc->lpszClassName;
    rec.wc.lpszClassName = nullptr;
    if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName))
        rec.menuName = wc->lpszMenuName;
    st.classes[{wc->hInstance, key}] = rec;
    static ATOM next = 0xC000;
    return next++;
}

BOOL GetClassInfoW(HINSTANCE instance, LPCWSTR className, WNDCLASSW* out)
{
    EnsureSystemClasses();
    if (!className)
        return FALSE;
    auto& cls = S().classes;
    std::wstring key = Lower(className);
    auto it = cls.find({instance, key});
    if (it == cls.end())
        it = cls.find({nullptr, key}); // system classes are found under any instance
    if (it == cls.end())
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (out)
    {
        *out = it->second.wc;
        out->lpszClassName = className;
        out->lpszMenuName = it->second.menuName.empty() ? nullptr : it->second.menuName.c_str();
    }
    return TRUE;
}

BOOL UnregisterClassW(LPCWSTR className, HINSTANCE instance)
{
    return S().classes.erase({instance, Lower(className)}) ? TRUE : FALSE;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param)
{
    EnsureSystemClasses();
    const ClassRecord* cls = FindClass(instance, className);
    if (!cls)
    {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return nullptr;
    }
    if (parent && !W(parent))
        return nullptr;
    auto& st = S();
    auto data = std::make_unique<WindowData>();
    data->className = cls->name;
    data->proc = cls->wc.lpfnWndProc ? cls->wc.lpfnWndProc : DefWindowProcW;
    data->instance = instance;
    data->style = style;
    data->exStyle = exStyle;
    data->text = windowName ? windowName : L"";
    data->parent = parent;
    data->child = (style & WS_CHILD) != 0;
    data->id = (style & WS_CHILD) ? (int)reinterpret_cast<uintptr_t>(menuOrId) : 0;
    data->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    HWND hwnd = reinterpret_cast<HWND>(st.nextHandle++);
    st.windows[reinterpret_cast<uintptr_t>(hwnd)] = std::move(data);
    if (parent && (style & WS_CHILD))
        W(parent)->children.push_back(hwnd);
    else
    {
        st.topLevel.push_back(hwnd);
        if (parent)
            W(parent)->owned.push_back(hwnd);
    }
    if (st.createHook)
        st.createHook(hwnd, st.createHookContext);
    CREATESTRUCTW cs{param, instance, menuOrId,    parent,     height,    width,
                     y,     x,        (LONG)style, windowName, className, exStyle};
    if (!SendMessageW(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) && W(hwnd) &&
        W(hwnd)->proc != DefWindowProcW)
    {
        // a window procedure that refuses WM_NCCREATE ends the creation
    }
    if (!W(hwnd))
        return nullptr;
    if (SendMessageW(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
    {
        DestroyWindow(hwnd);
        return nullptr;
    }
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    auto& st = S();
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    if ((w = W(hwnd)) == nullptr)
        return TRUE;
    std::vector<HWND> ownedWindows = w->owned;
    for (HWND o : ownedWindows)
        DestroyWindow(o);
    if ((w = W(hwnd)) == nullptr)
        return TRUE;
    std::vector<HWND> kids = w->children;
    for (HWND c : kids)
        DestroyWindow(c);
    st.timers.erase(std::remove_if(st.timers.begin(), st.timers.end(),
                                   [hwnd](const TimerRecord& t) { return t.hwnd == hwnd; }),
                    st.timers.end());
    SendMessageW(hwnd, WM_NCDESTROY, 0, 0);
    if ((w = W(hwnd)) == nullptr)
        return TRUE;
    if (w->parent)
    {
        if (WindowData* p = W(w->parent))
        {
            p->children.erase(std::remove(p->children.begin(), p->children.end(), hwnd), p->children.end());
            p->owned.erase(std::remove(p->owned.begin(), p->owned.end(), hwnd), p->owned.end());
        }
    }
    if (!w->child)
        st.topLevel.erase(std::remove(st.topLevel.begin(), st.topLevel.end(), hwnd), st.topLevel.end());
    if (st.focus == hwnd)
        st.focus = nullptr;
    if (st.capture == hwnd)
        st.capture = nullptr;
    if (st.active == hwnd)
        st.active = nullptr;
    if (st.foreground == hwnd)
        st.foreground = nullptr;
    st.queue.erase(
        std::remove_if(st.queue.begin(), st.queue.end(), [hwnd](const MSG& m) { return m.hwnd == hwnd; }),
        st.queue.end());
    st.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return W(hwnd) ? TRUE : FALSE;
}
HWND GetParent(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return w ? w->parent : nullptr;
}

HWND SetParent(HWND hwnd, HWND parent)
{
    WindowData* w = W(hwnd);
    if (!w)
        return nullptr;
    auto& st = S();
    HWND old = w->parent;
    if (old)
    {
        if (WindowData* p = W(old))
        {
            p->children.erase(std::remove(p->children.begin(), p->children.end(), hwnd), p->children.end());
            p->owned.erase(std::remove(p->owned.begin(), p->owned.end(), hwnd), p->owned.end());
        }
    }
    if (!w->child)
        st.topLevel.erase(std::remove(st.topLevel.begin(), st.topLevel.end(), hwnd), st.topLevel.end());
    w->parent = W(parent) ? parent : nullptr;
    w->child = w->parent != nullptr && (w->style & WS_CHILD);
    if (w->child)
        W(w->parent)->children.push_back(hwnd);
    else
    {
        st.topLevel.push_back(hwnd);
        if (w->parent)
            W(w->parent)->owned.push_back(hwnd);
    }
    return old;
}

HWND GetDlgItem(HWND dialog, int id)
{
    WindowData* w = W(dialog);
    if (!w)
        return nullptr;
    for (HWND c : w->children)
        if (W(c) && W(c)->id == id)
            return c;
    return nullptr;
}

int GetDlgCtrlID(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return w ? w->id : 0;
}

HWND GetWindow(HWND hwnd, UINT cmd)
{
    WindowData* w = W(hwnd);
    if (!w)
        return nullptr;
    if (cmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    // A child window has its parent and no owner; a popup has its owner.
    if (cmd == GW_OWNER)
        return w->child ? nullptr : w->parent;
    if (cmd == GW_HWNDNEXT)
    {
        const std::vector<HWND>& sib = w->child ? W(w->parent)->children : S().topLevel;
        auto it = std::find(sib.begin(), sib.end(), hwnd);
        if (it != sib.end() && ++it != sib.end())
            return *it;
    }
    return nullptr;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    if (!W(hwnd))
        return FALSE;
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) ? TRUE : FALSE;
}

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    if (!W(hwnd) || !buffer || maxCount <= 0)
        return 0;
    return (int)SendMessageW(hwnd, WM_GETTEXT, (WPARAM)maxCount, reinterpret_cast<LPARAM>(buffer));
}

int GetWindowTextLengthW(HWND hwnd)
{
    if (!W(hwnd))
        return 0;
    return (int)SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount)
{
    WindowData* w = W(hwnd);
    if (!w || !buffer || maxCount <= 0)
        return 0;
    int n = (int)std::min<size_t>(w->className.size(), (size_t)maxCount - 1);
    std::wmemcpy(buffer, w->className.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}

BOOL ShowWindow(HWND hwnd, int cmd)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    bool show = cmd != SW_HIDE;
    if (show)
        w->style |= WS_VISIBLE;
    else
        w->style &= ~WS_VISIBLE;
    if (cmd == SW_SHOWMAXIMIZED)
        w->zoomed = true, w->iconic = false, w->style |= WS_MAXIMIZE;
    else if (cmd == SW_SHOWMINIMIZED || cmd == SW_MINIMIZE)
        w->iconic = true;
    else if (cmd == SW_RESTORE || cmd == SW_SHOWNORMAL)
        w->zoomed = false, w->iconic = false, w->style &= ~WS_MAXIMIZE;
    if ((bool)wasVisible != show)
        SendMessageW(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    return wasVisible;
}

BOOL IsWindowVisible(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return (w && (w->style & WS_VISIBLE)) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if (enable)
        w->style &= ~WS_DISABLED;
    else
        w->style |= WS_DISABLED;
    if ((bool)wasDisabled == (bool)enable)
        SendMessageW(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return (w && w->zoomed) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return (w && w->iconic) ? TRUE : FALSE;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    WindowData* w = W(hwnd);
    if (!w)
        return 0;
    switch (index)
    {
    case GWL_STYLE:
        return (LONG_PTR)w->style;
    case GWL_EXSTYLE:
        return (LONG_PTR)w->exStyle;
    case GWLP_ID:
        return w->id;
    case GWLP_USERDATA:
        return w->userData;
    default:
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    WindowData* w = W(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLongPtrW(hwnd, index);
    switch (index)
    {
    case GWL_STYLE:
        w->style = (DWORD)value;
        break;
    case GWL_EXSTYLE:
        w->exStyle = (DWORD)value;
        break;
    case GWLP_ID:
        w->id = (int)value;
        break;
    case GWLP_USERDATA:
        w->userData = value;
        break;
    default:
        break;
    }
    return old;
}

WNDPROC SubclassWindowProc(HWND hwnd, WNDPROC proc)
{
    WindowData* w = W(hwnd);
    if (!w)
        return nullptr;
    WNDPROC old = w->proc;
    w->proc = proc;
    return old;
}

// In screen coordinates, as on Windows: a child window lies at its place in the parent's
// client area, a top-level or owned window where it was put.
BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    WindowData* w = W(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = w->rect;
    if (w->child && w->parent)
    {
        RECT parent{};
        GetWindowRect(w->parent, &parent);
        rect->left += parent.left, rect->right += parent.left;
        rect->top += parent.top, rect->bottom += parent.top;
    }
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    WindowData* w = W(hwnd);
    if (!w || !rect)
        return FALSE;
    *rect = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    w->rect = RECT{x, y, x + width, y + height};
    SendMessageW(hwnd, WM_MOVE, 0, MAKELONG(x, y));
    SendMessageW(hwnd, WM_SIZE, 0, MAKELONG(width, height));
    return TRUE;
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE))
    {
        LONG wdt = r.right - r.left, hgt = r.bottom - r.top;
        r.left = x, r.top = y, r.right = x + wdt, r.bottom = y + hgt;
    }
    if (!(flags & SWP_NOSIZE))
        r.right = r.left + cx, r.bottom = r.top + cy;
    w->rect = r;
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, LPCRECT, BOOL)
{
    WindowData* w = W(hwnd);
    if (!w)
        return FALSE;
    ++w->invalidates;
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd)
{
    return W(hwnd) ? TRUE : FALSE;
}

HWND SetFocus(HWND hwnd)
{
    auto& st = S();
    HWND old = st.focus;
    if (hwnd && !W(hwnd))
        return nullptr;
    if (old == hwnd)
        return old;
    st.focus = hwnd;
    if (old && W(old))
        SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return old;
}

HWND SetCapture(HWND hwnd)
{
    auto& st = S();
    HWND old = st.capture;
    if (hwnd && !W(hwnd))
        return old;
    st.capture = hwnd;
    if (old && old != hwnd && W(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return old;
}

BOOL ReleaseCapture()
{
    auto& st = S();
    HWND old = std::exchange(st.capture, nullptr);
    if (old && W(old))
        SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    return S().capture;
}

HWND GetFocus()
{
    return S().focus;
}
HWND GetActiveWindow()
{
    return S().active;
}

HWND SetActiveWindow(HWND hwnd)
{
    auto& st = S();
    HWND old = st.active;
    if (hwnd && !W(hwnd))
        return nullptr;
    st.active = hwnd;
    return old;
}

HWND GetForegroundWindow()
{
    return S().foreground;
}
BOOL SetForegroundWindow(HWND hwnd)
{
    if (hwnd && !W(hwnd))
        return FALSE;
    S().foreground = hwnd;
    S().active = hwnd;
    return TRUE;
}

LRESULT CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowData* w = W(hwnd);
    if (!w)
        return 0;
    return w->proc(hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    WindowData* w = W(hwnd);
    if (!w)
        return 0;
    switch (msg)
    {
    case WM_NCCREATE:
        return TRUE;
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        return TRUE;
    case WM_GETTEXT:
    {
        auto* buf = reinterpret_cast<LPWSTR>(lParam);
        int max = (int)wParam;
        if (!buf || max <= 0)
            return 0;
        int n = (int)std::min<size_t>(w->text.size(), (size_t)max - 1);
        std::wmemcpy(buf, w->text.data(), (size_t)n);
        buf[n] = 0;
        return n;
    }
    case WM_GETTEXTLENGTH:
        return (LRESULT)w->text.size();
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageW(hwnd, WM_CLOSE, 0, 0);
        return 0;
    default:
        return 0;
    }
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (hwnd && !W(hwnd))
        return FALSE;
    S().queue.push_back(MSG{hwnd, msg, wParam, lParam, GetTickCount(), POINT{0, 0}});
    return TRUE;
}

void PostQuitMessage(int exitCode)
{
    PostMessageW(nullptr, WM_QUIT, (WPARAM)exitCode, 0);
}

namespace
{
bool InFilter(UINT message, UINT filterMin, UINT filterMax)
{
    return (!filterMin && !filterMax) || (message >= filterMin && message <= filterMax);
}

bool TakePosted(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    auto& q = S().queue;
    auto it = std::find_if(
        q.begin(), q.end(),
        [&](const MSG& m) { return (!hwnd || m.hwnd == hwnd) && InFilter(m.message, filterMin, filterMax); });
    if (it == q.end())
        return false;
    if (msg)
        *msg = *it;
    if (remove)
        q.erase(it);
    return true;
}

// A timer that has fallen due is seen as one WM_TIMER, however many periods went by,
// and only when no other message waits; taking it starts its next period.
bool TakeDueTimer(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove)
{
    auto& st = S();
    if (!InFilter(WM_TIMER, filterMin, filterMax))
        return false;
    TimerRecord* due = nullptr;
    for (auto& t : st.timers)
        if (t.due <= st.clock && (!hwnd || t.hwnd == hwnd) && (!due || t.due < due->due))
            due = &t;
    if (!due)
        return false;
    if (msg)
        *msg = MSG{due->hwnd,      WM_TIMER,   due->id, reinterpret_cast<LPARAM>(due->proc),
                   GetTickCount(), POINT{0, 0}};
    if (remove)
        due->due = st.clock + due->elapse;
    return true;
}

std::optional<unsigned long long> NextTimerDue()
{
    std::optional<unsigned long long> next;
    for (const auto& t : S().timers)
        if (!next || t.due < *next)
            next = t.due;
    return next;
}
} // namespace

BOOL PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg)
{
    bool remove = (removeMsg & PM_REMOVE) != 0;
    return TakePosted(msg, hwnd, filterMin, filterMax, remove) ||
                   TakeDueTimer(msg, hwnd, filterMin, filterMax, remove)
               ? TRUE
               : FALSE;
}

LRESULT DispatchMessageW(const MSG* msg)
{
    if (!msg)
        return 0;
    if (msg->message == WM_TIMER && msg->lParam)
    {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    auto& st = S();
    if (hwnd && !W(hwnd))
        return 0;
    if (!hwnd)
        id = st.nextTimerId++;
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    for (auto& t : st.timers)
        if (t.hwnd == hwnd && t.id == id)
        {
            t.elapse = elapse, t.due = st.clock + elapse, t.proc = proc;
            return hwnd ? (id ? id : 1) : id;
        }
    st.timers.push_back(TimerRecord{hwnd, id, elapse, st.clock + elapse, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    auto& t = S().timers;
    auto it =
        std::find_if(t.begin(), t.end(), [&](const TimerRecord& r) { return r.hwnd == hwnd && r.id == id; });
    if (it == t.end())
        return FALSE;
    t.erase(it);
    return TRUE;
}

DWORD GetTickCount()
{
    return (DWORD)S().clock;
}

// A sleeping thread dispatches nothing; its time passes all the same.
void Sleep(DWORD ms)
{
    S().clock += ms;
}

namespace
{
HCURSOR SystemCursor(LPCWSTR id)
{
    return reinterpret_cast<HCURSOR>(0x70000 + reinterpret_cast<uintptr_t>(id));
}
} // namespace

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name)
{
    if (!IS_INTRESOURCE(name))
        return nullptr;
    return SystemCursor(name);
}

HCURSOR SetCursor(HCURSOR cursor)
{
    auto& st = S();
    if (!st.cursor)
        st.cursor = SystemCursor(IDC_ARROW);
    HCURSOR old = st.cursor;
    st.cursor = cursor;
    return old;
}

HCURSOR GetCursor()
{
    auto& st = S();
    if (!st.cursor)
        st.cursor = SystemCursor(IDC_ARROW);
    return st.cursor;
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert)
{
    WindowData* w = W(hwnd);
    if (!w)
        return nullptr;
    if (revert)
    {
        w->sysMenu.reset();
        return nullptr;
    }
    if (!w->sysMenu)
        w->sysMenu = std::make_unique<MenuData>();
    return reinterpret_cast<HMENU>(w->sysMenu.get());
}

namespace
{
MenuData* M(HMENU menu)
{
    for (auto& [h, w] : S().windows)
        if (w->sysMenu && reinterpret_cast<HMENU>(w->sysMenu.get()) == menu)
            return w->sysMenu.get();
    return nullptr;
}
} // namespace

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    MenuData* m = M(menu);
    if (!m)
        return FALSE;
    if (flags & MF_BYPOSITION)
    {
        if (position >= m->items.size())
            return FALSE;
        m->items.erase(m->items.begin() + position);
        return TRUE;
    }
    auto it = std::find(m->items.begin(), m->items.end(), position);
    if (it == m->items.end())
        return FALSE;
    m->items.erase(it);
    return TRUE;
}

UINT GetMenuState(HMENU menu, UINT id, UINT flags)
{
    MenuData* m = M(menu);
    if (!m)
        return 0xFFFFFFFFu;
    if (flags & MF_BYPOSITION)
        return id < m->items.size() ? 0u : 0xFFFFFFFFu;
    return std::find(m->items.begin(), m->items.end(), id) != m->items.end() ? 0u : 0xFFFFFFFFu;
}

int GetMenuItemCount(HMENU menu)
{
    MenuData* m = M(menu);
    return m ? (int)m->items.size() : -1;
}

HBRUSH GetSysColorBrush(int index)
{
    return reinterpret_cast<HBRUSH>((uintptr_t)(0x80000 + index));
}
DWORD GetSysColor(int index)
{
    return (DWORD)(0x00C0C0C0 + index);
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type)
{
    auto& st = S();
    Win32::MessageBoxRecord box;
    box.owner = owner;
    box.text = text ? text : L"";
    box.caption = caption ? caption : L"Error";
    box.type = type;
    if (st.agent)
        box.result = st.agent->OnMessageBox(box);
    else
    {
        box.result = Win32::DefaultMessageBoxResult(type);
        std::fprintf(stderr, "[message box, no user] %s: %s -> %d\n", Win32::ToUtf8(box.caption).c_str(),
                     Win32::ToUtf8(box.text).c_str(), box.result);
    }
    st.boxes.push_back(box);
    return box.result;
}

namespace Win32
{
int DefaultMessageBoxResult(UINT type)
{
    int def = (int)((type & MB_DEFMASK) >> 8); // 0, 1 or 2
    static const int buttons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                      {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                      {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    UINT kind = type & MB_TYPEMASK;
    if (kind > 5)
        kind = 0;
    return buttons[kind][def > 2 ? 0 : def];
}

void SetUserAgent(IUserAgent* agent)
{
    S().agent = agent;
}
IUserAgent* GetUserAgent()
{
    return S().agent;
}
const std::vector<MessageBoxRecord>& MessageBoxLog()
{
    return S().boxes;
}
void ClearMessageBoxLog()
{
    S().boxes.clear();
}

int InvalidateCount(HWND hwnd)
{
    WindowData* w = W(hwnd);
    return w ? w->invalidates : 0;
}

std::vector<HWND> TopLevelWindows()
{
    return S().topLevel;
}

void DestroyAllWindows()
{
    std::vector<HWND> top = S().topLevel;
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        DestroyWindow(*it);
}

size_t PendingMessages()
{
    return S().queue.size();
}
void ClearMessageQueue()
{
    S().queue.clear();
}
void SetMessageFilter(MessageFilter filter)
{
    S().filter = filter;
}

int PumpMessages()
{
    int n = 0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        ++n;
        if (msg.message == WM_QUIT)
            continue;
        if (S().filter && S().filter(&msg))
            continue;
        DispatchMessageW(&msg);
    }
    return n;
}

bool AdvanceTimersUntil(const std::function<bool()>& done, DWORD ms)
{
    auto& st = S();
    const unsigned long long end = st.clock + ms;
    PumpMessages();
    while (!(done && done()))
    {
        std::optional<unsigned long long> due = NextTimerDue();
        if (!due || *due > end)
        {
            st.clock = end;
            PumpMessages();
            return done && done();
        }
        st.clock = std::max(st.clock, *due);
        PumpMessages();
    }
    return true;
}

void AdvanceTimers(DWORD ms)
{
    AdvanceTimersUntil(nullptr, ms);
}

void SetCreateHook(CreateHook hook, void* context)
{
    S().createHook = hook;
    S().createHookContext = context;
}

void InjectRegisterClassFailure(const std::wstring& className)
{
    S().failRegistration.insert(Lower(className.c_str()));
}
} // namespace Win32

namespace Win32
{
void RegisterSystemControlClass(const wchar_t* name, WNDPROC proc)
{
    EnsureSystemClasses();
    RegisterSystemClass(name, proc);
}
} // namespace Win32

namespace Win32
{
void ResetWindowClasses()
{
    auto& cls = S().classes;
    for (auto it = cls.begin(); it != cls.end();)
        it = it->first.first ? cls.erase(it) : std::next(it);
    S().failRegistration.clear();
}
} // namespace Win32

namespace
{
POINT g_mouse{0, 0};
}
BOOL GetCursorPos(LPPOINT point)
{
    if (!point)
        return FALSE;
    *point = g_mouse;
    return TRUE;
}
BOOL SetCursorPos(int x, int y)
{
    g_mouse = POINT{x, y};
    return TRUE;
}

namespace
{
struct KeyState
{
    bool down = false;
    bool pressedSinceAsked = false;
};
KeyState g_keys[256];
} // namespace

void keybd_event(BYTE key, BYTE, DWORD flags, ULONG_PTR)
{
    const bool up = (flags & KEYEVENTF_KEYUP) != 0;
    KeyState& k = g_keys[key];
    if (!up && !k.down)
        k.pressedSinceAsked = true;
    k.down = !up;
    if (HWND focus = GetFocus())
        PostMessageW(focus, up ? WM_KEYUP : WM_KEYDOWN, key, 0);
}

SHORT GetAsyncKeyState(int key)
{
    if (key < 0 || key > 255)
        return 0;
    KeyState& k = g_keys[key];
    const unsigned short state = (unsigned short)((k.down ? 0x8000u : 0u) | (k.pressedSinceAsked ? 1u : 0u));
    k.pressedSinceAsked = false;
    return (SHORT)state;
}
int GetSystemMetrics(int index)
{
    switch (index)
    {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    default:
        return 0;
    }
}

DWORD GetMessagePos()
{
    return (DWORD)MAKELONG((short)g_mouse.x, (short)g_mouse.y);
}
