#pragma once
// CTreeGridCtrl: a grid window (class "CTreeGridCtrl") that holds its cells: row 0 is the
// header row, the rows below it carry the tree levels SetTreeInfo gives. Each cell is an
// object of a cell class (CGridCellBase unless SetCellType made it another) with its
// text and colours.
//
// The user works it by the window's messages: a click focuses a cell below the header;
// a click on a button of a button cell works the button (a check box toggles, a combo's
// arrow drops its list); a click on an item of a dropped list makes it the cell's text
// (EndEditCell is told); a double click on a cell tells the parent NM_DBLCLK with the
// cell (NM_TREEGRIDVIEW). The arrow keys move the focus among the cells below the header.
// Painting (WM_PAINT) records every cell's text and colours.
#include "TreeGridLib/CGridCellBase.h"
#include "TreeGridLib/TreeGridTypes.h"

#include <memory>
#include <vector>

class CTreeGridCtrl : public CWnd
{
    DECLARE_DYNCREATE(CTreeGridCtrl)
public:
    static constexpr LPCTSTR ClassName = _T("CTreeGridCtrl");
    // A new grid of the registered run-time class of that name (this class and the
    // classes below it that say so with RegisterClass); null for another name.
    static CTreeGridCtrl* CreateByClassName(LPCSTR className);
    // Makes the class known to CreateByClassName; its CreateObject must give a grid.
    static void RegisterClass(CRuntimeClass* runtimeClass);

    CTreeGridCtrl();
    ~CTreeGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id,
                DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);

    // ---- rows, columns and cells ----
    int GetRowCount() const { return (int)m_rows.size(); }
    // The rows, the header row included; new cells are plain.
    void SetRowCount(int count);
    int GetColumnCount() const { return m_nCols; }
    void SetColumnCount(int count);
    int GetColumnWidth(int col) const;
    void SetColumnWidth(int col, int width);
    BOOL IsValid(int row, int col) const;
    // The cell object, owned by the grid; null outside the grid.
    CGridCellBase* GetCell(int row, int col) const;
    // Makes the cell an object of the class (a CGridCellBase class that can be made by
    // class), keeping its text and colours; a cell of that class already stays as it is.
    // FALSE outside the grid or for another class.
    BOOL SetCellType(int row, int col, CRuntimeClass* cellClass);
    CString GetItemText(int row, int col) const;
    // The cell's text; FALSE outside the grid.
    virtual BOOL SetItemText(int row, int col, LPCTSTR text);
    COLORREF GetItemBkColour(int row, int col) const;
    BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT_CELL);
    COLORREF GetItemFgColour(int row, int col) const;
    BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT_CELL);

    // ---- the tree ----
    // The tree column and the level of every row below the header (levels[i] for row
    // i + 1; a missing level is 1).
    void SetTreeInfo(int treeColumn, const std::vector<int>& levels);
    int GetTreeColumn() const { return m_nTreeCol; }
    // The row's level; 0 for the header and rows outside the grid.
    int GetTreeLevel(int row) const;

    // ---- focus, editing, geometry ----
    CCellID GetFocusCell() const { return m_focus; }
    // Focuses a cell below the header; FALSE (and no change) for another.
    BOOL SetFocusCell(int row, int col);
    // With selection off a click focuses no cell (buttons still work).
    void EnableSelection(BOOL enable = TRUE) { m_bEnableSelection = enable ? TRUE : FALSE; }
    BOOL IsSelectable() const { return m_bEnableSelection; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable) { m_bEditable = editable ? TRUE : FALSE; }
    CRect GetCellRect(int row, int col) const;
    // The cell under a client point; with allowFixedCellCheck FALSE the header row gives
    // no cell. An invalid id off the cells.
    CCellID GetCellFromPt(CPoint point, BOOL allowFixedCellCheck = TRUE) const;
    // The list a combo cell dropped (null until the first); visible while dropped.
    CListBox* GetDropList() const;
    // Drops the items below the cell; the item picked becomes its text.
    void ShowDropList(int row, int col, const CStringArray& items);

    // ---- painting ----
    struct CellPaint
    {
        CString strText;
        COLORREF crBk = 0;
        COLORREF crText = 0;
    };
    BOOL GetCellPaint(int row, int col, CellPaint& paint) const;

protected:
    // A cell's text changed by the user (a combo item picked).
    virtual void EndEditCell(int row, int col, const CString& text) {}

    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnDropListChosen();
    DECLARE_MESSAGE_MAP()

    COLORREF m_crWindow = 0xFFFFFF;
    COLORREF m_crWindowText = 0x000000;
    COLORREF m_crHeader = 0xC0C0C0;

private:
    std::vector<std::vector<std::unique_ptr<CGridCellBase>>> m_rows;
    std::vector<int> m_widths;
    std::vector<int> m_levels;
    int m_nCols = 0;
    int m_nTreeCol = 0;
    CCellID m_focus;
    BOOL m_bEditable = TRUE;
    BOOL m_bEnableSelection = TRUE;
    std::unique_ptr<CListBox> m_pDropList;
    CCellID m_dropCell;
    std::vector<std::vector<CellPaint>> m_paint;
};
