// The floor choosers: the project's floors as a check list in display order, run
// directly as the component-id repair runs it and through the three launchers.
#include "CDialog_Choose_Floor.h"
#include "HostSession.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestIds.h"
#include "TestProject.h"
#include "resource.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

// Three floors whose display order differs from their id order, so a list sorted by id would fail
// the comparisons.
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

// The dialog run with no presets: no title, no floors given and none hidden. In this state all
// floors start checked.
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
            // All boxes start checked, so this click takes floor 1 out of the choice.
            d.TreeClickCheckBox(IDC_TREE_FLOOR, d.TreeItem(IDC_TREE_FLOOR, {L"首层"}));
            d.PressOK();
        });
    // Has to be in place before the dialog is created and stay until DoModal is done, since the
    // template is loaded from the module's own resources.
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(nullptr);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CUIntArray chosen;
    // A value that must be gone afterwards: GetSelectedFloors replaces the contents of the array
    // and does not append to them.
    chosen.Add(99);
    dlg.GetSelectedFloors(chosen);
    // The display order 3, 1, 2 without the unchecked 1.
    EXPECT_EQ(ToIds(chosen), (std::vector<UINT>{3, 2}));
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
            // Two and not three: select all acts on the listed floors, and the hidden floor 3 is
            // not among them.
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR).size(), 2u);
            d.Click(IDC_BUTTON_SELNONE);
            EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_FLOOR).empty());
            d.PressOK();
        });
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(nullptr);
    dlg.m_strTitle = _T("选择楼层");
    // Before DoModal this array names the floors that start unchecked; after OK it is the choice
    // that counts. The presets must be set before DoModal, which fills the list from them.
    dlg.m_arrFloors.Add(1);
    CUIntArray hidden;
    hidden.Add(3);
    dlg.SetHiddenFloors(hidden);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    CUIntArray chosen;
    dlg.GetSelectedFloors(chosen);
    EXPECT_TRUE(chosen.IsEmpty()); // an empty choice is accepted
}

// The floors are all unchecked before the cancel, so a dialog that stored its state anyway would
// hand back an empty array.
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
    // After a cancel the getter returns the preset, here the floor that was to start unchecked,
    // and not a choice. A caller must look at the result of DoModal before using it.
    EXPECT_EQ(ToIds(chosen), (std::vector<UINT>{2})); // still what it was given
}

// ---- the launchers ----

namespace
{
using Texts = std::vector<std::wstring>;

// The same floors argument has opposite meanings: for ChooseFloor an empty array checks the whole
// list, for the other two it checks nothing.
enum class FloorLauncher
{
    ChooseFloor, // Get_Choose_Floor: the given floors start unchecked
    Check,       // Get_Choose_Floor_Check: the given floors start checked
    QuickCheck   // Get_Choose_Floor_QUICKCheck: as Check, with "是否覆盖属性"
};

// What a caller hands a launcher; the outputs hold something before the call.
struct FloorArgs
{
    CString title = _T("选择楼层");
    CUIntArray floors; // Get_Choose_Floor's floors, the others' selectedFloors
    CUIntArray hidden;
    // Neither 0 nor 1, so a launcher that writes no overwrite answer leaves a value that can be
    // recognised.
    int overwrite = 7;
};

// Maps a launcher to its call and passes on just the arguments it takes. ChooseFloor has no hidden
// floors, and only QuickCheck writes overwrite.
int Launch(FloorLauncher l, FloorArgs& a)
{
    switch (l)
    {
    case FloorLauncher::ChooseFloor:
        return SL_UIFunction::Get_Choose_Floor(a.title, a.floors);
    case FloorLauncher::Check:
        return SL_UIFunction::Get_Choose_Floor_Check(a.title, a.hidden, a.floors);
    case FloorLauncher::QuickCheck:
        return SL_UIFunction::Get_Choose_Floor_QUICKCheck(a.title, a.hidden, a.floors, a.overwrite);
    }
    // Reached for a value outside the enum. It differs from both answers, 1 for OK and 0 for
    // cancel, so the comparison in the test would fail.
    return -1;
}

// QuickCheck has a template of its own, which carries the overwrite box; the other two share one.
int TemplateOf(FloorLauncher l)
{
    return l == FloorLauncher::QuickCheck ? IDD_DIALOG_CHOOSE_QUICKFLOOR : IDD_DIALOG_CHOOSE_FLOOR;
}

const char* NameOf(FloorLauncher l)
{
    return l == FloorLauncher::ChooseFloor ? "Get_Choose_Floor"
           : l == FloorLauncher::Check     ? "Get_Choose_Floor_Check"
                                           : "Get_Choose_Floor_QUICKCheck";
}
} // namespace

// Floors are added in the order of their ids, 1 to 4. The table test relies on this when it turns
// an id into an index of project.Floors(), so a new floor belongs at the end.
class FloorLaunchers : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    void SetUp() override
    {
        // shown in the order 4, 3, 1, 2
        project.AddFloor(1, L"首层", L"1F.dwg", 3)
            .AddFloor(2, L"2层", L"2F.dwg", 4)
            .AddFloor(3, L"-1层", L"B1.dwg", 2)
            .AddFloor(4, L"基础层", L"JC.dwg", 1);
        project.Create();
    }
};

// A table of presets, clicks and results, run through one script. Each result is the list order 4,
// 3, 1, 2 reduced to the floors that are checked at the end.
TEST_F(FloorLaunchers, EachPresetsItsListAndHandsBackTheCheckedFloorsInListOrder)
{
    struct Case
    {
        const char* what;
        FloorLauncher launcher;
        CString title;
        std::vector<UINT> floors, hidden;
        Texts listed, checkedAtStart;
        // Control ids are positive, so the sign alone tells the two kinds of entry apart.
        std::vector<int> clicks; // buttons, or the floors whose check boxes are clicked (negative ids)
        std::vector<UINT> result;
        // 7 for the launchers without the overwrite box, otherwise 1 or 0 for the state of the box
        // at OK.
        int overwrite;
    };
    const Texts all{L"基础层", L"-1层", L"首层", L"2层"};
    // The initializers follow the member order of Case. In the first case all floors start checked
    // and -3 unchecks floor 3, which leaves 4, 1, 2; in the second none is checked and -1 checks
    // floor 1 alone.
    const Case cases[] = {
        {"no floor given: all checked",
         FloorLauncher::ChooseFloor,
         _T("选择楼层"),
         {},
         {},
         all,
         all,
         {-3},
         {4, 1, 2},
         7},
        {"every floor given: none checked",
         FloorLauncher::ChooseFloor,
         _T("选择楼层"),
         {1, 2, 3, 4},
         {},
         all,
         {},
         {-1},
         {1},
         7},
        {"an id of no floor plays no part",
         FloorLauncher::ChooseFloor,
         _T(""),
         {2, 99},
         {},
         all,
         {L"基础层", L"-1层", L"首层"},
         {},
         {4, 3, 1},
         7},
        {"nothing selected: none checked, then all",
         FloorLauncher::Check,
         _T("选择楼层"),
         {},
         {},
         all,
         {},
         {IDC_BUTTON_SELALL},
         {4, 3, 1, 2},
         7},
        {"a hidden and selected floor is neither listed nor handed back",
         FloorLauncher::Check,
         _T("选择楼层"),
         {3, 1},
         {3},
         {L"基础层", L"首层", L"2层"},
         {L"首层"},
         {-2},
         {1, 2},
         7},
        {"overwrite checked",
         FloorLauncher::QuickCheck,
         _T("快速选择楼层"),
         {2, 77},
         {4},
         {L"-1层", L"首层", L"2层"},
         {L"2层"},
         {IDC_CHECK_OVERWRITE},
         {2},
         1},
        {"overwrite checked and unchecked, nothing chosen",
         FloorLauncher::QuickCheck,
         _T("快速选择楼层"),
         {1, 2},
         {},
         all,
         {L"首层", L"2层"},
         {IDC_CHECK_OVERWRITE, IDC_CHECK_OVERWRITE, IDC_BUTTON_SELNONE},
         {},
         0},
        {"overwrite left alone",
         FloorLauncher::QuickCheck,
         _T("快速选择楼层"),
         {4},
         {},
         all,
         {L"基础层"},
         {IDC_BUTTON_SELALL},
         {4, 3, 1, 2},
         0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(NameOf(c.launcher)) + ": " + c.what);
        FloorArgs a;
        a.title = c.title;
        Fill(a.floors, c.floors);
        Fill(a.hidden, c.hidden);
        const int repaints = FrameRepaints();
        ScriptedUser user;
        user.ExpectDialog(TemplateOf(c.launcher),
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), c.title.GetString());
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_FLOOR), c.listed);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), c.checkedAtStart);
                              if (c.launcher == FloorLauncher::QuickCheck)
                              {
                                  // The incoming overwrite value, 7, does not preset the box; the
                                  // argument is an output only.
                                  EXPECT_FALSE(d.IsChecked(IDC_CHECK_OVERWRITE));
                              }
                              for (int click : c.clicks)
                                  if (click < 0)
                                  {
                                      // Id 3 is written as -3, and 3 - 1 gives index 2, the floor
                                      // named -1层. The click goes by that name, which is why floor
                                      // names have to differ.
                                      const auto& floor = project.Floors()[(size_t)(-click - 1)];
                                      d.TreeClickCheckBox(IDC_TREE_FLOOR,
                                                          d.TreeItem(IDC_TREE_FLOOR, {floor.name}));
                                  }
                                  else
                                      d.Click(click);
                              d.PressOK();
                          });
        EXPECT_EQ(Launch(c.launcher, a), 1);
        EXPECT_EQ(ToIds(a.floors), c.result);
        // In the QuickCheck cases this must be 0 even when the box was never touched: OK writes
        // the answer either way.
        EXPECT_EQ(a.overwrite, c.overwrite);
        EXPECT_EQ(ToIds(a.hidden), c.hidden); // only read
        EXPECT_EQ(FrameRepaints(), repaints + 1);
    }
}

TEST_F(FloorLaunchers, CancelOrTheCloseBoxLeavesEveryArgumentAsItWas)
{
    for (FloorLauncher l : {FloorLauncher::ChooseFloor, FloorLauncher::Check, FloorLauncher::QuickCheck})
        for (bool closeBox : {false, true})
        {
            SCOPED_TRACE(std::string(NameOf(l)) + (closeBox ? ", close box" : ", cancel"));
            FloorArgs a;
            // 99 is no floor of the project. It has to survive the cancel as well, which shows
            // that the caller's array is not filtered while the list is being set up.
            Fill(a.floors, {2, 99});
            Fill(a.hidden, {3});
            const int repaints = FrameRepaints();
            ScriptedUser user;
            user.ExpectDialog(TemplateOf(l),
                              [&](DialogDriver& d)
                              {
                                  // Changes the list, and below the overwrite box too, so that
                                  // there is a difference from the arguments that a cancel has to
                                  // drop.
                                  d.Click(IDC_BUTTON_SELNONE);
                                  if (l == FloorLauncher::QuickCheck)
                                      d.SetCheck(IDC_CHECK_OVERWRITE, true);
                                  closeBox ? d.Close() : d.PressCancel();
                              });
            EXPECT_EQ(Launch(l, a), 0);
            EXPECT_EQ(ToIds(a.floors), (std::vector<UINT>{2, 99}));
            EXPECT_EQ(ToIds(a.hidden), (std::vector<UINT>{3}));
            EXPECT_EQ(a.overwrite, 7);
            EXPECT_EQ(FrameRepaints(), repaints);
        }
}

TEST_F(FloorLaunchers, WithoutAProjectTheListIsEmptyAndOKHandsBackNoFloor)
{
    // SetUp has created the project with its four floors; closing it leaves the launchers without
    // a source for the list.
    project.Close();
    for (FloorLauncher l : {FloorLauncher::ChooseFloor, FloorLauncher::Check, FloorLauncher::QuickCheck})
    {
        SCOPED_TRACE(NameOf(l));
        FloorArgs a;
        Fill(a.floors, {1, 2});
        ScriptedUser user;
        user.ExpectDialog(TemplateOf(l),
                          [&](DialogDriver& d)
                          {
                              EXPECT_TRUE(d.TreeTexts(IDC_TREE_FLOOR).empty());
                              d.Click(IDC_BUTTON_SELALL);
                              d.PressOK();
                          });
        // OK on an empty list is still an answer. The ids 1 and 2 that the caller passed in are
        // cleared, since no listed floor stands for them any more.
        EXPECT_EQ(Launch(l, a), 1);
        EXPECT_TRUE(a.floors.IsEmpty());
    }
}
