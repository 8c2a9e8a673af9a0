// The component choosers through their launchers: the components of a table hung under
// their types (the project's, its rebar run's, a public-component file's), and the
// components of one floor and type as a flat list. What the user sees and checks, what
// comes back after OK, what stays after cancel, and what a table that cannot be read
// leaves: the dialog open without components, and a line in the error log.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestIds.h"
#include "TestProject.h"
#include "TestTypeTrees.h"
#include "resource.h"

#include "ComponentService/CZVUI_Context.h"
#include "SysDataService/CConnectManager.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;

// The error log's lines of code 1000 that tell of a components table not read.
size_t UnreadTables()
{
    size_t count = 0;
    for (const std::wstring& t : LoggedTexts(1000))
        count += t.find(L"读取失败") != std::wstring::npos;
    return count;
}
} // namespace

class ChooseComponent : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        project.AddFloor(1, L"首层", L"1F.dwg", 1).AddFloor(2, L"2层", L"2F.dwg", 2);
        // the quantity run's components; 999 is a type of no tree and no type list
        project.AddComponent(150, 201, 1, L"KZ1")
            .AddComponent(151, 201, 2, L"KZ2")
            .AddComponent(152, 302, 1, L"KL1")
            .AddComponent(153, 999, 1, L"X1")
            .AddComponent(154, 501, 1, L"B1")
            .AddComponent(155, 701, 1, L"FJ1")
            .AddComponent(156, 702, 1, L"LDM1")
            .AddComponent(157, 201, 1, L"KZ3");
        // the rebar run's: 1206 is in the rebar tree of mode 1 only
        project.AddRebarComponent(300, 201, 1, L"GKZ1")
            .AddRebarComponent(301, 501, 1, L"GB1")
            .AddRebarComponent(302, 1206, 1, L"ZDY1");
        project.AddPublicComponent(500, 201, 0, L"公共柱").AddPublicComponent(501, 302, 0, L"公共梁");
        project.Create();
        WriteStandardTypeTrees(host.SysDataFolder());
    }
    void TearDown() override { CZVUI_Context::Release(); }
};

TEST_F(ChooseComponent, EachTableHangsItsComponentsUnderTheirTypes)
{
    struct Case
    {
        const char* what;
        int treeMode, source;
        Texts tree;
        std::vector<std::wstring> uncheck; // the item the user unchecks, by its path
        Ids ids;
    };
    const Case cases[] = {
        {"the project's components under the quantity tree",
         1,
         0,
         {L"所有构件", L"  柱", L"    框架柱", L"      KZ1", L"      KZ2", L"      KZ3", L"    构造柱",
          L"  梁", L"    框架梁", L"      KL1", L"    次梁", L"  板", L"    现浇板", L"      B1",
          L"    预制板", L"  装饰", L"    房间", L"      FJ1"},
         // a type unchecked takes its components with it
         {L"所有构件", L"柱", L"框架柱"},
         {152, 154, 155}},
        {"the rebar components under the rebar tree",
         0,
         0,
         {L"所有构件", L"  柱", L"    框架柱", L"      GKZ1", L"  梁", L"    框架梁", L"  板", L"    现浇板",
          L"      GB1", L"  钢筋构件"},
         {L"所有构件", L"梁"},
         {300, 301}},
        {"the public components under the quantity tree",
         1,
         1,
         {L"所有构件", L"  柱", L"    框架柱", L"      公共柱", L"    构造柱", L"  梁", L"    框架梁",
          L"      公共梁", L"    次梁", L"  板", L"    现浇板", L"    预制板", L"  装饰", L"    房间"},
         {L"所有构件", L"梁", L"框架梁", L"公共梁"},
         {500}},
        {"the public components under the rebar tree",
         0,
         1,
         {L"所有构件", L"  柱", L"    框架柱", L"      公共柱", L"  梁", L"    框架梁", L"      公共梁",
          L"  板", L"    现浇板", L"  钢筋构件"},
         {L"所有构件", L"板"},
         {500, 501}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CUIntArray ids;
        Fill(ids, {99});
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJ,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"选择构件");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_GJ), c.tree);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_GJ).size(), c.tree.size()); // all checked
                              d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, c.uncheck));
                              d.PressOK();
                          });
        EXPECT_EQ(SL_UIFunction::GetChooseGJDlg(_T("选择构件"), c.treeMode, c.source, ids), 1);
        EXPECT_EQ(ToIds(ids), c.ids);
    }
    EXPECT_EQ(UnreadTables(), 0u);
}

TEST_F(ChooseComponent, ASourceOfNoTableShowsNothingAndCancelTouchesNothing)
{
    CUIntArray ids;
    Fill(ids, {99});
    {
        ScriptedUser user; // any dialog would be unexpected
        for (int source : {2, -1, 10})
            EXPECT_EQ(SL_UIFunction::GetChooseGJDlg(_T("选择构件"), 1, source, ids), 0) << source;
        EXPECT_TRUE(user.Shown().empty());
    }
    for (bool closeBox : {false, true})
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJ,
                          [&](DialogDriver& d)
                          {
                              d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件"}));
                              closeBox ? d.Close() : d.PressCancel();
                          });
        EXPECT_EQ(SL_UIFunction::GetChooseGJDlg(_T("选择构件"), 1, 0, ids), 0);
        EXPECT_EQ(ToIds(ids), (Ids{99}));
    }
    // nothing checked is an answer
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSEGJ,
                      [&](DialogDriver& d)
                      {
                          d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, {L"所有构件"}));
                          d.PressOK();
                      });
    EXPECT_EQ(SL_UIFunction::GetChooseGJDlg(_T("选择构件"), 1, 0, ids), 1);
    EXPECT_TRUE(ids.IsEmpty());
}

TEST_F(ChooseComponent, ATableThatCannotBeReadLeavesTheTypesAloneAndIsLogged)
{
    // no public-component file, and then no project
    for (int source : {1, 0})
    {
        SCOPED_TRACE(source);
        if (source == 0)
            project.Close();
        else
            CConnectManager::Instance()->DisConnectDataBase(CZvDataBase::PublicComponent);
        const size_t logged = UnreadTables();
        CUIntArray ids;
        Fill(ids, {99});
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSEGJ,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"构件选择"); // the template's
                              const Texts tree = d.TreeTexts(IDC_TREE_GJ);
                              EXPECT_EQ(tree.size(), 12u); // the quantity tree's types alone
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_GJ).size(), tree.size());
                              d.PressOK();
                          });
        EXPECT_EQ(SL_UIFunction::GetChooseGJDlg(_T("选择构件"), 1, source, ids), 1);
        EXPECT_TRUE(ids.IsEmpty());
        EXPECT_EQ(UnreadTables(), logged + 1);
    }
}

// ---- the components of a floor ----

TEST_F(ChooseComponent, TheFloorsComponentsOfATypeOrOfEveryTypeAsAList)
{
    struct Case
    {
        const char* what;
        int floorId, comType;
        Texts listed;
        int button;                      // 全选 or 全不选 before the user's click, 0 for none
        std::vector<std::wstring> click; // the item whose check box is clicked, by its path
        Ids ids;
    };
    const Case cases[] = {
        {"one type, on its floor only", 1, 201, {L"KZ1", L"KZ3"}, 0, {L"KZ3"}, {150}},
        {"a family heading: its types", 1, 300, {L"KL1"}, IDC_BUTTON_NOGJ, {L"KL1"}, {152}},
        {"a room with its finishes", 1, 701, {L"FJ1", L"LDM1"}, IDC_BUTTON_ALLGJ, {}, {155, 156}},
        // every type the type groups name: the type of no list stays out
        {"every type",
         1,
         0,
         {L"KZ1", L"KL1", L"B1", L"FJ1", L"LDM1", L"KZ3"},
         IDC_BUTTON_NOGJ,
         {L"B1"},
         {154}},
        {"no component of the type on the floor", 2, 302, {}, 0, {}, {}},
        {"another floor", 2, 0, {L"KZ2"}, 0, {}, {151}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CUIntArray ids;
        Fill(ids, {99});
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_MULTICHOOSE_GJ,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"选择柱");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_GJ), c.listed);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_GJ), c.listed);
                              if (c.button)
                                  d.Click(c.button);
                              if (!c.click.empty())
                                  d.TreeClickCheckBox(IDC_TREE_GJ, d.TreeItem(IDC_TREE_GJ, c.click));
                              d.PressOK();
                          });
        EXPECT_EQ(SL_UIFunction::GetMultiChooseGJ_FloorComType(_T("选择柱"), c.floorId, c.comType, ids), 1);
        EXPECT_EQ(ToIds(ids), c.ids);
    }
}

TEST_F(ChooseComponent, TheFloorListAfterCancelAndWithoutAProject)
{
    CUIntArray ids;
    Fill(ids, {99});
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_MULTICHOOSE_GJ,
                          [&](DialogDriver& d)
                          {
                              d.Click(IDC_BUTTON_NOGJ);
                              d.PressCancel();
                          });
        EXPECT_EQ(SL_UIFunction::GetMultiChooseGJ_FloorComType(_T("选择柱"), 1, 201, ids), 0);
        EXPECT_EQ(ToIds(ids), (Ids{99}));
    }
    project.Close();
    const size_t logged = UnreadTables();
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_MULTICHOOSE_GJ,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择构件"); // the template's
                          EXPECT_TRUE(d.TreeTexts(IDC_TREE_GJ).empty());
                          d.Click(IDC_BUTTON_ALLGJ);
                          d.PressOK();
                      });
    EXPECT_EQ(SL_UIFunction::GetMultiChooseGJ_FloorComType(_T("选择柱"), 1, 201, ids), 1);
    EXPECT_TRUE(ids.IsEmpty());
    EXPECT_EQ(UnreadTables(), logged + 1);
}
