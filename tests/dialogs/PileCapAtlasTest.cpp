// The pile-cap atlas picker through its launcher: the atlas tree from a small content
// table, the grid filled by the selected node's range, region and the run's grid face,
// and what OK and a double click hand back to the caller.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestSystemData.h"
#include "TestTexts.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "LogicData/CGridFaceManager.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

using namespace zvtest;
using Texts = std::vector<std::wstring>;

namespace
{
// The content table: a row before its parent (029901 before 0299) and a fourth level
// (01010101) are no items.
const wchar_t* const kContent =
    L"INSERT INTO bzcttj_content (id, parentid, nodename, range, vectorid) VALUES "
    L"('01', '', '浙江图集', '', ''), ('0101', '01', '浙江承台', '', ''), "
    L"('010101', '0101', 'CT1', '5-9', '90101'), ('01010101', '010101', '第四级', '1-2', ''), "
    L"('010102', '0101', 'CT2', '7', '90102'), ('010103', '0101', 'CT3', '1-3-5', '90103'), "
    L"('010104', '0101', 'CT4', '50-60', '90104'), ('010113', '0101', 'CT13', '1-2', '90113'), "
    L"('02', '', '江苏图集', '', ''), ('0201', '02', '江苏承台', '', ''), "
    L"('020109', '0201', 'JS9', '1-2', '80109'), ('020110', '0201', 'JS10', '1-1', '80110'), "
    L"('020113', '0201', 'JS13', '2-2', '80113'), ('030101', '0201', '其它', '1-2', '70101'), "
    L"('029901', '0299', '孙在前', '1-2', ''), ('0299', '02', '父在后', '', '')";

// Ten caps with ids 1 to 10. Most values join a mark of their column with the id, as in 'h1_6' or
// 'a6' for id 6, so a value from the wrong row or column shows up in a comparison.
std::wstring ZheJiangRows()
{
    std::wstring sql =
        L"INSERT INTO bzcttj_zhejiang (id, bp, h1, h2, zjj, l1, l2, zdbbc, zdbbc2, gj1, gj2, gj3, "
        L"gj4) VALUES ";
    for (int id = 1; id <= 10; ++id)
    {
        const std::wstring n = std::to_wstring(id);
        // A comma goes before each row but the first, which makes all ten rows one INSERT
        // statement.
        sql += (id > 1 ? L", (" : L"(") + n + L", 'bp" + n + L"', 'h1_" + n + L"', 'h2_" + n + L"', 'zjj" +
               n + L"', 'l1_" + n + L"', 'l2_" + n + L"', 'a" + n + L"', 'b" + n +
               L"', 'C12', 'C14', 'C16', 'C18')";
    }
    return sql;
}

// Two caps whose sizes and bars differ from column to column and from row to row, so mixed-up
// columns or rows are noticed.
const wchar_t* const kJiangSuRows =
    L"INSERT INTO bzcttj_jiangsu (id, a, b, h, fzbc, h1, h2, c, c1, c2, zxfzbc, zxfzbc2, gj1, gj2, gj3, gj4) "
    L"VALUES (1, '1000', '1100', '800', '150', '300', '500', '100', '110', '120', '400', '450', 'C10', "
    L"'C12', "
    L"'C14', 'C16'), (2, '2000', '2100', '900', '160', '310', '510', '200', '210', '220', '500', '550', "
    L"'C18', "
    L"'C20', 'C22', 'C25')";

// A layout of one column that shows id under the face's own name: what the grid shows
// tells which face it loaded.
CString NamedFace(const std::wstring& name)
{
    // The face name serves as the caption of the only column, so reading the grid's captions back
    // is enough to name the loaded face.
    return CString((L"<GridSet><GridHeaderFace><Section Caption=\"" + name +
                    L"\" ColumnName=\"id\" Width=\"80\" Alignment=\"left\" DisEnable=\"TRUE\" Fix=\"FALSE\"/>"
                    L"</GridHeaderFace></GridSet>")
                       .c_str());
}

// SetUp registers a layout for each of these names; a face the picker should load in these tests
// has to be listed here to be recognised by its caption.
const Texts kFaceNames = {L"CT1_Zhe",       L"CT1_Zhe_Gj",   L"CT2_Zhe",         L"CT3_Zhe",
                          L"CT4_Zhe",       L"CT72_JiangSu", L"CT72_JiangSu_Gj", L"CT9_JiangSu",
                          L"CT31Y_JiangSu", L"CT31F_JiangSu"};

// What the grid shows: its columns' captions and the ids of its data set's rows; "none"
// when no set is bound.
struct GridState
{
    Texts captions;
    Texts ids;
    // Tells a grid without a data set from one whose set has no rows. Both have empty ids, but CT2
    // leaves the grid unbound while CT4 binds an empty set.
    bool bound = false;
    bool operator==(const GridState& o) const
    {
        return captions == o.captions && ids == o.ids && bound == o.bound;
    }
};

// gtest finds this function by argument-dependent lookup, so it must stay in the namespace of
// GridState. Without it a failed comparison would print raw bytes. The wide texts go through Utf8
// because the stream takes narrow characters.
void PrintTo(const GridState& s, std::ostream* os)
{
    *os << "captions {";
    for (const auto& c : s.captions)
        *os << Utf8(c) << " ";
    *os << "} ids {";
    for (const auto& i : s.ids)
        *os << Utf8(i) << " ";
    *os << "}" << (s.bound ? " bound" : " unbound");
}

GridState StateOf(DialogDriver& d)
{
    GridState state;
    auto* grid = dynamic_cast<CGridCtrlForDataSet*>(d.Grid(IDC_GRID_CT).Object());
    // A control of another class gives the default state, which equals that of a grid without
    // columns or set.
    if (!grid)
        return state;
    // Grid columns count from 0, while the rows of the data set below count from 1.
    for (int c = 0; c < grid->GetColCount(); ++c)
        state.captions.push_back(grid->GetColumn(c)->GetCaption().GetString());
    if (NDataModelDataSet* set = grid->GetDataSet(1))
    {
        state.bound = true;
        // The id column is looked up by name, so the result does not depend on the order of the
        // columns in the set.
        const int idColumn = set->GetColNum(L"id");
        for (int r = 1; r <= set->GetRowCount(); ++r)
            state.ids.push_back(set->GetAsString(idColumn, r).GetString());
        // Checks in passing that the grid shows as many rows as its set holds; a mismatch fails
        // the running test without ending it.
        EXPECT_EQ(grid->GetRowCount(), set->GetRowCount());
    }
    return state;
}

const Texts kZhePath = {L"浙江图集", L"浙江承台"};
const Texts kJiangPath = {L"江苏图集", L"江苏承台"};
// The path is taken by value, so the shared constants stay as they are: Under(kZhePath, L"CT1")
// gives the three texts from the top node down to CT1.
Texts Under(Texts path, const std::wstring& leaf)
{
    path.push_back(leaf);
    return path;
}
} // namespace

class PileCapAtlas : public ::testing::Test
{
protected:
    HostSession host;
    // Built in SetUp because it needs the folder that the host supplies. Being declared after the
    // host, it is also destroyed before it.
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // Create comes last in the chain, once the content and both cap tables have their rows
        // queued.
        sysData->AddSQL(kContent).AddSQL(ZheJiangRows()).AddSQL(kJiangSuRows).Create();
        for (const std::wstring& name : kFaceNames)
            CGridFaceManager::Instance()->SetGridFace(name.c_str(), NamedFace(name));
    }
    // The face manager is reached through a shared instance, so the test layouts are taken out
    // again and do not stay for later tests.
    void TearDown() override { CGridFaceManager::Instance()->ResetGridFaces(); }
    // A system data that lacks the table, as an older or damaged one would.
    static bool DropTable(const std::wstring& table)
    {
        // Without a connection the function returns false and runs no SQL, so the caller's
        // ASSERT_TRUE stops the test.
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
        return db && db->ExecuteSQL((L"DROP TABLE " + table).c_str());
    }
};

// The tree is read before any click, so it shows what the dialog builds on opening. Cancel must
// then leave the caller's text and arrays untouched.
TEST_F(PileCapAtlas, TheTreeHasThreeLevelsInTableOrderAndOpensOnTheFirstNode)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CT,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择承台图集");
                          // Two spaces of indent stand for one level. The node 其它 has the id
                          // 030101 but hangs under 江苏承台, because its parentid is 0201: the parent
                          // column places a node, not the digits of its id. JS9 stands before JS10
                          // as in the table, where sorting by text would swap them.
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_CT),
                                    (Texts{L"浙江图集", L"  浙江承台", L"    CT1", L"    CT2", L"    CT3",
                                           L"    CT4", L"    CT13", L"江苏图集", L"  江苏承台", L"    JS9",
                                           L"    JS10", L"    JS13", L"    其它", L"  父在后"}));
                          // the first top-level node is selected: a code of two characters
                          // shows no rows
                          auto* tree = reinterpret_cast<CTreeCtrl*>(CWnd::FromHandle(d.Control(IDC_TREE_CT)));
                          EXPECT_EQ(tree->GetSelectedItem(), d.TreeItem(IDC_TREE_CT, {L"浙江图集"}));
                          // The default state means no columns, no ids and no set bound.
                          EXPECT_EQ(StateOf(d), GridState{});
                          d.PressCancel();
                      });
    // A marked starting value shows whether the call wrote to the text; an empty one could not
    // tell untouched from cleared.
    CString vectorId = L"keep";
    CStringArray names, values;
    EXPECT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 0);
    EXPECT_EQ(vectorId, CString(L"keep"));
    EXPECT_TRUE(names.IsEmpty() && values.IsEmpty());
}

TEST_F(PileCapAtlas, TheGridShowsTheRowsOfTheRangeUnderTheNodesFace)
{
    struct Case
    {
        const char* what;
        int mode;
        // More than one path checks what a second selection leaves of the first; the grid is
        // compared only after the last click.
        std::vector<Texts> selected; // nodes selected in turn
        GridState shown;
    };
    const Texts z59 = {L"5", L"6", L"7", L"8", L"9"};
    // A range fills the grid only as two numbers with a dash, both ends included: '5-9' gives ids
    // 5 to 9 and '1-1' gives id 1 alone. '7' and '1-3-5' load the face but bind no set. '50-60'
    // binds a set without rows, since the ids end at 10. Going from JS9 to CT13 must clear the
    // Jiangsu columns although CT13 brings no face of its own.
    const Case cases[] = {
        {"range 5-9, quantity face", 0, {Under(kZhePath, L"CT1")}, {{L"CT1_Zhe"}, z59, true}},
        {"range 5-9, rebar face", 1, {Under(kZhePath, L"CT1")}, {{L"CT1_Zhe_Gj"}, z59, true}},
        {"mode 2: no face, rows still filled", 2, {Under(kZhePath, L"CT1")}, {{}, z59, true}},
        {"a range of one part", 0, {Under(kZhePath, L"CT2")}, {{L"CT2_Zhe"}, {}, false}},
        {"a range of three parts", 0, {Under(kZhePath, L"CT3")}, {{L"CT3_Zhe"}, {}, false}},
        {"a range that holds no cap", 0, {Under(kZhePath, L"CT4")}, {{L"CT4_Zhe"}, {}, true}},
        {"a Zhejiang code ending 13: no face", 0, {Under(kZhePath, L"CT13")}, {{}, {L"1", L"2"}, true}},
        {"020109", 0, {Under(kJiangPath, L"JS9")}, {{L"CT72_JiangSu"}, {L"1", L"2"}, true}},
        {"020110 shares its face", 0, {Under(kJiangPath, L"JS10")}, {{L"CT72_JiangSu"}, {L"1"}, true}},
        {"020110 rebar", 1, {Under(kJiangPath, L"JS10")}, {{L"CT72_JiangSu_Gj"}, {L"1"}, true}},
        {"020113", 0, {Under(kJiangPath, L"JS13")}, {{L"CT9_JiangSu"}, {L"2"}, true}},
        {"a code of four characters", 0, {kZhePath}, {{}, {}, false}},
        {"a 03 node keeps what was shown",
         0,
         {Under(kZhePath, L"CT1"), Under(kJiangPath, L"其它")},
         {{L"CT1_Zhe"}, z59, true}},
        {"back from Jiangsu to Zhejiang",
         0,
         {Under(kJiangPath, L"JS9"), Under(kZhePath, L"CT13")},
         {{}, {L"1", L"2"}, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CT,
                          [&](DialogDriver& d)
                          {
                              // Each path is looked up and clicked in turn, so the grid passes
                              // through the earlier nodes' states before it is compared.
                              for (const Texts& path : c.selected)
                                  d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, path));
                              EXPECT_EQ(StateOf(d), c.shown);
                              d.PressCancel();
                          });
        CString vectorId;
        CStringArray names, values;
        // The mode selects the face: for CT1, 0 gives CT1_Zhe, 1 gives CT1_Zhe_Gj and 2 gives
        // none. Cancel returns 0 whatever the grid shows.
        EXPECT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, c.mode), 0);
    }
}

// The two runs share the same text and arrays. The vector id is overwritten by each choice, while
// names and values grow at the end, pair by pair.
TEST_F(PileCapAtlas, OkAndADoubleClickHandBackTheCapUnderTheCallersNames)
{
    CString vectorId = L"old";
    CStringArray names, values;
    // The entry put in beforehand must still come first after both runs, which shows that the
    // arrays are appended to and not cleared.
    names.Add(L"first");
    values.Add(L"1st");
    {
        // The block ends the first user before the second run sets up its own.
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CT,
                          [](DialogDriver& d)
                          {
                              d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kZhePath, L"CT1")));
                              // Column 0, row 1, counted from 0: the range 5-9 puts id 5 in row 0
                              // and id 6 in row 1.
                              d.Grid(IDC_GRID_CT).Click(0, 1); // the cap of id 6
                              d.PressOK();
                          });
        ASSERT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 1);
    }
    // This is the vectorid of the chosen content node CT1, not a value of the cap's row.
    EXPECT_EQ(vectorId, CString(L"90101"));
    // The names are the caller's own, not the table's column names: h1 comes back as H, h2 as h,
    // zjj as S, zdbbc and zdbbc2 as a and b, and gj1 as 1gj. H and h differ only in case, so a
    // lookup by name has to respect case.
    EXPECT_EQ(Items(names), (Texts{L"first", L"id", L"bp", L"H", L"h", L"S", L"L1", L"L2", L"a", L"b", L"1gj",
                                   L"2gj", L"3gj", L"4gj"}));
    // A value belongs to the name at the same index, so the order of both lists matters: index 2
    // pairs bp with bp6.
    EXPECT_EQ(Items(values), (Texts{L"1st", L"6", L"bp6", L"h1_6", L"h2_6", L"zjj6", L"l1_6", L"l2_6", L"a6",
                                    L"b6", L"C12", L"C14", L"C16", L"C18"}));

    // a double click chooses at once, behind what the arrays already hold
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CT,
                          [](DialogDriver& d)
                          {
                              d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kJiangPath, L"JS9")));
                              // JS9 has the range 1-2, so row 1 is the cap of id 2. No PressOK
                              // follows, because the double click itself ends the dialog with the
                              // choice.
                              d.Grid(IDC_GRID_CT).DoubleClick(0, 1);
                          });
        ASSERT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 1);
    }
    EXPECT_EQ(vectorId, CString(L"80109"));
    // The 14 are the entry put in beforehand and the 13 of the Zhejiang cap; the Jiangsu cap adds
    // 16. The assertion stops the test before the iterators below step 14 places into a shorter
    // list.
    ASSERT_EQ(names.GetSize(), 14 + 16);
    const Texts allNames = Items(names), allValues = Items(values);
    // The second region has its own set of names: here a and b carry zxfzbc and zxfzbc2, which are
    // 500 and 550 for id 2, while the table's columns a and b come back as A and B.
    EXPECT_EQ(Texts(allNames.begin() + 14, allNames.end()),
              (Texts{L"id", L"A", L"B", L"H", L"D", L"H1", L"H2", L"C", L"C1", L"C2", L"a", L"b", L"1gj",
                     L"2gj", L"3gj", L"4gj"}));
    EXPECT_EQ(Texts(allValues.begin() + 14, allValues.end()),
              (Texts{L"2", L"2000", L"2100", L"900", L"160", L"310", L"510", L"200", L"210", L"220", L"500",
                     L"550", L"C18", L"C20", L"C22", L"C25"}));
}

// Three different reasons for having no cap lead to the same message, and after each one the
// dialog must still accept the next step. Only the cancel ends it, with 0 and nothing written.
TEST_F(PileCapAtlas, OkWithoutACapToHandBackSaysSoAndStaysOpen)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CT,
                      [](DialogDriver& d)
                      {
                          // No node is clicked first; the node selected on opening leaves the grid
                          // without a set.
                          d.PressOK(); // the first node: no set in the grid
                          d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kZhePath, L"CT4")));
                          d.PressOK(); // a set without rows
                          d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kZhePath, L"CT1")));
                          // The grid still shows the CT1 rows after this click, so the refusal has
                          // to come from the selected node and not from an empty grid.
                          d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kJiangPath, L"其它")));
                          d.PressOK(); // a node of neither region, over the rows of another
                          d.PressCancel();
                      })
        .ExpectMessageBox(L"没有选定图集!")
        .ExpectMessageBox(L"没有选定图集!")
        .ExpectMessageBox(L"没有选定图集!");
    CString vectorId = L"keep";
    CStringArray names, values;
    EXPECT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 0);
    EXPECT_EQ(vectorId, CString(L"keep"));
    EXPECT_TRUE(names.IsEmpty() && values.IsEmpty());
    // Each recorded box is checked, so the text and the buttons must be the same for all the
    // refusals.
    for (const ShownRecord& box : user.MessageBoxes())
    {
        EXPECT_EQ(box.text, L"没有选定图集!");
        // The low four bits of a message box type hold its set of buttons; 0 is MB_OK, a single OK
        // button. Icon flags lie in higher bits and are masked out.
        EXPECT_EQ(box.type & 0xF, 0u);
    }
}

TEST_F(PileCapAtlas, UnreadableTablesLeaveTheTreeAndTheGridEmptyAndAreLogged)
{
    // The table is dropped after SetUp has created it and before the dialog opens, so the content
    // table can still build the tree while reading the caps fails.
    ASSERT_TRUE(DropTable(L"bzcttj_zhejiang"));
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CT,
                          [](DialogDriver& d)
                          {
                              d.TreeClick(IDC_TREE_CT, d.TreeItem(IDC_TREE_CT, Under(kZhePath, L"CT1")));
                              // The face is loaded although the rows cannot be read, and the set
                              // is bound but empty, the same picture as a range without caps.
                              EXPECT_EQ(StateOf(d), (GridState{{L"CT1_Zhe"}, {}, true}));
                              d.PressCancel();
                          });
        CString vectorId;
        CStringArray names, values;
        EXPECT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 0);
    }
    // Checked before the content table is dropped as well, so the second failure cannot be what
    // fills the log here.
    EXPECT_FALSE(LoggedTexts(1000).empty());

    // With this table gone too, the second run has no nodes to build the tree from.
    ASSERT_TRUE(DropTable(L"bzcttj_content"));
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CT,
                      [](DialogDriver& d)
                      {
                          EXPECT_TRUE(d.TreeTexts(IDC_TREE_CT).empty());
                          // With no node to select, OK is answered by the message box and the
                          // dialog stays open, which is why a cancel has to follow.
                          d.PressOK();
                          d.PressCancel();
                      })
        .ExpectMessageBox(L"没有选定图集!");
    CString vectorId;
    CStringArray names, values;
    EXPECT_EQ(SL_UIFunction::Get_Ct_Tj(vectorId, names, values, 0), 0);
}
