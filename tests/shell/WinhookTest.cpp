// The click filter of long operations. Invariants: while a guard lives, clicks reach no
// window while the host's frame or a listed window is in the foreground, and middle-button
// and wheel messages only when the middle button is enabled; other messages always pass;
// the first guard to end removes the filter and resets the class-wide settings.
#include "CCAD_UIWinhook.h"
#include "HostSession.h"

#include "ObjectARX/AcEd.h"

#include <gtest/gtest.h>

#include <map>

using namespace zvtest;

namespace
{
// A window that counts the messages that reach it.
class CCountingWnd : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++received[message];
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::map<UINT, int> received;
};

enum Foreground
{
    HostFrame,
    ListedWindow,
    OtherWindow
};

const char* Name(Foreground f)
{
    return f == HostFrame ? "host frame" : f == ListedWindow ? "listed" : "other";
}
} // namespace

class ClickFilter : public ::testing::Test
{
protected:
    HostSession host;
    CCountingWnd target; // listed in the guard's windows; receives every posted message
    CCountingWnd other;

    void SetUp() override
    {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = AfxGetInstanceHandle();
        wc.lpszClassName = L"ZvClickTarget";
        AfxRegisterClass(&wc);
        ASSERT_TRUE(target.CreateEx(0, L"ZvClickTarget", L"进度", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                    100, nullptr, nullptr));
        ASSERT_TRUE(other.CreateEx(0, L"ZvClickTarget", L"其它", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                   100, nullptr, nullptr));
    }
    void TearDown() override
    {
        target.DestroyWindow();
        other.DestroyWindow();
    }
    void BringToFront(Foreground f)
    {
        HWND h = f == HostFrame      ? acedGetAcadFrame()->m_hWnd
                 : f == ListedWindow ? target.m_hWnd
                                     : other.m_hWnd;
        ::SetForegroundWindow(h);
    }
    // Posts the message to the target window and tells whether it arrived.
    bool Arrives(UINT message)
    {
        target.received.clear();
        ::PostMessageW(target.m_hWnd, message, 0, 0);
        host.Pump();
        return target.received[message] == 1;
    }
    CArray<UINT64> Listed()
    {
        CArray<UINT64> windows;
        windows.Add((UINT64) reinterpret_cast<UINT_PTR>(static_cast<CWnd*>(&target)));
        return windows;
    }
};

TEST_F(ClickFilter, SwallowsByMessageMiddleButtonAndForegroundWindow)
{
    struct Case
    {
        UINT message;
        int enableMiddle;
        Foreground foreground;
        bool swallowed;
    };
    const Case cases[] = {
        {WM_LBUTTONDOWN, 1, HostFrame, true},    {WM_LBUTTONUP, 1, HostFrame, true},
        {WM_LBUTTONDBLCLK, 1, HostFrame, true},  {WM_RBUTTONDOWN, 1, HostFrame, true},
        {WM_RBUTTONUP, 1, HostFrame, true},      {WM_RBUTTONDBLCLK, 1, HostFrame, true},
        {WM_MBUTTONDOWN, 1, HostFrame, false},   {WM_MOUSEWHEEL, 1, HostFrame, false},
        {WM_MBUTTONDOWN, 0, HostFrame, true},    {WM_MBUTTONUP, 0, HostFrame, true},
        {WM_MBUTTONDBLCLK, 0, HostFrame, true},  {WM_MOUSEWHEEL, 0, HostFrame, true},
        {WM_LBUTTONDOWN, 1, ListedWindow, true}, {WM_MOUSEWHEEL, 0, ListedWindow, true},
        {WM_MOUSEWHEEL, 1, ListedWindow, false}, {WM_LBUTTONDOWN, 1, OtherWindow, false},
        {WM_RBUTTONUP, 0, OtherWindow, false},   {WM_MOUSEWHEEL, 0, OtherWindow, false},
        {WM_MOUSEMOVE, 0, HostFrame, false},     {WM_KEYDOWN, 0, HostFrame, false},
        {WM_CHAR, 0, ListedWindow, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "message 0x" << std::hex << c.message << std::dec << ", middle "
                                        << c.enableMiddle << ", foreground " << Name(c.foreground));
        CCAD_UIWinhook guard;
        CCAD_UIWinhook::m_bEnableMiddelButton = c.enableMiddle;
        CArray<UINT64> windows = Listed();
        guard.NeedHookUI(windows);
        BringToFront(c.foreground);
        EXPECT_EQ(Arrives(c.message), !c.swallowed);
    }
    // without a guard everything passes
    BringToFront(HostFrame);
    EXPECT_TRUE(Arrives(WM_LBUTTONDOWN));
}

TEST_F(ClickFilter, TheFirstGuardToEndRemovesTheFilterAndResetsTheSettings)
{
    BringToFront(HostFrame);
    auto outer = std::make_unique<CCAD_UIWinhook>();
    CCAD_UIWinhook::m_bEnableMiddelButton = 0;
    CArray<UINT64> windows = Listed();
    outer->NeedHookUI(windows);
    {
        CCAD_UIWinhook inner; // resets the settings the outer guard made
        EXPECT_EQ(CCAD_UIWinhook::m_bEnableMiddelButton, 1);
        EXPECT_EQ(CCAD_UIWinhook::m_wndPtArray.GetSize(), 0);
        EXPECT_FALSE(Arrives(WM_LBUTTONDOWN));
        EXPECT_TRUE(Arrives(WM_MOUSEWHEEL));
    }
    EXPECT_TRUE(Arrives(WM_LBUTTONDOWN)); // the outer guard still lives, the filter is gone
    outer.reset();
    EXPECT_TRUE(Arrives(WM_LBUTTONDOWN));
}

TEST_F(ClickFilter, ACopyRegistersNothingYetItsEndRemovesTheFilter)
{
    BringToFront(HostFrame);
    CCAD_UIWinhook guard;
    CCAD_UIWinhook::m_bEnableMiddelButton = 0;
    {
        CCAD_UIWinhook copy(guard);
        EXPECT_EQ(CCAD_UIWinhook::m_bEnableMiddelButton, 0); // the copy changed nothing
        EXPECT_FALSE(Arrives(WM_LBUTTONDOWN));
    }
    EXPECT_EQ(CCAD_UIWinhook::m_bEnableMiddelButton, 1);
    EXPECT_TRUE(Arrives(WM_LBUTTONDOWN));
    EXPECT_TRUE(Arrives(WM_MOUSEWHEEL));
}

TEST_F(ClickFilter, ListingWindowsReplacesTheList)
{
    CCAD_UIWinhook guard;
    CArray<UINT64> first = Listed();
    guard.NeedHookUI(first);
    CArray<UINT64> second;
    second.Add((UINT64) reinterpret_cast<UINT_PTR>(static_cast<CWnd*>(&other)));
    guard.NeedHookUI(second);
    ASSERT_EQ(CCAD_UIWinhook::m_wndPtArray.GetSize(), 1);
    BringToFront(OtherWindow);
    EXPECT_FALSE(Arrives(WM_LBUTTONDOWN));
    BringToFront(ListedWindow); // listed no more
    EXPECT_TRUE(Arrives(WM_LBUTTONDOWN));
}
