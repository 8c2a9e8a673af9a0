// The user's keys: a key's state follows its presses at once, the press is posted to the
// window with the focus, and the "pressed since asked" bit is seen by one asker only.
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
std::vector<std::pair<UINT, WPARAM>> g_keyMessages;

LRESULT KeyWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN || msg == WM_KEYUP)
        g_keyMessages.emplace_back(msg, wParam);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}
} // namespace

TEST(Keyboard, AsyncStateFollowsTheUsersKeysAndThePressReachesTheFocusWindow)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = &KeyWindowProc;
    wc.lpszClassName = L"ZvKeyTestWindow";
    ASSERT_TRUE(RegisterClassW(&wc));
    HWND window = CreateWindowExW(0, L"ZvKeyTestWindow", L"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SetFocus(window);
    g_keyMessages.clear();

    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);
    keybd_event(VK_CONTROL, 0, 0, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), (SHORT)-32767); // down, and pressed since asked
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), (SHORT)-32768); // still down
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0);

    // A press and release between two askings leaves the low bit alone.
    keybd_event(VK_SHIFT, 0, 0, 0);
    keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 1);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(-1), 0);
    EXPECT_EQ(GetAsyncKeyState(300), 0);

    Win32::PumpMessages();
    EXPECT_EQ(
        g_keyMessages,
        (std::vector<std::pair<UINT, WPARAM>>{
            {WM_KEYDOWN, VK_CONTROL}, {WM_KEYUP, VK_CONTROL}, {WM_KEYDOWN, VK_SHIFT}, {WM_KEYUP, VK_SHIFT}}));
    DestroyWindow(window);
    UnregisterClassW(L"ZvKeyTestWindow", nullptr);
}
