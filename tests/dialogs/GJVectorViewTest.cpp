// The component schematic viewer through its launcher: the current floor's components of
// the given component's type in display order, the given one selected, the schematic of
// the run (quantity, rebar, none) of the selected line shown read-only; after OK the
// selected component, after Esc or the close box nothing.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "VectorViewDriver.h"
#include "resource.h"

#include "ComponentService/CZVUI_Context.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::pair<std::wstring, std::wstring>>;
using Lines = std::vector<std::wstring>;

// LB_GETCURSEL gives the index counted from 0, or LB_ERR, which is -1, when no line is selected.
int CurSel(DialogDriver& d)
{
    return (int)::SendMessageW(d.Control(IDC_LIST_GJVECTORVIEW_COM), LB_GETCURSEL, 0, 0);
}
} // namespace

class GJVectorView : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    // Needs the session's system data folder and is therefore created in SetUp. As the last member
    // it is destroyed first, while the host still exists.
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // Each schematic of a column type carries its own parameters, so the texts alone tell
        // which one is shown: B and H for 20101, zj for 20102, D for 20103, gj for 20104.
        sysData->AddQuantitySchematic(20101, 201, RectSchematic(400, 600, {{L"B", L"400"}, {L"H", L"600"}}))
            .AddRebarSchematic(20102, 201, RectSchematic(400, 600, {{L"zj", L"12C20"}}))
            .AddQuantitySchematic(20103, 201, RectSchematic(300, 300, {{L"D", L"300"}}))
            .AddRebarSchematic(20104, 201, RectSchematic(300, 300, {{L"gj", L"A8@100"}}))
            .AddQuantitySchematic(30201, 302, RectSchematic(250, 500, {{L"B", L"250"}}))
            .Create();
        // 20199 has no picture in either run
        project.WithStandardFloors()
            .AddComponent(150, 201, 1, L"KZ1")
            .AddComponent(154, 302, 1, L"KL1")
            .AddComponent(151, 201, 1, L"KZ2超长构件名称")
            .AddComponent(153, 201, 2, L"KZ4")
            .AddComponent(152, 201, 1, L"KZ3")
            .Create();
        // Each tuple holds a component, its quantity schematic and its rebar schematic. Component
        // 150 gets two rows, VectorID = 20101 and VectorID_Gj = 20102. Component 152 points to
        // 20199 in both runs.
        for (auto [comId, sl, gj] :
             {std::tuple{150, 20101, 20102}, std::tuple{151, 20103, 20104}, std::tuple{152, 20199, 20199},
              std::tuple{153, 20103, 20104}, std::tuple{154, 30201, 30201}})
        {
            const std::wstring id = std::to_wstring(comId);
            Exec(L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (" + id +
                 L", 'VectorID', '" + std::to_wstring(sl) + L"'), (" + id + L", 'VectorID_Gj', '" +
                 std::to_wstring(gj) + L"')");
        }
        // Makes floor 1 current, so 150, 151 and 152 are the columns to be listed, and 153 on
        // floor 2 is not.
        CSLComponentManager::Instance()->SetCurFloorID(1);
    }
    // The run mode sits in a singleton that outlives the fixture. Without the reset, mode 2 from
    // the last case would stay set for the tests that follow.
    void TearDown() override { CZVUI_Context::Instance()->SetSoftRunMode(0); }

    // Returns void because ASSERT_EQ needs that. A failed statement ends this helper, not the loop
    // in SetUp that calls it.
    static void Exec(const std::wstring& sql)
    {
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql.c_str()), 1);
    }
};

TEST_F(GJVectorView, ShowsTheSchematicOfTheRunForTheSelectedLineReadOnly)
{
    struct Case
    {
        int runMode;
        Texts given, other; // KZ1's schematic, KZ2's
    };
    const Case cases[] = {
        {0, {{L"B", L"400"}, {L"H", L"600"}}, {{L"D", L"300"}}},
        {1, {{L"zj", L"12C20"}}, {{L"gj", L"A8@100"}}},
        {2, {}, {}}, // a run without schematics: the list alone
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.runMode);
        // Set before the launcher is called, since the run decides which of a component's two
        // schematics is shown.
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        ScriptedUser user;
        user.ExpectDialog(
            IDD_DIALOG_GJVECTORVIEW,
            [&](DialogDriver& d)
            {
                EXPECT_EQ(d.Caption(), L"截面示意图");
                // display order, not the list box's sorting; the beam and the
                // column of floor 2 are not listed
                EXPECT_EQ(d.ListItems(IDC_LIST_GJVECTORVIEW_COM),
                          (Lines{L"KZ1", L"KZ2超长构件名称", L"KZ3"}));
                // Component 150 was passed to the launcher and is the first line.
                EXPECT_EQ(CurSel(d), 0);
                // the widest line: 3 narrow and 6 wide characters
                EXPECT_EQ(::SendMessageW(d.Control(IDC_LIST_GJVECTORVIEW_COM), LB_GETHORIZONTALEXTENT, 0, 0),
                          3 * 8 + 6 * 16);
                VectorViewDriver view(d.Control(IDC_VIEW_VECTORPARM));
                EXPECT_EQ(view.ParmTexts(), c.given);
                // In mode 2 the list of parameters is empty, and front() must not be called on an
                // empty vector.
                if (!c.given.empty())
                {
                    // Double-clicking a parameter is the attempt to edit it, and no editor may
                    // open.
                    view.DoubleClickParm(c.given.front().first);
                    EXPECT_FALSE(view.IsEditing()) << "the schematic is only shown";
                }
                d.SelectList(IDC_LIST_GJVECTORVIEW_COM, 1);
                EXPECT_EQ(view.ParmTexts(), c.other);
                // KZ3's schematic has no picture: the view keeps KZ2's
                d.SelectList(IDC_LIST_GJVECTORVIEW_COM, 2);
                EXPECT_EQ(view.ParmTexts(), c.other);
                d.PressOK();
            });
        // A marker that is no component ID here, so the check below proves that the launcher wrote
        // the value.
        int chosen = 77;
        EXPECT_EQ(SL_UIFunction::ShowCurComIDVector(150, chosen), 1);
        // KZ3 was selected last. The result follows the selected line, even though the view was
        // still showing the schematic of KZ2.
        EXPECT_EQ(chosen, 152);
    }
}

TEST_F(GJVectorView, HandsBackTheSelectedComponentOnOkOnly)
{
    struct Case
    {
        const char* what;
        int comId;
        std::function<void(DialogDriver&)> act;
        int result, chosen;
    };
    const Case cases[] = {
        {"OK at once", 151, [](DialogDriver& d) { d.PressOK(); }, 1, 151},
        {"another line, then OK", 151,
         [](DialogDriver& d)
         {
             d.SelectList(IDC_LIST_GJVECTORVIEW_COM, 0);
             d.PressOK();
         },
         1, 150},
        {"Esc", 151, [](DialogDriver& d) { d.PressEscape(); }, 0, 77},
        {"the close box", 151, [](DialogDriver& d) { d.Close(); }, 0, 77},
        {"a line chosen, then Esc", 151,
         [](DialogDriver& d)
         {
             d.SelectList(IDC_LIST_GJVECTORVIEW_COM, 0);
             d.PressEscape();
         },
         0, 77},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_GJVECTORVIEW,
                          [&](DialogDriver& d)
                          {
                              // Component 151 is the second line, so this cannot pass just because
                              // the list starts on its first one.
                              EXPECT_EQ(CurSel(d), 1);
                              c.act(d);
                          });
        // Compared again after the call: whatever the launcher pushes on the resource stack must
        // be popped on the OK path and on the cancel paths alike.
        const size_t depth = acDocManagerPtr()->resourceStackDepth();
        int chosen = 77;
        EXPECT_EQ(SL_UIFunction::ShowCurComIDVector(c.comId, chosen), c.result);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(acDocManagerPtr()->resourceStackDepth(), depth);
    }
}

// Component 153 is a column on floor 2 while floor 1 is current. Its schematic 20103 is found
// through the component itself, so the view shows D = 300 although no line stands for it.
TEST_F(GJVectorView, AComponentOfAnotherFloorIsShownButNotListedAndOkThenGivesNone)
{
    ScriptedUser user;
    user.ExpectDialog(
        IDD_DIALOG_GJVECTORVIEW,
        [](DialogDriver& d)
        {
            EXPECT_EQ(d.ListItems(IDC_LIST_GJVECTORVIEW_COM), (Lines{L"KZ1", L"KZ2超长构件名称", L"KZ3"}));
            EXPECT_EQ(CurSel(d), -1);
            EXPECT_EQ(VectorViewDriver(d.Control(IDC_VIEW_VECTORPARM)).ParmTexts(), (Texts{{L"D", L"300"}}));
            // OK without a selected line is allowed and closes the dialog.
            d.PressOK();
        });
    int chosen = 77;
    // The result is 0 as after a cancel, but the output differs: it is overwritten with -1, where
    // Esc leaves the caller's 77.
    EXPECT_EQ(SL_UIFunction::ShowCurComIDVector(153, chosen), 0);
    EXPECT_EQ(chosen, -1);
}
