// The launchers of the calculation-setting table editors: after OK the edited values
// text, else the caller's text as it was given.
#include "CDialog_BJJSSZ.h"
#include "CDialog_BJJSSZ_List.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace SL_UIFunction
{
CString GetJSPZDlg(CString mode, CString values, CString definition, CString pickList, int specConstCheck)
{
    TModalLauncher<CDialog_BJJSSZ> launcher;
    CDialog_BJJSSZ& dlg = launcher.Dialog();
    dlg.m_strMode = mode;
    dlg.m_strValues = values;
    dlg.m_strDefinition = definition;
    dlg.m_strPickList = pickList;
    dlg.m_bSpecConstCheck = specConstCheck;
    // The caller cannot tell a cancel from an OK without changes: both give back the same text.
    return launcher.Run() ? dlg.m_strValues : values;
}

// The short form leaves m_strPickList and m_bSpecConstCheck as the dialog's constructor set them.
CString GetJSPZDlg(CString mode, CString values, CString definition)
{
    TModalLauncher<CDialog_BJJSSZ> launcher;
    CDialog_BJJSSZ& dlg = launcher.Dialog();
    dlg.m_strMode = mode;
    dlg.m_strValues = values;
    dlg.m_strDefinition = definition;
    return launcher.Run() ? dlg.m_strValues : values;
}

// Here the result tells OK from cancel, and out is written only after OK. The first argument is
// unused.
int GetJSPZListDlg(const CString&, const CString& values, const CString& definition, const CString& codePairs,
                   CString& out)
{
    TModalLauncher<CDialog_BJJSSZ_List> launcher;
    CDialog_BJJSSZ_List& dlg = launcher.Dialog();
    dlg.m_strValues = values;
    dlg.m_strDefinition = definition;
    dlg.m_strCodePairs = codePairs;
    // Reads the m_strCodePairs set just above, so it must follow it. Pairs that do not parse give
    // 0 before any window appears.
    if (!dlg.ParseCodePairs())
        return 0;
    if (!launcher.Run())
        return 0;
    out = dlg.m_strValues;
    return 1;
}
} // namespace SL_UIFunction
