// Timers fall due on the message clock, which moves only when time is let pass: a
// timer is one WM_TIMER however many of its periods went by while nobody took
// messages, its next period starts when that message is taken, a timer killed in its
// handler is not seen again, and a window's timers end with it.
#include "Win32/Platform.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::pair<UINT_PTR, DWORD>> g_ticks; // timer id, tick count when it came
UINT_PTR g_killOnTick = 0;

LRESULT TimerWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_TIMER)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    g_ticks.emplace_back(wParam, GetTickCount());
    if (wParam == g_killOnTick)
        KillTimer(hwnd, wParam);
    return 0;
}

void TimerProc(HWND, UINT, UINT_PTR id, DWORD time)
{
    g_ticks.emplace_back(id, time);
}

class Timers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_ticks.clear();
        g_killOnTick = 0;
        WNDCLASSW wc{};
        wc.lpfnWndProc = TimerWindowProc;
        wc.lpszClassName = L"ZvTimerWindow";
        RegisterClassW(&wc);
        m_window = CreateWindowExW(0, L"ZvTimerWindow", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(m_window, nullptr);
        m_start = GetTickCount();
    }
    void TearDown() override
    {
        DestroyWindow(m_window);
        UnregisterClassW(L"ZvTimerWindow", nullptr);
    }
    std::vector<DWORD> TimesOf(UINT_PTR id) const
    {
        std::vector<DWORD> times;
        for (const auto& [tid, time] : g_ticks)
            if (tid == id)
                times.push_back(time - m_start);
        return times;
    }
    HWND m_window = nullptr;
    DWORD m_start = 0;
};
} // namespace

TEST_F(Timers, EachPeriodFiresWhenItFallsDueWhileTheLoopRuns)
{
    SetTimer(m_window, 7, 500, nullptr);
    SetTimer(m_window, 8, 300, nullptr);
    Win32::AdvanceTimers(1499);
    EXPECT_EQ(TimesOf(7), (std::vector<DWORD>{500, 1000}));
    Win32::AdvanceTimers(1);
    EXPECT_EQ(TimesOf(7), (std::vector<DWORD>{500, 1000, 1500}));
    EXPECT_EQ(TimesOf(8), (std::vector<DWORD>{300, 600, 900, 1200, 1500}));
    EXPECT_EQ(GetTickCount() - m_start, 1500u);
}

TEST_F(Timers, PeriodsThatPassWithNobodyTakingMessagesComeAsOne)
{
    SetTimer(m_window, 1, 100, nullptr);
    Sleep(1050); // the clock moves, nothing is dispatched
    EXPECT_TRUE(g_ticks.empty());
    EXPECT_EQ(Win32::PumpMessages(), 1);
    Win32::AdvanceTimers(99);
    EXPECT_EQ(TimesOf(1), (std::vector<DWORD>{1050}));
    Win32::AdvanceTimers(1);
    EXPECT_EQ(TimesOf(1), (std::vector<DWORD>{1050, 1150}));
}

TEST_F(Timers, ATimerKilledInItsHandlerIsNotSeenAgain)
{
    g_killOnTick = 3;
    SetTimer(m_window, 3, 200, nullptr);
    SetTimer(m_window, 4, 0, nullptr); // shorter than the shortest period: the shortest
    Win32::AdvanceTimers(10000);
    EXPECT_EQ(TimesOf(3), (std::vector<DWORD>{200}));
    EXPECT_EQ(TimesOf(4).size(), 10000u / USER_TIMER_MINIMUM);
    EXPECT_FALSE(KillTimer(m_window, 3));
}

TEST_F(Timers, AWindowsTimersEndWithItAndATimerProcGetsTheClock)
{
    SetTimer(m_window, 5, 100, nullptr);
    UINT_PTR id = SetTimer(nullptr, 0, 250, &TimerProc);
    ASSERT_NE(id, 0u);
    DestroyWindow(m_window);
    Win32::AdvanceTimers(500);
    EXPECT_TRUE(TimesOf(5).empty());
    EXPECT_EQ(TimesOf(id), (std::vector<DWORD>{250, 500}));
    EXPECT_TRUE(KillTimer(nullptr, id));
}
