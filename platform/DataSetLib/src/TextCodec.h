#pragma once
// Conversions the data sets run per cell: UTF-8, numbers, base64.
#include "Win32/WinDef.h"
#include "Win32/ZvText.h"

#include <string>
#include <string_view>
#include <vector>

namespace DataSetLib::detail
{
// Texts are converted by the platform's one codec.
using Win32::AppendFromUtf8;
using Win32::AppendUtf8;
using Win32::DecodeUtf8;
using Win32::FromUtf8;
using Win32::ToUtf8;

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
