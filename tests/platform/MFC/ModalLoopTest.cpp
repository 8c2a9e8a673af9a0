// The modal loop: what a dialog posts itself and its timers run inside DoModal, on a
// clock that only the user's waiting moves, so no test sleeps; the user takes turns
// with the loop, and dialogs and message boxes opened from a handler run their own
// loops inside it.
#include "ScriptedUser.h"
#include "mfc_tests_ids.h"

#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
HINSTANCE TestModule()
{
    return Win32::ModuleFromAddress(reinterpret_cast<const void*>(&TestModule));
}

const UINT_PTR kWaitTimer = 12;
const UINT WM_APP_OPENED = WM_APP + 1;
const UINT WM_APP_READY = WM_APP + 2;

// Keeps OK disabled and asks every 500 ms whether it may be enabled; the answer is yes
// at the tick given. Opening, it posts itself a message to finish its set-up.
class WaitingDialog : public CDialog
{
public:
    explicit WaitingDialog(int readyAtTick) : CDialog(IDD_WAIT), m_readyAtTick(readyAtTick) {}
    int m_ticks = 0;
    std::vector<std::wstring> m_events;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_events.push_back(L"init");
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        SetTimer(kWaitTimer, 500);
        PostMessage(WM_APP_OPENED);
        return TRUE;
    }
    LRESULT OnOpened(WPARAM, LPARAM)
    {
        m_events.push_back(L"opened");
        SetDlgItemText(IDC_STATE, _T("等待计算"));
        return 0;
    }
    void OnTimer(UINT_PTR id)
    {
        if (id == kWaitTimer && ++m_ticks == m_readyAtTick)
        {
            KillTimer(kWaitTimer);
            GetDlgItem(IDOK)->EnableWindow(TRUE);
            PostMessage(WM_APP_READY);
        }
        m_events.push_back(L"tick");
        CDialog::OnTimer(id);
    }
    LRESULT OnReady(WPARAM, LPARAM)
    {
        m_events.push_back(L"ready");
        SetDlgItemText(IDC_STATE, _T("就绪"));
        return 0;
    }
    // A dialog of its own, then a message box with what it answered.
    void OnMore()
    {
        WaitingDialog inner(1);
        INT_PTR answer = inner.DoModal();
        CString text;
        text.Format(_T("内层对话框返回 %d"), (int)answer);
        m_events.push_back(L"inner " + std::to_wstring(answer));
        if (AfxMessageBox(text, MB_OKCANCEL) == IDCANCEL)
            m_events.push_back(L"box cancelled");
    }
    DECLARE_MESSAGE_MAP()

private:
    int m_readyAtTick;
};

BEGIN_MESSAGE_MAP(WaitingDialog, CDialog)
ON_MESSAGE(WM_APP_OPENED, OnOpened)
ON_MESSAGE(WM_APP_READY, OnReady)
ON_WM_TIMER()
ON_BN_CLICKED(IDC_MORE, OnMore)
END_MESSAGE_MAP()

class ModalLoop : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetResourceHandle(TestModule()); }
    void TearDown() override { AfxSetResourceHandle(nullptr); }
};
} // namespace

TEST_F(ModalLoop, APostedMessageAndATimerDriveTheDialogToItsEndWithoutSleeping)
{
    WaitingDialog dlg(3);
    ScriptedUser user;
    const DWORD opened = ::GetTickCount();
    user.ExpectDialog(IDD_WAIT,
                      [&](DialogDriver& d)
                      {
                          // the posted message ran before the user's first look
                          EXPECT_EQ(d.Text(IDC_STATE), L"等待计算");
                          EXPECT_FALSE(d.IsEnabled(IDOK));
                          d.Wait(1200);
                          EXPECT_EQ(dlg.m_ticks, 2);
                          EXPECT_FALSE(d.IsEnabled(IDOK));
                          ASSERT_TRUE(d.WaitUntilEnabled(IDOK));
                          EXPECT_EQ(::GetTickCount() - opened, 1500u);
                          EXPECT_EQ(d.Text(IDC_STATE),
                                    L"就绪"); // posted by the tick, run before the user looks
                          d.Wait(10000);      // killed in its handler: no tick comes
                          EXPECT_EQ(dlg.m_ticks, 3);
                          d.PressOK();
                      });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_events,
              (std::vector<std::wstring>{L"init", L"opened", L"tick", L"tick", L"tick", L"ready"}));
}

TEST_F(ModalLoop, ADialogLeftOpenEndsWithEscapeAndItsTimerWithIt)
{
    {
        WaitingDialog dlg(3);
        ScriptedUser user;
        user.ExpectDialog(IDD_WAIT, [](DialogDriver& d) { d.Wait(700); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        Win32::AdvanceTimers(5000);
        EXPECT_EQ(dlg.m_ticks, 1);
    }
    // Nobody at the screen: what the dialog posted itself still runs, then it cancels.
    WaitingDialog dlg(3);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_events, (std::vector<std::wstring>{L"init", L"opened"}));
}

TEST_F(ModalLoop, ADialogAndAMessageBoxOpenedFromAHandlerRunInsideTheOuterLoop)
{
    WaitingDialog outer(2);
    ScriptedUser user;
    user.ExpectDialog(IDD_WAIT,
                      [&](DialogDriver& d)
                      {
                          d.Click(IDC_MORE);
                          // the outer timer ran while the inner dialog waited
                          EXPECT_EQ(outer.m_ticks, 1);
                          EXPECT_TRUE(d.WaitUntilEnabled(IDOK));
                          d.PressOK();
                      })
        .ExpectDialog(IDD_WAIT,
                      [&](DialogDriver& d)
                      {
                          EXPECT_TRUE(d.WaitUntilEnabled(IDOK));
                          d.PressOK();
                      })
        .ExpectMessageBox(L"内层对话框返回 1", IDCANCEL);
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(outer.m_events, (std::vector<std::wstring>{L"init", L"opened", L"tick", L"inner 1",
                                                         L"box cancelled", L"tick", L"ready"}));
    ASSERT_EQ(user.Shown().size(), 3u);
    EXPECT_EQ(user.Shown()[2].kind, ShownRecord::MessageBox);
}

TEST_F(ModalLoop, WaitingForAControlThatStaysDisabledFailsTheTest)
{
    WaitingDialog dlg(0); // never ready
    ScriptedUser user;
    user.ExpectDialog(IDD_WAIT,
                      [&](DialogDriver& d)
                      {
                          EXPECT_NONFATAL_FAILURE(d.WaitUntilEnabled(IDOK, 2000), "to be enabled in vain");
                          EXPECT_EQ(dlg.m_ticks, 4);
                          EXPECT_NONFATAL_FAILURE(d.PressOK(), "it is disabled");
                          d.PressCancel();
                          EXPECT_NONFATAL_FAILURE(d.PressCancel(), "the dialog has closed");
                      });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

namespace
{
// A dialog whose opening fails with an exception, as a library call in a handler can.
class FailingDialog : public CDialog
{
public:
    FailingDialog() : CDialog(IDD_WAIT) {}

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        AfxThrowInvalidArgException();
    }
};
} // namespace

TEST_F(ModalLoop, AnExceptionFromAHandlerLeavesDoModalWithTheOwnerGivenBack)
{
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    owner.SetFocus();
    FailingDialog dlg;
    dlg.m_pParentWnd = &owner;
    ScriptedUser user;
    bool thrown = false;
    try
    {
        dlg.DoModal();
    }
    catch (CInvalidArgException* e)
    {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_FALSE(dlg.IsModal());
    EXPECT_EQ(CWnd::GetFocus(), &owner);
}

TEST(WindowRect, AChildLiesInScreenCoordinatesWhereItsParentsClientAreaIs)
{
    CWnd top, child, grandchild;
    ASSERT_TRUE(top.CreateEx(0, nullptr, L"top", WS_POPUP, 100, 50, 400, 300, nullptr, nullptr));
    ASSERT_TRUE(child.Create(nullptr, L"child", WS_CHILD, RECT{10, 20, 110, 220}, &top, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, L"grandchild", WS_CHILD, RECT{5, 5, 25, 15}, &child, 2));
    RECT r{};
    grandchild.GetWindowRect(&r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{115, 75, 135, 85}));
    POINT p{1, 1};
    grandchild.ClientToScreen(&p);
    EXPECT_EQ((std::vector<LONG>{p.x, p.y}), (std::vector<LONG>{116, 76}));
    child.ScreenToClient(&p);
    EXPECT_EQ((std::vector<LONG>{p.x, p.y}), (std::vector<LONG>{6, 6}));
    grandchild.CenterWindow();
    grandchild.GetWindowRect(&r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top}), (std::vector<LONG>{110 + 40, 70 + 95}));
}
