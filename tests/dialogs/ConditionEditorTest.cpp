// The condition table editor through its two launchers: a rule text of conditions on the
// width B and the rebar that applies, one grid row per entry. Typed conditions follow the
// tie-bar rule's grammar with every number a whole number or a rebar sample, values are
// picked or written in rebar notation, both stored upper-cased; entries holding "&&" go
// back as they came, before the rows.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "resource.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
using Rows = std::vector<std::vector<std::wstring>>;
// Message box text queued for the cases whose typed text must be refused. The scripted user is
// given it only when the expected stored text is empty.
constexpr const wchar_t* kInvalid = L"输入不合法!请重新输入。";
// Two records split by ";", each with two cells split by "$". The last test passes the first
// record alone and gets a grid without rows, so the second record matters even though its values
// are not checked here.
constexpr const wchar_t* kDefinition = L"条件$配筋;B>350$C8@200";
// Entries are split by ";", and each is a pair split by a backslash. Both halves are the same
// text, so the drop-down shows 直径同箍筋, 6 and 8 whichever half is used.
constexpr const wchar_t* kPickList = L"直径同箍筋\\直径同箍筋;6\\6;8\\8";
// Opens as two rows: "B<=350" with "6", and "B>350" with "C8@400". Tests that expect row 0 or a
// row count of two rely on this text.
constexpr const wchar_t* kRule = L"B<=350$6;B>350$C8@400";

// Types the text into the cell's editor and presses Enter; a refused text leaves the
// editor open, and the user cancels the edit with Escape. True when the grid took it.
bool Enter(GridDriver grid, int col, int row, const std::wstring& text)
{
    grid.Edit(col, row, text);
    grid.PressEnter();
    // An editor that is still open after Enter is the sign of a refusal, so the helper needs no
    // look at the message box.
    if (!grid.IsEditing())
        return true;
    // Ends the edit without storing it, which lets the caller compare the cell with its former
    // text.
    grid.PressEscape();
    return false;
}

// Gives the control's rectangle relative to the dialog's client area, so that it can be compared
// with positions in dialog units such as a top margin of 7.
RECT ClientRectOf(HWND dialog, HWND control)
{
    RECT r{};
    ::GetWindowRect(control, &r);
    // GetWindowRect answers in screen coordinates. Without this conversion the result would shift
    // with the place where the dialog happens to open.
    CWnd::FromHandle(dialog)->ScreenToClient(&r);
    return r;
}
} // namespace

class ConditionEditor : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own session.
    HostSession host;
};

// Each case opens a new dialog on kRule and edits row 0, so no case sees what an earlier one
// typed.
TEST_F(ConditionEditor, TypedEntriesAreCheckedAndStoredUpperCased)
{
    struct Case
    {
        const char* what;
        int col;
        std::wstring typed;
        std::wstring stored; // empty: refused with the message
    };
    // The names speak of the pieces around B. "350>=B>200" leaves "350>=" and ">200", while "B>5"
    // leaves just ">5", two characters, and is refused. In "B3>50" the operator does not stand
    // next to B, and in "B>=35.5" the number has a decimal point.
    const Case cases[] = {
        {"lower-case b", 0, L"b>350", L"B>350"},
        {"no B: one piece", 0, L">=350", L">=350"},
        {"a range", 0, L"350>=B>200", L"350>=B>200"},
        {"B written three times", 0, L"B>100B<200B>=300", L""},
        {"a blank beside the operator", 0, L"B >= 350", L""},
        {"a number that is no whole number", 0, L"B>=35.5", L""},
        {"a piece shorter than three", 0, L"B>5", L""},
        {"an operator inside the piece", 0, L"B3>50", L""},
        {"no operator", 0, L"B350", L""},
        {"the stored text in lower case", 0, L"b<=350", L"B<=350"},
        {"a value from the pick list", 1, L"直径同箍筋", L"直径同箍筋"},
        {"a value in notation, lower case", 1, L"c8@200", L"C8@200"},
        {"a value with two spacings", 1, L"A10@100/200", L"A10@100/200"},
        {"a grade and diameter", 1, L"c10", L"C10"},
        {"a whole number", 1, L"10", L"10"},
        {"a value in no notation", 1, L"abc", L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CONDITIONPZ,
                          [&](DialogDriver& d)
                          {
                              GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                              // Read before typing, because a refused edit must leave this text:
                              // "B<=350" in column 0, "6" in column 1.
                              const std::wstring before = grid.CellText(c.col, 0);
                              EXPECT_EQ(Enter(grid, c.col, 0, c.typed), !c.stored.empty());
                              EXPECT_EQ(grid.CellText(c.col, 0), c.stored.empty() ? before : c.stored);
                              d.PressCancel();
                          });
        // The box appears while the dialog's script is running, so it is queued after the dialog
        // and before the launcher call that sets both off.
        if (c.stored.empty())
            user.ExpectMessageBox(kInvalid);
        // The script runs inside this modal call, which is why the lambda may capture the loop
        // variable and the locals by reference. The returned text is not checked, as every case
        // ends with cancel.
        SL_UIFunction::GetLJPZDlg(_T("p"), kRule, kDefinition, kPickList);
    }
}

TEST_F(ConditionEditor, OkJoinsTheRowsKeepsTheKeptEntriesFirstAndCancelKeepsTheCallersText)
{
    struct Case
    {
        const char* what;
        std::wstring rule;
        // The rows the dialog must show on opening, before anything is edited.
        Rows grid;
        bool ok;
        std::wstring result;
    };
    // In the second case the rule's three entries open as two rows. On OK "&&x$1" moves from the
    // middle to the front, so the text changes although the user edited nothing. In the third case
    // the "9" has no column to go to and is lost on OK.
    const Case cases[] = {
        {"two entries", kRule, {{L"B<=350", L"6"}, {L"B>350", L"C8@400"}}, true, kRule},
        {"an entry with \"&&\" is not shown and goes back first",
         L"B<=350$6;&&x$1;B>350$8",
         {{L"B<=350", L"6"}, {L"B>350", L"8"}},
         true,
         L"&&x$1;B<=350$6;B>350$8"},
        {"cells beyond the columns are dropped", L"B<=350$6$9", {{L"B<=350", L"6"}}, true, L"B<=350$6"},
        {"no entries", L"", {}, true, L""},
        {"cancel", kRule, {{L"B<=350", L"6"}, {L"B>350", L"C8@400"}}, false, kRule},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CONDITIONPZ,
                          [&](DialogDriver& d)
                          {
                              GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                              EXPECT_EQ(grid.Texts(), c.grid);
                              // The cancel case needs a change to discard, since an untouched
                              // dialog would give kRule back on OK as well. Here "6" becomes "8"
                              // in the grid, yet the result must still say "B<=350$6". The check
                              // for an empty grid keeps the edit off a row that does not exist.
                              if (!c.ok && !c.grid.empty())
                              {
                                  EXPECT_TRUE(Enter(grid, 1, 0, L"8"));
                              }
                              c.ok ? d.PressOK() : d.PressCancel();
                          });
        // Copying the result into a wstring makes the comparison one of characters, not of
        // pointers.
        EXPECT_EQ(std::wstring(SL_UIFunction::GetLJPZDlg(_T(""), c.rule.c_str(), kDefinition, kPickList)),
                  c.result);
    }
}

TEST_F(ConditionEditor, AddedRowsMustBeFilledBeforeOk)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CONDITIONPZ,
                      [](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          d.Click(IDC_BUTTON_ADDROW);
                          // Two rows from kRule plus the added one. The assertion guards the edits
                          // of row index 2 below, and on failure it leaves the lambda, not the
                          // test body.
                          ASSERT_EQ(grid.Texts().size(), 3u);
                          EXPECT_TRUE(Enter(grid, 0, 2, L"B>500"));
                          d.PressOK(); // row 3 has no value yet: the dialog stays
                          EXPECT_TRUE(::IsWindowVisible(d.Handle()));
                          EXPECT_TRUE(Enter(grid, 1, 2, L"10"));
                          d.PressOK();
                      });
    // The message counts rows from 1, so 第3行 is the row with index 2 in the grid calls.
    user.ExpectMessageBox(L"第3行存在空值");
    // The added row is joined last, after the two entries that were already there.
    EXPECT_EQ(std::wstring(SL_UIFunction::GetLJPZDlg(_T(""), kRule, kDefinition, kPickList)),
              L"B<=350$6;B>350$C8@400;B>500$10");
    // Exactly one box shows that the second OK passed without a complaint. The assertion also
    // keeps the index below within range.
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    // The mask takes out the icon bits, so the check does not depend on which buttons the box has.
    EXPECT_EQ(user.MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
}

TEST_F(ConditionEditor, DeletingAsksFirst)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CONDITIONPZ,
                      [](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          // Puts the current cell in the first row, the one the delete button is
                          // then expected to remove.
                          grid.Click(0, 0);
                          d.Click(IDC_BUTTON_DELROW); // answered no
                          EXPECT_EQ(grid.Texts().size(), 2u);
                          d.Click(IDC_BUTTON_DELROW); // answered yes
                          EXPECT_EQ(grid.Texts(), (Rows{{L"B>350", L"C8@400"}}));
                          // After the deletion the current row is still 0, which is now the former
                          // second row. The next click on delete therefore removes it without
                          // another selection.
                          EXPECT_EQ(grid.Object()->GetRow(), 0);
                          d.Click(IDC_BUTTON_DELROW);
                          EXPECT_TRUE(grid.Texts().empty());
                          d.Click(IDC_BUTTON_DELROW); // nothing left: no question
                          d.PressOK();
                      });
    // Three answers for four clicks on delete: no, yes, yes. The count of three boxes below proves
    // that the fourth click asked nothing.
    user.ExpectMessageBox(L"是否确定删除此行", IDNO)
        .ExpectMessageBox(L"是否确定删除此行", IDYES)
        .ExpectMessageBox(L"是否确定删除此行", IDYES);
    // Emptying the grid and pressing OK gives an empty text, not the caller's rule.
    EXPECT_EQ(std::wstring(SL_UIFunction::GetLJPZDlg(_T(""), kRule, kDefinition, kPickList)), L"");
    const auto boxes = user.MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Compared whole, so an added flag such as another default button would fail the test.
    EXPECT_EQ(boxes[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(ConditionEditor, EachLauncherHasItsCaptionConditionsAndHint)
{
    struct Case
    {
        bool slab;
        std::wstring caption;
        std::vector<std::wstring> conditions;
        bool hint;
    };
    const Case cases[] = {
        {false,
         L"拉筋配置",
         {L"B>350", L"B>=350", L"B<350", L"B<=350", L"B<350", L"350>=B>200", L"350>B>=200"},
         false},
        {true,
         L"分布钢筋配置",
         {L"B<=100", L"100<B<=120", L"100<B<=150", L"B>100", L"B>120", L"B>150"},
         true},
    };
    // Both launchers get the same rule, definition and pick list, so the differences found below
    // come from the launcher itself.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.slab ? "GetFBJDlg" : "GetLJPZDlg");
        ScriptedUser user;
        user.ExpectDialog(
            IDD_DIALOG_CONDITIONPZ,
            [&](DialogDriver& d)
            {
                EXPECT_EQ(d.Caption(), c.caption);
                GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                // The drop-down button belongs to the cell's editor, so the edit has to be started
                // before the button can be clicked.
                grid.StartEdit(0, 0);
                grid.ClickEditButton();
                EXPECT_EQ(grid.ListItems(), c.conditions);
                grid.PressEscape();
                grid.StartEdit(1, 0);
                grid.ClickEditButton();
                EXPECT_EQ(grid.ListItems(), (std::vector<std::wstring>{L"直径同箍筋", L"6", L"8"}));
                grid.PressEscape();
                grid.PressEscape();
                const RECT g = ClientRectOf(d.Handle(), d.Control(IDC_GRID_JSPZ));
                EXPECT_EQ(d.IsVisible(IDC_STATIC_HINT), c.hint);
                // With the hint shown the grid is 85 dialog units high. Without it the grid starts
                // at 7 units and reaches down to the hint's bottom edge, taking over its room.
                if (c.hint)
                {
                    EXPECT_EQ(d.Text(IDC_STATIC_HINT), L"* 板厚(B)输入格式:整数或整数范围,范围不允许重叠。");
                    EXPECT_EQ(g.bottom - g.top, DialogUnitsToPixelsY(85));
                }
                else
                {
                    // The hint control still exists when it is hidden, so its rectangle can be
                    // read and serves as the mark for the grid's lower edge.
                    const RECT h = ClientRectOf(d.Handle(), d.Control(IDC_STATIC_HINT));
                    EXPECT_EQ(g.bottom, h.bottom);
                    EXPECT_EQ(g.top, DialogUnitsToPixelsY(7));
                }
                d.PressCancel();
            });
        c.slab ? SL_UIFunction::GetFBJDlg(_T(""), kRule, kDefinition, kPickList)
               : SL_UIFunction::GetLJPZDlg(_T(""), kRule, kDefinition, kPickList);
    }
}

TEST_F(ConditionEditor, ADefinitionOfOneRecordLeavesTheGridUnboundAndOkKeepsTheText)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CONDITIONPZ,
                      [](DialogDriver& d)
                      {
                          // kRule has two entries, but with the headings as the sole record none
                          // of them becomes a row.
                          EXPECT_TRUE(d.Grid(IDC_GRID_JSPZ).Texts().empty());
                          d.PressOK();
                      });
    // An empty grid here must not be read as "all rows deleted": the same OK that gives an empty
    // text in the deletion test has to give kRule back unchanged.
    EXPECT_EQ(std::wstring(SL_UIFunction::GetLJPZDlg(_T(""), kRule, _T("条件$配筋"), kPickList)), kRule);
}
