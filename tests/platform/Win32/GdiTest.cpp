// Device contexts and text extents. Invariants: an extent depends only on the text (8
// pixels a narrow character, 16 a wide one, 16 high), never on the window; every device
// context handed out is given back once.
#include "Win32/Windows.h"

#include <gtest/gtest.h>

TEST(TextExtents, AreTheSameForEveryDeviceContextAndNeverZeroHigh)
{
    HDC screen = ::GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    struct Case
    {
        const wchar_t* text;
        int count;
        LONG cx;
    };
    const Case cases[] = {
        {L"300.000000", 10, 80}, {L"截面", 2, 32}, {L"B1截面", 4, 48}, {L"", 0, 0}, {L"abc", 2, 16}};
    for (const Case& c : cases)
    {
        SIZE size{-1, -1};
        ASSERT_TRUE(::GetTextExtentPoint32W(screen, c.text, c.count, &size));
        EXPECT_EQ(size.cx, c.cx);
        EXPECT_EQ(size.cy, 16);
    }
    SIZE size{};
    EXPECT_FALSE(::GetTextExtentPoint32W(nullptr, L"a", 1, &size));
    EXPECT_FALSE(::GetTextExtentPoint32W(screen, L"a", -1, &size));
    EXPECT_EQ(Win32::OutstandingDCs(), 1);
    EXPECT_EQ(::ReleaseDC(reinterpret_cast<HWND>(1), screen), 0); // not that window's
    EXPECT_EQ(::ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(::ReleaseDC(nullptr, screen), 0);
    EXPECT_EQ(Win32::OutstandingDCs(), 0);
    EXPECT_EQ(::GetDC(reinterpret_cast<HWND>(0x1234)), nullptr); // no such window
}
