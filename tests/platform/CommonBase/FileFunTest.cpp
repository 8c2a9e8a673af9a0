// CommonBase's file and ini helpers.
//
// Invariants: a copy replaces its target whole or leaves it as it was; an ini value reads
// back as it was written, the empty value as the empty text, and a missing one is told
// apart from an empty one.
#include "TempDir.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// Converts the path's narrow native text to wide characters, which the Chinese file names in these
// tests depend on.
CString Text(const fs::path& p)
{
    return CString(Win32::FromNative(p.string()).c_str());
}
} // namespace

TEST(CopySimFile, ReplacesTheTargetWholeOrLeavesItAsItWas)
{
    TempDir dir;
    const fs::path source = dir.path() / "模板.zvdb", target = dir.path() / "project.zvzf";
    // The length 9 is given because the text holds a zero byte: 3 + 1 + 5 characters. Without it
    // the string would end after "new", and a copy that stops at the zero would go unnoticed.
    WriteText(source, std::string("new\0bytes", 9));
    // The last argument decides about an existing target: 0 replaces it, 1 makes the copy fail.
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(source), Text(target), 0), 1);
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));

    WriteText(target, "old");
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(source), Text(target), 1), 0); // refuses to replace
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(dir.path() / "无.zvdb"), Text(target), 0), 0);
    EXPECT_EQ(ReadBytes(target), "old");
    // A missing target folder is not created; the copy fails.
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(source), Text(dir.path() / "无" / "x"), 0), 0);
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(dir.path()), Text(target), 0), 0); // a folder is no file
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(_T(""), Text(target), 0), 0);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(ZvMfc::Fun::CopySimFile(Text(source), Text(target), 0), 1);
    EXPECT_EQ(ReadBytes(target), std::string("new\0bytes", 9));
}

TEST(IniFileInfo, AValueReadsBackAndAMissingOneIsToldApart)
{
    TempDir dir;
    const CString ini = Text(dir.path() / "project.ini");
    // The marker shows that a failed read leaves the caller's variable alone.
    CString value = _T("untouched");
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Project"), _T("TemplateName"), value, ini), 0); // no file
    EXPECT_EQ(std::wstring(value), L"untouched");

    EXPECT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Project"), _T("TemplateName"), _T("浙江2010.zvdb"), ini), 1);
    EXPECT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Project"), _T("Empty"), _T(""), ini), 1);
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Project"), _T("TemplateName"), value, ini), 1);
    EXPECT_EQ(std::wstring(value), L"浙江2010.zvdb");
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("project"), _T("templatename"), value, ini), 1); // any case
    // The variable still holds the template name here, so the empty text below can only come from
    // the read.
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Project"), _T("Empty"), value, ini), 1);
    EXPECT_EQ(std::wstring(value), L"");

    // Set again, since after the empty value an untouched variable would look the same as one that
    // was cleared.
    value = _T("untouched");
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Project"), _T("Other"), value, ini), 0);
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Globe"), _T("TemplateName"), value, ini), 0);
    EXPECT_EQ(std::wstring(value), L"untouched");

    EXPECT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Project"), _T("TemplateName"), _T("x"), _T("")), 0);
    EXPECT_EQ(ZvMfc::Fun::ReadIniFileInfo(_T("Project"), _T("TemplateName"), value, _T("")), 0);
    EXPECT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Project"), _T("TemplateName"), _T("x"),
                                           Text(dir.path() / "无" / "project.ini")),
              0);
}

TEST(GetAppPath_v2, IsTheApplicationFolderWithoutAFinalSeparator)
{
    // The application folder is shared by the whole process, so it is put back at the end. The
    // check in between is an EXPECT, as an ASSERT would return before the restore.
    const std::wstring before = Win32::GetApplicationFolder();
    TempDir dir;
    Win32::SetApplicationFolder(dir.wpath() + L"\\");
    EXPECT_EQ(std::wstring(ZvMfc::Fun::GetAppPath_v2()), dir.wpath());
    Win32::SetApplicationFolder(before);
}

TEST(CStringToHex, ReadsTheColourTextsOfTheSettingsFiles)
{
    // Blanks around the text and a prefix of 0x, 0X or # are skipped, then reading stops at the
    // first character that is no hex digit: "12g4" gives 0x12. At most eight digits count, as many
    // as a DWORD holds, so the 9 of "123456789" is dropped. No digits give 0.
    const std::pair<const wchar_t*, DWORD> cases[] = {
        {L"F23336", 0xF23336},
        {L"0xE6FFE6", 0xE6FFE6},
        {L"#ff0000", 0xFF0000},
        {L" 0XFFFFFF ", 0xFFFFFF},
        {L"", 0},
        {L"zz", 0},
        {L"12g4", 0x12},
        {L"123456789", 0x12345678},
        {L"0x", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ZvMfc::Fun::CStringToHex(text), value) << Win32::ToUtf8(text);
}
