#pragma once
// The cells of a tree grid. A grid keeps one cell object per cell; SetCellType replaces a
// cell by a new object of another cell class, made by its run-time class. A cell holds
// its text and colours; the button cells add buttons drawn as frame controls.
#include "MFC/Afx.h"

class CTreeGridCtrl;

// What a cell shows when no colour of its own is set.
constexpr COLORREF CLR_DEFAULT_CELL = 0xFF000000;

class CGridCellBase : public CObject
{
    DECLARE_DYNCREATE(CGridCellBase)
public:
    CGridCellBase() = default;
    ~CGridCellBase() override = default;

    const CString& GetText() const { return m_strText; }
    virtual void SetText(LPCTSTR text) { m_strText = text ? text : _T(""); }
    COLORREF GetBackClr() const { return m_crBk; }
    void SetBackClr(COLORREF colour) { m_crBk = colour; }
    COLORREF GetTextClr() const { return m_crText; }
    void SetTextClr(COLORREF colour) { m_crText = colour; }

    // A click at a point of the cell's rectangle (client coordinates of the grid): TRUE
    // when the cell handled it (a button), FALSE to let the grid handle it.
    virtual BOOL OnClick(CTreeGridCtrl* grid, int row, int col, const CRect& cellRect, CPoint point);

private:
    CString m_strText;
    COLORREF m_crBk = CLR_DEFAULT_CELL;
    COLORREF m_crText = CLR_DEFAULT_CELL;
};
