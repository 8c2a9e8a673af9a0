// A project is a folder with its database, opened as connection 0:
// - a new project holds every table that callers name, with the fields of the table
//   classes, its name, and its ini; it has no floors yet;
// - a folder that holds a project is never created over, and a failed creation leaves
//   no database behind;
// - the open project answers for its folder, database and ini; what is not a project is
//   refused and the open project stays open; closing forgets the current floor.
#include "ProjectFixture.h"

#include "ProjectDataService/CProjectSchema.h"
#include "ProjectDataService/CProject_ComParmsSet_ComIdTable.h"
#include "ProjectDataService/CProject_ComponentsTable.h"
#include "ProjectDataService/CProject_FloorTable.h"
#include "ProjectDataService/CProject_LayerInfoTable.h"
#include "ProjectDataService/CProject_ProjectInfoTable.h"
#include "ProjectDataService/CProject_ProjectCodeTable.h"
#include "ProjectDataService/CProject_QDDE_ComIdTable.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <set>

using zvtest::Rows;
namespace fs = std::filesystem;

namespace
{
// Creates, opens, refuses and closes project folders, and checks the outcome both through the
// managers and by reading the database file by its path. The schema tests hold the tables against
// the field names of the table classes and against statements other modules run; Lower folds both
// sides first, because SQLite ignores case in column names. Tests about refusing and closing set a
// current floor beforehand, since a refused open must keep it and a close must clear it. The file
// name check at the end works on text alone and needs no project.
std::string Lower(std::string s)
{
    // std::tolower is defined only for values of an unsigned char, and the bytes of a UTF-8 name
    // outside ASCII can be negative as plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return s;
}
} // namespace

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class ProjectFolder : public ProjectFixture
{
};

TEST_F(ProjectFolder, ANewProjectHoldsTheSchemaItsNameAndItsIni)
{
    EXPECT_TRUE(fs::is_regular_file(DataBase()));
    EXPECT_EQ(Query("SELECT parmvalue FROM projectinfo WHERE parmname = 'ProjectName'"), (Rows{{"办公楼"}}));
    EXPECT_EQ(Query("SELECT count(*) FROM floor"), (Rows{{"0"}}));
    // user_version is a number that SQLite keeps in the database header; the new file carries the
    // schema's version there. It is compared as text because Rows holds strings.
    EXPECT_EQ(Query("PRAGMA user_version"), (Rows{{std::to_string(CProjectSchema::Version)}}));

    const std::wstring ini = folder + L"\\project.ini";
    // The default "absent" comes back only when the key is missing, so an empty result proves that
    // TemplateName is in the ini with an empty value.
    wchar_t value[64] = L"";
    ::GetPrivateProfileStringW(L"Project", L"TemplateName", L"absent", value, 64, ini.c_str());
    EXPECT_STREQ(value, L"");

    // The tables that callers name in their own statements.
    for (const char* table : {"floor", "components", "components_del", "comparmset_base", "comparmsset_comid",
                              "vectorparms_comid", "component_qdde_comid", "component_qdde_info",
                              "component_qdde_xmtz", "projectinfo", "projectcode", "layerinfo"})
        EXPECT_EQ(Query(std::string("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '") +
                        table + "'"),
                  (Rows{{table}}));
}

TEST_F(ProjectFolder, EveryFieldOfATableClassIsAColumnOfItsTable)
{
    // The check runs one way: each field of a class needs a column, but a table may have columns
    // that no class names.
    std::unique_ptr<NDbDataSet> sets[] = {
        std::make_unique<CProject_FloorTable>(),
        std::make_unique<CProject_ComponentsTable>(),
        std::make_unique<CProject_ProjectInfoTable>(),
        std::make_unique<CProject_LayerInfoTable>(),
        std::make_unique<CProject_ComParmsSet_ComIdTable>(),
        std::make_unique<CProject_ProjectCodeTable>(),
        std::make_unique<CProject_QDDE_ComIdTable>(),
    };
    for (auto& set : sets)
    {
        // Fills in the field list; the names and the count are read from the set only after this.
        set->InitFieldStr();
        const std::string table = Win32::ToUtf8(set->GetTableName().GetString());
        SCOPED_TRACE(table);
        std::set<std::string> columns;
        // Each row of table_info describes one column, and its second value, at index 1, is the
        // column's name.
        for (const auto& row : Query("PRAGMA table_info(\"" + table + "\")"))
            columns.insert(Lower(row[1]));
        // SQLite answers table_info for an unknown table with no rows and no error, so a missing
        // table is caught here before its fields are compared.
        ASSERT_FALSE(columns.empty());
        // Fields count from 0, unlike the rows of a data set.
        for (int c = 0; c < set->GetFieldCount(); ++c)
            EXPECT_TRUE(columns.count(Lower(Win32::ToUtf8(set->GetFieldName(c).GetString()))))
                << Win32::ToUtf8(set->GetFieldName(c).GetString());
    }
}

TEST_F(ProjectFolder, StatementsThatOtherModulesRunFitTheSchema)
{
    // Preparing a statement makes SQLite look up its tables and columns without running it, so the
    // deletes and the update change nothing.
    for (const char* sql : {
             "select t.* , t1.rowtype from component_qdde_info t , component_qdde_comid t1 where t.id = "
             "t1.id ; ",
             " update component_qdde_info set nodeid = 5 where id = 3 ",
             "delete from components where floorid != 1 ",
             "delete from components where rowid not in ( select min(rowid) from components group by "
             "comtype) ",
             " select comid from component_qdde_comid where comid not in ( select id from components ) ",
             "select name from sqlite_master where type = 'table'; ",
         })
        EXPECT_TRUE(zvtest::Prepares(DataBase(), sql)) << sql;
}

TEST_F(ProjectFolder, TheOpenProjectAnswersForItsFolderAndFiles)
{
    CConnectManager* manager = CConnectManager::Instance();
    // The folder comes back just as it was passed to OpenProject, with backslashes and no trailing
    // one; the file paths add a single backslash and the name.
    EXPECT_EQ(std::wstring(manager->GetFileDir(0)), folder);
    EXPECT_EQ(std::wstring(CProjectFolder::GetProjectFolder()), folder);
    EXPECT_EQ(std::wstring(manager->GetFilePath(0)), folder + L"\\project.zvdb");
    EXPECT_EQ(std::wstring(manager->GetIniPath(0)), folder + L"\\project.ini");
    EXPECT_EQ(std::wstring(CProjectFolder::GetFilePath(folder.c_str(), CProjectFolder::AllFloorDwgName)),
              folder + L"\\AllFloor.Dwg");
}

TEST_F(ProjectFolder, AFolderThatHoldsAProjectIsNotCreatedOver)
{
    // The floor serves as a mark: a new project has no floors, so finding it afterwards shows that
    // the tables were not made anew.
    AddFloor(1, L"首层", L"1F.dwg", 1);
    EXPECT_EQ(CProjectFolder::CreateProject(folder.c_str(), _T("另一个")), 0);
    EXPECT_EQ(Query("SELECT lcmc FROM floor"), (Rows{{"首层"}}));
    EXPECT_EQ(Query("SELECT parmvalue FROM projectinfo WHERE parmname = 'ProjectName'"), (Rows{{"办公楼"}}));
}

TEST_F(ProjectFolder, AFailedCreationLeavesNoDataBase)
{
    // The creation makes the project folder itself but not a missing parent, and the next check
    // shows that it leaves no part of the path behind.
    EXPECT_EQ(CProjectFolder::CreateProject((dir.wpath() + L"\\missing\\deeper").c_str(), _T("x")), 0);
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
    EXPECT_EQ(CProjectFolder::CreateProject(_T(""), _T("x")), 0);
}

TEST_F(ProjectFolder, WhatIsNotAProjectIsRefusedAndTheOpenProjectStays)
{
    // The floor must exist before it becomes the current one; AddFloor returns its id, which is 1
    // here.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(AddFloor(1, L"首层", L"1F.dwg", 1)), 1);
    // The folders stand for four kinds of refusal: no database file, a file that is not a
    // database, a real database without the project's tables, and, with "missing", no folder at
    // all.
    fs::create_directories(dir.path() / "empty");
    fs::create_directories(dir.path() / "text");
    zvtest::WriteText(dir.path() / "text" / "project.zvdb", "not a database");
    fs::create_directories(dir.path() / "other");
    ASSERT_TRUE(
        zvtest::MakeDataBase(dir.path() / "other" / "project.zvdb", "CREATE TABLE bills (id INTEGER);"));

    for (const char* name : {"empty", "text", "other", "missing"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(CProjectFolder::OpenProject((dir.wpath() + L"\\" + Win32::FromUtf8(name)).c_str()), 0);
        // A failed open must leave connection 0 as it was, so the folder and the current floor are
        // checked again after each attempt.
        EXPECT_EQ(std::wstring(CConnectManager::Instance()->GetFileDir(0)), folder);
        EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), 1);
    }
    // SQLite by default creates a file that it is asked to open, so a refused open could otherwise
    // leave an empty database here.
    EXPECT_FALSE(fs::exists(dir.path() / "empty" / "project.zvdb"));
}

TEST_F(ProjectFolder, ClosingForgetsTheProjectAndItsCurrentFloor)
{
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(AddFloor(1, L"首层", L"1F.dwg", 1)), 1);
    CProjectFolder::CloseProject();
    // After closing, the manager can still be asked and answers with an empty folder.
    EXPECT_EQ(std::wstring(CConnectManager::Instance()->GetFileDir(0)), L"");
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), FLOOR_ID_NONE);
    ASSERT_EQ(CProjectFolder::OpenProject(folder.c_str()), 1);
    // The floor's row is still in the file, but the choice of a current floor is not stored with
    // the project and starts from none again.
    EXPECT_EQ(CSLComponentManager::Instance()->GetCurFloorID(), FLOOR_ID_NONE);
    EXPECT_EQ(Query("SELECT id FROM floor"), (Rows{{"1"}}));
}

TEST(ProjectFileNames, OnlyAPlainNameNamesAFileInTheFolder)
{
    // Only the exact names "." and ".." are refused for their dots, so "..dwg" is plain. A colon
    // rules out both a drive prefix and a stream suffix, either slash rules out a path, and
    // wildcards and control characters such as the tab are refused too. Spaces, brackets and
    // letters outside ASCII are fine.
    struct Case
    {
        const wchar_t* name;
        int plain;
    } cases[] = {
        {L"1F.dwg", 1},
        {L"首层 (新).dwg", 1},
        {L"AllFloor.Dwg", 1},
        {L"..dwg", 1},
        {L"", 0},
        {L".", 0},
        {L"..", 0},
        {L"..\\1F.dwg", 0},
        {L"sub/1F.dwg", 0},
        {L"C:1F.dwg", 0},
        {L"1F.dwg:stream", 0},
        {L"a*b.dwg", 0},
        {L"a\tb.dwg", 0},
        {L"\\\\host\\x.dwg", 0},
    };
    // None of these files exists; the answer depends on the characters of the name only.
    for (const Case& c : cases)
        EXPECT_EQ(CProjectFolder::IsPlainFileName(c.name), c.plain) << Win32::ToUtf8(c.name);
}
