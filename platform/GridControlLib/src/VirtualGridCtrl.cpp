/*
 * Runs a grid of columns and rows with one focused cell and one in-place editor that is reused
 * from cell to cell. Mouse and keys lead to SetCellFocused, which ends an edit on another cell
 * before the focus moves, and to ShowEdit, which opens the editor on the focused cell. An edit
 * closes through ApplyEdit, where the parent may refuse the text and keep it open, or through
 * CancelEdit, which discards it; both finish in HideEdit. m_bEditing, not the existence of the
 * edit window, tells whether an edit is open. Painting records texts and colours per cell, which
 * GetCellPaint hands out.
 */
#include "GridControlLib/CVirtualGridCtrl.h"
#include "GridInplaceEdit.h"

#include "Win32/Platform.h"

#include <algorithm>

using GridControlLibDetail::CGridInplaceEdit;
using GridControlLibDetail::kDropListId;
using GridControlLibDetail::kEditId;

namespace
{
// The window class of the grids, under the library's own instance, unless it exists.
void RegisterGridClass()
{
    static const int anchor = 0;
    HINSTANCE self = Win32::ModuleFromAddress(&anchor);
    WNDCLASSW wc{};
    if (::GetClassInfoW(self, CVirtualGridCtrl::ClassName, &wc))
        return;
    // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and OnLButtonDblClk would not run.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = self;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour here as its index plus one, so that index 0 differs from a null
    // brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_WINDOW + 1));
    wc.lpszClassName = CVirtualGridCtrl::ClassName;
    ::RegisterClassW(&wc);
}

bool Contains(const CRect& r, CPoint p)
{
    return r.PtInRect(p);
}
} // namespace

IMPLEMENT_DYNAMIC(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_LBN_SELCHANGE(GridControlLibDetail::kDropListId, OnDropListChosen)
END_MESSAGE_MAP()

CVirtualGridCtrl::CVirtualGridCtrl() = default;

CVirtualGridCtrl::~CVirtualGridCtrl()
{
    // Cleared first, so that a focus loss during the teardown stops in EditFocusLost instead of
    // applying the edit.
    m_bEditing = FALSE;
    if (m_hWnd && ::IsWindow(m_hWnd))
        DestroyWindow(); // the editor and its list go with it, while this object is whole
}

BOOL CVirtualGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    RegisterGridClass();
    return CWnd::CreateEx(0, ClassName, _T(""), style | WS_CHILD, rect, parent, id);
}

// ---- columns and rows -----------------------------------------------------------------

void CVirtualGridCtrl::SetColCount(int count)
{
    count = std::max(count, 0);
    if (m_bEditing && m_cellEdit.Col >= count)
        CancelEdit();
    m_columns.resize((size_t)count);
    // The inner max keeps the bounds in order for a count of 0, where they become 0 and 0. The
    // focus is moved without a GRIDN_FOCUS_CHANGED.
    m_cellFocused.Col = std::clamp(m_cellFocused.Col, 0, std::max(count - 1, 0));
    if (m_hWnd)
        Invalidate(FALSE);
}

// The pointer leads into m_columns, so do not keep it across AddColumn or SetColCount.
CGridColumn* CVirtualGridCtrl::GetColumn(int col)
{
    return col >= 0 && col < GetColCount() ? &m_columns[(size_t)col] : nullptr;
}

const CGridColumn* CVirtualGridCtrl::GetColumn(int col) const
{
    return col >= 0 && col < GetColCount() ? &m_columns[(size_t)col] : nullptr;
}

int CVirtualGridCtrl::AddColumn(LPCTSTR caption, int width, LPCTSTR fieldName)
{
    CGridColumn column;
    column.SetCaption(caption);
    column.SetWidth(width);
    column.SetFieldName(fieldName);
    m_columns.push_back(column);
    if (m_hWnd)
        Invalidate(FALSE);
    return GetColCount() - 1;
}

void CVirtualGridCtrl::SetRowCount(int count)
{
    m_nRowCount = std::max(count, 0);
    if (m_bEditing && m_cellEdit.Row >= m_nRowCount)
        CancelEdit();
    // With the focus on row 7 and a new count of 5, the focus drops to row 4; like the column
    // clamp, this sends no notification.
    m_cellFocused.Row = std::clamp(m_cellFocused.Row, 0, std::max(m_nRowCount - 1, 0));
    if (m_hWnd)
        Invalidate(FALSE);
}

void CVirtualGridCtrl::SetFixedCount(int count)
{
    m_nFixedCount = std::clamp(count, 0, 1);
    if (m_hWnd)
        Invalidate(FALSE);
}

// ---- focus and geometry ---------------------------------------------------------------

BOOL CVirtualGridCtrl::IsCellValid(const CGridCell& cell) const
{
    return cell.Col >= 0 && cell.Col < GetColCount() && cell.Row >= 0 && cell.Row < GetRowCount();
}

// An invalid cell or a refused edit leaves the focus where it was. Focusing the cell that is
// already focused still notifies the parent.
void CVirtualGridCtrl::SetCellFocused(const CGridCell& cell)
{
    if (!IsCellValid(cell))
        return;
    // Focusing the edited cell itself leaves its editor open.
    if (m_bEditing && cell != m_cellEdit && !EndEdit())
        return;
    m_cellFocused = cell;
    SetInputMode();
    if (m_hWnd)
        Invalidate(FALSE);
    GridNotifyInfo info;
    info.nCol = cell.Col;
    info.nRow = cell.Row;
    SendNotify(info, GRIDN_FOCUS_CHANGED);
}

void CVirtualGridCtrl::SetCursor(const CGridCell& cell, BOOL, BOOL)
{
    SetCellFocused(cell);
}

// Column and row are found independently, so a point in the header can have a column and row -1. A
// column owns its left edge but not its right: with two columns of 64, x = 64 is column 1.
CGridCell CVirtualGridCtrl::GetCellAt(int x, int y) const
{
    CGridCell cell(-1, -1);
    int left = 0;
    for (int c = 0; c < GetColCount() && x >= 0; ++c)
    {
        const int width = m_columns[(size_t)c].GetWidth();
        if (x >= left && x < left + width)
        {
            cell.Col = c;
            break;
        }
        left += width;
    }
    // Tested before dividing because integer division rounds toward zero: with a 20 pixel header,
    // y = 10 would give -10 / 18 = 0 and hit row 0, while y = 38 rightly gives 18 / 18 = 1.
    if (y >= HeaderHeight())
    {
        const int row = (y - HeaderHeight()) / ZV_GRID_ROW_HEIGHT;
        if (row < GetRowCount())
            cell.Row = row;
    }
    return cell;
}

CRect CVirtualGridCtrl::GetCellRect(const CGridCell& cell) const
{
    if (!IsCellValid(cell))
        return CRect();
    int left = 0;
    for (int c = 0; c < cell.Col; ++c)
        left += m_columns[(size_t)c].GetWidth();
    const int top = HeaderHeight() + cell.Row * ZV_GRID_ROW_HEIGHT;
    return CRect(left, top, left + m_columns[(size_t)cell.Col].GetWidth(), top + ZV_GRID_ROW_HEIGHT);
}

BOOL CVirtualGridCtrl::HasFocusWithin() const
{
    // A null focus must leave early, or it would equal the null m_hWnd of a grid that has no
    // window.
    HWND focus = ::GetFocus();
    if (!focus)
        return FALSE;
    return focus == m_hWnd || (m_pEdit && focus == m_pEdit->m_hWnd) ||
           (m_pDropList && focus == m_pDropList->m_hWnd);
}

// At an edge the clamp yields the current cell, which SetCellFocused then focuses and reports
// again.
void CVirtualGridCtrl::MoveFocus(int dCol, int dRow)
{
    CGridCell cell(std::clamp(m_cellFocused.Col + dCol, 0, std::max(GetColCount() - 1, 0)),
                   std::clamp(m_cellFocused.Row + dRow, 0, std::max(GetRowCount() - 1, 0)));
    SetCellFocused(cell);
}

void CVirtualGridCtrl::MoveToNextCell()
{
    CGridCell next(m_cellFocused.Col + 1, m_cellFocused.Row);
    // With 3 columns, (2, 0) is followed by (0, 1).
    if (next.Col >= GetColCount())
        next = CGridCell(0, next.Row + 1);
    SetCellFocused(next); // past the last cell nothing moves
}

void CVirtualGridCtrl::MoveToNextRow()
{
    SetCellFocused(CGridCell(m_cellFocused.Col, m_cellFocused.Row + 1));
}

// ---- editing --------------------------------------------------------------------------

void CVirtualGridCtrl::SetAllowEdit(BOOL allow)
{
    m_bAllowEdit = allow ? TRUE : FALSE;
    // The text typed so far is discarded, not applied.
    if (!m_bAllowEdit)
        CancelEdit();
}

BOOL CVirtualGridCtrl::IsCellReadOnly(const CGridCell& cell) const
{
    const CGridColumn* column = GetColumn(cell.Col);
    return !column || column->GetReadOnly();
}

BOOL CVirtualGridCtrl::CanEditCell(const CGridCell& cell) const
{
    return m_bAllowEdit && IsCellValid(cell) && !IsCellReadOnly(cell);
}

// The CEdit object can outlast its window, so both are checked; on null ShowEdit creates a new
// editor.
CEdit* CVirtualGridCtrl::GetEditWnd() const
{
    return m_pEdit && m_pEdit->m_hWnd ? m_pEdit.get() : nullptr;
}

CListBox* CVirtualGridCtrl::GetDropListWnd() const
{
    return m_pDropList && m_pDropList->m_hWnd ? m_pDropList.get() : nullptr;
}

// Passing FALSE applies the text, so the parent may refuse and the editor may stay open;
// CancelEdit is the way to discard.
void CVirtualGridCtrl::SetEditing(BOOL editing)
{
    if (editing)
        ShowEdit(nullptr);
    else
        EndEdit();
}

// Opens the editor on the focused cell with its edit text, all of it selected, or with
// the character that the user typed on the cell.
void CVirtualGridCtrl::ShowEdit(const CString* startText)
{
    if (m_bEditing || !m_hWnd || !CanEditCell(m_cellFocused))
        return;
    SetInputMode();
    // Checked again so that whatever SetInputMode changed is respected before the editor is
    // filled.
    if (m_bEditing || !CanEditCell(m_cellFocused))
        return;
    if (!GetEditWnd())
    {
        // Created at first use, hidden and without size; UpdateEdit places and shows it. On
        // failure the pointer is reset and no edit begins.
        m_pEdit = std::make_unique<CGridInplaceEdit>(*this);
        if (!m_pEdit->Create(_T("Edit"), _T(""), WS_CHILD | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, kEditId))
        {
            m_pEdit.reset();
            return;
        }
    }
    m_cellEdit = m_cellFocused;
    // The box is shared by the columns, so the style is set anew for the cell being opened.
    m_pEdit->m_style = GetColumn(m_cellEdit.Col)->GetEditStyle();
    const CString text = startText ? *startText : GetEditText(m_cellEdit);
    m_pEdit->SetWindowText(text);
    // After a typed character the caret goes behind it, so further typing continues the text;
    // selecting everything instead lets typing replace the old text.
    if (startText)
        m_pEdit->SetSel(text.GetLength(), text.GetLength());
    else
        m_pEdit->SetSel(0, -1);
    // Must be set before UpdateEdit, which returns at once when no edit is open.
    m_bEditing = TRUE;
    UpdateEdit(TRUE);
}

void CVirtualGridCtrl::UpdateEdit(BOOL activate)
{
    if (!m_bEditing || !GetEditWnd())
        return;
    const CRect r = GetCellRect(m_cellEdit);
    m_pEdit->MoveWindow(r.left, r.top, r.Width(), r.Height(), FALSE);
    m_pEdit->ShowWindow(SW_SHOW);
    if (activate)
        m_pEdit->SetFocus();
}

void CVirtualGridCtrl::HideEdit()
{
    // Read before the windows are hidden, since that can move the focus. The grid takes the focus
    // back only from its editor or list; when the edit ended because the user went to another
    // window, the focus stays there.
    const BOOL hadFocus = HasFocusWithin() && ::GetFocus() != m_hWnd;
    CloseDropList();
    // Cleared before the editor is hidden, so that the focus loss this may cause is ignored by
    // EditFocusLost and does not apply the text.
    m_bEditing = FALSE;
    if (GetEditWnd())
        m_pEdit->ShowWindow(SW_HIDE);
    if (hadFocus && m_hWnd)
        SetFocus();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CVirtualGridCtrl::CancelEdit()
{
    if (m_bEditing)
        HideEdit();
}

// The record goes by address in a synchronous call, so the caller sees what the parent wrote into
// it. Without a window or parent the answer is 0, which ApplyEdit takes as consent.
LRESULT CVirtualGridCtrl::SendNotify(GridNotifyInfo& info, int code)
{
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    info.hdr.code = code;
    HWND parent = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
    return parent ? ::SendMessageW(parent, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info)) : 0;
}

// Asks the parent, stores the text, then closes the editor. TRUE means that no edit is left open;
// FALSE means that the text was refused or that the edit could not be applied now, so callers must
// not move on.
BOOL CVirtualGridCtrl::ApplyEdit()
{
    if (!m_bEditing)
        return TRUE;
    if (IsEditLocked() || !GetEditWnd())
        return FALSE;
    // Held until the method returns. If a handler shows a message box, for instance, the editor
    // loses the focus, and the lock keeps EditFocusLost from applying the same text a second time.
    CEditLock lock(*this);
    m_bEditRefused = FALSE;
    CString text;
    m_pEdit->GetWindowText(text);
    // Copied, because the calls below can run code that changes m_cellEdit.
    const CGridCell cell = m_cellEdit;

    GridNotifyInfo validate;
    validate.nCol = cell.Col;
    validate.nRow = cell.Row;
    validate.strText = text;
    if (SendNotify(validate, GRIDN_VALIDATE_EDIT) == 2)
    {
        m_bEditRefused = TRUE;
        return FALSE;
    }
    // The parent may have rewritten the text: for a typed " 5 " it can leave "5" in the record,
    // and "5" is what gets stored.
    text = validate.strText;
    SetEditText(cell, text);
    if (!m_bEditing)
        return TRUE; // the grid closed the edit itself
    // SetFocusedEditText was called while the text was being stored: the editor stays open with
    // the replacement.
    if (m_bEditRefused)
        return FALSE;
    HideEdit();
    return TRUE;
}

void CVirtualGridCtrl::SetFocusedEditText(const CString& text)
{
    if (!m_bEditing || !GetEditWnd())
        return;
    m_pEdit->SetWindowText(text);
    m_pEdit->SetSel(0, -1);
    // During an apply a replaced text counts as a refusal; at other times it just changes what the
    // editor shows.
    if (IsEditLocked())
        m_bEditRefused = TRUE;
}

BOOL CVirtualGridCtrl::EndEdit()
{
    return ApplyEdit();
}

void CVirtualGridCtrl::EditButtonPress(const CGridCell& cell)
{
    GridNotifyInfo info;
    info.nCol = cell.Col;
    info.nRow = cell.Row;
    // The parent gets the text as it stands in the editor, not yet applied to the cell.
    if (GetEditWnd())
        m_pEdit->GetWindowText(info.strText);
    SendNotify(info, GRIDN_EDITBUTTON);
}

// ---- the editor's keys, button, list and focus ----------------------------------------

void CVirtualGridCtrl::EditKey(UINT key)
{
    switch (key)
    {
    case VK_RETURN:
        EndEdit();
        break;
    case VK_ESCAPE:
        // Escape works in two steps: the first closes an open list, the next discards the edit.
        if (GetDropListWnd() && m_pDropList->IsWindowVisible())
            CloseDropList();
        else
            CancelEdit();
        break;
    case VK_TAB:
        // The focus moves only once the edit has closed, so a refused text keeps the user in its
        // cell.
        if (EndEdit())
            MoveToNextCell();
        break;
    case VK_UP:
    case VK_DOWN:
        if (EndEdit())
            MoveFocus(0, key == VK_UP ? -1 : 1);
        break;
    case VK_F4:
        if (m_pEdit->m_style == gePickList)
            EditButtonClicked();
        break;
    default:
        break;
    }
}

// Leaving the grid applies the edit. A null window, as when another program takes the focus,
// counts as leaving too.
void CVirtualGridCtrl::EditFocusLost(HWND newFocus)
{
    if (!m_bEditing || IsEditLocked())
        return;
    if (newFocus == m_hWnd || (GetDropListWnd() && newFocus == m_pDropList->m_hWnd))
        return; // still inside the grid: its own click decides
    EndEdit();
}

void CVirtualGridCtrl::EditButtonClicked()
{
    if (!m_bEditing)
        return;
    if (m_pEdit->m_style == gePickList)
    {
        if (GetDropListWnd() && m_pDropList->IsWindowVisible())
            CloseDropList();
        else
            DropList();
    }
    else if (m_pEdit->m_style == geEllipsis)
        EditButtonPress(m_cellEdit);
}

void CVirtualGridCtrl::DropList()
{
    const CGridColumn* column = GetColumn(m_cellEdit.Col);
    if (!column)
        return;
    if (!GetDropListWnd())
    {
        m_pDropList = std::make_unique<CListBox>();
        // LBS_NOTIFY makes the list send LBN_SELCHANGE, on which OnDropListChosen depends.
        if (!m_pDropList->Create(_T("ListBox"), _T(""), WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                                 CRect(0, 0, 0, 0), this, kDropListId))
        {
            m_pDropList.reset();
            return;
        }
    }
    const CStringArray& items = column->GetPickList();
    // Refilled at each opening, since one list box serves the pick lists of different columns.
    m_pDropList->ResetContent();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        m_pDropList->AddString(items.GetAt(i));
    CString current;
    m_pEdit->GetWindowText(current);
    // A text that is not in the list gives -1, and SetCurSel(-1) leaves nothing selected.
    m_pDropList->SetCurSel(m_pDropList->FindStringExact(-1, current));
    const CRect cell = GetCellRect(m_cellEdit);
    // At least one item high, so an empty pick list still shows.
    const int height =
        std::max<int>(1, (int)items.GetSize()) * (int)m_pDropList->SendMessage(LB_GETITEMHEIGHT);
    m_pDropList->MoveWindow(cell.left, cell.bottom, cell.Width(), height, FALSE);
    m_pDropList->ShowWindow(SW_SHOW);
}

void CVirtualGridCtrl::CloseDropList()
{
    if (!GetDropListWnd() || !m_pDropList->IsWindowVisible())
        return;
    // Read before hiding; a focus on the list goes back to the editor so that typing can continue.
    const BOOL hadFocus = ::GetFocus() == m_pDropList->m_hWnd;
    m_pDropList->ShowWindow(SW_HIDE);
    if (hadFocus && GetEditWnd())
        m_pEdit->SetFocus();
}

// Puts the chosen text into the editor and leaves the edit open: the cell changes when the edit is
// applied, after the parent has been asked.
void CVirtualGridCtrl::OnDropListChosen()
{
    if (!m_bEditing || !GetDropListWnd())
        return;
    const int chosen = m_pDropList->GetCurSel();
    if (chosen < 0)
        return;
    CString text;
    m_pDropList->GetText(chosen, text);
    m_pEdit->SetWindowText(text);
    m_pEdit->SetSel(0, -1);
    CloseDropList();
    m_pEdit->SetFocus();
}

// ---- the mouse and the keys -----------------------------------------------------------

// The editor or its open list under a client point: while the grid holds the mouse, its
// own children still get their clicks.
HWND CVirtualGridCtrl::ChildAt(CPoint point) const
{
    // The list comes first because it lies over the cells below the edited one.
    if (GetDropListWnd() && m_pDropList->IsWindowVisible())
    {
        CRect r;
        m_pDropList->GetClientRect(&r);
        const CRect cell = GetCellRect(m_cellEdit);
        // Moves the rectangle to the lower left corner of the cell, where DropList placed the
        // list.
        r.OffsetRect(cell.left, cell.bottom);
        if (Contains(r, point))
            return m_pDropList->m_hWnd;
    }
    if (m_bEditing && GetEditWnd() && Contains(GetCellRect(m_cellEdit), point))
        return m_pEdit->m_hWnd;
    return nullptr;
}

// Turns a grid point into the child's own coordinates. With the edited cell at (64, 38) and 18
// high, point (70, 60) becomes (6, 22) for the editor and (6, 4) for the list, which begins one
// cell height lower.
void CVirtualGridCtrl::Forward(HWND child, UINT message, UINT flags, CPoint point)
{
    CRect origin = GetCellRect(m_cellEdit);
    CPoint at(point.x - origin.left, point.y - origin.top);
    if (GetDropListWnd() && child == m_pDropList->m_hWnd)
        at.y -= origin.Height();
    ::SendMessageW(child, message, flags, MAKELPARAM(at.x, at.y));
}

void CVirtualGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (HWND child = ChildAt(point))
    {
        // Remembered so that the button release goes to the same child, even if the mouse has left
        // it by then.
        m_hMouseChild = child;
        Forward(child, WM_LBUTTONDOWN, flags, point);
        return;
    }
    CRect client;
    GetClientRect(&client);
    const CGridCell cell = GetCellAt(point.x, point.y);
    if (!Contains(client, point) || cell.Col < 0 || cell.Row < 0)
    {
        // Off the cells (outside the window, while the grid holds the mouse): the edit ends.
        if (m_bEditing)
            EndEdit();
        return;
    }
    if (!HasFocusWithin())
        SetFocus();
    if (m_bEditing && !EndEdit())
        return; // refused: the edit goes on where it was
    // Taken before the focus moves, as the comparison would hold afterwards. The first click on a
    // cell focuses it, the next one opens the editor.
    const BOOL wasFocused = cell == m_cellFocused;
    SetCellFocused(cell);
    // The focus did not arrive or was moved on by the parent during the notification, so the click
    // is dropped.
    if (m_cellFocused != cell)
        return;
    CellClick(cell, flags, point.x, point.y);
    // CellClick may have opened the editor already.
    if (wasFocused && !m_bEditing)
        ShowEdit(nullptr);
}

void CVirtualGridCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    // Cleared along with the read, so one press gets at most one release; IsWindow covers a child
    // destroyed in between.
    if (HWND child = std::exchange(m_hMouseChild, nullptr))
        if (::IsWindow(child))
            Forward(child, WM_LBUTTONUP, flags, point);
}

void CVirtualGridCtrl::OnLButtonDblClk(UINT flags, CPoint point)
{
    if (ChildAt(point))
        return;
    const CGridCell cell = GetCellAt(point.x, point.y);
    if (cell.Col < 0 || cell.Row < 0)
        return;
    GridNotifyInfo info;
    info.nCol = cell.Col;
    info.nRow = cell.Row;
    SendNotify(info, GRIDN_CELL_DBLCLICK);
    // Asked after the notification, because the parent may have moved the focus or opened the
    // editor itself.
    if (cell == m_cellFocused && !m_bEditing)
        ShowEdit(nullptr);
}

void CVirtualGridCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    GridKeyDown(key, flags);
}

void CVirtualGridCtrl::GridKeyDown(UINT key, UINT flags)
{
    switch (key)
    {
    case VK_LEFT:
        MoveFocus(-1, 0);
        break;
    case VK_RIGHT:
        MoveFocus(1, 0);
        break;
    case VK_UP:
        MoveFocus(0, -1);
        break;
    case VK_DOWN:
        MoveFocus(0, 1);
        break;
    case VK_HOME:
        // Home and End step by the whole column count and let MoveFocus clamp: with 4 columns and
        // the focus on column 2, they aim at -2 and 6 and reach 0 and 3.
        MoveFocus(-GetColCount(), 0);
        break;
    case VK_END:
        MoveFocus(GetColCount(), 0);
        break;
    case VK_TAB:
        MoveToNextCell();
        break;
    case VK_RETURN:
    case VK_F2:
        ShowEdit(nullptr);
        break;
    default:
        break;
    }
}

void CVirtualGridCtrl::OnChar(UINT ch, UINT repeat, UINT flags)
{
    // Control characters such as Enter, Tab and Escape arrive here too and must not start an edit
    // with themselves as text.
    if (ch < 0x20 || m_bEditing)
        return;
    const CString typed((wchar_t)ch);
    ShowEdit(&typed);
}

// ---- painting -------------------------------------------------------------------------

void CVirtualGridCtrl::GetCellColors(const CGridCell& cell, CDC* dc)
{
    // The highlight shows only while the grid, its editor or its list has the focus; other cells
    // keep the colours set by OnPaint.
    if (cell == m_cellFocused && HasFocusWithin())
    {
        dc->SetBkColor(m_crHighlight);
        dc->SetTextColor(m_crHighlightText);
    }
}

void CVirtualGridCtrl::OnPaint()
{
    // Emptied first, so cells of removed rows or columns do not linger in the record.
    m_paint.clear();
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < GetColCount(); ++c)
        {
            const CGridCell cell(c, r);
            CDC dc;
            dc.SetBkColor(m_crWindow);
            dc.SetTextColor(m_crWindowText);
            GridCellPaint painted;
            painted.strText = GetCellText(cell);
            // Called after the default colours are set, so whatever it sets on the dc wins and is
            // what gets recorded.
            GetCellColors(cell, &dc);
            painted.crBk = dc.GetBkColor();
            painted.crText = dc.GetTextColor();
            m_paint[{c, r}] = painted;
        }
    ++m_nPaintCount;
}

// Answers from the last paint, not from the current texts; a cell that was not in it gives FALSE
// and leaves the caller's record untouched.
BOOL CVirtualGridCtrl::GetCellPaint(const CGridCell& cell, GridCellPaint& paint) const
{
    auto it = m_paint.find({cell.Col, cell.Row});
    if (it == m_paint.end())
        return FALSE;
    paint = it->second;
    return TRUE;
}

// ---- the editor -----------------------------------------------------------------------

namespace GridControlLibDetail
{
BEGIN_MESSAGE_MAP(CGridInplaceEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_KILLFOCUS()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CGridInplaceEdit::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    // The keys listed go to the grid and not to the edit box, which would otherwise move its caret
    // on Up and Down.
    switch (key)
    {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_TAB:
    case VK_UP:
    case VK_DOWN:
    case VK_F4:
        m_grid.EditKey(key);
        break;
    default:
        Default();
        break;
    }
}

void CGridInplaceEdit::OnKillFocus(CWnd* newFocus)
{
    // The edit box handles its focus loss first, because the grid may hide it in the next call.
    Default();
    m_grid.EditFocusLost(newFocus ? newFocus->m_hWnd : nullptr);
}

void CGridInplaceEdit::OnLButtonDown(UINT flags, CPoint point)
{
    CRect client;
    GetClientRect(&client);
    // In a box 64 pixels wide the button covers x from 48 on. A press there moves neither caret
    // nor selection.
    if (m_style != geSimple && point.x >= client.right - ZV_GRID_EDIT_BUTTON_WIDTH)
    {
        m_grid.EditButtonClicked();
        return;
    }
    if (::GetFocus() != m_hWnd)
        SetFocus();
    Default();
}
} // namespace GridControlLibDetail
