/*
 * Turns numbers and bytes into the texts that data sets hold and reads them back, and folds names
 * so that they can be compared. Integers and doubles go through std::to_chars and std::from_chars,
 * which ignore the locale, so a written value reads back unchanged. The exact parsers and
 * DecodeBase64 refuse bad input by returning false, while the lenient parsers return a number for
 * whatever text they get. The functions keep no state between calls.
 */
#include "TextCodec.h"

#include "Win32/WinBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

namespace DataSetLib::detail
{
void AppendInt(std::string& out, long long value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and r.ec needs no check.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendDouble(std::string& out, double value)
{
    // The shortest exact form of a double takes at most 24 characters, as in
    // -1.7976931348623157e+308.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

std::wstring IntText(long long value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::wstring(buf, r.ptr);
}

std::wstring DoubleText(double value)
{
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::wstring(buf, r.ptr);
}

bool ParseInt(std::string_view text, long long& value)
{
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "12x" is refused because r.ptr falls
    // short of end, yet value is already 12 by then. Rely on value only after true.
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

bool ParseDouble(std::string_view text, double& value)
{
    // from_chars takes "nan" and "inf" but not a leading '+', which the writer never gives.
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

long long LenientInt(const std::wstring& text)
{
    return _wtoi64(text.c_str());
}
double LenientDouble(const std::wstring& text)
{
    return _wtof(text.c_str());
}
int SaturatedInt(long long value)
{
    // Clamping comes before the cast: 3000000000 gives 2147483647, where the cast alone would give
    // -1294967296.
    return (int)std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max());
}

namespace
{
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // '=' ends up here too, so padding anywhere but at the end of the last group makes
    // DecodeBase64 fail.
    return -1;
}
} // namespace

void AppendBase64(std::string& out, const BYTE* data, size_t length)
{
    out.reserve(out.size() + (length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3)
    {
        std::uint32_t v = (std::uint32_t)data[i] << 16 | (std::uint32_t)data[i + 1] << 8 | data[i + 2];
        out.push_back(kBase64[v >> 18]);
        out.push_back(kBase64[(v >> 12) & 63]);
        out.push_back(kBase64[(v >> 6) & 63]);
        out.push_back(kBase64[v & 63]);
    }
    if (length - i == 1)
    {
        // One byte left over fills two characters, the second with four zero bits at its end: 0xFF
        // gives "/w==".
        std::uint32_t v = (std::uint32_t)data[i] << 16;
        out.push_back(kBase64[v >> 18]);
        out.push_back(kBase64[(v >> 12) & 63]);
        out += "==";
    }
    else if (length - i == 2)
    {
        std::uint32_t v = (std::uint32_t)data[i] << 16 | (std::uint32_t)data[i + 1] << 8;
        out.push_back(kBase64[v >> 18]);
        out.push_back(kBase64[(v >> 12) & 63]);
        out.push_back(kBase64[(v >> 6) & 63]);
        out.push_back('=');
    }
}

bool DecodeBase64(std::string_view text, std::vector<BYTE>& out)
{
    out.clear();
    // An empty text passes this test and decodes to no bytes, with true.
    if (text.size() % 4 != 0)
        return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        bool last = i + 4 == text.size();
        // Only the last group may be padded: "TQ==" has pad 2 and yields the single byte 0x4D.
        int pad = last ? (text[i + 3] == '=' ? (text[i + 2] == '=' ? 2 : 1) : 0) : 0;
        int v[4];
        for (int k = 0; k < 4; ++k)
        {
            if (k >= 4 - pad)
            {
                v[k] = 0;
                continue;
            }
            v[k] = Base64Value((unsigned char)text[i + (size_t)k]);
            // On failure out still holds the bytes of the groups before this one.
            if (v[k] < 0)
                return false;
        }
        std::uint32_t w = (std::uint32_t)v[0] << 18 | (std::uint32_t)v[1] << 12 | (std::uint32_t)v[2] << 6 |
                          (std::uint32_t)v[3];
        out.push_back((BYTE)(w >> 16));
        if (pad < 2)
            out.push_back((BYTE)(w >> 8));
        if (pad < 1)
            out.push_back((BYTE)w);
    }
    return true;
}

std::wstring FoldCase(std::wstring_view name)
{
    std::wstring out(name);
    for (auto& c : out)
        c = (wchar_t)std::towlower((wint_t)c);
    return out;
}
} // namespace DataSetLib::detail
