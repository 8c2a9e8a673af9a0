#pragma once
// Regular expressions over the application's wide texts (PCRE2, 32-bit code units).
#include "MFC/Afx.h"

namespace zvcommon
{
// 1 when the whole text matches the pattern, 0 when it does not, -1 when the pattern
// is not a valid expression.
int RegexFullMatch(const CString& pattern, const CString& text);
} // namespace zvcommon
