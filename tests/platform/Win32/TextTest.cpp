// Code-page conversion, Windows-style parsing and the Windows printf dialect.
#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <limits>

// Checks the bytes themselves besides the round trip, because a wrong table used in both
// directions would still give the text back.
TEST(CodePage, GbkRoundTripAndBytes)
{
    const std::wstring text = L"楼层ABC 构件";
    std::string gbk = Win32::ToAnsi(text);
    // The first two characters take two bytes each, so four bytes cover exactly these two.
    EXPECT_EQ(gbk.substr(0, 4), std::string("\xC2\xA5\xB2\xE3"));
    EXPECT_EQ(Win32::FromAnsi(gbk), text);
    // A null buffer of size 0 only asks for the length. The input length -1 means up to and
    // including the zero, so n is 9 for this text of 8 characters.
    int n = MultiByteToWideChar(CP_ACP, 0, gbk.c_str(), -1, nullptr, 0);
    std::wstring back((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, gbk.c_str(), -1, back.data(), n);
    // `back` holds the converted zero as its last character; going through c_str() drops it, as
    // the comparison would otherwise fail on the length.
    EXPECT_EQ(std::wstring(back.c_str()), text);
}

TEST(WindowsParsing, NumbersStopAtTheFirstCharacterThatDoesNotFit)
{
    struct Case
    {
        const wchar_t* text;
        int i;
        double d;
    };
    // The same text is read both ways: " +5e2" is 5 as an integer, which stops at the e, and 500
    // as a real. In "1e" the exponent has no digits and is left out, so the value is 1.
    const Case cases[] = {{L"  42abc", 42, 42}, {L"-7", -7, -7},    {L"3.75mm", 3, 3.75}, {L"abc", 0, 0},
                          {L"", 0, 0},          {L" +5e2", 5, 500}, {L"1e", 1, 1},        {L"0x1A", 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(_wtoi(c.text), c.i) << Win32::ToUtf8(c.text);
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.d) << Win32::ToUtf8(c.text);
    }
}

// Out of range, the runtime gives the nearest bound of the Windows type and ERANGE;
// int and long are 32 bits wide there, whatever long is on this machine.
TEST(WindowsParsing, IntegersOutOfRangeGiveTheNearestBound)
{
    struct Case
    {
        const wchar_t* text;
        long long asInt; // _wtoi and _wtol
        long long asInt64;
        bool outOfRange32, outOfRange64;
    };
    const long long i64max = std::numeric_limits<long long>::max(),
                    i64min = std::numeric_limits<long long>::min();
    // The bounds themselves are in range, and one step beyond them is not. 4294967296 is 2 to the
    // 32nd: keeping its low 32 bits would give 0, but the result must be INT_MAX. The 64-bit
    // reading of the same text is exact and sets no error.
    const Case cases[] = {
        {L"2147483647", INT_MAX, 2147483647LL, false, false},
        {L"2147483648", INT_MAX, 2147483648LL, true, false},
        {L"-2147483648", INT_MIN, -2147483648LL, false, false},
        {L"-2147483649", INT_MIN, -2147483649LL, true, false},
        {L"  +4294967296x", INT_MAX, 4294967296LL, true, false},
        {L"9223372036854775807", INT_MAX, i64max, true, false},
        {L"9223372036854775808", INT_MAX, i64max, true, true},
        {L"-9223372036854775808", INT_MIN, i64min, true, false},
        {L"-9223372036854775809", INT_MIN, i64min, true, true},
        {L"-000000000000000000000000000000000001", -1, -1, false, false}, // zeros are no overflow
        {L"3336402735171707160320", INT_MAX, i64max, true, true},
        {L"\t-12", -12, -12, false, false},
        {L"\n12", 0, 0, false, false}, // blanks are spaces and tabs only
        {L"+-5", 0, 0, false, false},
        {L"- 5", 0, 0, false, false},
        {L"0x7FFFFFFF", 0, 0, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Win32::ToUtf8(c.text));
        // Cleared before each call, so an ERANGE found afterwards belongs to that call and not to
        // an earlier one.
        errno = 0;
        EXPECT_EQ(_wtoi(c.text), c.asInt);
        EXPECT_EQ(errno, c.outOfRange32 ? ERANGE : 0);
        errno = 0;
        EXPECT_EQ(_wtol(c.text), c.asInt);
        EXPECT_EQ(errno, c.outOfRange32 ? ERANGE : 0);
        errno = 0;
        EXPECT_EQ(_wtoi64(c.text), c.asInt64);
        EXPECT_EQ(errno, c.outOfRange64 ? ERANGE : 0);
    }
    // a text far longer than any number still ends at the bound
    std::wstring many(100000, L'9');
    // The digits must go on being read after the bound is reached, without the sum wrapping round.
    EXPECT_EQ(_wtoi64(many.c_str()), i64max);
    EXPECT_EQ(_wtoi((L"-" + many).c_str()), INT_MIN);
    errno = 0;
    // A null text gives 0 like a text without digits, so errno is what sets it apart.
    EXPECT_EQ(_wtoi(nullptr), 0);
    EXPECT_EQ(errno, EINVAL);
}

TEST(WindowsParsing, RealsAreDecimalTextsOnly)
{
    struct Case
    {
        const wchar_t* text;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The C library's wcstod would also take hexadecimal reals, "inf" and "nan"; here they read as
    // 0. "-.25e1x" is -0.25 times 10 and stops at the x. Too large a value gives infinity with its
    // sign, too small a one 0.
    const Case cases[] = {
        {L".5", 0.5},       {L"5.", 5},     {L".", 0},
        {L"-.25e1x", -2.5}, {L"1e+", 1},    {L"1d5", 1},
        {L"0x1p4", 0},      {L"inf", 0},    {L"nan", 0},
        {L" \t7.5", 7.5},   {L"\r7.5", 0},  {L"1e400", inf},
        {L"-1e400", -inf},  {L"1e-400", 0}, {L"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases)
        EXPECT_EQ(_wtof(c.text), c.value) << Win32::ToUtf8(c.text);
    errno = 0;
    _wtof(L"1e400");
    EXPECT_EQ(errno, ERANGE);
    errno = 0;
    EXPECT_EQ(_wtof(nullptr), 0.0);
    EXPECT_EQ(errno, EINVAL);
}

TEST(CStringFormat, WindowsMeaningOfTheConversions)
{
    CString s;
    // In this dialect's wide format %s and %c take wide arguments and %S and %C narrow ones.
    // Standard C reads %s as narrow, so passing the format on unchanged would misread the wide
    // pointer.
    s.Format(_T("%s|%S|%c|%C"), L"宽字符", "narrow", L'层', 'n');
    EXPECT_EQ(std::wstring(s), L"宽字符|narrow|层|n");
    // The first value, 2 to the 40th, needs the 64 bits of %I64d; fetching too few would also
    // spoil the arguments after it. %5.2f pads 2.50 to five characters with a blank in front.
    s.Format(_T("%I64d/%d/%5.2f/%x/%%"), (long long)1 << 40, -3, 2.5, 255u);
    EXPECT_EQ(std::wstring(s), L"1099511627776/-3/ 2.50/ff/%");
    s.Format(_T("%d.%d.%d %d:%d:%d...%s \r\n"), 2024, 3, 5, 9, 7, 3, L"abc");
    EXPECT_EQ(std::wstring(s), L"2024.3.5 9:7:3...abc \r\n");
}

TEST(CStringOps, FindsSplitsAndTrims)
{
    CString p = _T("D:\\P\\1F.dwg");
    // The last backslash is at index 4, so the name starts at 5.
    EXPECT_EQ(std::wstring(p.Mid(p.ReverseFind(L'\\') + 1)), L"1F.dwg");
    CString u = p;
    u.MakeUpper();
    EXPECT_EQ(std::wstring(u), L"D:\\P\\1F.DWG");
    // Left drops the four characters of ".DWG" from the 11, and Right takes the last two of the
    // remaining 7.
    EXPECT_EQ(std::wstring(u.Left(u.GetLength() - 4).Right(2)), L"1F");
    CString t = _T("  a b \t");
    EXPECT_EQ(std::wstring(t.Trim()), L"a b");
    CString r = _T("x;y;;z");
    // Returns the number of replacements. The two separators side by side are replaced one by one,
    // which gives four dollar signs in a row.
    EXPECT_EQ(r.Replace(_T(";"), _T("$$")), 3);
    EXPECT_EQ(std::wstring(r), L"x$$y$$$$z");
    // A start beyond the end gives an empty text, not an error.
    EXPECT_EQ(std::wstring(CString(_T("abc")).Mid(5)), L"");
    EXPECT_EQ(CString(_T("abc")).CompareNoCase(_T("ABC")), 0);
}
