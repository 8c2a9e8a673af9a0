/*
 * Turns samples written in rebar notation, such as A6.5@200, into regular expressions and matches
 * texts against them. The sample checks go through Translate, which replaces each recognised part
 * between two dollar signs by a stored expression or by the pattern of the example itself. The
 * typed check bypasses Translate: it takes the type's example from kTyped, has ExamplePattern put
 * capture groups round grade and numbers, and lets ReadRecord pick the groups by position. The
 * order of the numbers in an example is therefore a contract between kTyped and ReadRecord. No
 * state is kept between calls.
 */
#include "RebarNotationLib/CZvRegOpr.h"

#include "CommonBase/ZvRegex.h"

#include <cwchar>
#include <string>

namespace
{
// The letters here and the range in kGradeClass must name the same grades: the first decides which
// letters of an example are grades, the second what they match.
const wchar_t kGradeLetters[] = L"ABCDEF";
const wchar_t kGradeClass[] = L"[A-F]";

struct StoredSample
{
    const wchar_t* name;
    const wchar_t* text;
    bool isPattern; // a finished expression; otherwise a sample, translated in turn
};

// The library's stored samples. A stored sample is written in terms of examples only, so
// that translating it never comes back to a stored one.
const StoredSample kStored[] = {
    {L"shishu", L"[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+)", true},
    {L"zhengshu", L"[+-]?\\d+", true},
    {L"zhengzs", L"\\+?0*[1-9]\\d*", true},
    {L"A8-500+2B20",
     L"(?:$A6.5-200$|$A6.5@200$|$A6.5@200/300$|$2B20$)(?:\\+(?:$A6.5-200$|$A6.5@200$|$2B20$))*", false},
};

// The notation types read into records, each by a written example: its grade letter and
// numbers are read out in their order (see ReadRecord).
struct TypedSample
{
    zvregopr::ZvRegDataType type;
    const wchar_t* example;
};
// Each type here has a case in ReadRecord. A type added only here would match its text and still
// give 0, because ReadRecord returns null for it.
const TypedSample kTyped[] = {
    {zvregopr::ZvReg_GJ, L"A6.5@200"},
    {zvregopr::ZvReg_GJ2, L"A6.5@200(2)"},
    {zvregopr::ZvReg_GJ3, L"A6.5@100/200"},
    {zvregopr::ZvReg_GJ6, L"A6.5@100/200(4)"},
    {zvregopr::ZvReg_GJ9, L"A6.5@100(4)/200(2)"},
    {zvregopr::ZvReg_LJ, L"2A6.5@400"},
    {zvregopr::ZvReg_LJ2, L"2A6.5@200/400"},
    {zvregopr::ZvReg_LJ3, L"2A6.5@200/400(2)"},
};

const StoredSample* FindStored(const std::wstring& name)
{
    for (const StoredSample& s : kStored)
        if (name == s.name)
            return &s;
    return nullptr;
}

bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

bool IsExampleChar(wchar_t c)
{
    // wcschr also finds the terminating null of its string, so the test of c keeps a null
    // character from counting as an example character. Parentheses are not in the list, so a limb
    // count such as (2) cannot stand between dollar signs.
    return (c >= L'A' && c <= L'Z') || IsDigit(c) || (c && std::wcschr(L".@*/+-~", c));
}

bool IsExample(const std::wstring& text)
{
    if (text.empty() || !(IsDigit(text[0]) || (text[0] >= L'A' && text[0] <= L'Z')))
        return false;
    for (wchar_t c : text)
        if (!IsExampleChar(c))
            return false;
    return true;
}

bool IsStoredName(const std::wstring& text)
{
    return FindStored(text) != nullptr;
}

// The example as an expression; with capture, its grade letter and each of its numbers
// become a capturing group.
std::wstring ExamplePattern(const std::wstring& example, bool capture = false)
{
    std::wstring out;
    for (size_t i = 0; i < example.size();)
    {
        const wchar_t c = example[i];
        if (IsDigit(c))
        {
            size_t j = i;
            while (j < example.size() && IsDigit(example[j]))
                ++j;
            // A point belongs to the number only when a digit follows it. The fraction is then
            // optional in the pattern: example A6.5 accepts both A6.5 and A8, while example A8
            // accepts whole diameters only. The fraction's own group does not capture, so it does
            // not shift the group positions ReadRecord relies on.
            const bool point = j + 1 < example.size() && example[j] == L'.' && IsDigit(example[j + 1]);
            if (point)
                for (++j; j < example.size() && IsDigit(example[j]); ++j)
                {
                }
            const std::wstring number = point ? L"\\d+(?:\\.\\d+)?" : L"\\d+";
            out += capture ? L"(" + number + L")" : number;
            i = j;
            continue;
        }
        if (std::wcschr(kGradeLetters, c))
            out += capture ? L"(" + std::wstring(kGradeClass) + L")" : std::wstring(kGradeClass);
        else if (c >= L'A' && c <= L'Z')
            out += c;
        else
        {
            // Signs such as "+", "*" and "(" are escaped to match themselves. A6.5@200(2) becomes
            // the grade class, a number, "@", a number and a literal "(", number, ")".
            out += L'\\';
            out += c;
        }
        ++i;
    }
    return out;
}

std::wstring Translate(const std::wstring& sample, int depth);

std::wstring NotationPattern(const std::wstring& part, int depth)
{
    // Stored names come before examples because A8-500+2B20 is also a well-formed example. Read as
    // one, it would match that single layout and not the alternatives of the stored text.
    if (const StoredSample* stored = FindStored(part))
        return stored->isPattern ? std::wstring(stored->text) : Translate(stored->text, depth + 1);
    return ExamplePattern(part);
}

// The sample as a regular expression: every notation part replaced by its pattern.
std::wstring Translate(const std::wstring& sample, int depth)
{
    // A whole sample that is a stored name needs no dollar signs, but this holds for stored
    // samples only. A bare zhengshu is copied letter by letter and becomes an expression only as
    // $zhengshu$.
    if (depth == 0)
        if (const StoredSample* stored = FindStored(sample); stored && !stored->isPattern)
            return Translate(stored->text, depth + 1);
    std::wstring out;
    for (size_t i = 0; i < sample.size(); ++i)
    {
        if (sample[i] == L'\\' && i + 1 < sample.size())
        {
            out += sample.substr(i, 2); // an escaped "$" is no delimiter
            ++i;
            continue;
        }
        if (sample[i] != L'$')
        {
            out += sample[i];
            continue;
        }
        const size_t close = sample.find(L'$', i + 1);
        // The depth bound ends the nesting: a sample is level 0, a stored text level 1, and from
        // level 2 on every dollar sign is copied as it stands.
        if (close != std::wstring::npos && depth < 2)
        {
            const std::wstring part = sample.substr(i + 1, close - i - 1);
            if (IsStoredName(part) || IsExample(part))
            {
                // The group does not capture, and it makes a quantifier or alternation written
                // round the part apply to the whole pattern.
                out += L"(?:" + NotationPattern(part, depth) + L")";
                i = close;
                continue;
            }
        }
        // An unrecognised or unpaired dollar sign stays an end anchor, and the scan goes on right
        // behind it. In abc$|$A8$ the first pair encloses only "|", so the second sign is free to
        // open the pair round A8.
        out += L'$';
    }
    return out;
}
int Int(const CString& text)
{
    return _wtoi(text.GetString());
}

// The record of the type from the example's groups: rows (tie bars only), grade,
// diameter, then the spacings and limbs in the order the example writes them.
std::unique_ptr<CZvRegDataBase> ReadRecord(zvregopr::ZvRegDataType type, const CStringArray& g)
{
    using namespace zvregopr;
    const bool tie = type == ZvReg_LJ || type == ZvReg_LJ2 || type == ZvReg_LJ3;
    const int k = tie ? 1 : 0;
    const int rows = tie ? Int(g[0]) : 0;
    const CString rank = g[k];
    const double dia = _wtof(g[k + 1].GetString());
    // Counts from the first group after the diameter. For 2A6.5@200/400(2) the groups are 2, A,
    // 6.5, 200, 400, 2; k is 1, so n(0) is 200, n(1) is 400 and n(2) is 2.
    auto n = [&](int i) { return Int(g[k + 2 + i]); };
    switch (type)
    {
    case ZvReg_GJ:
        return std::make_unique<CZvRegDataGJ>(type, rank, dia, n(0));
    case ZvReg_GJ2:
        return std::make_unique<CZvRegDataGJ2>(type, rank, dia, n(0), n(1));
    case ZvReg_GJ3:
        return std::make_unique<CZvRegDataGJ3>(type, rank, dia, n(0), n(1));
    case ZvReg_GJ6:
        return std::make_unique<CZvRegDataGJ6>(type, rank, dia, n(0), n(1), n(2));
    case ZvReg_GJ9:
        return std::make_unique<CZvRegDataGJ9>(type, rank, dia, n(0), n(1), n(2), n(3));
    case ZvReg_LJ:
        return std::make_unique<CZvRegDataLJ>(type, rows, rank, dia, n(0));
    case ZvReg_LJ2:
        return std::make_unique<CZvRegDataLJ2>(type, rows, rank, dia, n(0), n(1));
    case ZvReg_LJ3:
        return std::make_unique<CZvRegDataLJ3>(type, rows, rank, dia, n(0), n(1), n(2));
    }
    return nullptr;
}
} // namespace

int CZvRegOpr::CheckValue_Face(const CString& sample, const CString& text)
{
    const std::wstring pattern = Translate(std::wstring(sample.GetString(), (size_t)sample.GetLength()), 0);
    return zvcommon::RegexFullMatch(CString(pattern.c_str(), (int)pattern.size()), text) == 1 ? 1 : 0;
}

int CZvRegOpr::CheckValue_Prefix(const CString& sample, const CString& text)
{
    const std::wstring pattern = Translate(std::wstring(sample.GetString(), (size_t)sample.GetLength()), 0);
    return zvcommon::RegexPrefixMatch(CString(pattern.c_str(), (int)pattern.size()), text) == 1 ? 1 : 0;
}

int CZvRegOpr::CheckValue(const CString& pattern, const CString& text)
{
    return CheckValue_Face(pattern, text);
}

int CZvRegOpr::CheckValue(const CString& text, int dataType)
{
    // Only data type 2 is restricted, to whole numbers above zero with an optional plus sign;
    // every other type accepts any text.
    if (dataType == 2)
        return CheckValue_Face(_T("($zhengzs$)"), text);
    return 1;
}

int CZvRegOpr::CheckValue(zvregopr::ZvRegDataType type, const CString& text, CZvRegDataContainer& records)
{
    // Emptied before the match, so a text that fails or a type without an example leaves no old
    // record behind.
    records.RemoveAll();
    for (const TypedSample& typed : kTyped)
    {
        if (typed.type != type)
            continue;
        const std::wstring pattern = ExamplePattern(typed.example, true);
        CStringArray groups;
        if (zvcommon::RegexFullMatch(CString(pattern.c_str(), (int)pattern.size()), text, groups) != 1)
            return 0;
        std::unique_ptr<CZvRegDataBase> record = ReadRecord(type, groups);
        if (!record)
            return 0;
        records.Add(std::move(record));
        return 1;
    }
    return 0;
}
