// The civil component-type tree as another module embeds it: a child of a window of its
// own, copied from the civil type trees of the system data, with the components of a
// floor hung under their types. What a caller can observe is asserted: the items and
// their check states, and what the queries hand back before and after the components
// came.
#include "CSL_GJComType_TreeCtrl.h"
#include "HostSession.h"
#include "ScriptedUser.h"
#include "SmallStack.h"
#include "TestProject.h"

#include "ComponentService/CZVUI_Context.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace zvtest;

namespace
{
constexpr int kTreeId = 1001;
using Texts = std::vector<std::wstring>;

// The civil type trees: the whole tree holds a type and a component that are both 230
// (the component under 框架柱, before the type 230 in the walk), a heading with a kind
// the application does not know, and a type that mode 0 shows without components.
const char* const kTrees = R"(<?xml version="1.0" encoding="utf-8"?>
<ComTypeTrees>
  <Tree Name="All">
    <Node Name="柱" Id="200" Kind="1">
      <Node Name="框架柱" Id="201" Kind="3"/>
      <Node Name="暗柱" Id="230" Kind="3"/>
    </Node>
    <Node Name="梁" Id="300" Kind="2">
      <Node Name="框架梁" Id="302" Kind="3"/>
      <Node Name="次梁" Id="303" Kind="3"/>
    </Node>
    <Node Name="其他" Kind="9">
      <Node Name="挑檐" Id="1101" Kind="3"/>
    </Node>
  </Tree>
  <Tree Name="GJ">
    <Node Name="钢筋构件" Id="1200" Kind="0">
      <Node Name="自定义钢筋" Id="1206" Kind="3"/>
    </Node>
  </Tree>
  <Tree Name="SL">
    <Node Name="板" Id="500" Kind="2">
      <Node Name="现浇板" Id="501" Kind="3"/>
    </Node>
  </Tree>
</ComTypeTrees>
)";

std::vector<std::wstring> ToTexts(const CStringArray& a)
{
    std::vector<std::wstring> out;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        out.emplace_back(a[i].GetString());
    return out;
}
std::vector<UINT> ToIds(const CUIntArray& a)
{
    return std::vector<UINT>(a.GetData(), a.GetData() + a.GetSize());
}
} // namespace

class CivilTypeTree : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    CWnd window;
    CSL_GJComType_TreeCtrl tree;

    void SetUp() override
    {
        std::ofstream(host.SysDataFolder() / "SL_GJComTypeTree.xml") << kTrees;
        project.WithStandardFloors()
            .AddComponent(230, 201, 1, L"KZ1")
            .AddComponent(231, 201, 1, L"KZ2")
            .AddComponent(240, 230, 1, L"AZ2")
            .AddComponent(241, 230, 1, L"AZ1")
            .AddComponent(250, 303, 1, L"L1")
            .AddComponent(260, 1101, 2, L"TY1");
        project.Create();
        // 241 is shown before 240
        Sql(L"UPDATE components SET showid = 2 WHERE id = 240");
        Sql(L"UPDATE components SET showid = 1 WHERE id = 241");
        ASSERT_TRUE(
            window.CreateEx(0, nullptr, L"类型", WS_POPUP | WS_VISIBLE, 120, 80, 400, 900, nullptr, nullptr));
        ASSERT_TRUE(
            tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{10, 20, 330, 880}, &window, kTreeId));
    }
    void TearDown() override
    {
        CSL_GJComTypeTreeManager::Release();
        CZVUI_Context::Release();
    }
    static void Sql(const std::wstring& sql)
    {
        ASSERT_TRUE(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str())) << Utf8(sql);
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
    Texts Items() { return User().TreeTexts(kTreeId); }
    HTREEITEM Item(const Texts& path) { return User().TreeItem(kTreeId, path); }
    Texts ComTypes(HTREEITEM item)
    {
        CStringArray out;
        tree.GetTreeNodeComtype(out, item);
        return ToTexts(out);
    }
    Texts CheckedTypes()
    {
        CStringArray out;
        tree.GetTreeNodeMode(out, tree.GetRootItem());
        return ToTexts(out);
    }
    std::vector<UINT> CheckedComponents()
    {
        CUIntArray out;
        tree.GetTreeNodeMode(out, tree.GetRootItem());
        return ToIds(out);
    }
    std::map<int, std::wstring> AllTypes(std::vector<UINT> excluded = {})
    {
        CUIntArray ex;
        for (UINT e : excluded)
            ex.Add(e);
        CSL_GJComType_TreeCtrl::ComTypeItemMap map;
        tree.GetTreeAllNode(ex, map, tree.GetRootItem());
        std::map<int, std::wstring> out;
        for (const auto& [code, item] : map)
            out[code] = tree.GetItemText(item).GetString();
        return out;
    }
    std::wstring ItemText(int id)
    {
        HTREEITEM item = tree.GetItem_ItemComType(id, tree.GetRootItem());
        return item ? std::wstring(tree.GetItemText(item).GetString()) : L"(none)";
    }
};

TEST_F(CivilTypeTree, CopiesTheTreeOfTheModeWithMultiCheckAndTheFirstRootExpanded)
{
    struct Case
    {
        int mode;
        Texts items;
    };
    const Case cases[] = {
        {0, {L"柱", L"  框架柱", L"  暗柱", L"梁", L"  框架梁", L"  次梁", L"其他", L"  挑檐"}},
        {3, {L"钢筋构件", L"  自定义钢筋"}},
        {1, {L"板", L"  现浇板"}},
        {7, {L"板", L"  现浇板"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(tree.InitTree(c.mode), 1);
        EXPECT_EQ(Items(), c.items);
        EXPECT_TRUE(tree.GetItemState(tree.GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
        EXPECT_EQ(tree.m_bMutiCheck, 1);
        EXPECT_EQ(tree.GetStyle() & (TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT),
                  (DWORD)(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT));
    }
}

// The queries as a caller makes them, on the whole tree before the components come and
// after IncreaseGJTree in modes 0 and 3, each called twice.
TEST_F(CivilTypeTree, QueriesBeforeAndAfterTheComponentsCame)
{
    CUIntArray lcfz;
    lcfz.Add(303); // mode 0 leaves 次梁 without components
    CZVUI_Context::Instance()->SetDisplayToLcfzComTypeArr(lcfz);

    struct Stage
    {
        const char* what;
        int mode; // -1: before any component
        Texts items;
        std::map<int, std::wstring> allTypes;
        Texts typesOfColumns; // GetTreeNodeComtype on 柱
        Texts checkedTypes;   // after checking everything
        std::vector<UINT> checkedComponents;
        std::wstring item230;
    };
    const Texts before = {L"柱", L"  框架柱", L"  暗柱", L"梁", L"  框架梁", L"  次梁", L"其他", L"  挑檐"};
    const Texts mode0 = {L"柱",      L"  框架柱", L"    KZ1",  L"    KZ2", L"  暗柱", L"    AZ1",
                         L"    AZ2", L"梁",       L"  框架梁", L"  次梁",  L"其他",   L"  挑檐"};
    const Texts mode3 = {L"柱", L"  框架柱", L"    KZ1", L"    KZ2", L"  暗柱", L"    AZ1", L"    AZ2",
                         L"梁", L"  框架梁", L"  次梁",  L"    L1",  L"其他",   L"  挑檐"};
    const std::map<int, std::wstring> allBefore = {
        {201, L"框架柱"}, {230, L"暗柱"}, {302, L"框架梁"}, {303, L"次梁"}, {1101, L"挑檐"}};
    const Stage stages[] = {
        {"before",
         -1,
         before,
         allBefore,
         {L"201", L"230"},
         {L"201", L"230", L"302", L"303", L"1101"},
         {},
         L"暗柱"},
        // the types that got components are no leaves now
        {"mode 0",
         0,
         mode0,
         {{302, L"框架梁"}, {303, L"次梁"}, {1101, L"挑檐"}},
         {},
         {L"302", L"303", L"1101"},
         {230, 231, 241, 240},
         L"KZ1"},
        {"mode 0 again",
         0,
         mode0,
         {{302, L"框架梁"}, {303, L"次梁"}, {1101, L"挑檐"}},
         {},
         {L"302", L"303", L"1101"},
         {230, 231, 241, 240},
         L"KZ1"},
        // mode 3 reaches only the leaves left, the excluded one among them
        {"mode 3",
         3,
         mode3,
         {{302, L"框架梁"}, {1101, L"挑檐"}},
         {},
         {L"302", L"1101"},
         {230, 231, 241, 240, 250},
         L"KZ1"},
        {"mode 3 again",
         3,
         mode3,
         {{302, L"框架梁"}, {1101, L"挑檐"}},
         {},
         {L"302", L"1101"},
         {230, 231, 241, 240, 250},
         L"KZ1"},
    };
    tree.InitTree(0);
    for (const Stage& s : stages)
    {
        SCOPED_TRACE(s.what);
        if (s.mode >= 0)
        {
            EXPECT_EQ(tree.IncreaseGJTree(tree.GetRootItem(), 1, s.mode), 1);
        }
        EXPECT_EQ(Items(), s.items);
        EXPECT_EQ(AllTypes(), s.allTypes);
        EXPECT_EQ(ComTypes(Item({L"柱"})), s.typesOfColumns);
        // a type item reports itself, components or not
        EXPECT_EQ(ComTypes(Item({L"柱", L"暗柱"})), (Texts{L"230"}));
        EXPECT_EQ(ComTypes(Item({L"其他"})), (Texts{L"1101"}));
        EXPECT_TRUE(CheckedTypes().empty());
        EXPECT_TRUE(CheckedComponents().empty());
        tree.SelectAllItems(1);
        EXPECT_EQ(CheckedTypes(), s.checkedTypes);
        EXPECT_EQ(CheckedComponents(), s.checkedComponents);
        tree.SelectAllItems(0);
        // the first item by id, whatever its kind: the component 230 comes before the type
        EXPECT_EQ(ItemText(230), s.item230);
        EXPECT_EQ(ItemText(-1), L"其他"); // the heading without an id
        EXPECT_EQ(ItemText(999), L"(none)");
        EXPECT_EQ(tree.IsItemChecked(999), 1);
        EXPECT_EQ(tree.IsItemChecked(302), 0);
        EXPECT_EQ(tree.SetItemChecked(302, 1), 1);
        EXPECT_EQ(tree.IsItemChecked(302), 1);
        EXPECT_EQ(tree.IsItemChecked(300), 1); // partly checked counts
        EXPECT_EQ(tree.IsItemChecked(Item({L"梁"})), 1);
        EXPECT_EQ(tree.IsItemChecked((HTREEITEM) nullptr), 0);
        EXPECT_EQ(tree.SetItemChecked(999, 1), 0);
        tree.SelectAllItems(0);
    }
    // a floor without components of the types adds nothing
    tree.InitTree(0);
    tree.IncreaseGJTree(tree.GetRootItem(), 3, 3);
    EXPECT_EQ(Items(), before);
}

TEST_F(CivilTypeTree, TheWalksStartWhereTheCallerSays)
{
    tree.InitTree(0);
    tree.IncreaseGJTree(Item({L"梁"}), 1, 3); // 梁 and what follows it
    EXPECT_EQ(Items(), (Texts{L"柱", L"  框架柱", L"  暗柱", L"梁", L"  框架梁", L"  次梁", L"    L1",
                              L"其他", L"  挑檐"}));
    tree.SelectAllItems(1);
    CStringArray types;
    // the item, its items beneath and its following siblings: nothing above them
    tree.GetTreeNodeMode(types, Item({L"梁", L"框架梁"}));
    EXPECT_EQ(ToTexts(types), (Texts{L"302"}));
    CUIntArray components;
    tree.GetTreeNodeMode(components, Item({L"其他"}));
    EXPECT_TRUE(components.IsEmpty());
    EXPECT_EQ(tree.GetItem_ItemComType(201, Item({L"梁"})), nullptr);
    // the floor of another type: floor 2 gives 挑檐 its component
    tree.IncreaseGJTree(tree.GetRootItem(), 2, 0);
    EXPECT_EQ(ItemText(260), L"TY1");
}

TEST_F(CivilTypeTree, DeletedItemsTakeTheirSubtreesAndUnknownIdsDoNothing)
{
    tree.InitTree(0);
    tree.IncreaseGJTree(tree.GetRootItem(), 1, 3);
    CUIntArray ids;
    ids.Add(999);
    ids.Add(230); // the component KZ1, the first item of the id
    ids.Add(230); // now the type 暗柱 with its components
    ids.Add(300);
    tree.DeleteNodeItem(ids);
    EXPECT_EQ(Items(), (Texts{L"柱", L"  框架柱", L"    KZ2", L"其他", L"  挑檐"}));
    EXPECT_EQ(ItemText(241), L"(none)");
    tree.ClearTreeInfo();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(tree.GetItem_ItemComType(201, tree.GetRootItem()), nullptr);
    // the tree fills again after a clear
    tree.InitTree(3);
    EXPECT_EQ(Items(), (Texts{L"钢筋构件", L"  自定义钢筋"}));
}

// Thousands of components under one type: every walk loops over the siblings, so that a
// short stack does, and each component is listed once however often they are added.
TEST_F(CivilTypeTree, ThousandsOfComponentsInOneTypeOnAShortStack)
{
    constexpr int kCount = 3000;
    Sql(L"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        L"INSERT INTO components (id, comtype, comname, floorid, showid) "
        L"SELECT 1000 + i, 302, 'KL' || i, 1, 3001 - i FROM n");
    tree.InitTree(0);
    OnSmallStack(
        [&]
        {
            tree.IncreaseGJTree(tree.GetRootItem(), 1, 3);
            tree.IncreaseGJTree(tree.GetRootItem(), 1, 3);
            tree.SelectAllItems(1);
            CUIntArray components;
            tree.GetTreeNodeMode(components, tree.GetRootItem());
            ASSERT_EQ(components.GetSize(), kCount + 5);
            // shown by showid: the last id first
            EXPECT_EQ(components[4], 1000u + kCount);
            EXPECT_EQ(components[kCount + 3], 1001u);
            EXPECT_EQ(tree.GetItem_ItemComType(1001, tree.GetRootItem()) != nullptr, true);
            tree.ClearTreeInfo();
        });
    EXPECT_TRUE(Items().empty());
}
