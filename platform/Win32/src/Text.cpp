// Code-page conversion, native paths and Windows-style number parsing.
#include "Win32/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <iconv.h>
#include <limits>
#include <locale.h>
#include <mutex>

namespace
{
UINT g_ansiCodePage = 936;

const char* IconvName(UINT codePage)
{
    switch (codePage)
    {
    case 936:
        return "GBK";
    case 65001:
        return "UTF-8";
    case 1252:
        return "CP1252";
    case 950:
        return "BIG5";
    default:
        return "GBK";
    }
}

// Converts with iconv; characters that cannot be converted become '?' (or U+003F).
std::string Convert(const char* from, const char* to, const char* data, size_t len, size_t unit, bool* lost)
{
    std::string out;
    if (len == 0)
        return out;
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1)
        return out;
    std::string buffer(len * 4 + 16, '\0');
    char* in = const_cast<char*>(data);
    size_t inLeft = len;
    while (inLeft > 0)
    {
        char* outPtr = buffer.data();
        size_t outLeft = buffer.size();
        size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.data(), buffer.size() - outLeft);
        if (r == (size_t)-1)
        {
            if (errno == E2BIG)
                continue;
            // invalid or incomplete input: skip one unit and put a replacement
            if (lost)
                *lost = true;
            size_t skip = unit < inLeft ? unit : inLeft;
            in += skip;
            inLeft -= skip;
            if (std::strcmp(to, "WCHAR_T") == 0)
            {
                wchar_t q = L'?';
                out.append(reinterpret_cast<const char*>(&q), sizeof q);
            }
            else
                out.push_back('?');
        }
    }
    iconv_close(cd);
    return out;
}

std::wstring BytesToWide(const std::string& bytes)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
}
} // namespace

namespace Win32
{
void SetAnsiCodePage(UINT codePage)
{
    g_ansiCodePage = codePage;
}
UINT GetAnsiCodePage()
{
    return g_ansiCodePage;
}

std::string ToUtf8(const std::wstring& text)
{
    return Convert("WCHAR_T", "UTF-8", reinterpret_cast<const char*>(text.data()),
                   text.size() * sizeof(wchar_t), sizeof(wchar_t), nullptr);
}
std::wstring FromUtf8(const std::string& text)
{
    return BytesToWide(Convert("UTF-8", "WCHAR_T", text.data(), text.size(), 1, nullptr));
}
std::string ToAnsi(const std::wstring& text)
{
    return Convert("WCHAR_T", IconvName(g_ansiCodePage), reinterpret_cast<const char*>(text.data()),
                   text.size() * sizeof(wchar_t), sizeof(wchar_t), nullptr);
}
std::wstring FromAnsi(const std::string& bytes)
{
    return BytesToWide(Convert(IconvName(g_ansiCodePage), "WCHAR_T", bytes.data(), bytes.size(), 1, nullptr));
}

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

int MultiByteToWideChar(UINT codePage, DWORD, LPCSTR src, int srcLen, LPWSTR dst, int dstLen)
{
    if (!src)
        return 0;
    size_t len = srcLen < 0 ? std::strlen(src) + 1 : (size_t)srcLen;
    UINT cp = codePage == CP_ACP ? g_ansiCodePage : codePage;
    std::wstring w = BytesToWide(Convert(IconvName(cp), "WCHAR_T", src, len, 1, nullptr));
    if (dstLen == 0)
        return (int)w.size();
    if ((int)w.size() > dstLen)
        return 0;
    std::wmemcpy(dst, w.data(), w.size());
    return (int)w.size();
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int srcLen, LPSTR dst, int dstLen, LPCSTR,
                        BOOL* usedDefault)
{
    if (!src)
        return 0;
    size_t len = srcLen < 0 ? std::wcslen(src) + 1 : (size_t)srcLen;
    UINT cp = codePage == CP_ACP ? g_ansiCodePage : codePage;
    bool lost = false;
    std::string s = Convert("WCHAR_T", IconvName(cp), reinterpret_cast<const char*>(src),
                            len * sizeof(wchar_t), sizeof(wchar_t), &lost);
    if (usedDefault)
        *usedDefault = lost ? TRUE : FALSE;
    if (dstLen == 0)
        return (int)s.size();
    if ((int)s.size() > dstLen)
        return 0;
    std::memcpy(dst, s.data(), s.size());
    return (int)s.size();
}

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
