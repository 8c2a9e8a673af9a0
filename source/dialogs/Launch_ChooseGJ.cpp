// The launchers of the component choosers: after OK each hands back the ids of the
// checked components. Neither refreshes the host.
#include "CDialog_ChooseGJ.h"
#include "CDialog_MultiChoose_GJ.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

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
    if (!launcher.Run())
        return 0;
    ids.RemoveAll();
    ids.Append(dlg.m_arrIds);
    return 1;
}

int GetMultiChooseGJ_FloorComType(CString caption, int floorId, int comType, CUIntArray& ids)
{
    TModalLauncher<CDialog_MultiChoose_GJ> launcher;
    CDialog_MultiChoose_GJ& dlg = launcher.Dialog();
    dlg.m_strTitle = caption;
    dlg.m_nFloorId = floorId;
    dlg.m_nComType = comType;
    if (!launcher.Run())
        return 0;
    ids.RemoveAll();
    ids.Append(dlg.m_arrIds);
    return 1;
}
} // namespace SL_UIFunction
