#pragma once
// CParmControlComboBox: a combo box over a pick list, a list string of pairs
// "display\value" separated by ";" (a final ";" or none; a pair without "\" shows and
// stores its one text). The box lists the display texts; the value is the stored value of
// the item shown, or, in a box the user can type in, the text typed when no item shows it.
#include "MFC/Afx.h"

class CParmControlComboBox : public CComboBox
{
public:
    // Lists the display texts of the list, in order; the text shown is cleared.
    void SetDataList(const CString& list);
    // Shows the item whose stored value is the value (the first); a value that no item
    // stores is shown as it is.
    void SetValue(const CString& value);
    // The stored value of the item whose display text is shown, else the text shown.
    CString GetValue() const;

private:
    CStringArray m_arrDisplay;
    CStringArray m_arrValue;
};
