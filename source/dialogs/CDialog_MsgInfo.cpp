/*
 * Shows a caption and a text given by the caller and notes the state of the check box when the
 * user leaves. SetTitleAndText has to come before DoModal, since only OnInitDialog puts the
 * strings into the window.
 */
#include "CDialog_MsgInfo.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDialog_MsgInfo, CDialog)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog_MsgInfo::CDialog_MsgInfo(CWnd* parent) : CDialog(IDD_DIALOG_MSGINFO, parent) {}

CDialog_MsgInfo::~CDialog_MsgInfo() = default;

void CDialog_MsgInfo::SetTitleAndText(CString caption, CString text)
{
    m_strCaption = caption;
    m_strText = text;
}

void CDialog_MsgInfo::DoDataExchange(CDataExchange*) {}

BOOL CDialog_MsgInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Somewhat below the centre, so that the message does not hide what it is about.
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(rect.left, rect.top + 40, rect.Width(), rect.Height());
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_STATIC_MSGINFO, m_strText);
    return 1;
}

void CDialog_MsgInfo::ReadDontShowCheck()
{
    // The flag is only ever lowered here; an unticked box leaves it as it was.
    if (SendDlgItemMessage(IDC_CHECK_DONTSHOW, BM_GETCHECK) > 0)
        m_bShowAgain = 0;
}

void CDialog_MsgInfo::OnOK()
{
    ReadDontShowCheck();
    CDialog::OnOK();
}

void CDialog_MsgInfo::OnClose()
{
    ReadDontShowCheck();
    // Passes WM_CLOSE on to the default handling, which cancels the dialog.
    Default();
}
