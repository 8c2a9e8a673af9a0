#pragma once
// CGridCtrl_QDDE: the flat grid of a component's bill (QD) and quota (DE) items, one row
// per item, over its item set (CProject_QDDE_UITable). The calculation-rule, feature,
// attachment-size and formula columns show fixed texts by the row's type; the current
// row and the focused cell are marked, and an attachment size that differs from its
// rule's standard text gets its own background. The grid keeps the unit list of every
// row for the host's unit column.
#include "CommonUiLib/CGridCtrl_ParmsValue.h"

class CGridCtrl_QDDE : public CGridCtrl_ParmsValue
{
public:
    static constexpr COLORREF CurrentRowColor = 0xE6FFE6;
    static constexpr COLORREF FocusedTextColor = 0xFF0000;
    static constexpr COLORREF ChangedSectionsColor = 0xF8DFC3;

    CGridCtrl_QDDE();
    ~CGridCtrl_QDDE() override;

    CString GetEditText(const CGridCell& cell) override;
    void SetEditText(const CGridCell& cell, CString& text) override;
    CString GetCellText(const CGridCell& cell) override;
    void GetCellColors(const CGridCell& cell, CDC* dc) override;
    void CellClick(const CGridCell& cell, UINT flags, int x, int y) override;
    // Binds the set keeping the focused cell, moved up to the last row of a shorter set;
    // a set without rows leaves the focus as a null set does.
    using CGridCtrlForDataSet::SetDataSet;
    void SetDataSet(NDataModelDataSet* dataSet) override;

    // Appends the unit list once per row of the bound set (the array is not emptied).
    void InitUnitArray();
    // The unit list for a row of the bound set; "" beyond it or without a set.
    CString GetUnitArray(int row);

protected:
    DECLARE_MESSAGE_MAP()

    CStringArray m_arrUnitList;
    CString m_strUnitList;

private:
    CString FixedCellText(const CGridCell& cell);
    // The attachment sizes of the row differ from the standard text of their rule.
    bool SectionsChanged(int row);
};
