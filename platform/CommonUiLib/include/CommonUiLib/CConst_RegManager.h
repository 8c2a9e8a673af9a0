#pragma once
// CSpecConst_RegManager: the special values that a calculation setting of the application
// takes, by its mode word. Every mode word takes a real number, which the check also
// reads; a module may add the notation samples its mode word takes besides (a sample as
// RebarNotationLib's CZvRegOpr::CheckValue_Face reads it).
#include "MFC/Afx.h"

#include <map>
#include <vector>

class CSpecConst_RegManager
{
public:
    static CSpecConst_RegManager* Instance();

    // Nonzero when the text is a value of the mode word: a real number (then in number) or
    // a text of one of the mode's samples. kind is the caller's row kind, -1 for any; it
    // selects nothing here.
    int CheckString_SpecConst(int kind, const CString& mode, const CString& text, double& number) const;
    // Adds a sample to the mode word's values (an empty sample adds nothing).
    void RegistSpecConst(const CString& mode, const CString& sample);
    // Back to the numbers alone for every mode word.
    void ResetSpecConst();

private:
    CSpecConst_RegManager() = default;
    std::map<CString, std::vector<CString>> m_samples;
};
