#pragma once
// CGridCtrl_MultiChoose: a data-set grid in which the user chooses several rows at once,
// with Ctrl and Shift held as in a list box, and whose parent hears of plain clicks
// (GRIDN_MULTICHOOSE_CLICK, with the rows chosen before the click) and right clicks
// (GRIDN_MULTICHOOSE_RCLICK). Made by its class name as well. Cell texts and editing are
// the libraries'.
//
// The chosen rows are grid rows (from 0), kept ascending without repeats; the caller maps
// them to data-set rows (row + 1). Rows, and an anchor, that the bound set no longer has
// (left from a longer set) are dropped before they are used or handed out.
//
// Colours of the focused row and of chosen rows come from "\SysData\GridCtrlInfo.ini",
// section "MultiColor", read once when the grid is made. A failure while colouring a
// cell is logged and the cell keeps the colours set so far.
#include "CommonUiLib/CGridCtrl_ParmsValue.h"

class CGridCtrl_MultiChoose : public CGridCtrl_ParmsValue
{
    DECLARE_DYNCREATE(CGridCtrl_MultiChoose)
public:
    CGridCtrl_MultiChoose();
    ~CGridCtrl_MultiChoose() override;

    // Switches the mode; switching it off empties the chosen rows.
    void NeedMultiChoose(int on);
    // 1 when more than one row is chosen.
    int IsInMultiChoose();
    // The chosen rows, ascending, into rows (emptied first); 1.
    int GetMultiChooseRowArr(CUIntArray& rows);
    // The focused row alone becomes the choice.
    void ReSetMultiSel();
    // Focuses the cell and makes its row the anchor and the choice.
    virtual void SetCellFocused(CGridCell& cell);
    virtual void RemoveMultiChooseArray();
    // The Ctrl/Shift rules for a row the caller moved to without a click.
    virtual void Add2Arr(int row);

    BOOL PreTranslateMessage(MSG* msg) override;
    void GetCellColors(const CGridCell& cell, CDC* dc) override;
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;
    void RButtonClick() override;

protected:
    DECLARE_MESSAGE_MAP()

    int m_nLastRow = -1; // the row of the last click: the anchor of Ctrl and Shift
    COLORREF m_crCurChooseBak = 0xF23336;
    COLORREF m_crCurChooseFro = 0xFFFFFF;
    int m_bMultiChoose = 0;
    CUIntArray m_arrMultiChoose;

private:
    // Inserts the row at its place; 0 when it was chosen already.
    int AddMultiChoose(int row);
    int ReSetKeyMode(int key, int down);
    // Shift: the anchor, then every row between row and the largest chosen row.
    void AddRange(int row);
    void DropRowsBeyondSet();
    bool IsChosen(int row) const;
};
