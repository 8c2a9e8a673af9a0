#pragma once
// Conversions the data sets run per cell: UTF-8, numbers, base64. Written out here
// rather than through iconv because they sit in the inner loops of XML, buffer and SQL.
#include "Win32/WinDef.h"

#include <string>
#include <string_view>
#include <vector>

namespace DataSetLib::detail
{
void AppendUtf8(std::string& out, std::wstring_view text);
inline std::string ToUtf8(std::wstring_view text)
{
    std::string out;
    AppendUtf8(out, text);
    return out;
}
// Invalid sequences become U+FFFD. DecodeUtf8 writes at most s.size() characters
// and returns how many it wrote.
size_t DecodeUtf8(std::string_view s, wchar_t* out);
void AppendWide(std::wstring& out, std::string_view utf8);
inline std::wstring ToWide(std::string_view utf8)
{
    std::wstring out;
    AppendWide(out, utf8);
    return out;
}

// Shortest decimal texts that read back exactly.
void AppendInt(std::string& out, long long value);
void AppendDouble(std::string& out, double value);
std::wstring IntText(long long value);
std::wstring DoubleText(double value);

// Exact parses of what the writers above give (XML and buffers); false on anything else.
bool ParseInt(std::string_view text, long long& value);
bool ParseDouble(std::string_view text, double& value);

// Windows-style lenient parses of caller texts (_wtoi64, _wtof).
long long LenientInt(const std::wstring& text);
double LenientDouble(const std::wstring& text);
// A 64-bit value read as an int: beyond the range of int, the nearest bound, as _wtoi
// gives for the same number written as text.
int SaturatedInt(long long value);

void AppendBase64(std::string& out, const BYTE* data, size_t length);
bool DecodeBase64(std::string_view text, std::vector<BYTE>& out);

// Field names compare as _wcsicmp does.
std::wstring FoldCase(std::wstring_view name);
} // namespace DataSetLib::detail
