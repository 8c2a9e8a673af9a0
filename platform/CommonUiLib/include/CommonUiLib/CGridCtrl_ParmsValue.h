#pragma once
// CGridCtrl_ParmsValue: the parameter grid, a data-set grid whose pick-list columns
// (edit style 2) show a stored value as its display text and store a picked display text
// as its value, through the grid's list arrays (SetListValue). Which list a row has is
// the subclasses' business: GetParmListValue is their hook.
#include "GridControlLib/CGridCtrlForDataSet.h"

class CGridCtrl_ParmsValue : public CGridCtrlForDataSet
{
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
};
