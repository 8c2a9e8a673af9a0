/*
 * Two texts from the caller, a definition and its current values, are merged into one table that
 * the grid edits in place. OnInitDialog builds the table from the definition, lays the values over
 * it and binds the grid last; OnValidateEdit judges an entry when the grid reports it; OnOK turns
 * the table and the check box back into the values text. The caller has to set the texts, the mode
 * and the pick list before the dialog opens.
 */
#include "CDialog_BJJSSZ.h"
#include "CalcSettingText.h"
#include "ModuleConstants.h"
#include "resource.h"

#include "CommonUiLib/CConst_RegManager.h"
#include "CommonUiLib/Globel_Function.h"
#include "RebarNotationLib/CZvRegOpr.h"

namespace
{
constexpr int kColumnWidth = 120;
constexpr LPCTSTR kInvalidEntry = _T("输入不合法!请重新输入。");

// Shows the message and sets 2, the result by which OnValidateEdit turns an entry down.
void Refuse(LRESULT* result)
{
    Globel_Function::ZVMessageBox(kInvalidEntry, _T(""), 0);
    *result = 2;
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_BJJSSZ, CDialog_Common)
ON_NOTIFY(GRIDN_VALIDATE_EDIT, IDC_GRID_JSPZ, OnValidateEdit)
END_MESSAGE_MAP()

CDialog_BJJSSZ::CDialog_BJJSSZ(CWnd* parent) : CDialog_Common(IDD_DIALOG_BJJSSZ, parent) {}

CDialog_BJJSSZ::~CDialog_BJJSSZ() = default;

void CDialog_BJJSSZ::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_JSPZ, m_grid);
}

BOOL CDialog_BJJSSZ::OnInitDialog()
{
    CDialog_Common::OnInitDialog();
    CalcSettingText::Rows(m_strDefinition, m_arrDefRows);
    bool wantsCheck = false;
    // Returning 0 from OnInitDialog does not close the dialog: it still opens, but with the grid
    // unbound. The same holds for the return below.
    if (!CalcSettingText::BuildTable(m_arrDefRows, true, m_arrColNames, m_dataSet, wantsCheck))
        return 0;
    m_nColCount = (int)m_arrColNames.GetSize();
    // The first definition row holds the column names, so 5 rows give a count of 4; a check-box
    // row is counted too.
    m_nRowCount = (int)m_arrDefRows.GetSize() - 1;
    GetDlgItem(IDC_CHECK_JSPZ)->ShowWindow(wantsCheck ? SW_SHOW : SW_HIDE);

    CalcSettingText::Rows(m_strValues, m_arrValueRows);
    // Too few values rows stop the opening here, while surplus rows are accepted.
    if (m_arrValueRows.GetSize() < m_nRowCount)
    {
        AfxMessageBox(_T("参数有误，请点击恢复默认值！"), MB_OK);
        return 0;
    }
    CString caption;
    bool checked = false;
    if (CalcSettingText::ReadValues(m_arrValueRows, m_nRowCount, m_arrColNames, m_dataSet, caption, checked))
    {
        SetDlgItemText(IDC_CHECK_JSPZ, caption);
        CheckDlgButton(IDC_CHECK_JSPZ, checked ? BST_CHECKED : BST_UNCHECKED);
    }

    CUIntArray widths;
    for (int c = 0; c < m_nColCount; ++c)
        widths.Add(kColumnWidth);
    m_grid.SetDataSet(&m_dataSet, m_arrColNames, m_arrColNames, widths);
    m_grid.SetAllowEdit(1);
    m_grid.SetFixedCount(1);
    if (!m_strPickList.IsEmpty())
    {
        CStringArray texts;
        CalcSettingText::PickListTexts(m_strPickList, texts);
        for (int c = 0; c < m_grid.GetColCount(); ++c)
        {
            m_grid.GetColumn(c)->SetEditStyle(gePickList);
            m_grid.GetColumn(c)->SetPickList(texts);
        }
    }
    m_grid.SetDataSet(&m_dataSet);
    return 1;
}

// Only a definition with a check-box row has the yes/no setting to write: the box of a
// dialog whose opening ended early says nothing.
bool CDialog_BJJSSZ::DefinitionHasCheckRow() const
{
    // Starts at 1 because row 0 is the header.
    for (INT_PTR i = 1; i < m_arrDefRows.GetSize(); ++i)
        if (CalcSettingText::IsCheckRow(m_arrDefRows[i]))
            return true;
    return false;
}

// Grid row k takes the key of the k-th values row that is no check-box row, so that a
// check-box row or extra rows in the values shift no key.
void CDialog_BJJSSZ::OnOK()
{
    CString caption;
    GetDlgItemText(IDC_CHECK_JSPZ, caption);
    m_strValues =
        CalcSettingText::WriteValues(m_arrValueRows, m_arrColNames, m_dataSet, DefinitionHasCheckRow(),
                                     caption, IsDlgButtonChecked(IDC_CHECK_JSPZ) == BST_CHECKED);
    CDialog_Common::OnOK();
}

void CDialog_BJJSSZ::OnValidateEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<GridNotifyInfo*>(header);
    double number = 0;
    // Tested up front because both branches below use it: the first requires a special value, the
    // second lets one bypass the pick list.
    const bool special =
        CSpecConst_RegManager::Instance()->CheckString_SpecConst(-1, m_strMode, info->strText, number) != 0;
    if (m_bSpecConstCheck)
    {
        // A key cell is refused even when its text is a special value; in that case no message
        // appears.
        if (info->nCol == 0)
            *result = 2;
        if (!special)
            Refuse(result);
        return;
    }
    // This test comes before the special-value exit, so in the first row a special value must pass
    // it as well.
    if (m_strMode == _T("dtsz") && info->nRow == 0 &&
        !CZvRegOpr::CheckValue(_T("($A6.5@100$)|($5A6.5$)"), info->strText))
    {
        Refuse(result);
        return;
    }
    // Without a pick list any remaining text is accepted, and the result stays as it came in.
    if (special || m_strPickList.IsEmpty())
        return;
    CStringArray texts;
    CalcSettingText::PickListTexts(m_strPickList, texts);
    if (!IsStringInArray(info->strText, texts))
        Refuse(result);
}
