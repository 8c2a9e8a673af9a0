#include "TextCodec.h"

#include "Win32/WinBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <limits>

namespace DataSetLib::detail
{
void AppendUtf8(std::string& out, std::wstring_view text)
{
    // Measure first, then write through a pointer: this runs over whole documents.
    size_t bytes = 0;
    for (wchar_t wc : text)
    {
        auto c = (std::uint32_t)wc;
        bytes += 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000 && c < 0x110000);
    }
    const size_t start = out.size();
    out.resize(start + bytes);
    char* p = out.data() + start;
    const wchar_t* in = text.data();
    const wchar_t* end = in + text.size();
    while (in < end)
    {
        // runs of ASCII go through without a branch per kind of character
        while (in < end && (std::uint32_t)*in < 0x80)
            *p++ = (char)*in++;
        if (in == end)
            break;
        auto c = (std::uint32_t)*in++;
        if (c < 0x800)
        {
            *p++ = (char)(0xC0 | (c >> 6));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000 || c >= 0x110000)
        {
            if ((c >= 0xD800 && c <= 0xDFFF) || c >= 0x110000)
                c = 0xFFFD; // no UTF-8 form
            *p++ = (char)(0xE0 | (c >> 12));
            *p++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
        else
        {
            *p++ = (char)(0xF0 | (c >> 18));
            *p++ = (char)(0x80 | ((c >> 12) & 0x3F));
            *p++ = (char)(0x80 | ((c >> 6) & 0x3F));
            *p++ = (char)(0x80 | (c & 0x3F));
        }
    }
}

void AppendWide(std::wstring& out, std::string_view s)
{
    // Never more characters than bytes: write into that room, then cut to size.
    const size_t start = out.size();
    out.resize(start + s.size());
    out.resize(start + DecodeUtf8(s, out.data() + start));
}

size_t DecodeUtf8(std::string_view s, wchar_t* out)
{
    wchar_t* p = out;
    const auto* in = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    size_t i = 0;
    while (i < n)
    {
        while (i < n && in[i] < 0x80)
            *p++ = (wchar_t)in[i++];
        if (i == n)
            break;
        unsigned char b = in[i];
        size_t extra = b >= 0xF0 && b < 0xF5 ? 3 : b >= 0xE0 && b < 0xF0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
        bool ok = extra > 0 && i + extra < n;
        std::uint32_t c = extra == 1 ? (b & 0x1Fu) : extra == 2 ? (b & 0x0Fu) : (b & 0x07u);
        for (size_t k = 1; ok && k <= extra; ++k)
        {
            unsigned char t = in[i + k];
            ok = (t & 0xC0) == 0x80;
            c = (c << 6) | (t & 0x3Fu);
        }
        // overlong forms, surrogates and values past U+10FFFF are not characters
        if (ok && ((extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
                   (extra == 3 && (c < 0x10000 || c > 0x10FFFF))))
            ok = false;
        if (!ok)
        {
            *p++ = L'\xFFFD';
            ++i;
            continue;
        }
        *p++ = (wchar_t)c;
        i += extra + 1;
    }
    return (size_t)(p - out);
}

void AppendInt(std::string& out, long long value)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

void AppendDouble(std::string& out, double value)
{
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
    if (text.size() % 4 != 0)
        return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4)
    {
        bool last = i + 4 == text.size();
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
