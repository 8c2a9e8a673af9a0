// The precast-slab picker through its launcher and the scripted user: the catalogue tree,
// the grid refilled by the selected node, choosing with the recent list, the user's own
// components added, derived, modified and deleted in the edit dialog, and what reaches the
// system data on disk.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "SqliteProbe.h"
#include "TestLogs.h"
#include "TestSystemData.h"
#include "TestTexts.h"
#include "resource.h"

#include "GridControlLib/CVirtualGridCtrl.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

using namespace zvtest;
using Texts = std::vector<std::wstring>;

namespace
{
// parentid builds the tree: node 1 has the parent -1 and stands directly under the region, nodes 2
// and 3 hang below node 1.
const wchar_t* const kDirectory =
    L"INSERT INTO yzbtj_zjbh_midsouth (id, parentid, zone1, zjmc) VALUES "
    L"(1, -1, '中南', '楼板图集'), (2, 1, '中南', '空心板'), (3, 1, '中南', '槽形板')";
// zjid holds the directory id as text, so YKB-1 and YKB-2 belong to node 2 and CB-1 to node 3.
// YKB-1 has a bracket in its material on purpose: the picker hands back "C30" for it but stores
// the full text in the recent list.
const wchar_t* const kStandard =
    L"INSERT INTO yzbtj_attribute_midsouth (id, zjid, tj_bh, tj_name, length, width, height, volume, "
    L"material) "
    L"VALUES (1, '2', 'YKB-1', '空心板', '2400', '600', '120', '0.13', 'C30(泵送)'), "
    L"(2, '2', 'YKB-2', '空心板', '3000', '600', '120', '0.16', 'C30'), "
    L"(3, '3', 'CB-1', '槽形板', '3600', '900', '200', '0.3', 'C20')";

// TreeTexts indents by two spaces a level. The first four entries do not depend on the directory
// table, as they remain when it is dropped; the last three come from kDirectory.
const Texts kTree = {L"最近使用过",   L"自定义构件",   L"系统库构件",  L"  中南地区",
                     L"    楼板图集", L"      空心板", L"      槽形板"};
// A path names one item per level without the indentation of kTree, because Select walks down from
// the top level.
const Texts kHollow = {L"系统库构件", L"中南地区", L"楼板图集", L"空心板"};
const Texts kRecentNode = {L"最近使用过"};
const Texts kUserNode = {L"自定义构件"};

// The order is fixed by the expected vectors of the tests, which list add, customise, modify,
// delete, choose. Reordering the ids here means reordering those vectors too.
constexpr int kButtons[] = {IDC_BUTTON_YZB_ADD, IDC_BUTTON_YZB_CUSTOM, IDC_BUTTON_YZB_MODIFY,
                            IDC_BUTTON_YZB_DELETE, IDC_BUTTON_YZB_CHOOSE};

// The numbers (first column) of the grid's rows.
Texts Numbers(DialogDriver& d)
{
    Texts numbers;
    // A row without cells gives an empty text instead of being skipped, so the result has as many
    // entries as the grid has rows.
    for (const auto& row : d.Grid(IDC_GRID_YZBGJ).Texts())
        numbers.push_back(row.empty() ? L"" : row[0]);
    return numbers;
}

// Which of add, customise, modify, delete, choose are enabled.
std::vector<bool> Enabled(DialogDriver& d)
{
    std::vector<bool> enabled;
    for (int id : kButtons)
        enabled.push_back(d.IsEnabled(id));
    return enabled;
}

// Clicks the item as a user would, so the picker reacts to the change of selection and refills its
// grid.
void Select(DialogDriver& d, const Texts& path)
{
    d.TreeClick(IDC_TREE_YZBCONTENT, d.TreeItem(IDC_TREE_YZBCONTENT, path));
}

// Counts data rows from 0. An empty grid gives 0 as well, so 0 alone does not prove that there is
// a row; the tests check Numbers beside it.
int CursorRow(DialogDriver& d)
{
    return d.Grid(IDC_GRID_YZBGJ).Object()->GetCellFocused().Row;
}

// The six results of a launch, and its answer.
struct Picked
{
    // The launcher answers 1 for a choice and 0 for a cancel, so -1 cannot be mistaken for either.
    int result = -1;
    // Each text starts with a letter of its own, so a cancelled launch can be shown to leave the
    // caller's strings untouched, and a mix-up between two of them would show.
    CString number = L"n", length = L"l", width = L"w", height = L"h", volume = L"v", material = L"m";
    Texts All() const
    {
        return {number.GetString(), length.GetString(), width.GetString(),
                height.GetString(), volume.GetString(), material.GetString()};
    }
};

// Blocks until the picker closes. The ScriptedUser with its expectations has to exist before the
// call, as the scripts run inside it.
Picked Launch()
{
    Picked p;
    p.result = SL_UIFunction::GetInputFromDlg_Select_Yzb_Gj(p.number, p.length, p.width, p.height, p.volume,
                                                            p.material);
    return p;
}

// The edit dialog, filled in as the user types.
struct Entry
{
    // FillIn's callers fill this by position, so the order of the members matters: {"ZDY-1",
    // "自定义板", "2000", "五百", ...} puts "五百" into width.
    std::wstring number, name, length, width, height, volume, material;
};

// The six edit fields are typed into, while the material is picked from the list and so has to be
// one of its items. A test that wants another material types into the combo box itself.
void FillIn(DialogDriver& e, const Entry& v)
{
    e.Type(IDC_EDIT_YZB_NUMBER, v.number);
    e.Type(IDC_EDIT_YZB_NAME, v.name);
    e.Type(IDC_EDIT_YZB_LENGTH, v.length);
    e.Type(IDC_EDIT_YZB_WIDTH, v.width);
    e.Type(IDC_EDIT_YZB_HEIGHT, v.height);
    e.Type(IDC_EDIT_YZB_VOLUME, v.volume);
    e.SelectCombo(IDC_COMBO_YZB_MATERIAL, v.material);
}

Texts Shown(DialogDriver& e)
{
    return {e.Text(IDC_EDIT_YZB_NUMBER),   e.Text(IDC_EDIT_YZB_NAME),   e.Text(IDC_EDIT_YZB_LENGTH),
            e.Text(IDC_EDIT_YZB_WIDTH),    e.Text(IDC_EDIT_YZB_HEIGHT), e.Text(IDC_EDIT_YZB_VOLUME),
            e.Text(IDC_COMBO_YZB_MATERIAL)};
}
} // namespace

class PrecastSlabPicker : public ::testing::Test
{
protected:
    HostSession host;
    // Held by pointer so that a test with several cases can drop it and build a new one while the
    // host session goes on.
    std::unique_ptr<TestSystemData> sysData;

    // The system data with the atlas and the given recent and user rows (SQL VALUES lists).
    void Make(const std::wstring& recent = L"", const std::wstring& user = L"")
    {
        if (sysData) // a case of its own: a fresh system data
        {
            // The path is copied first, because reset destroys the object that knows it; the file
            // is removed once that object is gone.
            const auto file = sysData->File();
            sysData.reset();
            std::filesystem::remove(file);
        }
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        sysData->AddSQL(kDirectory).AddSQL(kStandard);
        // An empty list skips the statement: VALUES with nothing behind it is not valid SQL. The
        // table then has no rows of the test's own.
        if (!recent.empty())
            sysData->AddSQL(
                L"INSERT INTO yzbtj_attribute_recentused (id, zjid, tj_bh, tj_name, length, width, "
                L"height, volume, material) VALUES " +
                recent);
        if (!user.empty())
            sysData->AddSQL(
                L"INSERT INTO yzbtj_attribute_userdefined (id, zjid, tj_bh, tj_name, length, width, "
                L"height, volume, material) VALUES " +
                user);
        // Comes last, after the atlas and the optional rows have been added.
        sysData->Create();
    }
    // Reads the database file instead of the dialog, so it shows what was really written. ORDER BY
    // id makes the result independent of the order of insertion; the name is left out of the
    // columns.
    Rows Recent() const
    {
        return ReadRows(sysData->File(),
                        "SELECT id, zjid, tj_bh, material FROM yzbtj_attribute_recentused ORDER BY id");
    }
    // Reads back the full row, unlike Recent, because the user's components are edited field by
    // field and a change in the wrong column has to show.
    Rows User() const
    {
        return ReadRows(sysData->File(),
                        "SELECT id, zjid, tj_bh, tj_name, length, width, height, volume, material "
                        "FROM yzbtj_attribute_userdefined ORDER BY id");
    }
    // Runs the statement on the application connection and not on one of the test's own. It
    // answers false without a connection as well as on a failed statement, so callers wrap it in
    // ASSERT_TRUE.
    static bool Exec(const std::wstring& sql)
    {
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
        return db && db->ExecuteSQL(sql.c_str());
    }
};

TEST_F(PrecastSlabPicker, OpensOnTheCatalogueWithNothingChosenAndCancelKeepsEverything)
{
    // In these tests the rows with zjid '-200' appear under the recent node and those with '-300'
    // under the user node. One of each is there to show that a cancelled launch changes neither
    // table.
    Make(L"(1, '-200', 'R1', '', '', '', '', '', 'C20')", L"(1, '-300', 'U1', '', '', '', '', '', 'C25')");
    // Taken before the launch, to be compared with the same queries after it.
    const Rows recent = Recent(), user = User();
    ScriptedUser user_;
    // The two message boxes are raised while the picker's script is running, so they are queued up
    // front along with the dialog.
    user_
        .ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选取预制板构件");
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_YZBCONTENT), kTree);
                          EXPECT_TRUE(Numbers(d).empty());
                          // No node is selected yet, so the five buttons are still enabled; the
                          // first selection sets them by the kind of node.
                          EXPECT_EQ(Enabled(d), (std::vector<bool>{true, true, true, true, true}));
                          d.Click(IDC_BUTTON_YZB_CUSTOM); // "没有定制模板!"
                          d.Click(IDC_BUTTON_YZB_CHOOSE); // "没有选定一项!"
                          d.Click(IDC_BUTTON_YZB_MODIFY); // no row: nothing
                          d.Click(IDC_BUTTON_YZB_DELETE);
                          d.PressDialogKey(VK_RETURN); // Enter does not close it
                          // The tree can still be read in full, so the picker is open after Enter.
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_YZBCONTENT), kTree);
                          d.PressCancel();
                      })
        .ExpectMessageBox(L"没有定制模板!")
        .ExpectMessageBox(L"没有选定一项!");
    const Picked p = Launch();
    EXPECT_EQ(p.result, 0);
    // The six starting letters are back unchanged: a cancel writes to none of the caller's
    // strings.
    EXPECT_EQ(p.All(), (Texts{L"n", L"l", L"w", L"h", L"v", L"m"}));
    EXPECT_EQ(Recent(), recent);
    EXPECT_EQ(User(), user);
}

TEST_F(PrecastSlabPicker, TheNodeChoosesTheTableAndTheButtons)
{
    Make(L"(1, '-200', 'R1', '', '', '', '', '', 'C20')", L"(1, '-300', 'U1', '', '', '', '', '', 'C25')");
    ScriptedUser user;
    user.ExpectDialog(
        IDD_DIALOG_SELECT_YZB_GJ,
        [](DialogDriver& d)
        {
            struct Step
            {
                Texts node;
                Texts numbers;
                std::vector<bool> enabled; // add, customise, modify, delete, choose
            };
            // The same dialog runs through the steps, so their order counts. The region comes
            // right after the user node to show add, modify and delete going off again and
            // customise coming on; the recent node after it shows "确定" coming back from disabled.
            const Step steps[] = {
                {kHollow, {L"YKB-1", L"YKB-2"}, {false, true, false, false, true}},
                // the system library: no rows, "确定" off, the edit buttons as they were
                {{L"系统库构件"}, {}, {false, true, false, false, false}},
                {kUserNode, {L"U1"}, {true, false, true, true, true}},
                {{L"系统库构件", L"中南地区"}, {}, {false, true, false, false, false}},
                {kRecentNode, {L"R1"}, {false, true, false, false, true}},
                {{L"系统库构件", L"中南地区", L"楼板图集", L"槽形板"},
                 {L"CB-1"},
                 {false, true, false, false, true}},
            };
            for (const Step& s : steps)
            {
                // Names the node in a failure message, since the same three checks run for each
                // step.
                SCOPED_TRACE(Utf8(s.node.back()));
                Select(d, s.node);
                EXPECT_EQ(Numbers(d), s.numbers);
                EXPECT_EQ(Enabled(d), s.enabled);
                // The cursor is back on the first row after each refill, and is reported as 0 for
                // the empty grids too.
                EXPECT_EQ(CursorRow(d), 0);
            }
            // The grid still holds the rows of the last step. One whole row is compared here to
            // pin the order of the seven columns, as Numbers looks at the first alone.
            EXPECT_EQ(d.Grid(IDC_GRID_YZBGJ).Texts(),
                      (std::vector<Texts>{{L"CB-1", L"槽形板", L"3600", L"900", L"200", L"0.3", L"C20"}}));
            d.PressCancel();
        });
    EXPECT_EQ(Launch().result, 0);
}

TEST_F(PrecastSlabPicker, ChoosingHandsBackTheComponentAndKeepsTheRecentList)
{
    // Builds a VALUES list of recent rows: rows(1, 2) gives "(1, '-200', 'R1', ...), (2, '-200',
    // 'R2', ...)". The text of a row ends with its closing bracket, so the separator has to add
    // just the comma and the next opening one.
    auto rows = [](int from, int to)
    {
        std::wstring values;
        for (int id = from; id <= to; ++id)
            values += (values.empty() ? L"(" : L", (") + std::to_wstring(id) + L", '-200', 'R" +
                      std::to_wstring(id) + L"', '', '', '', '', '', 'C20')";
        return values;
    };
    // Equals YKB-2 of the atlas in number, sizes, volume and material, but not in name and zjid.
    // It still counts as the same component, so those two take no part in the comparison.
    const std::wstring sameAsYkb2 = L"(30, '-200', 'YKB-2', '旧名', '3000', '600', '120', '0.16', 'C30')";
    struct Case
    {
        const char* what;
        std::wstring recent;
        int gridRow; // of the hollow-slab node: 0 YKB-1, 1 YKB-2
        bool doubleClick;
        Texts picked;
        Rows recentAfter; // id, zjid, number, material
    };
    // The rows of recentAfter stand in order of id, as Recent sorts them. In the second case ids 4
    // and 2 are inserted in that order, the largest is 4, and the new row gets 5.
    const Case cases[] = {
        {"an empty list gets id 1; the material loses its bracket",
         L"",
         0,
         false,
         {L"YKB-1", L"2400", L"600", L"120", L"0.13", L"C30"},
         {{"1", "-200", "YKB-1", "C30(泵送)"}}},
        {"a double click chooses; the new id follows the largest",
         L"(4, '-200', 'R4', '', '', '', '', '', 'C20'), (2, '-200', 'R2', '', '', '', '', '', 'C20')",
         1,
         true,
         {L"YKB-2", L"3000", L"600", L"120", L"0.16", L"C30"},
         {{"2", "-200", "R2", "C20"}, {"4", "-200", "R4", "C20"}, {"5", "-200", "YKB-2", "C30"}}},
        {"a component listed already (its name aside) is not listed twice",
         sameAsYkb2,
         1,
         false,
         {L"YKB-2", L"3000", L"600", L"120", L"0.16", L"C30"},
         {{"30", "-200", "YKB-2", "C30"}}},
        {"twenty-one rows stay twenty-one: the oldest goes first",
         rows(1, 21),
         0,
         false,
         {L"YKB-1", L"2400", L"600", L"120", L"0.13", L"C30"},
         []
         {
             // Row 1 is dropped, which leaves the twenty rows 2 to 21; the new row 22 makes it
             // twenty-one again.
             Rows r;
             for (int id = 2; id <= 21; ++id)
                 r.push_back({std::to_string(id), "-200", "R" + std::to_string(id), "C20"});
             // The recent list keeps the bracket, while the caller gets "C30" for the same choice.
             r.push_back({"22", "-200", "YKB-1", "C30(泵送)"});
             return r;
         }()},
        {"with twenty-one rows and a duplicate the oldest still goes",
         rows(1, 20) + L", " + sameAsYkb2,
         1,
         false,
         {L"YKB-2", L"3000", L"600", L"120", L"0.16", L"C30"},
         []
         {
             // The list starts with rows 1 to 20 and row 30, twenty-one in all. Row 1 goes
             // although YKB-2 is listed already and nothing is added, so twenty rows remain: 2 to
             // 20 and 30.
             Rows r;
             for (int id = 2; id <= 20; ++id)
                 r.push_back({std::to_string(id), "-200", "R" + std::to_string(id), "C20"});
             r.push_back({"30", "-200", "YKB-2", "C30"});
             return r;
         }()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts each case from a new database, as the recent rows written by the case before
        // would change the ids and the row count.
        Make(c.recent);
        ScriptedUser user;
        // The script may capture the case by reference because it runs inside Launch, within the
        // same pass of the loop.
        user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                          [&](DialogDriver& d)
                          {
                              Select(d, kHollow);
                              // The grid takes the column first and the row second. Both branches
                              // end the picker themselves, by the double click or by the button,
                              // so no closing step follows.
                              if (c.doubleClick)
                                  d.Grid(IDC_GRID_YZBGJ).DoubleClick(0, c.gridRow);
                              else
                              {
                                  d.Grid(IDC_GRID_YZBGJ).Click(0, c.gridRow);
                                  d.Click(IDC_BUTTON_YZB_CHOOSE);
                              }
                          });
        const Picked p = Launch();
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.All(), c.picked);
        EXPECT_EQ(Recent(), c.recentAfter);
    }
}

TEST_F(PrecastSlabPicker, ARecentComponentIsChosenFromTheRecentNode)
{
    Make(L"(3, '-200', 'YKB-9', '九', '900', '90', '9', '0.9', 'C35/P8')");
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          Select(d, kRecentNode);
                          // Column 2, the length, of the one row: the double click need not hit
                          // the number to choose the component.
                          d.Grid(IDC_GRID_YZBGJ).DoubleClick(2, 0);
                      });
    const Picked p = Launch();
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.All(), (Texts{L"YKB-9", L"900", L"90", L"9", L"0.9", L"C35/P8"}));
    // Choosing from the recent node finds the component listed already, so row 3 keeps its id and
    // no second row appears.
    EXPECT_EQ(Recent(), (Rows{{"3", "-200", "YKB-9", "C35/P8"}}));
}

TEST_F(PrecastSlabPicker, AddingAndCustomisingGiveTheirFirstIdsAndReachTheDiskWithAChoice)
{
    Make();
    ScriptedUser user;
    // The edit dialog and its message box are queued behind the picker although they open while it
    // is still running; the queue follows the order in which the windows appear.
    user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          Select(d, kUserNode);
                          EXPECT_TRUE(Numbers(d).empty());
                          // The edit dialog runs inside this click. When the call returns it has
                          // been filled in and closed, so the next line already sees the new row.
                          d.Click(IDC_BUTTON_YZB_ADD);
                          EXPECT_EQ(Numbers(d), (Texts{L"ZDY-1"}));
                          // No row was clicked after adding, so this chooses the row on which the
                          // cursor stands, the new component.
                          d.Click(IDC_BUTTON_YZB_CHOOSE);
                      })
        .ExpectDialog(IDD_DIALOG_YZB_COM,
                      [](DialogDriver& e)
                      {
                          EXPECT_EQ(e.Caption(), L"新建构件");
                          EXPECT_EQ(Shown(e), (Texts{L"", L"", L"", L"", L"", L"", L"C10"}));
                          EXPECT_EQ(e.ComboItems(IDC_COMBO_YZB_MATERIAL),
                                    (Texts{L"C10", L"C15", L"C20", L"C25", L"C30", L"C35", L"C40", L"C45",
                                           L"C50", L"C20/P6", L"C25/P8", L"C30/P8", L"C35/P8"}));
                          e.PressOK(); // no number: refused
                          EXPECT_EQ(e.Caption(), L"新建构件");
                          // The width is no number and the height is empty: just the component
                          // number is required, and the other fields are kept as typed.
                          FillIn(e, {L"ZDY-1", L"自定义板", L"2000", L"五百", L"", L"0.1", L"C25/P8"});
                          e.PressOK();
                      })
        .ExpectMessageBox(L"编号为空!");
    Picked p = Launch();
    EXPECT_EQ(p.result, 1);
    EXPECT_EQ(p.All(), (Texts{L"ZDY-1", L"2000", L"五百", L"", L"0.1", L"C25/P8"}));
    // The component was added to an empty table and gets id 1, with the zjid '-300' of the user
    // node.
    EXPECT_EQ(User(), (Rows{{"1", "-300", "ZDY-1", "自定义板", "2000", "五百", "", "0.1", "C25/P8"}}));

    // customising into an empty list starts at 2; the grid goes on showing the atlas
    ASSERT_TRUE(Exec(L"DELETE FROM yzbtj_attribute_userdefined"));
    ScriptedUser again;
    again
        .ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          Select(d, kHollow);
                          // Row 1 is YKB-2; its values are the presets that the edit dialog is
                          // expected to show below.
                          d.Grid(IDC_GRID_YZBGJ).Click(0, 1);
                          d.Click(IDC_BUTTON_YZB_CUSTOM);
                          // The new component goes into the user list, not into the atlas shown
                          // here. It comes into view once the user node is selected.
                          EXPECT_EQ(Numbers(d), (Texts{L"YKB-1", L"YKB-2"}));
                          Select(d, kUserNode);
                          EXPECT_EQ(Numbers(d), (Texts{L"ZDY-2"}));
                          d.Click(IDC_BUTTON_YZB_CHOOSE);
                      })
        .ExpectDialog(
            IDD_DIALOG_YZB_COM,
            [](DialogDriver& e)
            {
                EXPECT_EQ(e.Caption(), L"定制自定义构件");
                EXPECT_EQ(Shown(e), (Texts{L"YKB-2", L"空心板", L"3000", L"600", L"120", L"0.16", L"C30"}));
                e.Type(IDC_EDIT_YZB_NUMBER, L"ZDY-2");
                e.Type(IDC_COMBO_YZB_MATERIAL, L"C60(自拌)"); // any text typed is taken
                e.PressOK();
            });
    p = Launch();
    EXPECT_EQ(p.result, 1);
    // The bracket is cut from a typed material too: "C60(自拌)" is handed back as "C60" but stored
    // in full.
    EXPECT_EQ(p.material, CString(L"C60"));
    EXPECT_EQ(User(), (Rows{{"2", "-300", "ZDY-2", "空心板", "3000", "600", "120", "0.16", "C60(自拌)"}}));
}

TEST_F(PrecastSlabPicker, ModifyingFindsTheShownRowAndRefillsEvenWhenCancelled)
{
    // row 9 belongs to no node: the user node hides it, a refill from the whole table shows it
    Make(L"", L"(5, '-300', 'U5', '', '', '', '', '', 'C20'), (7, '-300', 'U7', '', '', '', '', '', 'C20'), "
              L"(9, 'x', 'U9', '', '', '', '', '', 'C20')");
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          Select(d, kUserNode);
                          // Selecting the node filters by zjid, so U9 with its 'x' is absent until
                          // a modify refills the grid.
                          EXPECT_EQ(Numbers(d), (Texts{L"U5", L"U7"}));
                          d.Grid(IDC_GRID_YZBGJ).Click(0, 1);
                          d.Click(IDC_BUTTON_YZB_MODIFY); // cancelled
                          EXPECT_EQ(Numbers(d), (Texts{L"U5", L"U7", L"U9"}));
                          // The grid has been refilled, so the row is clicked again. U7 is still
                          // row 1, because U9 was added behind it.
                          d.Grid(IDC_GRID_YZBGJ).Click(0, 1);
                          d.Click(IDC_BUTTON_YZB_MODIFY);
                          EXPECT_EQ(Numbers(d), (Texts{L"U5", L"U7改", L"U9"}));
                          d.Click(IDC_BUTTON_YZB_CHOOSE);
                      })
        .ExpectDialog(IDD_DIALOG_YZB_COM,
                      [](DialogDriver& e)
                      {
                          EXPECT_EQ(e.Caption(), L"修改构件");
                          // The presets come from the row under the cursor, U7, and not from the
                          // first row of the list.
                          EXPECT_EQ(e.Text(IDC_EDIT_YZB_NUMBER), L"U7");
                          EXPECT_EQ(e.Text(IDC_COMBO_YZB_MATERIAL), L"C20");
                          // Typed and then cancelled: "不要" must not show up in the grid or on
                          // disk.
                          e.Type(IDC_EDIT_YZB_NUMBER, L"不要");
                          e.PressCancel();
                      })
        .ExpectDialog(IDD_DIALOG_YZB_COM,
                      [](DialogDriver& e)
                      {
                          e.Type(IDC_EDIT_YZB_NUMBER, L"U7改");
                          e.Type(IDC_EDIT_YZB_LENGTH, L"777");
                          e.PressOK();
                      });
    EXPECT_EQ(Launch().result, 1);
    // Row 7 has the new number and length and keeps its id. Row 9, which was merely displayed by
    // the refill, is written back unchanged.
    EXPECT_EQ(User(), (Rows{{"5", "-300", "U5", "", "", "", "", "", "C20"},
                            {"7", "-300", "U7改", "", "777", "", "", "", "C20"},
                            {"9", "x", "U9", "", "", "", "", "", "C20"}}));
}

TEST_F(PrecastSlabPicker, DeletingTheFirstAndTheLastOfThreeMovesTheCursorAndCancelWritesNothing)
{
    Make(L"", L"(1, '-300', 'U1', '', '', '', '', '', 'C20'), (2, '-300', 'U2', '', '', '', '', '', 'C20'), "
              L"(3, '-300', 'U3', '', '', '', '', '', 'C20')");
    // The state that the cancelled pass must leave on disk.
    const Rows before = User();
    // The cancelled pass has to come first: it leaves the three rows in place, so the second pass
    // can start from the same list. After a choice just U2 would be left.
    for (const bool choose : {false, true})
    {
        SCOPED_TRACE(choose ? "then chosen" : "then cancelled");
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                          [&](DialogDriver& d)
                          {
                              Select(d, kUserNode);
                              // Row 2 is U3, the last. With it gone two rows remain, and the
                              // cursor goes to row 1, the new last one.
                              d.Grid(IDC_GRID_YZBGJ).Click(0, 2);
                              d.Click(IDC_BUTTON_YZB_DELETE); // the last: the cursor moves up
                              EXPECT_EQ(Numbers(d), (Texts{L"U1", L"U2"}));
                              EXPECT_EQ(CursorRow(d), 1);
                              // Row 0 is U1. Deleting it moves U2 up into row 0, so the cursor
                              // keeps its index but stands on another component.
                              d.Grid(IDC_GRID_YZBGJ).Click(0, 0);
                              d.Click(IDC_BUTTON_YZB_DELETE); // the first: the cursor stays, on U2
                              EXPECT_EQ(Numbers(d), (Texts{L"U2"}));
                              EXPECT_EQ(CursorRow(d), 0);
                              if (choose)
                                  d.Click(IDC_BUTTON_YZB_CHOOSE);
                              else
                                  d.PressCancel();
                          });
        const Picked p = Launch();
        EXPECT_EQ(p.result, choose ? 1 : 0);
        if (choose)
        {
            EXPECT_EQ(p.number, CString(L"U2"));
            // U2 keeps its id 2; the remaining rows are not renumbered.
            EXPECT_EQ(User(), (Rows{{"2", "-300", "U2", "", "", "", "", "", "C20"}}));
        }
        else
            EXPECT_EQ(User(), before);
    }
}

TEST_F(PrecastSlabPicker, AFailedWriteBackIsLoggedAndUnreadableTablesLeaveTheCatalogueEmpty)
{
    Make();
    // The trigger aborts each insert into the recent table, so the write-back fails while reading
    // the table still works.
    ASSERT_TRUE(Exec(L"CREATE TRIGGER refuse BEFORE INSERT ON yzbtj_attribute_recentused "
                     L"BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    {
        // The block ends this scripted user before the second launch gets one of its own.
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                          [](DialogDriver& d)
                          {
                              Select(d, kHollow);
                              // Without a click in the grid the cursor is on row 0, so YKB-1 is
                              // chosen.
                              d.Click(IDC_BUTTON_YZB_CHOOSE);
                          });
        const Picked p = Launch();
        // The failed write-back does not spoil the choice: the caller still gets 1 and the
        // component.
        EXPECT_EQ(p.result, 1);
        EXPECT_EQ(p.number, CString(L"YKB-1"));
    }
    EXPECT_TRUE(Recent().empty());
    // Kept after the check too, as its size is the base from which the second launch's entries are
    // counted.
    const Texts logged = LoggedTexts(1000);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find(L"最近使用预制板构件保存失败"), std::wstring::npos);

    // Removes both the tree's and the grid's source, so the picker has to open without either.
    ASSERT_TRUE(Exec(L"DROP TABLE yzbtj_zjbh_midsouth"));
    ASSERT_TRUE(Exec(L"DROP TABLE yzbtj_attribute_midsouth"));
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_SELECT_YZB_GJ,
                      [](DialogDriver& d)
                      {
                          // The atlas and its nodes are gone, but the fixed top-level nodes and
                          // the region are still there and can be selected.
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_YZBCONTENT),
                                    (Texts{L"最近使用过", L"自定义构件", L"系统库构件", L"  中南地区"}));
                          Select(d, {L"系统库构件", L"中南地区"});
                          EXPECT_TRUE(Numbers(d).empty());
                          d.PressCancel();
                      });
    EXPECT_EQ(Launch().result, 0);
    // Two tables were dropped, and at least two entries have to be added to those logged by the
    // first launch.
    EXPECT_GE(LoggedTexts(1000).size(), logged.size() + 2);
}
