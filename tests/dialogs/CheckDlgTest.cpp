// The back-lookup dialog as a report module opens it: one report line and its entries,
// each the handle of a component's entity or several joined by "|", stepped through by
// the user. Every step is checked against what the user sees: the index in the hint, the
// entities highlighted and where the view was zoomed.
#include "CRegGJ_GJInfo.h"
#include "DialogGlobals.h"
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestDrawings.h"
#include "TestLogs.h"
#include "TestProject.h"
#include "dialogs/CDlgCheck.h"
#include "resource.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/HostControl.h"
#include "ObjectARX/UserInput.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <set>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;
constexpr int kLines = 5;
int g_waiting = 0;
int CommandWaiting()
{
    return g_waiting;
}

std::wstring HandleText(AcDbObjectId id)
{
    ACHAR buffer[17] = {};
    id.handle().getIntoAsciiBuffer(buffer);
    return buffer;
}
} // namespace

class CheckDlg : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    AcApDocument* doc = nullptr;
    std::vector<AcDbObjectId> lines; // line i from (100 i, 0) to (100 i + 10, 10)

    void SetUp() override
    {
        project.WithStandardFloors();
        project.Create();
        doc = OpenBlankDocument(project.File(L"1F.dwg"));
        ASSERT_NE(doc, nullptr);
        for (int i = 0; i < kLines; ++i)
            lines.push_back(AppendEntity(doc->database(), new AcDbLine(AcGePoint3d(100.0 * i, 0, 0),
                                                                       AcGePoint3d(100.0 * i + 10, 10, 0))));
        g_waiting = 0;
        CRegGJ_GJInfo::RegHasCmdWaiting(CommandWaiting);
    }
    void TearDown() override { CRegGJ_GJInfo::UnRegHasCmdWaiting(); }

    std::wstring H(int line) { return HandleText(lines[(size_t)line]); }
    // The entries: 0 and 1 one line each, 2 three lines (2, 3 and 4).
    CStringArray Entries(int count = 3)
    {
        CStringArray entries;
        const std::wstring texts[] = {H(0), H(1), H(2) + L"|" + H(3) + L"|" + H(4)};
        for (int i = 0; i < count; ++i)
            entries.Add(texts[i].c_str());
        return entries;
    }
    void Show(const CString& count, const CStringArray& entries)
    {
        const int extra = 5;
        ASSERT_EQ(SL_UIFunction::ShowCheckDlg(_T("KZ1"), count, _T("框架柱"), entries, extra), 1);
        ASSERT_NE(g_pCheckDlg, nullptr);
    }
    DialogDriver User() { return DialogDriver(g_pCheckDlg->m_hWnd); }
    std::set<int> Highlighted()
    {
        std::set<int> out;
        for (int i = 0; i < kLines; ++i)
            if (ArxHost::IsHighlighted(lines[(size_t)i]))
                out.insert(i);
        return out;
    }
    double ViewX() { return ArxHost::DisplayedView(doc->database()).center.x; }
};

TEST_F(CheckDlg, ShowsTheReportLineOverTheMaximisedHost)
{
    Show(_T("3"), Entries());
    DialogDriver d = User();
    EXPECT_EQ(d.Caption(), L"反查");
    EXPECT_TRUE(::IsWindowVisible(d.Handle()));
    EXPECT_EQ(::GetParent(d.Handle()), acedGetAcadFrame()->m_hWnd);
    EXPECT_TRUE(acedGetAcadFrame()->IsZoomed());
    EXPECT_EQ(d.ListColumns(IDC_LIST_CHECK), (Texts{L"构件名称", L"构件个数", L"构件种类"}));
    EXPECT_EQ(d.ListRows(IDC_LIST_CHECK), (std::vector<Texts>{{L"KZ1", L"3", L"框架柱"}}));
    const DWORD ex = (DWORD)::SendMessageW(d.Control(IDC_LIST_CHECK), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    EXPECT_EQ(ex & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES),
              (DWORD)(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES));
    EXPECT_EQ(d.Text(IDC_STATIC_CHECKHINT), L"第0个/共3个");
    EXPECT_EQ(g_pCheckDlg->m_nIndex, -1);
    EXPECT_EQ(g_pCheckDlg->m_nExtra, 5);
    // the host's focus query: the dialog keeps it
    EXPECT_EQ(::SendMessageW(d.Handle(), WM_ACAD_KEEPFOCUS, 0, 0), TRUE);
}

// One table of count texts and entries against every click: the index in the hint, the
// entities highlighted and the view (the x of its centre, unchanged where nothing is
// located).
TEST_F(CheckDlg, StepsThroughTheEntriesAsTheCountAndTheEntriesAllow)
{
    enum Click
    {
        List,
        Prev,
        Next
    };
    struct Step
    {
        Click click;
        std::wstring hint;
        std::set<int> lit;
        double viewX; // < 0: unchanged
    };
    struct Case
    {
        const char* what;
        CString count;
        int entries;
        std::vector<Step> steps;
    };
    const double e0 = 5, e1 = 105, e2 = 305; // the centres of the entries' boxes
    const std::vector<Case> cases = {
        {"zero",
         _T("0"),
         3,
         {{List, L"第0个/共0个", {}, -1}, {Next, L"第0个/共0个", {}, -1}, {Prev, L"第0个/共0个", {}, -1}}},
        {"empty", _T(""), 3, {{List, L"第0个/共个", {}, -1}, {Next, L"第0个/共个", {}, -1}}},
        {"no number", _T("x"), 3, {{Prev, L"第0个/共x个", {}, -1}, {List, L"第0个/共x个", {}, -1}}},
        {"one",
         _T("1"),
         1,
         {{Next, L"第1个/共1个", {0}, e0}, {Next, L"第1个/共1个", {0}, -1}, {Prev, L"第1个/共1个", {0}, e0}}},
        {"three",
         _T("3"),
         3,
         {{List, L"第1个/共3个", {0}, e0},
          {Next, L"第2个/共3个", {1}, e1},
          {Next, L"第3个/共3个", {2, 3, 4}, e2},
          {Next, L"第3个/共3个", {2, 3, 4}, e2}, // the last again; the one before it plain
          {Prev, L"第2个/共3个", {1}, e1},
          {Prev, L"第1个/共3个", {0}, e0},
          {Prev, L"第1个/共3个", {0}, e0},
          // a double click goes back to entry 0 and leaves the highlight of the entry left
          {Next, L"第2个/共3个", {1}, e1},
          {List, L"第1个/共3个", {0, 1}, e0}}},
        {"too many",
         _T("5"),
         3,
         {{List, L"第1个/共5个", {0}, e0},
          {Next, L"第2个/共5个", {1}, e1},
          {Next, L"第3个/共5个", {2, 3, 4}, e2},
          {Next, L"第3个/共5个", {2, 3, 4}, e2}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Show(c.count, Entries(c.entries));
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            SCOPED_TRACE(i);
            const Step& s = c.steps[i];
            const double before = ViewX();
            switch (s.click)
            {
            case List:
                User().ListDoubleClick(IDC_LIST_CHECK, 0);
                break;
            case Prev:
                User().Click(IDC_BUTTON_CHECKPREV);
                break;
            case Next:
                User().Click(IDC_BUTTON_CHECKNEXT);
                break;
            }
            EXPECT_EQ(User().Text(IDC_STATIC_CHECKHINT), s.hint);
            EXPECT_EQ(Highlighted(), s.lit);
            EXPECT_NEAR(ViewX(), s.viewX < 0 ? before : s.viewX, 1e-9);
            EXPECT_TRUE(::IsWindowVisible(User().Handle())); // back after each editor command
            EXPECT_EQ(g_pCheckDlg->EditorCommandDepth(), 0);
        }
        User().PressCancel();
        EXPECT_TRUE(Highlighted().empty());
    }
}

TEST_F(CheckDlg, AnEntryWhoseMiddleComponentWasDeletedZoomsToTheOtherTwo)
{
    SetErased(lines[3]);
    Show(_T("3"), Entries());
    User().Click(IDC_BUTTON_CHECKNEXT);
    User().Click(IDC_BUTTON_CHECKNEXT);
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"构件不存在!");
        User().Click(IDC_BUTTON_CHECKNEXT);
    }
    EXPECT_EQ(Highlighted(), (std::set<int>{2, 4}));
    EXPECT_NEAR(ViewX(), 305, 1e-9);
    EXPECT_EQ(User().Text(IDC_STATIC_CHECKHINT), L"第3个/共3个");

    // un-highlighting an entry ends at the deleted one: what comes after it stays lit
    User().Click(IDC_BUTTON_CHECKPREV);
    EXPECT_EQ(Highlighted(), (std::set<int>{1, 4}));
    User().PressCancel();
    EXPECT_EQ(Highlighted(), (std::set<int>{4}));
    EXPECT_TRUE(Traced(_T("CDlgCheck::OnCancel()111"), 1111));
    EXPECT_EQ(g_pCheckDlg != nullptr, true); // held until the next show
}

TEST_F(CheckDlg, AHandleThatNamesNothingIsToldAndLocatesNothing)
{
    CStringArray entries;
    entries.Add(_T("FFFFF"));
    entries.Add(_T("不是句柄"));
    Show(_T("2"), entries);
    const double before = ViewX();
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"构件不存在!").ExpectMessageBox(L"构件不存在!");
        User().ListDoubleClick(IDC_LIST_CHECK, 0);
        User().Click(IDC_BUTTON_CHECKNEXT);
    }
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_NEAR(ViewX(), before, 1e-9);
    EXPECT_EQ(User().Text(IDC_STATIC_CHECKHINT), L"第2个/共2个");
}

TEST_F(CheckDlg, AWaitingCommandLocatesNothing)
{
    Show(_T("3"), Entries());
    g_waiting = 1;
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"当前命令没有执行完,请结束命令后再定位构件的位置!")
            .ExpectMessageBox(L"当前命令没有执行完,请结束命令后再定位构件的位置!");
        User().ListDoubleClick(IDC_LIST_CHECK, 0);
        User().Click(IDC_BUTTON_CHECKNEXT);
    }
    EXPECT_EQ(g_pCheckDlg->m_nIndex, -1);
    EXPECT_TRUE(Highlighted().empty());
    // once located, the step buttons no longer ask
    g_waiting = 0;
    User().Click(IDC_BUTTON_CHECKNEXT);
    g_waiting = 1;
    User().Click(IDC_BUTTON_CHECKNEXT);
    EXPECT_EQ(Highlighted(), (std::set<int>{1}));
}

TEST_F(CheckDlg, ReturnToTheReportCloseAndASecondShow)
{
    Show(_T("3"), Entries());
    User().ListDoubleClick(IDC_LIST_CHECK, 0);
    User().Click(IDC_BUTTON_CHECKNEXT);
    CDlgCheck* first = g_pCheckDlg;
    const HWND firstWindow = first->m_hWnd;
    User().Click(IDC_BUTTON_RETURNREPORT);
    EXPECT_FALSE(::IsWindowVisible(firstWindow));
    EXPECT_TRUE(acedGetAcadFrame()->IsIconic());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_TRUE(Traced(_T("CDlgCheck::OnClose()111"), 3333));
    EXPECT_EQ(g_pCheckDlg, first);

    // the close box: cancel handling, then un-highlighting again
    Show(_T("1"), Entries(1));
    EXPECT_FALSE(::IsWindow(firstWindow)); // the old one destroyed
    EXPECT_TRUE(Traced(_T("CDlgCheck::OnDestroy()111"), 2222));
    EXPECT_TRUE(acedGetAcadFrame()->IsZoomed());
    EXPECT_EQ(User().ListRows(IDC_LIST_CHECK), (std::vector<Texts>{{L"KZ1", L"1", L"框架柱"}}));
    User().ListDoubleClick(IDC_LIST_CHECK, 0);
    EXPECT_EQ(Highlighted(), (std::set<int>{0}));
    User().Close();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_NE(g_pCheckDlg, nullptr);
    DestroyCheckDlg();
    EXPECT_EQ(g_pCheckDlg, nullptr);
}
