// Code-page conversion, native paths and Windows-style number parsing.
#include "Win32/Platform.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <iconv.h>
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
