// The launchers of the component choosers: after OK each hands back the ids of the
// checked components. Neither refreshes the host.
#include "CDialog_ChooseGJ.h"
#include "CDialog_MultiChoose_GJ.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace
{
// After OK the checked components go out, the array emptied first.
template <class TDialog> int RunComponentChooser(TModalLauncher<TDialog>& launcher, CUIntArray& ids)
{
    if (!launcher.Run())
        return 0;
    ids.RemoveAll();
    ids.Append(launcher.Dialog().m_arrIds);
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int GetChooseGJDlg(CString title, int treeMode, int source, CUIntArray& ids)
{
    // A source that names no table is refused before anything is shown.
    if (source != CDialog_ChooseGJ::SOURCE_PROJECT && source != CDialog_ChooseGJ::SOURCE_PUBLIC)
        return 0;
    TModalLauncher<CDialog_ChooseGJ> launcher;
    CDialog_ChooseGJ& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_nTreeMode = treeMode;
    dlg.m_nSource = source;
    return RunComponentChooser(launcher, ids);
}

int GetMultiChooseGJ_FloorComType(CString caption, int floorId, int comType, CUIntArray& ids)
{
    TModalLauncher<CDialog_MultiChoose_GJ> launcher;
    CDialog_MultiChoose_GJ& dlg = launcher.Dialog();
    dlg.m_strTitle = caption;
    dlg.m_nFloorId = floorId;
    dlg.m_nComType = comType;
    return RunComponentChooser(launcher, ids);
}
} // namespace SL_UIFunction
