#pragma once
// GoogleTest shows a CString in a failure message as its text (UTF-8), not as its bytes.
#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <ostream>

inline void PrintTo(const CString& text, std::ostream* os)
{
    *os << '"' << Win32::ToUtf8(std::wstring(text.GetString(), (size_t)text.GetLength())) << '"';
}
