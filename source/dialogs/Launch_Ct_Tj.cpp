// The launcher of the pile-cap atlas picker.
#include "CDialog_CT.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace SL_UIFunction
{
int Get_Ct_Tj(CString& vectorId, CStringArray& names, CStringArray& values, int mode)
{
    TModalLauncher<CDialog_CT> launcher;
    CDialog_CT& dlg = launcher.Dialog();
    dlg.m_nMode = mode;
    if (!launcher.Run())
        return 0;
    vectorId = dlg.m_strVectorId;
    // Appended without emptying the arrays: entries the caller already holds stay in front, so
    // pass empty arrays to receive this choice alone.
    names.Append(dlg.m_arrNames);
    values.Append(dlg.m_arrValues);
    return 1;
}
} // namespace SL_UIFunction
