/*
 * The table works with display texts while the caller's values text holds codes, so codes are
 * translated on the way in by ReadCodes and back on the way out by WriteCodes. Both use the
 * index-aligned lists m_arrDisplay and m_arrCode. Between the two, validation limits the cells to
 * texts of the display list.
 */
#include "CDialog_BJJSSZ_List.h"
#include "CalcSettingText.h"
#include "ModuleConstants.h"
#include "resource.h"

#include "CommonUiLib/Globel_Function.h"

namespace
{
constexpr int kColumnWidth = 120;
}

BEGIN_MESSAGE_MAP(CDialog_BJJSSZ_List, CDialog)
ON_NOTIFY(GRIDN_VALIDATE_EDIT, IDC_GRID_JSPZ, OnValidateEdit)
END_MESSAGE_MAP()

CDialog_BJJSSZ_List::CDialog_BJJSSZ_List(CWnd* parent) : CDialog(IDD_DIALOG_BJJSSZ_LIST, parent) {}

CDialog_BJJSSZ_List::~CDialog_BJJSSZ_List() = default;

int CDialog_BJJSSZ_List::ParseCodePairs()
{
    // OnInitDialog does not parse the pairs itself, so the two lists must be filled before the
    // dialog opens.
    return CalcSettingText::ParseCodePairs(m_strCodePairs, m_arrDisplay, m_arrCode);
}

void CDialog_BJJSSZ_List::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_JSPZ, m_grid);
}

BOOL CDialog_BJJSSZ_List::OnInitDialog()
{
    CDialog::OnInitDialog();
    CalcSettingText::Rows(m_strDefinition, m_arrDefRows);
    bool ignored = false;
    // The flag for a check-box row is not used here; this dialog has no such box.
    if (!CalcSettingText::BuildTable(m_arrDefRows, false, m_arrColNames, m_dataSet, ignored))
        return 0;
    const int colCount = (int)m_arrColNames.GetSize();
    // A values row beyond the definition's rows has no grid row.
    CalcSettingText::Rows(m_strValues, m_arrValueRows);
    CalcSettingText::ReadCodes(m_arrValueRows, m_arrColNames, m_dataSet, m_arrDisplay, m_arrCode);

    CUIntArray widths;
    for (int c = 0; c < colCount; ++c)
        widths.Add(kColumnWidth);
    m_grid.SetDataSet(&m_dataSet, m_arrColNames, m_arrColNames, widths);
    m_grid.SetAllowEdit(1);
    m_grid.SetFixedCount(1);
    for (int c = 0; c < m_grid.GetColCount(); ++c)
    {
        m_grid.GetColumn(c)->SetEditStyle(gePickList);
        m_grid.GetColumn(c)->SetPickList(m_arrDisplay);
    }
    // The keys name the rows for the caller: they are not the user's to change.
    if (m_grid.GetColCount() > 0)
        m_grid.GetColumn(0)->SetReadOnly(TRUE);
    m_grid.SetDataSet(&m_dataSet);
    return 1;
}

void CDialog_BJJSSZ_List::OnOK()
{
    // The values rows read at opening are not passed in: the text is rebuilt from the table alone.
    m_strValues = CalcSettingText::WriteCodes(m_arrColNames, m_dataSet, m_arrDisplay, m_arrCode);
    CDialog::OnOK();
}

void CDialog_BJJSSZ_List::OnValidateEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<GridNotifyInfo*>(header);
    // Backs up the read-only key column and refuses without a message.
    if (info->nCol == 0)
    {
        *result = 2;
        return;
    }
    // A text outside the list would have no code for WriteCodes to write.
    if (!IsStringInArray(info->strText, m_arrDisplay))
    {
        Globel_Function::ZVMessageBox(_T("输入不合法!请重新输入。"), _T(""), 0);
        *result = 2;
    }
}
