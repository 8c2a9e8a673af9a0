// The schematic exchange. Invariants: a component's schematic parameter rows are rebuilt
// only from the schematic asked for (its rebar twin in the quantity run), never from one
// shown before: without an image, or in a run that loads none, the rows stay as they were;
// the values entered before survive by name (only shared ones through the quantity
// exchange); the id rows follow the schematic; a merge appends what has no partner and
// logs the shared rows among them.
#include "CGraphChange.h"

#include "HostSession.h"
#include "ScriptedUser.h"
#include "SqliteProbe.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "SysDataService/CConnectManager.h"
#include "VectorViewLib/CDrawable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using zvtest::Rows;

namespace
{
using Field = CProject_VectorParmsTable::CFieldInfo;

// One parameter row as the cases below write it down. Data type 2 marks a shared row; the cases
// use 0 and 1 for rows that are not shared.
struct Row
{
    const wchar_t* name;
    int dataType;
    const wchar_t* value;
    const wchar_t* msg;
};

// Builds an in-memory parameter table. Ids count up from 1 and the vectorid is "1" in each row,
// which is no id of a schematic under test, so a row that kept its old id would fail the
// comparison. An empty list gives a table with its fields set up and no rows.
std::unique_ptr<CProject_VectorParmsTable> Table(std::initializer_list<Row> rows)
{
    auto table = std::make_unique<CProject_VectorParmsTable>();
    table->InitFieldStr();
    int id = 0;
    for (const Row& r : rows)
    {
        // The returned row number addresses the cells below. Rows stay in the order of the list,
        // which the expected rows of the merge rely on.
        const int row = table->InsertRow(0);
        table->SetAsInteger(Field::parmid, row, ++id);
        table->SetAsString(Field::vectorid, row, L"1");
        table->SetAsString(Field::parmmode, row, L"Text");
        table->SetAsInteger(Field::datatype, row, r.dataType);
        table->SetAsString(Field::parmname, row, r.name);
        table->SetAsString(Field::parmvalue, row, r.value);
        table->SetAsString(Field::msgInfo, row, r.msg);
    }
    return table;
}

// Reads the same five columns in the same order as Stored(), so expected rows look alike for a
// table in memory and for the database. Table rows count from 1, so the loop includes
// GetRowCount() itself.
Rows Cells(NDataModelDataSet& table)
{
    Rows rows;
    for (int r = 1; r <= table.GetRowCount(); ++r)
        rows.push_back({zvtest::Utf8(table.GetAsString(Field::vectorid, r)),
                        std::to_string(table.GetAsInteger(Field::datatype, r)),
                        zvtest::Utf8(table.GetAsString(Field::parmname, r)),
                        zvtest::Utf8(table.GetAsString(Field::parmvalue, r)),
                        zvtest::Utf8(table.GetAsString(Field::msgInfo, r))});
    return rows;
}

// The main graph of the parametric schematic: a slot "S" and a parameter of its own.
zvtest::Image ParametricMain()
{
    // The trailing 2 of "L" comes back as the data type of its stored row. 3000 is the drawn
    // value, which an entered one replaces.
    return zvtest::MakeSchematic(
        [](CGraphicDocument& doc)
        {
            doc.AddDrawable(
                new CCombRect(CGePoint2d(1000, 0), CGePoint2d(1200, 100), L"S", Gdiplus::Color::White));
            doc.AddDrawable(
                new CTextParm(CGePoint2d(0, 0), L"3000", L"L", 30, Gdiplus::Color::Green, L"", L"", 2));
        });
}

// The side view for the slot "S". Its "MS1" is given no data type and is stored with 0, so the two
// graphs can be told apart by their rows.
zvtest::Image ParametricSide()
{
    return zvtest::MakeSchematic(
        [](CGraphicDocument& doc)
        {
            doc.AddDrawable(
                new CCombRect(CGePoint2d(0, 0), CGePoint2d(200, 100), L"S", Gdiplus::Color::White));
            doc.AddDrawable(new CTextParm(CGePoint2d(20, 50), L"5", L"MS1", 30, Gdiplus::Color::Green));
        });
}
} // namespace

class GraphChange : public ::testing::Test
{
protected:
    // The order of these members matters: SetUp builds sysData in the folder of host, and
    // destruction runs backwards, so sysData goes first and host last.
    zvtest::HostSession host;
    zvtest::TestProject project;
    std::unique_ptr<zvtest::TestSystemData> sysData;
    static constexpr int kWall = 601;   // type 205: messages travel with the values
    static constexpr int kColumn = 602; // type 201: values only

    void SetUp() override
    {
        sysData = std::make_unique<zvtest::TestSystemData>(host.SysDataFolder());
        using zvtest::RectSchematic;
        // The last argument names 20502 as the rebar twin. B is 400 here and 1 in the twin, and
        // only the twin has "jj", so the stored rows tell which of the two was read.
        sysData->AddQuantitySchematic(20501, 205,
                                      RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}}), 20502);
        sysData->AddRebarSchematic(
            20502, 205,
            RectSchematic(400, 600, {{L"B", L"1", 2, L"mB"}, {L"H", L"2", 2}, {L"jj", L"4C22", 0, L"角筋"}}));
        // No twin is named, so a quantity run has to take the rows of this schematic itself.
        sysData->AddQuantitySchematic(
            20503, 205, RectSchematic(300, 300, {{L"B", L"3", 2}, {L"W", L"4", 2}, {L"X", L"5"}}));
        // H and "zj" have data type 0, and the old "zj" has 1. The exchange that needs shared rows
        // leaves both alone, the one that goes by name fills both.
        sysData->AddRebarSchematic(20504, 205,
                                   RectSchematic(300, 300, {{L"B", L"6", 2}, {L"H", L"7"}, {L"zj", L"8"}}));
        sysData->AddRebarSchematic(31708, 201, ParametricMain());
        sysData->AddSubGraph(201, 1, L"3", ParametricSide());
        sysData->Create();
        project.WithStandardFloors()
            .AddComponent(kWall, 205, 1, L"Q1")
            .AddComponent(kColumn, 201, 1, L"KZ1")
            .Create();
        // Both components start with the ids 1 and 2 and one row "stored", which none of the
        // schematics above contains, so an untouched set can be recognised. "MKQ_S" = 1 names the
        // side view added above with the number 1.
        for (int comId : {kWall, kColumn})
        {
            const std::wstring id = std::to_wstring(comId);
            Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (" + id +
                 L", 'VectorID', '1'), (" + id + L", 'VectorID_Gj', '2'), (" + id + L", 'MKQ_S', '1')");
            Exec(L"INSERT INTO vectorparms_comid (comid, vectorid, datatype, parmname, parmvalue) VALUES (" +
                 id + L", 1, 2, 'B', 'stored')");
        }
    }
    // The context is a singleton that outlives the fixture; without the reset the run mode of the
    // last case would carry over into the next test.
    void TearDown() override { CZVUI_Context::Instance()->SetSoftRunMode(0); }

    void Exec(const std::wstring& sql)
    {
        // A failed ASSERT leaves only this helper. The calling test runs on, and its later checks
        // then fail as well.
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str()), 1);
    }
    // Reads the project file itself, so a check sees what was written there and not what a service
    // holds in memory.
    Rows Query(const std::string& sql) const { return zvtest::ReadRows(project.File(L"project.zvdb"), sql); }
    // Sorting by id makes the order of the rows part of the check, not only their content.
    Rows Stored(int comId) const
    {
        return Query(
            "SELECT vectorid, datatype, parmname, parmvalue, msgInfo FROM vectorparms_comid WHERE comid = " +
            std::to_string(comId) + " ORDER BY id");
    }
    // The pattern takes in "VectorID" and "VectorID_Gj" and leaves out "MKQ_S".
    Rows Ids(int comId) const
    {
        return Query("SELECT parmname, parmvalue FROM comparmsset_comid WHERE comid = " +
                     std::to_string(comId) + " AND parmname LIKE 'VectorID%' ORDER BY id");
    }
    // The values entered before the exchange. Only B is shared; H and "jj" have data type 0 and
    // "zj" has 1. Each call builds a new table, so no case can pass a changed one on to the next.
    static std::unique_ptr<CProject_VectorParmsTable> OldRows()
    {
        return Table({{L"B", 2, L"777", L"mOld"},
                      {L"H", 0, L"888", L""},
                      {L"jj", 0, L"9C9", L"old"},
                      {L"zj", 1, L"x", L"mx"}});
    }
    // Asks for the instance at each call, so no pointer is kept across a Release().
    CGraphChange* change() { return CGraphChange::Instance(); }
};

TEST_F(GraphChange, TheQuantityExchangeTakesTheTwinAndKeepsTheSharedValues)
{
    struct Case
    {
        const char* what;
        int runMode, comId, vectorId;
        Rows rows, ids;
    };
    const Case cases[] = {
        // the twin's rows under the id asked for; a shared old value with its message for
        // type 205, H not (the old row is not shared), jj not (the new row is not)
        {"quantity run, a twin, type 205",
         0,
         kWall,
         20501,
         {{"20501", "2", "B", "777", "mOld"},
          {"20501", "2", "H", "2", ""},
          {"20501", "0", "jj", "4C22", "角筋"}},
         {{"VectorID", "1"}, {"VectorID_Gj", "20502"}}},
        {"quantity run, a twin, type 201: the value only",
         0,
         kColumn,
         20501,
         {{"20501", "2", "B", "777", "mB"},
          {"20501", "2", "H", "2", ""},
          {"20501", "0", "jj", "4C22", "角筋"}},
         {{"VectorID", "1"}, {"VectorID_Gj", "20502"}}},
        // (the wall keeps the twin's id from the first case)
        {"quantity run, no twin",
         0,
         kWall,
         20503,
         {{"20503", "2", "B", "777", "mOld"}, {"20503", "2", "W", "4", ""}, {"20503", "0", "X", "5", ""}},
         {{"VectorID", "1"}, {"VectorID_Gj", "20502"}}},
        {"rebar run",
         1,
         kWall,
         20504,
         {{"20504", "2", "B", "777", "mOld"}, {"20504", "0", "H", "7", ""}, {"20504", "0", "zj", "8", ""}},
         {{"VectorID", "1"}, {"VectorID_Gj", "20502"}}},
    };
    // The cases run in order on one database and build on each other. In the rebar case H stays 7
    // and "zj" stays 8 although old values exist: ChangeGraph carries over shared values only, in
    // this run mode too.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        // The temporary table lives until the end of the full expression, so the pointer stays
        // valid for the whole call.
        EXPECT_EQ(change()->ChangeGraph(c.comId, c.vectorId, OldRows().get()), 1);
        EXPECT_EQ(Stored(c.comId), c.rows);
        // ChangeGraph leaves "VectorID" at 1 in each case. Only the twin's id is written, to
        // "VectorID_Gj", and a schematic without a twin does not clear it.
        EXPECT_EQ(Ids(c.comId), c.ids);
    }
}

TEST_F(GraphChange, WithoutASchematicToShowTheRowsStayAsTheyWere)
{
    // The view holds a schematic from an exchange before.
    ASSERT_EQ(change()->ChangeGraph(kWall, 20503, OldRows().get()), 1);
    // The exchange above went to the wall, so the column still has its "stored" row. If the view
    // kept its last schematic, the rows of 20503 would turn up in the column in the cases below.
    const Rows before = Stored(kColumn);
    struct Case
    {
        const char* what;
        int runMode;
        std::function<int()> run;
        Rows ids;
    };
    // The expected ids add up over the cases: 20599, written by the third, still stands in the
    // fourth, and 31708 from the fifth in the sixth. Reordering the cases means reworking these
    // ids.
    const Case cases[] = {
        {"no image of the id",
         0,
         [&] { return change()->ChangeGraph(kColumn, 20599, OldRows().get()); },
         {{"VectorID", "1"}, {"VectorID_Gj", "2"}}},
        {"a run that loads nothing",
         2,
         [&] { return change()->ChangeGraph(kColumn, 20503, OldRows().get()); },
         {{"VectorID", "1"}, {"VectorID_Gj", "2"}}},
        // the id row follows the schematic, the rows do not
        {"no rebar image",
         1,
         [&] { return change()->ChangeGraphicsGraph1(kColumn, 20599, OldRows().get()); },
         {{"VectorID", "20599"}, {"VectorID_Gj", "2"}}},
        {"the store's rebar schematic outside the rebar run",
         0,
         [&] { return change()->ChangeGraphicsGraph2(kColumn, 20504, OldRows().get()); },
         {{"VectorID", "20599"}, {"VectorID_Gj", "2"}}},
        {"the parametric schematic with no main graph in this run",
         0,
         [&] { return change()->ChangeGraphicsGraph1(kColumn, 31708, OldRows().get()); },
         {{"VectorID", "31708"}, {"VectorID_Gj", "2"}}},
        {"a component that does not exist",
         1,
         [&] { return change()->ChangeGraph(9999, 20504, OldRows().get()); },
         {{"VectorID", "31708"}, {"VectorID_Gj", "2"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        // The call returns 1 even when nothing was loaded, so the result cannot tell a rebuild
        // from a skipped one; the rows have to.
        EXPECT_EQ(c.run(), 1);
        EXPECT_EQ(Stored(kColumn), before);
        EXPECT_EQ(Ids(kColumn), c.ids);
    }
}

TEST_F(GraphChange, TheRebarExchangeKeepsEveryValueOfTheSameName)
{
    struct Case
    {
        const char* what;
        int runMode;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"ChangeGraphicsGraph1", 0,
         [&] { return change()->ChangeGraphicsGraph1(kWall, 20504, OldRows().get()); }},
        {"ChangeGraphicsGraph, the old id unread", 0,
         [&] { return change()->ChangeGraphicsGraph(kWall, 12345, 20504, OldRows().get()); }},
        {"ChangeGraphicsGraph2 in the rebar run", 1,
         [&] { return change()->ChangeGraphicsGraph2(kWall, 20504, OldRows().get()); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this reset "VectorID" would still hold 20504 from the case before, and the check
        // of the ids would pass even if the call wrote nothing. It has no comid filter and so
        // covers both components.
        Exec(L"UPDATE comparmsset_comid SET parmvalue = '1' WHERE parmname = 'VectorID'");
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        EXPECT_EQ(c.run(), 1);
        // The name alone decides here. H takes 888 though neither row is shared, and "zj" takes
        // "x" with its message though the data types are 1 and 0; the stored data type stays that
        // of the new schematic. The old "jj" has no partner in 20504 and is dropped.
        EXPECT_EQ(Stored(kWall), (Rows{{"20504", "2", "B", "777", "mOld"},
                                       {"20504", "0", "H", "888", ""},
                                       {"20504", "0", "zj", "x", "mx"}}));
        // a catalogue rebar schematic bears its quantity schematic's id
        EXPECT_EQ(Ids(kWall), (Rows{{"VectorID", "20504"}, {"VectorID_Gj", "2"}}));
    }
}

TEST_F(GraphChange, TheParametricSchematicIsDrawnFromTheComponentsParameters)
{
    CZVUI_Context::Instance()->SetSoftRunMode(1);
    // The entered 4500 replaces the drawn 3000 of "L", while "MS1" has no old row and keeps its
    // drawn 5.
    EXPECT_EQ(change()->ChangeGraphicsGraph1(kColumn, 31708, Table({{L"L", 2, L"4500", L""}}).get()), 1);
    // the side view "S" that the component's "MKQ_S" names, then the main graph
    EXPECT_EQ(Stored(kColumn), (Rows{{"31708", "0", "MS1", "5", ""}, {"31708", "2", "L", "4500", ""}}));
    EXPECT_EQ(Ids(kColumn), (Rows{{"VectorID", "31708"}, {"VectorID_Gj", "2"}}));

    // without side views named nothing is composed: the rows stay
    Exec(L"UPDATE comparmsset_comid SET parmvalue = '0' WHERE parmname = 'MKQ_S'");
    // No old values are passed, so a rebuild could not get 4500 from them. That "L" still shows
    // 4500 means the rows were not touched.
    EXPECT_EQ(change()->ChangeGraphicsGraph1(kColumn, 31708, nullptr), 1);
    EXPECT_EQ(Stored(kColumn), (Rows{{"31708", "0", "MS1", "5", ""}, {"31708", "2", "L", "4500", ""}}));
}

TEST_F(GraphChange, MergingTablesCopiesByNameAndDatatypeAndAppendsTheRest)
{
    struct Case
    {
        const char* what;
        int comId;
        // An initializer_list does not own its elements: they live as long as the array of cases,
        // and a copied Case would only point to them.
        std::initializer_list<Row> target;
        Rows after;
        std::vector<std::wstring> logged;
    };
    // Source B finds B of data type 2 and overwrites its value. Source H has data type 2 and the
    // target's H has 0, so it counts as having no partner and is appended, message included, even
    // for type 201. Z is appended too but not logged, since its data type is 1.
    const Case cases[] = {
        {"type 205: values and messages",
         kWall,
         {{L"B", 2, L"1", L"t"}, {L"H", 0, L"2", L""}},
         {{"1", "2", "B", "7", "m"},
          {"1", "0", "H", "2", ""},
          {"1", "2", "H", "8", "h"},
          {"1", "1", "Z", "9", ""},
          {"1", "2", "H", "11", ""}},
         {L"参数H没有对应!", L"参数H没有对应!"}},
        {"type 201: values only",
         kColumn,
         {{L"B", 2, L"1", L"t"}, {L"H", 0, L"2", L""}},
         {{"1", "2", "B", "7", "t"},
          {"1", "0", "H", "2", ""},
          {"1", "2", "H", "8", "h"},
          {"1", "1", "Z", "9", ""},
          {"1", "2", "H", "11", ""}},
         {L"参数H没有对应!", L"参数H没有对应!"}},
        {"an empty target stays empty", kWall, {}, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The log is shared by the whole process; uncleared, the second case would also find the
        // two entries of the first.
        ZvCls::oth::CErrLog::Instance()->Clear();
        auto target = Table(c.target);
        // H of datatype 2 twice: the search covers only the rows the target had before,
        // so the second is appended (and logged) too
        auto source = Table(
            {{L"B", 2, L"7", L"m"}, {L"H", 2, L"8", L"h"}, {L"Z", 1, L"9", L""}, {L"H", 2, L"11", L""}});
        // The component only decides whether messages come along. The result is 1 for the empty
        // target too, where source rows are neither appended nor logged.
        EXPECT_EQ(change()->ChangeGraph(c.comId, target.get(), source.get()), 1);
        EXPECT_EQ(Cells(*target), c.after);
        EXPECT_EQ(zvtest::LoggedTexts(1), c.logged);
    }
}

TEST_F(GraphChange, MessagesTravelWithTheValuesOfFiveTypes)
{
    // Pairs of a component type and the expected answer, 1 when messages travel with the values.
    const std::pair<int, int> types[] = {{205, 1}, {503, 1}, {504, 1}, {506, 1},
                                         {512, 1}, {201, 0}, {502, 0}, {505, 0}};
    int comId = 700;
    for (const auto& [type, expected] : types)
    {
        // The id is raised here, once per type, and the check below uses the same one, so the
        // types get the components 701 to 708.
        Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (" + std::to_wstring(++comId) +
             L", " + std::to_wstring(type) + L", 1, 'T')");
        EXPECT_EQ(change()->CheckNeedSaveMsgInfo(comId), expected) << type;
    }
    // An unknown component counts as one whose messages stay behind.
    EXPECT_EQ(change()->CheckNeedSaveMsgInfo(9999), 0);
    EXPECT_EQ(change()->ChangeGraphParams(kWall, nullptr), 1);
}

TEST_F(GraphChange, TheServiceAndItsViewLiveUntilRelease)
{
    CGraphChange* first = CGraphChange::Instance();
    EXPECT_EQ(CGraphChange::Instance(), first);
    // The pointer in first must not be used from here on. It is not compared with the new instance
    // either, as that may get the same address.
    CGraphChange::Release();
    CGraphChange::Release(); // without an instance: nothing
    // a fresh service works as the first did
    CZVUI_Context::Instance()->SetSoftRunMode(1);
    EXPECT_EQ(CGraphChange::Instance()->ChangeGraph(kWall, 20504, OldRows().get()), 1);
    // Three rows, B, H and "zj" of 20504, in place of the single seeded one.
    EXPECT_EQ(Stored(kWall).size(), 3u);
}
