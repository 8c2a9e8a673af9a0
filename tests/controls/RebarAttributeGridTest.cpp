// The special rebar attribute grid as another module makes it: by its class name, as a
// child of the holder's window, over the system parameter rows of a type.
//
// Invariants: rows marked hidden are not shown but stay in the caller's set; the others
// come in parameter-id order; a parameter away from its default is painted 0xF8DFC3; the
// switches "ZDCMG" and "ZDCDJ" at "1" grey their anchorage and lap rows and lock their
// values, and the grid's editability follows its focus however it moves.
#include "CTreeGridCtrl_GJSX.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "TreeGridDriver.h"

#include "DataSetLib/FieldType.h"
#include "LogicData/CSysComParamsSetTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace zvtest;
using Field = CSysComParamsSetTable::CFieldInfo;

namespace
{
constexpr int kGridId = 360;
// Column 0 is the name and column 1 the value; the tests use these indexes as plain numbers. Row 0
// of the grid is the header, so parameters start at row 1.
const CString kLayout(_T("<GridSet><GridHeaderFace>")
                      _T("<Section Caption=\"名称\" ColumnName=\"parmname\" Width=\"100\"/>")
                      _T("<Section Caption=\"值\" ColumnName=\"parmvalue\" Width=\"120\"/>")
                      _T("</GridHeaderFace></GridSet>"));

// One parameter row for Fill. The members with defaults may be left off, which gives a visible row
// with a plain editor and no list.
struct Parm
{
    std::wstring name;
    std::wstring value;
    // Decides the order in the grid once the set is bound, whatever the order in which the rows
    // were inserted.
    int parmId;
    int hide = 0;
    // 0 is edited in place, 2 picks from the list, and 4 and 5 put a button cell into the value
    // column.
    int inputMode = 0;
    // Entries separated by semicolons, each a display text, a backslash and the stored value: with
    // "是\1;否\0" a stored 0 shows as 否.
    std::wstring list = L"";
};

constexpr COLORREF kGrey = 0xDCDCDC;
constexpr COLORREF kWhite = 0xFFFFFF;
// A COLORREF holds blue, green and red from the high byte down, so this is a light blue with blue
// F8, green DF and red C3.
constexpr COLORREF kChanged = 0xF8DFC3;
} // namespace

class RebarAttributeGrid : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;
    CWnd holder;
    // Declared after holder and therefore destroyed before it, while the parent window still
    // exists.
    std::unique_ptr<CTreeGridCtrl_Spec_GJSX> grid;
    CSysComParamsSetTable set;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // The defaults the parameters are compared with. A bhc of 25 differs from 20 and is
        // painted, while an MG1 of 40d equals its default and stays white. MGB4 and DJ7 get no
        // default here, and the switch test expects them white whenever they are not greyed.
        for (auto [name, value] : std::vector<std::pair<std::wstring, std::wstring>>{{L"ZDCMG", L"1"},
                                                                                     {L"ZDCDJ", L"0"},
                                                                                     {L"MG1", L"40d"},
                                                                                     {L"DJ1", L"1.2"},
                                                                                     {L"bhc", L"20"},
                                                                                     {L"gs", L"x"}})
            sysData->AddDefault({1201, name, value});
        sysData->Create();
        project.WithStandardFloors().Create();
        set.InitFieldStr();
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        // The factory returns the base class pointer and gives null for a name it doesn't know.
        // The cast gives null for any other class, so the one assertion below covers both cases.
        grid.reset(dynamic_cast<CTreeGridCtrl_Spec_GJSX*>(
            CTreeGridCtrl::CreateByClassName("CTreeGridCtrl_Spec_GJSX")));
        ASSERT_TRUE(grid);
        ASSERT_TRUE(grid->Create(CRect(10, 10, 400, 360), &holder, kGridId));
        ASSERT_EQ(grid->LoadGridXML(kLayout), 1);
    }
    // Replaces the rows of the set but doesn't bind them; the caller chooses between SetDataSet
    // and SetDataSet_CheckChange afterwards.
    void Fill(const std::vector<Parm>& parms)
    {
        set.Reset();
        for (const Parm& p : parms)
        {
            const int n = set.InsertRow(0);
            // The type the defaults were entered under in SetUp. Another number here would leave
            // the rows without those defaults.
            set.SetAsInteger(Field::comtype, n, 1201);
            set.SetAsInteger(Field::SubComType, n, 0);
            set.SetAsInteger(Field::ParmID, n, p.parmId);
            set.SetAsString(Field::parmname, n, p.name.c_str());
            set.SetAsString(Field::parmvalue, n, p.value.c_str());
            set.SetAsInteger(Field::Hide, n, p.hide);
            set.SetAsInteger(Field::InputMode, n, p.inputMode);
            set.SetAsString(Field::ListData, n, p.list.c_str());
            set.SetAsInteger(Field::gangjin_mode, n, 0);
        }
    }
    // The switches and one row of each kind; tree information bound, which greys.
    void BindSwitches(const std::wstring& mg, const std::wstring& dj)
    {
        // The ids run from 1 to 7 in the order written, so sorting by id keeps the order and a row
        // has the same number in the set and in the grid. MG1 and MGB4 depend on the first switch,
        // DJ1 and DJ7 on the second; bhc depends on neither and differs from its default.
        Fill({{L"ZDCMG", mg, 1, 0, 2, L"是\\1;否\\0"},
              {L"MG1", L"40d", 2},
              {L"MGB4", L"35d", 3},
              {L"ZDCDJ", dj, 4, 0, 2, L"是\\1;否\\0"},
              {L"DJ1", L"1.2", 5},
              {L"DJ7", L"1.4", 6},
              {L"bhc", L"25", 7}});
        // The rows are bound before the tree information that describes them. The grey then lies
        // over the rows of a switch that is on, while bhc keeps its changed colour.
        ASSERT_EQ(grid->SetDataSet_CheckChange(&set), 1);
        // One level for each of the seven rows above; the count passed along has to follow when a
        // row is added.
        unsigned char levels[7] = {1, 1, 1, 1, 1, 1, 1};
        ASSERT_EQ(grid->SetTreeInfo(0, levels, 7), 1);
    }
    TreeGridDriver User() const { return TreeGridDriver(grid->m_hWnd); }
    // Looks the name up in the set and returns a number that serves for the grid as well, since
    // the data rows of both start at 1 and come in the same order. ADD_FAILURE doesn't stop the
    // test, so a misspelt name also brings the failures that follow from row -1.
    int RowOf(const std::wstring& name) const
    {
        for (int r = 1; r <= set.GetRowCount(); ++r)
            if (set.GetAsString(Field::parmname, r) == name.c_str())
                return r;
        ADD_FAILURE() << "no row " << Utf8(name);
        return -1;
    }
    COLORREF Background(int row, int col) const
    {
        ::SendMessageW(grid->m_hWnd, WM_PAINT, 0, 0);
        // The colour is taken from the grid's own answer for the cell, not from screen pixels. The
        // WM_PAINT sent just before gives the grid the chance to do whatever it does while
        // painting.
        CTreeGridCtrl::CellPaint paint;
        grid->GetCellPaint(row, col, paint);
        return paint.crBk;
    }
};

TEST_F(RebarAttributeGrid, HiddenRowsAreFilteredOutButStayInTheSetAndTheRestComeByParameterId)
{
    // The hidden row has the lowest id, 5, so it would come first if the filter missed it. The
    // others are inserted as 30, 10, 20 and must appear as 10, 20, 30.
    Fill({{L"c", L"3", 30}, {L"hidden", L"9", 5, 1}, {L"a", L"1", 10}, {L"b", L"2", 20, 0}});
    ASSERT_EQ(grid->SetDataSet(&set), 1);
    TreeGridDriver user = User();
    // Three visible parameters and the header.
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(user.CellText(0, 0), L"名称");
    EXPECT_EQ((std::vector<std::wstring>{user.CellText(1, 0), user.CellText(2, 0), user.CellText(3, 0)}),
              (std::vector<std::wstring>{L"a", L"b", L"c"}));

    // The hidden row is the caller's still, and goes with the set when it is saved.
    BYTE* buffer = nullptr;
    int length = 0;
    // Taken while the grid's filter is still on the set; the count of four further down shows that
    // the saved bytes include the filtered row.
    ASSERT_EQ(set.DataSet2Buffer(buffer, length), 1);
    CSysComParamsSetTable saved;
    saved.InitFieldStr();
    ASSERT_EQ(saved.Buffer2DataSet(buffer, length, 0), 1);
    // The buffer was allocated by DataSet2Buffer and belongs to the caller, who has to release it
    // with delete[].
    delete[] buffer;
    EXPECT_EQ(saved.GetRowCount(), 4);
    // Lifting the filter on the caller's own set brings the hidden row back into the count.
    set.ResetFilter(1);
    EXPECT_EQ(set.GetRowCount(), 4);

    // A set without the Hide field is shown whole in its own order.
    NDataModelDataSet plain;
    // Only the two columns of the layout exist here, so there is neither a flag to filter by nor
    // an id to sort by. With z inserted before y, a sort by name would show at once.
    plain.AddField(_T("parmname"), ftWideString, 0);
    plain.AddField(_T("parmvalue"), ftWideString, 0);
    for (LPCTSTR n : {_T("z"), _T("y")})
        plain.SetAsString(_T("parmname"), plain.InsertRow(0), n);
    ASSERT_EQ(grid->SetDataSet(&plain), 1);
    EXPECT_EQ(user.CellText(1, 0), L"z");
    EXPECT_EQ(user.CellText(2, 0), L"y");
    EXPECT_EQ(grid->SetDataSet(nullptr), 0);
}

TEST_F(RebarAttributeGrid, CheckChangePaintsParametersAwayFromTheirDefaultsTheButtonCellIncluded)
{
    // Two pairs, one of plain cells and one of button cells, each with a changed and an unchanged
    // value: bhc 25 against 20 and MG1 at its default, gs y against x and DJ1 at its default.
    Fill({{L"bhc", L"25", 1}, {L"MG1", L"40d", 2}, {L"gs", L"y", 3, 0, 4}, {L"DJ1", L"1.2", 4, 0, 5}});
    ASSERT_EQ(grid->SetDataSet_CheckChange(&set), 1);
    EXPECT_EQ(Background(RowOf(L"bhc"), 0), kChanged);
    EXPECT_EQ(Background(RowOf(L"bhc"), 1), kChanged);
    EXPECT_EQ(Background(RowOf(L"MG1"), 0), kWhite);
    EXPECT_EQ(Background(RowOf(L"MG1"), 1), kWhite);
    auto* button = dynamic_cast<CGridBtnCellBase*>(grid->GetCell(RowOf(L"gs"), 1));
    ASSERT_NE(button, nullptr);
    // A button cell carries a background of its own beside the one GetCellPaint reports, so both
    // are checked; painting only one would leave the cell in two colours.
    EXPECT_EQ(button->GetOwnBackClr(), kChanged);
    EXPECT_EQ(Background(RowOf(L"gs"), 1), kChanged);
    auto* unchanged = dynamic_cast<CGridBtnCellBase*>(grid->GetCell(RowOf(L"DJ1"), 1));
    ASSERT_NE(unchanged, nullptr);
    EXPECT_EQ(unchanged->GetOwnBackClr(), kWhite);
    // A null set counts as success here, whereas SetDataSet answers 0 for it.
    EXPECT_EQ(grid->SetDataSet_CheckChange(nullptr), 1);
}

TEST_F(RebarAttributeGrid, TheSwitchesGreyTheirRowsAndClicksSetTheGridsEditability)
{
    // The two switch values, the cell to click and the editability expected after the click.
    struct Case
    {
        std::wstring mg, dj;
        std::wstring row;
        int col;
        BOOL editable;
    };
    // Each switch locks its own group alone: with 1/0 the DJ7 value stays free. The switch's own
    // value stays editable at 1, otherwise it could not be turned off again. The name column is
    // locked whatever the switches say.
    const Case cases[] = {
        {L"1", L"0", L"MG1", 1, FALSE},  {L"1", L"0", L"MGB4", 1, FALSE}, {L"0", L"0", L"MG1", 1, TRUE},
        {L"0", L"1", L"DJ1", 1, FALSE},  {L"0", L"1", L"DJ7", 1, FALSE},  {L"1", L"0", L"DJ7", 1, TRUE},
        {L"0", L"0", L"bhc", 0, FALSE},  {L"1", L"1", L"bhc", 1, TRUE},   {L"0", L"0", L"MG1", 0, FALSE},
        {L"1", L"1", L"ZDCMG", 1, TRUE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(c.mg + L"/" + c.dj + L" " + c.row) + " col " + std::to_string(c.col));
        BindSwitches(c.mg, c.dj);
        EXPECT_EQ(Background(RowOf(L"MG1"), 0), c.mg == L"1" ? kGrey : kWhite);
        EXPECT_EQ(Background(RowOf(L"MGB4"), 1), c.mg == L"1" ? kGrey : kWhite);
        EXPECT_EQ(Background(RowOf(L"DJ7"), 1), c.dj == L"1" ? kGrey : kWhite);
        EXPECT_EQ(Background(RowOf(L"bhc"), 0), kChanged); // other rows keep their paint
        // Starts from the opposite of the expected state, so the click itself has to bring the
        // change about.
        grid->SetEditable(!c.editable);
        User().Click(RowOf(c.row), c.col);
        EXPECT_EQ(grid->GetFocusCell(), CCellID(RowOf(c.row), c.col));
        EXPECT_EQ(grid->IsEditable(), c.editable);
    }
}

TEST_F(RebarAttributeGrid, AKeyMoveIntoALockedRowLocksTheGridAndOutOfItUnlocksIt)
{
    // Only the first switch is on, which puts the locked rows MG1 and MGB4 above ZDCDJ and the
    // free ones below it.
    BindSwitches(L"1", L"0");
    TreeGridDriver user = User();
    user.Click(RowOf(L"bhc"), 1);
    ASSERT_TRUE(grid->IsEditable());
    // Up from bhc (row 7) to DJ7, DJ1 (lap rows, free), ZDCDJ, then MGB4 (locked).
    user.PressKey(VK_UP);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(RowOf(L"DJ7"), 1));
    EXPECT_TRUE(grid->IsEditable());
    user.PressKey(VK_UP);
    user.PressKey(VK_UP);
    user.PressKey(VK_UP);
    EXPECT_EQ(grid->GetFocusCell(), CCellID(RowOf(L"MGB4"), 1));
    EXPECT_FALSE(grid->IsEditable());
    user.PressKey(VK_F2);
    EXPECT_FALSE(grid->IsEditing()); // a locked value opens no editor
    // Down from MGB4 to ZDCDJ, a free row, so the lock has to go as soon as the focus leaves.
    user.PressKey(VK_DOWN);
    EXPECT_TRUE(grid->IsEditable());
    // Same row, other column: names can't be edited, so a move sideways has to update the state
    // too.
    user.PressKey(VK_LEFT); // the name cell
    EXPECT_FALSE(grid->IsEditable());
}

TEST_F(RebarAttributeGrid, ASwitchStoredBySetItemTextOrPickedByTheUserGreysOrFreesItsRowsAgain)
{
    BindSwitches(L"1", L"0");
    const int mg = RowOf(L"ZDCMG");
    // A store by program has to free the rows just as a user's choice does: the set takes the 0,
    // MG1 turns white and a click on it makes the grid editable.
    ASSERT_EQ(grid->SetItemText(mg, 1, _T("0")), TRUE);
    EXPECT_EQ(set.GetAsString(Field::parmvalue, mg), CString(_T("0")));
    EXPECT_EQ(Background(RowOf(L"MG1"), 1), kWhite);
    TreeGridDriver user = User();
    user.Click(RowOf(L"MG1"), 1);
    EXPECT_TRUE(grid->IsEditable());

    // The user picks the lap switch's display text: its value is stored, the rows grey.
    user.Click(RowOf(L"ZDCDJ"), 1);
    // The stored value is 0 and the cell shows its display text. Picking 是 then has to store 1,
    // not the text picked.
    EXPECT_EQ(user.CellText(RowOf(L"ZDCDJ"), 1), L"否");
    user.PickFromCombo(RowOf(L"ZDCDJ"), 1, L"是");
    EXPECT_EQ(set.GetAsString(Field::parmvalue, RowOf(L"ZDCDJ")), CString(_T("1")));
    EXPECT_EQ(user.CellText(RowOf(L"ZDCDJ"), 1), L"是");
    EXPECT_EQ(Background(RowOf(L"DJ1"), 0), kGrey);
    user.Click(RowOf(L"DJ1"), 1);
    EXPECT_FALSE(grid->IsEditable());

    // Row 99 is far beyond the seven parameters; the call reports FALSE.
    EXPECT_EQ(grid->SetItemText(99, 1, _T("x")), FALSE);
}

TEST_F(RebarAttributeGrid, AnOrdinaryValueIsEditedInPlaceAndAFocusedChangedRowIsPainted)
{
    Fill({{L"MG1", L"40d", 1}, {L"bhc", L"25", 2}});
    // Plain binding doesn't compare with the defaults, so bhc is white here although its 25
    // differs from 20. The comparison comes with the focus.
    ASSERT_EQ(grid->SetDataSet(&set), 1); // no paint of changes yet
    EXPECT_EQ(Background(2, 1), kWhite);
    TreeGridDriver user = User();
    user.Click(2, 1); // the focus comes to the changed row: it is painted
    EXPECT_EQ(Background(2, 0), kChanged);
    EXPECT_EQ(Background(2, 1), kChanged);
    user.Click(2, 1); // the focused cell again: the editor opens
    ASSERT_TRUE(grid->IsEditing());
    // The typed text replaces what the editor held: the result is 30, not 2530.
    user.Type(L"30");
    user.PressKey(VK_RETURN);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(set.GetAsString(Field::parmvalue, 2), CString(_T("30")));
    EXPECT_EQ(user.CellText(2, 1), L"30");

    // The first click brings the focus and the second opens the editor. Escape then has to drop
    // the typed 99d and leave 40d stored.
    user.Click(1, 1);
    user.Click(1, 1);
    ASSERT_TRUE(grid->IsEditing());
    user.Type(L"99d");
    user.PressKey(VK_ESCAPE);
    EXPECT_EQ(set.GetAsString(Field::parmvalue, 1), CString(_T("40d")));
}

TEST_F(RebarAttributeGrid, GetValueTranslatesADisplayTextOnlyThroughAWholeList)
{
    // A text the list lacks comes back unchanged. One malformed entry spoils the whole list: 是
    // isn't translated when 否 has no value, nor when its own entry has two backslashes. A closing
    // semicolon does no harm.
    const struct
    {
        const wchar_t* text;
        const wchar_t* list;
        const wchar_t* value;
    } cases[] = {
        {L"是", L"是\\1;否\\0", L"1"}, {L"否", L"是\\1;否\\0;", L"0"},    {L"也许", L"是\\1;否\\0", L"也许"},
        {L"是", L"是\\1;否", L"是"},   {L"是", L"是\\1\\2;否\\0", L"是"}, {L"是", L"", L"是"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(grid->GetValue(c.text, c.list), CString(c.value)) << Utf8(std::wstring(c.list));
}

TEST_F(RebarAttributeGrid, TheTreeInformationIsRefusedWithoutItsLevels)
{
    BindSwitches(L"0", L"0");
    // Three levels announced without an array are refused; zero levels need no array and are
    // accepted. Neither call disturbs level 1 of the first row, which BindSwitches had set.
    EXPECT_EQ(grid->SetTreeInfo(0, nullptr, 3), 0);
    EXPECT_EQ(grid->SetTreeInfo(0, nullptr, 0), 1);
    EXPECT_EQ(grid->GetTreeLevel(1), 1);
}
