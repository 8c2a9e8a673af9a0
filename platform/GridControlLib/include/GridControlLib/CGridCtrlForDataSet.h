#pragma once
// CGridCtrlForDataSet: a grid over the caller's NDataModelDataSet. Grid row r shows
// data-set row r + 1; column c shows the field its layout binds to it (LoadGridSet), the
// field found in the set without regard to case. Edits are written straight into the
// set, which stays the caller's: the grid never deletes it.
//
// The layout is grid XML:
//   <GridSet><GridHeaderFace>
//     <Section Caption="参数名称" ColumnName="parmname" Width="120" Alignment="left"
//              DisEnable="TRUE" Fix="FALSE"/> ...
//   </GridHeaderFace></GridSet>
// one Section per column, in order: its caption, bound field, width, alignment ("left",
// "center", "right") and DisEnable="TRUE" for a read-only column.
//
// Pick lists: SetListValue takes a list string, pairs "display\value" separated by ";"
// (a final ";" or none), into the grid's two list arrays, display texts and stored
// values in the same order. A pair without "\" shows and stores its one text.
//
// A click on a cell that may be edited opens its editor at once; the end of an edit goes
// through FinishEditing.
#include "GridControlLib/CVirtualGridCtrl.h"

class NDataModelDataSet;

class CGridCtrlForDataSet : public CVirtualGridCtrl
{
    DECLARE_DYNAMIC(CGridCtrlForDataSet)
public:
    CGridCtrlForDataSet();
    ~CGridCtrlForDataSet() override;

    // Binds the set (null: none). An open edit is cancelled, the grid gets the set's rows
    // and the focus goes to the first cell.
    virtual void SetDataSet(NDataModelDataSet* dataSet);
    // The columns from the arrays, one per field name with the caption and width of the
    // same index (a missing caption is the field's name, a missing width the default),
    // then the set bound as above.
    virtual void SetDataSet(NDataModelDataSet* dataSet, const CStringArray& fieldNames,
                            const CStringArray& captions, const CUIntArray& widths);
    // The bound set, for any flag; null when none is bound.
    virtual NDataModelDataSet* GetDataSet(int flag = 1) { return m_pDataSet; }
    // The rows of the bound set (the grid's own count without one).
    int GetRowCount() const override;

    // Applies a layout (see above): 1 and the columns it names; an empty text leaves the
    // grid without columns. 0, and the columns unchanged, for a text that is no layout.
    int LoadGridSet(const CString& layout);
    // The field bound to the column; "" for a column out of range.
    CString GetFieldName(int col) const;

    // ---- pick lists ----
    virtual void SetListValue(CString list);
    // A list string's display texts and stored values, appended in order; empty entries
    // are passed over. Every control that takes such lists reads them so.
    static void SplitListValue(const CString& list, CStringArray& texts, CStringArray& values);
    // The stored value of the first display text equal to the text; a text that no entry
    // shows is its own value.
    virtual CString GetListValue(CString display);
    virtual void FreeGridList();

    // ---- the data-set layer's texts and edits ----
    // The text of the column's field in data-set row r + 1; "" beyond the set, without a
    // set, or for a column whose field the set lacks.
    CString GetCellText(const CGridCell& cell) override;
    CString GetEditText(const CGridCell& cell) override;
    // Writes the text into the column's field of data-set row r + 1; nothing beyond the
    // set or without one.
    void SetEditText(const CGridCell& cell, CString& text) override;
    // Opens the editor on a cell that may be edited.
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;
    // The end of an edit: the open edit is applied (ApplyEdit).
    virtual void FinishEditing();
    // A right click on the grid (the cursor's position says where).
    virtual void RButtonClick() {}
    BOOL EndEdit() override;

protected:
    void OnRButtonUp(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

    NDataModelDataSet* m_pDataSet = nullptr;
    CStringArray m_arrListText;  // display texts of the list loaded last
    CStringArray m_arrListValue; // their stored values, in the same order
    CString m_strListData;       // the list string loaded last
};
