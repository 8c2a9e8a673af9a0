#pragma once
// CObject, CCmdTarget with message maps, CWnd, the frame windows and CMenu.
//
// Message maps: BEGIN_MESSAGE_MAP(cls, base) ... END_MESSAGE_MAP() builds a table of
// entries whose handlers are bound at compile time, as in MFC; a message is looked up
// in the most derived class's table first, then in its bases'.
#include "MFC/Arrays.h"
#include "MFC/Geometry.h"
#include "MFC/Module.h"
#include "MFC/RuntimeClass.h"

#include <map>

class CCmdTarget;
class CWnd;
class CMenu;
class CDC;
class CFont;
class CScrollBar;

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;
    UINT nCode;
    UINT nID;
    UINT nLastID;
    // Calls the handler; returns FALSE when the handler declines (the _EX forms).
    BOOL (*pfn)(CCmdTarget* target, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The root of the run-time classes.
class CObject
{
public:
    virtual ~CObject() = default;
    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

protected:
    CObject() = default;
};

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();
    // Looks the message up in the maps; TRUE when a handler took it.
    BOOL DispatchMapped(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT* result);
};

#define WM_REFLECT_BASE 0xBC00

class CWnd : public CCmdTarget
{
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The window object of a handle: the permanent one when an object is attached,
    // else a temporary one that lives until AfxDeleteTempMap.
    static CWnd* FromHandle(HWND hwnd);
    static CWnd* FromHandlePermanent(HWND hwnd);
    BOOL Attach(HWND hwnd);
    HWND Detach();
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();

    virtual BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                        UINT id, void* context = nullptr);
    virtual BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect,
                          CWnd* parent, UINT id, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU idOrMenu, LPVOID param = nullptr);
    virtual BOOL DestroyWindow();

    // Messages
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Default();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual void PostNcDestroy();
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);

    // Texts, state, geometry
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsZoomed() const;
    BOOL IsIconic() const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void ScreenToClient(LPPOINT p) const;
    void ScreenToClient(LPRECT r) const;
    void ClientToScreen(LPPOINT p) const;
    void ClientToScreen(LPRECT r) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr, UINT flags = 0);
    void SetRedraw(BOOL redraw = TRUE);
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Relations
    CWnd* GetParent() const;
    CWnd* GetOwner() const { return GetParent(); }
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT cmd) const;
    CWnd* GetTopLevelParent() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static CWnd* GetActiveWindow();
    static CWnd* GetForegroundWindow();
    CWnd* SetActiveWindow();
    BOOL SetForegroundWindow();
    CMenu* GetSystemMenu(BOOL revert) const;

    // Dialog-item helpers
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Timers
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc = nullptr);
    BOOL KillTimer(UINT_PTR id);

    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    const AFX_MSGMAP* GetMessageMap() const override;
    static const AFX_MSGMAP* GetThisMessageMap();

    static LRESULT AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Default handlers the message-map macros reach
    int OnCreate(LPCREATESTRUCTW) { return (int)Default(); }
    void OnDestroy() { Default(); }
    void OnClose() { Default(); }
    void OnSize(UINT, int, int) { Default(); }
    void OnTimer(UINT_PTR) { Default(); }
    void OnPaint() { Default(); }
    void OnShowWindow(BOOL, UINT) { Default(); }
    void OnSetFocus(CWnd*) { Default(); }
    void OnKillFocus(CWnd*) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnLButtonDblClk(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnRButtonUp(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
    void OnKeyDown(UINT, UINT, UINT) { Default(); }
    void OnChar(UINT, UINT, UINT) { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return (BOOL)Default(); }

    WNDPROC m_pfnSuper = nullptr;
    friend struct CWndCreateHook;
};

typedef CREATESTRUCTW* LPCREATESTRUCT;

class CMenu
{
public:
    HMENU m_hMenu = nullptr;
    static CMenu* FromHandle(HMENU menu);
    BOOL RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
    UINT GetMenuState(UINT id, UINT flags) const { return ::GetMenuState(m_hMenu, id, flags); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    operator HMENU() const { return m_hMenu; }
};

class CFrameWnd : public CWnd
{
    DECLARE_DYNCREATE(CFrameWnd)
public:
    virtual CFrameWnd* GetActiveFrame() { return this; }
    virtual void ActivateFrame(int cmd = -1) { ShowWindow(cmd == -1 ? SW_SHOW : cmd); }
};

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    void MDIActivate();
    void MDIMaximize() { ShowWindow(SW_SHOWMAXIMIZED); }
};

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    // The active child frame; set by whoever manages the children (the host).
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDISetActive(CMDIChildWnd* child) { m_pActiveChild = child; }
    CFrameWnd* GetActiveFrame() override;

private:
    CMDIChildWnd* m_pActiveChild = nullptr;
    friend class CMDIChildWnd;
};

// Frees the temporary window objects that FromHandle made.
void AfxDeleteTempMap();

// ---- message-map macros -----------------------------------------------------------
#define DECLARE_MESSAGE_MAP()                                                                                \
protected:                                                                                                   \
    static const AFX_MSGMAP* GetThisMessageMap();                                                            \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                               \
    const AFX_MSGMAP* theClass::GetMessageMap() const                                                        \
    {                                                                                                        \
        return GetThisMessageMap();                                                                          \
    }                                                                                                        \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                          \
    {                                                                                                        \
        using ThisClass [[maybe_unused]] = theClass; /* a map may have no entry */                           \
        typedef baseClass TheBaseClass;                                                                      \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                    \
    {                                                                                                        \
        0, 0, 0, 0, nullptr                                                                                  \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};            \
    return &messageMap;                                                                                      \
    }

#define ZV_MSG_ENTRY(msg, code, id, lastId, body)                                                            \
    {(UINT)(msg), (UINT)(code), (UINT)(id), (UINT)(lastId),                                                  \
     [](CCmdTarget* zvTarget, UINT zvId, WPARAM wParam, LPARAM lParam, LRESULT* zvResult) -> BOOL            \
     {                                                                                                       \
         ThisClass* self = static_cast<ThisClass*>(zvTarget);                                                \
         (void)self, (void)zvId, (void)wParam, (void)lParam, (void)zvResult;                                 \
         body                                                                                                \
     }},

#define ON_WM_CREATE()                                                                                       \
    ZV_MSG_ENTRY(WM_CREATE, 0, 0, 0, *zvResult = self->OnCreate(reinterpret_cast<LPCREATESTRUCTW>(lParam));  \
                 return TRUE;)
#define ON_WM_DESTROY() ZV_MSG_ENTRY(WM_DESTROY, 0, 0, 0, self->OnDestroy(); return TRUE;)
#define ON_WM_CLOSE() ZV_MSG_ENTRY(WM_CLOSE, 0, 0, 0, self->OnClose(); return TRUE;)
#define ON_WM_PAINT() ZV_MSG_ENTRY(WM_PAINT, 0, 0, 0, self->OnPaint(); return TRUE;)
#define ON_WM_SIZE()                                                                                         \
    ZV_MSG_ENTRY(WM_SIZE, 0, 0, 0, self->OnSize((UINT)wParam, (short)LOWORD(lParam), (short)HIWORD(lParam)); \
                 return TRUE;)
#define ON_WM_TIMER() ZV_MSG_ENTRY(WM_TIMER, 0, 0, 0, self->OnTimer((UINT_PTR)wParam); return TRUE;)
#define ON_WM_SHOWWINDOW()                                                                                   \
    ZV_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, self->OnShowWindow((BOOL)wParam, (UINT)lParam); return TRUE;)
#define ON_WM_SETFOCUS()                                                                                     \
    ZV_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, self->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));   \
                 return TRUE;)
#define ON_WM_KILLFOCUS()                                                                                    \
    ZV_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, self->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(wParam))); \
                 return TRUE;)
#define ZV_MOUSE_ENTRY(msg, fn)                                                                              \
    ZV_MSG_ENTRY(msg, 0, 0, 0, self->fn((UINT)wParam, CPoint(lParam)); return TRUE;)
#define ON_WM_LBUTTONDOWN() ZV_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZV_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ZV_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ZV_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZV_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_MOUSEMOVE() ZV_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_MOUSEWHEEL()                                                                                   \
    ZV_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0,                                                                     \
                 *zvResult = self->OnMouseWheel(LOWORD(wParam), (short)HIWORD(wParam), CPoint(lParam));      \
                 return TRUE;)
#define ON_WM_KEYDOWN()                                                                                      \
    ZV_MSG_ENTRY(WM_KEYDOWN, 0, 0, 0, self->OnKeyDown((UINT)wParam, LOWORD(lParam), HIWORD(lParam));         \
                 return TRUE;)
#define ON_WM_CHAR()                                                                                         \
    ZV_MSG_ENTRY(WM_CHAR, 0, 0, 0, self->OnChar((UINT)wParam, LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_SYSCOMMAND()                                                                                   \
    ZV_MSG_ENTRY(WM_SYSCOMMAND, 0, 0, 0, self->OnSysCommand((UINT)wParam, lParam); return TRUE;)
#define ON_WM_ERASEBKGND()                                                                                   \
    ZV_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, *zvResult = self->OnEraseBkgnd(nullptr); return TRUE;)
#define ON_MESSAGE(msg, memberFxn)                                                                           \
    ZV_MSG_ENTRY(msg, 0, 0, 0, *zvResult = self->memberFxn(wParam, lParam); return TRUE;)
#define ON_COMMAND(id, memberFxn) ZV_MSG_ENTRY(WM_COMMAND, 0, id, id, self->memberFxn(); return TRUE;)
#define ON_COMMAND_RANGE(id, lastId, memberFxn)                                                              \
    ZV_MSG_ENTRY(WM_COMMAND, 0, id, lastId, self->memberFxn(zvId); return TRUE;)
#define ON_CONTROL(code, id, memberFxn)                                                                      \
    ZV_MSG_ENTRY(WM_COMMAND, code, id, id, self->memberFxn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, lastId, memberFxn)                                                        \
    ZV_MSG_ENTRY(WM_COMMAND, code, id, lastId, self->memberFxn(zvId); return TRUE;)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_NOTIFY(code, id, memberFxn)                                                                       \
    ZV_MSG_ENTRY(WM_NOTIFY, code, id, id, self->memberFxn(reinterpret_cast<NMHDR*>(lParam), zvResult);       \
                 return TRUE;)
#define ON_NOTIFY_RANGE(code, id, lastId, memberFxn)                                                         \
    ZV_MSG_ENTRY(WM_NOTIFY, code, id, lastId,                                                                \
                 self->memberFxn(zvId, reinterpret_cast<NMHDR*>(lParam), zvResult);                          \
                 return TRUE;)
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                   \
    ZV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0,                                                    \
                 self->memberFxn(reinterpret_cast<NMHDR*>(lParam), zvResult);                                \
                 return TRUE;)
#define ON_NOTIFY_REFLECT_EX(code, memberFxn)                                                                \
    ZV_MSG_ENTRY(WM_REFLECT_BASE + WM_NOTIFY, code, 0, 0,                                                    \
                 return self->memberFxn(reinterpret_cast<NMHDR*>(lParam), zvResult);)
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                  \
    ZV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, self->memberFxn(); return TRUE;)
#define ON_CONTROL_REFLECT_EX(code, memberFxn)                                                               \
    ZV_MSG_ENTRY(WM_REFLECT_BASE + WM_COMMAND, code, 0, 0, return self->memberFxn();)

// The application object of the process (the host's).
class CWinApp : public CCmdTarget
{
public:
    CWinApp();
    ~CWinApp() override;
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    CWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
};
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
