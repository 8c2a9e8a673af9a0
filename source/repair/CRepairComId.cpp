#include "CRepairComId.h"
#include "repair/CDlgRepairResult.h"

CDlgRepairResult* CRepairComId::m_pDlgRepairResult = nullptr;

void CRepairComId::ReleaseDlg()
{
    if (!m_pDlgRepairResult || !::IsWindow(m_pDlgRepairResult->m_hWnd))
        return;
    m_pDlgRepairResult->SendMessage(WM_CLOSE);
    if (::IsWindow(m_pDlgRepairResult->m_hWnd))
        m_pDlgRepairResult->DestroyWindow();
    delete m_pDlgRepairResult;
    m_pDlgRepairResult = nullptr;
}
