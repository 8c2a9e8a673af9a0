/*
 * Binds C++ window objects to window handles and routes messages to them. CreateEx and
 * SubclassWindow enter an object in the permanent map and install AfxWndProc as the window's
 * procedure. From there a message passes through WindowProc and OnWndMsg, which search the message
 * maps from the derived class towards its bases; what no handler takes goes on to DefWindowProc
 * and the procedure that was there before. Handles without an object of their own get temporary
 * wrappers, which last until AfxDeleteTempMap. The maps, the stack of running messages and the
 * application pointer are statics shared across objects.
 */
#include "MFC/Wnd.h"
#include "Win32/Platform.h"

#include "MFC/Exceptions.h"
#include "MFC/Gdi.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Objects bound to their window by creation, Attach or subclassing. The map does not own them, and
// AfxWndProc delivers messages only to objects found here.
std::map<HWND, CWnd*>& Permanent()
{
    static std::map<HWND, CWnd*> map;
    return map;
}
// Wrappers made by CWnd::FromHandle for other handles. This map owns them, but they do not own
// their windows.
std::map<HWND, std::unique_ptr<CWnd>>& Temporary()
{
    static std::map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}
std::map<HMENU, std::unique_ptr<CMenu>>& Menus()
{
    static std::map<HMENU, std::unique_ptr<CMenu>> map;
    return map;
}

// The arguments of a message as they arrived, kept while its handler runs so that Default can pass
// them on. Handlers may send further messages, hence a stack: the innermost one is at the back.
struct CurrentMessage
{
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<CurrentMessage>& MessageStack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}
} // namespace

// ---- CCmdTarget ----------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // An entry whose pfn is null ends a table, and a null base getter, as in the map below, ends
    // the chain of classes.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}
CRuntimeClass* CObject::GetThisClass()
{
    static CRuntimeClass rc = {"CObject", (int)sizeof(CObject), nullptr, nullptr};
    return &rc;
}
namespace
{
std::vector<CRuntimeClass*>& KnownClasses()
{
    // A static inside a function exists from the first call on, so classes can register while
    // other globals are still being constructed.
    static std::vector<CRuntimeClass*> classes;
    return classes;
}
} // namespace

namespace
{
long long g_throwAtSetColor = 0;
}

// Arms a countdown for CountColorSet: with n = 3 two calls pass, the third throws
// CResourceException, and the counter then stands at 0, so later calls pass again. Zero or a
// negative n disarms it.
void CDC::ThrowAtSetColor(long long n)
{
    g_throwAtSetColor = n > 0 ? n : 0;
}

void CDC::CountColorSet()
{
    if (g_throwAtSetColor > 0 && --g_throwAtSetColor == 0)
        throw CResourceException();
}

// Null and repeated registrations are ignored, so a class stands in the list once.
void CRuntimeClass::Register(CRuntimeClass* runtimeClass)
{
    auto& known = KnownClasses();
    if (runtimeClass && std::find(known.begin(), known.end(), runtimeClass) == known.end())
        known.push_back(runtimeClass);
}

// Names are compared with case, and if two classes share a name the one registered first is found.
CRuntimeClass* CRuntimeClass::FromName(LPCSTR className)
{
    if (!className)
        return nullptr;
    for (CRuntimeClass* c : KnownClasses())
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return c;
    return nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)
IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Walks the maps from the object's most derived class to its bases, so a derived entry is tried
// before one it overrides. An entry matches on message, code and an inclusive id range: nID 100
// and nLastID 110 take ids 100 to 110. Plain window messages arrive with code 0 and id 0, so their
// entries must cover those values.
BOOL CCmdTarget::DispatchMapped(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                                LRESULT* result)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr)
    {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e)
        {
            if (e->nMessage != message || e->nCode != code)
                continue;
            if (id < e->nID || id > e->nLastID)
                continue;
            LRESULT r = 0;
            // A handler that returns false has declined: the search goes on with later entries and
            // the base classes, and its r is dropped. result is written only when a handler
            // accepts.
            if (e->pfn(this, id, wParam, lParam, &r))
            {
                if (result)
                    *result = r;
                return TRUE;
            }
        }
        if (!map->pfnGetBaseMap)
            break;
    }
    return FALSE;
}

// ---- CWnd -----------------------------------------------------------------------------

struct CWndCreateHook
{
    // Binds the object to its handle while CreateWindowExW is still running, so messages sent
    // during creation can already reach it. The hook is removed first: a handler that creates
    // child windows would otherwise bind them to this same object.
    static void Hook(HWND hwnd, void* context)
    {
        Win32::SetCreateHook(nullptr, nullptr); // one window per hook
        auto* wnd = static_cast<CWnd*>(context);
        wnd->m_hWnd = hwnd;
        Permanent()[hwnd] = wnd;
        wnd->m_pfnSuper = SubclassWindowProc(hwnd, &CWnd::AfxWndProc);
    }
};

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, entries};
    return &map;
}
const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Temporary wrappers and detached objects are not in the permanent map under this pointer and
    // leave the window alone. The count comes before the index because operator[] would insert an
    // empty entry for an unknown handle.
    if (m_hWnd && Permanent().count(m_hWnd) && Permanent()[m_hWnd] == this)
    {
        // An object that dies before its window destroys the window, as MFC does.
        HWND h = m_hWnd;
        // WM_NCDESTROY arrives during this call and makes AfxWndProc clear m_hWnd, which is why
        // the handle was copied to h. Derived parts of the object are already destroyed here, so
        // virtual calls reach CWnd's own versions and not a derived handler.
        if (::IsWindow(h))
            ::DestroyWindow(h);
        Permanent().erase(h);
        m_hWnd = nullptr;
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    auto it = Permanent().find(hwnd);
    return it == Permanent().end() ? nullptr : it->second;
}

// Returns the permanent object if there is one, so callers get the real derived class; otherwise a
// plain CWnd, the same one on each call until AfxDeleteTempMap frees it. Don't keep such a pointer
// beyond that.
CWnd* CWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (CWnd* p = FromHandlePermanent(hwnd))
        return p;
    auto& temp = Temporary();
    auto it = temp.find(hwnd);
    if (it != temp.end())
        return it->second.get();
    auto w = std::make_unique<CWnd>();
    // The handle is set directly and not through Attach, which would enter the wrapper in the
    // permanent map and let its destructor destroy the window.
    w->m_hWnd = hwnd;
    CWnd* p = w.get();
    temp[hwnd] = std::move(w);
    return p;
}

// Frees the temporary window and menu wrappers, so pointers to them from the FromHandle functions
// end here. The windows themselves stay.
void AfxDeleteTempMap()
{
    for (auto& [h, w] : Temporary())
        w->m_hWnd = nullptr;
    Temporary().clear();
    Menus().clear();
}

// Only makes the handle known to the object; the window procedure is unchanged, so messages don't
// pass through the object until SubclassWindow is used. An object that already has a handle
// refuses a second one.
BOOL CWnd::Attach(HWND hwnd)
{
    if (!hwnd || m_hWnd)
        return FALSE;
    m_hWnd = hwnd;
    Permanent()[hwnd] = this;
    return TRUE;
}

// Leaves m_pfnSuper and the window's procedure as they are; UnsubclassWindow is the call that
// restores them.
HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    if (h)
        Permanent().erase(h);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    if (!Attach(hwnd))
        return FALSE;
    // Attach has to come first, since AfxWndProc finds the object through the permanent map. The
    // procedure replaced here is kept so that unhandled messages still reach the control's own
    // behaviour.
    m_pfnSuper = SubclassWindowProc(hwnd, &CWnd::AfxWndProc);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND child = parent ? ::GetDlgItem(parent->m_hWnd, (int)id) : nullptr;
    if (!child)
        return FALSE;
    // Frees any wrapper an earlier GetDlgItem made for this control; a pointer kept from that call
    // is invalid afterwards, and the control is found as this object from now on.
    Temporary().erase(child);
    return SubclassWindow(child);
}

// The old procedure is put back before Detach, because Detach clears the handle that this needs.
HWND CWnd::UnsubclassWindow()
{
    if (m_hWnd && m_pfnSuper)
        SubclassWindowProc(m_hWnd, m_pfnSuper);
    m_pfnSuper = nullptr;
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTW&)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void*)
{
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                    CWnd* parent, UINT id, LPVOID param)
{
    // A rectangle holds edges while creation wants a size: {10, 20, 110, 70} becomes position 10,
    // 20 with width 100 and height 50. The id travels in the menu argument, which is where Windows
    // expects a child window's id.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>((UINT_PTR)id), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param)
{
    // The fields follow the order of CREATESTRUCTW, in which height stands before width and y
    // before x.
    CREATESTRUCTW cs{param,       AfxGetInstanceHandle(),
                     idOrMenu,    parent,
                     height,      width,
                     y,           x,
                     (LONG)style, windowName,
                     className,   exStyle};
    // PreCreateWindow may change any field of cs, and the creation below reads cs rather than the
    // parameters, so those changes count. On refusal PostNcDestroy still runs, and a class that
    // deletes itself there is gone when FALSE is returned.
    if (!PreCreateWindow(cs))
    {
        PostNcDestroy();
        return FALSE;
    }
    Win32::SetCreateHook(&CWndCreateHook::Hook, this);
    HWND hwnd =
        ::CreateWindowExW(cs.dwExStyle, cs.lpszClass ? cs.lpszClass : L"Static", cs.lpszName, (DWORD)cs.style,
                          cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Cleared here as well, for a creation that failed before the hook was called; otherwise the
    // next window created would be bound to this object.
    Win32::SetCreateHook(nullptr, nullptr);
    if (!hwnd)
    {
        if (m_hWnd)
            Detach();
        PostNcDestroy();
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    HWND h = m_hWnd;
    BOOL ok = ::DestroyWindow(h);
    if (m_hWnd == h && !::IsWindow(h))
        Detach();
    return ok;
}

// The procedure of subclassed windows. A handle with no permanent object, for instance after
// Detach, gets the system's default handling.
LRESULT CWnd::AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (!wnd)
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    MessageStack().push_back({wnd, message, wParam, lParam});
    // A destructor does the pop so that the stack stays in step even when a handler throws.
    struct Pop
    {
        ~Pop() { MessageStack().pop_back(); }
    } pop;
    LRESULT r = wnd->WindowProc(message, wParam, lParam);
    if (message == WM_NCDESTROY)
    {
        // the window is gone: the object lets go of it and may delete itself
        if (FromHandlePermanent(hwnd) == wnd)
        {
            wnd->Detach();
            wnd->m_pfnSuper = nullptr;
            wnd->PostNcDestroy();
        }
    }
    return r;
}

// Passes the message now being handled to the previous procedure with its original arguments,
// whatever the handler did to its own copies. Outside a message, or when the innermost message
// belongs to another object, it does nothing and returns 0.
LRESULT CWnd::Default()
{
    auto& st = MessageStack();
    if (st.empty() || st.back().wnd != this)
        return 0;
    // A copy, not a reference: the call below can send nested messages, whose push_back may move
    // the vector's storage.
    CurrentMessage m = st.back();
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = 0;
    if (!OnWndMsg(message, wParam, lParam, &r))
        r = DefWindowProc(message, wParam, lParam);
    return r;
}

// m_pfnSuper is the procedure replaced by subclassing. It must be called through CallWindowProcW;
// without one the system default answers.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Commands and notifications carry an id and a code, so they take their own routes; other messages
// are looked up with zeros for both. FALSE makes WindowProc fall back to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_COMMAND)
    {
        if (OnCommand(wParam, lParam))
        {
            if (result)
                *result = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY)
    {
        LRESULT r = 0;
        if (OnNotify(wParam, lParam, &r))
        {
            if (result)
                *result = r;
            return TRUE;
        }
        return FALSE;
    }
    return DispatchMapped(message, 0, 0, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the id and the high word the notification code: 0x00010065 is id 101 with
    // code 1. lParam holds the control's handle and is null when no control sent the command.
    UINT id = LOWORD(wParam);
    UINT code = HIWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control)
    {
        // The control's own object gets the first chance, and if it takes the command the parent's
        // map is not searched. Only permanent objects are asked, as temporary wrappers have no
        // handlers of their own.
        if (CWnd* child = FromHandlePermanent(control))
            if (child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
                return TRUE;
    }
    return DispatchMapped(WM_COMMAND, code, id, wParam, lParam, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    if (hdr->hwndFrom)
        if (CWnd* child = FromHandlePermanent(hdr->hwndFrom))
            if (child != this && child->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
                return TRUE;
    return DispatchMapped(WM_NOTIFY, (UINT)hdr->code, (UINT)hdr->idFrom, wParam, lParam, result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // reflected to the control itself first (ON_NOTIFY_REFLECT, ON_CONTROL_REFLECT)
    if (message == WM_NOTIFY)
    {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        // Reflected messages are moved up by WM_REFLECT_BASE so that a control's entries for its
        // own notifications don't mix with those for its children. The id is passed as 0, so
        // reflecting entries must have a range that includes 0.
        return DispatchMapped(WM_REFLECT_BASE + WM_NOTIFY, (UINT)hdr->code, 0, wParam, lParam, result);
    }
    if (message == WM_COMMAND)
        return DispatchMapped(WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0, wParam, lParam, result);
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}
void CWnd::PostNcDestroy() {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::SetWindowText(LPCTSTR text)
{
    ::SetWindowTextW(m_hWnd, text);
}
void CWnd::GetWindowText(CString& text) const
{
    int n = ::GetWindowTextLengthW(m_hWnd);
    // The extra character is for the terminator. ReleaseBuffer then sets the string's length from
    // what was actually written.
    wchar_t* buf = text.GetBuffer(n + 1);
    ::GetWindowTextW(m_hWnd, buf, n + 1);
    text.ReleaseBuffer();
}
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const
{
    return ::GetWindowTextW(m_hWnd, buffer, maxCount);
}
int CWnd::GetWindowTextLength() const
{
    return ::GetWindowTextLengthW(m_hWnd);
}
BOOL CWnd::ShowWindow(int cmd)
{
    return ::ShowWindow(m_hWnd, cmd);
}
BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL enable)
{
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const
{
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::IsZoomed() const
{
    return ::IsZoomed(m_hWnd);
}
BOOL CWnd::IsIconic() const
{
    return ::IsIconic(m_hWnd);
}
DWORD CWnd::GetStyle() const
{
    return (DWORD)::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
}
DWORD CWnd::GetExStyle() const
{
    return (DWORD)::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
}
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT)
{
    DWORD s = GetStyle();
    // Bits are removed before others are added, so a bit named in both ends up set: style 5 with
    // remove 1 and add 2 gives 6. If nothing changes, the window is left alone and FALSE is
    // returned.
    DWORD n = (s & ~remove) | add;
    if (n == s)
        return FALSE;
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, (LONG_PTR)n);
    return TRUE;
}
int CWnd::GetDlgCtrlID() const
{
    return ::GetDlgCtrlID(m_hWnd);
}
int CWnd::SetDlgCtrlID(int id)
{
    return (int)::SetWindowLongPtrW(m_hWnd, GWLP_ID, id);
}
void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}
void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}
BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags)
{
    // A null after becomes a null handle, which Windows reads as HWND_TOP, unless flags contain
    // SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}
void CWnd::GetWindowRect(LPRECT rect) const
{
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const
{
    ::GetClientRect(m_hWnd, rect);
}

namespace
{
// Screen position of a window's client origin (the headless windows have no frame).
POINT Origin(HWND h)
{
    RECT r{};
    ::GetWindowRect(h, &r);
    return POINT{r.left, r.top};
}
} // namespace
void CWnd::ScreenToClient(LPPOINT p) const
{
    POINT o = Origin(m_hWnd);
    p->x -= o.x, p->y -= o.y;
}
void CWnd::ScreenToClient(LPRECT r) const
{
    POINT o = Origin(m_hWnd);
    // All four edges move by the same origin, so the size is kept.
    r->left -= o.x, r->right -= o.x, r->top -= o.y, r->bottom -= o.y;
}
void CWnd::ClientToScreen(LPPOINT p) const
{
    POINT o = Origin(m_hWnd);
    p->x += o.x, p->y += o.y;
}
void CWnd::ClientToScreen(LPRECT r) const
{
    POINT o = Origin(m_hWnd);
    r->left += o.x, r->right += o.x, r->top += o.y, r->bottom += o.y;
}
// Centres over the given owner, else the parent, else an area of 1920 by 1080. Over an owner at
// {100, 100, 500, 400} a window of 200 by 100 goes to x = 100 + (400 - 200) / 2 = 200 and y = 100
// + (300 - 100) / 2 = 200. A window larger than the area sticks out on both sides.
void CWnd::CenterWindow(CWnd* alternateOwner)
{
    RECT me, around{0, 0, 1920, 1080};
    ::GetWindowRect(m_hWnd, &me);
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
    if (owner)
        ::GetWindowRect(owner, &around);
    int w = me.right - me.left, h = me.bottom - me.top;
    int x = around.left + ((around.right - around.left) - w) / 2;
    int y = around.top + ((around.bottom - around.top) - h) / 2;
    if ((GetStyle() & WS_CHILD) && ::GetParent(m_hWnd))
    {
        POINT parent = Origin(::GetParent(m_hWnd)); // a child is placed in its parent's client area
        x -= parent.x, y -= parent.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
void CWnd::Invalidate(BOOL erase)
{
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase)
{
    ::InvalidateRect(m_hWnd, rect, erase);
}
void CWnd::UpdateWindow()
{
    ::UpdateWindow(m_hWnd);
}
BOOL CWnd::RedrawWindow(LPCRECT rect, void*, UINT)
{
    return ::InvalidateRect(m_hWnd, rect, TRUE);
}
void CWnd::SetRedraw(BOOL redraw)
{
    SendMessage(WM_SETREDRAW, (WPARAM)redraw, 0);
}
void CWnd::SetFont(CFont* font, BOOL redraw)
{
    // The message carries the CFont pointer itself, and GetFont casts the answer back to one, so
    // the two must be changed together.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
CFont* CWnd::GetFont() const
{
    return reinterpret_cast<CFont*>(SendMessage(WM_GETFONT));
}

// Like the other getters that go through FromHandle, this may return a temporary wrapper, or null
// when there is no such window.
CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}
CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
CWnd* CWnd::GetWindow(UINT cmd) const
{
    return FromHandle(::GetWindow(m_hWnd, cmd));
}
CWnd* CWnd::GetTopLevelParent() const
{
    // Climbs until a window has no parent; a window without one yields itself.
    HWND h = m_hWnd;
    while (::GetParent(h))
        h = ::GetParent(h);
    return FromHandle(h);
}
CWnd* CWnd::SetFocus()
{
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}
CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}
CWnd* CWnd::GetForegroundWindow()
{
    return FromHandle(::GetForegroundWindow());
}
CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}
BOOL CWnd::SetForegroundWindow()
{
    return ::SetForegroundWindow(m_hWnd);
}
CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    ::SetWindowTextW(::GetDlgItem(m_hWnd, id), text);
}
int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Emptied first, so a missing control leaves an empty text and not the caller's old one.
    text.Empty();
    HWND h = ::GetDlgItem(m_hWnd, id);
    if (!h)
        return 0;
    int n = ::GetWindowTextLengthW(h);
    wchar_t* buf = text.GetBuffer(n + 1);
    ::GetWindowTextW(h, buf, n + 1);
    text.ReleaseBuffer();
    return text.GetLength();
}
void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString t;
    // The same bits read differently: 0xFFFFFFFF is written as -1 when signed and as 4294967295
    // otherwise.
    if (isSigned)
        t.Format(_T("%d"), (int)value);
    else
        t.Format(_T("%u"), value);
    SetDlgItemText(id, t);
}
// Leading and trailing blanks are passed over, a minus sign is read only when isSigned
// asks for it, and a value beyond INT_MAX (signed) or UINT_MAX (unsigned) fails with 0.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    CString t;
    GetDlgItemText(id, t);
    t.Trim();
    const wchar_t* p = t.GetString();
    const bool negative = isSigned && *p == L'-';
    if (negative)
        ++p;
    // The magnitude is checked without its sign, and a negative number may be one larger:
    // -2147483648 passes while 2147483648 fails when signed.
    const unsigned long long limit = !isSigned ? UINT32_MAX : negative ? 0x80000000ull : INT32_MAX;
    unsigned long long magnitude = 0;
    // An empty text and a lone minus sign both fail here.
    bool ok = *p != 0;
    for (; ok && *p; ++p)
    {
        ok = *p >= L'0' && *p <= L'9';
        magnitude = magnitude * 10 + (unsigned)(*p - L'0');
        // Stopping at the first digit that exceeds the limit also keeps magnitude far below what
        // 64 bits hold, however long the text is.
        ok = ok && magnitude <= limit;
    }
    if (translated)
        *translated = ok ? TRUE : FALSE;
    if (!ok)
        return 0;
    // Negative values come back as their 32-bit pattern: "-12" gives 4294967284, which the caller
    // casts to int.
    return negative ? (UINT)(0ull - magnitude) : (UINT)magnitude;
}
void CWnd::CheckDlgButton(int id, UINT check)
{
    SendDlgItemMessage(id, 0x00F1 /*BM_SETCHECK*/, check, 0);
}
UINT CWnd::IsDlgButtonChecked(int id) const
{
    return (UINT)SendDlgItemMessage(id, 0x00F0 /*BM_GETCHECK*/, 0, 0);
}
LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(::GetDlgItem(m_hWnd, id), message, wParam, lParam);
}
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return ::SetTimer(m_hWnd, id, elapse, proc);
}
BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type)
{
    return ::MessageBoxW(m_hWnd, text, caption ? caption : MFC::GetAppName().GetString(), type);
}

// ---- menus and frames -------------------------------------------------------------

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!menu)
        return nullptr;
    auto& m = Menus();
    auto it = m.find(menu);
    if (it == m.end())
    {
        auto p = std::make_unique<CMenu>();
        p->m_hMenu = menu;
        it = m.emplace(menu, std::move(p)).first;
    }
    return it->second.get();
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* maximized) const
{
    if (maximized)
        *maximized = m_pActiveChild ? m_pActiveChild->IsZoomed() : FALSE;
    return m_pActiveChild;
}

// With no active child the frame itself is the active one, so the result is not null.
CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? static_cast<CFrameWnd*>(child) : this;
}

void CMDIChildWnd::MDIActivate()
{
    CWnd* parent = GetTopLevelParent();
    // The cast succeeds only if the top window has a permanent CMDIFrameWnd object; a temporary
    // wrapper is a plain CWnd, and then nothing is recorded.
    if (auto* frame = dynamic_cast<CMDIFrameWnd*>(parent))
        frame->m_pActiveChild = this;
}

// ---- application object -----------------------------------------------------------

namespace
{
// Held in a function so that it is ready when a global application object is constructed before
// main.
CWinApp*& TheApp()
{
    static CWinApp* app = nullptr;
    return app;
}
} // namespace

CWinApp::CWinApp()
{
    TheApp() = this;
}
CWinApp::~CWinApp()
{
    // Clears the pointer only if it is still this object's, since an application object
    // constructed later has taken it over.
    if (TheApp() == this)
        TheApp() = nullptr;
}
CWinApp* AfxGetApp()
{
    return TheApp();
}
CWnd* AfxGetMainWnd()
{
    return TheApp() ? TheApp()->GetMainWnd() : nullptr;
}
