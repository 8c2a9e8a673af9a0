// Profile (ini) files with the Win32 rules: sections and keys matched without regard
// to case, blanks around keys and values trimmed, one pair of quotes around a value
// removed, the file created on the first write, values cut to the caller's buffer.
// The file is text in the 8-bit code page, or in UTF-8 or UTF-16LE behind a byte-order mark;
// a write replaces it whole, in the code page.
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <cwctype>

namespace
{
struct IniLine
{
    std::wstring raw;
};

std::wstring Trim(const std::wstring& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::iswspace(s[b]))
        ++b;
    while (e > b && std::iswspace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

bool SameNoCase(const std::wstring& a, const std::wstring& b)
{
    return _wcsicmp(a.c_str(), b.c_str()) == 0;
}

bool ReadLines(const std::wstring& file, std::vector<std::wstring>& lines)
{
    std::wstring text;
    if (!Win32::ReadTextFile(Win32::NativePath(file), text, Win32::TextEncoding::Ansi))
        return false;
    std::wstring cur;
    for (wchar_t c : text)
    {
        if (c == L'\n')
        {
            if (!cur.empty() && cur.back() == L'\r')
                cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        }
        else
            cur.push_back(c);
    }
    if (!cur.empty())
        lines.push_back(cur);
    return true;
}

bool WriteLines(const std::wstring& file, const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (auto& l : lines)
        text += l + L"\r\n";
    return Win32::WriteWholeFile(Win32::NativePath(file), Win32::ToAnsi(text));
}

bool IsSectionLine(const std::wstring& line, std::wstring& name)
{
    std::wstring t = Trim(line);
    if (t.size() < 2 || t[0] != L'[')
        return false;
    size_t close = t.find(L']');
    if (close == std::wstring::npos)
        return false;
    name = Trim(t.substr(1, close - 1));
    return true;
}

bool SplitKey(const std::wstring& line, std::wstring& key, std::wstring& value)
{
    size_t eq = line.find(L'=');
    if (eq == std::wstring::npos)
        return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return true;
}

std::wstring Unquote(const std::wstring& v)
{
    if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// [begin, end) of the section's body lines; false when the section is missing.
bool FindSection(const std::vector<std::wstring>& lines, const std::wstring& section, size_t& header,
                 size_t& begin, size_t& end)
{
    std::wstring name;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsSectionLine(lines[i], name) && SameNoCase(name, section))
        {
            header = i;
            begin = i + 1;
            end = begin;
            while (end < lines.size() && !IsSectionLine(lines[end], name))
                ++end;
            return true;
        }
    }
    return false;
}

DWORD CopyOut(const std::wstring& value, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    DWORD n = (DWORD)value.size();
    if (n > size - 1)
        n = size - 1;
    std::wmemcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return n;
}

// A list of texts, each ended by a zero, and one more zero at the end; cut to fit.
DWORD CopyList(const std::vector<std::wstring>& items, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    if (size == 1)
    {
        buffer[0] = 0;
        return 0;
    }
    DWORD pos = 0;
    for (auto& it : items)
    {
        for (wchar_t c : it)
        {
            if (pos >= size - 2)
            {
                buffer[pos] = 0;
                buffer[pos + 1] = 0;
                return size - 2;
            }
            buffer[pos++] = c;
        }
        if (pos >= size - 2)
        {
            buffer[pos] = 0;
            buffer[pos + 1] = 0;
            return size - 2;
        }
        buffer[pos++] = 0;
    }
    buffer[pos] = 0;
    if (pos == 0 && size > 1)
        buffer[1] = 0;
    return pos;
}
} // namespace

DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName)
{
    std::vector<std::wstring> lines;
    bool haveFile = fileName && ReadLines(fileName, lines);
    if (!section)
        return GetPrivateProfileSectionNamesW(buffer, size, fileName);
    size_t header, begin, end;
    bool found = haveFile && FindSection(lines, section, header, begin, end);
    if (!key)
    {
        std::vector<std::wstring> keys;
        if (found)
        {
            std::wstring k, v;
            for (size_t i = begin; i < end; ++i)
                if (SplitKey(lines[i], k, v) && !k.empty())
                    keys.push_back(k);
        }
        return CopyList(keys, buffer, size);
    }
    if (found)
    {
        std::wstring k, v;
        for (size_t i = begin; i < end; ++i)
            if (SplitKey(lines[i], k, v) && SameNoCase(k, key))
                return CopyOut(Unquote(v), buffer, size);
    }
    std::wstring def = defaultValue ? defaultValue : L"";
    while (!def.empty() && def.back() == L' ')
        def.pop_back();
    return CopyOut(def, buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    std::vector<std::wstring> lines, names;
    if (fileName && ReadLines(fileName, lines))
    {
        std::wstring n;
        for (auto& l : lines)
            if (IsSectionLine(l, n))
                names.push_back(n);
    }
    return CopyList(names, buffer, size);
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    std::vector<std::wstring> lines, items;
    size_t header, begin, end;
    if (section && fileName && ReadLines(fileName, lines) && FindSection(lines, section, header, begin, end))
    {
        for (size_t i = begin; i < end; ++i)
        {
            std::wstring t = Trim(lines[i]);
            if (!t.empty() && t[0] != L';')
                items.push_back(t);
        }
    }
    return CopyList(items, buffer, size);
}

UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName)
{
    wchar_t buf[256];
    const wchar_t* marker = L"\x01\x02";
    GetPrivateProfileStringW(section, key, marker, buf, 256, fileName);
    if (std::wcscmp(buf, marker) == 0)
        return (UINT)defaultValue;
    long long v = _wtoi64(buf);
    return v < 0 ? 0u : (UINT)v;
}

BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName)
{
    if (!fileName)
        return TRUE; // flushes the cache on Windows; nothing is cached here
    if (!section)
        return FALSE;
    std::vector<std::wstring> lines;
    ReadLines(fileName, lines);
    size_t header, begin, end;
    bool found = FindSection(lines, section, header, begin, end);
    if (!key)
    {
        if (found)
            lines.erase(lines.begin() + (long)header, lines.begin() + (long)end);
        return found ? (WriteLines(fileName, lines) ? TRUE : FALSE) : TRUE;
    }
    if (!found)
    {
        if (!value)
            return TRUE;
        if (!lines.empty() && !Trim(lines.back()).empty())
            lines.push_back(L"");
        lines.push_back(std::wstring(L"[") + section + L"]");
        lines.push_back(std::wstring(key) + L"=" + value);
        return WriteLines(fileName, lines) ? TRUE : FALSE;
    }
    std::wstring k, v;
    for (size_t i = begin; i < end; ++i)
    {
        if (SplitKey(lines[i], k, v) && SameNoCase(k, key))
        {
            if (!value)
                lines.erase(lines.begin() + (long)i);
            else
                lines[i] = k + L"=" + value;
            return WriteLines(fileName, lines) ? TRUE : FALSE;
        }
    }
    if (!value)
        return TRUE;
    size_t at = end;
    while (at > begin && Trim(lines[at - 1]).empty())
        --at;
    lines.insert(lines.begin() + (long)at, std::wstring(key) + L"=" + value);
    return WriteLines(fileName, lines) ? TRUE : FALSE;
}

BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR keysAndValues, LPCWSTR fileName)
{
    if (!section || !fileName)
        return FALSE;
    std::vector<std::wstring> lines;
    ReadLines(fileName, lines);
    size_t header, begin, end;
    bool found = FindSection(lines, section, header, begin, end);
    std::vector<std::wstring> body;
    for (const wchar_t* p = keysAndValues; p && *p; p += std::wcslen(p) + 1)
        body.push_back(p);
    if (!keysAndValues)
    {
        if (found)
            lines.erase(lines.begin() + (long)header, lines.begin() + (long)end);
    }
    else if (found)
    {
        lines.erase(lines.begin() + (long)begin, lines.begin() + (long)end);
        lines.insert(lines.begin() + (long)begin, body.begin(), body.end());
    }
    else
    {
        lines.push_back(std::wstring(L"[") + section + L"]");
        lines.insert(lines.end(), body.begin(), body.end());
    }
    return WriteLines(fileName, lines) ? TRUE : FALSE;
}
