// The project log: one dated line per call, in the 8-bit code page, appended to
// "prject.log" in the open project's folder.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "TestProject.h"

#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
SYSTEMTIME Time(WORD y, WORD mo, WORD d, WORD h, WORD mi, WORD s)
{
    SYSTEMTIME t{};
    t.wYear = y, t.wMonth = mo, t.wDay = d, t.wHour = h, t.wMinute = mi, t.wSecond = s;
    return t;
}

struct ClockOverride
{
    explicit ClockOverride(SYSTEMTIME t) { Win32::SetLocalTimeOverride(t); }
    ~ClockOverride() { Win32::SetLocalTimeOverride(std::nullopt); }
};
} // namespace

class ProjectLog : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    void SetUp() override { project.Create(); }
    fs::path LogFile() const { return project.File(L"prject.log"); }
};

TEST_F(ProjectLog, LinesAreDatedAndInTheCodePage)
{
    struct Case
    {
        SYSTEMTIME time;
        const wchar_t* text;
        std::string line;
    };
    const Case cases[] = {
        {Time(2024, 3, 5, 9, 7, 3), L"abc", "2024.3.5 9:7:3...abc \r\n"},
        {Time(2025, 12, 31, 23, 59, 59), L"", "2025.12.31 23:59:59... \r\n"},
        {Time(2026, 1, 1, 0, 0, 0), L"修复楼层", "2026.1.1 0:0:0..." + Win32::ToAnsi(L"修复楼层") + " \r\n"},
    };
    std::string expected;
    for (const auto& c : cases)
    {
        ClockOverride clock(c.time);
        EXPECT_EQ(SL_UIFunction::PrintProjectLog(c.text), 1);
        expected += c.line;
        EXPECT_EQ(ReadBytes(LogFile()), expected); // appended, never truncated
    }
    // GBK bytes, not UTF-8
    EXPECT_NE(expected.find("\xD0\xDE\xB8\xB4"), std::string::npos);
}

TEST_F(ProjectLog, AnExistingLogIsAppendedTo)
{
    WriteText(LogFile(), "earlier line\r\n");
    ClockOverride clock(Time(2024, 3, 5, 9, 7, 3));
    EXPECT_EQ(SL_UIFunction::PrintProjectLog(_T("x")), 1);
    EXPECT_EQ(ReadBytes(LogFile()), "earlier line\r\n2024.3.5 9:7:3...x \r\n");
}

TEST_F(ProjectLog, AFileThatCannotBeOpenedGivesZeroAndStaysAsItWas)
{
    fs::create_directory(LogFile()); // a folder where the log should be
    EXPECT_EQ(SL_UIFunction::PrintProjectLog(_T("x")), 0);
    EXPECT_TRUE(fs::is_directory(LogFile()));
}

TEST(ProjectLogWithoutProject, WritesNothingAndGivesZero)
{
    HostSession host;
    TempDir cwd("zvcwd");
    fs::path before = fs::current_path();
    fs::current_path(cwd.path());
    bool rootHadLog = fs::exists("/prject.log");
    EXPECT_EQ(SL_UIFunction::PrintProjectLog(_T("no project")), 0);
    EXPECT_EQ(fs::exists("/prject.log"), rootHadLog);
    EXPECT_TRUE(fs::is_empty(cwd.path()));
    fs::current_path(before);
}
