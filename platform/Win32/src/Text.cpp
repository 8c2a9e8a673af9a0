// Native paths and Windows-style number parsing.
#include "Win32/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <limits>
#include <locale.h>

namespace Win32
{
std::string NativePath(const std::wstring& path)
{
    std::wstring p = path;
    for (auto& c : p)
        if (c == L'\\')
            c = L'/';
    // collapse doubled separators that come from joining "folder\" and "\name"
    std::wstring out;
    for (size_t i = 0; i < p.size(); ++i)
    {
        if (p[i] == L'/' && !out.empty() && out.back() == L'/')
            continue;
        out.push_back(p[i]);
    }
    return ToUtf8(out);
}
std::string NativePath(const wchar_t* path)
{
    return NativePath(std::wstring(path ? path : L""));
}
std::wstring FromNative(const std::string& path)
{
    return FromUtf8(path);
}
} // namespace Win32

namespace
{
// The runtime's number texts begin with blanks, which are spaces and tabs only.
const wchar_t* SkipBlanks(const wchar_t* t)
{
    while (*t == L' ' || *t == L'\t')
        ++t;
    return t;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// [blanks][sign][digits] read as the runtime reads them: it stops at the first character
// that does not fit, and a value beyond [lowest, highest] gives the nearest bound and
// ERANGE. Every digit is read, so the bound stands however long the text is.
long long ParseInteger(const wchar_t* text, long long lowest, long long highest)
{
    if (!text)
    {
        errno = EINVAL;
        return 0;
    }
    const wchar_t* t = SkipBlanks(text);
    bool negative = false;
    if (*t == L'+' || *t == L'-')
        negative = *t++ == L'-';
    // the magnitude of the bound on this side, in unsigned arithmetic that cannot overflow
    const unsigned long long limit =
        negative ? 0ull - (unsigned long long)lowest : (unsigned long long)highest;
    unsigned long long magnitude = 0;
    bool beyond = false;
    for (; IsDigit(*t); ++t)
    {
        unsigned digit = (unsigned)(*t - L'0');
        if (beyond || magnitude > (limit - digit) / 10)
            beyond = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (beyond)
    {
        errno = ERANGE;
        return negative ? lowest : highest;
    }
    return negative ? (long long)(0ull - magnitude) : (long long)magnitude;
}

// int and long are both 32 bits wide on Windows.
constexpr long long kIntMin = INT32_MIN, kIntMax = INT32_MAX;
} // namespace

long long _wtoi64(const wchar_t* text)
{
    return ParseInteger(text, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
}
int _wtoi(const wchar_t* text)
{
    return (int)ParseInteger(text, kIntMin, kIntMax);
}
long _wtol(const wchar_t* text)
{
    return (long)ParseInteger(text, kIntMin, kIntMax);
}
double _wtof(const wchar_t* text)
{
    if (!text)
    {
        errno = EINVAL;
        return 0.0;
    }
    // [blanks][sign][digits][.digits][{e|E}[sign]digits]: decimal only, no Fortran 'd'
    // exponent, no hexadecimal, infinity or NaN texts
    const wchar_t* p = SkipBlanks(text);
    std::string s;
    if (*p == L'+' || *p == L'-')
        s.push_back((char)*p++);
    bool digits = false;
    for (; IsDigit(*p); ++p, digits = true)
        s.push_back((char)*p);
    if (*p == L'.')
    {
        s.push_back('.');
        for (++p; IsDigit(*p); ++p, digits = true)
            s.push_back((char)*p);
    }
    if (!digits)
        return 0.0;
    if (*p == L'e' || *p == L'E')
    {
        const wchar_t* q = p + 1;
        std::string e = "e";
        if (*q == L'+' || *q == L'-')
            e.push_back((char)*q++);
        if (IsDigit(*q))
        {
            for (; IsDigit(*q); ++q)
                e.push_back((char)*q);
            s += e;
        }
    }
    // the "C" locale's decimal point whatever the process's locale; out of range gives
    // HUGE_VAL or 0 with ERANGE, as documented
    static const locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return strtod_l(s.c_str(), nullptr, c);
}
int _wcsicmp(const wchar_t* a, const wchar_t* b)
{
    for (;; ++a, ++b)
    {
        wint_t ca = std::towlower(*a), cb = std::towlower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
}
int _wcsnicmp(const wchar_t* a, const wchar_t* b, size_t n)
{
    for (size_t i = 0; i < n; ++i, ++a, ++b)
    {
        wint_t ca = std::towlower(*a), cb = std::towlower(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (!ca)
            return 0;
    }
    return 0;
}
