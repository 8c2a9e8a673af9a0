// The data-set grid as a window that holds it would see it: a child of the "CGridCtrl"
// class over the holder's data set, worked by the scripted user's clicks and keys.
//
// Invariants: grid row r is data-set row r + 1; an edit is stored only when it ends
// (Enter, Tab, a click elsewhere, the focus leaving), once, after the holder had its say;
// Escape and a refused text store nothing; the set stays the holder's.
#include "GridHolder.h"
#include "ScriptedUser.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace zvtest;

namespace
{
// The grid's id comes back as the id of the notices it sends to the holder, which the Enter test
// compares, so the two children need different numbers.
constexpr int kGridId = 300;
constexpr int kButtonId = 301;

// The three sections become columns 0, 1 and 2. Their widths of 100, 80 and 60 put the column
// edges at x = 0, 100, 180 and 240, and the hit tests below rest on these numbers. "VALUE" is
// bound to a field added as "value", so the tests also need field names to match whatever their
// case. DisEnable makes column 0 read-only.
const CString kLayout(_T("<GridSet><GridHeaderFace>")
                      _T("<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\" DisEnable=\"TRUE\"/>")
                      _T("<Section Caption=\"值\" ColumnName=\"VALUE\" Width=\"80\" Alignment=\"right\"/>")
                      _T("<Section Caption=\"备注\" ColumnName=\"note\" Width=\"60\" Alignment=\"center\"/>")
                      _T("</GridHeaderFace></GridSet>"));

// A grid that refuses a value as the module's grids do: the stored value goes back
// into the editor and nothing is stored.
class RefusingGrid : public CGridCtrlForDataSet
{
public:
    // Reached when an edit ends, with the text about to be stored. Exactly "bad" is refused, and
    // any other text goes on to the base class, which writes it to the data set. There is no
    // return value: on a refusal the rewritten editor text is all that this override leaves
    // behind.
    void SetEditText(const CGridCell& cell, CString& text) override
    {
        if (text == _T("bad"))
        {
            // The base class's GetEditText supplies the stored value, not what was typed: with
            // "400" in the set, the editor changes from "bad" to "400". The return that follows
            // skips the base class's store.
            SetFocusedEditText(CGridCtrlForDataSet::GetEditText(cell));
            return;
        }
        CGridCtrlForDataSet::SetEditText(cell, text);
    }
};
} // namespace

// Gives each test a fresh holder window with two children, the grid and a button that can take the
// focus away, and a three-row set bound to the grid. Tests act through User() and check the
// outcome in three places: the grid itself, the set through Value(), and the notices and focus
// moves recorded by the holder. The holder is declared before its children, so their objects are
// destroyed first.
class DataSetGrid : public ::testing::Test
{
protected:
    GridHolder holder;
    RefusingGrid grid;
    CButton button;
    NDataModelDataSet set;

    // The windows come first because the children need the holder as their parent. A failed ASSERT
    // here ends SetUp, and gtest then skips the test body, so no test runs on a grid without a
    // window.
    void SetUp() override
    {
        ASSERT_TRUE(holder.CreateEx(0, nullptr, L"holder", WS_POPUP | WS_VISIBLE, 50, 40, 600, 400, nullptr,
                                    nullptr));
        ASSERT_TRUE(grid.Create(CRect(10, 10, 400, 300), &holder, kGridId));
        ASSERT_TRUE(button.Create(L"Button", L"确定", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                  CRect(420, 10, 500, 40), &holder, kButtonId));
        // The fields are added before the rows because the loop below writes to them by name.
        // "note" gets no value in any row, which the grid shows as an empty text.
        set.AddField(_T("name"), ftWideString, 0);
        set.AddField(_T("value"), ftWideString, 0);
        set.AddField(_T("note"), ftWideString, 0);
        // InsertRow(0) puts the row at the end and returns its number, counted from 1: 宽 becomes
        // row 1, 高 row 2 and 筋 row 3. The grid shows them as rows 0, 1 and 2.
        for (auto [name, value] : {std::pair{L"宽", L"400"}, {L"高", L"600"}, {L"筋", L"4C22"}})
        {
            int row = set.InsertRow(0);
            set.SetAsString(_T("name"), row, name);
            set.SetAsString(_T("value"), row, value);
        }
        ASSERT_EQ(grid.LoadGridSet(kLayout), 1);
        // Binding a set with rows focuses cell (0, 0) and tells the holder, so m_focused is not
        // empty when a test body starts. Tests that compare it clear it first.
        grid.SetDataSet(&set);
        grid.SetAllowEdit(TRUE);
    }
    // Built on request, since the grid has no window handle before SetUp has created it.
    GridDriver User() { return GridDriver(grid.m_hWnd); }
    // Takes the data-set row, counted from 1, and reads past the grid: an edit in grid row 1 is
    // checked with Value(2).
    std::wstring Value(int row) { return set.GetAsString(_T("value"), row).GetString(); }
};

TEST_F(DataSetGrid, ShowsDataSetRowRPlusOneInColumnsBoundByFieldName)
{
    GridDriver user = User();
    EXPECT_EQ(user.Texts(), (std::vector<std::vector<std::wstring>>{
                                {L"宽", L"400", L""}, {L"高", L"600", L""}, {L"筋", L"4C22", L""}}));
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetColumn(1)->GetCaption(), CString(_T("值")));
    EXPECT_EQ(grid.GetColumn(1)->GetAlignment(), gaRight);
    EXPECT_EQ(grid.GetColumn(2)->GetAlignment(), gaCenter);
    EXPECT_TRUE(grid.GetColumn(0)->GetReadOnly());
    // Column 1 starts where the 100 pixels of column 0 end and is 80 wide, hence 100 to 180. Row 2
    // has the header and two rows above it.
    EXPECT_EQ(grid.GetCellRect(CGridCell(1, 2)), CRect(100, ZV_GRID_HEADER_HEIGHT + 2 * ZV_GRID_ROW_HEIGHT,
                                                       180, ZV_GRID_HEADER_HEIGHT + 3 * ZV_GRID_ROW_HEIGHT));
    // Off the cells: the header, beyond the last row, right of the last column.
    EXPECT_EQ(grid.GetCellAt(5, 5).Row, -1);
    // Three rows fill the space up to this y, so it is the first pixel below the last row.
    EXPECT_EQ(grid.GetCellAt(5, ZV_GRID_HEADER_HEIGHT + 3 * ZV_GRID_ROW_HEIGHT).Row, -1);
    // The columns end at 100 + 80 + 60 = 240: x = 241 misses them, while 239 still falls in column
    // 2.
    EXPECT_EQ(grid.GetCellAt(241, ZV_GRID_HEADER_HEIGHT + 1).Col, -1);
    EXPECT_EQ(grid.GetCellAt(239, ZV_GRID_HEADER_HEIGHT + 1), CGridCell(2, 0));

    // A set bound later shows its rows; no set shows nothing and stores nothing.
    grid.SetDataSet(nullptr);
    EXPECT_EQ(grid.GetRowCount(), 0);
    CString text = _T("x");
    // Without a set this call has to do nothing. Value(1) reads the set that was bound before, so
    // a write through a stale pointer would show up as "x".
    grid.SetEditText(CGridCell(1, 0), text);
    EXPECT_EQ(Value(1), L"400");
}

TEST_F(DataSetGrid, AClickOpensTheEditorAndEnterStoresTheTypedText)
{
    GridDriver user = User();
    user.Click(1, 1);
    ASSERT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditCell(), CGridCell(1, 1));
    EXPECT_EQ(user.EditText(), L"600");
    user.Type(L"650");
    EXPECT_EQ(Value(2), L"600"); // nothing is stored while the edit is open
    user.PressEnter();
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(Value(2), L"650");
    EXPECT_EQ(user.CellText(1, 1), L"650");
    // The keyboard focus has to return to the grid when the editor closes, or the next arrow key
    // or typed character would not reach it.
    EXPECT_EQ(::GetFocus(), grid.m_hWnd);
    // The holder was asked once, with the cell and the new text.
    ASSERT_EQ(holder.m_notices.size(), 1u);
    EXPECT_EQ(holder.m_notices[0].code, GRIDN_VALIDATE_EDIT);
    EXPECT_EQ(holder.m_notices[0].id, (UINT_PTR)kGridId);
    EXPECT_EQ(holder.m_notices[0].col, 1);
    // Notices carry the grid's row, counted from 0, although the text was stored in data-set row
    // 2.
    EXPECT_EQ(holder.m_notices[0].row, 1);
    EXPECT_EQ(holder.m_notices[0].text, L"650");
}

// Runs the same edit of cell (1, 0), from "400" to "1", once for each way of ending it. The cases
// share one fixture, so each pass of the loop first restores what the previous one changed.
TEST_F(DataSetGrid, EveryWayOfEndingAnEditStoresOnceAndEscapeStoresNothing)
{
    struct Case
    {
        const char* how;
        // Does the one action that ends the edit; "stored" is then the expected value of data-set
        // row 1 and "focusAfter" the cell that should have the grid's focus.
        std::function<void(GridDriver&)> end;
        std::wstring stored;
        CGridCell focusAfter;
    };
    // The edit is in cell (1, 0), so Tab leads to (2, 0) and Down to (1, 1). When the button takes
    // the keyboard focus, the grid still keeps (1, 0) as its focused cell.
    const std::vector<Case> cases = {
        {"Enter", [](GridDriver& u) { u.PressEnter(); }, L"1", CGridCell(1, 0)},
        {"Tab moves to the next cell", [](GridDriver& u) { u.PressKey(VK_TAB); }, L"1", CGridCell(2, 0)},
        {"Down moves a row", [](GridDriver& u) { u.PressKey(VK_DOWN); }, L"1", CGridCell(1, 1)},
        {"a click on another cell", [](GridDriver& u) { u.Click(2, 2); }, L"1", CGridCell(2, 2)},
        {"the focus leaving for a button", [this](GridDriver& u) { u.ClickOn(button.m_hWnd); }, L"1",
         CGridCell(1, 0)},
        {"Escape", [](GridDriver& u) { u.PressEscape(); }, L"400", CGridCell(1, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Without this reset, the Escape case would find the "1" stored by an earlier case instead
        // of "400".
        set.SetAsString(_T("value"), 1, _T("400"));
        holder.m_notices.clear();
        // Moves the focus off the edited cell, so that a focusAfter of (1, 0) is reached by the
        // edit and not left over from the previous case.
        grid.SetCellFocused(CGridCell(0, 0));
        GridDriver user = User();
        user.Edit(1, 0, L"1");
        c.end(user);
        EXPECT_EQ(Value(1), c.stored);
        EXPECT_EQ(grid.GetCellFocused(), c.focusAfter);
        // One notice for a stored edit also rules out a double ending, for instance Enter storing
        // the text and the editor's loss of focus storing it again. Escape must not ask the holder
        // at all.
        EXPECT_EQ(holder.m_notices.size(), c.stored == L"1" ? 1u : 0u);
        // A click on another cell opens that cell's editor: close it without storing.
        grid.CancelEdit();
    }
}

TEST_F(DataSetGrid, TheHolderRefusesOrReplacesAnEditedText)
{
    GridDriver user = User();
    // An answer of 2 makes the grid keep the edit open. An answer of 0, used further down, lets
    // the text through, or the replacement if the holder gives one.
    holder.m_validateAnswer = 2;
    user.Edit(1, 0, L"999");
    user.PressEnter();
    EXPECT_TRUE(user.IsEditing()); // refused: the editor stays open on the text
    EXPECT_EQ(user.EditText(), L"999");
    EXPECT_EQ(Value(1), L"400");

    holder.m_validateAnswer = 0;
    holder.m_validateReplace = _T("500");
    // The editor is still open on "999", so this second Enter asks the holder again. The
    // replacement "500" is what reaches the set, not the typed text.
    user.PressEnter();
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(Value(1), L"500");
}

TEST_F(DataSetGrid, AGridThatRefusesPutsTheStoredValueBackAndKeepsTheEditOpen)
{
    GridDriver user = User();
    user.Edit(1, 0, L"bad");
    // The click first has to end the open edit, which hands "bad" to RefusingGrid::SetEditText. As
    // that refuses, the click must not move the focus to (1, 2) or open an editor there.
    user.Click(1, 2); // leaving for another cell: refused, the focus stays
    EXPECT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditCell(), CGridCell(1, 0));
    EXPECT_EQ(user.EditText(), L"400");
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 0));
    EXPECT_EQ(Value(1), L"400");
    // The edit goes on after the refusal: a new text typed into the same editor is stored in the
    // normal way.
    user.Type(L"410");
    user.PressEnter();
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(Value(1), L"410");
}

TEST_F(DataSetGrid, NoEditorOnAReadOnlyColumnOrWhileEditingIsNotAllowed)
{
    GridDriver user = User();
    user.Click(0, 1);
    // The second click lands on a cell that already has the focus. That must not open an editor
    // either, because column 0 is read-only.
    user.Click(0, 1);
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(0, 1));

    // Column 1 can be edited, so from here on it is this switch, not the column, that keeps a
    // click, a double click and F2 from opening the editor.
    grid.SetAllowEdit(FALSE);
    user.Click(1, 1);
    user.DoubleClick(1, 1);
    user.PressKey(VK_F2);
    EXPECT_FALSE(user.IsEditing());
    // Keys move the focus while no editor is open.
    user.PressKey(VK_RIGHT);
    // The clicks left the focus on (1, 1); Right leads to (2, 1) and Up to (2, 0).
    user.PressKey(VK_UP);
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(2, 0));
}

TEST_F(DataSetGrid, APickListColumnOffersItsListAndThePickedTextIsStoredWhenTheEditEnds)
{
    CStringArray items;
    items.Add(_T("是"));
    items.Add(_T("否"));
    grid.GetColumn(2)->SetEditStyle(gePickList);
    grid.GetColumn(2)->SetPickList(items);
    GridDriver user = User();
    user.StartEdit(2, 1);
    user.ClickEditButton();
    EXPECT_TRUE(user.IsListDropped());
    EXPECT_EQ(user.ListItems(), (std::vector<std::wstring>{L"是", L"否"}));
    user.PickFromList(L"否");
    EXPECT_FALSE(user.IsListDropped());
    EXPECT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditText(), L"否");
    // Picking must give the focus back to the editor: Enter is sent next and has to end this edit.
    // Until then the picked text is in the editor and not in the set.
    EXPECT_EQ(::GetFocus(), grid.GetEditWnd()->m_hWnd);
    user.PressEnter();
    EXPECT_EQ(set.GetAsString(_T("note"), 2), CString(_T("否")));
}

TEST_F(DataSetGrid, TheButtonOfAnEditBoxWithAButtonTellsTheHolder)
{
    grid.GetColumn(2)->SetEditStyle(geEllipsis);
    GridDriver user = User();
    user.StartEdit(2, 2);
    user.ClickEditButton();
    // The button's notice is the single one. No validation is asked for, since pressing the button
    // does not end the edit.
    EXPECT_EQ(holder.Codes(), (std::vector<int>{GRIDN_EDITBUTTON}));
    EXPECT_EQ(holder.m_notices[0].row, 2);
    EXPECT_TRUE(user.IsEditing());
    EXPECT_FALSE(user.IsListDropped());
}

TEST_F(DataSetGrid, TheHolderHearsWhichCellGotTheFocusAndWhichWasDoubleClicked)
{
    // Drops the entry that binding the set in SetUp left behind.
    holder.m_focused.clear();
    // With editing off the clicks open no editor, so no validation notice can mix with the
    // double-click notice in Codes().
    grid.SetAllowEdit(FALSE);
    GridDriver user = User();
    user.Click(2, 1);
    user.PressKey(VK_DOWN);
    user.DoubleClick(0, 0);
    // The double click adds (0, 0) once, and Down from (2, 1) adds (2, 2).
    EXPECT_EQ(holder.m_focused, (std::vector<CGridCell>{CGridCell(2, 1), CGridCell(2, 2), CGridCell(0, 0)}));
    EXPECT_EQ(holder.Codes(), (std::vector<int>{GRIDN_CELL_DBLCLICK}));
    EXPECT_EQ(holder.m_notices[0].col, 0);
    EXPECT_EQ(holder.m_notices[0].row, 0);

    // Binding a set with rows focuses its first cell; a set without rows focuses none.
    holder.m_focused.clear();
    NDataModelDataSet empty;
    grid.SetDataSet(&empty);
    EXPECT_TRUE(holder.m_focused.empty());
    // Besides checking the first cell, this takes the grid off the local empty set before that set
    // goes out of scope.
    grid.SetDataSet(&set);
    EXPECT_EQ(holder.m_focused, (std::vector<CGridCell>{CGridCell(0, 0)}));
}

TEST_F(DataSetGrid, SetCursorFocusesACellOfTheGridAndTellsTheHolder)
{
    holder.m_focused.clear();
    grid.SetCursor(CGridCell(1, 2), 1, 1);
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 2));
    // The rows are 0 to 2, so row 3 is the first one outside. A refused move must leave m_focused
    // alone too, which the last check shows with its single entry.
    grid.SetCursor(CGridCell(0, 3), 1, 1); // past the rows: the cursor stays
    grid.SetCursor(CGridCell(-1, 0), 0, 0);
    EXPECT_EQ(grid.GetCellFocused(), CGridCell(1, 2));
    EXPECT_EQ(holder.m_focused, (std::vector<CGridCell>{CGridCell(1, 2)}));
}

TEST_F(DataSetGrid, WhileTheGridHoldsTheMouseItsEditorAndListStillWorkAndAClickOutsideEndsTheEdit)
{
    CStringArray items;
    items.Add(_T("甲"));
    items.Add(_T("乙"));
    grid.GetColumn(2)->SetEditStyle(gePickList);
    grid.GetColumn(2)->SetPickList(items);
    GridDriver user = User();
    user.StartEdit(2, 0);
    // Capture is taken after the editor has opened. Windows then sends mouse input to the grid's
    // window even when the pointer is over the editor or the list, so the grid has to see to it
    // that they still get their clicks.
    grid.SetCapture();
    user.PickFromList(L"乙");
    EXPECT_EQ(user.EditText(), L"乙");
    user.ClickOn(button.m_hWnd); // the grid gets the click, beside its cells
    EXPECT_FALSE(user.IsEditing());
    EXPECT_EQ(set.GetAsString(_T("note"), 1), CString(_T("乙")));
    ::ReleaseCapture();
}

TEST_F(DataSetGrid, TypingOnAFocusedCellStartsItsEditWithTheCharacter)
{
    GridDriver user = User();
    // Sets the cell without a click, because a click would open the editor and the character would
    // then go to it and not to the grid.
    grid.SetCellFocused(CGridCell(1, 2));
    grid.SetFocus();
    ::PostMessageW(grid.m_hWnd, WM_CHAR, L'7', 0);
    // The message was posted, so it is handled here and not before. The editor opens with "7" in
    // place of the stored "4C22", not with the character added to it.
    Win32::PumpMessages();
    ASSERT_TRUE(user.IsEditing());
    EXPECT_EQ(user.EditText(), L"7");
    user.PressEnter();
    EXPECT_EQ(Value(3), L"7");
}

TEST_F(DataSetGrid, PaintingRecordsTheLibraryColoursAndTheFocusedCellIsHighlightedWhileTheGridHasTheFocus)
{
    GridDriver user = User();
    grid.SetCellFocused(CGridCell(1, 1));
    ::SetFocus(button.m_hWnd);
    // Cell (1, 1) is the focused cell here, but the button has the keyboard focus, so it is
    // painted like an ordinary cell.
    EXPECT_EQ(user.CellBackground(1, 1), 0xFFFFFFu);
    EXPECT_EQ(user.CellTextColor(1, 1), 0x000000u);
    grid.SetFocus();
    EXPECT_EQ(user.CellBackground(1, 1), 0xD77800u);
    EXPECT_EQ(user.CellTextColor(1, 1), 0xFFFFFFu);
    // The highlight belongs to the focused cell alone; the cell above it in the same column stays
    // plain.
    EXPECT_EQ(user.CellBackground(1, 0), 0xFFFFFFu);
}

TEST(GridLayout, ALayoutNamesTheColumnsAndATextThatIsNoLayoutChangesNothing)
{
    // This grid has no window: loading a layout and asking for columns has to work before Create.
    CGridCtrlForDataSet grid;
    EXPECT_EQ(grid.LoadGridSet(kLayout), 1);
    ASSERT_EQ(grid.GetColCount(), 3);
    // The name is kept as the layout spells it; matching it to the field "value" is left to the
    // lookup.
    EXPECT_EQ(grid.GetFieldName(1), CString(_T("VALUE")));
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 100);
    // In turn: an element that is not closed, a wrong root, text that is not XML, and a right root
    // without a header face. Each returns 0 and leaves the three columns loaded above.
    for (const wchar_t* bad : {L"<GridSet>", L"<Other/>", L"not xml", L"<GridSet/>"})
    {
        EXPECT_EQ(grid.LoadGridSet(bad), 0) << Utf8(std::wstring(bad));
        EXPECT_EQ(grid.GetColCount(), 3);
    }
    EXPECT_EQ(
        grid.LoadGridSet(_T("<GridSet><GridHeaderFace><Section Caption=\"a\"/></GridHeaderFace></GridSet>")),
        1);
    ASSERT_EQ(grid.GetColCount(), 1);
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), ZV_GRID_DEFAULT_COL_WIDTH);
    // An empty text is not an error, unlike the refused ones above: it returns 1 and removes the
    // columns.
    EXPECT_EQ(grid.LoadGridSet(_T("")), 1);
    EXPECT_EQ(grid.GetColCount(), 0);
}

namespace
{
// Opens the two list arrays of the base class to the test. They run in parallel: the value at an
// index belongs to the text at the same index.
class ListGrid : public CGridCtrlForDataSet
{
public:
    std::vector<std::wstring> Texts() const { return Of(m_arrListText); }
    std::vector<std::wstring> Values() const { return Of(m_arrListValue); }

private:
    // Copies into a std::vector, which gtest can compare as a whole and print when a check fails.
    static std::vector<std::wstring> Of(const CStringArray& a)
    {
        std::vector<std::wstring> out;
        for (INT_PTR i = 0; i < a.GetSize(); ++i)
            out.emplace_back(a.GetAt(i).GetString());
        return out;
    }
};
} // namespace

TEST(GridPickList, AListStringFillsTheDisplayAndValueArraysInOrder)
{
    struct Case
    {
        const wchar_t* list;
        std::vector<std::wstring> texts;
        std::vector<std::wstring> values;
    };
    // Entries end at ";" and empty ones are skipped. The first backslash parts text from value, so
    // 独\a\b gives the value a\b. An entry without a backslash is its own value (无值), while one
    // ending in a backslash has an empty value (单).
    const Case cases[] = {
        {L"是\\1;否\\0", {L"是", L"否"}, {L"1", L"0"}},
        {L"＝\\＝;＜\\＜;＞\\＞;≠\\≠;", {L"＝", L"＜", L"＞", L"≠"}, {L"＝", L"＜", L"＞", L"≠"}},
        {L"取层高\\$cg;;单\\", {L"取层高", L"单"}, {L"$cg", L""}},
        {L"独\\a\\b;无值", {L"独", L"无值"}, {L"a\\b", L"无值"}},
        {L"", {}, {}},
    };
    // One grid serves all cases, so each SetListValue has to replace the previous list; the last
    // case, an empty string, must leave both arrays empty.
    ListGrid grid;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.list)));
        grid.SetListValue(c.list);
        EXPECT_EQ(grid.Texts(), c.texts);
        EXPECT_EQ(grid.Values(), c.values);
    }
    grid.SetListValue(_T("是\\1;否\\0"));
    EXPECT_EQ(grid.GetListValue(_T("否")), CString(_T("0")));
    // A text that is not in the list comes back unchanged.
    EXPECT_EQ(grid.GetListValue(_T("也许")), CString(_T("也许")));
    grid.FreeGridList();
    EXPECT_TRUE(grid.Texts().empty());
}
