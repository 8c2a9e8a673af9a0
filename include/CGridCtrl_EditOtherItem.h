#pragma once
// CGridCtrl_EditOtherItem: the grid of calculation-item rows (CProject_EditOtherItemTable).
// The item name is picked from the named list "CalItemNameListData" of the grid faces, the
// formula cell is a button, the main-item cell a yes/no list ("是" stores "1", "否" "0"),
// and the feature cell of a main item shows "项目特征". The current row and the focused
// cell are marked.
//
// The cells are set up (InitInputMode) and their input translated by the field bound to
// the column; their texts are translated by the column's caption, so that a column shows
// its translated text only under the caption of its field.
#include "GridControlLib/CGridCtrlForDataSet.h"

class CGridCtrl_EditOtherItem : public CGridCtrlForDataSet
{
public:
    static constexpr COLORREF CurrentRowColor = 0xE6FFE6;
    static constexpr COLORREF FocusedTextColor = 0xFF0000;
    static constexpr COLORREF TextColor = 0x000000;

    CGridCtrl_EditOtherItem();
    ~CGridCtrl_EditOtherItem() override;

    // Binds the set keeping the focused cell, then sets the columns up.
    void SetDataSet(NDataModelDataSet* dataSet) override;
    // The pick lists and the formula button; nothing while the grid has no rows.
    void InitInputMode();

    CString GetEditText(const CGridCell& cell) override;
    void SetEditText(const CGridCell& cell, CString& text) override;
    CString GetCellText(const CGridCell& cell) override;
    void GetCellColors(const CGridCell& cell, CDC* dc) override;
    // Only focuses: a second click on the cell opens its editor.
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;

private:
    bool HasRow(const CGridCell& cell) const;
    CString CellOrEditText(const CGridCell& cell, bool forEdit);
    // The display text of the stored value by the list; fallback when the list lacks it.
    CString ListDisplay(const CString& list, const CString& stored, bool lastWhenMissing);
    void SetUpPickList(CGridColumn* column, const CString& list);
};
