#pragma once
// CVirtualGridCtrl: a grid window of the window class "CGridCtrl" that holds no cell
// texts of its own; it asks its virtual operations, cell by cell, what to show, what the
// in-place editor starts with, how an edited text is stored and how a cell is coloured.
//
// The user works it by the window's messages:
// - a click on a cell focuses it (then CellClick); a second click on the focused cell, a
//   double click, Enter, F2 or a typed character opens the in-place editor, when editing
//   is allowed (SetAllowEdit) and the cell is not read-only;
// - in the editor Enter ends the edit, Tab ends it and moves to the next cell, Up and
//   Down end it and move a row, Escape cancels it; a click on another cell or the focus
//   leaving for another window ends it too. A click on the editor's button (styles 1
//   and 2) sends GRIDN_EDITBUTTON or drops the column's pick list; a click on an item of
//   the list puts its text into the editor, which stays open.
// - arrows, Home and End move the focus while no editor is open.
//
// Ending an edit (EndEdit) applies it: GRIDN_VALIDATE_EDIT asks the parent, then
// SetEditText is given the text, then the editor closes. A grid refuses a text by
// putting a text back into the editor (SetFocusedEditText) while the edit is applied:
// the editor then stays open on that text. Cancelling (Escape, CancelEdit) stores nothing.
//
// The grid paints on WM_PAINT: every cell's text and colours (GetCellColors on a fresh
// device context) are kept and can be read back with GetCellPaint.
#include "GridControlLib/CGridColumn.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace GridControlLibDetail
{
class CGridInplaceEdit;
}

class CVirtualGridCtrl : public CWnd
{
    DECLARE_DYNAMIC(CVirtualGridCtrl)
public:
    static constexpr LPCTSTR ClassName = _T("CGridCtrl");

    CVirtualGridCtrl();
    ~CVirtualGridCtrl() override;

    // A child window of the class "CGridCtrl" (registered here when nobody has yet).
    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);

    // ---- columns and rows ----
    int GetColCount() const { return (int)m_columns.size(); }
    void SetColCount(int count);
    // The column, or null for a column out of range.
    CGridColumn* GetColumn(int col);
    const CGridColumn* GetColumn(int col) const;
    // Appends a column; returns its index.
    int AddColumn(LPCTSTR caption, int width, LPCTSTR fieldName = _T(""));
    virtual int GetRowCount() const { return m_nRowCount; }
    void SetRowCount(int count);
    // The fixed rows above the cells: the header of captions (1, the default) or none (0).
    int GetFixedCount() const { return m_nFixedCount; }
    void SetFixedCount(int count);

    // ---- focus and geometry ----
    const CGridCell& GetCellFocused() const { return m_cellFocused; }
    // Focuses the cell, which must lie inside the grid (else nothing changes). An edit
    // open on another cell is ended first; when it is refused the focus stays. The grid
    // is then asked for the focused row's edit styles (SetInputMode).
    void SetCellFocused(const CGridCell& cell);
    // Puts the cursor on the cell: SetCellFocused. center and show ask for the cell to be
    // scrolled into the middle and into view; every row is on the screen here.
    void SetCursor(const CGridCell& cell, BOOL center, BOOL show);
    int GetCol() const { return m_cellFocused.Col; }
    int GetRow() const { return m_cellFocused.Row; }
    // The cell under a client point; column or row -1 off the cells (the header included).
    CGridCell GetCellAt(int x, int y) const;
    // The cell's rectangle in client coordinates (empty for a cell outside the grid).
    CRect GetCellRect(const CGridCell& cell) const;
    BOOL IsCellValid(const CGridCell& cell) const;

    // ---- editing ----
    BOOL GetAllowEdit() const { return m_bAllowEdit; }
    void SetAllowEdit(BOOL allow);
    virtual BOOL IsCellReadOnly(const CGridCell& cell) const;
    BOOL GetEditing() const { return m_bEditing; }
    // TRUE opens the editor on the focused cell (when allowed); FALSE ends the edit.
    void SetEditing(BOOL editing);
    const CGridCell& GetEditCell() const { return m_cellEdit; }
    // The editor's window (null until the first edit) and its drop-down list.
    CEdit* GetEditWnd() const;
    CListBox* GetDropListWnd() const;
    // Brings the open editor in line with its cell (place, button); with activate it
    // also gets the focus.
    void UpdateEdit(BOOL activate);
    // Closes the editor without storing (focus back to the grid when the editor had it).
    void HideEdit();
    void CancelEdit();
    // Applies the open edit (see above); TRUE when the editor closed.
    BOOL ApplyEdit();
    // Puts the text into the open editor, all of it selected (see above).
    void SetFocusedEditText(const CString& text);
    // Held while an edit is being applied, so that an edit is not ended twice.
    BOOL IsEditLocked() const { return m_nEditLock > 0; }

    // ---- painting ----
    // The cell as the last paint left it: FALSE when it was not painted.
    BOOL GetCellPaint(const CGridCell& cell, GridCellPaint& paint) const;
    int GetPaintCount() const { return m_nPaintCount; }

    // ---- what a grid decides, cell by cell ----
    // The edit styles (and pick lists) of the focused row's cells; asked for when the focus
    // moves and before the editor opens.
    virtual void SetInputMode() {}
    virtual CString GetCellText(const CGridCell& cell) { return CString(); }
    virtual CString GetEditText(const CGridCell& cell) { return GetCellText(cell); }
    virtual void SetEditText(const CGridCell& cell, CString& text) {}
    // Called with the library's colours set on dc: window background and text, the
    // focused cell highlighted while the grid has the focus.
    virtual void GetCellColors(const CGridCell& cell, CDC* dc);
    // A click that focused the cell (client point x, y).
    virtual void CellClick(const CGridCell& cell, UINT flags, int x, int y) {}
    // The button of an editor of style 1 was pressed.
    virtual void EditButtonPress(const CGridCell& cell);
    virtual void MoveToNextCell();
    virtual void MoveToNextRow();
    // A key while no editor is open: the focus moves, Enter and F2 open the editor.
    virtual void GridKeyDown(UINT key, UINT flags);
    // The user ends the edit (Enter, Tab, a click elsewhere, the focus leaving): applies
    // it; TRUE when the editor closed.
    virtual BOOL EndEdit();

    // The record the library fills for its notifications, kept until the next one.
    GridNotifyInfo m_NotifyInfo;

protected:
    // Sends the record to the parent (WM_NOTIFY, synchronously) with the grid's window,
    // control id and the code in its header; the parent's answer, 0 without a parent.
    LRESULT SendNotify(GridNotifyInfo& info, int code);
    // The edit lock, held for a scope.
    class CEditLock
    {
    public:
        explicit CEditLock(CVirtualGridCtrl& grid) : m_grid(grid) { ++m_grid.m_nEditLock; }
        ~CEditLock() { --m_grid.m_nEditLock; }
        CEditLock(const CEditLock&) = delete;
        CEditLock& operator=(const CEditLock&) = delete;

    private:
        CVirtualGridCtrl& m_grid;
    };
    // TRUE when the edit applied last was refused (a text put back into the editor).
    BOOL GetEditRefused() const { return m_bEditRefused; }
    BOOL CanEditCell(const CGridCell& cell) const;

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnDropListChosen();
    DECLARE_MESSAGE_MAP()

    COLORREF m_crWindow = 0xFFFFFF;
    COLORREF m_crWindowText = 0x000000;
    COLORREF m_crHighlight = 0xD77800;
    COLORREF m_crHighlightText = 0xFFFFFF;

private:
    friend class GridControlLibDetail::CGridInplaceEdit;
    void ShowEdit(const CString* startText);
    void EditKey(UINT key);
    void EditFocusLost(HWND newFocus);
    void EditButtonClicked();
    void DropList();
    void CloseDropList();
    BOOL HasFocusWithin() const;
    HWND ChildAt(CPoint point) const;
    void Forward(HWND child, UINT message, UINT flags, CPoint point);
    void MoveFocus(int dCol, int dRow);

    std::vector<CGridColumn> m_columns;
    int HeaderHeight() const { return m_nFixedCount * ZV_GRID_HEADER_HEIGHT; }

    int m_nRowCount = 0;
    int m_nFixedCount = 1;
    CGridCell m_cellFocused;
    CGridCell m_cellEdit;
    BOOL m_bAllowEdit = FALSE;
    BOOL m_bEditing = FALSE;
    BOOL m_bEditRefused = FALSE;
    int m_nEditLock = 0;
    std::unique_ptr<GridControlLibDetail::CGridInplaceEdit> m_pEdit;
    std::unique_ptr<CListBox> m_pDropList;
    HWND m_hMouseChild = nullptr; // the child a forwarded button press went to
    std::map<std::pair<int, int>, GridCellPaint> m_paint;
    int m_nPaintCount = 0;
};
