#pragma once
// Button cells: a cell with up to four buttons drawn as frame controls (DrawFrameControl's
// types and states): check boxes, radio buttons, push buttons, scroll arrows. The buttons
// of every cell of a grid share one CBtnDataBase.
#include "TreeGridLib/CGridCellBase.h"
#include "TreeGridLib/TreeGridTypes.h"

// What the button cells of one grid share: the grid they belong to and how they look.
class CBtnDataBase
{
public:
    CTreeGridCtrl* GetGrid() const { return m_pGrid; }
    void SetGrid(CTreeGridCtrl* grid) { m_pGrid = grid; }
    // The depth of a button's etched frame and the space around it, in pixels.
    int GetEtchHeight() const { return m_nEtchHeight; }
    void SetEtchHeight(int height) { m_nEtchHeight = height < 0 ? 0 : height; }
    int GetMargin() const { return m_nMargin; }
    void SetMargin(int margin) { m_nMargin = margin < 0 ? 0 : margin; }
    // The face of the buttons.
    COLORREF GetBtnFaceClr() const { return m_crFace; }
    void SetBtnFaceClr(COLORREF colour) { m_crFace = colour; }

private:
    CTreeGridCtrl* m_pGrid = nullptr;
    int m_nEtchHeight = 0;
    int m_nMargin = 0;
    COLORREF m_crFace = 0xC0C0C0;
};

// How a button sits in its cell.
enum BtnAlignment
{
    btnAlignLeft = 0,
    btnAlignCenter = 1,
    btnAlignRight = 2,
    btnAlignFill = 3 // the whole cell
};

class CGridBtnCellBase : public CGridCellBase
{
    DECLARE_DYNAMIC(CGridBtnCellBase)
public:
    static constexpr int MaxButtons = 4;

    CBtnDataBase* GetBtnDataBase() const { return m_pBtnData; }
    void SetBtnDataBase(CBtnDataBase* data) { m_pBtnData = data; }

    // Sets button index up: its frame-control type (DFC_*), draw state (DFCS_*),
    // alignment (BtnAlignment), width in pixels (0: as high as the cell), radio group
    // (0: none) and text. FALSE for an index out of range.
    BOOL SetupBtns(int index, UINT type, UINT state, int alignment, int width, int radioGroup, LPCTSTR text);
    int GetBtnCount() const;
    UINT GetDrawCtlType(int index) const;
    UINT GetDrawCtlState(int index) const;
    void SetDrawCtlState(int index, UINT state);
    int GetDrawCtlAlign(int index) const;
    int GetDrawCtlWidth(int index) const;
    // The button's rectangle within the cell's rectangle; empty for a button not set up.
    CRect GetBtnRect(int index, const CRect& cellRect) const;
    // The cell's own background, behind and on its buttons, in place of the shared face
    // of the grid's buttons; CLR_DEFAULT_CELL until set.
    void SetOwnBackClr(COLORREF colour);
    COLORREF GetOwnBackClr() const { return m_crOwnBack; }

    // A click on a button: a check box toggles DFCS_CHECKED; a radio button is checked
    // and the others of its group cleared; then ClickedBtn is told.
    BOOL OnClick(CTreeGridCtrl* grid, int row, int col, const CRect& cellRect, CPoint point) override;

protected:
    virtual void ClickedBtn(CTreeGridCtrl* grid, int row, int col, int index, const CRect& cellRect) {}

private:
    struct Btn
    {
        bool used = false;
        UINT type = 0;
        UINT state = 0;
        int align = 0;
        int width = 0;
        int radioGroup = 0;
        CString text;
    };
    Btn m_btns[MaxButtons];
    CBtnDataBase* m_pBtnData = nullptr;
    COLORREF m_crOwnBack = CLR_DEFAULT_CELL;
};

class CGridBtnCell : public CGridBtnCellBase
{
    DECLARE_DYNCREATE(CGridBtnCell)
};

// A cell with a drop-down list: its arrow button (a DFC_SCROLL button) drops the list,
// and the item picked becomes the cell's text.
class CGridBtnCellCombo : public CGridBtnCellBase
{
    DECLARE_DYNCREATE(CGridBtnCellCombo)
public:
    // 0: the text may also be typed; 2: only the list's items (a drop-down list).
    int GetComboStyle() const { return m_nComboStyle; }
    void SetComboStyle(int style) { m_nComboStyle = style; }
    const CStringArray& GetComboString() const { return m_arrItems; }
    void SetComboString(const CStringArray& items) { m_arrItems.Copy(items); }

protected:
    void ClickedBtn(CTreeGridCtrl* grid, int row, int col, int index, const CRect& cellRect) override;

private:
    int m_nComboStyle = 0;
    CStringArray m_arrItems;
};
