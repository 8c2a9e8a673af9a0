/*
 * Edits parameter values in a tree grid, each row choosing its own kind of input through the
 * InputMode and ListData fields. When the focus moves to another cell, ReSetInputMode turns that
 * row's value cell into a combo, button or plain cell. Plain cells are edited in one reused edit
 * window, opened by ShowEditor and closed by EndEditor; combo choices arrive through EndEditCell.
 * Both ways end in SetItemText, which writes to the data set and keeps the cell's text in step.
 */
#include "CommonUiLib/CTreeGridCtrl_ParmsValue.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "GridControlLib/CGridCtrlForDataSet.h"

#include <utility>

namespace
{
const LPCTSTR kParmValue = _T("parmvalue");
const LPCTSTR kInputMode = _T("InputMode");
const LPCTSTR kListData = _T("ListData");
constexpr UINT kEditId = 0x7F02;
} // namespace

namespace CommonUiLibDetail
{
// The edit window over a plain value cell. It stores nothing itself but tells the grid how the
// edit ended: Enter and loss of focus store the text, Esc drops it.
class CTreeParmsEdit : public CEdit
{
public:
    explicit CTreeParmsEdit(CTreeGridCtrl_ParmsValue& grid) : m_grid(grid) {}

protected:
    void OnKeyDown(UINT key, UINT, UINT)
    {
        if (key == VK_RETURN)
            m_grid.EndEditor(true);
        else if (key == VK_ESCAPE)
            m_grid.EndEditor(false);
        else
            Default();
    }
    void OnKillFocus(CWnd*)
    {
        // The edit control finishes its own focus handling before the grid hides it.
        Default();
        m_grid.EndEditor(true);
    }
    DECLARE_MESSAGE_MAP()

private:
    CTreeGridCtrl_ParmsValue& m_grid;
};

BEGIN_MESSAGE_MAP(CTreeParmsEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()
} // namespace CommonUiLibDetail

IMPLEMENT_DYNAMIC(CTreeGridCtrl_ParmsValue, CTreeGridCtrlForDataSet)

BEGIN_MESSAGE_MAP(CTreeGridCtrl_ParmsValue, CTreeGridCtrlForDataSet)
ON_WM_LBUTTONDOWN()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CTreeGridCtrl_ParmsValue::CTreeGridCtrl_ParmsValue()
    : CTreeGridCtrlForDataSet(0, 0, 0, 0), m_arrColorTable{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xDCDCDC}
{
    // The combo and button cells made in ReSetInputMode all share this one button data object.
    m_BtnDataBase.SetGrid(this);
}

CTreeGridCtrl_ParmsValue::~CTreeGridCtrl_ParmsValue()
{
    // Destroying a focused edit window makes it lose the focus, which calls EndEditor(true); with
    // the flag cleared that call does nothing instead of writing during destruction.
    m_bEditing = false;
    if (m_pEdit && m_pEdit->m_hWnd)
        m_pEdit->DestroyWindow();
}

int CTreeGridCtrl_ParmsValue::GetValueColumn() const
{
    for (int c = 0; c < GetColumnCount(); ++c)
        if (GetColumnName(c).CompareNoCase(kParmValue) == 0)
            return c;
    // Without a parmvalue column, column 1 is taken as the value column.
    return 1;
}

// The row's value list, or an empty string when there is no set or the set has no ListData field.
CString CTreeGridCtrl_ParmsValue::RowList(int row) const
{
    return m_pDataSet && m_pDataSet->GetColNum(kListData) >= 0 ? m_pDataSet->GetAsString(kListData, row)
                                                               : CString();
}

int CTreeGridCtrl_ParmsValue::SetDataSet(NDataModelDataSet* dataSet)
{
    // An open edit belongs to the old set, so it is dropped before its row number could refer to a
    // row of the new one.
    EndEditor(false);
    if (!CTreeGridCtrlForDataSet::SetDataSet(dataSet))
        return 0;
    const int valueCol = GetValueColumn();
    // Row 0 is left out; from row 1 on, grid rows and data set rows carry the same number.
    for (int r = 1; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColumnCount(); ++c)
            if (m_arrColorTable.size() >= 2)
                SetItemBkColour(r, c, c == valueCol ? m_arrColorTable[1] : m_arrColorTable[0]);
    ReSetInputMode();
    return 1;
}

// Takes the stored value, not the display text. A row outside the data set changes in the grid
// only, and a column without a field of its name is not written to the set.
BOOL CTreeGridCtrl_ParmsValue::SetItemText(int row, int col, LPCTSTR text)
{
    if (!CTreeGridCtrlForDataSet::SetItemText(row, col, text))
        return FALSE;
    if (!m_pDataSet || row < 1 || row > m_pDataSet->GetRowCount())
        return TRUE;
    const CString field = GetColumnName(col);
    if (!field.IsEmpty() && m_pDataSet->GetColNum(field) >= 0)
        m_pDataSet->SetAsString(field, row, text);
    // The base class has just put the raw value into the cell; a combo must show the text that
    // belongs to it. A value missing from the list stays visible as it is.
    if (auto* combo = dynamic_cast<CGridBtnCellCombo*>(GetCell(row, col)))
    {
        CStringArray texts, values;
        CGridCtrlForDataSet::SplitListValue(RowList(row), texts, values);
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
            if (values.GetAt(i) == text)
            {
                combo->SetText(texts.GetAt(i));
                break;
            }
    }
    return TRUE;
}

int CTreeGridCtrl_ParmsValue::ReSetInputMode()
{
    // The row comes from the focus, but the cell refitted is the row's value cell, whichever
    // column has the focus.
    const CCellID focus = GetFocusCell();
    if (focus.IsValid())
        ReSetInputMode(CCellID(focus.row, GetValueColumn()));
    return 1;
}

int CTreeGridCtrl_ParmsValue::ReSetInputMode(CCellID cell)
{
    if (!m_pDataSet || cell.row < 1 || cell.row > m_pDataSet->GetRowCount() || !IsValid(cell.row, cell.col))
        return 0;
    // The value is read from the set, not from the cell, because a combo cell may hold the display
    // text instead.
    const CString stored = m_pDataSet->GetAsString(GetColumnName(cell.col), cell.row);
    const int mode =
        m_pDataSet->GetColNum(kInputMode) >= 0 ? m_pDataSet->GetAsInteger(kInputMode, cell.row) : 0;
    const CString list = RowList(cell.row);
    // The button is a little wider than a scroll bar: 17 pixels give 20, the fraction being cut
    // off.
    const int width = (int)(::GetSystemMetrics(SM_CXVSCROLL) * 1.2);
    // Modes 2 and 3 need a list to choose from; with an empty one the row falls through to the
    // plain cell.
    if ((mode == 2 || mode == 3) && !list.IsEmpty())
    {
        if (!SetCellType(cell.row, cell.col, RUNTIME_CLASS(CGridBtnCellCombo)))
            return 0;
        auto* combo = static_cast<CGridBtnCellCombo*>(GetCell(cell.row, cell.col));
        CStringArray texts, values;
        CGridCtrlForDataSet::SplitListValue(list, texts, values);
        combo->SetBtnDataBase(&m_BtnDataBase);
        combo->SetComboStyle(2);
        combo->SetComboString(texts);
        combo->SetupBtns(0, DFC_SCROLL, DFCS_SCROLLDOWN, btnAlignRight, width, 0, nullptr);
        // The stored value is the fallback text and stays when the list has no match.
        combo->SetText(stored);
        for (INT_PTR i = 0; i < values.GetSize(); ++i)
            if (values.GetAt(i) == stored)
            {
                combo->SetText(texts.GetAt(i));
                break;
            }
    }
    else if (mode == 4 || mode == 5)
    {
        if (!SetCellType(cell.row, cell.col, RUNTIME_CLASS(CGridBtnCell)))
            return 0;
        auto* button = static_cast<CGridBtnCell*>(GetCell(cell.row, cell.col));
        button->SetBtnDataBase(&m_BtnDataBase);
        button->SetupBtns(0, DFC_BUTTON, DFCS_BUTTONPUSH, btnAlignRight, width, 0, _T("..."));
        button->SetText(stored);
    }
    else
    {
        if (!SetCellType(cell.row, cell.col, RUNTIME_CLASS(CGridCellBase)))
            return 0;
        GetCell(cell.row, cell.col)->SetText(stored);
    }
    if (m_hWnd)
        Invalidate(FALSE);
    return 1;
}

// Turns the chosen display text back into its value. If the list pairs the text "Yes" with the
// value "1", choosing "Yes" stores "1" and SetItemText shows "Yes" again. Text that is not listed
// is stored as typed, and of equal texts the first one counts.
void CTreeGridCtrl_ParmsValue::EndEditCell(int row, int col, const CString& text)
{
    CStringArray texts, values;
    CGridCtrlForDataSet::SplitListValue(RowList(row), texts, values);
    CString value = text;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        if (texts.GetAt(i) == text)
        {
            value = values.GetAt(i);
            break;
        }
    SetItemText(row, col, value);
}

BOOL CTreeGridCtrl_ParmsValue::IsEditing() const
{
    return m_bEditing ? TRUE : FALSE;
}

CEdit* CTreeGridCtrl_ParmsValue::GetEditWnd() const
{
    return m_pEdit && m_pEdit->m_hWnd ? m_pEdit.get() : nullptr;
}

void CTreeGridCtrl_ParmsValue::ShowEditor(int row, int col)
{
    // IsValid must come before GetCell, whose result is used directly. Combo and button cells are
    // left out because they have their own input.
    if (m_bEditing || !m_hWnd || !IsEditable() || !m_pDataSet || row < 1 || row > m_pDataSet->GetRowCount() ||
        col != GetValueColumn() || !IsValid(row, col) ||
        GetCell(row, col)->IsKindOf(RUNTIME_CLASS(CGridBtnCellBase)))
        return;
    if (!GetEditWnd())
    {
        m_pEdit = std::make_unique<CommonUiLibDetail::CTreeParmsEdit>(*this);
        if (!m_pEdit->Create(_T("Edit"), _T(""), WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kEditId))
        {
            m_pEdit.reset();
            return;
        }
    }
    // The cell is remembered because the focus may already be elsewhere when EndEditor stores the
    // text.
    m_editCell = CCellID(row, col);
    m_bEditing = true;
    const CRect r = GetCellRect(row, col);
    m_pEdit->SetWindowText(GetItemText(row, col));
    m_pEdit->SetSel(0, -1);
    m_pEdit->MoveWindow(r.left, r.top, r.Width(), r.Height(), FALSE);
    m_pEdit->ShowWindow(SW_SHOW);
    m_pEdit->SetFocus();
}

void CTreeGridCtrl_ParmsValue::EndEditor(bool store)
{
    if (!m_bEditing)
        return;
    // Cleared before the window is hidden: hiding it or moving the focus triggers OnKillFocus,
    // which calls EndEditor(true) again. That nested call must return at once, or Esc would store
    // the text after all.
    m_bEditing = false;
    CString text;
    if (GetEditWnd())
    {
        m_pEdit->GetWindowText(text);
        // The grid takes the focus back only if the editor still had it; after a click into
        // another window the focus stays there.
        const bool hadFocus = ::GetFocus() == m_pEdit->m_hWnd;
        m_pEdit->ShowWindow(SW_HIDE);
        if (hadFocus && m_hWnd)
            SetFocus();
    }
    const CCellID cell = std::exchange(m_editCell, CCellID());
    if (store && IsValid(cell.row, cell.col))
        SetItemText(cell.row, cell.col, text);
}

void CTreeGridCtrl_ParmsValue::OnLButtonDown(UINT flags, CPoint point)
{
    // The open edit is stored before the click can move the focus or change the cell under it.
    EndEditor(true);
    const CCellID hit = GetCellFromPt(point);
    // Compared before the base class moves the focus, so the first click on a cell only selects it
    // and a further click opens the editor.
    const bool wasFocused = hit.IsValid() && hit == GetFocusCell();
    const CCellID before = GetFocusCell();
    CTreeGridCtrlForDataSet::OnLButtonDown(flags, point);
    if (GetFocusCell() != before)
        ReSetInputMode();
    if (wasFocused)
        ShowEditor(hit.row, hit.col);
}

void CTreeGridCtrl_ParmsValue::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    const CCellID before = GetFocusCell();
    // Enter and F2 do not reach the base class, so the focus stays on the cell being edited.
    if (key == VK_RETURN || key == VK_F2)
    {
        ShowEditor(before.row, before.col);
        return;
    }
    CTreeGridCtrlForDataSet::OnKeyDown(key, repeat, flags);
    if (GetFocusCell() != before)
        ReSetInputMode();
}
