#pragma once
// CParmControlEdit: an edit box whose input keeps to a check rule, a sample of the rebar
// notation ("($shishu$)" a real number; RebarNotationLib's CZvRegOpr). A keystroke that
// would leave a text which neither passes the rule nor can still grow into one that does
// is refused; the empty text is always allowed. Texts the program sets are
// not checked.
#include "MFC/Afx.h"

class CParmControlEdit : public CEdit
{
public:
    // The rule of the input from now on; the empty text lets everything through.
    void SetRegularExp(const CString& sample);
    const CString& GetRegularExp() const { return m_strRegularExp; }

protected:
    void OnChar(UINT ch, UINT repeat, UINT flags);
    DECLARE_MESSAGE_MAP()

private:
    // The text the keystroke would leave, or false for one that changes no text.
    bool TextAfter(UINT ch, CString& text) const;
    bool Allows(const CString& text) const;

    CString m_strRegularExp;
};
