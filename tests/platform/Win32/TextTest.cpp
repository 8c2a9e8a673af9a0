// Code-page conversion, Windows-style parsing and the Windows printf dialect.
#include "MFC/CString.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

TEST(CodePage, GbkRoundTripAndBytes)
{
    const std::wstring text = L"楼层ABC 构件";
    std::string gbk = Win32::ToAnsi(text);
    EXPECT_EQ(gbk.substr(0, 4), std::string("\xC2\xA5\xB2\xE3"));
    EXPECT_EQ(Win32::FromAnsi(gbk), text);
    int n = MultiByteToWideChar(CP_ACP, 0, gbk.c_str(), -1, nullptr, 0);
    std::wstring back((size_t)n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, gbk.c_str(), -1, back.data(), n);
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
    const Case cases[] = {{L"  42abc", 42, 42}, {L"-7", -7, -7},    {L"3.75mm", 3, 3.75}, {L"abc", 0, 0},
                          {L"", 0, 0},          {L" +5e2", 5, 500}, {L"1e", 1, 1},        {L"0x1A", 0, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(_wtoi(c.text), c.i) << Win32::ToUtf8(c.text);
        EXPECT_DOUBLE_EQ(_wtof(c.text), c.d) << Win32::ToUtf8(c.text);
    }
}

TEST(CStringFormat, WindowsMeaningOfTheConversions)
{
    CString s;
    s.Format(_T("%s|%S|%c|%C"), L"宽字符", "narrow", L'层', 'n');
    EXPECT_EQ(std::wstring(s), L"宽字符|narrow|层|n");
    s.Format(_T("%I64d/%d/%5.2f/%x/%%"), (long long)1 << 40, -3, 2.5, 255u);
    EXPECT_EQ(std::wstring(s), L"1099511627776/-3/ 2.50/ff/%");
    s.Format(_T("%d.%d.%d %d:%d:%d...%s \r\n"), 2024, 3, 5, 9, 7, 3, L"abc");
    EXPECT_EQ(std::wstring(s), L"2024.3.5 9:7:3...abc \r\n");
}

TEST(CStringOps, FindsSplitsAndTrims)
{
    CString p = _T("D:\\P\\1F.dwg");
    EXPECT_EQ(std::wstring(p.Mid(p.ReverseFind(L'\\') + 1)), L"1F.dwg");
    CString u = p;
    u.MakeUpper();
    EXPECT_EQ(std::wstring(u), L"D:\\P\\1F.DWG");
    EXPECT_EQ(std::wstring(u.Left(u.GetLength() - 4).Right(2)), L"1F");
    CString t = _T("  a b \t");
    EXPECT_EQ(std::wstring(t.Trim()), L"a b");
    CString r = _T("x;y;;z");
    EXPECT_EQ(r.Replace(_T(";"), _T("$$")), 3);
    EXPECT_EQ(std::wstring(r), L"x$$y$$$$z");
    EXPECT_EQ(std::wstring(CString(_T("abc")).Mid(5)), L"");
    EXPECT_EQ(CString(_T("abc")).CompareNoCase(_T("ABC")), 0);
}
