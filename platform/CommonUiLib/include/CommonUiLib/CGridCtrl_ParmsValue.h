#pragma once
// CGridCtrl_ParmsValue: the parameter grid, a data-set grid whose pick-list columns
// (edit style 2) show a stored value as its display text and store a picked display text
// as its value, through the grid's list arrays (SetListValue). Which list a row has is
// the subclasses' business: GetParmListValue is their hook.
//
// The layer keeps the colours of chosen rows, for the grids that let the user choose
// rows: their text and background colours (set by those grids) and the text colour of
// the rows that are not chosen, which stays black.
#include "GridControlLib/CGridCtrlForDataSet.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet
{
    DECLARE_DYNAMIC(CGridCtrl_ParmsValue)
public:
    CGridCtrl_ParmsValue();
    ~CGridCtrl_ParmsValue() override;

    // A pick-list column shows the display text of the stored value when the loaded list
    // has that value; every other cell shows the data-set text.
    CString GetCellText(const CGridCell& cell) override;
    // A pick-list column stores GetParmListValue of the text with the list string loaded
    // last; every other column stores the text itself.
    void SetEditText(const CGridCell& cell, CString& text) override;
    // The stored value of a display text by the list string: out starts as the value; an
    // empty list leaves it; otherwise the list is loaded and out is its value of the text.
    // Returns 1.
    virtual int GetParmListValue(CGridCell cell, CString value, CString list, CString& out);

    // The library's colours (the data-set layer's).
    void GetCellColors(const CGridCell& cell, CDC* dc) override;

    void SetChooseColor(COLORREF textColour, COLORREF background);
    COLORREF GetChooseFroColor() const { return m_crChooseFro; }
    COLORREF GetChooseBakColor() const { return m_crChooseBak; }
    COLORREF GetNormalFroColor() const { return m_crNormalFro; }

protected:
    COLORREF m_crChooseFro = 0xFF0000;
    COLORREF m_crChooseBak = 0xE6FFE6;
    COLORREF m_crNormalFro = 0x000000;
};
