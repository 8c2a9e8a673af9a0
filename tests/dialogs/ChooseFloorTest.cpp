// The floor chooser: the project's floors as a check list in display order.
#include "CDialog_Choose_Floor.h"
#include "HostSession.h"
#include "ModuleGlobals.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "resource.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
std::vector<UINT> Ids(const CUIntArray& a)
{
    return std::vector<UINT>(a.begin(), a.end());
}
} // namespace

class ChooseFloor : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    void SetUp() override
    {
        // shown in the order 3, 1, 2
        project.AddFloor(1, L"首层", L"1F.dwg", 2)
            .AddFloor(2, L"2层", L"2F.dwg", 3)
            .AddFloor(3, L"基础层", L"JC.dwg", 1);
        project.Create();
    }
};

TEST_F(ChooseFloor, ListsEveryFloorCheckedInDisplayOrderAndHandsBackTheCheckedOnes)
{
    ScriptedUser user;
    user.ExpectDialog(
        IDD_DIALOG_CHOOSE_FLOOR,
        [](DialogDriver& d)
        {
            EXPECT_EQ(d.Caption(), L"");
            EXPECT_EQ(d.TreeTexts(IDC_TREE_FLOOR), (std::vector<std::wstring>{L"基础层", L"首层", L"2层"}));
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR),
                      (std::vector<std::wstring>{L"基础层", L"首层", L"2层"}));
            d.TreeClickCheckBox(IDC_TREE_FLOOR, d.TreeItem(IDC_TREE_FLOOR, {L"首层"}));
            d.PressOK();
        });
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(nullptr);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CUIntArray chosen;
    chosen.Add(99);
    dlg.GetSelectedFloors(chosen);
    EXPECT_EQ(Ids(chosen), (std::vector<UINT>{3, 2}));
}

TEST_F(ChooseFloor, SelectAllAndNoneAndThePresets)
{
    ScriptedUser user;
    user.ExpectDialog(
        IDD_DIALOG_CHOOSE_FLOOR,
        [](DialogDriver& d)
        {
            EXPECT_EQ(d.Caption(), L"选择楼层");
            // floor 3 is hidden, floor 1 starts unchecked
            EXPECT_EQ(d.TreeTexts(IDC_TREE_FLOOR), (std::vector<std::wstring>{L"首层", L"2层"}));
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), (std::vector<std::wstring>{L"2层"}));
            d.Click(IDC_BUTTON_SELALL);
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR).size(), 2u);
            d.Click(IDC_BUTTON_SELNONE);
            EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_FLOOR).empty());
            d.PressOK();
        });
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(nullptr);
    dlg.m_strTitle = _T("选择楼层");
    dlg.m_arrFloors.Add(1);
    CUIntArray hidden;
    hidden.Add(3);
    dlg.SetHiddenFloors(hidden);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CUIntArray chosen;
    dlg.GetSelectedFloors(chosen);
    EXPECT_TRUE(chosen.IsEmpty()); // an empty choice is accepted
}

TEST_F(ChooseFloor, CancelStoresNothing)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR,
                      [](DialogDriver& d)
                      {
                          d.Click(IDC_BUTTON_SELNONE);
                          d.PressCancel();
                      });
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(nullptr);
    dlg.m_arrFloors.Add(2);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CUIntArray chosen;
    dlg.GetSelectedFloors(chosen);
    EXPECT_EQ(Ids(chosen), (std::vector<UINT>{2})); // still what it was given
}
