// The edit box under a check rule: keystrokes that would leave a text the rule can never
// accept are refused; what can still grow into an accepted text is let through.
#include "ScriptedUser.h"

#include "CommonUiLib/CParmControlEdit.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
constexpr int kEditId = 214;
}

class ParmEdit : public ::testing::Test
{
protected:
    CWnd window;
    CParmControlEdit edit;

    void SetUp() override
    {
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"edit", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(edit.Create(WC_EDITW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                                RECT{10, 10, 200, 30}, &window, kEditId));
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
};

TEST_F(ParmEdit, ARealNumberRuleRefusesWhatCanBeNoNumber)
{
    edit.SetRegularExp(_T("($shishu$)"));
    struct Case
    {
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"3", L"3"},     {L"12.5", L"12.5"},  {L"-", L"-"}, // the beginning of a negative number
        {L"-.5", L"-.5"}, {L"3a", L"3"},                     // the letter is refused, the digit kept
        {L"a3b", L"3"},   {L"1.2.3", L"1.23"}, // the second point is refused, the digits after it go on
        {L"1e3", L"13"},  {L"十二", L"13"},    // refused: the text before stays
        {L"", L""},
    };
    for (const Case& c : cases)
    {
        User().Type(kEditId, c.typed);
        EXPECT_EQ(User().Text(kEditId), c.shown) << Utf8(std::wstring(c.typed));
    }
}

TEST_F(ParmEdit, TheRuleGovernsEveryKeystrokeNotWhatTheProgramSets)
{
    edit.SetRegularExp(_T("($zhengzs$)"));
    edit.SetWindowText(_T("两根")); // a text the program sets stays as it is
    EXPECT_EQ(User().Text(kEditId), L"两根");

    DialogDriver user = User();
    user.Type(kEditId, L"12");
    EXPECT_EQ(user.Text(kEditId), L"12");
    // Backspace takes a character back; a deletion that leaves an impossible text is refused
    ::SendMessageW(edit.m_hWnd, EM_SETSEL, 0, 0);
    ::SendMessageW(edit.m_hWnd, WM_CHAR, L'-', 0); // a whole positive number has no minus
    EXPECT_EQ(user.Text(kEditId), L"12");
    ::SendMessageW(edit.m_hWnd, EM_SETSEL, 2, 2);
    ::SendMessageW(edit.m_hWnd, WM_CHAR, VK_BACK, 0);
    EXPECT_EQ(user.Text(kEditId), L"1");
    ::SendMessageW(edit.m_hWnd, EM_SETSEL, 0, 1);
    ::SendMessageW(edit.m_hWnd, WM_CHAR, L'.', 0); // no whole number begins with a point
    EXPECT_EQ(user.Text(kEditId), L"1");

    edit.SetRegularExp(_T(""));
    user.Type(kEditId, L"两根");
    EXPECT_EQ(user.Text(kEditId), L"两根"); // without a rule everything goes through
}
