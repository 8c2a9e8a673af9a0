// The whole-file read and the crash-safe whole-file write. Invariants: a read gives every
// byte of a regular file and says why it could not; a byte-order mark decides how a text is
// decoded; a write replaces the file whole, keeps its mode, leaves nothing beside it and,
// when it cannot, leaves the old file as it was.
#include "TempDir.h"

#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// Lists a folder so that a test can show that no temporary file stayed beside the target.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(folder))
        out.push_back(e.path().filename().string());
    // The directory iterator promises no order, so the names are sorted before they are compared
    // with a fixed list.
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

TEST(WholeFile, ReadGivesEveryByteOrSaysWhyNot)
{
    TempDir dir{"zvfile"};
    std::string bytes(200000, '\0');
    // Since 7 is odd, the low byte runs through all 256 values before it repeats. Zeros, line ends
    // and bytes above 7F all occur, and a read that treated the file as text would show.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (char)(i * 7);
    WriteText(dir.path() / "big.bin", bytes);
    // Old contents must be replaced, not appended to.
    std::string read = "stale";
    int error = 0;
    ASSERT_TRUE(Win32::ReadWholeFile((dir.path() / "big.bin").string(), read, &error));
    EXPECT_EQ(read, bytes);
    WriteText(dir.path() / "empty.txt", "");
    // An empty file is a success with an empty result, not a failure. The error argument may be
    // left out.
    ASSERT_TRUE(Win32::ReadWholeFile((dir.path() / "empty.txt").string(), read));
    EXPECT_EQ(read, "");

    EXPECT_FALSE(Win32::ReadWholeFile((dir.path() / "missing").string(), read, &error));
    EXPECT_EQ(error, ENOENT);
    // POSIX lets a folder be opened for reading, so a successful open alone does not prove that
    // there is a file to read.
    EXPECT_FALSE(Win32::ReadWholeFile(dir.path().string(), read, &error));
    EXPECT_EQ(error, EISDIR);
}

TEST(WholeFile, AByteOrderMarkDecidesHowATextIsRead)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        // The encoding used when the bytes carry no mark. Where there is a mark, the cases give a
        // different one here, so that obeying it by mistake would show.
        Win32::TextEncoding otherwise;
        std::wstring text;
        Win32::TextEncoding mark;
    };
    using E = Win32::TextEncoding;
    // All the cases with a character spell U+697C: E6 A5 BC in UTF-8, 7C 69 in UTF-16LE, C2 A5 in
    // GBK. Half a mark counts as no mark, so EF BB is decoded as a cut-off sequence and gives one
    // U+FFFD.
    const Case cases[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF\xE6\xA5\xBC", E::Ansi, L"楼", E::Utf8},
        {"UTF-16LE mark", std::string("\xFF\xFE\x7C\x69", 4), E::Utf8, L"楼", E::Utf16LE},
        {"no mark, the code page", "\xC2\xA5", E::Ansi, L"楼", E::None},
        {"no mark, UTF-8", "\xE6\xA5\xBC", E::Utf8, L"楼", E::None},
        {"a mark alone", "\xEF\xBB\xBF", E::Ansi, L"", E::Utf8},
        {"half a mark", "\xEF\xBB", E::Utf8, L"\xFFFD", E::None},
        {"empty", "", E::Ansi, L"", E::None},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Win32::DecodeText(c.bytes, c.otherwise), c.text);
        // TakeBom works on a view variable of its own, so the case's bytes stay untouched.
        std::string_view rest = c.bytes;
        EXPECT_EQ(Win32::TakeBom(rest), c.mark);
    }
}

TEST(WholeFile, WriteReplacesTheFileWholeAndKeepsItsMode)
{
    TempDir dir{"zvfile"};
    const fs::path file = dir.path() / "规则.ini";
    ASSERT_TRUE(Win32::WriteWholeFile(file.string(), "first"));
    EXPECT_EQ(ReadBytes(file), "first");
    ::chmod(file.c_str(), 0640);
    ASSERT_TRUE(Win32::WriteWholeFile(file.string(), std::string(100000, 'x')));
    EXPECT_EQ(ReadBytes(file), std::string(100000, 'x'));
    struct stat st
    {
    };
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions. A replacement that took a new
    // file's default mode would lose the 0640 set above.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Going from 100000 bytes to none shows that no tail of the longer contents survives.
    ASSERT_TRUE(Win32::WriteWholeFile(file.string(), ""));
    EXPECT_EQ(ReadBytes(file), "");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"规则.ini"});

    int error = 0;
    // A missing parent folder is reported, not created; the listing below would show a new "no"
    // folder. The empty braces mean that there is no prepare step.
    EXPECT_FALSE(Win32::WriteWholeFile((dir.path() / "no" / "a.ini").string(), "x", {}, &error));
    EXPECT_EQ(error, ENOENT);
    EXPECT_FALSE(Win32::WriteWholeFile(dir.path().string(), "x", {}, &error)); // a folder is no file
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"规则.ini"});
}

TEST(WholeFile, ThePrepareStepSeesTheOldFileAndCanAbandonTheWrite)
{
    TempDir dir{"zvfile"};
    const std::string file = (dir.path() / "a.dwg").string();
    ASSERT_TRUE(Win32::WriteWholeFile(file, "old"));
    std::string seen;
    // The step runs while the old contents are still in place, and its result decides whether the
    // write goes on. Here a failed read of the old file would abandon the write.
    ASSERT_TRUE(Win32::WriteWholeFile(file, "new", [&] { return Win32::ReadWholeFile(file, seen); }));
    EXPECT_EQ(seen, "old");
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_FALSE(Win32::WriteWholeFile(file, "newer", [] { return false; }));
    EXPECT_EQ(ReadBytes(file), "new");
    // The abandoned write has to clean up after itself as well.
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"a.dwg"});
}

TEST(WholeFile, WhatACrashLeftBehindNeverStandsInTheWayOfTheNextWrite)
{
    TempDir dir{"zvfile"};
    const std::string file = (dir.path() / "a.txt").string();
    for (int i = 0; i < 3; ++i)
    {
        // Set again on each pass because a fault is used up by the write that meets it. A crash at
        // the rename leaves the finished temporary file behind and the target not yet created, so
        // the count below has no a.txt in it.
        Win32::InjectWriteFault(Win32::WriteStep::Rename, Win32::WriteFault::Crash);
        EXPECT_FALSE(Win32::WriteWholeFile(file, "lost"));
    }
    EXPECT_EQ(Names(dir.path()).size(), 3u); // three temporary files, each its own name
    ASSERT_TRUE(Win32::WriteWholeFile(file, "kept"));
    EXPECT_EQ(ReadBytes(file), "kept");
    // an injected fault is met once, and one that no write met can be forgotten
    ASSERT_TRUE(Win32::WriteWholeFile(file, "again"));
    // Set and cleared with no write between. If the fault were still waiting, the next write would
    // meet it and fail.
    Win32::InjectWriteFault(Win32::WriteStep::Write);
    Win32::ClearWriteFault();
    ASSERT_TRUE(Win32::WriteWholeFile(file, "last"));
    EXPECT_EQ(ReadBytes(file), "last");
}

TEST(WholeFile, CopyReplacesTheTargetWholeOrRefusesAsAsked)
{
    TempDir dir{"zvfile"};
    const std::wstring source = dir.wpath() + L"\\源.txt", target = dir.wpath() + L"\\目标.txt";
    WriteText(dir.path() / "源.txt", "new");
    WriteText(dir.path() / "目标.txt", "old");
    // TRUE asks the call to fail if the target exists. GetLastError is read straight after, before
    // another call can change it.
    EXPECT_FALSE(CopyFileW(source.c_str(), target.c_str(), TRUE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadBytes(dir.path() / "目标.txt"), "old");
    ASSERT_TRUE(CopyFileW(source.c_str(), target.c_str(), FALSE));
    EXPECT_EQ(ReadBytes(dir.path() / "目标.txt"), "new");
    // The missing source must be noticed before the target is touched, so the contents from the
    // copy above remain.
    EXPECT_FALSE(CopyFileW((dir.wpath() + L"\\missing").c_str(), target.c_str(), FALSE));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ReadBytes(dir.path() / "目标.txt"), "new");
}
