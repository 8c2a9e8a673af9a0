#include "DialogGlobals.h"
#include "dialogs/CDlg_ChangeGJColor.h"
#include "dialogs/CDlgCheck.h"

CDlg_ChangeGJColor* g_pChangeGjColorDlg = nullptr;
CDlgCheck* g_pCheckDlg = nullptr;

void DestroyCheckDlg()
{
    if (g_pCheckDlg)
    {
        if (::IsWindow(g_pCheckDlg->m_hWnd))
            g_pCheckDlg->DestroyWindow();
        delete g_pCheckDlg;
    }
    g_pCheckDlg = nullptr;
}
