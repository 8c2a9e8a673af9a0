// The chooser of a whole building's tidy through its launcher, as another module calls
// it: which floors and types start checked, what comes back after OK (the tree's own
// codes, never 1006 or 1007), that nothing is touched after cancel, and the tidy passes
// set in "设置".
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestIds.h"
#include "TestProject.h"
#include "TestTypeTrees.h"
#include "dialogs/CDialog_Choose_Floor_Rectify.h"
#include "resource.h"

#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;

// The quantity run's rule tree as the tidy shows it: the slabs only in the other modes,
// and 1006 and 1007, which the tidy never takes, in every mode.
const std::vector<TypeTreeNode>& RectifyTree()
{
    // Codes of the form n00 are groups, and the codes after them hang below, such as 201 and 202
    // under 200. The "0;3" on the slab nodes limits them to those modes, so they are missing from
    // the expected tree. The list is a function-local static, built once and handed out by
    // reference.
    static const std::vector<TypeTreeNode> nodes = {
        {200, L"柱"},    {201, L"框架柱"},     {202, L"构造柱"},         {300, L"梁"},      {302, L"框架梁"},
        {303, L"次梁"},  {500, L"板", L"0;3"}, {501, L"现浇板", L"0;3"}, {700, L"装饰"},    {701, L"房间"},
        {1000, L"其他"}, {1001, L"栏杆"},      {1006, L"后浇带"},        {1007, L"施工段"},
    };
    return nodes;
}

// TreeTexts indents by two spaces a level. The root 所有构件 is not among the nodes of the rule tree;
// the dialog supplies it. Of the 14 nodes, 500, 501, 1006 and 1007 must be absent, which leaves
// ten lines below the root.
const Texts kTreeInMode4 = {L"所有构件", L"  柱",   L"    框架柱", L"    构造柱", L"  梁",    L"    框架梁",
                            L"    次梁", L"  装饰", L"    房间",   L"  其他",     L"    栏杆"};
// Display order, which is floor IDs 3, 1, 2. The IDs handed back follow this order and not their
// numeric one.
const Texts kAllFloors = {L"基础层", L"首层", L"2层"};

// Starts with marker values, so a test can tell lists that were left alone from lists that were
// emptied or refilled.
struct Outputs
{
    CUIntArray floors, types;
    // Differs from the 63 that an untouched chooser hands back, so both "replaced" and "kept" can
    // be seen.
    int options = 7;
    Outputs()
    {
        Fill(floors, {99});
        // 1006 is a code the chooser does not hand out. Finding it after OK would mean that new
        // codes were added to the old contents.
        Fill(types, {98, 1006});
    }
};
} // namespace

class FloorRectify : public ::testing::Test
{
protected:
    // Declared before the project, so it is built first and destroyed last.
    HostSession host;
    TestProject project;

    // Floors and components are collected first and take effect with Create(). The type tree goes
    // into the session's system data folder, so it has to be written before a chooser is opened.
    void SetUp() override
    {
        // shown in the order 3, 1, 2
        project.AddFloor(1, L"首层", L"1F.dwg", 2)
            .AddFloor(2, L"2层", L"2F.dwg", 3)
            .AddFloor(3, L"基础层", L"JC.dwg", 1);
        // Component 150 is a 框架梁 (302) on floor 1, and 151 is a 框架柱 (201) on floor 2. Between them
        // they let a test start on either of two floors and two groups.
        project.AddComponent(150, 302, 1, L"KL1").AddComponent(151, 201, 2, L"KZ1");
        project.Create();
        WriteTypeTree(host.SysDataFolder(), L"GJTypeTree", RectifyTree());
    }
    // Sets what the chooser takes its first check marks from, so it must run before the launcher.
    // The assertions are fatal for this helper only, and the calling test goes on after a failure.
    // FLOOR_ID_NONE and component 0 are accepted too and also have to give 1.
    static void SetCurrent(int floor, int component)
    {
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(floor), 1);
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurComID(component), 1);
    }
};

struct RectifyCase
{
    const char* what;
    int curFloor;
    int curCom;
    Texts floorsChecked; // when the chooser opens
    Texts typesChecked;
    std::function<void(DialogDriver&)> act; // then OK, unless it ends the dialog itself
    // Tells both whether the loop presses OK after the action and whether the launcher must return
    // 1 or 0.
    bool ok;
    // Expected codes after OK. They are not read when ok is false, as the marker values are
    // checked instead.
    Ids floors, types;
};

TEST_F(FloorRectify, OpensOnTheCurrentFloorAndGroupAndHandsBackTheTreesCodes)
{
    // The same eleven lines as kTreeInMode4 but without the indent, because TreeCheckedTexts gives
    // the bare texts.
    const Texts all = {L"所有构件", L"柱",   L"框架柱", L"构造柱", L"梁",  L"框架梁",
                       L"次梁",     L"装饰", L"房间",   L"其他",   L"栏杆"};
    const auto nothing = [](DialogDriver&) {};
    // Group nodes show as checked but their own codes are not handed back. With component 150 the
    // lines 梁, 框架梁 and 次梁 are checked, and the result is 302 and 303 without 300. The root and the
    // other groups are left out in the same way when everything is checked.
    const RectifyCase cases[] = {
        {"the current floor and the current component's group, unchanged",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         nothing,
         true,
         {1},
         {302, 303}},
        {"another floor and group",
         2,
         151,
         {L"2层"},
         {L"柱", L"框架柱", L"构造柱"},
         nothing,
         true,
         {2},
         {201, 202}},
        {"no current floor: every floor and every type",
         FLOOR_ID_NONE,
         150,
         kAllFloors,
         all,
         nothing,
         true,
         {3, 1, 2},
         {201, 202, 302, 303, 701, 1001}},
        // the root carries 0, the group code of no component
        {"no current component: the root and so every type",
         1,
         0,
         {L"首层"},
         all,
         nothing,
         true,
         {1},
         {201, 202, 302, 303, 701, 1001}},
        {"a room is handed out as its own code, not what it stands for",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         [](DialogDriver& d)
         {
             // Unchecking the group takes its children with it, so 302 and 303 drop out. The room
             // checked next is then the single type left, giving {701}.
             d.TreeClickCheckBox(IDC_TREE_RECTIFY_COMTYPE,
                                 d.TreeItem(IDC_TREE_RECTIFY_COMTYPE, {L"所有构件", L"梁"}));
             d.TreeClickCheckBox(IDC_TREE_RECTIFY_COMTYPE,
                                 d.TreeItem(IDC_TREE_RECTIFY_COMTYPE, {L"所有构件", L"装饰", L"房间"}));
         },
         true,
         {1},
         {701}},
        {"全选 then a floor unchecked: in list order",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         [](DialogDriver& d)
         {
             d.Click(IDC_BUTTON_RECTIFY_SELALL);
             EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_FLOOR), kAllFloors);
             // the floor list only
             EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_COMTYPE), (Texts{L"梁", L"框架梁", L"次梁"}));
             // Removes floor 1 from the full list 3, 1, 2, which leaves {3, 2} in display order.
             d.TreeClickCheckBox(IDC_TREE_RECTIFY_FLOOR, d.TreeItem(IDC_TREE_RECTIFY_FLOOR, {L"首层"}));
         },
         true,
         {3, 2},
         {302, 303}},
        {"全不选 and the group unchecked: empty lists, the old contents gone",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         [](DialogDriver& d)
         {
             // OK is accepted with nothing checked. The launcher still returns 1, and the markers
             // 99, 98 and 1006 must be gone from the lists.
             d.Click(IDC_BUTTON_RECTIFY_SELNONE);
             EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_FLOOR), Texts{});
             EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_COMTYPE), (Texts{L"梁", L"框架梁", L"次梁"}));
             d.TreeClickCheckBox(IDC_TREE_RECTIFY_COMTYPE,
                                 d.TreeItem(IDC_TREE_RECTIFY_COMTYPE, {L"所有构件", L"梁"}));
         },
         true,
         {},
         {}},
        {"cancel after changes",
         FLOOR_ID_NONE,
         150,
         kAllFloors,
         all,
         [](DialogDriver& d)
         {
             // Changes a check mark first, so that the cancel has something to discard. The action
             // closes the dialog itself, hence ok is false and no OK follows.
             d.Click(IDC_BUTTON_RECTIFY_SELNONE);
             d.PressCancel();
         },
         false,
         {},
         {}},
        {"the close box",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         [](DialogDriver& d) { d.Close(); },
         false,
         {},
         {}},
        {"Esc",
         1,
         150,
         {L"首层"},
         {L"梁", L"框架梁", L"次梁"},
         [](DialogDriver& d) { d.PressEscape(); },
         false,
         {},
         {}},
    };
    for (const RectifyCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetCurrent(c.curFloor, c.curCom);
        // New markers for each case, so the result of one case cannot pass for that of the next.
        Outputs out;
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_RECTIFY,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"选择要整栋整理的类型");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_RECTIFY_FLOOR), kAllFloors);
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_RECTIFY_COMTYPE), kTreeInMode4);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_FLOOR), c.floorsChecked);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_RECTIFY_COMTYPE), c.typesChecked);
                              // Runs after the opening state has been checked, since it may change
                              // the check marks or close the dialog.
                              c.act(d);
                              if (c.ok)
                                  d.PressOK();
                          });
        EXPECT_EQ(SL_UIFunction::ShowFloorRectifyDlg(out.floors, out.types, out.options), c.ok ? 1 : 0);
        if (c.ok)
        {
            EXPECT_EQ(ToIds(out.floors), c.floors);
            EXPECT_EQ(ToIds(out.types), c.types);
            // 63 is 0x3F, all six option bits. The settings were not opened in these cases, so
            // this is the mask the chooser starts with, and the caller's 7 plays no part in it.
            EXPECT_EQ(out.options, 63);
        }
        else
        {
            // After cancel, Esc or the close box all three outputs still hold their markers,
            // including the options.
            EXPECT_EQ(ToIds(out.floors), (Ids{99}));
            EXPECT_EQ(ToIds(out.types), (Ids{98, 1006}));
            EXPECT_EQ(out.options, 7);
        }
    }
}

TEST_F(FloorRectify, WithoutAProjectTheFloorListIsEmpty)
{
    // SetUp has already opened the project, so it is closed here before the chooser starts.
    project.Close();
    Outputs out;
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_RECTIFY,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_RECTIFY_FLOOR), Texts{});
                          // The types come from the tree in the system data folder, not from the
                          // project, so this list is as full as before.
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_RECTIFY_COMTYPE), kTreeInMode4);
                          d.PressOK();
                      });
    EXPECT_EQ(SL_UIFunction::ShowFloorRectifyDlg(out.floors, out.types, out.options), 1);
    EXPECT_EQ(ToIds(out.floors), Ids{});
    // Every type starts checked, as in the case without a current component, and OK goes through
    // although there is no floor to choose.
    EXPECT_EQ(ToIds(out.types), (Ids{201, 202, 302, 303, 701, 1001}));
}

namespace
{
struct OptionBox
{
    int id;
    const wchar_t* text;
    int bit;
};
// The six bits add up to 63 (1 + 2 + 4 + 8 + 16 + 32), the full mask. The tests use the table to
// compare each box's caption and state with the mask.
const OptionBox kBoxes[] = {
    {IDC_CHECK_RECTIFY_CLEARSHORT, L"清除短小构件", 0x01},
    {IDC_CHECK_RECTIFY_ATTACH, L"重建附属关系", 0x02},
    {IDC_CHECK_RECTIFY_MATCH, L"图形属性对应", 0x04},
    {IDC_CHECK_RECTIFY_CORNERS, L"线性构件倒角纠正", 0x08},
    {IDC_CHECK_RECTIFY_AXIS, L"构件相对轴网纠偏", 0x10},
    {IDC_CHECK_RECTIFY_DUPLICATE, L"删除重复构件", 0x20},
};

// One visit of "设置": what the boxes show when it opens (the mask so far), what the
// user does, and the mask the chooser holds afterwards.
struct OptionStep
{
    const char* what;
    int shown;
    std::function<void(DialogDriver&)> act;
    int after;
};
} // namespace

// The steps run in one chooser and build on each other: the mask shown in a step is the one the
// step before left behind. Adding, removing or moving a step means adjusting its neighbours.
TEST_F(FloorRectify, SettingsShowTheMaskAndOnlyTheirOKChangesIt)
{
    SetCurrent(1, 150);
    // The first step clears 0x04 and 0x20, so 63 - 4 - 32 = 27, which is 0x1B. In the second,
    // clearing 0x01 would give 0x1A, but Esc drops it and 0x1B stays. The later steps likewise
    // pair a change that is cancelled with one that is confirmed.
    const OptionStep steps[] = {
        {"two boxes cleared, OK", 63,
         [](DialogDriver& d)
         {
             d.SetCheck(IDC_CHECK_RECTIFY_MATCH, false);
             d.SetCheck(IDC_CHECK_RECTIFY_DUPLICATE, false);
             d.PressOK();
         },
         0x1B},
        {"one more cleared, then Esc", 0x1B,
         [](DialogDriver& d)
         {
             d.SetCheck(IDC_CHECK_RECTIFY_CLEARSHORT, false);
             d.PressEscape();
         },
         0x1B},
        {"全不选 then the close box", 0x1B,
         [](DialogDriver& d)
         {
             d.Click(IDC_BUTTON_RECTIFY_NONE);
             d.Close();
         },
         0x1B},
        {"全不选, OK: nothing", 0x1B,
         [](DialogDriver& d)
         {
             d.Click(IDC_BUTTON_RECTIFY_NONE);
             // Checks the boxes while the dialog is still open, so a fault in 全不选 shows apart from
             // one in storing the mask.
             for (const OptionBox& b : kBoxes)
                 EXPECT_FALSE(d.IsChecked(b.id)) << Utf8(std::wstring(b.text));
             d.PressOK();
         },
         0},
        {"全选 then Esc", 0,
         [](DialogDriver& d)
         {
             d.Click(IDC_BUTTON_RECTIFY_ALL);
             d.PressEscape();
         },
         0},
        {"one box, OK", 0,
         [](DialogDriver& d)
         {
             d.SetCheck(IDC_CHECK_RECTIFY_AXIS, true);
             d.PressOK();
         },
         0x10},
        {"全选, OK: all six", 0x10,
         [](DialogDriver& d)
         {
             d.Click(IDC_BUTTON_RECTIFY_ALL);
             d.PressOK();
         },
         63},
        {"全选 over a full mask, one box off, OK", 63,
         [](DialogDriver& d)
         {
             // Takes 0x08 from the full mask: 63 - 8 = 55, the value that the launcher must hand
             // out at the end.
             d.SetCheck(IDC_CHECK_RECTIFY_CORNERS, false);
             d.PressOK();
         },
         63 & ~0x08},
    };
    Outputs out;
    ScriptedUser user;
    // The lambda captures the scripted user by reference because it queues further dialogs while
    // the chooser is open.
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_RECTIFY,
                      [&](DialogDriver& chooser)
                      {
                          for (const OptionStep& s : steps)
                          {
                              SCOPED_TRACE(s.what);
                              // Must be queued before the click below, which returns only once the
                              // settings dialog has been closed again.
                              user.ExpectDialog(IDD_DIALOG_RECTIFY_OPTION,
                                                [&](DialogDriver& d)
                                                {
                                                    EXPECT_EQ(d.Caption(), L"条件设置");
                                                    // no cancel button: Esc and the close box cancel
                                                    EXPECT_EQ(::GetDlgItem(d.Handle(), IDCANCEL), nullptr);
                                                    for (const OptionBox& b : kBoxes)
                                                    {
                                                        EXPECT_EQ(d.Text(b.id), b.text);
                                                        // For a mask of 0x1B the boxes for 0x01, 0x02, 0x08
                                                        // and 0x10 are checked, and those for 0x04 and 0x20
                                                        // are not.
                                                        EXPECT_EQ(d.IsChecked(b.id), (s.shown & b.bit) != 0)
                                                            << Utf8(std::wstring(b.text));
                                                    }
                                                    s.act(d);
                                                });
                              chooser.Click(IDC_BUTTON_RECTIFY_OPTIONS);
                              // Shows that the settings dialog really opened and used up its
                              // expectation. Without this check a dead button would skip all the
                              // checks inside the script.
                              EXPECT_EQ(user.Pending(), 0u);
                              // The mask is not visible in the chooser, so it is read from the
                              // dialog object. The assertion stops the script before a null
                              // pointer could be used.
                              auto* dlg = dynamic_cast<CDialog_Choose_Floor_Rectify*>(chooser.Object());
                              ASSERT_NE(dlg, nullptr);
                              EXPECT_EQ(dlg->m_nOptions, s.after);
                          }
                          chooser.PressOK();
                      });
    EXPECT_EQ(SL_UIFunction::ShowFloorRectifyDlg(out.floors, out.types, out.options), 1);
    // The mask of the last confirmed visit reaches the caller, but only through the chooser's own
    // OK.
    EXPECT_EQ(out.options, 63 & ~0x08);
}
