#pragma once
// Texts in test assertions: GoogleTest shows a CString in a failure message as its text
// (UTF-8), not as its bytes, and an array of texts compares as a vector.
#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << Win32::ToUtf8(std::wstring(text.GetString(), (size_t)text.GetLength())) << '"';
}

namespace zvtest
{
inline std::vector<std::wstring> Items(const CStringArray& texts)
{
    std::vector<std::wstring> out;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        out.emplace_back(texts.GetAt(i).GetString());
    return out;
}
} // namespace zvtest
