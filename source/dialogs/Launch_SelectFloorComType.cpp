// The launchers of the floor and graphic-type chooser: after OK they hand back the
// checked floors, folders, graphic types and, in the four-list form, categories, as the
// chooser collected them (no type expansion, no host refresh).
#include "CDlgSelectFloorComType.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace
{
using CSelectLauncher = TModalLauncher<CDlgSelectFloorComType>;

void CopyList(const CUIntArray& from, CUIntArray& to)
{
    to.RemoveAll();
    to.Append(from);
}
} // namespace

namespace SL_UIFunction
{
int GetFloorComTypeDlg(CUIntArray& floors, CUIntArray& folders, CUIntArray& graphicTypes)
{
    CSelectLauncher launcher;
    if (!launcher.Run())
        return 0;
    const CDlgSelectFloorComType& dlg = launcher.Dialog();
    CopyList(dlg.m_arrFloors, floors);
    CopyList(dlg.m_arrFolders, folders);
    CopyList(dlg.m_arrGraphicTypes, graphicTypes);
    return 1;
}

int GetFloorComTypeDlg(CUIntArray& floors, CUIntArray& folders, CUIntArray& graphicTypes,
                       CUIntArray& categories)
{
    CSelectLauncher launcher;
    launcher.Dialog().m_bWithCategories = 1;
    if (!launcher.Run())
        return 0;
    const CDlgSelectFloorComType& dlg = launcher.Dialog();
    CopyList(dlg.m_arrFloors, floors);
    CopyList(dlg.m_arrFolders, folders);
    CopyList(dlg.m_arrGraphicTypes, graphicTypes);
    CopyList(dlg.m_arrCategories, categories);
    return 1;
}
} // namespace SL_UIFunction
