// The launchers of the floor choosers: each presets the list for its question and,
// after OK, hands back the checked floors.
#include "CDialog_Choose_Floor.h"
#include "CDialog_Choose_QUICKFloor.h"
#include "FloorList.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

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
    // The floors the caller did not select start unchecked: read before the dialog is made.
    CUIntArray unchecked;
    FloorList::NotSelected(selectedFloors, unchecked);
    TModalLauncher<CDialog_Choose_Floor> launcher;
    CDialog_Choose_Floor& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_arrFloors.Copy(unchecked);
    dlg.SetHiddenFloors(hiddenFloors);
    if (!launcher.Run())
        return 0;
    dlg.GetSelectedFloors(selectedFloors);
    ReFreshCADUI();
    return 1;
}

int Get_Choose_Floor_QUICKCheck(CString title, CUIntArray& hiddenFloors, CUIntArray& selectedFloors,
                                int& overwrite)
{
    CUIntArray unchecked;
    FloorList::NotSelected(selectedFloors, unchecked);
    TModalLauncher<CDialog_Choose_QUICKFloor> launcher;
    CDialog_Choose_QUICKFloor& dlg = launcher.Dialog();
    dlg.m_strTitle = title;
    dlg.m_arrFloors.Copy(unchecked);
    dlg.SetHiddenFloors(hiddenFloors);
    if (!launcher.Run())
        return 0;
    dlg.GetSelectedFloors(selectedFloors);
    overwrite = dlg.m_bOverwrite;
    ReFreshCADUI();
    return 1;
}
} // namespace SL_UIFunction
