#pragma once
// Regular expressions over the application's wide texts (PCRE2, 32-bit code units).
#include "MFC/Afx.h"

namespace zvcommon
{
// 1 when the whole text matches the pattern, 0 when it does not, -1 when the pattern
// is not a valid expression.
int RegexFullMatch(const CString& pattern, const CString& text);
// The same match, and on a match the texts of the pattern's capturing groups in their
// order (a group that took no part gives the empty text); groups is emptied first.
int RegexFullMatch(const CString& pattern, const CString& text, CStringArray& groups);
// 1 when the whole text matches the pattern or is the beginning of a text that does (what
// a user may have typed so far), 0 when no text that begins so can match, -1 when the
// pattern is not a valid expression.
int RegexPrefixMatch(const CString& pattern, const CString& text);
} // namespace zvcommon
