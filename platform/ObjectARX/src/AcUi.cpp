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

INT_PTR CAdUiDialog::DoModal()
{
    ResourceScope scope(m_hDialogResource);
    return CDialog::DoModal();
}

BOOL CAdUiDialog::Create(UINT templateId, CWnd* parent)
{
    ResourceScope scope(m_hDialogResource);
    return CDialog::Create(templateId, parent);
}
