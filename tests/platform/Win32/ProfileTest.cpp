// Profile (ini) files follow the Win32 rules the module's settings rely on.
#include "TempDir.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <vector>

using zvtest::ReadBytes;
using zvtest::TempDir;
using zvtest::WriteText;

namespace
{
std::wstring Get(const wchar_t* section, const wchar_t* key, const wchar_t* def, const std::wstring& file,
                 DWORD size = 256, DWORD* count = nullptr)
{
    std::vector<wchar_t> buf(size + 1, L'#');
    DWORD n = GetPrivateProfileStringW(section, key, def, buf.data(), size, file.c_str());
    if (count)
        *count = n;
    return std::wstring(buf.data());
}

std::vector<std::wstring> List(const wchar_t* section, const std::wstring& file)
{
    std::vector<wchar_t> buf(256);
    DWORD n = GetPrivateProfileStringW(section, nullptr, L"", buf.data(), 256, file.c_str());
    std::vector<std::wstring> out;
    for (const wchar_t* p = buf.data(); p < buf.data() + n && *p; p += wcslen(p) + 1)
        out.emplace_back(p);
    return out;
}
} // namespace

class Profile : public ::testing::Test
{
protected:
    TempDir dir{"zvini"};
    std::wstring file = dir.wpath() + L"\\rules.ini";
};

TEST_F(Profile, ReadsWithTheWin32Rules)
{
    // ini files are in the 8-bit code page
    WriteText(dir.path() / "rules.ini",
              Win32::ToAnsi(L"[Globe]\r\n  TemplateArea = 华东 \r\nQuoted=\"  a b  \"\r\n"
                            L"Single='x'\r\nEmpty=\r\n[globe]\r\nTemplateArea=second\r\n"
                            L"[Debug]\r\nbOpenForMDI=1\r\n"));
    struct Case
    {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* def;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Globe", L"TemplateArea", L"", L"华东"},
        {L"GLOBE", L"templatearea", L"", L"华东"}, // no regard to case; the first section wins
        {L"Globe", L"Quoted", L"", L"  a b  "},
        {L"Globe", L"Single", L"", L"x"},
        {L"Globe", L"Empty", L"d", L""},
        {L"Globe", L"Missing", L"default  ", L"default"}, // the default loses its trailing blanks
        {L"Missing", L"TemplateArea", L"d", L"d"},
        {L"Globe", L"Missing", nullptr, L""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get(c.section, c.key, c.def, file), c.expected) << Win32::ToUtf8(c.key);
    EXPECT_EQ(GetPrivateProfileIntW(L"debug", L"BOPENFORMDI", 7, file.c_str()), 1u);
    EXPECT_EQ(GetPrivateProfileIntW(L"debug", L"missing", 7, file.c_str()), 7u);
    EXPECT_EQ(List(L"globe", file),
              (std::vector<std::wstring>{L"TemplateArea", L"Quoted", L"Single", L"Empty"}));
    EXPECT_EQ(Get(L"Globe", L"TemplateArea", L"d", dir.wpath() + L"\\none.ini"), L"d");
}

TEST_F(Profile, ValuesAreCutToTheBuffer)
{
    WriteText(dir.path() / "rules.ini", "[S]\r\nK=abcdef\r\n");
    DWORD n = 0;
    EXPECT_EQ(Get(L"S", L"K", L"", file, 4, &n), L"abc");
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(Get(L"S", L"K", L"", file, 1, &n), L"");
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(Get(L"S", L"missing", L"longdefault", file, 5, &n), L"long");
    EXPECT_EQ(n, 4u);
}

TEST_F(Profile, WritesCreateUpdateAndDeleteInTheCodePage)
{
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"TemplateName", L"住宅模板", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"project", L"templatename", L"办公模板", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"Other", L"1", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringW(L"Second", L"K", L"v", file.c_str()));
    EXPECT_EQ(Get(L"Project", L"TemplateName", L"", file), L"办公模板");
    // one section, the key's first spelling kept, GBK bytes on disk
    std::string bytes = ReadBytes(dir.path() / "rules.ini");
    EXPECT_EQ(bytes.find("[project]"), std::string::npos);
    EXPECT_NE(bytes.find("TemplateName="), std::string::npos);
    EXPECT_NE(bytes.find(Win32::ToAnsi(L"办公模板")), std::string::npos);
    EXPECT_EQ(bytes.find(Win32::ToUtf8(L"办公模板")), std::string::npos);

    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", L"Other", nullptr, file.c_str()));
    EXPECT_EQ(Get(L"Project", L"Other", L"gone", file), L"gone");
    ASSERT_TRUE(WritePrivateProfileStringW(L"Project", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(Get(L"Project", L"TemplateName", L"gone", file), L"gone");
    EXPECT_EQ(Get(L"Second", L"K", L"", file), L"v");
    EXPECT_FALSE(
        WritePrivateProfileStringW(L"S", L"K", L"v", (dir.wpath() + L"\\no\\such\\dir.ini").c_str()));
}
