// The small dialogs that carry no choice of floors or types: the message with its "do not
// show again" box, the overwrite question behind CreatDialog, the exported input-table
// base that other modules derive from, and the block-component dialog's template. Each is
// run as a caller runs it, and the user leaves it by OK, the close box or Esc.
#include "CDialog_PFInputTable.h"
#include "HostSession.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "dialogs/CDialogBolckGj.h"
#include "dialogs/CDialog_MsgInfo.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
enum class WayOut
{
    OK,
    CloseBox,
    Escape
};

// Keeping the way out as a value lets a table of cases name it beside the expected result.
void Leave(DialogDriver& d, WayOut way)
{
    switch (way)
    {
    case WayOut::OK:
        d.PressOK();
        break;
    case WayOut::CloseBox:
        d.Close();
        break;
    case WayOut::Escape:
        d.PressEscape();
        break;
    }
}

RECT WindowRect(HWND h)
{
    // The zeroed rectangle makes a failed GetWindowRect yield zeros instead of stray values. On
    // success the edges are in screen coordinates.
    RECT r{};
    ::GetWindowRect(h, &r);
    return r;
}
} // namespace

class MessageDialogs : public ::testing::Test
{
protected:
    HostSession host;
};

// The six cases cross both states of the box with the three ways out. OK and the close box carry
// the tick into m_bShowAgain, while Esc leaves the flag at its starting 1.
TEST_F(MessageDialogs, MsgInfoShowsItsTextBelowTheTemplatePlaceAndReadsTheBoxOnOkAndCloseOnly)
{
    struct Case
    {
        const char* what;
        bool tick;
        WayOut way;
        INT_PTR result;
        // The flag is the reverse of the box: ticked gives 0, clear gives 1.
        int showAgain;
    };
    // The return value alone does not tell whether the box was read: with the box ticked, the
    // close box and Esc both give IDCANCEL, but the flag ends as 0 for the first and 1 for the
    // second.
    const Case cases[] = {
        {"OK, box clear", false, WayOut::OK, IDOK, 1},
        {"OK, box ticked", true, WayOut::OK, IDOK, 0},
        {"close box, box clear", false, WayOut::CloseBox, IDCANCEL, 1},
        {"close box, box ticked", true, WayOut::CloseBox, IDCANCEL, 0},
        {"Esc, box clear", false, WayOut::Escape, IDCANCEL, 1},
        {"Esc, box ticked", true, WayOut::Escape, IDCANCEL, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets its own user, so the script of one pass does not carry over to the next.
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_MSGINFO,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"自定义钢筋复制错误");
                              EXPECT_EQ(d.Text(IDC_STATIC_MSGINFO), L"构件:KZ1,套用自定义钢筋失败！");
                              EXPECT_EQ(d.Text(IDC_CHECK_DONTSHOW), L"是否不用显示");
                              EXPECT_FALSE(d.IsChecked(IDC_CHECK_DONTSHOW));
                              // the template's place, 40 pixels lower, the same size
                              const RECT r = WindowRect(d.Handle());
                              EXPECT_EQ(r.left, 0);
                              EXPECT_EQ(r.top, 40);
                              // The expected size is given in dialog units, 218 by 55, and
                              // converted, because their size in pixels depends on the dialog
                              // font.
                              EXPECT_EQ(r.right - r.left, DialogUnitsToPixelsX(218));
                              EXPECT_EQ(r.bottom - r.top, DialogUnitsToPixelsY(55));
                              d.SetCheck(IDC_CHECK_DONTSHOW, c.tick);
                              Leave(d, c.way);
                          });
        // The scope is opened before the dialog is built and, as locals are destroyed in reverse
        // order, closes after the dialog is gone.
        CModuleResourceScope resources;
        CDialog_MsgInfo dlg(nullptr);
        // The starting value is checked before the dialog runs, since the Esc cases rely on it
        // being left alone.
        EXPECT_EQ(dlg.m_bShowAgain, 1);
        // Caption and message are handed over before DoModal, when there is no window yet, and
        // must show once it opens.
        dlg.SetTitleAndText(_T("自定义钢筋复制错误"), _T("构件:KZ1,套用自定义钢筋失败！"));
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.m_bShowAgain, c.showAgain);
    }
}

TEST_F(MessageDialogs, CreatDialogIsOneOnlyForYes)
{
    struct Case
    {
        const char* what;
        // The action is stored as a function because the No answer is a click on the IDCANCEL
        // button, which WayOut has no value for.
        std::function<void(DialogDriver&)> act;
        int result;
    };
    const Case cases[] = {
        {"是", [](DialogDriver& d) { d.PressOK(); }, 1},
        {"否", [](DialogDriver& d) { d.Click(IDCANCEL); }, 0},
        {"Esc", [](DialogDriver& d) { d.PressEscape(); }, 0},
        {"close box", [](DialogDriver& d) { d.Close(); }, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_ISCOVER,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"重叠构件调整");
                              EXPECT_EQ(d.Text(IDOK), L"是");
                              EXPECT_EQ(d.Text(IDCANCEL), L"否");
                              c.act(d);
                          });
        EXPECT_EQ(SL_UIFunction::CreatDialog(), c.result);
        // Zero is also what an unanswered question returns, so the count shows that the 0 of a
        // declining case really came from one dialog being shown.
        ASSERT_EQ(user.Shown().size(), 1u);
    }
    // without anyone to answer, the question counts as declined
    EXPECT_EQ(SL_UIFunction::CreatDialog(), 0);
}

namespace
{
// An input-table dialog of another module, on a template of the module's script.
class CTestInputTable : public CDialog_PFInputTable
{
public:
    explicit CTestInputTable(int canResize) : CDialog_PFInputTable(IDD_DIALOG_MSGINFO)
    {
        // The flag is set once the base is constructed and before DoModal, so it holds its final
        // value when SetSize is called on the open dialog.
        m_bCanResize = canResize;
    }
};
} // namespace

// SetSize is called in both passes with the same rectangle. With m_bCanResize at 1 the window
// takes it, and with 0 the call must leave all four edges alone.
TEST_F(MessageDialogs, InputTableBaseMovesOnlyWhenTheDerivedDialogAllowsIt)
{
    for (int canResize : {0, 1})
    {
        SCOPED_TRACE(canResize);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_MSGINFO,
                          [&](DialogDriver& d)
                          {
                              auto* dlg = dynamic_cast<CDialog_PFInputTable*>(d.Object());
                              // The cast gives null if the running dialog is not of this base, and
                              // the assertion stops the steps before the pointer is used.
                              ASSERT_NE(dlg, nullptr);
                              const RECT before = WindowRect(d.Handle());
                              // The rectangle is read as screen edges, not as a position and size:
                              // 30 to 330 makes a width of 300, 50 to 250 a height of 200.
                              dlg->SetSize(CRect(30, 50, 330, 250));
                              const RECT after = WindowRect(d.Handle());
                              if (canResize)
                              {
                                  EXPECT_EQ(after.left, 30);
                                  EXPECT_EQ(after.top, 50);
                                  EXPECT_EQ(after.right, 330);
                                  EXPECT_EQ(after.bottom, 250);
                              }
                              else
                              {
                                  EXPECT_EQ(after.left, before.left);
                                  EXPECT_EQ(after.top, before.top);
                                  EXPECT_EQ(after.right, before.right);
                                  EXPECT_EQ(after.bottom, before.bottom);
                              }
                              d.PressOK();
                          });
        CModuleResourceScope resources;
        CTestInputTable dlg(canResize);
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

TEST_F(MessageDialogs, InputTableBaseKeepsTheOwnersSetAndTakesEscThroughTheHostsBase)
{
    // The set is declared before the dialog and so outlives it; the dialog is given its address
    // and must return that same address.
    NDataModelDataSet input;
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_MSGINFO,
                      [&](DialogDriver& d)
                      {
                          auto* dlg = dynamic_cast<CDialog_PFInputTable*>(d.Object());
                          ASSERT_NE(dlg, nullptr);
                          EXPECT_EQ(dlg->GetPFInputDataSet(), &input);
                          // keys other than the dialog manager's are left to the window
                          MSG other{d.Handle(), WM_KEYDOWN, 'A', 0, 0, {}};
                          // FALSE means that the message was not consumed here and goes on to
                          // normal dispatch.
                          EXPECT_FALSE(dlg->PreTranslateMessage(&other));
                          d.PressEscape();
                      });
    CModuleResourceScope resources;
    CTestInputTable dlg(0);
    // Until an owner hands a set in, the getter gives null.
    EXPECT_EQ(dlg.GetPFInputDataSet(), nullptr);
    // IsKindOf follows the MFC runtime class chain, so it holds for a class derived from
    // CAcUiDialog at any depth.
    EXPECT_TRUE(dlg.IsKindOf(RUNTIME_CLASS(CAcUiDialog)));
    // The set is handed in before DoModal, so the steps above can already find it in the open
    // dialog.
    dlg.SetPFInputDataSet(&input);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // the set is still the owner's, as it was handed in
    EXPECT_EQ(dlg.GetPFInputDataSet(), &input);
}

// The texts are compared exactly as the template holds them, so a change to the template's wording
// has to be made here too. The block list starts without items.
TEST_F(MessageDialogs, BlockComponentDialogBuildsFromItsTemplate)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_BLOCKGJ,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"块构件");
                          EXPECT_EQ(d.Text(IDOK), L"OK");
                          EXPECT_EQ(d.Text(IDCANCEL), L"Cancle");
                          EXPECT_EQ(d.Text(IDC_BUTTON_NEWBLOCK), L"新建块");
                          EXPECT_EQ(d.Text(IDC_BUTTON_DELBLOCK), L"删除块");
                          EXPECT_TRUE(d.ListItems(IDC_LIST_BLOCK).empty());
                          d.PressCancel();
                      });
    CModuleResourceScope resources;
    CDialogBolckGj dlg(nullptr);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
