#pragma once
// CGridCtrl_SearchInfo: the grid of search conditions over component parameters, one row
// per parameter: column 1 the comparison operator (＝, ＜, ＞, ≠, picked from a list and
// stored as itself), column 2 the value, edited by the row's "inputmode" with the
// parameter's pick list and check rule ("checkreg"); "datatype" 1 upper-cases a typed
// value. Every other column is the library's.
//
// A value that the row's list does not hold shows as stored (in the list modes 2 and 3
// alike), so that an edit left unchanged stores nothing new.
#include "CommonUiLib/CGridCtrl_ParmsValue.h"

class CGridCtrl_SearchInfo : public CGridCtrl_ParmsValue
{
public:
    // The operators: each shown and stored as itself.
    static constexpr LPCTSTR OperatorList = _T("＝\\＝;＜\\＜;＞\\＞;≠\\≠;");

    CGridCtrl_SearchInfo();
    ~CGridCtrl_SearchInfo() override;

    void SetInputMode() override;
    CString GetEditText(const CGridCell& cell) override;
    void SetEditText(const CGridCell& cell, CString& text) override;
    CString GetCellText(const CGridCell& cell) override;

private:
    // The value's text in the cell (or in the editor) for data-set row r.
    CString ValueText(int row, const CString& stored, bool forEdit);
};
