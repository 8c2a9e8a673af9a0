#include "ObjectARX/AcUi.h"

namespace
{
// Makes the dialog's own resource instance current for the call, when it has one.
struct ResourceScope
{
    explicit ResourceScope(HINSTANCE h) : m_prev(AfxGetResourceHandle()), m_set(h != nullptr)
    {
        if (m_set)
            AfxSetResourceHandle(h);
    }
    ~ResourceScope()
    {
        if (m_set)
            AfxSetResourceHandle(m_prev);
    }
    HINSTANCE m_prev;
    bool m_set;
};
} // namespace

IMPLEMENT_DYNAMIC(CAdUiBaseDialog, CDialog)
IMPLEMENT_DYNAMIC(CAdUiDialog, CAdUiBaseDialog)
IMPLEMENT_DYNAMIC(CAcUiDialog, CAdUiDialog)

void CAdUiBaseDialog::BeginEditorCommand()
{
    ++m_nEditorCommands;
    if (m_hWnd)
        ShowWindow(SW_HIDE);
}

void CAdUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs)
{
    if (m_nEditorCommands > 0)
        --m_nEditorCommands;
    if (m_hWnd && restoreDialogs)
        ShowWindow(SW_SHOW);
}

void CAdUiBaseDialog::CancelEditorCommand()
{
    CompleteEditorCommand(TRUE);
}

INT_PTR CAdUiBaseDialog::DoModal()
{
    ResourceScope scope(m_hDialogResource);
    return CDialog::DoModal();
}

BOOL CAdUiBaseDialog::Create(UINT templateId, CWnd* parent)
{
    ResourceScope scope(m_hDialogResource);
    return CDialog::Create(templateId, parent);
}

BOOL CAdUiBaseDialog::PreTranslateMessage(MSG* msg)
{
    return CDialog::PreTranslateMessage(msg);
}
