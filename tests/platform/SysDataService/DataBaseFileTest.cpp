// A database file made from a schema is complete or absent:
// - it holds every table of the schema and the rows of its fill;
// - a file that is there already is never touched;
// - a creation that fails at any step leaves no file, not even a temporary one.
// The system-data database is made and connected this way as connection 1.
#include "SqliteProbe.h"
#include "TempDir.h"

#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <functional>

using zvtest::ReadRows;
using zvtest::Rows;
using zvtest::TempDir;

namespace fs = std::filesystem;

// Each test works in its own temporary folder and hands paths in it to the creation functions,
// then judges the outcome from outside: by reading the file's rows or bytes and by counting the
// entries of the folder. Failure is reported as 0 and success as 1 throughout. The last test goes
// on from a bare file to the system-data database, which is created first and connected
// afterwards, and TearDown drops that connection.
class DataBaseFile : public ::testing::Test
{
protected:
    TempDir dir{"zvdbfile"};
    std::wstring Path(const std::string& name) const { return dir.wpath() + L"\\" + Win32::FromUtf8(name); }
    void TearDown() override { CConnectManager::Release(); }
};

TEST_F(DataBaseFile, CreateMakesTheSchemaAndTheFirstRows)
{
    // The fill's return value decides the outcome: 1 from ExecuteSQL lets the creation finish, 0
    // makes it fail.
    auto fill = [](CConnect_sqlite& c)
    { return c.ExecuteSQL(_T("INSERT INTO a VALUES (?1)"), {CZVSqlValue(L"首行")}); };
    ASSERT_EQ(
        ZvDataBaseFile::Create(Path("new.zvdb"), _T("CREATE TABLE a (x TEXT); CREATE TABLE b (y);"), fill),
        1);
    EXPECT_EQ(ReadRows(dir.path() / "new.zvdb",
                       "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
              (Rows{{"a"}, {"b"}}));
    EXPECT_EQ(ReadRows(dir.path() / "new.zvdb", "SELECT x FROM a"), (Rows{{"首行"}}));
    // One directory entry in total: the finished database, with no temporary or journal file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_F(DataBaseFile, AnExistingFileIsNeverTouched)
{
    zvtest::WriteText(dir.path() / "old.zvdb", "old bytes");
    // The old content is not even a database, so comparing its bytes shows both that the file was
    // not replaced and that nothing was written into it.
    EXPECT_EQ(ZvDataBaseFile::Create(Path("old.zvdb"), _T("CREATE TABLE a (x);")), 0);
    EXPECT_EQ(zvtest::ReadBytes(dir.path() / "old.zvdb"), "old bytes");
}

TEST_F(DataBaseFile, AFailedCreationLeavesNoFile)
{
    // Each case stops the creation at another point: in the second schema statement, in a fill
    // that returns 0, in a fill whose SQL fails, and at the target folder. A null fill means there
    // are no first rows.
    struct Case
    {
        const char* name;
        std::wstring path;
        CString schema;
        std::function<int(CConnect_sqlite&)> fill;
    } cases[] = {
        {"a statement of the schema fails", Path("a.zvdb"), _T("CREATE TABLE a (x); CREATE TABL b (y);"),
         nullptr},
        {"the fill fails", Path("b.zvdb"), _T("CREATE TABLE a (x);"), [](CConnect_sqlite&) { return 0; }},
        {"the fill's statement fails", Path("c.zvdb"), _T("CREATE TABLE a (x);"),
         [](CConnect_sqlite& c) { return c.ExecuteSQL(_T("INSERT INTO missing VALUES (1)")); }},
        {"the folder is missing", Path("no folder\\d.zvdb"), _T("CREATE TABLE a (x);"), nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZvDataBaseFile::Create(c.path, c.schema, c.fill), 0);
    }
    // Counted once after all the cases, so a leftover of any of them fails the test, as would a
    // folder made for the missing-folder case.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 0);
}

TEST_F(DataBaseFile, ASchemaAppliesWhollyOrNotAtAll)
{
    CConnect_sqlite connection;
    ASSERT_EQ(connection.OpenDataBase(Path("s.zvdb").c_str(), 1), 1);
    // The first statement succeeds and the second fails because ok then exists. That the table is
    // absent afterwards shows that the first statement was undone too.
    EXPECT_EQ(ZvDataBaseFile::ApplySchema(connection, _T("CREATE TABLE ok (x); CREATE TABLE ok (x);")), 0);
    EXPECT_FALSE(connection.TableExists(_T("ok")));
    // Runs on the same connection, so it also shows that the failed attempt left no open
    // transaction and that the name ok is free again.
    EXPECT_EQ(
        ZvDataBaseFile::ApplySchema(connection, _T("CREATE TABLE ok (x); CREATE INDEX ok_x ON ok (x);")), 1);
    EXPECT_TRUE(connection.TableExists(_T("ok")));
}

TEST_F(DataBaseFile, TheSystemDataDatabaseIsConnectionOne)
{
    // Must come before GetDefaultPath, whose result is expected to lie under this folder.
    Win32::SetApplicationFolder(dir.wpath());
    fs::create_directories(dir.path() / "SysData");
    const CString path = CSysDataFile::GetDefaultPath();
    EXPECT_EQ(std::wstring(path), dir.wpath() + L"\\SysData\\sysdata.zvdb");
    // Create only makes the file; the manager knows its path after Connect.
    ASSERT_EQ(CSysDataFile::Create(path), 1);
    ASSERT_EQ(CSysDataFile::Connect(path), 1);
    EXPECT_EQ(std::wstring(CConnectManager::Instance()->GetFilePath(CZvDataBase::Application)),
              std::wstring(path));
    EXPECT_EQ(ReadRows(dir.path() / "SysData" / "sysdata.zvdb", "PRAGMA user_version"), (Rows{{"1"}}));
    EXPECT_EQ(ReadRows(dir.path() / "SysData" / "sysdata.zvdb",
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'sysinfo'"),
              (Rows{{"sysinfo"}}));
    // The file exists and is connected by now, and a second Create still refuses it with 0.
    EXPECT_EQ(CSysDataFile::Create(path), 0);
}
