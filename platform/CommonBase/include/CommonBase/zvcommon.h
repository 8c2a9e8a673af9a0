#pragma once
// CommonBase's zvcommon helpers: number texts, text replacement, whole-file texts and the
// module tracker.
#include "MFC/Afx.h"

#include <vector>

namespace zvcommon
{
// Decimal texts of numbers.
CString CStr(int value);
CString CStr(unsigned int value);
CString CStr(long long value);
CString CStr(double value);

// The shortest text of the value with at most digits decimals: trailing zeros after the
// point, and the point, are dropped (3000, 1.5, -2.25; never "-0").
CString SimpleStr(double value, int digits);

// 1 when the whole text is a decimal number: an optional sign, digits with an optional
// point and decimals, or a point and decimals ("6", "-2.5", ".5", "6."); no blanks, no
// exponent. Else 0.
int IsNumeric(const CString& text);

// The text cut at every occurrence of the separator (not empty), every piece kept, empty
// ones included: "B>=350" cut at "B" gives "" and ">=350". An empty text gives no piece,
// an empty separator the text whole. The number of pieces.
int Split(const CString& text, const CString& separator, CStringArray& parts);
// A list of entries cut at the first separator, each entry cut at the first occurrence of
// the second into a key (first array) and a value (second array, same index); the rest of
// the entry, further second separators included, is the value. An entry without the
// second separator is a key with the empty value; empty entries (a trailing first
// separator) are no entry. Both arrays are emptied first and always have the same count,
// which is returned.
int Split(const CString& text, const CString& separator, const CString& keySeparator, CStringArray& keys,
          CStringArray& values);

// Every occurrence of from (not empty) in the text replaced by to; the number replaced.
int Replace(CString& text, const CString& from, const CString& to);
// The text with each search text replaced by the replacement at the same index. The text
// is read once from the left: at each place the first search text (in array order) found
// there is replaced and reading goes on after it, so that what was put in is never
// replaced again. A search text that begins (or ends) with a letter, a digit, "." or "_"
// is found only where the text does not run on into such a character before (or after)
// it: "1" is not found in "10" or "1.5", "$cg" not in "$cgx". Empty search texts are
// passed over.
CString ReplaceParm(const CString& text, const CStringArray& search, const CStringArray& replacement);

// Whole-file text in UTF-8 (unless a byte-order mark says otherwise); the save replaces the file
// whole, or leaves it as it was. 1 on success.
int GetFileContent(const CString& path, CString& text);
int SaveFileContent(const CString& path, const CString& text);

// A scoped object that brackets a step of a module's life (load, unload, detach) so
// that the application can tell which module was doing what when something failed.
class CModuleTracker
{
public:
    struct Record
    {
        CString modulePath;
        unsigned long code;
        bool end; // false when the step began, true when it ended
    };
    CModuleTracker(HINSTANCE module, unsigned long code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;
    static std::vector<Record> Records();
    static void ClearRecords();

private:
    CString m_path;
    unsigned long m_code;
};
} // namespace zvcommon
