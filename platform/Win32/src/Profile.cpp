// Profile (ini) files with the Win32 rules: sections and keys matched without regard
// to case, blanks around keys and values trimmed, one pair of quotes around a value
// removed, lines starting with ';' taken as comments, the file created on the first
// write, values cut to the caller's buffer. The file is text in the 8-bit code page (or
// UTF-8 or UTF-16LE behind a byte-order mark); lines may end in CR LF, LF or CR alone, and
// a write replaces the file whole, ending every line in CR LF: a Unicode (UTF-16LE) file
// in UTF-16LE behind its mark, any other in the code page. A file that is there but cannot
// be read is never replaced by a write.
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <cerrno>
#include <cwctype>
#include <filesystem>
#include <optional>

namespace
{
// ---- lines of the file ----------------------------------------------------------------

// Each of CR LF, LF and CR ends a line; a last line without an end counts too.
std::vector<std::wstring> SplitLines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wstring cur;
    for (size_t i = 0; i < text.size(); ++i)
    {
        wchar_t c = text[i];
        if (c == L'\r' || c == L'\n')
        {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            lines.push_back(std::move(cur));
            cur.clear();
        }
        else
            cur.push_back(c);
    }
    if (!cur.empty())
        lines.push_back(std::move(cur));
    return lines;
}

std::wstring JoinLines(const std::vector<std::wstring>& lines)
{
    std::wstring text;
    for (auto& l : lines)
        text += l + L"\r\n";
    return text;
}

bool ReadLines(const std::wstring& file, std::vector<std::wstring>& lines)
{
    std::wstring text;
    if (!Win32::ReadTextFile(Win32::NativePath(file), text, Win32::TextEncoding::Ansi))
        return false;
    lines = SplitLines(text);
    return true;
}

// The file a write edits: its lines, and whether it is a Unicode (UTF-16LE) file, which is
// written back as such. A file that is not there yet is empty; one that is there but cannot
// be read is not, and false (with the last error) keeps a write from replacing it.
struct EditedFile
{
    std::vector<std::wstring> lines;
    bool unicode = false;
};

bool ReadForWrite(const std::wstring& file, EditedFile& edited)
{
    std::string bytes;
    int error = 0;
    if (!Win32::ReadWholeFile(Win32::NativePath(file), bytes, &error))
    {
        if (error == ENOENT || error == ENOTDIR)
            return true;
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    std::string_view body = bytes;
    edited.unicode = Win32::TakeBom(body) == Win32::TextEncoding::Utf16LE;
    edited.lines = SplitLines(Win32::DecodeText(bytes, Win32::TextEncoding::Ansi));
    return true;
}

bool WriteLines(const std::wstring& file, const EditedFile& edited)
{
    const std::wstring text = JoinLines(edited.lines);
    return Win32::WriteWholeFile(Win32::NativePath(file),
                                 edited.unicode ? "\xFF\xFE" + Win32::ToUtf16LE(text) : Win32::ToAnsi(text));
}

// ---- what a line says -------------------------------------------------------------------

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

enum class LineKind
{
    Blank,
    Comment, // first character that is not a blank is ';'
    Section, // name: what stands between '[' and the first ']'
    Entry,   // name=value, both trimmed
    Other,   // text without '='
};

struct ProfileLine
{
    LineKind kind;
    std::wstring name;
    std::wstring value;
};

ProfileLine ParseLine(const std::wstring& line)
{
    std::wstring t = Trim(line);
    if (t.empty())
        return {LineKind::Blank, {}, {}};
    if (t[0] == L';')
        return {LineKind::Comment, {}, {}};
    if (t[0] == L'[')
    {
        size_t close = t.find(L']');
        if (close != std::wstring::npos)
            return {LineKind::Section, Trim(t.substr(1, close - 1)), {}};
    }
    size_t eq = t.find(L'=');
    if (eq == std::wstring::npos)
        return {LineKind::Other, t, {}};
    return {LineKind::Entry, Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

std::wstring Unquote(const std::wstring& v)
{
    if (v.size() >= 2 && (v.front() == L'"' || v.front() == L'\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// ---- finding sections and keys ------------------------------------------------------------

// A section's header line and its body [begin, end): up to the next header or the end.
struct SectionSpan
{
    size_t header, begin, end;
};

// The first section of that name: later ones of the same name are not read.
std::optional<SectionSpan> FindSection(const std::vector<std::wstring>& lines, const std::wstring& section)
{
    for (size_t i = 0; i < lines.size(); ++i)
    {
        ProfileLine p = ParseLine(lines[i]);
        if (p.kind != LineKind::Section || !SameNoCase(p.name, section))
            continue;
        size_t end = i + 1;
        while (end < lines.size() && ParseLine(lines[end]).kind != LineKind::Section)
            ++end;
        return SectionSpan{i, i + 1, end};
    }
    return std::nullopt;
}

// The line of the section's first entry with that key.
std::optional<size_t> FindEntry(const std::vector<std::wstring>& lines, const SectionSpan& s,
                                const std::wstring& key)
{
    for (size_t i = s.begin; i < s.end; ++i)
    {
        ProfileLine p = ParseLine(lines[i]);
        if (p.kind == LineKind::Entry && SameNoCase(p.name, key))
            return i;
    }
    return std::nullopt;
}

// The value of section/key as the file holds it (quotes removed); none when the file,
// the section or the key is missing.
std::optional<std::wstring> LookUp(LPCWSTR section, LPCWSTR key, LPCWSTR fileName)
{
    std::vector<std::wstring> lines;
    if (!fileName || !ReadLines(fileName, lines))
        return std::nullopt;
    auto s = FindSection(lines, section);
    auto at = s ? FindEntry(lines, *s, key) : std::nullopt;
    if (!at)
        return std::nullopt;
    return Unquote(ParseLine(lines[*at]).value);
}

// What pick makes of each of the lines [begin, end), in order, where it makes anything.
template <class Pick>
std::vector<std::wstring> Collect(const std::vector<std::wstring>& lines, size_t begin, size_t end, Pick pick)
{
    std::vector<std::wstring> out;
    for (size_t i = begin; i < end; ++i)
        if (std::optional<std::wstring> t = pick(ParseLine(lines[i])))
            out.push_back(std::move(*t));
    return out;
}

std::vector<std::wstring> SectionNames(const std::vector<std::wstring>& lines)
{
    return Collect(lines, 0, lines.size(),
                   [](const ProfileLine& p)
                   { return p.kind == LineKind::Section ? std::optional(p.name) : std::nullopt; });
}

std::vector<std::wstring> KeyNames(const std::vector<std::wstring>& lines, const SectionSpan& s)
{
    return Collect(lines, s.begin, s.end,
                   [](const ProfileLine& p) {
                       return p.kind == LineKind::Entry && !p.name.empty() ? std::optional(p.name)
                                                                           : std::nullopt;
                   });
}

// The section's lines as "key=value", comments and blank lines left out.
std::vector<std::wstring> SectionItems(const std::vector<std::wstring>& lines, const SectionSpan& s)
{
    return Collect(lines, s.begin, s.end,
                   [](const ProfileLine& p) -> std::optional<std::wstring>
                   {
                       if (p.kind == LineKind::Entry)
                           return p.name + L"=" + p.value;
                       if (p.kind == LineKind::Other)
                           return p.name;
                       return std::nullopt;
                   });
}

// ---- handing texts to the caller -----------------------------------------------------

// One text cut to size - 1 characters and ended by a zero; the count copied.
DWORD CopyOut(const std::wstring& value, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    DWORD n = (DWORD)std::min<size_t>(value.size(), size - 1);
    std::wmemcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return n;
}

// Texts each ended by a zero, and one more zero at the end. When they do not fit, the
// last one that does is cut, two zeros end the buffer and the count is size - 2.
DWORD CopyList(const std::vector<std::wstring>& items, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0)
        return 0;
    if (size == 1)
    {
        buffer[0] = 0;
        return 0;
    }
    std::wstring joined;
    for (auto& it : items)
        joined += it + L'\0';
    if (joined.size() + 1 <= size)
    {
        std::wmemcpy(buffer, joined.data(), joined.size());
        buffer[joined.size()] = 0;
        if (joined.empty())
            buffer[1] = 0;
        return (DWORD)joined.size();
    }
    std::wmemcpy(buffer, joined.data(), size - 2);
    buffer[size - 2] = 0;
    buffer[size - 1] = 0;
    return size - 2;
}

// The default loses its trailing blanks; a null default is the empty text.
std::wstring DefaultText(LPCWSTR defaultValue)
{
    std::wstring def = defaultValue ? defaultValue : L"";
    while (!def.empty() && (def.back() == L' ' || def.back() == L'\t'))
        def.pop_back();
    return def;
}

// ---- what a write changes -----------------------------------------------------------------

std::wstring EntryLine(const std::wstring& key, const std::wstring& value)
{
    return key + L"=" + value;
}

// A new section goes at the end of the file, after one blank line unless the file is
// empty or already ends with one.
void AppendSection(std::vector<std::wstring>& lines, const std::wstring& section,
                   const std::vector<std::wstring>& body)
{
    if (!lines.empty() && ParseLine(lines.back()).kind != LineKind::Blank)
        lines.push_back(L"");
    lines.push_back(L"[" + section + L"]");
    lines.insert(lines.end(), body.begin(), body.end());
}

// Sets key in section: its line is rewritten in place (keeping the key's spelling in the
// file), a new key follows the section's last line that is not blank, and a new section
// is appended.
void SetEntry(std::vector<std::wstring>& lines, const std::wstring& section, const std::wstring& key,
              const std::wstring& value)
{
    auto s = FindSection(lines, section);
    if (!s)
    {
        AppendSection(lines, section, {EntryLine(key, value)});
        return;
    }
    if (auto at = FindEntry(lines, *s, key))
    {
        lines[*at] = EntryLine(ParseLine(lines[*at]).name, value);
        return;
    }
    size_t at = s->end;
    while (at > s->begin && ParseLine(lines[at - 1]).kind == LineKind::Blank)
        --at;
    lines.insert(lines.begin() + (long)at, EntryLine(key, value));
}

// Each edit says whether it changed anything, so that a deletion of what is not
// there leaves the file alone.
bool DeleteEntry(std::vector<std::wstring>& lines, const std::wstring& section, const std::wstring& key)
{
    auto s = FindSection(lines, section);
    auto at = s ? FindEntry(lines, *s, key) : std::nullopt;
    if (!at)
        return false;
    lines.erase(lines.begin() + (long)*at);
    return true;
}

bool DeleteSection(std::vector<std::wstring>& lines, const std::wstring& section)
{
    auto s = FindSection(lines, section);
    if (!s)
        return false;
    lines.erase(lines.begin() + (long)s->header, lines.begin() + (long)s->end);
    return true;
}

// The section's body becomes the given lines; blank lines that end it stay, so that it
// keeps its distance from the next section.
void ReplaceSection(std::vector<std::wstring>& lines, const std::wstring& section,
                    const std::vector<std::wstring>& body)
{
    auto s = FindSection(lines, section);
    if (!s)
    {
        AppendSection(lines, section, body);
        return;
    }
    size_t end = s->end;
    while (end > s->begin && ParseLine(lines[end - 1]).kind == LineKind::Blank)
        --end;
    lines.erase(lines.begin() + (long)s->begin, lines.begin() + (long)end);
    lines.insert(lines.begin() + (long)s->begin, body.begin(), body.end());
}

// Writes the edited lines; on failure the last error says why.
BOOL Store(const std::wstring& file, const EditedFile& edited)
{
    if (WriteLines(file, edited))
    {
        SetLastError(ERROR_SUCCESS);
        return TRUE;
    }
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(Win32::NativePath(file)).parent_path();
    bool folderThere = folder.empty() || std::filesystem::is_directory(folder, ec);
    SetLastError(folderThere ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND);
    return FALSE;
}
} // namespace

// When the file is missing, or the section or key is, the default is returned and the
// last error is ERROR_FILE_NOT_FOUND; a value found clears it.
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName)
{
    if (!section)
        return GetPrivateProfileSectionNamesW(buffer, size, fileName);
    if (!key)
    {
        std::vector<std::wstring> lines;
        bool haveFile = fileName && ReadLines(fileName, lines);
        SetLastError(haveFile ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
        auto s = haveFile ? FindSection(lines, section) : std::nullopt;
        return CopyList(s ? KeyNames(lines, *s) : std::vector<std::wstring>{}, buffer, size);
    }
    std::optional<std::wstring> value = LookUp(section, key, fileName);
    SetLastError(value ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    return CopyOut(value ? *value : DefaultText(defaultValue), buffer, size);
}

DWORD GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    std::vector<std::wstring> lines;
    bool haveFile = fileName && ReadLines(fileName, lines);
    SetLastError(haveFile ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    return CopyList(SectionNames(lines), buffer, size);
}

DWORD GetPrivateProfileSectionW(LPCWSTR section, LPWSTR buffer, DWORD size, LPCWSTR fileName)
{
    std::vector<std::wstring> lines;
    bool haveFile = fileName && ReadLines(fileName, lines);
    SetLastError(haveFile ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    auto s = haveFile && section ? FindSection(lines, section) : std::nullopt;
    return CopyList(s ? SectionItems(lines, *s) : std::vector<std::wstring>{}, buffer, size);
}

// The value is read as _wtoi reads it (a value beyond the range of int gives the nearest
// bound); a negative value comes back as its 32-bit pattern, as the default does, so that
// a caller's cast to int gives it back.
UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT defaultValue, LPCWSTR fileName)
{
    if (!section || !key)
        return (UINT)defaultValue;
    std::optional<std::wstring> value = LookUp(section, key, fileName);
    SetLastError(value ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    return value ? (UINT)_wtoi(value->c_str()) : (UINT)defaultValue;
}

// Null key: the section goes; null value: the key goes. All three null only flushes the
// cache that Windows keeps, and that call returns FALSE.
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName)
{
    if (!section && !key && !value)
    {
        SetLastError(ERROR_SUCCESS);
        return FALSE;
    }
    if (!section || !fileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    EditedFile edited;
    if (!ReadForWrite(fileName, edited))
        return FALSE;
    std::vector<std::wstring>& lines = edited.lines;
    if (!key || !value)
    {
        bool changed = !key ? DeleteSection(lines, section) : DeleteEntry(lines, section, key);
        if (!changed)
        {
            SetLastError(ERROR_SUCCESS);
            return TRUE;
        }
        return Store(fileName, edited);
    }
    SetEntry(lines, section, key, value);
    return Store(fileName, edited);
}

// keysAndValues: "key=value" texts each ended by a zero, and one more zero at the end;
// they replace the section's body (null removes the section).
BOOL WritePrivateProfileSectionW(LPCWSTR section, LPCWSTR keysAndValues, LPCWSTR fileName)
{
    if (!section || !fileName)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    EditedFile edited;
    if (!ReadForWrite(fileName, edited))
        return FALSE;
    std::vector<std::wstring>& lines = edited.lines;
    if (!keysAndValues)
    {
        if (!DeleteSection(lines, section))
        {
            SetLastError(ERROR_SUCCESS);
            return TRUE;
        }
        return Store(fileName, edited);
    }
    std::vector<std::wstring> body;
    for (const wchar_t* p = keysAndValues; *p; p += std::wcslen(p) + 1)
        body.push_back(p);
    ReplaceSection(lines, section, body);
    return Store(fileName, edited);
}
