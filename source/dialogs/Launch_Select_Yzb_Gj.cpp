// The launcher of the precast-slab picker.
#include "CDialog_Select_YZB_GJ.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace SL_UIFunction
{
int GetInputFromDlg_Select_Yzb_Gj(CString& number, CString& length, CString& width, CString& height,
                                  CString& volume, CString& material)
{
    TModalLauncher<CDialog_Select_YZB_GJ> launcher;
    if (!launcher.Run())
        return 0;
    const CDialog_Select_YZB_GJ& dlg = launcher.Dialog();
    number = dlg.m_strNumber;
    length = dlg.m_strLength;
    width = dlg.m_strWidth;
    height = dlg.m_strHeight;
    volume = dlg.m_strVolume;
    // the grade alone: "C30(泵送)" is handed back as "C30"
    const int bracket = dlg.m_strMaterial.Find(_T('('));
    material = bracket < 0 ? dlg.m_strMaterial : dlg.m_strMaterial.Left(bracket);
    return 1;
}
} // namespace SL_UIFunction
