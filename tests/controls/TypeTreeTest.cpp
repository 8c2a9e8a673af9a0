// The component-type tree as another module embeds it: a child of a window of its own,
// filled from the rule trees of the system data or from lists, checked and clicked by
// the user. What the window and the user can see is asserted: items, check states, the
// leaves the tree collects, the click notifications, the error log.
#include "CGJType_TreeCtrl.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "SmallStack.h"
#include "TestLogs.h"
#include "TestTypeTrees.h"

#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
constexpr int kTreeId = 1001;

std::wstring W(int code)
{
    return std::to_wstring(code);
}

// The window that holds the tree, as an embedding module's would: it hears the clicks.
class TreeHostWindow : public CWnd
{
public:
    struct Click
    {
        HWND from;
        UINT_PTR id;
        int code;
        HTREEITEM item;
        int stateWhenTold;
    };
    std::vector<Click> m_clicks;
    CGJType_TreeCtrl* m_tree = nullptr;

protected:
    void OnTypeTreeClick(NMHDR* hdr, LRESULT*)
    {
        const auto* info = reinterpret_cast<const TreeNotifyInfo*>(hdr);
        m_clicks.push_back({info->hdr.hwndFrom, info->hdr.idFrom, info->hdr.code, info->hItem,
                            m_tree->GetMutiTreeItemState(info->hItem)});
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeHostWindow, CWnd)
ON_NOTIFY(TREEN_GJTYPE_CLICK, kTreeId, OnTypeTreeClick)
END_MESSAGE_MAP()
} // namespace

class TypeTree : public ::testing::Test
{
protected:
    HostSession host;
    TreeHostWindow window;
    CGJType_TreeCtrl tree;

    void SetUp() override
    {
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"类型", WS_POPUP | WS_VISIBLE, 120, 80, 400, 900, nullptr, nullptr));
        ASSERT_TRUE(
            tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{10, 20, 330, 880}, &window, kTreeId));
        window.m_tree = &tree;
    }

    void WriteTree(const std::wstring& name, const std::vector<int>& codes)
    {
        std::vector<TypeTreeNode> nodes;
        for (int c : codes)
            nodes.push_back({c, W(c)});
        WriteTypeTree(host.SysDataFolder(), name, nodes);
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
    std::vector<std::wstring> Texts() { return User().TreeTexts(kTreeId); }
    HTREEITEM Item(const std::vector<std::wstring>& path) { return User().TreeItem(kTreeId, path); }
    std::vector<std::wstring> Leaves(int state, HTREEITEM from = nullptr)
    {
        CStringArray out;
        tree.GetTreeNodeMode(out, from ? from : tree.GetRootItem(), state);
        std::vector<std::wstring> texts;
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            texts.emplace_back(out[i].GetString());
        return texts;
    }
    // Where a user's mouse goes when no driver step aims there: the cursor moves, then
    // the button message is posted and the loop runs.
    void MouseAt(POINT client, UINT message)
    {
        POINT screen = client;
        tree.ClientToScreen(&screen);
        ::SetCursorPos(screen.x, screen.y);
        ::PostMessageW(tree.m_hWnd, message, 0, MAKELPARAM(client.x, client.y));
        Win32::PumpMessages();
    }
    RECT LabelRect(HTREEITEM item)
    {
        RECT r{};
        tree.GetItemRect(item, &r, TRUE);
        return r;
    }
    bool Expanded(HTREEITEM item) { return (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0; }
};

// ---- the builds from a rule tree ----

struct BuildCase
{
    const char* what;
    std::vector<int> codes;
    std::vector<std::wstring> twoLevel;
    std::vector<std::wstring> threeLevel;
};

TEST_F(TypeTree, BuildsFromTheNodeCodesInBothForms)
{
    const BuildCase cases[] = {
        {"families under their headings",
         {200, 201, 202, 300, 302},
         {L"所有构件", L"  200", L"    201", L"    202", L"  300", L"    302"},
         // no subgroup was opened yet: the types go to the top level
         {L"所有构件", L"  200", L"  300", L"201", L"202", L"302"}},
        {"subgroups",
         {200, 210, 211, 212, 220, 221},
         {L"所有构件", L"  200", L"    210", L"    211", L"    212", L"    220", L"    221"},
         {L"所有构件", L"  200", L"    210", L"      211", L"      212", L"    220", L"      221"}},
        {"a family without its heading",
         {301, 302, 401, 402},
         {L"所有构件", L"  301", L"    302", L"  401", L"    402"},
         {L"所有构件", L"  301", L"  401", L"302", L"402"}},
        {"the subgroup of the previous family is kept",
         {200, 210, 211, 300, 301},
         {L"所有构件", L"  200", L"    210", L"    211", L"  300", L"    301"},
         {L"所有构件", L"  200", L"    210", L"      211", L"      301", L"  300"}},
    };
    for (const BuildCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteTree(L"GJTypeTree", c.codes);
        WriteTree(L"GJ_GJTypeTree", c.codes);
        WriteTree(L"GjfTypeTree", c.codes);
        tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
        EXPECT_EQ(Texts(), c.twoLevel);
        EXPECT_TRUE(Expanded(tree.GetRootItem()));
        tree.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
        EXPECT_EQ(Texts(), c.twoLevel);
        tree.InitTree_Gjf(CGJTypeRuleManager::TreeMode_Normal, 1);
        EXPECT_EQ(Texts(), c.threeLevel);
        // every item carries its code
        for (int code : c.codes)
        {
            HTREEITEM item = tree.GetItem_ItemData(code, tree.GetRootItem());
            ASSERT_NE(item, nullptr) << code;
            EXPECT_EQ(tree.GetItemText(item), CString(W(code).c_str()));
        }
    }
}

TEST_F(TypeTree, TheModeChoosesTheNodesAndAMissingTreeLeavesTheRootAlone)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    EXPECT_EQ(Texts().back(), L"    房间");
    tree.InitTree(CGJTypeRuleManager::TreeMode_Cal, 1);
    EXPECT_EQ(Texts().back(), L"  零星构件"); // a node of mode 3 only
    tree.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
    EXPECT_EQ(Texts().back(), L"  钢筋构件");
    tree.InitTree_GJ(CGJTypeRuleManager::TreeMode_GJ, 1);
    EXPECT_EQ(Texts().back(), L"    自定义钢筋");

    tree.InitTree_Gjf(CGJTypeRuleManager::TreeMode_Normal, 1); // no such file
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"所有构件"}));
    CUIntArray types;
    types.Add(7);
    tree.GetAllComtype(types);
    EXPECT_TRUE(types.IsEmpty());
    // the root item is a leaf now, and the only one
    tree.SetAllItemSelected();
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"0"}));
}

// ---- checks and the leaves collected ----

TEST_F(TypeTree, CheckedLeavesAfterTheUsersClicks)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Cal, 1);
    DialogDriver user = User();
    EXPECT_TRUE(Leaves(1).empty());
    EXPECT_EQ(Leaves(0),
              (std::vector<std::wstring>{L"201", L"202", L"302", L"303", L"501", L"502", L"701", L"1100"}));

    // a check on a group reaches its types; the group itself is never reported
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"柱"}));
    EXPECT_EQ(user.TreeCheckedTexts(kTreeId), (std::vector<std::wstring>{L"柱", L"框架柱", L"构造柱"}));
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"201", L"202"}));

    // one type unchecked: the group is partly checked, which counts as checked
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"柱", L"框架柱"}));
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"202"}));
    EXPECT_FALSE(user.IsTreeChecked(kTreeId, Item({L"所有构件", L"柱"})));
    EXPECT_EQ(tree.GetMutiTreeItemState(Item({L"所有构件", L"柱"})), CZvMutiTreeCtrl::MUTI_PARTCHECKED);
    EXPECT_EQ(tree.TreeCtrl_GetCheckState(Item({L"所有构件", L"柱"})), 1);
    EXPECT_EQ(tree.GetMutiTreeItemState(tree.GetRootItem()), CZvMutiTreeCtrl::MUTI_PARTCHECKED);

    // a group without types is a leaf with its own code
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"零星构件"}));
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"202", L"1100"}));

    // the root checks everything; a click on a checked item unchecks it
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件"}));
    EXPECT_EQ(Leaves(1),
              (std::vector<std::wstring>{L"201", L"202", L"302", L"303", L"501", L"502", L"701", L"1100"}));
    EXPECT_TRUE(Leaves(0).empty());
    user.TreeClickCheckBox(kTreeId, Item({L"所有构件", L"梁"}));
    EXPECT_EQ(Leaves(0), (std::vector<std::wstring>{L"302", L"303"}));
    // collecting from an item takes it and what follows it, not what lies before it
    EXPECT_EQ(Leaves(1, Item({L"所有构件", L"板"})),
              (std::vector<std::wstring>{L"501", L"502", L"701", L"1100"}));
}

TEST_F(TypeTree, ChecksBySearchAndOnTheWholeTree)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    tree.CheckCurNode(500);
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"501", L"502"}));
    tree.CheckCurNode(999); // no such item: nothing changes
    EXPECT_EQ(Leaves(1).size(), 2u);
    // an item given to the whole-tree calls does not restrict them
    tree.CheckAllTreeNodeItem(Item({L"所有构件", L"梁"}), 1);
    EXPECT_EQ(Leaves(0), std::vector<std::wstring>{});
    tree.SetAllItemNotSelected(Item({L"所有构件", L"梁"}));
    EXPECT_EQ(Leaves(1), std::vector<std::wstring>{});
    tree.SetTreeNodeMode(Item({L"所有构件", L"装饰"}), 1);
    EXPECT_EQ(tree.TreeCtrl_SetCheckState(Item({L"所有构件", L"梁", L"次梁"}), 1), 1);
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"303", L"701"}));
    EXPECT_EQ(tree.TreeCtrl_SetCheckState(nullptr, 1), 0);
    // code 0 is the root item's: checking it checks everything
    tree.CheckCurNode(0);
    EXPECT_EQ(Leaves(0), std::vector<std::wstring>{});
}

// ---- the searches ----

TEST_F(TypeTree, SearchesByItemDataAndRemovals)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    HTREEITEM root = tree.GetRootItem();
    EXPECT_EQ(tree.GetItem_ItemData(0, root), root);
    // a search visits the item, what lies beneath it and its following siblings
    HTREEITEM beams = Item({L"所有构件", L"梁"});
    EXPECT_EQ(tree.GetItem_ItemData(501, beams), Item({L"所有构件", L"板", L"现浇板"}));
    EXPECT_EQ(tree.GetItem_ItemData(201, beams), nullptr);
    EXPECT_EQ(tree.GetItem_ItemData(201, nullptr), nullptr);

    EXPECT_EQ(tree.SetSelItem_ItemData(302, root), 1);
    EXPECT_EQ(tree.GetSelectedItem(), Item({L"所有构件", L"梁", L"框架梁"}));
    EXPECT_EQ(tree.SetSelItem_ItemData(999, root), 0);
    EXPECT_EQ(tree.SetSelItem_ItemData(302, nullptr), 0);

    // a group goes with its types; the loaded nodes still list them
    tree.RemoveItem(300);
    tree.RemoveItem(999);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"所有构件", L"  柱", L"    框架柱", L"    构造柱", L"  板",
                                                  L"    现浇板", L"    预制板", L"  装饰", L"    房间"}));
    CUIntArray types;
    tree.GetAllComtype(types);
    EXPECT_EQ(std::vector<UINT>(types.begin(), types.end()),
              (std::vector<UINT>{201, 202, 302, 303, 501, 502, 701}));

    EXPECT_EQ(tree.SelFirstTreeChildNode(), Item({L"所有构件", L"柱", L"框架柱"}));
    EXPECT_EQ(tree.GetSelectedItem(), Item({L"所有构件", L"柱", L"框架柱"}));
    tree.ExpandAllNode(root);
    EXPECT_TRUE(Expanded(Item({L"所有构件", L"板"})));
    EXPECT_FALSE(Expanded(Item({L"所有构件", L"板", L"现浇板"}))); // no children: nothing to expand

    CStringArray none;
    tree.InitTree(none, none, 1);
    EXPECT_EQ(tree.SelFirstTreeChildNode(), nullptr);
}

// ---- the flat fills ----

TEST_F(TypeTree, FlatListsCarryTheirIdsAndStates)
{
    CStringArray names, ids, keys;
    CDWordArray states;
    for (const wchar_t* n : {L"首层", L"2层", L"屋面"})
        names.Add(n);
    for (const wchar_t* i : {L"1", L"12", L"x"})
        ids.Add(i);
    for (const wchar_t* k : {L"KZ1", L"KZ2", L"KZ3"})
        keys.Add(k);
    for (DWORD s : {1u, 0u, 1u})
        states.Add(s);

    tree.InitTree(names, ids, states);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"首层", L"2层", L"屋面"}));
    EXPECT_EQ(User().TreeCheckedTexts(kTreeId), (std::vector<std::wstring>{L"首层", L"屋面"}));
    EXPECT_EQ(Leaves(1), (std::vector<std::wstring>{L"1", L"0"})); // "x" is no number: 0
    EXPECT_EQ(tree.GetStyle() & (TVS_HASLINES | TVS_HASBUTTONS), 0u);

    tree.InitTree(names, ids, 0);
    EXPECT_TRUE(User().TreeCheckedTexts(kTreeId).empty());
    EXPECT_EQ(tree.GetItemData(Item({L"2层"})), 12u);

    tree.InitTreeStr(names, keys, states);
    keys.RemoveAll(); // the tree keeps copies of its own
    EXPECT_EQ(*reinterpret_cast<const CString*>(tree.GetItemData(Item({L"2层"}))), CString(_T("KZ2")));
    EXPECT_EQ(User().TreeCheckedTexts(kTreeId), (std::vector<std::wstring>{L"首层", L"屋面"}));

    // the additions keep what is there
    CString name = _T("地下室"), id = _T("7");
    HTREEITEM added = nullptr;
    tree.InitTree(name, id, added);
    EXPECT_EQ(added, Item({L"地下室"}));
    CStringArray childNames, childIds;
    childNames.Add(_T("KL1"));
    childIds.Add(_T("301"));
    tree.InsertTreeNodeItem(added, childNames, childIds);
    EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"首层", L"2层", L"屋面", L"地下室", L"  KL1"}));
    EXPECT_EQ(tree.GetItemData(Item({L"地下室", L"KL1"})), 301u);
}

TEST_F(TypeTree, AFlatFillWithFewerIdsOrStatesTakesThePairedNamesAndLogsTheOthers)
{
    struct Case
    {
        int ids;
        int states;
        std::vector<std::wstring> listed;
    };
    const Case cases[] = {{2, 3, {L"首层", L"2层"}}, {3, 1, {L"首层"}}, {0, 3, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ids * 10 + c.states);
        CStringArray names, ids, keys;
        CDWordArray states;
        for (const wchar_t* n : {L"首层", L"2层", L"屋面"})
            names.Add(n);
        for (int i = 0; i < c.ids; ++i)
        {
            ids.Add(CString(W(i + 1).c_str()));
            keys.Add(CString(W(i + 1).c_str()));
        }
        for (int i = 0; i < c.states; ++i)
            states.Add(1);
        std::wstring leftOut;
        for (size_t i = c.listed.size(); i < 3; ++i)
            leftOut += (leftOut.empty() ? L"" : L";") + std::wstring(names[(INT_PTR)i].GetString());
        const auto logged = [&](const wchar_t* fill) {
            return CString(_T("CGJType_TreeCtrl::")) + fill + _T(" 名称多于编号或状态, 未加入:") +
                   leftOut.c_str();
        };

        tree.InitTree(names, ids, states);
        EXPECT_EQ(Texts(), c.listed);
        EXPECT_EQ(User().TreeCheckedTexts(kTreeId), c.listed);
        EXPECT_TRUE(Logged(logged(L"InitTree"), 1000));
        tree.InitTreeStr(names, keys, states);
        EXPECT_EQ(Texts(), c.listed);
        EXPECT_TRUE(Logged(logged(L"InitTreeStr"), 1000));
        if (c.states >= 3)
        {
            tree.InitTree(names, ids, 1);
            EXPECT_EQ(Texts(), c.listed);
        }
        if (c.ids < 3)
        {
            tree.DeleteAllItems();
            tree.InsertTreeNodeItem(TVI_ROOT, names, ids);
            EXPECT_EQ(Texts(), c.listed);
            EXPECT_TRUE(Logged(logged(L"InsertTreeNodeItem"), 1000));
        }
    }
}

// ---- the clicks ----

TEST_F(TypeTree, AClickOnAnItemIsToldOnceWithItsRecord)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    tree.ExpandAllNode(tree.GetRootItem());
    DialogDriver user = User();
    HTREEITEM column = Item({L"所有构件", L"柱", L"框架柱"});

    user.TreeClick(kTreeId, column);
    ASSERT_EQ(window.m_clicks.size(), 1u);
    EXPECT_EQ(window.m_clicks[0].from, tree.m_hWnd);
    EXPECT_EQ(window.m_clicks[0].id, (UINT_PTR)kTreeId);
    EXPECT_EQ(window.m_clicks[0].code, -163);
    EXPECT_EQ(window.m_clicks[0].item, column);
    EXPECT_EQ(window.m_clicks[0].stateWhenTold,
              CZvMutiTreeCtrl::MUTI_UNCHECKED); // a label click checks nothing
    EXPECT_EQ(tree.GetSelectedItem(), column);
    // the record stays the tree's
    EXPECT_EQ(tree.m_nmClick.hItem, column);

    // the check box has turned when the click is told
    user.TreeClickCheckBox(kTreeId, column);
    ASSERT_EQ(window.m_clicks.size(), 2u);
    EXPECT_EQ(window.m_clicks[1].item, column);
    EXPECT_EQ(window.m_clicks[1].stateWhenTold, CZvMutiTreeCtrl::MUTI_CHECKED);

    // beside the label, in the indent and below the last item nothing is told
    RECT label = LabelRect(column);
    MouseAt(POINT{label.right + 30, (label.top + label.bottom) / 2}, WM_LBUTTONDOWN);
    MouseAt(POINT{2, (label.top + label.bottom) / 2}, WM_LBUTTONDOWN);
    RECT client{};
    tree.GetClientRect(&client);
    MouseAt(POINT{20, client.bottom - 4}, WM_LBUTTONDOWN);
    EXPECT_EQ(window.m_clicks.size(), 2u);
    EXPECT_EQ(tree.GetMutiTreeItemState(column), CZvMutiTreeCtrl::MUTI_CHECKED);
}

TEST_F(TypeTree, OnlyADoubleClickOnAnItemOpensOrClosesIt)
{
    WriteStandardTypeTrees(host.SysDataFolder());
    tree.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    DialogDriver user = User();
    HTREEITEM beams = Item({L"所有构件", L"梁"});
    ASSERT_FALSE(Expanded(beams));
    user.TreeDoubleClick(kTreeId, beams);
    EXPECT_TRUE(Expanded(beams));
    user.TreeDoubleClick(kTreeId, beams);
    EXPECT_FALSE(Expanded(beams));

    // in the item's indent, and in the empty space below the items, it is swallowed
    RECT label = LabelRect(beams);
    MouseAt(POINT{2, (label.top + label.bottom) / 2}, WM_LBUTTONDBLCLK);
    EXPECT_FALSE(Expanded(beams));
    HTREEITEM root = tree.GetRootItem();
    ASSERT_TRUE(Expanded(root));
    RECT client{};
    tree.GetClientRect(&client);
    MouseAt(POINT{label.left + 2, client.bottom - 4}, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(Expanded(root));
}

// ---- long lists ----

TEST_F(TypeTree, ALongListIsWalkedWithoutAFramePerItem)
{
    const int count = 20000;
    CStringArray names, ids;
    CDWordArray states;
    for (int i = 1; i <= count; ++i)
    {
        names.Add(CString(W(i).c_str()));
        ids.Add(CString(W(i).c_str()));
        states.Add(i % 2);
    }
    tree.InitTree(names, ids, states);
    std::vector<std::wstring> checked;
    HTREEITEM last = nullptr;
    OnSmallStack(
        [&]
        {
            checked = Leaves(1);
            last = tree.GetItem_ItemData(count, tree.GetRootItem());
            tree.ExpandAllNode(tree.GetRootItem());
            tree.SelectAllItems(0);
        });
    EXPECT_EQ(checked.size(), (size_t)count / 2);
    EXPECT_EQ(checked.back(), W(count - 1));
    EXPECT_NE(last, nullptr);
    EXPECT_TRUE(Leaves(1).empty());
}
