// The launchers of the condition table editor: the tie-bar configuration, and the
// distribution bars of slabs, where B is the slab's thickness. After OK the edited rule
// text, else the caller's.
#include "CDlgConditionPZ.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"

namespace
{
CString RunConditionEditor(const CString& pattern, const CString& rule, const CString& definition,
                           const CString& pickList, LPCTSTR conditions, LPCTSTR title, LPCTSTR hint)
{
    TModalLauncher<CDlgConditionPZ> launcher;
    CDlgConditionPZ& dlg = launcher.Dialog();
    dlg.m_strValues = rule;
    dlg.m_strDefinition = definition;
    dlg.m_strPattern = pattern;
    dlg.m_strPickList = pickList;
    dlg.m_strCondList = conditions;
    if (title)
        dlg.m_strTitle = title;
    dlg.m_strHint = hint;
    return launcher.Run() ? dlg.m_strValues : rule;
}
} // namespace

namespace SL_UIFunction
{
CString GetLJPZDlg(CString pattern, CString rule, CString definition, CString pickList)
{
    return RunConditionEditor(pattern, rule, definition, pickList,
                              _T("B>350;B>=350;B<350;B<=350;B<350;350>=B>200;350>B>=200"), nullptr, _T(""));
}

CString GetFBJDlg(CString pattern, CString rule, CString definition, CString pickList)
{
    return RunConditionEditor(pattern, rule, definition, pickList,
                              _T("B<=100;100<B<=120;100<B<=150;B>100;B>120;B>150"), _T("分布钢筋配置"),
                              _T("* 板厚(B)输入格式:整数或整数范围,范围不允许重叠。"));
}
} // namespace SL_UIFunction
