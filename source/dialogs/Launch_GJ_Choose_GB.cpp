// The launcher of the stirrup limb chooser.
#include "CDialog_GJ_Choose_GB.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "CommonBase/ZvMfcFun.h"

namespace
{
// "B*H" as two numbers; false, and the numbers untouched, for a text of fewer pieces.
bool SplitPair(const CString& text, int& b, int& h)
{
    CStringArray pieces;
    ZvMfc::Fun::SplitCString(text, _T("*"), pieces);
    if (pieces.GetSize() < 2)
        return false;
    b = _wtoi(pieces[0]);
    h = _wtoi(pieces[1]);
    return true;
}
} // namespace

namespace SL_UIFunction
{
int GetChoose_KuJinDlg(CString& limbs, CString& types)
{
    TModalLauncher<CDialog_GJ_Choose_GB> launcher;
    CDialog_GJ_Choose_GB& dlg = launcher.Dialog();
    if (!SplitPair(limbs, dlg.m_nBLimbs, dlg.m_nHLimbs))
        dlg.m_nBLimbs = dlg.m_nHLimbs = 2;
    if (!SplitPair(types, dlg.m_nBType, dlg.m_nHType))
        dlg.m_nBType = dlg.m_nHType = 1;
    if (!launcher.Run())
        return 0;
    limbs.Format(_T("%d*%d"), dlg.m_nBLimbs, dlg.m_nHLimbs);
    types.Format(_T("%d*%d"), dlg.m_nBType, dlg.m_nHType);
    return 1;
}
} // namespace SL_UIFunction
