// The launchers of the component-type chooser: after OK each hands back the real
// component types that the checked codes stand for.
#include "CDialog_ChooseGJComType.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "ComponentService/CZVUI_Context.h"

namespace
{
using CComTypeLauncher = TModalLauncher<CDialog_ChooseGJComType>;

// After OK: types emptied, then every chosen code expanded for the run the application
// is in (repeats kept, in the order of the codes); the host is refreshed.
int RunComTypeChooser(CComTypeLauncher& launcher, CUIntArray& types)
{
    if (!launcher.Run())
        return 0;
    const CDialog_ChooseGJComType& dlg = launcher.Dialog();
    types.RemoveAll();
    for (INT_PTR i = 0; i < dlg.m_arrTypes.GetSize(); ++i)
    {
        CUIntArray expanded;
        CZVUI_Context::Instance()->TransComType((int)dlg.m_arrTypes[i], expanded);
        types.Append(expanded);
    }
    SL_UIFunction::ReFreshCADUI();
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int GetChooseGJ_ComTypeDlg(CString title, CUIntArray& types)
{
    CComTypeLauncher launcher;
    CDialog_ChooseGJComType& dlg = launcher.Dialog();
    dlg.SetTitle(title);
    dlg.m_bGJTree = 1;
    return RunComTypeChooser(launcher, types);
}

int GetChooseComTypeDlg_ComTypeArray(CString title, CUIntArray& types)
{
    CComTypeLauncher launcher;
    launcher.Dialog().SetTitle(title);
    return RunComTypeChooser(launcher, types);
}

int GetChooseComTypeDlg_ComTypeArray(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                                     CUIntArray& types, CGJTypeRuleManager::TreeMode)
{
    CComTypeLauncher launcher;
    CDialog_ChooseGJComType& dlg = launcher.Dialog();
    dlg.SetTitle(title);
    dlg.SetRemovedTypes(removedTypes);
    dlg.m_arrUncheckedTypes.Append(uncheckedTypes);
    return RunComTypeChooser(launcher, types);
}
} // namespace SL_UIFunction
