// The pick-list combo box: it lists the display texts of a list string and stands for the
// stored value of what it shows, or for the text typed in it.
#include "ScriptedUser.h"

#include "CommonUiLib/CParmControlComboBox.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
constexpr int kComboId = 407;
}

class ParmCombo : public ::testing::Test
{
protected:
    CWnd window;
    CParmControlComboBox combo;

    void SetUp() override
    {
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"combo", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(combo.Create(WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWN,
                                 RECT{10, 10, 200, 100}, &window, kComboId));
        combo.SetDataList(_T("是\\1;否\\0;C30;")); // a pair without "\\" is its own value
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
};

TEST_F(ParmCombo, ListsTheDisplayTextsAndStandsForTheStoredValue)
{
    EXPECT_EQ(User().ComboItems(kComboId), (std::vector<std::wstring>{L"是", L"否", L"C30"}));
    struct Case
    {
        const wchar_t* set;
        const wchar_t* shown;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"0", L"否", L"0"},
        {L"C30", L"C30", L"C30"},
        {L"C60(自拌)", L"C60(自拌)", L"C60(自拌)"}, // a value no item stores shows as it is
        {L"", L"", L""},
    };
    for (const Case& c : cases)
    {
        combo.SetValue(c.set);
        EXPECT_EQ(User().Text(kComboId), c.shown) << Utf8(std::wstring(c.set));
        EXPECT_EQ(combo.GetValue(), CString(c.value)) << Utf8(std::wstring(c.set));
    }

    DialogDriver user = User();
    user.SelectCombo(kComboId, L"是");
    EXPECT_EQ(combo.GetValue(), CString(L"1"));
    user.Type(kComboId, L"否");
    EXPECT_EQ(combo.GetValue(), CString(L"0")); // a typed display text stands for its value
    user.Type(kComboId, L"C25/P8");
    EXPECT_EQ(combo.GetValue(), CString(L"C25/P8"));

    combo.SetDataList(_T("")); // a new list replaces the items and clears the box
    EXPECT_TRUE(User().ComboItems(kComboId).empty());
    EXPECT_EQ(combo.GetValue(), CString());
}

TEST_F(ParmCombo, OnlyABoxWithAFieldTakesTypingAndTypingLeavesNoItemCurrent)
{
    combo.SetValue(_T("1"));
    ASSERT_EQ(combo.GetCurSel(), 0);
    User().Type(kComboId, L"否x");
    EXPECT_EQ(User().Text(kComboId), L"否x");
    EXPECT_EQ(combo.GetCurSel(), -1);
    User().Type(kComboId, L""); // deletes what is selected: everything
    EXPECT_EQ(User().Text(kComboId), L"");

    CParmControlComboBox list;
    ASSERT_TRUE(list.Create(WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST,
                            RECT{10, 110, 200, 190}, &window, kComboId + 1));
    list.SetDataList(_T("是\\1;否\\0"));
    list.SetValue(_T("0"));
    User().Type(kComboId + 1, L"C30");
    EXPECT_EQ(User().Text(kComboId + 1), L"否");
    EXPECT_EQ(list.GetValue(), CString(L"0"));
}
