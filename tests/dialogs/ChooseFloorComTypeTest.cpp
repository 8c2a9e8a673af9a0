// The floor/component-type chooser through its eight launchers, as the application's
// other modules call them: what each presets, what the user sees and does, what comes
// back after OK, that nothing is touched after cancel, the wait for the calculation
// process, and the clean-up when the dialog fails with an exception.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestIds.h"
#include "TestProject.h"
#include "TestTypeTrees.h"
#include "TreeOutOfMemory.h"
#include "resource.h"

#include "CalcProcessLib/CCalProcessManager.h"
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

// What a caller hands a launcher, with outputs that hold something before the call.
struct Args
{
    CString title = _T("选择楼层和构件");
    CUIntArray removed, unchecked, floors, types;
    // 7 is neither 0 nor 1, the two answers a check box gives, so an output that was never written
    // can be told from one that was.
    int intOut = 7;
    int preselect = 1;
    int showApplyToPrivate = SW_SHOW;
    Args()
    {
        // No floor has id 99, and 98 and 97 appear in none of the expected results. If a launcher
        // appended to the arrays instead of replacing their contents, or wrote to them after a
        // cancel, the comparisons would show it.
        Fill(floors, {99});
        Fill(types, {98, 97});
    }
};

// Which check box a launcher's int output reports. With None the launcher has no such output, and
// Args::intOut must still be 7 after the call.
enum class IntOut
{
    None,
    ByStage,
    ApplyToPrivate
};

// One row per launcher. The tests loop over the rows and work out what to expect from the flags,
// so a wrong flag makes the tests expect the wrong dialog, not just a wrong label in the trace.
struct Launcher
{
    const char* name;
    // Selects the type tree shown with a preselection and the rules that expand the chosen codes.
    // Without a preselection both runs show the quantity tree, but each still expands by its own
    // rules.
    bool quantity; // else the rebar run's
    bool waits;    // OK waits for the calculation process
    bool removes;  // takes codes to remove
    // Separate from removes: a removed group vanishes from the tree with its types, while an
    // unchecked code stays listed and can be checked again.
    bool unchecks; // takes codes to start unchecked
    IntOut intOut;
    // Takes Args by reference, so the launcher's outputs land in the struct the test inspects
    // after the call.
    std::function<int(Args&)> call;
};

const std::vector<Launcher>& Launchers()
{
    using namespace SL_UIFunction;
    // Built once, on the first call. A launcher added here is picked up by each test that loops
    // over the table, so its flags must be right for all of them.
    static const std::vector<Launcher> launchers = {
        {"Get_SLCal_Choose_Floor_ComType(removed, unchecked, mode)", true, true, true, true, IntOut::None,
         [](Args& a)
         {
             return Get_SLCal_Choose_Floor_ComType(
                 a.title, a.removed, a.unchecked, a.floors, a.types, a.preselect,
                 CGJTypeRuleManager::TreeMode_Rectify); // the mode plays no part
         }},
        {"Get_SLCal_Choose_Floor_ComType(byStage)", true, true, false, false, IntOut::ByStage,
         [](Args& a)
         { return Get_SLCal_Choose_Floor_ComType(a.title, a.floors, a.types, a.intOut, a.preselect); }},
        {"Get_Choose_Floor_ComType", true, false, false, false, IntOut::None,
         [](Args& a) { return Get_Choose_Floor_ComType(a.title, a.floors, a.types, a.preselect); }},
        {"Get_Choose_Floor_ComType(removed)", true, false, true, false, IntOut::None,
         [](Args& a)
         { return Get_Choose_Floor_ComType(a.title, a.removed, a.floors, a.types, a.preselect); }},
        {"Get_GJ_Choose_Floor_ComType(removed)", false, false, true, false, IntOut::None,
         [](Args& a)
         { return Get_GJ_Choose_Floor_ComType(a.title, a.removed, a.floors, a.types, a.preselect); }},
        {"Get_Choose_Floor_ComType(applyToPrivate)", true, false, true, true, IntOut::ApplyToPrivate,
         [](Args& a)
         {
             // The one launcher that uses showApplyToPrivate, a show command for the box: SW_SHOW
             // by default, SW_HIDE at the end of the title test.
             return Get_Choose_Floor_ComType(a.title, a.removed, a.unchecked, a.floors, a.types, a.intOut,
                                             a.preselect, a.showApplyToPrivate);
         }},
        {"Get_GJ_Choose_Floor_ComTypeV2", false, true, false, false, IntOut::None,
         [](Args& a) { return Get_GJ_Choose_Floor_ComTypeV2(a.title, a.floors, a.types, a.preselect); }},
        {"Get_GJ_Choose_Floor_ComType", false, false, false, false, IntOut::None,
         [](Args& a) { return Get_GJ_Choose_Floor_ComType(a.title, a.floors, a.types, a.preselect); }},
    };
    return launchers;
}

// The texts of a standard tree in a mode, without the groups named.
Texts TreeTexts(const std::vector<TypeTreeNode>& nodes, int mode, const std::vector<int>& removedGroups = {})
{
    // The root item has no node in the tree data, so it is put in by hand, without indent.
    Texts out{L"所有构件"};
    // Carried from a group heading to the types after it, so the nodes must come with each heading
    // ahead of its types. With 200 removed, heading 200 sets the flag, 201 and 202 are dropped,
    // and heading 300 clears it again.
    bool removed = false;
    for (const TypeTreeNode& n : nodes)
    {
        // Empty modes mean that the node belongs to each mode. Otherwise the mode's digits are
        // searched for in the text: a node with modes "13" would be kept for 1 and 3 and skipped
        // for 0.
        if (!n.modes.empty() && n.modes.find(std::to_wstring(mode)) == std::wstring::npos)
            continue;
        // A code divisible by 100 is a group heading: 300 % 100 is 0, while 302 % 100 is 2, a
        // type.
        if (n.code % 100 == 0)
            removed = std::find(removedGroups.begin(), removedGroups.end(), n.code) != removedGroups.end();
        // Two spaces for a group and four for a type give the depth below the root, in the form
        // that DialogDriver::TreeTexts is compared with.
        if (!removed)
            out.push_back((n.code % 100 == 0 ? L"  " : L"    ") + n.name);
    }
    return out;
}

} // namespace

// Gives each test a project with three floors, one beam on floor 1, the standard type trees, and
// that floor and beam as the current ones. The preselection works from the current floor and
// component, so tests that need another start change them first.
class ChooseFloorComType : public ::testing::Test
{
protected:
    // Declared before project, so it is constructed first and destroyed last; the project lives
    // wholly within the host session.
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        // shown in the order 3, 1, 2
        project.AddFloor(1, L"首层", L"1F.dwg", 2)
            .AddFloor(2, L"2层", L"2F.dwg", 3)
            .AddFloor(3, L"基础层", L"JC.dwg", 1);
        // Component 150 has type 302 and stands on floor 1. Its type puts it in group 300, which
        // is the group the preselection checks.
        project.AddComponent(150, 302, 1, L"KL1");
        project.Create();
        WriteStandardTypeTrees(host.SysDataFolder());
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // current floor or component other than the one it counts on.
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(1), 1);
        ASSERT_EQ(CSLComponentManager::Instance()->SetCurComID(150), 1);
        // The manager is shared by the whole process. Releasing it before and after each test
        // keeps a ready state or a check count from leaking into the next one.
        CCalProcessManager::Release();
    }
    void TearDown() override { CCalProcessManager::Release(); }
};

// One full round per launcher: the presets are compared as the dialog opens, one floor and one
// type are added by click, and the outputs are compared after OK.
TEST_F(ChooseFloorComType, EachLauncherPresetsItsChooserAndHandsBackTheAnswerAfterOK)
{
    for (const Launcher& l : Launchers())
    {
        SCOPED_TRACE(l.name);
        // The previous round may have left the process ready; each launcher must begin with one
        // that is not.
        CCalProcessManager::Release();
        Args a;
        // The stage box appears depending on the title, and the default title does not bring it
        // up.
        if (l.intOut == IntOut::ByStage)
            a.title = _T("楼层构件运算");
        // Both arrays are filled for all launchers, also those that take neither. The flags decide
        // whether the codes should have an effect.
        Fill(a.removed, {200});
        Fill(a.unchecked, {303});
        // Taken before the call because the test compares the difference; earlier rounds have
        // already added to the count.
        const int repaints = FrameRepaints();
        ScriptedUser user;
        // The script has to be in place before the launcher is called, as the call comes back only
        // once the dialog has been closed by the script.
        user.ExpectDialog(
            IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
            [&](DialogDriver& d)
            {
                EXPECT_EQ(d.Caption(), a.title.GetString());
                EXPECT_EQ(d.TreeTexts(IDC_TREE_FLOOR), (Texts{L"基础层", L"首层", L"2层"}));
                // With preselect 1 the current floor, 1, is the one that starts checked.
                EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), (Texts{L"首层"}));
                // the quantity run's tree in mode 0, the rebar run's in mode 1
                const std::vector<int> removed = l.removes ? std::vector<int>{200} : std::vector<int>{};
                EXPECT_EQ(d.TreeTexts(IDC_TREE_COMTYPE), l.quantity
                                                             ? TreeTexts(StandardQuantityTree(), 0, removed)
                                                             : TreeTexts(StandardRebarTree(), 1, removed));
                // the current component's group, 300, with its types, less the unchecked code
                const Texts checkedTypes = !l.quantity  ? Texts{L"梁", L"框架梁"}
                                           : l.unchecks ? Texts{L"框架梁"}
                                                        : Texts{L"梁", L"框架梁", L"次梁"};
                // With 303 unchecked the heading 梁 is not expected either: a group counts as
                // checked only while its types are. The rebar tree has no 次梁 in mode 1, so there
                // 框架梁 alone completes the group.
                EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_COMTYPE), checkedTypes);
                EXPECT_EQ(d.IsVisible(IDC_CHECK_BYSTAGE), l.intOut == IntOut::ByStage);
                EXPECT_EQ(d.IsVisible(IDC_CHECK_APPLYPRIVATE), l.intOut == IntOut::ApplyToPrivate);
                EXPECT_EQ(d.IsEnabled(IDOK), !l.waits);
                if (l.waits)
                {
                    // Must come before the wait below, since OK is not enabled until a check finds
                    // the process ready.
                    CCalProcessManager::Instance()->SetCalProcessReady(true);
                    ASSERT_TRUE(d.WaitUntilEnabled(IDOK));
                }
                // 首层 is already checked, so this click makes it two floors, 1 and 2.
                d.TreeClickCheckBox(IDC_TREE_FLOOR, d.TreeItem(IDC_TREE_FLOOR, {L"2层"}));
                // An item is found by its path from the root. 房间 is code 701 and 现浇板 is 501; both
                // are codes that expand to more than themselves under their run's rules.
                d.TreeClickCheckBox(IDC_TREE_COMTYPE,
                                    l.quantity
                                        ? d.TreeItem(IDC_TREE_COMTYPE, {L"所有构件", L"装饰", L"房间"})
                                        : d.TreeItem(IDC_TREE_COMTYPE, {L"所有构件", L"板", L"现浇板"}));
                if (l.intOut == IntOut::ByStage)
                    d.SetCheck(IDC_CHECK_BYSTAGE, true);
                if (l.intOut == IntOut::ApplyToPrivate)
                    d.SetCheck(IDC_CHECK_APPLYPRIVATE, true);
                d.PressOK();
            });
        EXPECT_EQ(l.call(a), 1);
        EXPECT_EQ(ToIds(a.floors), (Ids{1, 2})); // in list order, what was there before gone
        // each chosen code expanded: a room brings its finishes in the quantity run, a
        // cast slab its rebar in the rebar run
        const Ids types = !l.quantity  ? Ids{302, 501, 1201}
                          : l.unchecks ? Ids{302, 701, 702, 703}
                                       : Ids{302, 303, 701, 702, 703};
        // The quantity run without unchecked codes gives 302 and 303 from the preselected group,
        // then 701, 702 and 703 from the room. The rebar run gives 302, then 501 with 1201.
        EXPECT_EQ(ToIds(a.types), types);
        // The script checked the box where the launcher has one, which gives 1; the others leave
        // the 7.
        EXPECT_EQ(a.intOut, l.intOut == IntOut::None ? 7 : 1);
        EXPECT_EQ(ToIds(a.removed), (Ids{200})); // inputs are only read
        EXPECT_EQ(ToIds(a.unchecked), (Ids{303}));
        // One repaint of the frame per accepted dialog; the cancel test expects none.
        EXPECT_EQ(FrameRepaints(), repaints + 1);
    }
}

// Runs each launcher twice, once per way out, and changes the dialog before leaving it, so that a
// choice stored too early would show in the outputs.
TEST_F(ChooseFloorComType, CancelOrTheCloseBoxLeavesEveryOutputAsItWas)
{
    for (const Launcher& l : Launchers())
        for (bool closeBox : {false, true})
        {
            SCOPED_TRACE(std::string(l.name) + (closeBox ? ", close box" : ", cancel"));
            Args a;
            // Used for all launchers here, so that the stage box is visible for the one that has
            // it and can be checked before the cancel.
            a.title = _T("楼层构件运算");
            const int repaints = FrameRepaints();
            ScriptedUser user;
            user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                              [&](DialogDriver& d)
                              {
                                  // Checks all three floors, a choice that differs from the 99 the
                                  // caller holds.
                                  d.Click(IDC_BUTTON_SELALL);
                                  if (l.intOut == IntOut::ByStage)
                                      d.SetCheck(IDC_CHECK_BYSTAGE, true);
                                  // cancel is there while OK waits
                                  EXPECT_TRUE(d.IsEnabled(IDCANCEL));
                                  if (closeBox)
                                      d.Close();
                                  else
                                      d.PressCancel();
                              });
            // 0 is the answer for a dialog that was left without OK, by either way.
            EXPECT_EQ(l.call(a), 0);
            EXPECT_EQ(ToIds(a.floors), (Ids{99}));
            EXPECT_EQ(ToIds(a.types), (Ids{98, 97}));
            // Still 7, even where the stage box was checked before the cancel.
            EXPECT_EQ(a.intOut, 7);
            EXPECT_EQ(FrameRepaints(), repaints);
        }
}

// Without a current floor there is nothing to preselect from, so floors and types start fully
// checked. Codes to start unchecked are applied on top of that.
TEST_F(ChooseFloorComType, WithoutACurrentFloorEverythingStartsCheckedAndTheUncheckedCodesStillWin)
{
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(FLOOR_ID_NONE), 1);
    for (const Launcher& l : Launchers())
    {
        SCOPED_TRACE(l.name);
        // Set for all launchers, so that those that wait get their OK at the first check. For the
        // others the later WaitUntilEnabled finds OK enabled already.
        CCalProcessManager::Instance()->SetCalProcessReady(true);
        Args a;
        a.preselect = 0;
        Fill(a.unchecked, {303});
        ScriptedUser user;
        user.ExpectDialog(
            IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
            [&](DialogDriver& d)
            {
                EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), (Texts{L"基础层", L"首层", L"2层"}));
                // the quantity tree in mode 3, for the rebar launchers too
                EXPECT_EQ(d.TreeTexts(IDC_TREE_COMTYPE), TreeTexts(StandardQuantityTree(), 3));
                // 次梁 is code 303, the one filled into unchecked above. Launchers that do not take
                // that array must show it checked like the rest.
                EXPECT_EQ(d.IsTreeChecked(IDC_TREE_COMTYPE,
                                          d.TreeItem(IDC_TREE_COMTYPE, {L"所有构件", L"梁", L"次梁"})),
                          !l.unchecks);
                ASSERT_TRUE(d.WaitUntilEnabled(IDOK));
                d.PressOK();
            });
        EXPECT_EQ(l.call(a), 1);
        EXPECT_EQ(ToIds(a.floors), (Ids{3, 1, 2}));
        // a group without types stands for its family; the rebar launchers expand with
        // the rebar run's rules
        Ids types = l.quantity ? Ids{201, 202, 302, 303, 501, 502, 701, 702, 703, 1101, 1102}
                               : Ids{201, 202, 302, 303, 501, 1201, 502, 701, 1101, 1102};
        // 303 is in the quantity list, and both launchers that take unchecked codes belong to that
        // run, so the search finds it and erase gets a valid position.
        if (l.unchecks)
            types.erase(std::find(types.begin(), types.end(), 303u));
        // The runs differ in two places: the rebar rules turn 501 into 501 and 1201 but leave 701
        // alone, while the quantity rules leave 501 alone and turn 701 into 701, 702 and 703.
        EXPECT_EQ(ToIds(a.types), types);
    }
}

// The counterpart of the test before: preselect is 0 here too, but floor 1 is current, and that
// alone turns the start from everything checked to nothing checked.
TEST_F(ChooseFloorComType, WithACurrentFloorAndNoPreselectionNothingStartsChecked)
{
    for (const Launcher& l : Launchers())
    {
        SCOPED_TRACE(l.name);
        CCalProcessManager::Instance()->SetCalProcessReady(true);
        Args a;
        a.preselect = 0;
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_FLOOR).empty());
                              EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_COMTYPE).empty());
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_COMTYPE), TreeTexts(StandardQuantityTree(), 3));
                              ASSERT_TRUE(d.WaitUntilEnabled(IDOK));
                              d.PressOK();
                          });
        // The answer tells OK from cancel, not whether something was chosen; a caller has to look
        // at the arrays for that.
        EXPECT_EQ(l.call(a), 1);
        // nothing chosen is an answer too: the outputs are emptied
        EXPECT_TRUE(a.floors.IsEmpty());
        EXPECT_TRUE(a.types.IsEmpty());
    }
}

TEST_F(ChooseFloorComType, WithoutACurrentComponentThePreselectionIsTheRootItemsCodeAndChecksEveryType)
{
    // 0 stands for no current component. Floor 1 stays current, so the floor list still starts
    // with that floor alone.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurComID(0), 1);
    // The root is among the checked texts, since all its groups are checked. These are the types
    // of mode 0, and the rebar list below holds those of mode 1.
    const Texts everyQuantityType{L"所有构件", L"柱", L"框架柱", L"构造柱", L"梁",   L"框架梁",
                                  L"次梁",     L"板", L"现浇板", L"预制板", L"装饰", L"房间"};
    const Texts everyRebarType{L"所有构件", L"柱",     L"框架柱",   L"梁",        L"框架梁",
                               L"板",       L"现浇板", L"钢筋构件", L"自定义钢筋"};
    for (bool quantity : {true, false})
    {
        SCOPED_TRACE(quantity ? "quantity" : "rebar");
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), (Texts{L"首层"}));
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_COMTYPE),
                                        quantity ? everyQuantityType : everyRebarType);
                              // OK can be pressed at once because neither launcher used here waits
                              // for the calculation process.
                              d.PressOK();
                          });
        Args a;
        const int answer = quantity
                               ? SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.floors, a.types, 1)
                               : SL_UIFunction::Get_GJ_Choose_Floor_ComType(a.title, a.floors, a.types, 1);
        EXPECT_EQ(answer, 1);
        EXPECT_EQ(ToIds(a.floors), (Ids{1}));
        // Groups whose types are listed add no code of their own. In the rebar run 201, 302, 501
        // and 1206 are the checked types, and 1201 comes in through the expansion of 501.
        EXPECT_EQ(ToIds(a.types), quantity ? (Ids{201, 202, 302, 303, 501, 502, 701, 702, 703})
                                           : (Ids{201, 302, 501, 1201, 1206}));
    }
}

// The type tree starts with group 300 checked and has to look the same after each button, while
// the floor list goes from one floor to three and then to none.
TEST_F(ChooseFloorComType, TheFloorButtonsActOnTheFloorListOnly)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                      [&](DialogDriver& d)
                      {
                          d.Click(IDC_BUTTON_SELALL);
                          EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), (Texts{L"基础层", L"首层", L"2层"}));
                          EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_COMTYPE), (Texts{L"梁", L"框架梁", L"次梁"}));
                          d.Click(IDC_BUTTON_SELNONE);
                          EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_FLOOR).empty());
                          EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_COMTYPE), (Texts{L"梁", L"框架梁", L"次梁"}));
                          d.PressOK();
                      });
    Args a;
    EXPECT_EQ(SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.floors, a.types, 1), 1);
    EXPECT_TRUE(a.floors.IsEmpty());
    // The types come from the preselection alone. The checked heading 梁 does not add 300, because
    // its types 302 and 303 stand for it.
    EXPECT_EQ(ToIds(a.types), (Ids{302, 303}));
}

TEST_F(ChooseFloorComType, TheTitleDecidesWhetherTheStageBoxIsShown)
{
    // In the titles that show the box, 楼层 comes ahead of 运算. The order counts, as 运算楼层 shows, and
    // one of the words alone is not enough. 楼层构件运算 in the tests above shows that they need not be
    // adjacent.
    const std::pair<const wchar_t*, bool> titles[] = {
        {L"选择楼层运算的构件", true},    {L"楼层运算", true},  {L"运算楼层", false},
        {L"选择要整栋运算的类型", false}, {L"选择楼层", false},
    };
    for (const auto& [title, shown] : titles)
    {
        SCOPED_TRACE(Utf8(std::wstring(title)));
        CCalProcessManager::Instance()->SetCalProcessReady(true);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.IsVisible(IDC_CHECK_BYSTAGE), shown);
                              // This launcher never offers the apply-to-private box, whatever the
                              // title.
                              EXPECT_FALSE(d.IsVisible(IDC_CHECK_APPLYPRIVATE));
                              d.PressCancel();
                          });
        Args a;
        a.title = title;
        EXPECT_EQ(SL_UIFunction::Get_SLCal_Choose_Floor_ComType(a.title, a.floors, a.types, a.intOut, 1), 0);
    }
    // hidden by its show command, the box still answers: unchecked
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                      [&](DialogDriver& d)
                      {
                          EXPECT_FALSE(d.IsVisible(IDC_CHECK_APPLYPRIVATE));
                          d.PressOK();
                      });
    Args a;
    EXPECT_EQ(SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.removed, a.unchecked, a.floors, a.types,
                                                      a.intOut, 1, SW_HIDE),
              1);
    // 0 has replaced the caller's 7: a hidden box is still read on OK, so the output is written
    // even though the user could not see the box.
    EXPECT_EQ(a.intOut, 0);
}

// Follows the timer behind OK. It asks the process every 500 ms, enables OK at the first check
// that finds it ready, and then stops asking.
TEST_F(ChooseFloorComType, OKWaitsForTheCalculationProcessAndThenStaysEnabled)
{
    CCalProcessManager* process = CCalProcessManager::Instance();
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                          [&](DialogDriver& d)
                          {
                              const DWORD opened = ::GetTickCount();
                              // By 1400 ms the checks at 500 and 1000 have run and the one at 1500
                              // has not, which gives the count of 2 below.
                              d.Wait(1400);
                              EXPECT_FALSE(d.IsEnabled(IDOK));
                              EXPECT_EQ(process->GetCheckCount(), 2); // every 500 ms
                              process->SetCalProcessReady(true);
                              ASSERT_TRUE(d.WaitUntilEnabled(IDOK));
                              // The process became ready at 1400, but OK follows at the next
                              // check, at 1500, and not at the moment of the change.
                              EXPECT_EQ(::GetTickCount() - opened, 1500u);
                              process->SetCalProcessReady(false);
                              // Long enough for four more checks. The count staying at 3 shows
                              // that the timer has ended, so the process turning unready goes
                              // unnoticed.
                              d.Wait(2000);
                              EXPECT_TRUE(d.IsEnabled(IDOK)); // no way back
                              EXPECT_EQ(process->GetCheckCount(), 3);
                              d.PressOK();
                          });
        Args a;
        EXPECT_EQ(SL_UIFunction::Get_GJ_Choose_Floor_ComTypeV2(a.title, a.floors, a.types, 1), 1);
        EXPECT_EQ(ToIds(a.floors), (Ids{1}));
    }
    // ready from the start: OK comes at the first tick
    CCalProcessManager::Release();
    // Asks for the instance again instead of using process, which was fetched before the Release.
    CCalProcessManager::Instance()->SetCalProcessReady(true);
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                      [&](DialogDriver& d)
                      {
                          // Stops one millisecond short of the first check. A process that is
                          // ready before the dialog opens does not spare the user the first 500
                          // ms.
                          d.Wait(499);
                          EXPECT_FALSE(d.IsEnabled(IDOK));
                          d.Wait(1);
                          EXPECT_TRUE(d.IsEnabled(IDOK));
                          d.PressOK();
                      });
    Args a;
    EXPECT_EQ(SL_UIFunction::Get_SLCal_Choose_Floor_ComType(a.title, a.floors, a.types, a.intOut, 1), 1);
}

// The chosen codes are expanded one by one and their results strung together, without a search for
// codes that are there already. Callers must be ready for the same type twice.
TEST_F(ChooseFloorComType, OverlappingExpansionsKeepTheirRepeats)
{
    // a family heading without its types, after one of them
    WriteTypeTree(host.SysDataFolder(), L"GJTypeTree", {{702, L"楼地面"}, {700, L"装饰"}});
    ScriptedUser user;
    user.ExpectDialog(
        IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
        [&](DialogDriver& d)
        {
            // Both items hang directly below the root, since 702 comes before any heading. The
            // preselected group 300 is not in this tree, so these two clicks make up the whole
            // choice.
            d.TreeClickCheckBox(IDC_TREE_COMTYPE, d.TreeItem(IDC_TREE_COMTYPE, {L"所有构件", L"楼地面"}));
            d.TreeClickCheckBox(IDC_TREE_COMTYPE, d.TreeItem(IDC_TREE_COMTYPE, {L"所有构件", L"装饰"}));
            d.PressOK();
        });
    Args a;
    EXPECT_EQ(SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.floors, a.types, 1), 1);
    // 702 gives itself, then the heading 700 gives its family 701, 702 and 703, so 702 appears
    // twice.
    EXPECT_EQ(ToIds(a.types), (Ids{702, 701, 702, 703}));
}

// Compares the state before and after a launcher that fails while the dialog is being filled.
// Whatever it set up for the dialog must be undone on the way out, as the caller gets an exception
// and not an answer.
TEST_F(ChooseFloorComType, AnExceptionFromTheTreeUnwindsThroughTheCleanUpToTheCaller)
{
    AcApDocManager* docs = acDocManagerPtr();
    // Taken before the loop, so the second failure is measured against the same state; anything
    // the first one left behind would still show.
    const size_t depth = docs->resourceStackDepth();
    const HINSTANCE resources = AfxGetResourceHandle();
    const size_t windows = Win32::TopLevelWindows().size();
    // The list has three floors, so a failure at 2 comes while floors are being added and one at 6
    // after the list is complete.
    for (int failAt : {2, 6}) // in the floor list, in the type tree
    {
        SCOPED_TRACE(failAt);
        TreeOutOfMemory failing(failAt);
        ScriptedUser user; // the dialog never reaches the user
        Args a;
        bool thrown = false;
        try
        {
            SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.floors, a.types, 1);
        }
        catch (CMemoryException* e)
        {
            thrown = true;
            // MFC exceptions are caught by pointer, and the catcher has to release them through
            // Delete(), which knows how the object was allocated; a plain delete would be wrong
            // for the preallocated CMemoryException.
            e->Delete();
        }
        EXPECT_TRUE(thrown);
        // A resource setting left in place would make the application's later dialogs look for
        // their templates in the wrong module.
        EXPECT_EQ(docs->resourceStackDepth(), depth);
        EXPECT_EQ(AfxGetResourceHandle(), resources);
        EXPECT_EQ(Win32::TopLevelWindows().size(), windows); // the dialog is gone
        // MFC disables the owner while a modal dialog is up. If the exception skipped the step
        // that enables it again, the application's main window would take no more input.
        EXPECT_TRUE(acedGetAcadFrame()->IsWindowEnabled());
        EXPECT_EQ(ToIds(a.floors), (Ids{99}));
        EXPECT_EQ(ToIds(a.types), (Ids{98, 97}));
        // No dialog was scripted, so one that did reach the user would be recorded here.
        EXPECT_TRUE(user.Shown().empty());
    }
}

// A project without floors: the list is empty, there is no current floor (so every type
// starts checked), and OK hands back no floor, emptying what the caller held.
TEST(ChooseFloorComTypeEmptyProject, AnEmptyFloorTableGivesAnEmptyFloorList)
{
    // Sets up its own session and project, because the ChooseFloorComType fixture would add
    // floors. The launcher used does not wait, so the calculation manager plays no part.
    HostSession host;
    TestProject project;
    project.Create();
    WriteStandardTypeTrees(host.SysDataFolder());
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE,
                      [&](DialogDriver& d)
                      {
                          EXPECT_TRUE(d.TreeTexts(IDC_TREE_FLOOR).empty());
                          // With no items there is nothing for the button to check, and the list
                          // has to stay empty.
                          d.Click(IDC_BUTTON_SELALL);
                          EXPECT_TRUE(d.TreeTexts(IDC_TREE_FLOOR).empty());
                          d.PressOK();
                      });
    Args a;
    EXPECT_EQ(SL_UIFunction::Get_Choose_Floor_ComType(a.title, a.floors, a.types, 1), 1);
    EXPECT_TRUE(a.floors.IsEmpty());
    // The whole quantity tree in mode 0, as preselect is 1. The 1101 and 1102 seen without a
    // preselection belong to mode 3 and are missing here.
    EXPECT_EQ(ToIds(a.types), (Ids{201, 202, 302, 303, 501, 502, 701, 702, 703}));
}
