// The floor table grid as the module that embeds it uses it: a child of the holder's
// window over a set of floors with fields of the floor and the floor rebar-information
// tables, its lists from the project's floor defaults, worked by the scripted user.
//
// Invariants: a list column shows a stored value as its display text and stores a
// display text as its value; a stored value the list lacks shows as stored and stays when
// the edit is left as it opened; a text no entry shows is refused; every refused entry
// leaves the set unchanged, shows its message once and leaves the editor open on the text
// the rule says; elevations are millimetres stored and metres shown.
#include "CGridCtrl_FloorManager.h"
#include "GridHolder.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "TestProject.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CProject_FloorTable.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zvtest;
using Floor = CProject_FloorTable::CFieldInfo;
using FloorGJ = CProject_FloorGJXXInfoTable::CFieldInfo;

namespace
{
constexpr int kGridId = 320;
// The columns in the host's order; the captions are the fields' names.
const std::vector<std::wstring> kFields = {L"lcmc", L"lcxz",     L"cs",  L"cg",  L"ldmbg", L"tqd",  L"zdj",
                                           L"sjdj", L"filename", L"bhc", L"bfl", L"kzdj",  L"gjlx", L"jdff"};

// Gives the grid column of a field. Layout() writes its sections in the order of kFields, so the
// index here is also the column number: L"cg" is the fourth entry and gives 3.
int ColOf(const std::wstring& field)
{
    for (size_t i = 0; i < kFields.size(); ++i)
        if (kFields[i] == field)
            return (int)i;
    // An unknown name marks the test as failed but does not stop it; the caller goes on with
    // column 0, so later mismatches in the same run may only follow from this one.
    ADD_FAILURE() << "no column " << Win32::ToUtf8(field);
    return 0;
}

// Builds the grid set from kFields, so a field added there gets its column without a change here.
// The 14 columns of 60 take 840 of the 940 pixels that SetUp gives the grid. Names go into the
// attributes unescaped, which holds as long as they are plain letters.
CString Layout()
{
    CString xml = _T("<GridSet><GridHeaderFace>");
    for (const std::wstring& f : kFields)
        xml += CString(_T("<Section Caption=\"")) + f.c_str() + _T("\" ColumnName=\"") + f.c_str() +
               _T("\" Width=\"60\"/>");
    return xml + _T("</GridHeaderFace></GridSet>");
}

// Lists whose display texts differ from their values.
const wchar_t* const kLists = L"INSERT INTO floor_defaultlist (parmname, listdata) VALUES "
                              L"('lcxz', '普通层\\0;标准层\\1;顶层\\2'),"
                              L"('cg', '3000\\3000;层高3.6米\\3600'),"
                              L"('tqd', 'C30\\C30;C35\\C35'),"
                              L"('zdj', '一级\\1;二级\\2'),"
                              L"('sjdj', '甲\\A;乙\\B'),"
                              L"('bhc', '25毫米\\25;30毫米\\30'),"
                              L"('bfl', '一类\\a;二类\\b'),"
                              L"('kzdj', '一级抗震\\1;非抗震\\5'),"
                              L"('gjlx', '普通\\0;预应力\\1'),"
                              L"('jdff', '绑扎\\0;焊接\\1')";

// Three floors: floor 1 first, each with every field.
void Fill(NDataModelDataSet& set, int rows = 3)
{
    // Names repeat after three rows, while the ids go on counting from 1.
    const wchar_t* names[] = {L"1", L"2", L"3~5"};
    for (int i = 0; i < rows; ++i)
    {
        // The setters below address the row by the number InsertRow returns. Set rows count from 1
        // and grid rows from 0, so floor 2 is set row 2 and grid row 1.
        const int n = set.InsertRow(0);
        set.SetAsInteger(Floor::id, n, i + 1);
        set.SetAsString(Floor::lcmc, n, names[i % 3]);
        // The coded values here have entries in kLists, so a test sees display texts unless it
        // stores something else: "1" is 标准层 and, for zdj, "2" is 二级. The column jdff is the
        // exception and shows its stored "0".
        set.SetAsString(Floor::lcxz, n, _T("1"));
        set.SetAsInteger(Floor::cs, n, 1);
        set.SetAsInteger(Floor::cg, n, 3600);
        // Elevations in millimetres: 0, 3000 and 6000 for the three floors, hence the 3.000 that
        // floor 2 shows in the edit cases.
        set.SetAsString(Floor::ldmbg, n, CString(std::to_wstring(i * 3000).c_str()));
        set.SetAsString(Floor::tqd, n, _T("C30"));
        set.SetAsString(Floor::zdj, n, _T("2"));
        set.SetAsString(Floor::sjdj, n, _T("B"));
        set.SetAsString(Floor::filename, n, _T("F.dwg"));
        set.SetAsString(FloorGJ::bhc, n, _T("25"));
        set.SetAsString(FloorGJ::bfl, n, _T("a"));
        set.SetAsString(FloorGJ::kzdj, n, _T("5"));
        set.SetAsString(FloorGJ::gjlx, n, _T("0"));
        set.SetAsString(FloorGJ::jdff, n, _T("0"));
    }
}
} // namespace

// Members are built in the order declared and destroyed in reverse, so the host session is there
// before the project, the windows and the set, and outlasts them all. SetUp makes the windows but
// binds no rows; each test does that through Bind or by hand, after any change to the lists or
// limits it needs.
class FloorGrid : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    GridHolder holder;
    CGridCtrl_FloorManager grid;
    CProject_FloorTable set;

    void SetUp() override
    {
        // The project comes first because Exec writes the lists into its database.
        project.WithStandardFloors().Create();
        Exec(kLists);
        set.InitFieldStr();
        // These five belong to the floor rebar-information table, not to the floor table, so they
        // are added to the set by hand before Fill writes to them.
        for (LPCTSTR f : {FloorGJ::bhc, FloorGJ::bfl, FloorGJ::kzdj, FloorGJ::gjlx, FloorGJ::jdff})
            set.AddField(f, ftWideString, 0);
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 1000, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 950, 300), &holder, kGridId));
        ASSERT_EQ(grid.LoadGridSet(Layout()), 1);
        grid.SetAllowEdit(TRUE);
    }
    // A failed ASSERT returns from this helper only; the test or SetUp that called it runs on.
    void Exec(const wchar_t* sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql), 1);
    }
    // Starts over from fresh rows. Without the Reset, Fill would add to the rows already there,
    // and the rows have to be in before SetDataSet, because binding an empty set sets up neither
    // lists nor button.
    void Bind(int rows = 3)
    {
        set.Reset();
        Fill(set, rows);
        grid.SetDataSet(&set);
    }
    GridDriver User() { return GridDriver(grid.m_hWnd); }
    // Takes a grid row, counted from 0, and adds 1 for the set. The default row is floor 2, the
    // one most edits here work on.
    std::wstring Stored(const std::wstring& field, int row = 1)
    {
        return set.GetAsString(field.c_str(), row + 1).GetString();
    }
};

// One edit of one cell of floor 2: what it shows, what the editor starts with, the entry,
// and then what is stored or which message refuses it and what the editor shows.
struct EditCase
{
    const char* what;
    std::wstring field;
    std::wstring stored; // "" keeps the value the floors are filled with
    std::wstring cell;
    std::wstring edit;
    std::wstring input;
    // True picks the input from the cell's list, false types it into the editor.
    bool pick;
    std::wstring result;    // what the field holds after the entry
    std::wstring message{}; // the refusal, "" for none
    // Compared only when a message is expected. This member and the message have default
    // initializers, so accepted cases end at the result.
    std::wstring editorAfter{};
};

TEST_F(FloorGrid, EachColumnShowsEditsStoresAndRefusesAsItsFieldSays)
{
    // Read a row as stored, cell, editor, input, result. In the first, "1" shows as 标准层, and
    // picking 顶层 stores "2". A height differs: its cell shows 层高3.6米 but the editor opens on the
    // value 3600. After a refusal the list columns, and an elevation that is no number, go back to
    // the text the editor opened with; a refused height, strength or out-of-range elevation keeps
    // what was typed, so the user can correct it.
    const std::vector<EditCase> cases = {
        {"a floor kind is picked by its display text", L"lcxz", L"1", L"标准层", L"标准层", L"顶层", true,
         L"2"},
        {"a floor kind the list lacks shows as stored and stays", L"lcxz", L"9", L"9", L"9", L"9", false,
         L"9"},
        {"a floor kind no entry shows is refused", L"lcxz", L"1", L"标准层", L"标准层", L"别的", false, L"1",
         L"输入不符合输入规则", L"标准层"},
        {"a value typed for a floor kind is no display text", L"lcxz", L"1", L"标准层", L"标准层", L"2",
         false, L"1", L"输入不符合输入规则", L"标准层"},
        {"the count of equal floors is stored as entered", L"cs", L"", L"1", L"1", L"4", false, L"4"},
        {"a listed height shows its display text and edits its value", L"cg", L"3600", L"层高3.6米", L"3600",
         L"3300", false, L"3300"},
        {"a height the list lacks shows as stored", L"cg", L"2800", L"2800", L"2800", L"2900", false,
         L"2900"},
        {"a negative height is refused", L"cg", L"3600", L"层高3.6米", L"3600", L"-3000", false, L"3600",
         L"请输入正整数！", L"-3000"},
        {"a height with decimals is refused", L"cg", L"3600", L"层高3.6米", L"3600", L"3.5", false, L"3600",
         L"请输入正整数！", L"3.5"},
        {"an empty height is refused", L"cg", L"3600", L"层高3.6米", L"3600", L"", false, L"3600",
         L"请输入正整数！", L""},
        {"a strength the rebar run knows", L"tqd", L"C30", L"C30", L"C30", L"C40", false, L"C40"},
        {"a strength the rebar run does not know", L"tqd", L"C30", L"C30", L"C30", L"C33", false, L"C30",
         L"砼强度输入不符合输入规则", L"C33"},
        {"a grade is picked by its display text", L"zdj", L"2", L"二级", L"二级", L"一级", true, L"1"},
        {"a grade the list lacks shows as stored", L"zdj", L"7", L"7", L"7", L"7", false, L"7"},
        {"a grade no entry shows is refused", L"zdj", L"2", L"二级", L"二级", L"三级", false, L"2",
         L"输入不符合输入规则", L"二级"},
        {"a design grade is typed as its display text", L"sjdj", L"B", L"乙", L"乙", L"甲", false, L"A"},
        {"a design grade no entry shows is refused", L"sjdj", L"B", L"乙", L"乙", L"丙", false, L"B",
         L"输入不符合输入规则", L"乙"},
        {"the drawing file is stored as entered", L"filename", L"", L"F.dwg", L"F.dwg", L"G.dwg", false,
         L"G.dwg"},
        {"a cover is picked by its display text", L"bhc", L"25", L"25毫米", L"25毫米", L"30毫米", true,
         L"30"},
        {"a cover no entry shows is refused", L"bhc", L"25", L"25毫米", L"25毫米", L"40毫米", false, L"25",
         L"输入不符合输入规则", L"25毫米"},
        {"a cover class", L"bfl", L"a", L"一类", L"一类", L"二类", true, L"b"},
        {"a seismic grade", L"kzdj", L"5", L"非抗震", L"非抗震", L"一级抗震", true, L"1"},
        {"a seismic grade the list lacks", L"kzdj", L"3", L"3", L"3", L"3", false, L"3"},
        {"a rebar kind no entry shows is refused", L"gjlx", L"0", L"普通", L"普通", L"钢绞线", false, L"0",
         L"输入不符合输入规则", L"普通"},
        {"a rebar kind", L"gjlx", L"0", L"普通", L"普通", L"预应力", true, L"1"},
        {"a node method passes its texts through", L"jdff", L"0", L"0", L"0", L"焊接", true, L"焊接"},
        {"a floor elevation in metres", L"ldmbg", L"", L"3.000", L"3.000", L"4.5", false, L"4500"},
        {"an elevation is rounded to millimetres", L"ldmbg", L"", L"3.000", L"3.000", L"1.001", false,
         L"1001"},
        {"a negative elevation", L"ldmbg", L"", L"3.000", L"3.000", L"-0.45", false, L"-450"},
        {"an elevation that is no number", L"ldmbg", L"", L"3.000", L"3.000", L"abc", false, L"3000",
         L"请输入数字", L"3.000"},
        {"an empty elevation", L"ldmbg", L"", L"3.000", L"3.000", L"", false, L"3000", L"请输入数字",
         L"3.000"},
        {"an elevation beyond the project's limit", L"ldmbg", L"", L"3.000", L"3.000", L"1000.5", false,
         L"3000", L"标高应在-1000.000米与1000.000米之间", L"1000.5"},
    };
    for (const EditCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every case gets new rows, so what one case stores cannot reach the next. Bind is not
        // used because the case's own value has to go in between Fill and SetDataSet.
        set.Reset();
        Fill(set);
        if (!c.stored.empty())
            set.SetAsString(c.field.c_str(), 2, c.stored.c_str());
        // Taken after the case's value is in place. A refusal is then compared with what was
        // really stored, not just with the result the table names.
        const std::wstring before = Stored(c.field);
        grid.SetDataSet(&set);
        const int col = ColOf(c.field);
        ScriptedUser person;
        // The expectation has to stand before the entry, since the message comes up while Enter is
        // being handled. The scripted user lives for one case, so its message count starts at zero
        // each time.
        if (!c.message.empty())
            person.ExpectMessageBox(c.message);
        GridDriver user = User();
        EXPECT_EQ(user.CellText(col, 1), c.cell);
        user.StartEdit(col, 1);
        // Fatal on purpose: without an open editor, the typing and the Enter below would say
        // nothing about the column.
        ASSERT_TRUE(user.IsEditing());
        EXPECT_EQ(user.EditText(), c.edit);
        if (c.pick)
            user.Pick(col, 1, c.input);
        else
            user.Type(c.input);
        user.PressEnter();
        EXPECT_EQ(Stored(c.field), c.result);
        if (c.message.empty())
        {
            EXPECT_FALSE(user.IsEditing());
            EXPECT_TRUE(person.MessageBoxes().empty());
        }
        else
        {
            EXPECT_EQ(Stored(c.field), before);
            EXPECT_TRUE(user.IsEditing());
            EXPECT_EQ(user.EditText(), c.editorAfter);
            // Fatal because the next line reads the first message, which must exist.
            ASSERT_EQ(person.MessageBoxes().size(), 1u);
            EXPECT_EQ(person.MessageBoxes()[0].text, c.message);
            // The refused entry left the editor open; Escape gives it up before the next case
            // resets the rows.
            user.PressEscape();
        }
        // Floors 1 and 3 are never touched.
        EXPECT_EQ(set.GetAsString(Floor::lcmc, 1), CString(_T("1")));
        EXPECT_EQ(set.GetAsString(Floor::lcmc, 3), CString(_T("3~5")));
    }
}

// The value 1.001 is chosen for its rounding: as a double, 1.001 * 1000 comes out just below 1001,
// so cutting off the decimals would store 1000 and show 1.000.
TEST_F(FloorGrid, AStoredElevationShowsAgainAsEntered)
{
    Bind();
    ScriptedUser person;
    GridDriver user = User();
    user.Edit(ColOf(L"ldmbg"), 2, L"1.001");
    user.PressEnter();
    EXPECT_EQ(user.CellText(ColOf(L"ldmbg"), 2), L"1.001");
    EXPECT_EQ(user.CellText(ColOf(L"ldmbg"), 0), L"0.000");
}

TEST_F(FloorGrid, TheProjectsElevationLimitDecidesAndNamesItself)
{
    // The limit is given in metres and set before the rows are bound. It replaces the 1000 metres
    // that the edit cases meet, and the message must name the new number.
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(_T("BgLimit"), _T("100")), 1);
    Bind();
    ScriptedUser person;
    person.ExpectMessageBox(L"标高应在-100.000米与100.000米之间");
    GridDriver user = User();
    // Exactly at the limit, which is still accepted: -100 metres are stored as -100000
    // millimetres. Only the 150 below brings up the one expected message.
    user.Edit(ColOf(L"ldmbg"), 1, L"-100");
    user.PressEnter();
    EXPECT_EQ(set.GetAsDouble(Floor::ldmbg, 2), -100000.0);
    user.Edit(ColOf(L"ldmbg"), 1, L"150");
    user.PressEnter();
    EXPECT_EQ(set.GetAsDouble(Floor::ldmbg, 2), -100000.0);
    EXPECT_EQ(user.EditText(), L"150");
}

// Each case starts from floor 2, named "2", so a refused name must leave "2" stored. Zero and one
// are refused only when they stand alone: "1,3" is accepted and stored as "1~3". That refusal has
// its own message and keeps the typed text, while a malformed name puts "2" back into the editor.
TEST_F(FloorGrid, FloorNamesListFloorNumbersAndNeverNameFloorZeroOrOneAlone)
{
    struct NameCase
    {
        std::wstring input;
        std::wstring stored;    // what the name is afterwards
        std::wstring message{}; // "" accepted
        std::wstring editorAfter{};
    };
    const std::wstring kRule = L"输入不符合输入规则";
    const std::vector<NameCase> cases = {
        {L"1,3", L"1~3"},
        {L"-2~5", L"-2~5"},
        {L"-1", L"-1"},
        {L"3/5/7", L"3/5/7"},
        {L"12", L"12"},
        {L"0", L"2", L"不能设置0层与1层!", L"0"},
        {L"1", L"2", L"不能设置0层与1层!", L"1"},
        {L"-", L"2", kRule, L"2"},
        {L"2a", L"2", kRule, L"2"},
        {L"", L"2", kRule, L"2"},
        {L"~", L"2", kRule, L"2"},
        {L"3~", L"2", kRule, L"2"},
        {L"3,", L"2", kRule, L"2"},
        {L"/5", L"2", kRule, L"2"},
        {L"1//2", L"2", kRule, L"2"},
        {L"1~2~3", L"2", kRule, L"2"},
    };
    const int col = ColOf(L"lcmc");
    for (const NameCase& c : cases)
    {
        SCOPED_TRACE(Win32::ToUtf8(c.input));
        Bind();
        ScriptedUser person;
        if (!c.message.empty())
            person.ExpectMessageBox(c.message);
        GridDriver user = User();
        user.Edit(col, 1, c.input);
        user.PressEnter();
        EXPECT_EQ(Stored(L"lcmc"), c.stored);
        // The editor stays open exactly when the entry was refused.
        EXPECT_EQ(user.IsEditing(), !c.message.empty());
        if (!c.message.empty())
        {
            EXPECT_EQ(user.EditText(), c.editorAfter);
            EXPECT_EQ(person.MessageBoxes().size(), 1u);
            user.PressEscape();
        }
    }
}

TEST_F(FloorGrid, GreyCellsAreTheCountsTheNamesZeroAndOneAndTheElevationsAboveFloorOne)
{
    Bind();
    // Renamed after binding, so the grey of this row must come from the name the set holds when
    // the grid is painted.
    set.SetAsString(Floor::lcmc, 3, _T("0"));
    ::SetFocus(holder.m_hWnd); // no highlight of the focused cell
    GridDriver user = User();
    grid.Invalidate();
    // Paints at once, so the colours read below belong to the current rows and focus.
    grid.UpdateWindow();
    const COLORREF window = 0xFFFFFF;
    const COLORREF grey = CGridCtrl_FloorManager::GreyColor;
    // Columns follow the comment inside, not the grid, where cg stands before ldmbg. Grey is a
    // matter of colour only: the edit cases store a new count and a new elevation in grey cells of
    // floor 2.
    const std::vector<std::vector<COLORREF>> expected = {
        // lcmc, cs, ldmbg, cg
        {grey, grey, window, window}, // floor 1 named "1"
        {window, grey, grey, window}, // floor 2
        {grey, grey, grey, window},   // floor 3 named "0"
    };
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(user.CellBackground(ColOf(L"lcmc"), row), expected[row][0]);
        EXPECT_EQ(user.CellBackground(ColOf(L"cs"), row), expected[row][1]);
        EXPECT_EQ(user.CellBackground(ColOf(L"ldmbg"), row), expected[row][2]);
        EXPECT_EQ(user.CellBackground(ColOf(L"cg"), row), expected[row][3]);
    }
}

TEST_F(FloorGrid, BindingRowsSetsTheListsAndTheButtonUpAndKeepsTheFocus)
{
    // The set has its fields but no rows yet, so each column keeps the plain editor and asking for
    // a cell's edit text gives an empty string.
    grid.SetDataSet(&set); // no rows: nothing is set up
    for (const std::wstring& f : kFields)
        EXPECT_EQ(grid.GetColumn(ColOf(f))->GetEditStyle(), geSimple) << Win32::ToUtf8(f);
    EXPECT_EQ(grid.GetEditText(CGridCell(0, 0)), CString());

    Bind();
    for (const wchar_t* f :
         {L"lcxz", L"cg", L"tqd", L"zdj", L"sjdj", L"bhc", L"bfl", L"kzdj", L"gjlx", L"jdff"})
        EXPECT_EQ(grid.GetColumn(ColOf(f))->GetEditStyle(), gePickList) << Win32::ToUtf8(f);
    EXPECT_EQ(grid.GetColumn(ColOf(L"filename"))->GetEditStyle(), geEllipsis);
    EXPECT_EQ(grid.GetColumn(ColOf(L"lcmc"))->GetEditStyle(), geSimple);
    // The list offers only the part before the backslash of each entry, in the order of the stored
    // list: 普通层\0 is offered as 普通层.
    CStringArray kinds;
    kinds.Add(_T("普通层")), kinds.Add(_T("标准层")), kinds.Add(_T("顶层"));
    const CStringArray& offered = grid.GetColumn(ColOf(L"lcxz"))->GetPickList();
    ASSERT_EQ(offered.GetSize(), kinds.GetSize());
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i)
        EXPECT_EQ(offered[i], kinds[i]);

    GridDriver user = User();
    user.Click(ColOf(L"tqd"), 2);
    EXPECT_FALSE(user.IsEditing()); // a first click only focuses
    // Binding again with the same number of rows must leave the focus on the cell just clicked.
    Bind(3);
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(ColOf(L"tqd"), 2));
    // With the set taken away, the texts of a list column and of the elevation column are empty.
    grid.SetDataSet(nullptr);
    EXPECT_EQ(grid.GetEditText(CGridCell(ColOf(L"tqd"), 0)), CString());
    EXPECT_EQ(grid.GetCellText(CGridCell(ColOf(L"ldmbg"), 0)), CString());
}

TEST_F(FloorGrid, WithoutListsTheListColumnsShowAndStoreTheirTexts)
{
    // SetUp has already stored the lists, so they are deleted before Bind, which is when the
    // columns take them up.
    Exec(L"DELETE FROM floor_defaultlist");
    Bind();
    ScriptedUser person;
    GridDriver user = User();
    EXPECT_EQ(grid.GetColumn(ColOf(L"lcxz"))->GetEditStyle(), geSimple);
    EXPECT_EQ(user.CellText(ColOf(L"lcxz"), 1), L"1");
    // With its list, this column refuses 三级; without one there is nothing to match, and the text
    // is stored as typed.
    user.Edit(ColOf(L"zdj"), 1, L"三级");
    user.PressEnter();
    EXPECT_EQ(Stored(L"zdj"), L"三级");
}
