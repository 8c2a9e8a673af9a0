// The component parameter grid as the module that embeds it uses it: a child of the
// holder's window over a component's parameter set, worked by the scripted user.
//
// Invariants: the value column shows each row's stored value in its display form and
// takes a typed text back to the stored form; a text the row's rule refuses is never
// stored, shows "输入不符合输入规则" once, puts the stored value back into the editor and
// tells the holder nothing; a stored edit is told to the holder with what was typed.
#include "CGridCtrl_Component_Property.h"
#include "ControlNotify.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "TestSystemData.h"

#include "LogicData/CSysComParamsSetTable.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace zvtest;
using Field = CSysComParamsSetTable::CFieldInfo;

namespace
{
// The control id the holder sees in the notices of this grid. The grid placed by a template
// further down takes the next number, so that the two can be told apart.
constexpr int kGridId = 310;
// Two columns: 0 holds the parameter name and is disabled, 1 holds the value. Cells are addressed
// as column, row throughout, so CellText(1, 0) is the value of the first row.
const CString
    kLayout(_T("<GridSet><GridHeaderFace>")
            _T("<Section Caption=\"参数名称\" ColumnName=\"parmname\" Width=\"120\" DisEnable=\"TRUE\"/>")
            _T("<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"160\"/>")
            _T("</GridHeaderFace></GridSet>"));

// The settings of the parameters: comtype, name, pick list, check rule.
const wchar_t* const kSettings =
    L"INSERT INTO comparamsset (comtype, SubComType, parmname, ListData, CheckReg) VALUES "
    L"(302, 0, 'bgexp', '', '[^=]+'),"
    L"(302, 0, 'bh', '宽\\$B;高\\$H', ''),"
    L"(302, 0, 'sfjs', '是\\1;否\\0', ''),"
    L"(302, 0, 'lx', '甲\\a;乙\\b', 'a|b'),"
    L"(302, 0, 'ggd', '取层高\\$cg;梁高\\$H;400\\400', '($shishu$)'),"
    L"(302, 0, 'tqd', 'C30\\C30;C35\\C35', ''),"
    L"(302, 0, 'kjzh', '', '($zhengzs$)|自定义'),"
    L"(302, 0, 'jdtu', '', '($zhengzs$)'),"
    L"(302, 0, 'glgj', '302', ''),"
    L"(302, 0, 'mc', '', '($zhengzs$)'),"
    L"(408, 0, 'kq3', '不靠墙\\0;两边靠墙\\1;一边靠墙\\2;', ''),"
    L"(408, 0, 'kq4', '不靠墙\\0;两边靠墙\\1;左边靠墙\\2;右边靠墙\\3', ''),"
    L"(410, 0, 'dbg', '取板底标高\\$bandi;指定\\0', ''),"
    L"(302, 0, 'bg', "
    L"'顶\\$qzbwdingbg;底\\$qzbwdibg;板顶\\$banding;板底\\$bandi;梁高\\$H;无\\$nothing;零\\0', ''),"
    L"(302, 0, 'bad', '顶\\$qzbwdingbg;坏', '')";

// One parameter row as Bind writes it into the set. The defaults give a row of component type 302
// in input mode 0, so that a test names just the fields it depends on.
struct Row
{
    // The defaulted arguments let the tables below write short rows such as {L"b", L"2"} beside
    // full ones.
    Row(std::wstring name_, std::wstring value_, int inputMode_ = 0, int dataType_ = 0,
        std::wstring invalidMsg_ = L"", int comType_ = 302, std::wstring treeNode_ = L"")
        : name(std::move(name_)), value(std::move(value_)), inputMode(inputMode_), dataType(dataType_),
          invalidMsg(std::move(invalidMsg_)), comType(comType_), treeNode(std::move(treeNode_))
    {
    }
    std::wstring name;
    // The stored form, such as $cg-100 or the 1 behind 是, not the text that the cell shows.
    std::wstring value;
    int inputMode;
    int dataType;
    // Modes 4 and 10 show this text in place of the value: a row storing 0 with the message 2C12
    // shows 2C12.
    std::wstring invalidMsg;
    int comType;
    // A row with 1 here gets the private background once SetPrivateAttr(1) is called; the default
    // empty text leaves it plain.
    std::wstring treeNode;
};

// A grid whose list loading fails as a library call can, for the catch-all.
class FailingGrid : public CGridCtrl_Component_Property
{
public:
    // Off at first, so that binding and painting work as usual; a test switches it on when the
    // failure is to begin.
    bool m_fail = false;
    // The grid calls this virtual method while it converts a cell's text, so a throw here comes up
    // in the middle of GetCellText, GetEditText and SetEditText.
    void SetListValue(CString list) override
    {
        if (m_fail)
            throw std::runtime_error("the list cannot be loaded");
        CGridCtrl_Component_Property::SetListValue(list);
    }
};
} // namespace

// Each test gets a host, a project and a holder window with one grid in it. The members are
// destroyed in reverse order, so the host, declared first, outlives the project, the windows and
// the set. SetUp leaves component 102 on floor 1 selected; a test that needs another sets it
// before it reads the grid.
class ParmGrid : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    // Built in SetUp and not with the other members, because its argument is the folder that the
    // host supplies.
    std::unique_ptr<TestSystemData> sysData;
    GridHolder holder;
    FailingGrid grid;
    CSysComParamsSetTable set;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        sysData->AddSQL(kSettings).Create();
        // Components 102 and 103 are the two of type 302 on floor 1, which a component reference
        // offers. 106 has the same type but lies on floor 2, so KL3 must not turn up in those
        // lists.
        project.WithStandardFloors()
            .AddComponent(102, 302, 1, L"KL1")
            .AddComponent(103, 302, 1, L"KL2")
            .AddComponent(104, 408, 1, L"LT1")
            .AddComponent(105, 410, 1, L"B1")
            .AddComponent(106, 302, 2, L"KL3")
            .Create();
        // The H of 102 is the 600 in 梁高(600) and in the evaluation of $H/2+ 1. The VectorID values
        // are what sets 104 and 105 apart in the test of the schematic; 103 and 106 get neither.
        Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (102, 'VectorID', '30201'), "
             L"(102, 'H', '600'), (104, 'VectorID', '40806'), (105, 'VectorID', '41002')");
        set.InitFieldStr();
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 400, 300), &holder, kGridId));
        ASSERT_EQ(grid.LoadGridSet(kLayout), 1);
        grid.SetAllowEdit(TRUE);
        grid.SetComID(102);
        grid.SetFloorID(1);
    }
    void Exec(const wchar_t* sql)
    {
        // A failed ASSERT leaves just this helper: the test is marked as failed but runs on after
        // the call.
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1);
    }
    // The rows bound anew; the focus on the first.
    void Bind(const std::vector<Row>& rows)
    {
        // The same set serves every Bind of a test, so the rows of the previous case have to go
        // first.
        set.Reset();
        for (const Row& r : rows)
        {
            // The rows end up in the order of the list, and the returned number is the one the
            // setters take. Stored depends on that order.
            const int n = set.InsertRow(0);
            set.SetAsInteger(Field::comtype, n, r.comType);
            // The settings in kSettings carry SubComType 0 as well, so that a row and its setting
            // agree in type, subtype and name.
            set.SetAsString(Field::SubComType, n, _T("0"));
            set.SetAsString(Field::parmname, n, r.name.c_str());
            set.SetAsString(Field::parmvalue, n, r.value.c_str());
            set.SetAsInteger(Field::InputMode, n, r.inputMode);
            set.SetAsInteger(Field::DataType, n, r.dataType);
            set.SetAsString(Field::InvalidMsg, n, r.invalidMsg.c_str());
            set.SetAsString(Field::TreeNode, n, r.treeNode.c_str());
        }
        grid.SetDataSet(&set);
        // Cleared last, so that whatever the holder heard during the binding does not count as the
        // result of an edit.
        holder.m_notices.clear();
    }
    GridDriver User() { return GridDriver(grid.m_hWnd); }
    // The grid counts rows from 0 and the set from 1, hence the + 1: Stored(0) reads row 1 of the
    // set.
    std::wstring Stored(int row = 0) { return set.GetAsString(Field::parmvalue, row + 1).GetString(); }
    // Gives the rows of the stored edits in the order they were told. The validation notices,
    // which also come for a text that is then refused, are left out.
    std::vector<int> EndEdits() const
    {
        std::vector<int> rows;
        for (const GridNotice& n : holder.m_notices)
            if (n.code == GRIDN_PARM_ENDEDIT)
                rows.push_back(n.row);
        return rows;
    }
};

// The cases run one after another on the same grid, so each has to leave it without an open
// editor. The row under test is always the second; the first shows that an edit does not land in a
// neighbour.
TEST_F(ParmGrid, EachInputModeShowsOffersStoresAndRefusesAsItsKindSays)
{
    struct Case
    {
        const char* what;
        Row row;
        // The text painted in the cell. It can differ from that of the editor: mode 6 paints 按类型计算
        // but opens the editor on 10101.
        std::wstring cell;
        std::wstring edit;
        std::optional<GridEditStyle> style; // none: the style the last row left
        std::vector<std::wstring> offered;  // the dropped list, for a pick list
        std::wstring input;
        bool pick; // the input is picked from the list, else typed
        // The value in the set after Enter. For a refused text it equals the value the row began
        // with, as it also does where the mode stores nothing without complaint.
        std::wstring stored;
        // Refused means a message and an editor that stays open. A text that mode 4 drops is not
        // refused: the editor closes and the old value remains.
        bool refused;
    };
    // The first entry of each component list. It is compared character by character, so its length
    // matters; picking it stores -1.
    const std::wstring blank = L"         ";
    // Traced for the first case: floor 1 is 3000 high, so $cg-100 is shown as 取层高(3000)-100, and
    // the typed 层高-50 goes back to $cg-50. In the second, 层高=1 fails because the rule [^=]+ admits
    // no equals sign, and $cg-100 stays.
    const std::vector<Case> cases = {
        {"an expression shows and takes the floor-height term",
         {L"bgexp", L"$cg-100", 1},
         L"取层高(3000)-100",
         L"取层高(3000)-100",
         geSimple,
         {},
         L"层高-50",
         false,
         L"$cg-50",
         false},
        {"an expression the rule refuses",
         {L"bgexp", L"$cg-100", 1},
         L"取层高(3000)-100",
         L"取层高(3000)-100",
         geSimple,
         {},
         L"层高=1",
         false,
         L"$cg-100",
         true},
        {"a pick list shows the display text and stores the value",
         {L"sfjs", L"1", 2},
         L"是",
         L"是",
         gePickList,
         {L"是", L"否"},
         L"否",
         true,
         L"0",
         false},
        {"a pick list whose rule refuses a typed text",
         {L"lx", L"a", 2},
         L"甲",
         L"甲",
         gePickList,
         {L"甲", L"乙"},
         L"丙",
         false,
         L"a",
         true},
        {"a pick list without a list string stores the text as typed",
         {L"nolist", L"x", 2},
         L"x",
         L"x",
         gePickList,
         {},
         L"y",
         false,
         L"y",
         false},
        {"a list or expression resolves its display names and stores the term",
         {L"ggd", L"$cg", 3},
         L"取层高(3000)",
         L"取层高(3000)",
         gePickList,
         {L"取层高(3000)", L"梁高(600)", L"400"},
         L"取层高(3000)+100",
         false,
         L"$cg+100",
         false},
        {"a list or expression that is no number",
         {L"ggd", L"400", 3},
         L"400",
         L"400",
         gePickList,
         {L"取层高(3000)", L"梁高(600)", L"400"},
         L"abc",
         false,
         L"400",
         true},
        {"a concrete strength the rebar run knows",
         {L"tqd", L"C30", 3},
         L"C30",
         L"C30",
         gePickList,
         {L"C30", L"C35"},
         L"C40",
         false,
         L"C40",
         false},
        {"a concrete strength the rebar run does not know",
         {L"tqd", L"C30", 3},
         L"C30",
         L"C30",
         gePickList,
         {L"C30", L"C35"},
         L"C33",
         false,
         L"C30",
         true},
        {"computed by the code of practice: never stored",
         {L"ljjs", L"12", 4},
         L"按规范计算",
         L"按规范计算",
         geEllipsis,
         {},
         L"15",
         false,
         L"12",
         false},
        {"computed by the code of practice, shown by its message",
         {L"qtgj", L"0", 4, 0, L"2C12"},
         L"2C12",
         L"2C12",
         geEllipsis,
         {},
         L"15",
         false,
         L"0",
         false},
        {"mode 5 without a rule: not stored",
         {L"bzgs", L"7", 5},
         L"7",
         L"7",
         geEllipsis,
         {},
         L"8",
         false,
         L"7",
         false},
        {"mode 5 with a rule stores what passes",
         {L"mc", L"7", 5},
         L"7",
         L"7",
         geEllipsis,
         {},
         L"8",
         false,
         L"8",
         false},
        {"the corner bars never store 自定义",
         {L"kjzh", L"4", 5},
         L"4",
         L"4",
         geEllipsis,
         {},
         L"自定义",
         false,
         L"4",
         false},
        {"computed by type stores what the rule passes",
         {L"jdtu", L"10101", 6},
         L"按类型计算",
         L"10101",
         geEllipsis,
         {},
         L"10201",
         false,
         L"10201",
         false},
        {"computed by type refuses what the rule refuses",
         {L"jdtu", L"10101", 6},
         L"按类型计算",
         L"10101",
         geEllipsis,
         {},
         L"x1",
         false,
         L"10101",
         true},
        {"a file shows its name in lower case",
         {L"wj", L"1", 10, 0, L"D:\\Data\\Plan.DWG"},
         L"plan.dwg",
         L"plan.dwg",
         geEllipsis,
         {},
         L"e:\\a.dwg",
         false,
         L"e:\\a.dwg",
         false},
        {"an upper-case text writes - as @",
         {L"jb", L"", 0, 1},
         L"",
         L"",
         std::nullopt,
         {},
         L"a-b",
         false,
         L"A@B",
         false},
        {"xbtcj keeps its -",
         {L"xbtcj", L"", 0, 1},
         L"",
         L"",
         std::nullopt,
         {},
         L"a-b",
         false,
         L"A-B",
         false},
        {"a component reference offers the floor's components after a blank",
         {L"glgj", L"103", 2, 7},
         L"KL2",
         L"KL2",
         gePickList,
         {blank, L"KL1", L"KL2"},
         L"KL1",
         true,
         L"102",
         false},
        {"the blank entry names no component",
         {L"glgj", L"103", 2, 7},
         L"KL2",
         L"KL2",
         gePickList,
         {blank, L"KL1", L"KL2"},
         blank,
         true,
         L"-1",
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bind({{L"other", L"1"}, c.row});
        // A new one for each case, so that the count of message boxes below starts at zero.
        ScriptedUser person;
        // A message box blocks the call that opens it, so the answer must be arranged before Enter
        // is pressed. In the other cases none is expected.
        if (c.refused)
            person.ExpectMessageBox(L"输入不符合输入规则");
        GridDriver user = User();
        EXPECT_EQ(user.CellText(1, 1), c.cell);
        // Read before the edit starts, because starting it sets the column's style. The two
        // upper-case cases set none and so keep the ellipsis that the file case before them left.
        const GridEditStyle before = grid.GetColumn(1)->GetEditStyle();
        user.StartEdit(1, 1);
        ASSERT_TRUE(user.IsEditing());
        EXPECT_EQ(user.EditText(), c.edit);
        EXPECT_EQ(grid.GetColumn(1)->GetEditStyle(), c.style.value_or(before));
        // An empty list means that nothing is compared, not that the dropped list must be empty.
        if (!c.offered.empty())
        {
            user.ClickEditButton();
            EXPECT_EQ(user.ListItems(), c.offered);
        }
        if (c.pick)
            user.PickFromList(c.input);
        else
            user.Type(c.input);
        user.PressEnter();
        EXPECT_EQ(Stored(1), c.stored);
        // The neighbour still has the value it was bound with, whatever happened in the row below.
        EXPECT_EQ(Stored(0), L"1");
        if (c.refused)
        {
            // The editor stays open on the stored value; the holder hears of no edit.
            EXPECT_TRUE(user.IsEditing());
            // The editor now holds the stored form, not the display form it opened with: $cg-100
            // and no longer 取层高(3000)-100.
            EXPECT_EQ(user.EditText(), c.stored);
            ASSERT_EQ(person.MessageBoxes().size(), 1u);
            EXPECT_EQ(person.MessageBoxes()[0].text, L"输入不符合输入规则");
        }
        else
            EXPECT_FALSE(user.IsEditing());
        // Every case that stores changes the value.
        EXPECT_EQ(EndEdits(), c.stored != c.row.value ? std::vector<int>{1} : std::vector<int>{});
        // Closes the editor that a refused case leaves open, so that the next case can bind its
        // rows.
        grid.CancelEdit();
    }
}

// Follows one typed text through its three forms: c8-200 as typed, C8-200 as told to the holder,
// C8@200 as stored.
TEST_F(ParmGrid, TheEndOfAnEditTellsTheHolderTheCellAndTheTextAsTyped)
{
    Bind({{L"bgexp", L"100", 1}, {L"jb", L"", 0, 1}});
    GridDriver user = User();
    user.Edit(1, 1, L"c8-200");
    user.PressKey(VK_UP); // ends the edit and moves a row
    EXPECT_EQ(Stored(1), L"C8@200");
    // The holder is asked before anything is stored and told afterwards, so the order of the two
    // codes matters as well as their number.
    ASSERT_EQ(holder.Codes(), (std::vector<int>{GRIDN_VALIDATE_EDIT, GRIDN_PARM_ENDEDIT}));
    const GridNotice& end = holder.m_notices[1];
    EXPECT_EQ(end.id, (UINT_PTR)kGridId);
    EXPECT_EQ(end.col, 1);
    EXPECT_EQ(end.row, 1);
    EXPECT_EQ(end.text, L"C8-200"); // upper-cased as typed, before the stored form
    // The edit was in row 1 and the arrow key moved up to row 0, so the key both ended the edit
    // and kept its usual effect.
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 0));

    // The holder refuses the text: nothing stored, nothing told.
    holder.m_notices.clear();
    // With this answer the holder turns down a text that the grid's own rule would take: 200
    // contains no equals sign.
    holder.m_validateAnswer = 2;
    user.Edit(1, 0, L"200");
    user.PressEnter();
    EXPECT_EQ(Stored(0), L"100");
    // Just the question reaches the holder; the notice of a finished edit must not follow a
    // refusal.
    EXPECT_EQ(holder.Codes(), (std::vector<int>{GRIDN_VALIDATE_EDIT}));
    holder.m_validateAnswer = 0;
    // The refusal left the editor open, and Escape closes it without storing the text.
    user.PressEscape();
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(Stored(0), L"100");
}

// Covers the other way of ending an edit, a click on another cell. 丁 is neither in the list of lx
// nor matched by its rule a|b.
TEST_F(ParmGrid, ARefusedEditStaysOpenOnTheStoredValueUntilAnAcceptedTextEndsIt)
{
    Bind({{L"lx", L"b", 2}, {L"sfjs", L"1", 2}});
    ScriptedUser person;
    person.ExpectMessageBox(L"输入不符合输入规则");
    GridDriver user = User();
    user.Edit(1, 0, L"丁");
    user.Click(1, 1); // leaving the cell is refused too: the focus stays
    EXPECT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditCell(), CGridCell(1, 0));
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 0));
    // The stored b stands in the editor, not its display text 乙.
    EXPECT_EQ(user.EditText(), L"b");
    EXPECT_EQ(Stored(0), L"b");
    EXPECT_TRUE(EndEdits().empty());
    // One box, although the click both ends the edit and tries to move the focus.
    EXPECT_EQ(person.MessageBoxes().size(), 1u);

    // The list still works in the editor that the refusal left open: 甲 is picked and a is stored.
    user.PickFromList(L"甲");
    user.PressEnter();
    EXPECT_EQ(Stored(0), L"a");
    // Just the accepted edit is reported, once.
    EXPECT_EQ(EndEdits(), std::vector<int>{0});
}

// Checks the conversions and the evaluation directly, without cells or editor. They depend on the
// floor and the list set last, so each case sets what it needs.
TEST_F(ParmGrid, ExpressionsPassBetweenTheirStoredAndDisplayFormsWithTheFloorsElevation)
{
    // Floor 2 lies below ground and takes its top elevation for beams.
    Exec(L"UPDATE floor SET ldmbg = -4500 WHERE id = 2");
    // With this mode the term $cg stands for the top elevation on floor 2: -4500 plus a height of
    // 3000 gives the -1500 in the cases.
    Exec(L"INSERT INTO floor_bgmode (floorid, comtype, bgmode) VALUES (2, 302, 1)");
    struct Case
    {
        int floor;
        std::wstring stored;
        std::wstring shown;
    };
    const Case cases[] = {
        {1, L"$cg", L"取层高(3000)"},
        {1, L"$cg-100*2", L"取层高(3000)-100*2"},
        {2, L"$cg+100", L"取层高(-1500)+100"},
        {2, L"$cgx+1", L"$cgx+1"}, // no term of its own name inside another
        {1, L"", L""},
    };
    // An empty list leaves the floor-height term as the one thing to translate.
    grid.SetListValue(_T(""));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(c.stored));
        grid.SetFloorID(c.floor);
        // Each case is checked in both directions, so the display form must lead back to exactly
        // the stored text, the figure in brackets included.
        EXPECT_EQ(grid.ChangeEnToChExp(c.stored.c_str()), CString(c.shown.c_str()));
        EXPECT_EQ(grid.ChangeChToEnExp(c.shown.c_str()), CString(c.stored.c_str()));
    }
    grid.SetFloorID(1);
    // Typed short forms work in one direction: 层高 and 取层高 without a figure both become $cg, which
    // is then shown with the figure again.
    EXPECT_EQ(grid.ChangeChToEnExp(_T("层高-100")), CString(_T("$cg-100")));
    EXPECT_EQ(grid.ChangeChToEnExp(_T("取层高+1")), CString(_T("$cg+1")));

    // Evaluation: the floor-height term, the component's own parameters, list terms, and a
    // negative elevation that stays inside its term.
    struct Eval
    {
        int floor;
        // Pairs of display text and value as in the settings, with the figure already resolved
        // into the display text.
        const wchar_t* list;
        const wchar_t* expression;
        // None means that the expression cannot be evaluated: the call returns 0 and sets the
        // result to 0.
        std::optional<double> value;
    };
    // $H/2+ 1 is 600 / 2 + 1 = 301, the blank being ignored. In 取标高(-1500)-100 the bracketed
    // figure is taken as a whole with its sign, giving -1600, and likewise -1500 * -2 gives 3000.
    const Eval evals[] = {
        {1, L"", L"$cg-100", 2900},
        {2, L"", L"$cg*2", -3000},
        {1, L"", L"$H/2+ 1", 301},
        {2, L"取标高(-1500)\\$cg", L"取标高(-1500)-100", -1600},
        {2, L"取层高(-1500)\\$cg", L"取层高(-1500)*-2", 3000},
        {1, L"", L"$nothing+1", std::nullopt},
        {1, L"", L"abc", std::nullopt},
    };
    for (const Eval& e : evals)
    {
        SCOPED_TRACE(Utf8(std::wstring(e.expression)));
        grid.SetFloorID(e.floor);
        grid.SetListValue(e.list);
        // Starts at a value that no case expects, so a result left untouched by a failure would
        // show up.
        double result = 7;
        EXPECT_EQ(grid.ExecuteExpression(e.expression, result), e.value ? 1 : 0);
        EXPECT_DOUBLE_EQ(result, e.value.value_or(0));
    }
}

// The grid keeps the list terms of the row it handled last. SetEditText is called without opening
// an editor, so it must load the list of bh itself: among 是 and 否 there is no 高 to turn into $H.
TEST_F(ParmGrid, AnExpressionIsTranslatedWithItsOwnRowsListWhateverRowWasPaintedLast)
{
    Bind({{L"bh", L"$B*2", 1}, {L"sfjs", L"1", 2}});
    GridDriver user = User();
    EXPECT_EQ(user.CellText(1, 0), L"宽*2");
    EXPECT_EQ(user.CellText(1, 1), L"是"); // painted last: the arrays hold 是/否
    CString text = _T("高*3");
    grid.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(Stored(0), L"$H*3");
}

// The VectorID of the component changes the list, not the type of the row. 104 loses 两边靠墙 from kq3
// but keeps all of kq4, and 105 is offered 板顶标高+腋高 instead of 取板底标高. 102, given the same rows,
// gets the lists as the settings have them.
TEST_F(ParmGrid, TheSchematicDecidesWhatSomeListsOffer)
{
    struct Case
    {
        int comId;
        Row row;
        std::vector<std::wstring> offered;
    };
    const Case cases[] = {
        {104, {L"kq3", L"0", 2, 0, L"", 408}, {L"不靠墙", L"一边靠墙"}},
        {104, {L"kq4", L"0", 2, 0, L"", 408}, {L"不靠墙", L"两边靠墙", L"左边靠墙", L"右边靠墙"}},
        {102, {L"kq3", L"0", 2, 0, L"", 408}, {L"不靠墙", L"两边靠墙", L"一边靠墙"}},
        {105, {L"dbg", L"0", 3, 0, L"", 410}, {L"板顶标高+腋高", L"指定"}},
        {102, {L"dbg", L"0", 3, 0, L"", 410}, {L"取板底标高", L"指定"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(c.row.name) + " of " + std::to_string(c.comId));
        grid.SetComID(c.comId);
        Bind({c.row});
        GridDriver user = User();
        user.StartEdit(1, 0);
        user.ClickEditButton();
        EXPECT_EQ(user.ListItems(), c.offered);
        grid.CancelEdit();
    }
}

// The figures follow the floor of the component, not the one given to SetFloorID, which stays 1
// here. For 106 on floor 2 the bottom is -4500 and the top -4500 + 3300 = -1200; for 102 on floor
// 1 they are 0 and 3000.
TEST_F(ParmGrid, DisplayNamesShowWhatTheirValuesStandForOnTheComponentsFloor)
{
    Exec(L"UPDATE floor SET ldmbg = -4500, cg = 3300 WHERE id = 2");
    struct Case
    {
        int comId;
        const wchar_t* name;
        std::vector<std::wstring> offered;
    };
    // 梁高 has a figure for 102 alone, because 106 has no H. In the list bad, the item without a
    // value also keeps 顶 from getting its 3000.
    const Case cases[] = {
        {106, L"bg", {L"顶(-1200)", L"底(-4500)", L"板顶(-1200)", L"板底", L"梁高", L"无", L"零"}},
        {102, L"bg", {L"顶(3000)", L"底(0)", L"板顶(3000)", L"板底", L"梁高(600)", L"无", L"零"}},
        {102, L"bad", {L"顶", L"坏"}}, // an item that is no pair leaves the list as it is
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.name)) + " of " + std::to_string(c.comId));
        grid.SetComID(c.comId);
        Bind({{c.name, L"0", 3}});
        GridDriver user = User();
        user.StartEdit(1, 0);
        user.ClickEditButton();
        EXPECT_EQ(user.ListItems(), c.offered);
        grid.CancelEdit();
    }
}

// The row is in mode 3 here, not in mode 2 as in the large table: data type 7 brings the component
// list in both.
TEST_F(ParmGrid, AComponentReferenceGetsTheComponentListWhereverItsListIsLoaded)
{
    Bind({{L"glgj", L"102", 3, 7}});
    GridDriver user = User();
    EXPECT_EQ(user.CellText(1, 0), L"KL1");
    user.StartEdit(1, 0);
    user.ClickEditButton();
    EXPECT_EQ(user.ListItems(), (std::vector<std::wstring>{L"         ", L"KL1", L"KL2"}));
    grid.CancelEdit();

    CString value;
    // The list string 302 is the component type to look in, so the name KL2 becomes the id 103.
    EXPECT_EQ(grid.GetParmListValue(CGridCell(1, 0), _T("KL2"), _T("302"), value), 1);
    EXPECT_EQ(value, CString(_T("103")));
    // Without a list string there is nothing to look up: the text comes back unchanged, and the
    // call still succeeds.
    EXPECT_EQ(grid.GetParmListValue(CGridCell(1, 0), _T("KL2"), _T(""), value), 1);
    EXPECT_EQ(value, CString(_T("KL2")));
}

// Just the first row is marked as private. It stays white until the attribute is switched on, then
// both of its cells change, the name column too.
TEST_F(ParmGrid, PrivateRowsGetTheirBackgroundWhenAsked)
{
    Bind({{L"a", L"1", 0, 0, L"", 302, L"1"}, {L"b", L"2"}});
    GridDriver user = User();
    ::SetFocus(holder.m_hWnd); // no highlight of the focused cell
    EXPECT_EQ(user.CellBackground(1, 0), 0xFFFFFFu);
    grid.SetPrivateAttr(1);
    EXPECT_EQ(user.CellBackground(0, 0), 0xF0F0F0u);
    EXPECT_EQ(user.CellBackground(1, 0), 0xF0F0F0u);
    EXPECT_EQ(user.CellBackground(1, 1), 0xFFFFFFu);
}

// GetCapture reports the capture of the calling thread, which works here because the test and the
// windows share one thread.
TEST_F(ParmGrid, AnOpenEditHoldsTheMouseUntilItEnds)
{
    Bind({{L"bgexp", L"1", 1}});
    GridDriver user = User();
    user.StartEdit(1, 0);
    EXPECT_EQ(::GetCapture(), grid.m_hWnd);
    user.Type(L"2");
    user.PressEnter();
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(Stored(), L"2");
}

// The set has one row, so row 1 of the grid has nothing behind it. Reading gives empty texts, and
// writing must not add a row to the set.
TEST_F(ParmGrid, RowsBeyondTheSetAndAGridWithoutASetShowAndStoreNothing)
{
    Bind({{L"bgexp", L"1", 1}});
    EXPECT_EQ(grid.GetCellText(CGridCell(1, 1)), CString());
    EXPECT_EQ(grid.GetEditText(CGridCell(1, 1)), CString());
    CString text = _T("5");
    grid.SetEditText(CGridCell(1, 1), text);
    EXPECT_EQ(set.GetRowCount(), 1);
    // Taking the set away leaves the set itself as it was, so Stored can still show that the
    // second write did not reach it.
    grid.SetDataSet(nullptr);
    grid.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(grid.GetCellText(CGridCell(1, 0)), CString());
    EXPECT_EQ(Stored(), L"1");
}

// A failure is caught within each of the three operations, and each falls back in its own way: the
// cell shows the stored text, the editor gets an empty one, and a write changes nothing.
TEST_F(ParmGrid, AFailureInsideATextOperationIsLoggedAndTheGridGoesOn)
{
    Bind({{L"bgexp", L"$cg", 1}});
    // Emptied after the binding, so that just the entries of the three calls below are compared.
    ZVERROR::Clear();
    grid.m_fail = true;
    EXPECT_EQ(grid.GetCellText(CGridCell(1, 0)), CString(_T("$cg"))); // the library's text
    EXPECT_EQ(grid.GetEditText(CGridCell(1, 0)), CString());
    CString text = _T("层高");
    grid.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(Stored(), L"$cg");
    // Each entry names the operation, then column and row, then the text if the operation has one.
    // The comma at the end of the GetEditText entry stands before an empty text.
    EXPECT_EQ(TextsWithCode(ZVERROR::Entries(), 101),
              (std::vector<std::wstring>{L"Error:GetCellText1,0", L"Error:GetEditText1,0,",
                                         L"Error:SetEditText1,0,层高"}));
    // The same cell is translated again at once, so the failure left no lasting state in the grid.
    grid.m_fail = false;
    EXPECT_EQ(grid.GetCellText(CGridCell(1, 0)), CString(_T("取层高(3000)")));
}

// A dialog template places the grid as a custom control of the class that the module
// registers at load; the dialog then subclasses that window with its grid object.
TEST_F(ParmGrid, AGridPlacedByATemplateWorksOnTheWindowOfTheModulesClass)
{
    // Windows keeps window classes per module, so the instance passed here has to be that of the
    // module that registered CGridCtrl.
    HWND placed =
        ::CreateWindowExW(0, L"CGridCtrl", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 300, 200,
                          holder.m_hWnd, (HMENU)(INT_PTR)(kGridId + 1), host.Module(), nullptr);
    ASSERT_NE(placed, nullptr);
    CGridCtrl_Component_Property placedGrid;
    // The grid object has no window before this call, so the layout and the settings come after
    // it.
    ASSERT_TRUE(placedGrid.SubclassWindow(placed));
    ASSERT_EQ(placedGrid.LoadGridSet(kLayout), 1);
    placedGrid.SetAllowEdit(TRUE);
    placedGrid.SetComID(102);
    // The row is written by hand because Bind would give the set to the grid of the fixture
    // instead of this one.
    set.Reset();
    const int n = set.InsertRow(0);
    set.SetAsInteger(Field::comtype, n, 302);
    set.SetAsString(Field::parmname, n, _T("sfjs"));
    set.SetAsString(Field::parmvalue, n, _T("1"));
    set.SetAsInteger(Field::InputMode, n, 2);
    placedGrid.SetDataSet(&set);
    holder.m_notices.clear();

    GridDriver user(placed);
    EXPECT_EQ(user.CellText(1, 0), L"是");
    user.Pick(1, 0, L"否");
    user.PressEnter();
    EXPECT_EQ(Stored(), L"0");
    ASSERT_EQ(EndEdits(), std::vector<int>{0});
    // The notice carries the id of the placed window, so the holder can tell which of its two
    // grids was edited.
    EXPECT_EQ(holder.m_notices.back().id, (UINT_PTR)(kGridId + 1));
}

// CutZero is static and needs neither a grid nor a project, so this test does without the fixture.
TEST(CutZero, RoundsToThreeDecimalsWithoutTrailingZerosAndLeavesOtherTexts)
{
    // Zeros go just after the decimal point: 1.500 becomes 1.5, but 100.000 becomes 100 and not 1.
    // An empty text counts as 0 while abc stays as it is, and -0.0001 rounds to 0 without keeping
    // its minus sign.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1.2345", L"1.235"}, {L"-1.2345", L"-1.235"}, {L"3", L"3"},
        {L"1.500", L"1.5"},    {L"100.000", L"100"},    {L"", L"0"},
        {L"abc", L"abc"},      {L"-0.0001", L"0"},      {L"2.0004", L"2"},
    };
    for (auto [text, cut] : cases)
        EXPECT_EQ(CGridCtrl_Component_Property::CutZero(text), CString(cut)) << Utf8(std::wstring(text));
}
