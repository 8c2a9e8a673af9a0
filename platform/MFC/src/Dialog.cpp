/*
 * Creates dialogs from resource templates, runs them modally and moves data between their controls
 * and variables. DoModal and Create both reach CreateFromTemplate, which builds the window and its
 * controls and then sends WM_INITDIALOG; OnInitDialog answers by loading the controls through
 * UpdateData and DoDataExchange. OnOK runs the same exchange in the other direction and ends the
 * dialog only if it succeeds. A CDataExchange carries the direction and the last control touched,
 * and a refused value leaves the exchange by an exception that UpdateData turns into FALSE.
 */
#include "MFC/Controls.h"
#include "MFC/Dialog.h"
#include "MFC/Resources.h"
#include "Win32/Platform.h"
#include "Win32/UserAgent.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>

int DialogUnitsToPixelsX(int units)
{
    // A horizontal unit is a quarter of the base width, a vertical one an eighth of the base
    // height. Multiplying first keeps the fraction until the end: 50 units give 75 pixels across,
    // and 14 give 22 down.
    return units * 6 / 4;
}
int DialogUnitsToPixelsY(int units)
{
    return units * 13 / 8;
}

// ---- CDialog -----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;
CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_pParentWnd(parent), m_nIDHelp(templateId), m_nIDTemplate(templateId)
{
}
CDialog::~CDialog()
{
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow();
}

namespace
{
const MFC::DialogTemplate* FindTemplate(UINT id)
{
    HINSTANCE h = AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_DIALOG);
    auto rc = MFC::ResourcesOf(h);
    // rc lets go of the script on return, so the pointer is fit only for the null test in DoModal.
    // Code that reads the template holds the owner from ScriptOf.
    return rc ? rc->Dialog((int)id) : nullptr;
}

std::shared_ptr<MFC::ResourceScript> ScriptOf(UINT id)
{
    return MFC::ResourcesOf(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_DIALOG));
}
} // namespace

BOOL CDialog::CreateFromTemplate(HWND owner)
{
    auto rc = ScriptOf(m_nIDTemplate);
    const MFC::DialogTemplate* t = rc ? rc->Dialog((int)m_nIDTemplate) : nullptr;
    if (!t)
        return FALSE;
    // The window stays hidden until its controls exist and WM_INITDIALOG has been handled; the
    // template's visible style is looked at again at the end.
    DWORD style = t->style & ~WS_VISIBLE & ~WS_CHILD;
    if (t->style & WS_CHILD)
        style |= WS_CHILD;
    if (!CreateEx(t->exStyle, L"#32770", t->caption.c_str(), style, DialogUnitsToPixelsX(t->x),
                  DialogUnitsToPixelsY(t->y), DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy), owner,
                  nullptr))
        return FALSE;
    for (const auto& item : t->items)
    {
        HWND c =
            ::CreateWindowExW(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                              DialogUnitsToPixelsX(item.x), DialogUnitsToPixelsY(item.y),
                              DialogUnitsToPixelsX(item.cx), DialogUnitsToPixelsY(item.cy), m_hWnd,
                              reinterpret_cast<HMENU>((INT_PTR)item.id), AfxGetInstanceHandle(), nullptr);
        if (!c)
        {
            std::fprintf(stderr, "[dialog %u] control class %s is not registered\n", m_nIDTemplate,
                         Win32::ToUtf8(item.className).c_str());
            // One control that cannot be made fails the whole dialog, and DoModal then returns -1.
            DestroyWindow();
            return FALSE;
        }
    }
    // The lists are filled before WM_INITDIALOG, so the data exchange in OnInitDialog can already
    // select one of these entries.
    if (const auto* init = rc->DialogInit((int)m_nIDTemplate))
        for (const auto& [control, texts] : *init)
            for (const auto& text : texts)
                SendDlgItemMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    HWND first = ::GetWindow(m_hWnd, GW_CHILD);
    // A TRUE from OnInitDialog asks for the focus to go to the first control, FALSE means that the
    // handler has placed it. The handler may also have destroyed the window, hence the second
    // test.
    if (SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) && first && ::IsWindow(first))
        ::SetFocus(first);
    // A handler that already called EndDialog must not make the window flash up.
    if (m_hWnd && (t->style & WS_VISIBLE) && !Win32::DialogEnded(m_hWnd, nullptr))
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result goes back to CreateFromTemplate, which decides about the focus by it.
    if (message == WM_INITDIALOG)
        return OnInitDialog();
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN || (msg->wParam != VK_ESCAPE && msg->wParam != VK_RETURN))
        return FALSE;
    HWND w = msg->hwnd;
    // Climbs from the window that got the key, so keys meant for windows outside this dialog are
    // left alone.
    while (w && w != m_hWnd)
        w = ::GetParent(w);
    if (!w)
        return FALSE;
    // A control that wants all keys, such as a multi-line edit box taking Enter, keeps the key.
    if (msg->hwnd != m_hWnd &&
        (::SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) &
         DLGC_WANTALLKEYS))
        return FALSE;
    int id = IDCANCEL;
    if (msg->wParam == VK_RETURN)
    {
        LRESULT def = SendMessage(DM_GETDEFID);
        // Enter presses the dialog's default button, or OK when none is set. The command then
        // reaches OnOK or OnCancel through the message map.
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
    }
    HWND button = ::GetDlgItem(m_hWnd, id);
    SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return TRUE;
}

HWND CDialog::ModalOwner() const
{
    // A given parent is used even when it has no window; the main window comes in only when there
    // is no parent at all.
    if (m_pParentWnd)
        return m_pParentWnd->m_hWnd;
    return AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr;
}

namespace
{
// What a modal run changes outside the dialog, given back however the run ends: the
// owner enabled again, the dialog's window gone, the foreground and the focus where
// they were. An exception from a handler passes through it to DoModal's caller.
class ModalRunScope
{
public:
    // Foreground and focus are noted before the owner is disabled, since disabling can move them.
    // An owner that was already disabled, say by an outer modal dialog, is not enabled at the end.
    ModalRunScope(CDialog& dialog, HWND owner)
        : m_dialog(dialog), m_owner(owner), m_prevForeground(::GetForegroundWindow()),
          m_prevFocus(::GetFocus()), m_reenable(owner && ::IsWindowEnabled(owner))
    {
        if (m_reenable)
            ::EnableWindow(owner, FALSE);
    }
    ~ModalRunScope()
    {
        // The owner is enabled before the dialog goes, because Windows cannot activate a disabled
        // window and would pick another one.
        if (m_reenable)
            ::EnableWindow(m_owner, TRUE);
        if (m_dialog.m_hWnd)
            m_dialog.DestroyWindow();
        if (m_prevForeground && ::IsWindow(m_prevForeground))
            ::SetForegroundWindow(m_prevForeground);
        if (m_prevFocus && ::IsWindow(m_prevFocus))
            ::SetFocus(m_prevFocus);
    }
    ModalRunScope(const ModalRunScope&) = delete;
    ModalRunScope& operator=(const ModalRunScope&) = delete;

private:
    CDialog& m_dialog;
    HWND m_owner;
    HWND m_prevForeground;
    HWND m_prevFocus;
    bool m_reenable;
};
} // namespace

INT_PTR CDialog::DoModal()
{
    if (!FindTemplate(m_nIDTemplate))
        return -1;
    HWND owner = ModalOwner();
    m_bModal = true;
    // Declared before scope and therefore destroyed after it: m_bModal is still true while the
    // dialog's window is taken down, and is cleared even when a handler throws.
    struct ModalFlag
    {
        bool& flag;
        ~ModalFlag() { flag = false; }
    } modal{m_bModal};
    ModalRunScope scope(*this, owner);
    INT_PTR result = -1;
    if (CreateFromTemplate(owner))
        result = RunModalLoop();
    return result;
}

namespace
{
// The dialog is over when EndDialog gave it its result, or its window is gone.
bool ModalEnded(HWND dialog, INT_PTR& result)
{
    // A window that is gone leaves result as the caller set it, which is -1 in RunModalLoop.
    return !::IsWindow(dialog) || Win32::DialogEnded(dialog, &result);
}
} // namespace

// The loop runs until EndDialog: what is queued (what the dialog posted itself, due
// timers) is dispatched first, then the user acts, and between the user's steps the
// loop runs again (the user agent lets it, and lets time pass). A user who is done
// with a dialog still open leaves it with the Escape key.
INT_PTR CDialog::RunModalLoop()
{
    // Kept apart because m_hWnd may no longer name the window after handlers have run.
    HWND self = m_hWnd;
    INT_PTR result = -1;
    // OnInitDialog may already have ended the dialog, which is then not shown at all.
    if (ModalEnded(self, result))
        return result;
    ShowWindow(SW_SHOW);
    ::SetForegroundWindow(self);
    Win32::PumpMessages();
    if (!ModalEnded(self, result))
        GiveUserTheDialog();
    Win32::PumpMessages();
    if (!ModalEnded(self, result))
        result = LeaveWithEscape();
    return result;
}

void CDialog::GiveUserTheDialog()
{
    if (Win32::IUserAgent* agent = Win32::GetUserAgent())
    {
        agent->OnModalDialog(m_hWnd);
        return;
    }
    CString caption;
    GetWindowText(caption);
    // Without a user agent only this note is written; RunModalLoop then finds the dialog still
    // open and leaves it through LeaveWithEscape.
    std::fprintf(stderr, "[dialog %u \"%s\", no user] ends with IDCANCEL\n", m_nIDTemplate,
                 Win32::ToUtf8(caption.GetString()).c_str());
}

// Sends the cancel command as the Escape key would, so an overridden handler still runs. IDCANCEL
// is the answer when the window is gone by then; otherwise DialogEnded can replace it with the
// result that was set.
INT_PTR CDialog::LeaveWithEscape()
{
    HWND self = m_hWnd;
    INT_PTR result = IDCANCEL;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    Win32::PumpMessages();
    if (::IsWindow(self))
        Win32::DialogEnded(self, &result);
    return result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    // A null parent keeps the one given to the constructor.
    if (parent)
        m_pParentWnd = parent;
    m_bModal = false;
    return CreateFromTemplate(ModalOwner());
}

// Loads the variables into the controls. An override that leaves this call out gets controls
// without their values.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A refused value keeps the dialog open, with the focus on the control at fault.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    // Sets the result that the modal loop picks up through DialogEnded; the window itself is
    // destroyed later by ModalRunScope.
    if (m_hWnd)
        ::EndDialog(m_hWnd, result);
}

// Derived dialogs list their DDX calls here. The same list serves both directions.
void CDialog::DoDataExchange(CDataExchange*) {}

// Returns FALSE when a value was refused. Variables exchanged before that point keep their new
// values, and other exceptions, such as the one for a missing control, pass through.
BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try
    {
        DoDataExchange(&dx);
    }
    catch (CUserException* e)
    {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        ::SetFocus(control->m_hWnd);
}

// ---- data exchange -----------------------------------------------------------------

HWND CDataExchange::PrepareCtrl(int id)
{
    // Remembered so that Fail can put the focus on the control whose value was refused.
    m_idLastControl = id;
    HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!h)
        throw std::runtime_error("dialog data exchange with a control the dialog does not have");
    return h;
}

void CDataExchange::Fail()
{
    if (m_idLastControl)
        ::SetFocus(::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl));
    AfxThrowUserException();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // The exchange runs many times, but a control is attached only once; later runs find m_hWnd
    // set.
    if (!control.m_hWnd)
        control.SubclassDlgItem((UINT)id, dx->m_pDlgWnd);
}

namespace
{
CString ControlText(HWND h)
{
    CString text;
    int n = ::GetWindowTextLengthW(h);
    ::GetWindowTextW(h, text.GetBuffer(n + 1), n + 1);
    // The announced length may be larger than the text, so the string is measured again up to its
    // terminator.
    text.ReleaseBuffer();
    return text;
}

// A value that one message of the control reads and another sets: a check state, the
// current item of a combo box or a list box.
void ExchangeByMessage(CDataExchange* dx, int id, int& value, UINT get, UINT set)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = (int)::SendMessageW(h, get, 0, 0);
    else
        ::SendMessageW(h, set, (WPARAM)value, 0);
}

// What the user typed must be a whole number of the field's type: a value out of its
// range (int, UINT and long are 32 bits wide on Windows) is refused like any other text,
// and so is a sign in an unsigned field.
std::optional<long long> WholeNumber(const CString& text, long long lowest, long long highest)
{
    const wchar_t* s = text.GetString();
    if (!*s || (lowest >= 0 && *s == L'-'))
        return std::nullopt;
    wchar_t* end = nullptr;
    // wcstoll sets errno only on failure, so an old ERANGE has to be cleared first. "12a" is
    // refused because end stops at the a; 3000000000 is refused for an int but passes for a UINT.
    errno = 0;
    long long v = std::wcstoll(s, &end, 10);
    if (*end || errno == ERANGE || v < lowest || v > highest)
        return std::nullopt;
    return v;
}

std::optional<double> RealNumber(const CString& text)
{
    const wchar_t* s = text.GetString();
    wchar_t* end = nullptr;
    double v = std::wcstod(s, &end);
    // Text with no number leaves end at its start, so one test on *end covers both that and
    // trailing characters. "1e3" is accepted as 1000.
    if (!*s || *end)
        return std::nullopt;
    return v;
}

template <class T, class Parse>
void TextNumber(CDataExchange* dx, int id, T& value, const wchar_t* format, Parse parse)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
    {
        CString t = ControlText(h);
        t.Trim();
        auto v = parse(t);
        if (!v)
        {
            // Shown before Fail, which throws and so ends the exchange; value is left as it was.
            AfxMessageBox(_T("请输入一个数字。"), MB_ICONEXCLAMATION);
            dx->Fail();
            return;
        }
        value = (T)*v;
    }
    else
    {
        CString t;
        t.Format(format, value);
        ::SetWindowTextW(h, t);
    }
}
} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = ControlText(h);
    else
        ::SetWindowTextW(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    TextNumber(dx, id, value, L"%d", [](const CString& t) { return WholeNumber(t, INT32_MIN, INT32_MAX); });
}
void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    TextNumber(dx, id, value, L"%u", [](const CString& t) { return WholeNumber(t, 0, UINT32_MAX); });
}
void DDX_Text(CDataExchange* dx, int id, long& value)
{
    TextNumber(dx, id, value, L"%ld", [](const CString& t) { return WholeNumber(t, INT32_MIN, INT32_MAX); });
}
void DDX_Text(CDataExchange* dx, int id, double& value)
{
    // Fifteen significant digits show 0.1 as 0.1, where seventeen would show 0.10000000000000001.
    TextNumber(dx, id, value, L"%.15g", RealNumber);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    ExchangeByMessage(dx, id, value, BM_GETCHECK, BM_SETCHECK);
}

// id names the first button of the group and value is the index among its radio buttons; other
// controls in between are passed over without counting. Saving gives -1 when none is checked, and
// loading -1 clears them all.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    HWND first = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT))
    {
        // The first button normally carries WS_GROUP itself, so only a later one marks the start
        // of the next group.
        if (h != first && (::GetWindowLongPtrW(h, GWL_STYLE) & WS_GROUP))
            break;
        DWORD type = (DWORD)::GetWindowLongPtrW(h, GWL_STYLE) & BS_TYPEMASK;
        if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
            continue;
        if (dx->m_bSaveAndValidate)
        {
            if (::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
                value = index;
        }
        else
            ::SendMessageW(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        ++index;
    }
}

// An index of -1 stands for no selection in both directions.
void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeByMessage(dx, id, index, CB_GETCURSEL, CB_SETCURSEL);
}

// Loading selects the first entry that begins with value, searching from the top because of the
// -1; if there is none, value is put into the edit field.
void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    HWND h = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = ControlText(h);
    else if (::SendMessageW(h, CB_SELECTSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>(value.GetString())) ==
             CB_ERR)
        ::SetWindowTextW(h, value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeByMessage(dx, id, index, LB_GETCURSEL, LB_SETCURSEL);
}

// ---- control wrappers --------------------------------------------------------------

namespace
{
// The text of a list's item: its length is asked first, then the text.
void ItemTextOf(const CWnd& list, UINT lengthMessage, UINT textMessage, int index, CString& text)
{
    int n = (int)list.SendMessage(lengthMessage, (WPARAM)index);
    // A negative length is the control's error answer, for instance for an index out of range.
    if (n < 0)
    {
        text.Empty();
        return;
    }
    list.SendMessage(textMessage, (WPARAM)index, reinterpret_cast<LPARAM>(text.GetBuffer(n + 1)));
    // GetBuffer does not shorten a longer old text, so the length is set to n here.
    text.ReleaseBuffer(n);
}
} // namespace

void CComboBox::GetLBText(int index, CString& text) const
{
    ItemTextOf(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index, text);
}

void CListBox::GetText(int index, CString& text) const
{
    ItemTextOf(*this, LB_GETTEXTLEN, LB_GETTEXT, index, text);
}
