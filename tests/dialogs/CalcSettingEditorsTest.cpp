// The calculation-setting table editors through their launchers: a definition and a
// values text shown as a grid, every entry checked as the user types it, and the values
// written back in the form the other modules store. The keys of the written rows come
// from the values rows that are no check-box rows, in order, so that a check-box row or
// extra rows anywhere in the values shift no key.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "resource.h"

#include "CommonUiLib/CConst_RegManager.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
using Rows = std::vector<std::vector<std::wstring>>;
// Expected when an entry is refused aloud; kBadValues below is expected at opening, when the
// values have fewer rows than the definition asks for.
constexpr const wchar_t* kInvalid = L"输入不合法!请重新输入。";
constexpr const wchar_t* kBadValues = L"参数有误，请点击恢复默认值！";

// One user edit: typed into the cell's editor, or picked from its list, then Enter.
struct Entry
{
    // Both count from 0, and row counts data rows without the headings: {1, 0} in r1$5$6;r2$7$8 is
    // the cell holding 5.
    int col, row;
    std::wstring text;
    bool pick = false;
};

// Types (or picks) the entry and ends the edit; a refused entry leaves the editor open on
// it, and the user then cancels the edit with Escape. True when the grid took it.
bool Enter(GridDriver grid, const Entry& e)
{
    // A pick goes through the cell's drop-down list, so its text must be one of the listed display
    // texts; typed text may be anything, which is how the refusals are provoked.
    if (e.pick)
        grid.Pick(e.col, e.row, e.text);
    else
        grid.Edit(e.col, e.row, e.text);
    grid.PressEnter();
    // The closed editor is the sign of acceptance. A message box plays no part in the result,
    // because an entry can also be refused without one.
    if (!grid.IsEditing())
        return true;
    // Without the Escape the refused text would stay in an open editor, and the next step of the
    // script, another entry or OK, would meet it.
    grid.PressEscape();
    return false;
}
} // namespace

class CalcSettingEditors : public ::testing::Test
{
protected:
    HostSession host;
    // The registry is a process-wide instance, so a word registered by one test would still be
    // known in the next; EditsComeBackInTheWrittenForm passes the same mode word without
    // registering it. TearDown runs before the members are destroyed, so the host session still
    // exists here.
    void TearDown() override { CSpecConst_RegManager::Instance()->ResetSpecConst(); }
};

// Runs each case through the launcher without touching a cell: the opening state is asserted
// inside the dialog script, the written text after the launcher returns.
TEST_F(CalcSettingEditors, ShowsTheValuesOverTheDefinitionAndWritesThemBackWithTheValuesKeys)
{
    // Rows are parted by ';' and cells by '$'. The first row gives the column headings, each later
    // one a key and its default values; a row starting with && describes the check box instead of
    // a grid row.
    const std::wstring def = L"a$b$c;r1$1$2;r2$3$4";
    const std::wstring defCheck = def + L";&&x";
    struct Case
    {
        const char* what;
        std::wstring definition, values;
        Rows grid; // empty: the grid stays unbound
        // A definition without an && row hides the box, except when it consists of the headings
        // alone: then the box stays visible as the template has it.
        bool boxShown;
        // The caption comes from the && row of the values, not of the definition: &&x defined and
        // &&Y$1 stored shows Y, ticked. With no such row in the values the template's own caption
        // stays.
        std::wstring boxCaption;
        bool boxChecked;
        std::wstring message; // shown at opening, if any
        // With too few values rows OK writes the definition's defaults: r1$5$6 against two defined
        // rows gives r1$1$2;r2$3$4. Where the definition has a check box its row is written first,
        // wherever it stood: r1$5$6;r2$7$8;&&Y$0 comes back as &&Y$0;r1$5$6;r2$7$8.
        std::wstring result;  // after OK unchanged
    };
    const Case cases[] = {
        {"plain",
         def,
         L"r1$5$6;r2$7$8",
         {{L"r1", L"5", L"6"}, {L"r2", L"7", L"8"}},
         false,
         L"选中1",
         false,
         L"",
         L"r1$5$6;r2$7$8"},
        {"with the check box",
         defCheck,
         L"&&Y$1;r1$5$6;r2$7$8",
         {{L"r1", L"5", L"6"}, {L"r2", L"7", L"8"}},
         true,
         L"Y",
         true,
         L"",
         L"&&Y$1;r1$5$6;r2$7$8"},
        {"keys of the values differ: the grid shows the definition's, OK writes the values'",
         def,
         L"k1$5$6;k2$7$8",
         {{L"r1", L"5", L"6"}, {L"r2", L"7", L"8"}},
         false,
         L"选中1",
         false,
         L"",
         L"k1$5$6;k2$7$8"},
        {"a check-box row the definition lacks: hidden, and the last row keeps its defaults",
         def,
         L"&&Y$1;r1$5$6;r2$7$8",
         {{L"r1", L"5", L"6"}, {L"r2", L"3", L"4"}},
         false,
         L"Y",
         true,
         L"",
         L"r1$5$6;r2$3$4"},
        {"the check-box row last: no key shifts",
         defCheck,
         L"r1$5$6;r2$7$8;&&Y$0",
         {{L"r1", L"5", L"6"}, {L"r2", L"7", L"8"}},
         true,
         L"Y",
         false,
         L"",
         L"&&Y$0;r1$5$6;r2$7$8"},
        {"more values rows than grid rows: no key shifts",
         def,
         L"r1$5$6;r2$7$8;r3$9$9",
         {{L"r1", L"5", L"6"}, {L"r2", L"7", L"8"}},
         false,
         L"选中1",
         false,
         L"",
         L"r1$5$6;r2$7$8"},
        {"too few values rows", def, L"r1$5$6", {}, false, L"选中1", false, kBadValues, L"r1$1$2;r2$3$4"},
        {"a check-box definition and values without the check-box row: too few",
         defCheck,
         L"r1$5$6;r2$7$8",
         {},
         true,
         L"选中1",
         false,
         kBadValues,
         L"&&选中1$0;r1$1$2;r2$3$4"},
        {"a one-row definition: no columns, and no check-box part for the template's box",
         L"a$b$c",
         L"r1$5$6",
         {},
         true,
         L"选中1",
         false,
         L"",
         L""},
        {"a one-row grid", L"a$b;r1$1", L"r1$5", {{L"r1", L"5"}}, false, L"选中1", false, L"", L"r1$5"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        // Scripted before the launcher is called, like the dialog itself, because the call does
        // not return until the dialog has been closed.
        if (!c.message.empty())
            user.ExpectMessageBox(c.message);
        user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"计算配置");
                              EXPECT_FALSE(d.IsVisible(IDC_BUTTON_GETDJXS));
                              EXPECT_EQ(d.IsVisible(IDC_CHECK_JSPZ), c.boxShown);
                              EXPECT_EQ(d.Text(IDC_CHECK_JSPZ), c.boxCaption);
                              EXPECT_EQ(d.IsChecked(IDC_CHECK_JSPZ), c.boxChecked);
                              GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                              EXPECT_EQ(grid.Texts(), c.grid);
                              // An unbound grid has no columns, so the column checks apply just to
                              // cases that expect rows.
                              if (!c.grid.empty())
                              {
                                  CVirtualGridCtrl* g = grid.Object();
                                  // Fatal on a mismatch, so that GetColumn(0) below is not asked
                                  // of a grid with the wrong columns.
                                  ASSERT_EQ(g->GetColCount(), (int)c.grid[0].size());
                                  EXPECT_EQ(g->GetColumn(0)->GetCaption(), CString(_T("a")));
                                  EXPECT_EQ(g->GetColumn(0)->GetWidth(), 120);
                                  EXPECT_EQ(g->GetFixedCount(), 1);
                                  EXPECT_TRUE(g->GetAllowEdit());
                              }
                              d.PressOK();
                          });
        // The launcher takes the mode word first, then the values, then the definition, the
        // reverse of the order in Case. All are strings, so a swap would compile.
        const CString result = SL_UIFunction::GetJSPZDlg(_T(""), c.values.c_str(), c.definition.c_str());
        EXPECT_EQ(std::wstring(result), c.result);
    }
}

// Changes both a cell and the check box before leaving, so that a leaked edit would show: written
// back, the text would read &&Y$0;r1$9$6 instead of the one passed in.
TEST_F(CalcSettingEditors, CancelAndTheCloseBoxGiveTheValuesBackAsTheyCame)
{
    for (bool closeBox : {false, true})
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                          [&](DialogDriver& d)
                          {
                              EXPECT_TRUE(Enter(d.Grid(IDC_GRID_JSPZ), {1, 0, L"9"}));
                              d.SetCheck(IDC_CHECK_JSPZ, false);
                              closeBox ? d.Close() : d.PressCancel();
                          });
        EXPECT_EQ(std::wstring(SL_UIFunction::GetJSPZDlg(_T(""), _T("&&Y$1;r1$5$6"), _T("a$b$c;r1$1$2;&&x"))),
                  L"&&Y$1;r1$5$6");
    }
}

// One entry per case against the same two-row grid, with the refusal, the cell's text and the
// number of message boxes checked separately.
TEST_F(CalcSettingEditors, EntriesAreCheckedByModeStrictnessAndPickList)
{
    // Must be registered before the dialog opens. The registered text is a sample of a form, not a
    // literal: C8@200 is taken under this mode word although A6.5@100 was registered, and refused
    // under an empty one.
    CSpecConst_RegManager::Instance()->RegistSpecConst(_T("gjgg"), _T("$A6.5@100$"));
    struct Case
    {
        const char* what;
        std::wstring mode;
        int strict;
        // Items are parted by ';', each either a display text, a backslash and a stored value, or
        // a plain text. Empty means the cells have no list.
        std::wstring pickList;
        Entry entry;
        bool taken;
        // Kept apart from taken because a refusal can be silent: the number 12 in the key column
        // under strict checking is not taken, yet no box appears.
        bool message;
    };
    // The cases pair up so that one condition differs. Under dtsz, abc is refused in row 0 and
    // taken in row 1; C8@200 and 4C12 pass in row 0 where the plain number 12 does not. With a
    // pick list the number 3 passes although it is not listed, while maybe is refused.
    const Case cases[] = {
        {"strict: a number", L"", 1, L"", {1, 0, L"12.5"}, true, false},
        {"strict: no special value", L"", 1, L"", {1, 1, L"abc"}, false, true},
        {"strict: the key column, a number: refused silently", L"", 1, L"", {0, 0, L"12"}, false, false},
        {"strict: the key column, no special value", L"", 1, L"", {0, 0, L"abc"}, false, true},
        {"strict: a sample of the mode word", L"gjgg", 1, L"", {2, 1, L"C8@200"}, true, false},
        {"strict: that sample under another mode word", L"", 1, L"", {2, 1, L"C8@200"}, false, true},
        {"dtsz: the first row must be notation", L"dtsz", 0, L"", {1, 0, L"abc"}, false, true},
        {"dtsz: notation with a spacing", L"dtsz", 0, L"", {1, 0, L"C8@200"}, true, false},
        {"dtsz: notation with a count", L"dtsz", 0, L"", {2, 0, L"4C12"}, true, false},
        {"dtsz: a number is no notation", L"dtsz", 0, L"", {1, 0, L"12"}, false, true},
        {"dtsz: later rows take any text without a pick list", L"dtsz", 0, L"", {1, 1, L"abc"}, true, false},
        {"not strict: the key column may change", L"", 0, L"", {0, 1, L"k9"}, true, false},
        {"pick list: a display text", L"", 0, L"是\\1;否\\0", {1, 0, L"否", true}, true, false},
        {"pick list: a number passes as special", L"", 0, L"是\\1;否\\0", {1, 0, L"3"}, true, false},
        {"pick list: a stored value is no display text", L"", 0, L"是\\1;否\\0", {1, 0, L"1x"}, false, true},
        {"pick list: any other text", L"", 0, L"是\\1;否\\0", {2, 1, L"maybe"}, false, true},
        {"pick list of plain items", L"", 0, L"甲;乙", {2, 1, L"乙", true}, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(
            IDD_DIALOG_BJJSSZ,
            [&](DialogDriver& d)
            {
                GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                if (!c.pickList.empty())
                {
                    // Opens the list and backs out again before the real entry, which shows that
                    // the button works and that the entry starts from a closed editor.
                    grid.StartEdit(1, 0);
                    grid.ClickEditButton();
                    EXPECT_TRUE(grid.IsListDropped());
                    grid.PressEscape(); // the list closes
                    grid.PressEscape(); // the edit is cancelled
                }
                EXPECT_EQ(Enter(grid, c.entry), c.taken);
                // a refused entry leaves the cell as it was
                const std::wstring before = c.entry.col == 0   ? (c.entry.row ? L"r2" : L"r1")
                                            : c.entry.row == 0 ? (c.entry.col == 1 ? L"5" : L"6")
                                                               : (c.entry.col == 1 ? L"7" : L"8");
                // The expected old text is worked out from the values r1$5$6;r2$7$8: column 0
                // gives the row's key, and a refused entry at {2, 1} must leave 8.
                EXPECT_EQ(grid.CellText(c.entry.col, c.entry.row), c.taken ? c.entry.text : before);
                d.PressOK();
            });
        if (c.message)
            user.ExpectMessageBox(kInvalid);
        SL_UIFunction::GetJSPZDlg(c.mode.c_str(), _T("r1$5$6;r2$7$8"), _T("a$b$c;r1$1$2;r2$3$4"),
                                  c.pickList.c_str(), c.strict);
        // Catches an unexpected box as well as a missing one, which is what proves the silent
        // refusal silent.
        EXPECT_EQ(user.MessageBoxes().size(), c.message ? 1u : 0u);
    }
}

// Follows one session to the written text: 9 replaces 5, the refused x leaves 8 in place until
// 10.5 replaces it, and the cleared box turns its $1 into $0 while its caption stays.
TEST_F(CalcSettingEditors, EditsComeBackInTheWrittenForm)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ,
                      [](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          EXPECT_TRUE(Enter(grid, {1, 0, L"9"}));
                          EXPECT_FALSE(Enter(grid, {2, 1, L"x"}));
                          EXPECT_TRUE(Enter(grid, {2, 1, L"10.5"}));
                          d.SetCheck(IDC_CHECK_JSPZ, false);
                          d.PressOK();
                      });
    user.ExpectMessageBox(kInvalid);
    EXPECT_EQ(std::wstring(SL_UIFunction::GetJSPZDlg(_T("gjgg"), _T("&&按规范$1;r1$5$6;r2$7$8"),
                                                     _T("a$b$c;r1$1$2;r2$3$4;&&x"), _T(""), 1)),
              L"&&按规范$0;r1$9$6;r2$7$10.5");
}

// ---- coded values ----

TEST_F(CalcSettingEditors, CodedValuesShowTheirDisplayTextAndGoBackAsCodes)
{
    // Every case uses the list A\1;B\0, so a stored 1 is shown as A and a stored 0 as B.
    struct Case
    {
        const char* what;
        std::wstring definition, values;
        Rows grid;
        std::vector<Entry> entries;
        std::wstring out;
    };
    // Codes are translated in cells filled from the values; the definition's own texts stay as
    // they are, so r2$X$1 shows 1 and not A. The written form ends each row with ';', unlike that
    // of GetJSPZDlg.
    const Case cases[] = {
        {"a known code", L"k$v;r1$0", L"r1$1", {{L"r1", L"A"}}, {}, L"r1$1;"},
        {"a code the list lacks shows and goes back as stored",
         L"k$v;r1$0",
         L"r1$7",
         {{L"r1", L"7"}},
         {},
         L"r1$7;"},
        {"a picked display text", L"k$v;r1$0", L"r1$1", {{L"r1", L"A"}}, {{1, 0, L"B", true}}, L"r1$0;"},
        {"a row no values row covers keeps the definition's texts",
         L"k$v$w;r1$0$1;r2$X$1",
         L"r1$1$0",
         {{L"r1", L"A", L"B"}, {L"r2", L"X", L"1"}},
         {},
         L"r1$1$0;r2$X$1;"},
        {"values rows beyond the definition are neither shown nor written",
         L"k$v;r1$0",
         L"r1$1;r2$0",
         {{L"r1", L"A"}},
         {},
         L"r1$1;"},
        {"a one-row definition", L"k$v", L"r1$1", {}, {}, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_BJJSSZ_LIST,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"计算配置");
                              GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                              EXPECT_EQ(grid.Texts(), c.grid);
                              for (const Entry& e : c.entries)
                                  EXPECT_TRUE(Enter(grid, e));
                              d.PressOK();
                          });
        // A marker that shows whether the launcher wrote to out. After OK it is replaced even when
        // there is nothing to write: a one-row definition leaves an empty string.
        CString out = _T("untouched");
        EXPECT_EQ(SL_UIFunction::GetJSPZListDlg(_T("any"), c.values.c_str(), c.definition.c_str(),
                                                _T("A\\1;B\\0"), out),
                  1);
        EXPECT_EQ(std::wstring(out), c.out);
    }
}

// Here the stored code 1 is refused as typed text, where the plain editor lets a number through
// beside its pick list.
TEST_F(CalcSettingEditors, CodedValuesTakeOnlyDisplayTextsAndKeepTheirKeys)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ_LIST,
                      [](DialogDriver& d)
                      {
                          GridDriver grid = d.Grid(IDC_GRID_JSPZ);
                          grid.StartEdit(1, 0);
                          grid.ClickEditButton();
                          EXPECT_EQ(grid.ListItems(), (std::vector<std::wstring>{L"A", L"B"}));
                          grid.PressEscape();
                          grid.PressEscape();
                          EXPECT_FALSE(Enter(grid, {1, 0, L"1"})); // a code is no display text
                          // the key column opens no editor
                          grid.Click(0, 0);
                          // Clicked twice, so that a repeated click on the already clicked key
                          // cell is covered as well as the first.
                          grid.Click(0, 0);
                          EXPECT_FALSE(grid.IsEditing());
                          d.PressOK();
                      });
    user.ExpectMessageBox(kInvalid);
    CString out;
    // The list ends in ';' here and is still accepted, with just A and B listed.
    EXPECT_EQ(SL_UIFunction::GetJSPZListDlg(_T(""), _T("r1$1"), _T("k$v;r1$0"), _T("A\\1;B\\0;"), out), 1);
    EXPECT_EQ(std::wstring(out), L"r1$1;");
}

TEST_F(CalcSettingEditors, AMalformedCodeListShowsNothingAndCancelTouchesNothing)
{
    // Each item must be one display text and one code. A single bad item rejects the whole list:
    // A\1;B fails for its second item although the first is sound, and A\1\2 has a part too many.
    for (const wchar_t* list : {L"", L";", L"A\\1;B", L"A\\1\\2", L"A\\1;\\", L"A"})
    {
        SCOPED_TRACE(Utf8(std::wstring(list)));
        ScriptedUser user; // no dialog expected
        CString out = _T("untouched");
        // The result is 0 both for a rejected list and for a cancelled dialog, and out keeps its
        // text in both; 1 means OK was pressed.
        EXPECT_EQ(SL_UIFunction::GetJSPZListDlg(_T(""), _T("r1$1"), _T("k$v;r1$0"), list, out), 0);
        EXPECT_EQ(std::wstring(out), L"untouched");
    }
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BJJSSZ_LIST,
                      [](DialogDriver& d)
                      {
                          // The pick has to be accepted first, so that there is a real change for
                          // the cancel to drop.
                          EXPECT_TRUE(Enter(d.Grid(IDC_GRID_JSPZ), {1, 0, L"B", true}));
                          // The cell's editor is already closed by then, so this Escape goes to
                          // the dialog and cancels it instead of ending an edit.
                          d.PressEscape();
                      });
    CString out = _T("untouched");
    EXPECT_EQ(SL_UIFunction::GetJSPZListDlg(_T(""), _T("r1$1"), _T("k$v;r1$0"), _T("A\\1;B\\0"), out), 0);
    EXPECT_EQ(std::wstring(out), L"untouched");
}
