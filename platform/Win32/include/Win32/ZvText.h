#pragma once
// The one text codec of the platform: UTF-8, UTF-16LE and the 8-bit code page to and from
// wchar_t text. Whatever cannot be decoded becomes U+FFFD.
#include "WinDef.h"

#include <string>
#include <string_view>

namespace Win32
{
// Appends the UTF-8 of text: a surrogate pair is one character; a lone half, or past U+10FFFF, U+FFFD.
void AppendUtf8(std::string& out, std::wstring_view text);
// The UTF-8 of text, as AppendUtf8 writes it.
std::string ToUtf8(std::wstring_view text);

// Decodes UTF-8 into room for utf8.size() characters, each maximal invalid piece one U+FFFD; gives the count.
size_t DecodeUtf8(std::string_view utf8, wchar_t* out);
// Appends the text of UTF-8 bytes, decoded as DecodeUtf8 does.
void AppendFromUtf8(std::wstring& out, std::string_view utf8);
// The text of UTF-8 bytes, decoded as DecodeUtf8 does.
std::wstring FromUtf8(std::string_view utf8);

// The UTF-16LE bytes of text (no byte-order mark), its characters as AppendUtf8 takes them.
std::string ToUtf16LE(std::wstring_view text);
// The text of UTF-16LE bytes: pairs joined, a lone surrogate or an odd last byte U+FFFD.
std::wstring FromUtf16LE(std::string_view bytes);

// The 8-bit code page behind CP_ACP (936, GBK, by default).
void SetAnsiCodePage(UINT codePage);
// The code page that CP_ACP stands for now.
UINT GetAnsiCodePage();
// Bytes of text in a code page (CP_ACP: the 8-bit one); what it cannot hold becomes '?' and sets *lost.
std::string ToCodePage(UINT codePage, std::wstring_view text, bool* lost = nullptr);
// Text of bytes in a code page (CP_ACP: the 8-bit one); what is no character becomes U+FFFD.
std::wstring FromCodePage(UINT codePage, std::string_view bytes);
// Bytes of text in the 8-bit code page.
std::string ToAnsi(std::wstring_view text);
// Text of bytes in the 8-bit code page.
std::wstring FromAnsi(std::string_view bytes);
} // namespace Win32
