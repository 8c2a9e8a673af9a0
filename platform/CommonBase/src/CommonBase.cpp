/*
 * Holds CommonBase's helpers for texts, files, module records, logs, version values and ini files.
 * The layers build on one another: ini helpers in ZvMfc::Fun go through CIniFile, which wraps the
 * profile functions, and CLogFile takes its folder from GetAppPath. Paths go through
 * Win32::NativePath where standard or system file calls use them directly. Failures are reported
 * by return values such as 0, FALSE, an empty text or a default. The state shared between calls is
 * the module tracker's record list; log entries and ini values are read from their files each
 * time.
 */
#include "CommonBase/CModuleVersion.h"
#include "CommonBase/ZvIniFile.h"
#include "CommonBase/ZvLogFile.h"
#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace ZvMfc
{
namespace Fun
{
char* ZV_T2A(const CString& text)
{
    std::string bytes = Win32::ToAnsi(text.GetString());
    char* out = new char[bytes.size() + 1];
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = 0;
    return out;
}

// A null pointer gives the empty text.
CString ZV_A2T(const char* text)
{
    return text ? CString(Win32::FromAnsi(text)) : CString();
}

CString GetFilePath(HINSTANCE module)
{
    return CString(Win32::ModulePath(module));
}

int CheckFile(const CString& path)
{
    struct stat st
    {
    };
    if (path.IsEmpty() || stat(Win32::NativePath(path.GetString()).c_str(), &st) != 0)
        return 0;
    return S_ISREG(st.st_mode) ? 1 : 0;
}

int CheckFolder(const CString& path)
{
    struct stat st
    {
    };
    if (path.IsEmpty() || stat(Win32::NativePath(path.GetString()).c_str(), &st) != 0)
        return 0;
    return S_ISDIR(st.st_mode) ? 1 : 0;
}

// "a;;b;" cut at ";" gives "a", "", "b": inner empty pieces are kept, while the one after a final
// separator is dropped. zvcommon::Split keeps that last piece too.
void SplitCString(const CString& text, const CString& separator, CStringArray& out)
{
    out.RemoveAll();
    if (text.IsEmpty())
        return;
    if (separator.IsEmpty())
    {
        out.Add(text);
        return;
    }
    int start = 0;
    while (true)
    {
        int p = text.Find(separator, start);
        if (p < 0)
        {
            if (start < text.GetLength())
                out.Add(text.Mid(start));
            break;
        }
        out.Add(text.Mid(start, p - start));
        start = p + separator.GetLength();
        if (start >= text.GetLength())
            break; // a final separator ends the list
    }
}

CString DoubleToString(double value, int digits)
{
    // Digits outside 0 to 15 are brought to the nearer limit instead of being refused.
    digits = digits < 0 ? 0 : digits > 15 ? 15 : digits;
    CString text;
    text.Format(_T("%.*f"), digits, value);
    // "-0.000": the sign of a value too small to show is noise
    if (text.GetLength() > 1 && text[0] == _T('-') && text.Mid(1).SpanIncluding(_T("0.")) == text.Mid(1))
        text = text.Mid(1);
    return text;
}

CString GetAppPath()
{
    CString p(Win32::GetApplicationFolder());
    // Callers append parts that begin with "\", so a final separator here would be doubled.
    p.TrimRight(_T("\\/"));
    return p;
}

CString GetAppPath_v2()
{
    return GetAppPath();
}

CString GetSysDataPath()
{
    return GetAppPath() + _T("\\SysData");
}

CString GetSysDataPath(HINSTANCE)
{
    return GetSysDataPath();
}

int CopySimFile(const CString& source, const CString& target, int failIfExists)
{
    if (source.IsEmpty() || target.IsEmpty())
        return 0;
    return ::CopyFileW(source, target, failIfExists ? TRUE : FALSE) ? 1 : 0;
}

int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file)
{
    if (file.IsEmpty() || !CheckFile(file))
        return 0;
    ZvFile::CIniFile ini(file);
    // Asked first because GetValueS gives the empty text both for a missing key and for an empty
    // value; this test tells them apart and leaves value untouched on a miss.
    if (!ini.HasKey(section, key))
        return 0;
    value = ini.GetValueS(section, key);
    return 1;
}

DWORD CStringToHex(const CString& text)
{
    CString t = text;
    t.Trim();
    if (t.Left(2).CompareNoCase(_T("0x")) == 0)
        t = t.Mid(2);
    else if (t.Left(1) == _T("#"))
        t = t.Mid(1);
    DWORD value = 0;
    // Eight hexadecimal digits fill the 32 bits of a DWORD, so stopping there keeps the value from
    // overflowing.
    for (int i = 0; i < t.GetLength() && i < 8; ++i)
    {
        const wchar_t c = t[i];
        int digit;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        else
            break;
        // For "0x1F" the prefix is gone by now: 1 gives 1, then F gives 1 * 16 + 15 = 31.
        value = value * 16 + (DWORD)digit;
    }
    return value;
}

int WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file)
{
    if (file.IsEmpty())
        return 0;
    return ZvFile::CIniFile(file).SetValueS(section, key, value) ? 1 : 0;
}
} // namespace Fun
} // namespace ZvMfc

namespace zvcommon
{
CString CStr(int value)
{
    CString s;
    s.Format(_T("%d"), value);
    return s;
}
CString CStr(unsigned int value)
{
    CString s;
    s.Format(_T("%u"), value);
    return s;
}
CString CStr(long long value)
{
    CString s;
    s.Format(_T("%lld"), value);
    return s;
}
CString CStr(double value)
{
    // Fifteen digits: every value a drawing or a table holds comes back whole.
    CString s;
    s.Format(_T("%.15g"), value);
    return s;
}

CString SimpleStr(double value, int digits)
{
    CString s;
    s.Format(_T("%.*f"), digits < 0 ? 0 : digits, value);
    // Zeros are trimmed just when there is a point; otherwise "3000" would shrink to "3".
    if (s.Find(_T('.')) >= 0)
    {
        // Zeros go before the point: "3000.000" becomes "3000." and then "3000", while "1.500"
        // stops at "1.5".
        s.TrimRight(_T('0'));
        s.TrimRight(_T('.'));
    }
    // A small negative value ends here: -0.001 with 2 digits is "-0.00", trimmed to "-0".
    if (s == _T("-0"))
        s = _T("0");
    return s;
}

int IsNumeric(const CString& text)
{
    const int n = text.GetLength();
    int i = 0;
    if (i < n && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    // Counts digits on both sides of the point, so that "6." and ".5" pass but "." or a lone sign
    // does not.
    int digits = 0;
    for (; i < n && text[i] >= L'0' && text[i] <= L'9'; ++i)
        ++digits;
    if (i < n && text[i] == L'.')
        for (++i; i < n && text[i] >= L'0' && text[i] <= L'9'; ++i)
            ++digits;
    // Reaching the end of the text is required too, which refuses "12a" and "1.2.3".
    return digits > 0 && i == n ? 1 : 0;
}

int Split(const CString& text, const CString& separator, CStringArray& parts)
{
    parts.RemoveAll();
    if (text.IsEmpty())
        return 0;
    if (separator.IsEmpty())
    {
        parts.Add(text);
        return 1;
    }
    int start = 0;
    for (int p; (p = text.Find(separator, start)) >= 0; start = p + separator.GetLength())
        parts.Add(text.Mid(start, p - start));
    // Added even when empty, so "a;b;" gives "a", "b" and "". There is thus one more piece than
    // there are separators.
    parts.Add(text.Mid(start));
    return (int)parts.GetSize();
}

int Split(const CString& text, const CString& separator, const CString& keySeparator, CStringArray& keys,
          CStringArray& values)
{
    keys.RemoveAll();
    values.RemoveAll();
    CStringArray entries;
    // With ";" and "=", the text "a=1=2;b;" is cut into "a=1=2", "b" and "". The first gives key
    // "a" and value "1=2", the second key "b" and an empty value, and the last is passed over.
    Split(text, separator, entries);
    for (int i = 0; i < (int)entries.GetSize(); ++i)
    {
        const CString& entry = entries[i];
        if (entry.IsEmpty())
            continue;
        const int p = keySeparator.IsEmpty() ? -1 : entry.Find(keySeparator);
        keys.Add(p < 0 ? entry : entry.Left(p));
        values.Add(p < 0 ? CString() : entry.Mid(p + keySeparator.GetLength()));
    }
    return (int)keys.GetSize();
}

int Replace(CString& text, const CString& from, const CString& to)
{
    // An empty search text replaces nothing and counts as 0.
    if (from.IsEmpty())
        return 0;
    return text.Replace(from, to);
}

namespace
{
bool IsWordChar(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'.' ||
           c == L'_';
}

// The search text lies at position at of the text, not run on into word characters.
bool FoundAt(const CString& text, int at, const CString& search)
{
    // The search text must not be empty, because its first and last characters are read below;
    // ReplaceParm tests that before it calls.
    const int n = search.GetLength();
    // The length is tested first so that the comparison stays inside the text.
    if (at + n > text.GetLength() || std::wmemcmp(text.GetString() + at, search.GetString(), (size_t)n) != 0)
        return false;
    // The neighbour matters just where the search text itself has a word character at that edge:
    // "$cg" begins with "$", so it is found in "a$cg" but not in "$cgx".
    if (IsWordChar(search[0]) && at > 0 && IsWordChar(text[at - 1]))
        return false;
    if (IsWordChar(search[n - 1]) && at + n < text.GetLength() && IsWordChar(text[at + n]))
        return false;
    return true;
}
} // namespace

// Builds the result in a separate text, so replacements are not searched again: with "a" to "b"
// and "b" to "c", the text "a b" becomes "b c", not "c c".
CString ReplaceParm(const CString& text, const CStringArray& search, const CStringArray& replacement)
{
    // Where the arrays differ in length, the surplus entries of the longer one are ignored.
    const INT_PTR pairs = std::min(search.GetSize(), replacement.GetSize());
    CString out;
    int at = 0;
    while (at < text.GetLength())
    {
        INT_PTR hit = -1;
        // The first match in array order wins, not the longest: with "+" listed before "++", the
        // text "++" is replaced as two single "+".
        for (INT_PTR i = 0; i < pairs && hit < 0; ++i)
            if (!search.GetAt(i).IsEmpty() && FoundAt(text, at, search.GetAt(i)))
                hit = i;
        if (hit < 0)
        {
            out += text[at++];
            continue;
        }
        out += replacement.GetAt(hit);
        // Moves on by the length of the search text, not of the replacement, because at counts in
        // the source text.
        at += search.GetAt(hit).GetLength();
    }
    return out;
}

int GetFileContent(const CString& path, CString& text)
{
    std::wstring content;
    // The file is read into a local text, so the caller's text is untouched when reading fails.
    if (!Win32::ReadTextFile(Win32::NativePath(path.GetString()), content, Win32::TextEncoding::Utf8))
        return 0;
    text = CString(content);
    return 1;
}

int SaveFileContent(const CString& path, const CString& text)
{
    return Win32::WriteWholeFile(Win32::NativePath(path.GetString()), Win32::ToUtf8(text.GetString())) ? 1
                                                                                                       : 0;
}

namespace
{
// Never destroyed: modules bracket their process detach with a tracker, and that runs
// while the process exits, after ordinary statics may be gone.
std::vector<CModuleTracker::Record>& TrackerRecords()
{
    static auto* records = new std::vector<CModuleTracker::Record>;
    return *records;
}
} // namespace

CModuleTracker::CModuleTracker(HINSTANCE module, unsigned long code)
    : m_path(Win32::ModulePath(module)), m_code(code)
{
    // The constructor adds the record of the beginning and the destructor that of the end, with
    // the same path and code. Nested trackers A and B give begin A, begin B, end B, end A; a
    // beginning without its end marks a step still under way.
    TrackerRecords().push_back(Record{m_path, m_code, false});
}
CModuleTracker::~CModuleTracker()
{
    // Uses the path saved at construction, so the module need not be looked up again while it is
    // going away.
    TrackerRecords().push_back(Record{m_path, m_code, true});
}
std::vector<CModuleTracker::Record> CModuleTracker::Records()
{
    return TrackerRecords();
}
void CModuleTracker::ClearRecords()
{
    TrackerRecords().clear();
}

// ---- log files ----------------------------------------------------------------------

CLogFile::CLogFile(const CString& fileName) : m_fileName(fileName) {}

CString CLogFile::GetPath() const
{
    CString app = ZvMfc::Fun::GetAppPath();
    // Without this test the result would be "\Log\" and the name, a path outside the application;
    // Write, Read and Clear take the empty path as nothing to work on.
    if (app.IsEmpty())
        return CString();
    return app + _T("\\Log\\") + m_fileName;
}

namespace
{
// Keeps an entry on one line and its tabs apart from the field separators. The backslash is
// escaped as well, so that a typed "\n" (two characters) is not read back as a line break.
std::wstring Escape(const std::wstring& s)
{
    std::wstring out;
    for (wchar_t c : s)
    {
        if (c == L'\\')
            out += L"\\\\";
        else if (c == L'\n')
            out += L"\\n";
        else if (c == L'\r')
            out += L"\\r";
        else if (c == L'\t')
            out += L"\\t";
        else
            out += c;
    }
    return out;
}
std::wstring Unescape(const std::wstring& s)
{
    std::wstring out;
    for (size_t i = 0; i < s.size(); ++i)
    {
        // Undoes Escape: n, r and t after a backslash give their control characters, and another
        // character stands for itself, which turns a doubled backslash into one. A lone backslash
        // at the end is kept.
        if (s[i] == L'\\' && i + 1 < s.size())
        {
            wchar_t n = s[++i];
            out += n == L'n' ? L'\n' : n == L'r' ? L'\r' : n == L't' ? L'\t' : n;
        }
        else
            out += s[i];
    }
    return out;
}
} // namespace

int CLogFile::Write(const CString& text, unsigned long code, int style) const
{
    CString path = GetPath();
    if (path.IsEmpty())
        return 0;
    CString folder = ZvMfc::Fun::GetAppPath() + _T("\\Log");
    // Makes the folder on first use. The result is not tested here, as opening the file below
    // fails when the folder is missing.
    if (!ZvMfc::Fun::CheckFolder(folder))
        ::CreateDirectoryW(folder, nullptr);
    SYSTEMTIME t;
    ::GetLocalTime(&t);
    CString line;
    line.Format(_T("%04d-%02d-%02d %02d:%02d:%02d\t%lu\t%d\t%ls\n"), t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond, code, style, Escape(text.GetString()).c_str());
    // Binary mode keeps the "\n" as written, and append mode leaves earlier entries in place.
    std::ofstream out(Win32::NativePath(path.GetString()), std::ios::binary | std::ios::app);
    if (!out)
        return 0;
    std::string bytes = Win32::ToUtf8(line.GetString());
    out.write(bytes.data(), (std::streamsize)bytes.size());
    return out ? 1 : 0;
}

std::vector<CLogFile::Entry> CLogFile::Read() const
{
    std::vector<Entry> out;
    CString path = GetPath();
    if (path.IsEmpty())
        return out;
    std::string bytes;
    // A log that cannot be read, for instance before the first entry, gives an empty list.
    if (!Win32::ReadWholeFile(Win32::NativePath(path.GetString()), bytes))
        return out;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line))
    {
        std::wstring w = Win32::FromUtf8(line);
        // The first three tabs end the time, code and style; what follows is the text. A tab that
        // is not found passes npos on to c, so one test below rejects a line with too few fields.
        size_t a = w.find(L'\t');
        size_t b = a == std::wstring::npos ? a : w.find(L'\t', a + 1);
        size_t c = b == std::wstring::npos ? b : w.find(L'\t', b + 1);
        if (c == std::wstring::npos)
            continue;
        Entry e;
        e.time = CString(w.substr(0, a));
        // Takes what lies between two tabs: with a at 19 and b at 22, the code is the 2 characters
        // from 20 on.
        e.code = std::wcstoul(w.substr(a + 1, b - a - 1).c_str(), nullptr, 10);
        e.style = _wtoi(w.substr(b + 1, c - b - 1).c_str());
        e.text = CString(Unescape(w.substr(c + 1)));
        out.push_back(e);
    }
    return out;
}

void CLogFile::Clear() const
{
    CString path = GetPath();
    // The file itself is deleted; the next Write creates it again.
    if (!path.IsEmpty())
        ::DeleteFileW(path);
}
} // namespace zvcommon

// ---- module version -----------------------------------------------------------------

BOOL CModuleVersion::GetFileVersionInfo(LPCTSTR modulePath)
{
    // Emptied before loading, so that after a failure GetValue does not answer with an earlier
    // module's values.
    m_values.clear();
    m_loaded = false;
    try
    {
        // A null path is treated as the empty one. An exception thrown while reading gives FALSE,
        // as does a file without version values.
        auto rc = MFC::ResourcesOfFile(modulePath ? modulePath : L"");
        if (!rc || rc->version.empty())
            return FALSE;
        m_values = rc->version;
        m_loaded = true;
        return TRUE;
    }
    catch (const std::exception&)
    {
        return FALSE;
    }
}

CString CModuleVersion::GetValue(LPCTSTR name) const
{
    // A null name is looked up as the empty text, since a wide string cannot be built from a null
    // pointer.
    auto it = m_values.find(name ? name : L"");
    return it == m_values.end() ? CString() : CString(it->second);
}

// ---- ini files ----------------------------------------------------------------------

namespace ZvFile
{
CString CIniFile::GetValueS(const CString& section, const CString& key, const CString& def) const
{
    // The profile function cuts a value to fit the buffer, so at most 4095 characters come back; n
    // counts them without the final zero.
    std::vector<wchar_t> buf(4096);
    DWORD n = ::GetPrivateProfileStringW(section, key, def, buf.data(), (DWORD)buf.size(), m_strPath);
    return CString(buf.data(), (int)n);
}

int CIniFile::GetValueI(const CString& section, const CString& key, int def) const
{
    // The default stands in for a missing key alone. A key that is there but does not begin with a
    // number gives 0, and "12abc" gives 12.
    if (!HasKey(section, key))
        return def;
    return _wtoi(GetValueS(section, key));
}

double CIniFile::GetValueD(const CString& section, const CString& key, double def) const
{
    // As in GetValueI, a key that is there but holds no number gives 0, not the default.
    if (!HasKey(section, key))
        return def;
    return _wtof(GetValueS(section, key));
}

bool CIniFile::GetValueB(const CString& section, const CString& key, bool def) const
{
    if (!HasKey(section, key))
        return def;
    CString v = GetValueS(section, key);
    v.Trim();
    if (v == _T("1") || v.CompareNoCase(_T("true")) == 0 || v.CompareNoCase(_T("yes")) == 0)
        return true;
    if (v == _T("0") || v.CompareNoCase(_T("false")) == 0 || v.CompareNoCase(_T("no")) == 0)
        return false;
    // Reached by a key that is there but holds another word or nothing.
    return def;
}

BOOL CIniFile::SetValueS(const CString& section, const CString& key, const CString& value) const
{
    return ::WritePrivateProfileStringW(section, key, value, m_strPath);
}

BOOL CIniFile::SetValueI(const CString& section, const CString& key, int value) const
{
    // Written as decimal text, which GetValueI reads back.
    return SetValueS(section, key, zvcommon::CStr(value));
}

BOOL CIniFile::SetValueB(const CString& section, const CString& key, bool value) const
{
    return SetValueS(section, key, value ? _T("1") : _T("0"));
}

BOOL CIniFile::HasKey(const CString& section, const CString& key) const
{
    // Passed as the default value: when it comes back, the key was not found. An empty value comes
    // back as the empty text and so still counts as present.
    const wchar_t* marker = L"\x01\x02\x03";
    // Room for the three-character marker and its final zero. A longer value is cut to 7
    // characters, which still differs from the marker, so the whole value is not needed.
    std::vector<wchar_t> buf(8);
    ::GetPrivateProfileStringW(section, key, marker, buf.data(), (DWORD)buf.size(), m_strPath);
    return std::wcscmp(buf.data(), marker) != 0;
}
} // namespace ZvFile
