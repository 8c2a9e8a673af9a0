// The component tree as the component chooser and other modules use it: a type tree
// whose items carry records, with components hung under their types by the embedding
// code. What is asserted is what an embedding window sees: items and their records, the
// searches and collections by record, the click notification, and when each record is
// freed (FreeWatch sees every free; the sanitizer build sees a second free or a read
// after one).
#include "CGJ_TreeCtrl.h"
#include "FreeWatch.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "SmallStack.h"
#include "TestTypeTrees.h"

#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
using NodeInfo = CGJ_TreeCtrl::NodeInfo;

namespace
{
constexpr int kTreeId = 1002;

// The window that holds the tree: it hears the clicks.
class TreeHostWindow : public CWnd
{
public:
    struct Click
    {
        HWND from;
        UINT_PTR id;
        int code;
        HTREEITEM item;
    };
    std::vector<Click> m_clicks;

protected:
    void OnComponentTreeClick(NMHDR* hdr, LRESULT*)
    {
        const auto* info = reinterpret_cast<const TreeNotifyInfo*>(hdr);
        m_clicks.push_back({info->hdr.hwndFrom, info->hdr.idFrom, info->hdr.code, info->hItem});
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHostWindow, CWnd)
ON_NOTIFY(TREEN_GJTREE_CLICK, kTreeId, OnComponentTreeClick)
END_MESSAGE_MAP()

// The quantity run's rule tree of these tests: a type 230 beside the components that
// will carry the number 230.
const std::vector<TypeTreeNode> kQuantityTree = {
    {200, L"柱"},     {201, L"框架柱"}, {230, L"异形柱"}, {300, L"梁"},
    {302, L"框架梁"}, {303, L"次梁"},   {500, L"板"},     {501, L"现浇板"},
};
} // namespace

class ComponentTree : public ::testing::Test
{
protected:
    HostSession host;
    TreeHostWindow window;
    CGJ_TreeCtrl tree;

    void SetUp() override
    {
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"构件", WS_POPUP | WS_VISIBLE, 120, 80, 400, 900, nullptr, nullptr));
        ASSERT_TRUE(
            tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{10, 20, 330, 880}, &window, kTreeId));
        WriteTypeTree(host.SysDataFolder(), L"GJTypeTree", kQuantityTree);
        WriteTypeTree(host.SysDataFolder(), L"GJ_GJTypeTree", StandardRebarTree());
    }

    DialogDriver User() { return DialogDriver(window.m_hWnd); }
    std::vector<std::wstring> Texts() { return User().TreeTexts(kTreeId); }
    HTREEITEM Item(const std::vector<std::wstring>& path) { return User().TreeItem(kTreeId, path); }
    const NodeInfo* Record(HTREEITEM item)
    {
        return reinterpret_cast<const NodeInfo*>(tree.GetItemData(item));
    }

    // A component hung under the first item of its type, as the embedding code hangs it.
    HTREEITEM Hang(int comType, int comId, const std::wstring& name)
    {
        HTREEITEM type = tree.GetItem_ItemData(comType, NodeInfo::NODE_COMTYPE, tree.GetRootItem());
        EXPECT_NE(type, nullptr) << comType;
        HTREEITEM item = tree.InsertItem(name.c_str(), type);
        tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(new NodeInfo{NodeInfo::NODE_COMPONENT, comId}));
        return item;
    }
    // The quantity tree with KZ1 (230) under 框架柱, YZ1 (231) under type 230 and KL1
    // (232), KL2 (233) under 框架梁, everything checked and open.
    void BuildWithComponents()
    {
        tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
        Hang(201, 230, L"KZ1");
        Hang(230, 231, L"YZ1");
        Hang(302, 232, L"KL1");
        Hang(302, 233, L"KL2");
        tree.SetAllItemSelected();
        tree.ExpandAllNode(tree.GetRootItem());
    }
    std::vector<UINT> Ids(NodeInfo::NodeType type, int state, HTREEITEM from = nullptr)
    {
        CUIntArray out;
        out.Add(9); // appended to
        tree.GetTreeNodeMode(out, type, from ? from : tree.GetRootItem(), state);
        return std::vector<UINT>(out.begin() + 1, out.end());
    }
    // The records of the items the paths name.
    std::vector<const void*> Records(const std::vector<std::vector<std::wstring>>& paths)
    {
        std::vector<const void*> records;
        for (const auto& p : paths)
            records.push_back(Record(Item(p)));
        return records;
    }
};

TEST_F(ComponentTree, RecordsTellTheRootTypesAndComponentsApart)
{
    BuildWithComponents();
    EXPECT_EQ(Texts(),
              (std::vector<std::wstring>{L"所有构件", L"  柱", L"    框架柱", L"      KZ1", L"    异形柱",
                                         L"      YZ1", L"  梁", L"    框架梁", L"      KL1", L"      KL2",
                                         L"    次梁", L"  板", L"    现浇板"}));
    HTREEITEM root = tree.GetRootItem();
    ASSERT_NE(Record(root), nullptr);
    EXPECT_EQ(Record(root)->type, NodeInfo::NODE_ROOT);
    EXPECT_EQ(Record(root)->id, 0);
    EXPECT_EQ(tree.GetItem_ItemData(0, NodeInfo::NODE_ROOT, root), root);

    // a type and a component of the same number
    HTREEITEM type230 = Item({L"所有构件", L"柱", L"异形柱"});
    HTREEITEM kz1 = Item({L"所有构件", L"柱", L"框架柱", L"KZ1"});
    EXPECT_EQ(Record(type230)->type, NodeInfo::NODE_COMTYPE);
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMTYPE, root), type230);
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMPONENT, root), kz1);
    EXPECT_EQ(tree.GetItem_ItemData(231, NodeInfo::NODE_COMTYPE, root), nullptr);
    // a search starts where it is told and goes on with the following siblings
    HTREEITEM beams = Item({L"所有构件", L"梁"});
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMPONENT, beams), nullptr);
    EXPECT_EQ(tree.GetItem_ItemData(501, NodeInfo::NODE_COMTYPE, beams),
              Item({L"所有构件", L"板", L"现浇板"}));
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMPONENT, nullptr), nullptr);

    EXPECT_EQ(tree.SetSelItem_ItemData(230, NodeInfo::NODE_COMPONENT, root), 1);
    EXPECT_EQ(tree.GetSelectedItem(), kz1);
    EXPECT_EQ(tree.SetSelItem_ItemData(999, NodeInfo::NODE_COMPONENT, root), 0);
    EXPECT_EQ(tree.GetSelectedItem(), kz1);
    EXPECT_EQ(tree.SelFirstTreeChildNode(), kz1);

    // removing the component leaves the type; removing the type takes its component
    tree.RemoveItem(230, NodeInfo::NODE_COMPONENT);
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMTYPE, root), type230);
    tree.RemoveItem(230, NodeInfo::NODE_COMTYPE);
    EXPECT_EQ(tree.GetItem_ItemData(231, NodeInfo::NODE_COMPONENT, root), nullptr);
    EXPECT_EQ(Texts(),
              (std::vector<std::wstring>{L"所有构件", L"  柱", L"    框架柱", L"  梁", L"    框架梁",
                                         L"      KL1", L"      KL2", L"    次梁", L"  板", L"    现浇板"}));
    tree.RemoveItem(999, NodeInfo::NODE_COMTYPE); // nothing of that record: nothing happens
    EXPECT_EQ(Texts().size(), 10u);
}

TEST_F(ComponentTree, CheckedLeavesAreCollectedByRecordType)
{
    BuildWithComponents();
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231, 232, 233}));
    // the types without components are the type leaves; no group or root is a leaf here
    EXPECT_EQ(Ids(NodeInfo::NODE_COMTYPE, 1), (std::vector<UINT>{303, 501}));
    EXPECT_TRUE(Ids(NodeInfo::NODE_ROOT, 1).empty());
    EXPECT_TRUE(Ids(NodeInfo::NODE_COMPONENT, 0).empty());

    // the user unchecks the type 框架梁: its components go with it
    DialogDriver user = User();
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"梁", L"框架梁"}));
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231}));
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 0), (std::vector<UINT>{232, 233}));
    // one component checked again: the partly checked type counts as checked, but it is no leaf
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"梁", L"框架梁", L"KL2"}));
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231, 233}));
    // from an item: it, what lies beneath it and its following siblings
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1, Item({L"所有构件", L"梁"})), (std::vector<UINT>{233}));

    // a group without types is a type leaf
    tree.RemoveItem(501, NodeInfo::NODE_COMTYPE);
    EXPECT_EQ(Ids(NodeInfo::NODE_COMTYPE, 1), (std::vector<UINT>{303, 500}));
    tree.SetAllItemNotSelected();
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 0), (std::vector<UINT>{230, 231, 232, 233}));
    tree.CheckAllTreeNodeItem(Item({L"所有构件", L"板"}), 1); // the item does not restrict it
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231, 232, 233}));
}

TEST_F(ComponentTree, AnItemWithoutARecordIsPassedOverAndWhatFollowsItIsStillVisited)
{
    BuildWithComponents();
    // another module's item, mid-tree, without a record, with a component beneath it
    HTREEITEM root = tree.GetRootItem();
    HTREEITEM bare = tree.InsertItem(L"其它", root, Item({L"所有构件", L"柱"}));
    HTREEITEM beneath = tree.InsertItem(L"QT1", bare);
    tree.SetItemData(beneath, reinterpret_cast<DWORD_PTR>(new NodeInfo{NodeInfo::NODE_COMPONENT, 240}));
    tree.SetAllItemSelected();
    ASSERT_EQ(tree.GetItemData(bare), 0u);

    EXPECT_EQ(tree.GetItem_ItemData(240, NodeInfo::NODE_COMPONENT, root), beneath);
    EXPECT_EQ(tree.GetItem_ItemData(233, NodeInfo::NODE_COMPONENT, root),
              Item({L"所有构件", L"梁", L"框架梁", L"KL2"}));
    EXPECT_EQ(tree.GetItem_ItemData(0, NodeInfo::NODE_ROOT, bare), nullptr);
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231, 240, 232, 233}));
    // a leaf without a record is passed over too
    tree.DeleteItem(beneath);
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231, 232, 233}));
    EXPECT_EQ(Ids(NodeInfo::NODE_COMTYPE, 1), (std::vector<UINT>{303, 501}));

    // and FreeNodeInfo goes on past it
    HTREEITEM kl2 = Item({L"所有构件", L"梁", L"框架梁", L"KL2"});
    tree.FreeNodeInfo(root);
    EXPECT_EQ(tree.GetItemData(kl2), 0u);
}

TEST_F(ComponentTree, FreeNodeInfoFreesEveryRecordOnceAndLeavesTheItems)
{
    BuildWithComponents();
    HTREEITEM beams = Item({L"所有构件", L"梁"});
    const std::vector<const void*> beamRecords = Records({{L"所有构件", L"梁"},
                                                          {L"所有构件", L"梁", L"框架梁"},
                                                          {L"所有构件", L"梁", L"框架梁", L"KL1"},
                                                          {L"所有构件", L"梁", L"框架梁", L"KL2"},
                                                          {L"所有构件", L"梁", L"次梁"},
                                                          {L"所有构件", L"板"},
                                                          {L"所有构件", L"板", L"现浇板"}});
    {
        FreeWatch watch(beamRecords);
        // from an item: it, what lies beneath it and its following siblings
        tree.FreeNodeInfo(beams);
        EXPECT_EQ(watch.Freed().size(), beamRecords.size());
    }
    EXPECT_EQ(tree.GetItemData(beams), 0u);
    EXPECT_NE(Record(Item({L"所有构件", L"柱"})), nullptr);
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 1), (std::vector<UINT>{230, 231}));

    tree.FreeNodeInfo(tree.GetRootItem());
    tree.FreeNodeInfo(tree.GetRootItem()); // nothing left to free
    tree.FreeNodeInfo(nullptr);
    EXPECT_EQ(Texts().size(), 13u); // the items stay
    EXPECT_EQ(tree.GetItem_ItemData(0, NodeInfo::NODE_ROOT, tree.GetRootItem()), nullptr);
    EXPECT_EQ(tree.GetItem_ItemData(230, NodeInfo::NODE_COMPONENT, tree.GetRootItem()), nullptr);
    EXPECT_TRUE(Ids(NodeInfo::NODE_COMPONENT, 1).empty());
    EXPECT_TRUE(Ids(NodeInfo::NODE_COMTYPE, 1).empty());
    tree.RemoveItem(230, NodeInfo::NODE_COMPONENT);
    EXPECT_EQ(Texts().size(), 13u);

    // a refill and the window's end free nothing twice
    tree.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
    EXPECT_EQ(Record(tree.GetRootItem())->type, NodeInfo::NODE_ROOT);
    tree.DestroyWindow();
}

TEST_F(ComponentTree, RecordsAreFreedWithTheirItems)
{
    BuildWithComponents();
    // a type removed with its components: its records and theirs
    std::vector<const void*> records = Records({{L"所有构件", L"梁", L"框架梁"},
                                                {L"所有构件", L"梁", L"框架梁", L"KL1"},
                                                {L"所有构件", L"梁", L"框架梁", L"KL2"}});
    {
        FreeWatch watch(records);
        tree.RemoveItem(302, NodeInfo::NODE_COMTYPE);
        EXPECT_EQ(watch.Freed().size(), 3u);
    }
    // an item that another module deletes
    records = Records({{L"所有构件", L"柱", L"框架柱", L"KZ1"}});
    {
        FreeWatch watch(records);
        tree.DeleteItem(Item({L"所有构件", L"柱", L"框架柱", L"KZ1"}));
        EXPECT_EQ(watch.Freed(), records);
    }
    // a refill: every record of the tree before it
    records = Records({{L"所有构件"},
                       {L"所有构件", L"柱"},
                       {L"所有构件", L"柱", L"异形柱", L"YZ1"},
                       {L"所有构件", L"板", L"现浇板"}});
    {
        FreeWatch watch(records);
        tree.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
        EXPECT_EQ(watch.Freed().size(), records.size());
    }
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"所有构件", L"  柱", L"    框架柱", L"  梁", L"    框架梁",
                                                  L"  板", L"    现浇板", L"  钢筋构件"}));
    // the window destroyed: every record with it
    Hang(302, 250, L"KL9");
    records = Records({{L"所有构件"}, {L"所有构件", L"梁", L"框架梁", L"KL9"}, {L"所有构件", L"钢筋构件"}});
    {
        FreeWatch watch(records);
        tree.DestroyWindow();
        EXPECT_EQ(watch.Freed().size(), records.size());
    }
}

TEST_F(ComponentTree, ATreeThatGoesBeforeItsWindowFreesItsRecords)
{
    auto inner = std::make_unique<CGJ_TreeCtrl>();
    ASSERT_TRUE(inner->Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{10, 20, 330, 880}, &window,
                              kTreeId + 1));
    inner->InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    inner->ExpandAllNode(inner->GetRootItem());
    std::vector<const void*> records;
    for (HTREEITEM h = inner->GetRootItem(); h; h = inner->GetNextVisibleItem(h))
        records.push_back(reinterpret_cast<const void*>(inner->GetItemData(h)));
    ASSERT_EQ(records.size(), 1 + kQuantityTree.size());
    HWND innerWindow = inner->m_hWnd;
    {
        FreeWatch watch(records);
        inner.reset();
        EXPECT_EQ(watch.Freed().size(), records.size());
    }
    EXPECT_FALSE(::IsWindow(innerWindow));

    // without a window no item, and no record, is made
    CGJ_TreeCtrl windowless;
    windowless.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    EXPECT_EQ(windowless.GetRootItem(), nullptr);
}

TEST_F(ComponentTree, AClickOnAComponentIsToldOnceWithTheComponentTreesCode)
{
    BuildWithComponents();
    DialogDriver user = User();
    HTREEITEM kl1 = Item({L"所有构件", L"梁", L"框架梁", L"KL1"});
    user.TreeClick(kTreeId, kl1);
    ASSERT_EQ(window.m_clicks.size(), 1u);
    EXPECT_EQ(window.m_clicks[0].from, tree.m_hWnd);
    EXPECT_EQ(window.m_clicks[0].id, (UINT_PTR)kTreeId);
    EXPECT_EQ(window.m_clicks[0].code, -164);
    EXPECT_EQ(window.m_clicks[0].item, kl1);
    EXPECT_EQ(tree.m_nmClick.hItem, kl1);
    user.TreeClickCheckBox(kTreeId, kl1);
    ASSERT_EQ(window.m_clicks.size(), 2u);
    EXPECT_EQ(Ids(NodeInfo::NODE_COMPONENT, 0), (std::vector<UINT>{232}));

    // beside the label nothing is told
    RECT label{};
    tree.GetItemRect(kl1, &label, TRUE);
    POINT at{label.right + 30, (label.top + label.bottom) / 2};
    ::PostMessageW(tree.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
    Win32::PumpMessages();
    EXPECT_EQ(window.m_clicks.size(), 2u);

    // a double click on a type opens or closes it
    HTREEITEM frame = Item({L"所有构件", L"梁", L"框架梁"});
    user.TreeDoubleClick(kTreeId, frame);
    EXPECT_FALSE(tree.GetItemState(frame, TVIS_EXPANDED) & TVIS_EXPANDED);
}

TEST_F(ComponentTree, ALongListOfComponentsIsWalkedWithoutAFramePerItem)
{
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    HTREEITEM type = tree.GetItem_ItemData(302, NodeInfo::NODE_COMTYPE, tree.GetRootItem());
    const int count = 20000;
    for (int id = 1; id <= count; ++id)
    {
        HTREEITEM item = tree.InsertItem(std::to_wstring(id).c_str(), type);
        tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(new NodeInfo{NodeInfo::NODE_COMPONENT, id}));
    }
    tree.SetAllItemSelected();
    std::vector<UINT> checked;
    HTREEITEM last = nullptr;
    OnSmallStack(
        [&]
        {
            checked = Ids(NodeInfo::NODE_COMPONENT, 1);
            last = tree.GetItem_ItemData(count, NodeInfo::NODE_COMPONENT, tree.GetRootItem());
            tree.ExpandAllNode(tree.GetRootItem());
            tree.FreeNodeInfo(tree.GetRootItem());
        });
    EXPECT_EQ(checked.size(), (size_t)count);
    EXPECT_EQ(checked.back(), (UINT)count);
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(tree.GetItemData(last), 0u);
}
