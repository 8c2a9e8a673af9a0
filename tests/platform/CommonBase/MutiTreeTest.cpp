// The tri-state tree's own insertion, as a window that embeds the tree fills it.
//
// Invariants: an item inserted carries its text, data and image 0 where it was put; with
// multi-check on it starts unchecked and the items above it show the states of all their
// items again.
#include "ScriptedUser.h"

#include "CommonBase/CZvMutiTreeCtrl.h"
#include "Win32/CommCtrl.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
constexpr int kTreeId = 2002;

class MutiTreeInsert : public ::testing::Test
{
protected:
    CWnd window;
    CZvMutiTreeCtrl tree;

    void SetUp() override
    {
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"树", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr, nullptr));
        ASSERT_TRUE(
            tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{5, 5, 290, 390}, &window, kTreeId));
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
};
} // namespace

TEST_F(MutiTreeInsert, PutsTheItemWithItsDataWhereAsked)
{
    HTREEITEM root = tree.InsertOwnItem(_T("所有构件夹"), 0);
    ASSERT_NE(root, nullptr);
    HTREEITEM b = tree.InsertOwnItem(_T("乙"), 20, root);
    HTREEITEM a = tree.InsertOwnItem(_T("甲"), 10, root, TVI_FIRST);
    tree.InsertOwnItem(_T("丙"), 30, b);
    tree.InsertOwnItem(_T("第二根"), 40, nullptr); // null: the top level, last
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(b, TVE_EXPAND);
    EXPECT_EQ(User().TreeTexts(kTreeId),
              (std::vector<std::wstring>{L"所有构件夹", L"  甲", L"  乙", L"    丙", L"第二根"}));
    EXPECT_EQ(tree.GetItemData(root), 0u);
    EXPECT_EQ(tree.GetItemData(a), 10u);
    EXPECT_EQ(tree.GetItemData(b), 20u);
    int image = -1, selected = -1;
    ASSERT_TRUE(tree.GetItemImage(b, image, selected));
    EXPECT_EQ(image, 0);
    EXPECT_EQ(selected, 0);
    // multi-check off: no state image at all
    EXPECT_EQ(tree.GetItemState(b, TVIS_STATEIMAGEMASK) >> 12, 0u);
}

TEST_F(MutiTreeInsert, WithMultiCheckOnANewItemStartsUncheckedAndItsParentsSumUp)
{
    tree.m_bMutiCheck = 1;
    tree.SetMutiTreeState();
    HTREEITEM root = tree.InsertOwnItem(_T("所有构件夹"), 0);
    HTREEITEM folder = tree.InsertOwnItem(_T("甲"), 1, root);
    EXPECT_EQ(tree.GetMutiTreeItemState(folder), CZvMutiTreeCtrl::MUTI_UNCHECKED);
    HTREEITEM first = tree.InsertOwnItem(_T("甲一"), 2, folder);
    ASSERT_EQ(tree.SetItemSelect(root, 1), 1);
    EXPECT_EQ(tree.GetMutiTreeItemState(first), CZvMutiTreeCtrl::MUTI_CHECKED);
    // an unchecked item beside a checked one leaves the folder and the root partly checked
    HTREEITEM added = tree.InsertOwnItem(_T("甲二"), 3, folder);
    EXPECT_EQ(tree.GetMutiTreeItemState(added), CZvMutiTreeCtrl::MUTI_UNCHECKED);
    EXPECT_EQ(tree.GetMutiTreeItemState(folder), CZvMutiTreeCtrl::MUTI_PARTCHECKED);
    EXPECT_EQ(tree.GetMutiTreeItemState(root), CZvMutiTreeCtrl::MUTI_PARTCHECKED);
    // the user's click on its check box checks it, and the parents follow
    tree.Expand(root, TVE_EXPAND);
    tree.Expand(folder, TVE_EXPAND);
    User().TreeClickCheckBox(kTreeId, added);
    EXPECT_EQ(tree.GetMutiTreeItemState(added), CZvMutiTreeCtrl::MUTI_CHECKED);
    EXPECT_EQ(tree.GetMutiTreeItemState(root), CZvMutiTreeCtrl::MUTI_CHECKED);
}

TEST_F(MutiTreeInsert, RefusesAParentThatIsNoItem)
{
    HTREEITEM root = tree.InsertOwnItem(_T("根"), 0);
    tree.DeleteItem(root);
    EXPECT_EQ(tree.InsertOwnItem(_T("孤"), 1, root), nullptr);
    EXPECT_EQ(tree.GetCount(), 0u);
}
