// The launchers of the floor choosers: each presets the list for its question and,
// after OK, hands back the checked floors.
#include "CDialog_Choose_Floor.h"
#include "CDialog_Choose_QUICKFloor.h"
#include "FloorList.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

#include <type_traits>

namespace
{
// The floors the caller selected start checked and the others unchecked: the list of the
// others is read before the dialog is made. After OK the checked floors, and the
// overwrite box where the dialog has one, are handed back and the host is refreshed.
template <class TDialog>
int RunCheckChooser(const CString& title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors,
                    int* overwrite)
{
    CUIntArray unchecked;
    FloorList::NotSelected(selectedFloors, unchecked);
    TModalLauncher<TDialog> launcher;
    TDialog& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_arrFloors.Copy(unchecked);
    dlg.SetHiddenFloors(hiddenFloors);
    if (!launcher.Run())
        return 0;
    dlg.GetSelectedFloors(selectedFloors);
    if constexpr (std::is_same_v<TDialog, CDialog_Choose_QUICKFloor>)
        *overwrite = dlg.m_bOverwrite;
    SL_UIFunction::ReFreshCADUI();
    return 1;
}
} // namespace

namespace SL_UIFunction
{
int Get_Choose_Floor(CString title, CUIntArray& floors)
{
    TModalLauncher<CDialog_Choose_Floor> launcher;
    CDialog_Choose_Floor& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_arrFloors.Copy(floors);
    if (!launcher.Run())
        return 0;
    dlg.GetSelectedFloors(floors);
    ReFreshCADUI();
    return 1;
}

int Get_Choose_Floor_Check(CString title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors)
{
    return RunCheckChooser<CDialog_Choose_Floor>(title, hiddenFloors, selectedFloors, nullptr);
}

int Get_Choose_Floor_QUICKCheck(CString title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors,
                                int& overwrite)
{
    return RunCheckChooser<CDialog_Choose_QUICKFloor>(title, hiddenFloors, selectedFloors, &overwrite);
}
} // namespace SL_UIFunction
