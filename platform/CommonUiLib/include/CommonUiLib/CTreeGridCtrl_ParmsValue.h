#pragma once
// CTreeGridCtrl_ParmsValue: the parameter tree grid, a tree grid over a parameter set
// (the fields parmname, parmvalue, InputMode and ListData of a CSysComParamsSetTable)
// whose value column (the column of "parmvalue", else column 1) is set up cell by cell
// from the row's input mode:
// - 2 and 3 with a pick list (ListData, "display\value;..."): a drop-down cell that shows
//   the display text of the stored value; a picked display text is stored as its value;
// - 4 and 5: a cell with a push button at its right end;
// - any other: a plain cell.
// The user edits a plain value cell in place while the grid is editable: a click on the
// cell that has the focus, Enter or F2 opens the editor; Enter or leaving it stores the
// text through SetItemText, Escape drops it.
//
// The colour table: entry 0 the background of the name cells, entry 1 of the value
// cells, given to a set's cells when it is bound; entries 2 and 3 the backgrounds of rows
// the user may and may not edit, for the grids that lock rows.
#include "TreeGridLib/CGridBtnCellBase.h"
#include "TreeGridLib/CTreeGridCtrlForDataSet.h"

#include <memory>
#include <vector>

namespace CommonUiLibDetail
{
class CTreeParmsEdit;
}

class CTreeGridCtrl_ParmsValue : public CTreeGridCtrlForDataSet
{
    DECLARE_DYNAMIC(CTreeGridCtrl_ParmsValue)
public:
    CTreeGridCtrl_ParmsValue();
    ~CTreeGridCtrl_ParmsValue() override;

    // Binds and fills through the base (0 for a null set), colours the cells by the table
    // and sets up the focused row's value cell: 1.
    int SetDataSet(NDataModelDataSet* dataSet) override;
    // The cell's text, and for a row of the bound set the field of the column: the text
    // is stored as given (a value, not a display text); a drop-down cell shows the display
    // text of a value its list holds. FALSE outside the grid.
    BOOL SetItemText(int row, int col, LPCTSTR text) override;
    // Sets up the value cell of the focused row: 1.
    virtual int ReSetInputMode();
    // Sets up the value cell by its row's input mode and list: 1; 0 without a set or for a
    // cell outside it.
    int ReSetInputMode(CCellID cell);
    int GetValueColumn() const;

    // The in-place editor, while it is open.
    BOOL IsEditing() const;
    CEdit* GetEditWnd() const;

protected:
    // A picked display text: stored as its value.
    void EndEditCell(int row, int col, const CString& text) override;
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

    std::vector<COLORREF> m_arrColorTable;
    CBtnDataBase m_BtnDataBase;

private:
    friend class CommonUiLibDetail::CTreeParmsEdit;
    CString RowList(int row) const;
    void ShowEditor(int row, int col);
    void EndEditor(bool store);

    std::unique_ptr<CommonUiLibDetail::CTreeParmsEdit> m_pEdit;
    CCellID m_editCell;
    bool m_bEditing = false;
};
