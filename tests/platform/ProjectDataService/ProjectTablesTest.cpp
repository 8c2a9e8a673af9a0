// The project's information, layer and parameter-row tables:
// - a setting is read and written by name, added when missing, one row per name;
// - a layer's record is found by its name without regard to ASCII case, the current
//   floor's first, and keeps its 32-bit colours bit for bit;
// - the check of comparmsset_comid succeeds on a readable table with every field and
//   tells its rows, and fails, saying why, on a missing table or field;
// - the component folders come once each, by their first record, in record order.
#include "ProjectFixture.h"

#include "ProjectDataService/CAccessProject_ComFolderTable.h"
#include "ProjectDataService/CAccessProject_ComParmsSet_ComIdTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"

#include <memory>
#include <tuple>
#include <vector>

using zvtest::Rows;

// Fixture of the table tests. It inherits the project set up by ProjectFixture, and connection 0
// of the connect manager is that project's database.
class ProjectTables : public ProjectFixture
{
protected:
    // Runs a statement on the project database behind the table classes' backs. The assertion
    // needs a void function and on failure returns only from here, so the calling test still goes
    // on to its next line.
    static void Execute(const wchar_t* sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1) << Win32::ToUtf8(sql);
    }
};

TEST_F(ProjectTables, ASettingIsReadAndWrittenByName)
{
    CAccessProject_ProjectInfoTable info;
    CString value = _T("untouched");
    // A missing setting gives 0 and empties the output string, so a caller cannot keep its own
    // default in that variable.
    EXPECT_EQ(info.GetProjectInfo_ParmValue(_T("QDName"), value), 0);
    EXPECT_EQ(std::wstring(value), L"");

    ASSERT_EQ(info.SetProjectInfo_ParmValue(_T("QDName"), _T("2013清单")), 1);
    // The second write of the same name has to update the row in place; the query below would show
    // two QDName rows if it inserted again.
    ASSERT_EQ(info.SetProjectInfo_ParmValue(_T("QDName"), _T("2024清单")), 1);
    ASSERT_EQ(info.SetProjectInfo_ListData(_T("QDName"), _T("2013清单\\2013;2024清单\\2024;")), 1);
    // Writing the list data of an unknown name creates the row with an empty value, while for
    // QDName it leaves the stored value alone.
    ASSERT_EQ(info.SetProjectInfo_ListData(_T("QDMode"), _T("是\\1;否\\0;")), 1);
    EXPECT_EQ(info.SetProjectInfo_ParmValue(_T(""), _T("x")), 0);

    EXPECT_EQ(info.GetProjectInfo_ParmValue(_T("QDName"), value), 1);
    EXPECT_EQ(std::wstring(value), L"2024清单");
    EXPECT_EQ(info.GetProjectInfo_ParmValue(_T("qdname"), value), 0); // names are exact
    // The row exists but its value is empty, so the answer is 1 with an empty string. The return
    // value alone tells this from a missing name, which gives 0 and the same empty string.
    EXPECT_EQ(info.GetProjectInfo_ParmValue(_T("QDMode"), value), 1);
    EXPECT_EQ(std::wstring(value), L"");
    EXPECT_EQ(info.GetProjectInfo_ParmValue(CProjectFolder::ProjectNameParm, value), 1);
    EXPECT_EQ(std::wstring(value), L"办公楼");
    EXPECT_EQ(Query("SELECT parmname, parmvalue, listdata FROM projectinfo ORDER BY id"),
              (Rows{{"ProjectName", "办公楼", ""},
                    {"QDName", "2024清单", "2013清单\\2013;2024清单\\2024;"},
                    {"QDMode", "", "是\\1;否\\0;"}}));

    // The data set is handed over to the caller, who has to delete it; the unique_ptr does so.
    std::unique_ptr<CProject_ProjectInfoTable> set(info.GetDataSet());
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetRowCount(), 3);
}

TEST_F(ProjectTables, ALayerTellsItsComponentTypeAndColours)
{
    AddFloor(1, L"首层", L"1F.dwg", 1);
    AddFloor(2, L"2层", L"2F.dwg", 2);
    // The top bit is set, so the int is negative (-1023442944). A table that clamped the colour or
    // dropped its high byte would not give it back.
    const int trueColour = (int)0xC2FF8000u;
    CAccessProject_LayerInfoTable layers;
    auto add = [&](int floorId, int type, const wchar_t* layer, int color)
    {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        info.m_nFloorID = floorId;
        info.m_nComType = type;
        info.m_strLayer = layer;
        info.m_nColor = color;
        // The shown colour differs from the colour by one, so a mix-up of the two columns is
        // noticed.
        info.m_nShowColor = color + 1;
        ASSERT_EQ(layers.AddLayerInfo(info), 1);
    };
    add(1, 201, L"ZV_Column", 1);
    add(2, 201, L"ZV_Column", trueColour);
    add(1, 1001, L"ZV_轴网", 7);

    struct Case
    {
        int currentFloor;
        const wchar_t* layer;
        int found;
        int floorId;
        int type;
        int color;
    } cases[] = {
        {FLOOR_ID_NONE, L"ZV_Column", 1, 1, 201, 1}, // no current floor: the first row
        {2, L"ZV_Column", 1, 2, 201, trueColour},    // the current floor's row
        {2, L"zv_column", 1, 2, 201, trueColour},    // ASCII case does not matter
        {2, L"ZV_轴网", 1, 1, 1001, 7},              // a floor without the layer: another floor's row
        {1, L"ZV_Beam", 0, 0, 0, 0},
        {1, L"", 0, 0, 0, 0},
    };
    // The same three rows serve each case; only the current floor changes, and it has to be set
    // before the lookup because GetLayerInfo takes no floor argument.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Win32::ToUtf8(c.layer) + " on " + std::to_string(c.currentFloor));
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(c.currentFloor), 1);
        CAccessProject_LayerInfoTable::CLayerInfo info;
        // Only zero against non-zero is compared here, not the exact return value.
        EXPECT_EQ(layers.GetLayerInfo(c.layer, info) != 0, c.found != 0);
        if (c.found)
        {
            EXPECT_EQ(info.m_nFloorID, c.floorId);
            EXPECT_EQ(info.m_nColor, c.color);
            EXPECT_EQ(info.m_nShowColor, c.color + 1);
            EXPECT_EQ(info.m_nComType, c.type);
        }
    }

    std::unique_ptr<CProject_LayerInfoTable> floor1(layers.GetFloorID_DataSet(1));
    ASSERT_TRUE(floor1);
    EXPECT_EQ(floor1->GetRowCount(), 2);
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    // FLOOR_ID_NONE stands for the current floor, here 2, which has one row, and not for all
    // floors, which would give three.
    std::unique_ptr<CProject_LayerInfoTable> current(layers.GetFloorID_DataSet(FLOOR_ID_NONE));
    ASSERT_TRUE(current);
    ASSERT_EQ(current->GetRowCount(), 1);
    EXPECT_EQ(current->GetAsInteger(CProject_LayerInfoTable::CFieldInfo::color, 1), trueColour);
}

// The check counts two things: the rows of the table and those whose comid names no component.
// Both go into a text that begins with a comma.
TEST_F(ProjectTables, TheParameterRowTableChecksOut)
{
    AddFloor(1, L"首层", L"1F.dwg", 1);
    int comId = 0;
    ASSERT_EQ(CAccessProject_ComponentsTable().InsertGJ(201, 1, _T("KZ1"), comId), 1);
    CString text;
    EXPECT_EQ(CAccessProject_ComParmsSet_ComIdTable().CheckTable(text), 1);
    // A component just inserted has no parameter rows yet, and an empty table still passes the
    // check.
    EXPECT_EQ(std::wstring(text), L",记录:0,无构件记录:0");

    CString sql;
    // Two rows belong to the new component and one to 999, which is no component, hence three
    // records and one without a component. Such an orphan row is reported but does not fail the
    // check.
    sql.Format(
        _T("INSERT INTO comparmsset_comid (comid, parmname) VALUES (%d, 'VectorID'), (%d, 'B'), (999, 'H')"),
        comId, comId);
    Execute(sql);
    EXPECT_EQ(CAccessProject_ComParmsSet_ComIdTable().CheckTable(text), 1);
    EXPECT_EQ(std::wstring(text), L",记录:3,无构件记录:1");
}

TEST_F(ProjectTables, TheParameterRowCheckTellsWhatIsWrong)
{
    struct Case
    {
        const char* name;
        const wchar_t* change; // run on the project before the check
        const wchar_t* text;
    } cases[] = {
        {"a field is missing",
         L"DROP TABLE comparmsset_comid; CREATE TABLE comparmsset_comid (id INTEGER PRIMARY KEY, comid "
         L"INTEGER, "
         L"comtype INTEGER, SubComType INTEGER, ParmID INTEGER, parmname TEXT, parmvalue TEXT, parmtype "
         L"INTEGER, "
         L"InputMode INTEGER, DataType INTEGER, ListData TEXT, Hide INTEGER, gangjin_mode INTEGER);",
         L",缺少字段:InvalidMsg,TreeNode"},
        {"the table is missing", L"DROP TABLE comparmsset_comid;", L",表不存在"},
    };
    // The cases build on each other within one project: the second drops the table that the first
    // has created anew, so their order matters.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Execute(c.change);
        CString text;
        EXPECT_EQ(CAccessProject_ComParmsSet_ComIdTable().CheckTable(text), 0);
        EXPECT_EQ(std::wstring(text), c.text);
    }
    // With the project closed there is no connection to ask, which gets a text of its own instead
    // of the one for a missing table.
    CProjectFolder::CloseProject();
    CString text;
    EXPECT_EQ(CAccessProject_ComParmsSet_ComIdTable().CheckTable(text), 0);
    EXPECT_EQ(std::wstring(text), L",工程数据库未连接");
}

TEST_F(ProjectTables, EachComponentFolderComesOnceByItsFirstRecord)
{
    // Folder 7 has two records that differ in name and in allowownercom. The first, 梁 with 1, has
    // to win as a whole, and the order 7, 3, 5 shows that the result is not sorted by id.
    Execute(L"INSERT INTO comfolder (comfolderid, parentid, foldername, allowownercom) VALUES "
            L"(7, 3, '梁', 1), (3, 0, '首层', 0), (7, 3, '梁(旧)', 0), (5, 0, '', 1)");
    std::unique_ptr<CProject_ComFolderTable> folders(CAccessProject_ComFolderTable().GetNotNepeatDataSet());
    ASSERT_TRUE(folders);
    using Field = CProject_ComFolderTable::CFieldInfo;
    std::vector<std::tuple<int, int, std::wstring, int>> rows;
    // Rows of a data set count from 1, so the last one is GetRowCount() itself.
    for (int row = 1; row <= folders->GetRowCount(); ++row)
        rows.emplace_back(folders->GetAsInteger(Field::comfolderid, row),
                          folders->GetAsInteger(Field::parentid, row),
                          folders->GetAsString(Field::foldername, row).GetString(),
                          folders->GetAsInteger(Field::allowownercom, row));
    EXPECT_EQ(rows, (std::vector<std::tuple<int, int, std::wstring, int>>{
                        {7, 3, L"梁", 1}, {3, 0, L"首层", 0}, {5, 0, L"", 1}}));
}

// This is a plain TEST without the fixture, so no project is opened. The answer is then a null
// pointer and not an empty set, and callers have to check for it.
TEST(ProjectTablesClosed, WithoutAProjectThereIsNoFolderSet)
{
    EXPECT_EQ(CAccessProject_ComFolderTable().GetNotNepeatDataSet(), nullptr);
}
