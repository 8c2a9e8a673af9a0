/*
 * Shows a small titled popup with a line of text and a progress bar, both made as plain child
 * windows when the object is constructed. Constructing takes the foreground and destroying gives
 * it back, so the object's lifetime is the dialog's lifetime. The texts set and the number of
 * dialogs open are kept per process, outside the objects, and can be asked for without an
 * instance.
 */
#include "LogicData/CProgressDlg_Control.h"

namespace
{
const int kTextId = 1001;
const int kBarId = 1002;

// The list is never deleted, so it can still be used while other static objects are being
// destroyed.
std::vector<CString>& Texts()
{
    static auto* texts = new std::vector<CString>;
    return *texts;
}
int g_open = 0;
} // namespace

struct CProgressDlg_Control::Impl
{
    // Declared first and so destroyed last: the text and the bar go before the window that is
    // their parent.
    CWnd window;
    CStatic text;
    CProgressCtrl bar;
    HWND previousForeground = nullptr;
};

CProgressDlg_Control::CProgressDlg_Control()
{
    Open(CProgressInfo(_T("")));
}
CProgressDlg_Control::CProgressDlg_Control(const CProgressInfo& info)
{
    Open(info);
}

void CProgressDlg_Control::Open(const CProgressInfo& info)
{
    m_impl = std::make_unique<Impl>();
    // Must be read before the popup exists, which takes the foreground itself.
    m_impl->previousForeground = ::GetForegroundWindow();
    CWnd* owner = AfxGetMainWnd();
    m_impl->window.CreateEx(0, L"#32770", L"进度", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 80,
                            owner ? owner->m_hWnd : nullptr, nullptr);
    m_impl->text.CreateEx(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 10, 10, 280, 20, m_impl->window.m_hWnd,
                          reinterpret_cast<HMENU>((INT_PTR)kTextId));
    m_impl->bar.CreateEx(0, L"msctls_progress32", L"", WS_CHILD | WS_VISIBLE, 10, 40, 280, 16,
                         m_impl->window.m_hWnd, reinterpret_cast<HMENU>((INT_PTR)kBarId));
    m_impl->bar.SetRange32(info.m_nLower, info.m_nUpper);
    ::SetForegroundWindow(m_impl->window.m_hWnd);
    ++g_open;
    // An empty start text is not set and so leaves no entry in the history.
    if (!info.m_strText.IsEmpty())
        SetText(info.m_strText);
}

CProgressDlg_Control::~CProgressDlg_Control()
{
    HWND previous = m_impl->previousForeground;
    m_impl.reset(); // the windows go with their objects
    --g_open;
    // The earlier window may have been closed in the meantime, so its handle is checked before
    // use.
    if (previous && ::IsWindow(previous))
        ::SetForegroundWindow(previous);
}

void CProgressDlg_Control::SetText(const CString& text)
{
    m_impl->text.SetWindowText(text);
    Texts().push_back(text);
}

void CProgressDlg_Control::SetRange(int lower, int upper)
{
    m_impl->bar.SetRange32(lower, upper);
}
void CProgressDlg_Control::SetPos(int pos)
{
    m_impl->bar.SetPos(pos);
}
void CProgressDlg_Control::StepIt()
{
    m_impl->bar.StepIt();
}

CString CProgressDlg_Control::GetText() const
{
    CString t;
    m_impl->text.GetWindowText(t);
    return t;
}

HWND CProgressDlg_Control::GetSafeHwnd() const
{
    return m_impl->window.m_hWnd;
}
std::vector<CString> CProgressDlg_Control::History()
{
    return Texts();
}
void CProgressDlg_Control::ClearHistory()
{
    Texts().clear();
}
int CProgressDlg_Control::OpenCount()
{
    return g_open;
}
