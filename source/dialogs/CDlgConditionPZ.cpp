/*
 * Edits a ";"-joined rule text as a table. On opening, the definition's first row gives the column
 * names and the entries of m_strValues become rows of m_dataSet, which the grid shows and edits.
 * OnValidateEdit checks typed conditions and values before they are stored, and OnOK joins the
 * rows back into m_strValues. Entries the table does not show wait in m_arrKeptEntries meanwhile.
 * Grid rows count from 0 and data-set rows from 1, so the handlers add 1 when they pass from the
 * grid to the data set.
 */
#include "CDlgConditionPZ.h"
#include "ModuleConstants.h"
#include "project/TieRuleGrammar.h"
#include "resource.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "CommonUiLib/Globel_Function.h"
#include "DataSetLib/FieldType.h"
#include "LogicData/UIFunction.h"
#include "RebarNotationLib/CZvRegOpr.h"

namespace
{
constexpr int kColumnWidth = 120;

// Such an entry stays out of the grid: "c1$v1;c2&&c3$v2" opens with one row, and OK writes
// "c2&&c3$v2;c1$v1".
bool IsKeptEntry(const CString& entry)
{
    return entry.Find(_T("&&")) >= 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CDlgConditionPZ, CDialog_Common)

BEGIN_MESSAGE_MAP(CDlgConditionPZ, CDialog_Common)
ON_BN_CLICKED(IDC_BUTTON_ADDROW, OnAddRow)
ON_BN_CLICKED(IDC_BUTTON_DELROW, OnDeleteRow)
ON_NOTIFY(GRIDN_VALIDATE_EDIT, IDC_GRID_JSPZ, OnValidateEdit)
END_MESSAGE_MAP()

CDlgConditionPZ::CDlgConditionPZ(CWnd* parent) : CDialog_Common(IDD_DIALOG_CONDITIONPZ, parent) {}

CDlgConditionPZ::~CDlgConditionPZ() = default;

void CDlgConditionPZ::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_GRID_JSPZ, m_grid);
    DDX_Text(dx, IDC_STATIC_HINT, m_strHint);
}

BOOL CDlgConditionPZ::OnInitDialog()
{
    CDialog_Common::OnInitDialog();
    m_strIntSample = _T("($zhengzs$)");
    // ValueIsValid and ConditionIsValid both test typed text against this sample, so it has to be
    // set before the first edit.
    m_strSpecSample = _T("($A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($zhengzs$)");
    SetWindowText(m_strTitle);

    ZvMfc::Fun::SplitCString(m_strDefinition, _T(";"), m_arrDefRows);
    // A definition this short leaves the grid without columns, m_arrColNames empty and
    // m_arrKeptEntries unfilled. OnOK takes the empty names as the sign that nothing was loaded.
    if (m_arrDefRows.GetSize() <= 1)
        return 0;
    ZvMfc::Fun::SplitCString(m_arrDefRows[0], _T("$"), m_arrColNames);
    m_nColCount = (int)m_arrColNames.GetSize();
    for (int c = 0; c < m_nColCount; ++c)
    {
        const int column = m_dataSet.AddField(m_arrColNames[c], ftWideString, 0);
        if (c == 0 && column >= 0)
            m_dataSet.SetFieldPK(column, 1);
    }
    m_dataSet.SetTableName(_T("DATASet"));

    CStringArray entries;
    ZvMfc::Fun::SplitCString(m_strValues, _T(";"), entries);
    // The count includes the "&&" entries, so it can be larger than the number of grid rows.
    m_nRowCount = (int)entries.GetSize();
    for (int i = 0; i < m_nRowCount; ++i)
    {
        if (IsKeptEntry(entries[i]))
        {
            m_arrKeptEntries.Add(entries[i]);
            continue;
        }
        CStringArray cells;
        ZvMfc::Fun::SplitCString(entries[i], _T("$"), cells);
        const int row = m_dataSet.InsertRow(0);
        // A short entry leaves its last cells unset, and cells beyond the named columns are
        // dropped.
        for (int c = 0; c < m_nColCount && c < cells.GetSize(); ++c)
            m_dataSet.SetAsString(m_arrColNames[c], row, cells[c]);
    }

    CUIntArray widths;
    for (int c = 0; c < m_nColCount; ++c)
        widths.Add(kColumnWidth);
    // The same names serve for both lists. OnValidateEdit looks a cell up in m_dataSet by its
    // column's caption, so captions and field names must stay equal.
    m_grid.SetDataSet(&m_dataSet, m_arrColNames, m_arrColNames, widths);
    m_grid.SetAllowEdit(1);
    CStringArray conditions;
    zvcommon::Split(m_strCondList, _T(";"), conditions);
    if (CGridColumn* column = m_grid.GetColumn(0))
    {
        column->SetEditStyle(gePickList);
        column->SetPickList(conditions);
    }
    if (!m_strPickList.IsEmpty())
    {
        CStringArray values;
        // The texts are kept because ValueIsValid accepts any of them as it stands; the values are
        // not used further. Without a pick list m_arrValueTexts stays empty and a typed value has
        // to pass the sample check.
        zvcommon::Split(m_strPickList, _T(";"), _T("\\"), m_arrValueTexts, values);
        if (CGridColumn* column = m_grid.GetColumn(1))
        {
            column->SetEditStyle(gePickList);
            column->SetPickList(m_arrValueTexts);
        }
    }
    m_grid.SetDataSet(&m_dataSet);

    if (m_strHint.IsEmpty())
    {
        // No hint: the grid takes its place down to the hint's bottom edge.
        CWnd* hint = GetDlgItem(IDC_STATIC_HINT);
        CRect gridRect, hintRect;
        m_grid.GetWindowRect(&gridRect);
        hint->GetWindowRect(&hintRect);
        // Both rectangles are in screen coordinates, so the difference is a plain height: a grid
        // top of 100 and a hint bottom of 420 give 320. SWP_NOMOVE makes the two zeros count for
        // nothing.
        m_grid.SetWindowPos(nullptr, 0, 0, gridRect.Width(), hintRect.bottom - gridRect.top,
                            SWP_NOMOVE | SWP_NOZORDER);
        hint->ShowWindow(SW_HIDE);
    }
    UpdateData(FALSE);
    return 1;
}

bool CDlgConditionPZ::ValueIsValid(const CString& text) const
{
    return IsStringInArray(text, m_arrValueTexts) || CZvRegOpr::CheckValue_Face(m_strSpecSample, text);
}

// The tie-bar rule's grammar, with every number a sample of the set as well.
bool CDlgConditionPZ::ConditionIsValid(const CString& text) const
{
    CStringArray pieces;
    TieRuleGrammar::Pieces(text, pieces);
    if (pieces.GetSize() != 1 && pieces.GetSize() != 2)
        return false;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
    {
        int bits = 0;
        CString number;
        // ParsePiece has to come first, because it fills the number that the sample check then
        // reads. The bits are taken only because the call returns them.
        if (!TieRuleGrammar::ParsePiece(pieces[i], bits, number) ||
            !CZvRegOpr::CheckValue_Face(m_strSpecSample, number))
            return false;
    }
    return true;
}

void CDlgConditionPZ::OnValidateEdit(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<GridNotifyInfo*>(header);
    CString text = info->strText;
    text.MakeUpper();
    const CGridColumn* column = m_grid.GetColumn(info->nCol);
    // The stored text is compared with the upper-cased input, so an entry stored in lower case
    // counts as changed and is checked. Grid row 0 is data-set row 1.
    const CString current = column ? m_dataSet.GetAsString(column->GetCaption(), info->nRow + 1) : CString();
    // An unchanged entry needs no check; it is still stored as the other entries are.
    if (current != text)
    {
        bool valid = true;
        if (info->nCol == 1)
            valid = ValueIsValid(text);
        else if (info->nCol == 0)
            valid = ConditionIsValid(text);
        if (!valid)
        {
            Globel_Function::ZVMessageBox(_T("输入不合法!请重新输入。"), _T(""), 0);
            *result = 2;
            return;
        }
    }
    // A result some earlier handling has already set is respected: the upper-cased text is handed
    // on only while the result is still 0.
    if (*result == 0)
        info->strText = text;
}

void CDlgConditionPZ::OnOK()
{
    // The "&&" entries go back as they came, before the rows.
    CStringArray entries;
    entries.Append(m_arrKeptEntries);
    for (int row = 1; row <= m_dataSet.GetRowCount(); ++row)
    {
        const CString condition = m_nColCount > 0 ? m_dataSet.GetAsString(m_arrColNames[0], row) : CString();
        const CString value = m_nColCount > 1 ? m_dataSet.GetAsString(m_arrColNames[1], row) : CString();
        // Returning here skips the base OnOK, so the dialog stays open, and m_strValues is
        // untouched because the entries are still in a local list.
        if (condition.IsEmpty() || value.IsEmpty())
        {
            AfxMessageBox(_T("第") + zvcommon::CStr(row) + _T("行存在空值"), MB_ICONINFORMATION);
            return;
        }
        entries.Add(condition + _T("$") + value);
    }
    // An opening that ended early built no table: the caller's text stays.
    if (m_arrColNames.GetSize() > 0)
    {
        CString text;
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        {
            if (i > 0)
                text += _T(";");
            text += entries[i];
        }
        m_strValues = text;
    }
    CDialog_Common::OnOK();
}

void CDlgConditionPZ::OnAddRow()
{
    // With three rows this asks for row 4, the place after the last; the grid is then told the new
    // count, as it is after a deletion.
    m_dataSet.InsertRow(m_dataSet.GetRowCount() + 1);
    m_grid.SetRowCount(m_dataSet.GetRowCount());
    m_grid.SetFocus();
    m_grid.Invalidate();
}

void CDlgConditionPZ::OnDeleteRow()
{
    const int current = m_grid.GetRow();
    if (m_dataSet.GetRowCount() == 0 || current < 0 || current >= m_dataSet.GetRowCount())
        return;
    if (UIFunction::ZVMessageBox(_T("是否确定删除此行"), _T(""), MB_YESNO | MB_ICONQUESTION) == IDNO)
        return;
    // Deleting grid row 2 removes data-set row 3 and moves the focus to grid row 1. When the first
    // row goes, the focus is not moved.
    m_dataSet.DeleteRow(current + 1);
    m_grid.SetRowCount(m_dataSet.GetRowCount());
    if (current > 0)
        m_grid.SetCellFocused(CGridCell(m_grid.GetCol(), current - 1));
    m_grid.Invalidate();
}
