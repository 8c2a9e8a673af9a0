// The launchers of the floor/component-type chooser: each presets the chooser for its
// question and, after OK, hands back the checked floors and the real component types
// that the checked type codes stand for.
#include "CDialog_Choose_Floor_ComType.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include "ComponentService/CZVUI_Context.h"

namespace
{
using CChooserLauncher = TModalLauncher<CDialog_Choose_Floor_ComType>;

enum ChooserKind
{
    QUANTITY_CHOOSER = 1,
    REBAR_CHOOSER = 0
};

CDialog_Choose_Floor_ComType& Preset(CChooserLauncher& launcher, const CString& title, int preselect,
                                     ChooserKind kind, int waitCalc)
{
    CDialog_Choose_Floor_ComType& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_bPreselect = preselect;
    dlg.m_bSLMode = kind;
    dlg.m_bWaitCalc = waitCalc;
    return dlg;
}

// After OK: the caller's arrays emptied, then the floors, and every chosen code
// expanded into the types it stands for (repeats kept, in the order of the codes).
void CopyOut(const CDialog_Choose_Floor_ComType& dlg, CUIntArray& floors, CUIntArray& types)
{
    floors.RemoveAll();
    types.RemoveAll();
    floors.Append(dlg.m_arrFloors);
    for (INT_PTR i = 0; i < dlg.m_arrTypes.GetSize(); ++i)
    {
        CUIntArray expanded;
        CZVUI_Context::Instance()->TransComType((int)dlg.m_arrTypes[i], expanded, dlg.m_bSLMode);
        types.Append(expanded);
    }
}

// Runs the preset chooser. After OK copies the lists out, and the check box the
// launcher hands back into its integer output, then refreshes the host.
int RunChooser(CChooserLauncher& launcher, CUIntArray& floors, CUIntArray& types, int* checkOut = nullptr,
               int CDialog_Choose_Floor_ComType::*checkBox = nullptr)
{
    if (!launcher.Run())
        return 0;
    CDialog_Choose_Floor_ComType& dlg = launcher.Dialog();
    CopyOut(dlg, floors, types);
    if (checkOut)
        *checkOut = dlg.*checkBox ? 1 : 0;
    SL_UIFunction::ReFreshCADUI();
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int Get_SLCal_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                                   CUIntArray& floors, CUIntArray& types, int preselect,
                                   CGJTypeRuleManager::TreeMode)
{
    CChooserLauncher launcher;
    CDialog_Choose_Floor_ComType& dlg = Preset(launcher, title, preselect, QUANTITY_CHOOSER, 1);
    dlg.m_arrRemovedTypes.Copy(removedTypes);
    dlg.m_arrUncheckedTypes.Copy(uncheckedTypes);
    return RunChooser(launcher, floors, types);
}

int Get_SLCal_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int& byStage,
                                   int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, QUANTITY_CHOOSER, 1);
    return RunChooser(launcher, floors, types, &byStage, &CDialog_Choose_Floor_ComType::m_bByStage);
}

int Get_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, QUANTITY_CHOOSER, 0);
    return RunChooser(launcher, floors, types);
}

int Get_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& floors, CUIntArray& types,
                             int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, QUANTITY_CHOOSER, 0).m_arrRemovedTypes.Copy(removedTypes);
    return RunChooser(launcher, floors, types);
}

int Get_GJ_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& floors,
                                CUIntArray& types, int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, REBAR_CHOOSER, 0).m_arrRemovedTypes.Copy(removedTypes);
    return RunChooser(launcher, floors, types);
}

int Get_Choose_Floor_ComType(CString title, CUIntArray& removedTypes, CUIntArray& uncheckedTypes,
                             CUIntArray& floors, CUIntArray& types, int& applyToPrivate, int preselect,
                             int showApplyToPrivate)
{
    CChooserLauncher launcher;
    CDialog_Choose_Floor_ComType& dlg = Preset(launcher, title, preselect, QUANTITY_CHOOSER, 0);
    dlg.m_arrRemovedTypes.Copy(removedTypes);
    dlg.m_arrUncheckedTypes.Copy(uncheckedTypes);
    dlg.m_nApplyPrivateShow = showApplyToPrivate;
    return RunChooser(launcher, floors, types, &applyToPrivate,
                      &CDialog_Choose_Floor_ComType::m_bApplyPrivate);
}

int Get_GJ_Choose_Floor_ComTypeV2(CString title, CUIntArray& floors, CUIntArray& types, int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, REBAR_CHOOSER, 1);
    return RunChooser(launcher, floors, types);
}

int Get_GJ_Choose_Floor_ComType(CString title, CUIntArray& floors, CUIntArray& types, int preselect)
{
    CChooserLauncher launcher;
    Preset(launcher, title, preselect, REBAR_CHOOSER, 0);
    return RunChooser(launcher, floors, types);
}
} // namespace SL_UIFunction
