/*
 * Keeps a grid of owned cell objects, with an optional tree level per row, and turns mouse and key
 * input into focus moves and edits. Row 0 is the header, so focus and cell clicks start at row 1.
 * A click runs through GetCellFromPt to the cell's OnClick; a list opened by ShowDropList ends in
 * OnDropListChosen, which stores the text and calls EndEditCell. OnPaint resolves texts and
 * colours into m_paint, which GetCellPaint reads. The row vectors, m_widths and m_nCols must agree
 * in width, because lookups check the column against m_nCols alone.
 */
#include "TreeGridLib/CTreeGridCtrl.h"

#include "Win32/Platform.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr UINT kDropListId = 0x7F01;

void RegisterTreeGridClass()
{
    // The address of a static in this module identifies the module, so the class is looked up and
    // registered under the same instance.
    static const int anchor = 0;
    HINSTANCE self = Win32::ModuleFromAddress(&anchor);
    WNDCLASSW wc{};
    // Succeeds once the class is registered, so later grids skip the registration.
    if (::GetClassInfoW(self, CTreeGridCtrl::ClassName, &wc))
        return;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = self;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour index as a class brush only with 1 added.
    wc.hbrBackground = reinterpret_cast<HBRUSH>((INT_PTR)(COLOR_WINDOW + 1));
    wc.lpszClassName = CTreeGridCtrl::ClassName;
    ::RegisterClassW(&wc);
}

std::vector<CRuntimeClass*>& Registered()
{
    // Built on first use, so a static initialiser elsewhere can register a class whatever the
    // order of initialisation.
    static std::vector<CRuntimeClass*> classes;
    return classes;
}
} // namespace

IMPLEMENT_DYNCREATE(CTreeGridCtrl, CWnd)

void CTreeGridCtrl::RegisterClass(CRuntimeClass* runtimeClass)
{
    // Null, unrelated and repeated classes are dropped silently. That lets CreateByClassName
    // register the base class on each call, and it makes the static_cast there valid.
    if (runtimeClass && runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CTreeGridCtrl)) &&
        std::find(Registered().begin(), Registered().end(), runtimeClass) == Registered().end())
        Registered().push_back(runtimeClass);
}

// Compares names exactly, case included, and returns null for an unknown name. The grid keeps no
// reference to the new object, so the caller owns it.
CTreeGridCtrl* CTreeGridCtrl::CreateByClassName(LPCSTR className)
{
    if (!className)
        return nullptr;
    RegisterClass(RUNTIME_CLASS(CTreeGridCtrl));
    for (CRuntimeClass* c : Registered())
        if (std::strcmp(c->m_lpszClassName, className) == 0)
            return static_cast<CTreeGridCtrl*>(c->CreateObject());
    return nullptr;
}

BEGIN_MESSAGE_MAP(CTreeGridCtrl, CWnd)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_LBN_SELCHANGE(kDropListId, OnDropListChosen)
END_MESSAGE_MAP()

CTreeGridCtrl::CTreeGridCtrl() = default;

CTreeGridCtrl::~CTreeGridCtrl()
{
    // The list is a child window of the grid, so it goes first. The handle checks cover a grid or
    // list that never got a window.
    if (m_pDropList && m_pDropList->m_hWnd)
        m_pDropList->DestroyWindow();
    if (m_hWnd)
        DestroyWindow();
}

BOOL CTreeGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    // Must come before CreateEx, which finds the window class by its name.
    RegisterTreeGridClass();
    return CWnd::CreateEx(0, ClassName, _T(""), style | WS_CHILD, rect, parent, id);
}

// ---- rows, columns and cells ------------------------------------------------------------

void CTreeGridCtrl::SetRowCount(int count)
{
    count = std::max(count, 0);
    const size_t old = m_rows.size();
    // Shrinking destroys the cells of the dropped rows. Growing adds empty rows, which the loop
    // fills with plain cells: from 2 to 5 rows with 3 columns, rows 2, 3 and 4 get three cells
    // each.
    m_rows.resize((size_t)count);
    for (size_t r = old; r < m_rows.size(); ++r)
        for (int c = 0; c < m_nCols; ++c)
            m_rows[r].push_back(std::make_unique<CGridCellBase>());
    // A focus in a dropped row is cleared, not moved to the last row left.
    if (m_focus.row >= count)
        m_focus = CCellID();
    if (m_hWnd)
        Invalidate(FALSE);
}

void CTreeGridCtrl::SetColumnCount(int count)
{
    count = std::max(count, 0);
    for (auto& row : m_rows)
    {
        // Resizing leaves null pointers in the new columns. They are filled at once because
        // OnPaint and OnLButtonDown use a cell without a null check.
        row.resize((size_t)count);
        for (auto& cell : row)
            if (!cell)
                cell = std::make_unique<CGridCellBase>();
    }
    // Columns that remain keep their widths; new ones start at the default.
    m_widths.resize((size_t)count, ZV_TREEGRID_DEFAULT_COL_WIDTH);
    m_nCols = count;
    if (m_focus.col >= count)
        m_focus = CCellID();
    if (m_hWnd)
        Invalidate(FALSE);
}

int CTreeGridCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < m_nCols ? m_widths[(size_t)col] : 0;
}

void CTreeGridCtrl::SetColumnWidth(int col, int width)
{
    // A negative width becomes 0, and a column of width 0 can never be hit in GetCellFromPt.
    if (col >= 0 && col < m_nCols)
        m_widths[(size_t)col] = std::max(width, 0);
}

BOOL CTreeGridCtrl::IsValid(int row, int col) const
{
    return row >= 0 && row < GetRowCount() && col >= 0 && col < m_nCols;
}

// The grid keeps ownership. The pointer dies when SetCellType replaces the cell or its row or
// column is removed.
CGridCellBase* CTreeGridCtrl::GetCell(int row, int col) const
{
    return IsValid(row, col) ? m_rows[(size_t)row][(size_t)col].get() : nullptr;
}

BOOL CTreeGridCtrl::SetCellType(int row, int col, CRuntimeClass* cellClass)
{
    if (!IsValid(row, col) || !cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    // A cell of the class already keeps itself, buttons and states included.
    if (m_rows[(size_t)row][(size_t)col]->GetRuntimeClass() == cellClass)
        return TRUE;
    // The unique_ptr holds the new object until the cast has shown that it is a cell, so a failed
    // cast frees it.
    std::unique_ptr<CObject> made(cellClass->CreateObject());
    auto* cell = dynamic_cast<CGridCellBase*>(made.get());
    if (!cell)
        return FALSE;
    // Ownership passes to the slot below; without the release the object would be deleted twice.
    made.release();
    std::unique_ptr<CGridCellBase>& slot = m_rows[(size_t)row][(size_t)col];
    // Text and both colours move to the new cell before the reset destroys the old one.
    cell->SetText(slot->GetText());
    cell->SetBackClr(slot->GetBackClr());
    cell->SetTextClr(slot->GetTextClr());
    slot.reset(cell);
    // Hiding the list cancels a pending choice for the replaced cell, since OnDropListChosen
    // ignores a hidden list.
    if (m_dropCell == CCellID(row, col) && GetDropList())
        m_pDropList->ShowWindow(SW_HIDE);
    return TRUE;
}

CString CTreeGridCtrl::GetItemText(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : CString();
}

BOOL CTreeGridCtrl::SetItemText(int row, int col, LPCTSTR text)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetText(text);
    if (m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

// CLR_DEFAULT_CELL is the answer both for a cell without a colour of its own and for a position
// outside the grid.
COLORREF CTreeGridCtrl::GetItemBkColour(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : CLR_DEFAULT_CELL;
}

BOOL CTreeGridCtrl::SetItemBkColour(int row, int col, COLORREF colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetBackClr(colour);
    return TRUE;
}

COLORREF CTreeGridCtrl::GetItemFgColour(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : CLR_DEFAULT_CELL;
}

BOOL CTreeGridCtrl::SetItemFgColour(int row, int col, COLORREF colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetTextClr(colour);
    return TRUE;
}

// ---- the tree -----------------------------------------------------------------------------

void CTreeGridCtrl::SetTreeInfo(int treeColumn, const std::vector<int>& levels)
{
    m_nTreeCol = std::max(treeColumn, 0);
    m_levels = levels;
}

// The header and rows outside the grid give 0. Row r reads entry r - 1, and a missing or
// non-positive entry counts as 1: with levels {1, 2, 0}, row 2 gives 2 and row 3 gives 1.
int CTreeGridCtrl::GetTreeLevel(int row) const
{
    if (row < 1 || row >= GetRowCount())
        return 0;
    const size_t i = (size_t)(row - 1);
    return i < m_levels.size() && m_levels[i] > 0 ? m_levels[i] : 1;
}

// ---- focus and geometry ---------------------------------------------------------------------

BOOL CTreeGridCtrl::SetFocusCell(int row, int col)
{
    // The header row never takes the focus; a refused call leaves the old focus in place.
    if (row < 1 || !IsValid(row, col))
        return FALSE;
    m_focus = CCellID(row, col);
    if (m_hWnd)
        Invalidate(FALSE);
    return TRUE;
}

CRect CTreeGridCtrl::GetCellRect(int row, int col) const
{
    if (!IsValid(row, col))
        return CRect();
    // The left edge is the sum of the widths before the column: with widths 50 and 80, column 1
    // spans 50 to 130.
    int left = 0;
    for (int c = 0; c < col; ++c)
        left += m_widths[(size_t)c];
    const int top = row * ZV_TREEGRID_ROW_HEIGHT;
    return CRect(left, top, left + m_widths[(size_t)col], top + ZV_TREEGRID_ROW_HEIGHT);
}

CCellID CTreeGridCtrl::GetCellFromPt(CPoint point, BOOL allowFixedCellCheck) const
{
    // Tested before the division, which rounds towards zero and would put a small negative y in
    // row 0.
    if (point.y < 0 || point.x < 0)
        return CCellID();
    const int row = point.y / ZV_TREEGRID_ROW_HEIGHT;
    if (row == 0 && !allowFixedCellCheck)
        return CCellID();
    int left = 0;
    for (int c = 0; c < m_nCols; ++c)
    {
        // A right edge belongs to the next column: with widths 50 and 80, x = 49 is column 0, x =
        // 50 is column 1 and x = 130 is outside.
        if (point.x < left + m_widths[(size_t)c])
            return row < GetRowCount() ? CCellID(row, c) : CCellID();
        left += m_widths[(size_t)c];
    }
    return CCellID();
}

// ---- the dropped list -------------------------------------------------------------------------

CListBox* CTreeGridCtrl::GetDropList() const
{
    // Non-null only while the list has a live window, so callers may use m_pDropList directly
    // after this check.
    return m_pDropList && m_pDropList->m_hWnd ? m_pDropList.get() : nullptr;
}

void CTreeGridCtrl::ShowDropList(int row, int col, const CStringArray& items)
{
    if (!m_hWnd || !IsValid(row, col))
        return;
    // One list window serves all cells. If creating it fails, the object is dropped and the next
    // call tries again.
    if (!GetDropList())
    {
        m_pDropList = std::make_unique<CListBox>();
        // LBS_NOTIFY makes the list report selection changes, which the message map routes to
        // OnDropListChosen by kDropListId.
        if (!m_pDropList->Create(_T("ListBox"), _T(""), WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY,
                                 CRect(0, 0, 0, 0), this, kDropListId))
        {
            m_pDropList.reset();
            return;
        }
    }
    m_dropCell = CCellID(row, col);
    m_pDropList->ResetContent();
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        m_pDropList->AddString(items.GetAt(i));
    // If the cell's text is not among the items the search gives -1, and SetCurSel(-1) leaves
    // nothing selected.
    m_pDropList->SetCurSel(m_pDropList->FindStringExact(-1, GetItemText(row, col)));
    const CRect cell = GetCellRect(row, col);
    // Room for at least one line: at an item height of 16, four items give 64 and an empty list
    // 16.
    const int height =
        std::max<int>(1, (int)items.GetSize()) * (int)m_pDropList->SendMessage(LB_GETITEMHEIGHT);
    m_pDropList->MoveWindow(cell.left, cell.bottom, cell.Width(), height, FALSE);
    m_pDropList->ShowWindow(SW_SHOW);
}

void CTreeGridCtrl::OnDropListChosen()
{
    if (!GetDropList() || !m_pDropList->IsWindowVisible())
        return;
    const int chosen = m_pDropList->GetCurSel();
    const CCellID cell = m_dropCell;
    // The grid may have shrunk since the list opened, so the remembered cell is checked again.
    if (chosen < 0 || !IsValid(cell.row, cell.col))
        return;
    CString text;
    m_pDropList->GetText(chosen, text);
    m_pDropList->ShowWindow(SW_HIDE);
    // The qualified call stores the text through this class's own version; EndEditCell then gets
    // the same text, which CTreeGridCtrlForDataSet passes to its data set.
    CTreeGridCtrl::SetItemText(cell.row, cell.col, text);
    EndEditCell(cell.row, cell.col, text);
}

// ---- the mouse and painting ---------------------------------------------------------------------

void CTreeGridCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_hWnd && ::GetFocus() != m_hWnd)
        SetFocus(); // the keys come to the grid the user clicked
    // A click on the grid closes an open list without taking a choice from it.
    if (GetDropList() && m_pDropList->IsWindowVisible())
        m_pDropList->ShowWindow(SW_HIDE);
    const CCellID id = GetCellFromPt(point);
    if (id.row < 1 || !id.IsValid())
        return;
    if (m_bEnableSelection)
        SetFocusCell(id.row, id.col);
    // Selection and editing are separate switches: a read-only grid still moves the focus, but its
    // cells get no click.
    if (!m_bEditable)
        return;
    GetCell(id.row, id.col)->OnClick(this, id.row, id.col, GetCellRect(id.row, id.col), point);
}

void CTreeGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    const CCellID id = GetCellFromPt(point);
    // Lives on the stack, which is enough because SendMessage returns after the parent has handled
    // it. A double click off the cells is sent too, with the values of an empty CCellID.
    NM_TREEGRIDVIEW info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    info.hdr.code = (UINT)NM_DBLCLK;
    info.iRow = id.row;
    info.iColumn = id.col;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, (WPARAM)GetDlgCtrlID(), reinterpret_cast<LPARAM>(&info));
}

void CTreeGridCtrl::OnKeyDown(UINT key, UINT, UINT)
{
    if (!m_focus.IsValid())
        return;
    int row = m_focus.row, col = m_focus.col;
    switch (key)
    {
    case VK_UP:
        --row;
        break;
    case VK_DOWN:
        ++row;
        break;
    case VK_LEFT:
        --col;
        break;
    case VK_RIGHT:
        ++col;
        break;
    default:
        return;
    }
    // Moves stop at the edges: with 5 rows, Down from row 4 gives 5 and is clamped to 4. The inner
    // max calls keep the upper bound from falling below the lower one, which std::clamp requires;
    // SetFocusCell refuses a cell that does not exist.
    SetFocusCell(std::clamp(row, 1, std::max(GetRowCount() - 1, 1)),
                 std::clamp(col, 0, std::max(m_nCols - 1, 0)));
}

void CTreeGridCtrl::OnPaint()
{
    m_paint.assign((size_t)GetRowCount(), std::vector<CellPaint>((size_t)m_nCols));
    for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < m_nCols; ++c)
        {
            const CGridCellBase* cell = GetCell(r, c);
            CellPaint& p = m_paint[(size_t)r][(size_t)c];
            p.strText = cell->GetText();
            // Only the background default differs for the header; a cell's own colour wins over
            // either default.
            const COLORREF bk = r == 0 ? m_crHeader : m_crWindow;
            p.crBk = cell->GetBackClr() == CLR_DEFAULT_CELL ? bk : cell->GetBackClr();
            p.crText = cell->GetTextClr() == CLR_DEFAULT_CELL ? m_crWindowText : cell->GetTextClr();
        }
}

BOOL CTreeGridCtrl::GetCellPaint(int row, int col, CellPaint& paint) const
{
    // Checked against m_paint, not the grid, because the snapshot keeps the size of the last
    // paint: a row added since then gives FALSE.
    if (row < 0 || col < 0 || (size_t)row >= m_paint.size() || (size_t)col >= m_paint[(size_t)row].size())
        return FALSE;
    paint = m_paint[(size_t)row][(size_t)col];
    return TRUE;
}
