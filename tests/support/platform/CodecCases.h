#pragma once
// One table of UTF-8 inputs and the one text every decoder of the platform gives for them:
// each maximal piece that is no character becomes one U+FFFD.
#include <string>

namespace zvtest
{
struct Utf8Case
{
    const char* what;
    std::string utf8;
    std::wstring text;
};

inline const Utf8Case kUtf8Cases[] = {
    {"ascii", "KZ-1 abc", L"KZ-1 abc"},
    {"chinese", "\xE6\xA5\xBC\xE5\xB1\x82", L"楼层"},
    {"two-byte edges", "\xC2\x80\xDF\xBF", L"\x0080\x07FF"},
    {"three-byte edge", "\xE0\xA0\x80", L"\x0800"},
    {"U+FFFF", "\xEF\xBF\xBF", L"\xFFFF"},
    {"U+10000", "\xF0\x90\x80\x80", std::wstring(1, (wchar_t)0x10000)},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", std::wstring(1, (wchar_t)0x10FFFF)},
    {"past U+10FFFF", "\xF4\x90\x80\x80", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"no lead byte beyond F4", "\xF5\x80", L"\xFFFD\xFFFD"},
    {"truncated at the end", "a\xE6\xA5", L"a\xFFFD"},
    {"truncated before a character",
     "\xE6\xA5"
     "b\xF0\x90\x80"
     "c",
     L"\xFFFD"
     L"b\xFFFD"
     L"c"},
    {"overlong slash", "\xC0\xAF", L"\xFFFD\xFFFD"},
    {"overlong three bytes", "\xE0\x80\xAF", L"\xFFFD\xFFFD\xFFFD"},
    {"overlong four bytes", "\xF0\x80\x80\xAF", L"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"high surrogate half", "\xED\xA0\x80", L"\xFFFD\xFFFD\xFFFD"},
    {"low surrogate half", "x\xED\xBF\xBFy", L"x\xFFFD\xFFFD\xFFFDy"},
    {"lone continuation bytes",
     "a\x80\xBF"
     "b",
     L"a\xFFFD\xFFFD"
     L"b"},
    {"bytes that never occur", "\xFE\xFF", L"\xFFFD\xFFFD"},
};

struct WideCase
{
    const char* what;
    std::wstring text;
    std::string utf8;
};

// What the encoders give for texts that hold no valid character at a place.
inline const WideCase kWideCases[] = {
    {"chinese", L"构件", "\xE6\x9E\x84\xE4\xBB\xB6"},
    {"U+FFFF", L"\xFFFF", "\xEF\xBF\xBF"},
    {"U+10000", std::wstring(1, (wchar_t)0x10000), "\xF0\x90\x80\x80"},
    {"surrogate pair", std::wstring{(wchar_t)0xD83D, (wchar_t)0xDE00}, "\xF0\x9F\x98\x80"},
    {"lone high half", std::wstring{L'a', (wchar_t)0xD800, L'b'},
     "a\xEF\xBF\xBD"
     "b"},
    {"lone low half", std::wstring{(wchar_t)0xDC00}, "\xEF\xBF\xBD"},
    {"halves in the wrong order", std::wstring{(wchar_t)0xDE00, (wchar_t)0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"past U+10FFFF", std::wstring(1, (wchar_t)0x110000), "\xEF\xBF\xBD"},
};
} // namespace zvtest
