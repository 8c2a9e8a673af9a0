// The file search of MFC. Invariants: FindFile only starts a search, each FindNextFile
// makes the next match current and says whether one more follows, so that a loop
// "while (more) { more = FindNextFile(); use(); }" sees every match once; names with
// wildcards match without regard to case.
#include "TempDir.h"

#include "MFC/File.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zvtest;

TEST(CFileFind, EveryMatchIsSeenOnceAfterItsFindNextFile)
{
    TempDir dir;
    WriteText(dir.path() / "浙江2010.zvdb", "a");
    WriteText(dir.path() / "B.ZVDB", "b");
    WriteText(dir.path() / "c.txt", "c");
    std::filesystem::create_directories(dir.path() / "子目录.zvdb");
    const std::wstring folder = dir.wpath();

    CFileFind find;
    EXPECT_EQ(std::wstring(find.GetFileName()), L""); // nothing is current before FindNextFile
    BOOL more = find.FindFile((folder + L"\\*.zvdb").c_str());
    ASSERT_TRUE(more);
    std::vector<std::wstring> names, paths, titles;
    std::vector<bool> folders;
    while (more)
    {
        more = find.FindNextFile();
        names.emplace_back(find.GetFileName().GetString());
        paths.emplace_back(find.GetFilePath().GetString());
        titles.emplace_back(find.GetFileTitle().GetString());
        folders.push_back(find.IsDirectory() != FALSE);
        EXPECT_FALSE(find.IsDots());
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"B.ZVDB", L"子目录.zvdb", L"浙江2010.zvdb"}));
    EXPECT_EQ(paths[2], folder + L"\\浙江2010.zvdb");
    EXPECT_EQ(titles[2], L"浙江2010");
    EXPECT_EQ(folders, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(std::wstring(find.GetRoot()), folder);
    EXPECT_FALSE(find.FindNextFile()); // the last match stays current
    EXPECT_EQ(std::wstring(find.GetFileName()), L"浙江2010.zvdb");

    // one file by its whole name, and a name that matches nothing
    EXPECT_TRUE(find.FindFile((folder + L"\\c.txt").c_str()));
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_EQ(std::wstring(find.GetFilePath()), folder + L"\\c.txt");
    EXPECT_FALSE(find.FindFile((folder + L"\\project.zvzf").c_str()));
    EXPECT_EQ(std::wstring(find.GetFileName()), L"");
    EXPECT_FALSE(find.FindNextFile());
    EXPECT_FALSE(find.FindFile((folder + L"\\无\\*.*").c_str()));
    find.Close();
    find.Close();
}
