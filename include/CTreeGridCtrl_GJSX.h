#pragma once
// CTreeGridCtrl_Spec_GJSX: the tree grid of special rebar attributes, one parameter per
// row of a system parameter set (CSysComParamsSetTable): the name in column 0, the value
// in column 1. Made by its class name as well ("CTreeGridCtrl_Spec_GJSX").
// - Rows marked hidden are filtered out of the caller's set (they stay in it, and are
//   saved with it) and the rest sorted by parameter id.
// - A parameter whose value differs from the system default is painted 0xF8DFC3.
// - The switches "ZDCMG" and "ZDCDJ": holding "1", the anchorage rows (MG..) or the lap
//   rows (DJ..) are grey and their values read-only.
// The grid's editability follows its focus: a name cell, or the value of a locked row,
// makes it read-only; any other value cell editable, whether the focus came by a click
// or by the keys.
#include "CommonUiLib/CTreeGridCtrl_ParmsValue.h"

class CTreeGridCtrl_Spec_GJSX : public CTreeGridCtrl_ParmsValue
{
    DECLARE_DYNCREATE(CTreeGridCtrl_Spec_GJSX)
public:
    CTreeGridCtrl_Spec_GJSX();
    ~CTreeGridCtrl_Spec_GJSX() override;

    // Hides and sorts the set, then binds it: 1 bound, else 0.
    int SetDataSet(NDataModelDataSet* dataSet) override;
    // As SetDataSet, then sets up every value cell and paints the changed parameters.
    int SetDataSet_CheckChange(NDataModelDataSet* dataSet);
    // Binds the tree information, then greys the locked rows: 1; 0 when it was refused.
    int SetTreeInfo(int treeColumn, unsigned char* levels, int count) override;
    // Stores through the base; a switch's value stored greys or clears its rows again.
    BOOL SetItemText(int row, int column, LPCTSTR text) override;
    // The value of the display text by a list string; the text itself when no entry shows
    // it, or when an entry of the list is no "display\value" pair.
    CString GetValue(const CString& text, CString list);

protected:
    void ReSetEditEnable();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    int ReSetInputMode() override;
    DECLARE_MESSAGE_MAP()

    COLORREF m_crChange = 0xF8DFC3;
    COLORREF m_crNormal = 0xFFFFFF;
    COLORREF m_crDisable = 0xDCDCDC;

private:
    void HideAndSort(NDataModelDataSet* dataSet);
    // Editability by the focus cell (name cell, locked or free value cell).
    void FollowFocus();
    void PaintChanged(int row, bool changed);
};
