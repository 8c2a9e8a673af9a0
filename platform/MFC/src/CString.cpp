#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <cwctype>
#include <vector>

CString::CString(const char* ansi) : m_s(ansi ? Win32::FromAnsi(ansi) : L"") {}
CString& CString::operator=(const char* ansi)
{
    m_s = ansi ? Win32::FromAnsi(ansi) : L"";
    return *this;
}

int CString::Compare(const wchar_t* other) const
{
    int r = std::wcscmp(m_s.c_str(), other ? other : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}
int CString::CompareNoCase(const wchar_t* other) const
{
    return _wcsicmp(m_s.c_str(), other ? other : L"");
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(ch, (size_t)start);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub || start < 0 || start > GetLength())
        return -1;
    size_t p = m_s.find(sub, (size_t)start);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::ReverseFind(wchar_t ch) const
{
    size_t p = m_s.rfind(ch);
    return p == std::wstring::npos ? -1 : (int)p;
}
int CString::FindOneOf(const wchar_t* chars) const
{
    size_t p = m_s.find_first_of(chars ? chars : L"");
    return p == std::wstring::npos ? -1 : (int)p;
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength() - (first < 0 ? 0 : first));
}
CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= GetLength())
        return CString();
    return CString(m_s.substr((size_t)first, (size_t)count));
}
CString CString::Left(int count) const
{
    if (count <= 0)
        return CString();
    return CString(m_s.substr(0, (size_t)count));
}
CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count >= GetLength())
        return *this;
    return CString(m_s.substr(m_s.size() - (size_t)count));
}
CString CString::SpanIncluding(const wchar_t* chars) const
{
    size_t n = m_s.find_first_not_of(chars ? chars : L"");
    return CString(m_s.substr(0, n == std::wstring::npos ? m_s.size() : n));
}
CString CString::SpanExcluding(const wchar_t* chars) const
{
    size_t n = m_s.find_first_of(chars ? chars : L"");
    return CString(m_s.substr(0, n == std::wstring::npos ? m_s.size() : n));
}
CString CString::Tokenize(const wchar_t* delimiters, int& start) const
{
    if (start < 0 || start >= GetLength())
    {
        start = -1;
        return CString();
    }
    std::wstring d = delimiters ? delimiters : L"";
    size_t b = m_s.find_first_not_of(d, (size_t)start);
    if (b == std::wstring::npos)
    {
        start = -1;
        return CString();
    }
    size_t e = m_s.find_first_of(d, b);
    if (e == std::wstring::npos)
        e = m_s.size();
    start = (int)(e + 1);
    return CString(m_s.substr(b, e - b));
}

CString& CString::MakeUpper()
{
    for (auto& c : m_s)
        c = (wchar_t)std::towupper(c);
    return *this;
}
CString& CString::MakeLower()
{
    for (auto& c : m_s)
        c = (wchar_t)std::towlower(c);
    return *this;
}
CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}
int CString::Replace(wchar_t oldCh, wchar_t newCh)
{
    int n = 0;
    for (auto& c : m_s)
        if (c == oldCh)
            c = newCh, ++n;
    return n;
}
int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    if (!oldText || !*oldText)
        return 0;
    std::wstring from = oldText, to = newText ? newText : L"";
    int n = 0;
    size_t pos = 0;
    std::wstring out;
    while (true)
    {
        size_t p = m_s.find(from, pos);
        if (p == std::wstring::npos)
            break;
        out.append(m_s, pos, p - pos);
        out += to;
        pos = p + from.size();
        ++n;
    }
    if (n)
    {
        out.append(m_s, pos, std::wstring::npos);
        m_s.swap(out);
    }
    return n;
}
int CString::Remove(wchar_t ch)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), ch), m_s.end());
    return (int)(before - m_s.size());
}
int CString::Insert(int index, wchar_t ch)
{
    index = std::clamp(index, 0, GetLength());
    m_s.insert((size_t)index, 1, ch);
    return GetLength();
}
int CString::Insert(int index, const wchar_t* text)
{
    index = std::clamp(index, 0, GetLength());
    if (text)
        m_s.insert((size_t)index, text);
    return GetLength();
}
int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength())
        m_s.erase((size_t)index, (size_t)count);
    return GetLength();
}

namespace
{
const wchar_t* kBlanks = L" \t\r\n\v\f";
}
CString& CString::TrimLeft(const wchar_t* chars)
{
    size_t b = m_s.find_first_not_of(chars ? chars : L"");
    m_s.erase(0, b == std::wstring::npos ? m_s.size() : b);
    return *this;
}
CString& CString::TrimRight(const wchar_t* chars)
{
    size_t e = m_s.find_last_not_of(chars ? chars : L"");
    m_s.erase(e == std::wstring::npos ? 0 : e + 1);
    return *this;
}
CString& CString::TrimLeft()
{
    return TrimLeft(kBlanks);
}
CString& CString::TrimRight()
{
    return TrimRight(kBlanks);
}
CString& CString::TrimLeft(wchar_t ch)
{
    wchar_t s[2] = {ch, 0};
    return TrimLeft(s);
}
CString& CString::TrimRight(wchar_t ch)
{
    wchar_t s[2] = {ch, 0};
    return TrimRight(s);
}
CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}
CString& CString::Trim(wchar_t ch)
{
    return TrimRight(ch).TrimLeft(ch);
}
CString& CString::Trim(const wchar_t* chars)
{
    return TrimRight(chars).TrimLeft(chars);
}

std::wstring ZvTranslateWindowsFormat(const wchar_t* format)
{
    std::wstring out;
    if (!format)
        return out;
    for (const wchar_t* p = format; *p;)
    {
        if (*p != L'%')
        {
            out += *p++;
            continue;
        }
        out += *p++;
        if (*p == L'%')
        {
            out += *p++;
            continue;
        }
        // flags, width, precision
        while (*p && std::wcschr(L"-+ #0", *p))
            out += *p++;
        while (*p == L'*' || (*p >= L'0' && *p <= L'9'))
            out += *p++;
        if (*p == L'.')
        {
            out += *p++;
            while (*p == L'*' || (*p >= L'0' && *p <= L'9'))
                out += *p++;
        }
        // length modifiers of the Windows dialect
        enum
        {
            None,
            Short,
            Long,
            LongLong,
            Wide
        } len = None;
        std::wstring lenText;
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4')
            len = LongLong, lenText = L"ll", p += 3;
        else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2')
            p += 3;
        else if (p[0] == L'I')
            len = LongLong, lenText = L"ll", p += 1;
        else if (p[0] == L'l' && p[1] == L'l')
            len = LongLong, lenText = L"ll", p += 2;
        else if (p[0] == L'h' && p[1] == L'h')
            len = Short, lenText = L"hh", p += 2;
        else if (p[0] == L'h')
            len = Short, lenText = L"h", p += 1;
        else if (p[0] == L'l')
            len = Long, lenText = L"l", p += 1;
        else if (p[0] == L'w')
            len = Wide, p += 1;
        else if (p[0] == L'L' || p[0] == L'z' || p[0] == L'j' || p[0] == L't')
            lenText = std::wstring(1, p[0]), p += 1;
        wchar_t conv = *p ? *p++ : 0;
        switch (conv)
        {
        case L's':
            out += (len == Short) ? L"s" : L"ls";
            break;
        case L'S':
            out += (len == Long || len == Wide) ? L"ls" : L"s";
            break;
        case L'c':
            out += (len == Short) ? L"c" : L"lc";
            break;
        case L'C':
            out += (len == Long || len == Wide) ? L"lc" : L"c";
            break;
        case L'n':
            out += L"%"; // never write through %n
            break;
        case 0:
            break;
        default:
            out += lenText;
            out += conv;
            break;
        }
    }
    return out;
}

std::wstring ZvFormatV(const wchar_t* format, va_list args)
{
    std::wstring fmt = ZvTranslateWindowsFormat(format);
    std::vector<wchar_t> buf(256);
    while (true)
    {
        va_list copy;
        va_copy(copy, args);
        int n = std::vswprintf(buf.data(), buf.size(), fmt.c_str(), copy);
        va_end(copy);
        if (n >= 0 && (size_t)n < buf.size())
            return std::wstring(buf.data(), (size_t)n);
        if (buf.size() > (1u << 22))
            return std::wstring();
        buf.resize(buf.size() * 4);
    }
}

void CString::FormatV(const wchar_t* format, va_list args)
{
    m_s = ZvFormatV(format, args);
}
void CString::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_s = ZvFormatV(format, args);
    va_end(args);
}
void CString::AppendFormat(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    m_s += ZvFormatV(format, args);
    va_end(args);
}

wchar_t* CString::GetBuffer()
{
    return m_s.data();
}
wchar_t* CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_s.resize((size_t)minLength, L'\0');
    return m_s.data();
}
wchar_t* CString::GetBufferSetLength(int length)
{
    m_s.resize((size_t)(length < 0 ? 0 : length), L'\0');
    return m_s.data();
}
void CString::ReleaseBuffer(int newLength)
{
    if (newLength < 0)
        newLength = (int)std::wcslen(m_s.c_str());
    if ((size_t)newLength < m_s.size())
        m_s.resize((size_t)newLength);
}
