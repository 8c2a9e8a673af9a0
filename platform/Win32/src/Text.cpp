// Native paths and Windows-style number parsing.
#include "Win32/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>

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
const wchar_t* SkipBlanks(const wchar_t* t)
{
    while (t && (*t == L' ' || *t == L'\t' || *t == L'\n' || *t == L'\r' || *t == L'\v' || *t == L'\f'))
        ++t;
    return t;
}
} // namespace

long long _wtoi64(const wchar_t* text)
{
    if (!text)
        return 0;
    const wchar_t* t = SkipBlanks(text);
    bool neg = false;
    if (*t == L'+' || *t == L'-')
        neg = *t++ == L'-';
    long long v = 0;
    while (*t >= L'0' && *t <= L'9')
        v = v * 10 + (*t++ - L'0');
    return neg ? -v : v;
}
int _wtoi(const wchar_t* text)
{
    return (int)_wtoi64(text);
}
long _wtol(const wchar_t* text)
{
    return (long)_wtoi64(text);
}
double _wtof(const wchar_t* text)
{
    if (!text)
        return 0.0;
    const wchar_t* t = SkipBlanks(text);
    // Windows' _wtof reads decimal notation only (no hex floats, inf or nan)
    std::string s;
    const wchar_t* p = t;
    if (*p == L'+' || *p == L'-')
        s.push_back((char)*p++);
    bool digits = false;
    while (*p >= L'0' && *p <= L'9')
        s.push_back((char)*p++), digits = true;
    if (*p == L'.')
    {
        s.push_back('.');
        ++p;
        while (*p >= L'0' && *p <= L'9')
            s.push_back((char)*p++), digits = true;
    }
    if (digits && (*p == L'e' || *p == L'E' || *p == L'd' || *p == L'D'))
    {
        std::string e = "e";
        const wchar_t* q = p + 1;
        if (*q == L'+' || *q == L'-')
            e.push_back((char)*q++);
        if (*q >= L'0' && *q <= L'9')
        {
            while (*q >= L'0' && *q <= L'9')
                e.push_back((char)*q++);
            s += e;
        }
    }
    if (!digits)
        return 0.0;
    return std::strtod(s.c_str(), nullptr);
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
