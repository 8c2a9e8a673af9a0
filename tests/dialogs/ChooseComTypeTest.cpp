// The component-type chooser through its three launchers, as the application's other
// modules and the public-component import call them: which tree it shows (the run's,
// without the slab group unless the current floor lies under the base floor, without
// the removed codes), what starts checked, what comes back after OK, expanded for the
// application's run, and that nothing is touched after cancel.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestIds.h"
#include "TestProject.h"
#include "TestTypeTrees.h"
#include "resource.h"

#include "ComponentService/CZVUI_Context.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;

enum class TypeLauncher
{
    Rebar,            // GetChooseGJ_ComTypeDlg
    Quantity,         // GetChooseComTypeDlg_ComTypeArray(title, types)
    QuantityWithCodes // GetChooseComTypeDlg_ComTypeArray(title, removed, unchecked, types, mode)
};

// The arguments of one launch. The types are both input and result, so they start with 98 and 97,
// two codes that no expected result holds: a list still equal to {98, 97} was not touched, and any
// other content came from the launcher.
struct TypeArgs
{
    CString title = _T("选择构件类型");
    CUIntArray removed, unchecked, types;
    TypeArgs() { Fill(types, {98, 97}); }
};

// Passes the arguments to the chosen launcher and hands back its result, 1 after OK and 0 after
// cancel or the close box. Only QuantityWithCodes reads the removed and unchecked codes, so a case
// that fills them needs that launcher. The -1 for a value outside the enum matches neither result
// and fails the caller's check.
int Launch(TypeLauncher l, TypeArgs& a)
{
    switch (l)
    {
    case TypeLauncher::Rebar:
        return SL_UIFunction::GetChooseGJ_ComTypeDlg(a.title, a.types);
    case TypeLauncher::Quantity:
        return SL_UIFunction::GetChooseComTypeDlg_ComTypeArray(a.title, a.types);
    case TypeLauncher::QuantityWithCodes:
        return SL_UIFunction::GetChooseComTypeDlg_ComTypeArray(a.title, a.removed, a.unchecked, a.types,
                                                               CGJTypeRuleManager::TreeMode_Cal); // no effect
    }
    return -1;
}

// The items that are not fully checked (a group with some types unchecked among them).
Texts NotChecked(const DialogDriver& d)
{
    // The checked texts are compared without indentation, while the tree's texts carry two spaces
    // for each level.
    const Texts checked = d.TreeCheckedTexts(IDC_TREE_GJ);
    Texts out;
    for (const std::wstring& t : d.TreeTexts(IDC_TREE_GJ))
    {
        // Strips the level's indentation, so "    框架柱" is looked up as "框架柱". An item needs at
        // least one character that is no space: otherwise the position found is npos and substr
        // throws.
        std::wstring text = t.substr(t.find_first_not_of(L' '));
        // Items are matched by text alone, which works while no two items of a tree share a text.
        if (std::find(checked.begin(), checked.end(), text) == checked.end())
            out.push_back(text);
    }
    return out;
}

const char* NameOf(TypeLauncher l)
{
    return l == TypeLauncher::Rebar      ? "GetChooseGJ_ComTypeDlg"
           : l == TypeLauncher::Quantity ? "GetChooseComTypeDlg_ComTypeArray"
                                         : "GetChooseComTypeDlg_ComTypeArray(removed, unchecked)";
}
} // namespace

class ChooseComType : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        // Floor 3 has the higher id but its bottom is at -3600. The cases with floor 3 current are
        // the ones that expect the slab group, those with floor 1 or no floor do not.
        project.AddFloor(1, L"首层", L"1F.dwg", 2)
            .AddFloor(3, L"-1层", L"B1.dwg", 1)
            .SetFloorBottom(3, -3600);
        project.Create();
        WriteStandardTypeTrees(host.SysDataFolder());
    }
    // The context is shared by the whole process and one test switches its run mode. Releasing it
    // after each test keeps that mode out of the next one.
    void TearDown() override { CZVUI_Context::Release(); }
};

TEST_F(ChooseComType, TheTreeAboveAndUnderTheBaseFloorAndWhatOKHandsBack)
{
    struct Case
    {
        const char* what;
        TypeLauncher launcher;
        int curFloor;
        // Codes that match nothing in the tree, such as 999 and 998, are mixed in to show that
        // they change nothing.
        Ids removed, unchecked;
        Texts tree;
        Texts uncheckedAtStart;
        // The codes in the order they come back. They can outnumber the items shown: the single
        // room item under 装饰 yields 701, 702 and 703.
        Ids types;
    };
    const Texts quantityAbove{L"所有构件",   L"  柱",     L"    框架柱", L"    构造柱", L"  梁",
                              L"    框架梁", L"    次梁", L"  装饰",     L"    房间"};
    const Texts quantityUnder{L"所有构件", L"  柱", L"    框架柱", L"    构造柱", L"  梁",   L"    框架梁",
                              L"    次梁", L"  板", L"    现浇板", L"    预制板", L"  装饰", L"    房间"};
    // An unchecked code also shows on the items above it. With 202 unchecked, 构造柱, its group 柱 and
    // the root are all not fully checked, yet 201 still comes back. With group 300 unchecked, both
    // 302 and 303 are missing from the result.
    const Case cases[] = {
        {"rebar tree, above",
         TypeLauncher::Rebar,
         1,
         {},
         {},
         {L"所有构件", L"  柱", L"    框架柱", L"  梁", L"    框架梁", L"  钢筋构件"},
         {},
         // a group without types stands for its family
         {201, 302, 1201, 1206}},
        {"rebar tree, under",
         TypeLauncher::Rebar,
         3,
         {},
         {},
         {L"所有构件", L"  柱", L"    框架柱", L"  梁", L"    框架梁", L"  板", L"    现浇板", L"  钢筋构件"},
         {},
         {201, 302, 501, 1201, 1206}},
        {"quantity tree, above",
         TypeLauncher::Quantity,
         1,
         {},
         {},
         quantityAbove,
         {},
         {201, 202, 302, 303, 701, 702, 703}},
        {"quantity tree, no current floor",
         TypeLauncher::Quantity,
         FLOOR_ID_NONE,
         {},
         {},
         quantityAbove,
         {},
         {201, 202, 302, 303, 701, 702, 703}},
        {"quantity tree, under",
         TypeLauncher::Quantity,
         3,
         {},
         {},
         quantityUnder,
         {},
         {201, 202, 302, 303, 501, 502, 701, 702, 703}},
        {"a removed group and an unchecked group with its types",
         TypeLauncher::QuantityWithCodes,
         3,
         {200, 999},
         {300, 998},
         {L"所有构件", L"  梁", L"    框架梁", L"    次梁", L"  板", L"    现浇板", L"    预制板", L"  装饰",
          L"    房间"},
         {L"所有构件", L"梁", L"框架梁", L"次梁"},
         {501, 502, 701, 702, 703}},
        {"the slab group removed under the base floor, a type unchecked",
         TypeLauncher::QuantityWithCodes,
         3,
         {500},
         {202},
         quantityAbove,
         {L"所有构件", L"柱", L"构造柱"},
         {201, 302, 303, 701, 702, 703}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(NameOf(c.launcher)) + ": " + c.what);
        // Set before the launch because the tree depends on the current floor. If it failed, the
        // later checks would compare against the wrong tree, so the test stops here.
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(c.curFloor), 1);
        TypeArgs a;
        Fill(a.removed, c.removed);
        Fill(a.unchecked, c.unchecked);
        const int repaints = FrameRepaints();
        ScriptedUser user;
        // The answer is scripted before the launch, since the launcher opens the dialog and
        // returns only once it is closed. The tree and the checks are read before OK is pressed,
        // while the window still exists.
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"选择构件类型");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_GJ), c.tree);
                              EXPECT_EQ(NotChecked(d), c.uncheckedAtStart);
                              d.PressOK();
                          });
        EXPECT_EQ(Launch(c.launcher, a), 1);
        // An exact comparison, so the starting 98 and 97 must have been replaced, not added to.
        EXPECT_EQ(ToIds(a.types), c.types);
        EXPECT_EQ(ToIds(a.removed), c.removed); // only read
        EXPECT_EQ(ToIds(a.unchecked), c.unchecked);
        // OK repaints the frame exactly once; the cancel test expects no repaint.
        EXPECT_EQ(FrameRepaints(), repaints + 1);
    }
}

TEST_F(ChooseComType, TheUsersClicksAndTheRunChooseWhatComesBack)
{
    // Floor 3 brings the slab group into both trees, and the clicks below need its 现浇板 item.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(3), 1);
    // the rebar run: a cast slab brings its slab rebar, for the quantity tree too
    CZVUI_Context::Instance()->SetSoftRunMode(CZVUI_Context::RunMode_GJ);
    for (TypeLauncher l : {TypeLauncher::Rebar, TypeLauncher::Quantity})
    {
        SCOPED_TRACE(NameOf(l));
        TypeArgs a;
        ScriptedUser user;
        user.ExpectDialog(
            IDD_DIALOG_CHOOSEGJCOMTYPE,
            [&](DialogDriver& d)
            {
                // Everything starts checked, so one click on the root clears the whole tree and
                // the next two clicks alone decide the result.
                d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件"}));
                EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_GJ).empty());
                // This gives 501, and the rebar run adds 1201 to it. In the rebar tree 1201 cannot
                // come from 钢筋构件, which is unchecked: 1206, which that group would bring too, is
                // absent.
                d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件", L"板", L"现浇板"}));
                // Checking the group checks the types under it: 302 alone in the rebar tree, 302
                // and 303 in the quantity tree.
                d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件", L"梁"}));
                d.PressOK();
            });
        EXPECT_EQ(Launch(l, a), 1);
        // the partly checked slab group is not reported itself
        EXPECT_EQ(ToIds(a.types),
                  l == TypeLauncher::Rebar ? (Ids{302, 501, 1201}) : (Ids{302, 303, 501, 1201}));
    }

    // nothing checked is an answer too
    TypeArgs a;
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE,
                      [&](DialogDriver& d)
                      {
                          d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件"}));
                          d.PressOK();
                      });
    // Returns 1 although nothing was chosen, so callers tell this from cancel by the result and
    // not by an empty list. The starting codes must be gone.
    EXPECT_EQ(Launch(TypeLauncher::QuantityWithCodes, a), 1);
    EXPECT_TRUE(a.types.IsEmpty());
}

TEST_F(ChooseComType, CancelOrTheCloseBoxLeavesTheTypesAsTheyWere)
{
    for (TypeLauncher l : {TypeLauncher::Rebar, TypeLauncher::Quantity, TypeLauncher::QuantityWithCodes})
        for (bool closeBox : {false, true})
        {
            SCOPED_TRACE(std::string(NameOf(l)) + (closeBox ? ", close box" : ", cancel"));
            TypeArgs a;
            // An empty title is shown as an empty caption.
            a.title = _T("");
            const int repaints = FrameRepaints();
            ScriptedUser user;
            user.ExpectDialog(IDD_DIALOG_CHOOSEGJCOMTYPE,
                              [&](DialogDriver& d)
                              {
                                  EXPECT_EQ(d.Caption(), L"");
                                  // Clears the tree first, so that a launcher copying the checks
                                  // back despite the cancel would empty the types and be noticed.
                                  d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件"}));
                                  closeBox ? d.Close() : d.PressCancel();
                              });
            EXPECT_EQ(Launch(l, a), 0);
            EXPECT_EQ(ToIds(a.types), (Ids{98, 97}));
            EXPECT_EQ(FrameRepaints(), repaints);
        }
}
