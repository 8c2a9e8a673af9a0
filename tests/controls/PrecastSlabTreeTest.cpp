// The precast-slab picker's catalogue tree, built from directories of our own: the fixed
// groups, the central-south region and the atlas items beneath it, each with its record.
// What is asserted is what the picker sees of the tree: item texts in tree order, the
// records, and the directory as the build leaves it.
#include "HostSession.h"
#include "ScriptedUser.h"
#include "controls/CYZBContent_TreeCtrl.h"

#include "SysDataService/CZVZjbh_MidSouthTable.h"

#include <gtest/gtest.h>

using namespace zvtest;
using Texts = std::vector<std::wstring>;
using Field = CZVZjbh_MidSouthTable::CFieldInfo;

namespace
{
// SetUp creates the tree under this control id, and the driver looks it up by the same id, so the
// two uses must agree.
constexpr int kTreeId = 391;

// The cases fill this by position, so the member order is part of every table below: {2, 11, 10,
// ...} means idex 2, id 11, parent id 10.
struct DirRow
{
    int idex;
    int id;
    int parentid;
    const wchar_t* zone;
    const wchar_t* zjmc;
};

// InitFieldStr comes before the first insert. Rows go in exactly as listed, unsorted, so a case
// can put idex 2 ahead of idex 1 and leave the ordering to the build.
void Fill(CZVZjbh_MidSouthTable& dir, const std::vector<DirRow>& rows)
{
    dir.InitFieldStr();
    for (const DirRow& r : rows)
    {
        const int row = dir.InsertRow(0);
        dir.SetAsInteger(Field::idex, row, r.idex);
        dir.SetAsInteger(Field::id, row, r.id);
        dir.SetAsInteger(Field::parentid, row, r.parentid);
        dir.SetAsString(Field::zone, row, r.zone);
        dir.SetAsString(Field::zjmc, row, r.zjmc);
    }
}

// Texts are indented by two blanks a level, so the region is a child of the third group and not a
// fourth root.
const Texts kFixed = {L"最近使用过", L"自定义构件", L"系统库构件", L"  中南地区"};

// The four blanks put a top atlas row two levels down, beneath the region; a text that brings two
// blanks of its own ends with six. An empty list gives the fixed items alone.
Texts WithAtlas(const Texts& atlas)
{
    Texts all = kFixed;
    for (const std::wstring& t : atlas)
        all.push_back(L"    " + t);
    return all;
}
} // namespace

class PrecastSlabTree : public ::testing::Test
{
protected:
    HostSession host;
    // Declared before the tree so that it is destroyed after it: members go in reverse order, and
    // the tree is this window's child.
    CWnd window;
    CYZBContent_TreeCtrl tree;

    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, L"预制板", WS_POPUP | WS_VISIBLE, 100, 80, 300, 700, nullptr,
                                    nullptr));
        // as the dialog template has it: no tree style of its own
        ASSERT_TRUE(
            tree.Create(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, RECT{10, 20, 250, 650}, &window, kTreeId));
    }
    DialogDriver User() { return DialogDriver(window.m_hWnd); }
    Texts Tree() { return User().TreeTexts(kTreeId); }
    const CYZBContent_TreeCtrl::ItemData& Record(const Texts& path)
    {
        // Static because the function returns a reference. A missing record fails the expectation,
        // yet the caller can still read id and kind; 0 matches none of the expected values.
        static const CYZBContent_TreeCtrl::ItemData none{0, 0};
        const CYZBContent_TreeCtrl::ItemData* record = tree.GetItemRecord(User().TreeItem(kTreeId, path));
        EXPECT_NE(record, nullptr);
        return record ? *record : none;
    }
};

TEST_F(PrecastSlabTree, BuildsTheFixedGroupsAndTheAtlasUnderTheRegion)
{
    struct Case
    {
        const char* what;
        std::vector<DirRow> rows;
        Texts atlas; // beneath "中南地区", indented by two blanks a level below it
    };
    // Parent id -1 marks a top row, which explains the last case: 甲 names -1, so it appears both
    // at the top and under 环, whose own id is -1. In the loop case the path 7, 8 already holds 7,
    // so 甲二 is dropped while its sibling 丙 stays.
    const Case cases[] = {
        {"empty directory: the four fixed items", {}, {}},
        {"three levels",
         {{1, 10, -1, L"-100", L"楼板"}, {2, 11, 10, L"-100", L"空心板"}, {3, 12, 11, L"-100", L"YKB-1"}},
         {L"楼板", L"  空心板", L"    YKB-1"}},
        {"a row of another zone is left out with its children",
         {{1, 10, -1, L"-100", L"楼板"},
          {2, 20, -1, L"-200", L"华北"},
          {3, 21, 20, L"-100", L"华北板"},
          {4, 22, -1, L"", L"无区"}},
         {L"楼板"}},
        {"a row whose parent is no row is left out with its children",
         {{1, 10, -1, L"-100", L"楼板"}, {2, 30, 99, L"-100", L"悬空"}, {3, 31, 30, L"-100", L"悬空子"}},
         {L"楼板"}},
        {"rows under one parent in idex order, whatever their id or place in the set",
         {{2, 5, -1, L"-100", L"乙"},
          {1, 9, -1, L"-100", L"甲"},
          {4, 1, 5, L"-100", L"丁"},
          {3, 2, 5, L"-100", L"丙"}},
         {L"甲", L"乙", L"  丙", L"  丁"}},
        {"a row whose id is on its own path is left out there: no node is its own ancestor",
         {{1, 7, -1, L"-100", L"甲"},
          {2, 8, 7, L"-100", L"乙"},
          {3, 7, 8, L"-100", L"甲二"},
          {4, 9, 8, L"-100", L"丙"}},
         {L"甲", L"  乙", L"    丙"}},
        {"a row that is its own parent is not its own child",
         {{1, 4, -1, L"-100", L"甲"},
          {2, 5, 4, L"-100", L"乙"},
          {3, 6, 5, L"-100", L"丙"},
          {4, 5, 5, L"-100", L"自环"}},
         {L"甲", L"  乙", L"    丙"}},
        {"a top row of id -1 does not hold itself",
         {{1, -1, -1, L"-100", L"环"}, {2, 3, -1, L"-100", L"甲"}},
         {L"环", L"  甲", L"甲"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case has its own directory but shares the one tree, so items surviving from the
        // case before would show up in the comparison.
        CZVZjbh_MidSouthTable dir;
        Fill(dir, c.rows);
        tree.InitTree(&dir);
        EXPECT_EQ(Tree(), WithAtlas(c.atlas));
        EXPECT_EQ(tree.GetSelectedItem(), nullptr); // nothing selected
        // This walks the root items and their siblings, not the region nested below them.
        for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
            EXPECT_EQ(tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED, 0u); // nor opened
    }
}

TEST_F(PrecastSlabTree, EveryItemCarriesItsRecordAndTheTreeItsStyles)
{
    CZVZjbh_MidSouthTable dir;
    Fill(dir, {{1, 10, -1, L"-100", L"楼板"}, {2, 11, 10, L"-100", L"空心板"}});
    tree.InitTree(&dir);
    struct Expected
    {
        Texts path;
        int id;
        int kind;
    };
    // A fixed item has the same number as id and kind; an atlas item has its row's id, with the
    // region's -100 as kind at every depth.
    const Expected expected[] = {
        {{L"最近使用过"}, -200, -200},
        {{L"自定义构件"}, -300, -300},
        {{L"系统库构件"}, -400, -400},
        {{L"系统库构件", L"中南地区"}, -100, -100},
        {{L"系统库构件", L"中南地区", L"楼板"}, 10, -100},
        {{L"系统库构件", L"中南地区", L"楼板", L"空心板"}, 11, -100},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(Utf8(e.path.back()));
        EXPECT_EQ(Record(e.path).id, e.id);
        EXPECT_EQ(Record(e.path).kind, e.kind);
    }
    const DWORD style = tree.GetStyle();
    // SetUp passes just WS_CHILD and WS_VISIBLE, so the other bits have to come from the control
    // itself. Comparing with s, not with zero, demands every bit of the combined first mask.
    for (DWORD s :
         {(DWORD)(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP), (DWORD)TVS_HASBUTTONS, (DWORD)TVS_HASLINES,
          (DWORD)TVS_LINESATROOT, (DWORD)TVS_DISABLEDRAGDROP, (DWORD)TVS_SHOWSELALWAYS})
        EXPECT_EQ(style & s, s) << std::hex << s;
}

TEST_F(PrecastSlabTree, LeavesTheDirectorySortedAndFilteredAndRebuildsFromScratch)
{
    CZVZjbh_MidSouthTable dir;
    Fill(dir, {{3, 30, -1, L"-100", L"丙"}, {1, 10, -1, L"-200", L"甲"}, {2, 20, -1, L"-100", L"乙"}});
    tree.InitTree(&dir);
    // The build works on the caller's own set: the -200 row is gone from it. Rows count from 1,
    // and the two reads below need both rows, hence the assert.
    ASSERT_EQ(dir.GetRowCount(), 2);
    // Id 20 has idex 2 and id 30 has idex 3, so they swap places from the order they were filled
    // in.
    EXPECT_EQ(dir.GetAsInteger(Field::id, 1), 20);
    EXPECT_EQ(dir.GetAsInteger(Field::id, 2), 30);
    EXPECT_EQ(Tree(), WithAtlas({L"乙", L"丙"}));

    // a second build starts again from the fixed items; the old records go with their items
    CZVZjbh_MidSouthTable other;
    Fill(other, {{1, 40, -1, L"-100", L"丁"}});
    tree.InitTree(&other);
    EXPECT_EQ(Tree(), WithAtlas({L"丁"}));
    tree.InitTree(nullptr); // no directory: the fixed items alone
    EXPECT_EQ(Tree(), kFixed);
}

TEST_F(PrecastSlabTree, InsertChildItemsReadsOnlyTheFirstRowsItIsGiven)
{
    CZVZjbh_MidSouthTable dir;
    Fill(dir, {{1, 10, 5, L"-100", L"甲"}, {2, 11, 5, L"-100", L"乙"}, {3, 12, 10, L"-100", L"甲子"}});
    HTREEITEM top = tree.InsertItem(L"顶", TVI_ROOT);
    // Parent id 5 belongs to no row here; the caller supplies the item to hang the children on.
    // Row 3 names 甲 (id 10) as parent but lies past the count of 2, so 甲 gets no child.
    tree.InsertChildItems(2, &dir, 5, top, -100);
    EXPECT_EQ(Tree(), (Texts{L"顶", L"  甲", L"  乙"}));
    // Nothing is cleared between the calls: 甲子 is appended under the item passed in, beside 甲 and
    // not below it, although its parent id is 10.
    tree.InsertChildItems(99, &dir, 10, top, -100); // a count past the set reads the set
    EXPECT_EQ(Tree(), (Texts{L"顶", L"  甲", L"  乙", L"  甲子"}));
    // An item inserted directly, outside the build, has no record, so callers must be ready for
    // null.
    EXPECT_EQ(tree.GetItemRecord(top), nullptr);
}
