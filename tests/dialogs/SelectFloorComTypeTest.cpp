// The floor and graphic-type chooser through its two launchers, as the application's
// other modules call them: the folder tree built from records in any order, what comes
// back after OK (fully checked folders only, the graphic codes that stand for several
// types, categories), the messages that keep the dialog open, the narrowed window
// without categories, and that the resource handle and the folder records are put back
// and freed however the dialog ends, with the shared resource module loaded or not.
#include "HostSession.h"
#include "dialogs/CDlgSelectFloorComType.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "SharedResourceModule.h"
#include "TestIds.h"
#include "TestProject.h"
#include "TestTypeTrees.h"
#include "TreeOutOfMemory.h"
#include "resource.h"

#include "ObjectARX/AcAp.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zvtest;

namespace
{
using Texts = std::vector<std::wstring>;
using Path = std::vector<std::wstring>;

const wchar_t* const kRoot = L"所有构件夹";
const wchar_t* const kHint = L"2:图形法类型/构件法构件所在位置/参数法构件所在位置 至少有个被选中.";
const wchar_t* const kNoFloor = L"没有选择楼层";
const wchar_t* const kNoSourceWithCategories = L"图形法构件/构件法构件夹/参数法构件夹 至少需要有一种被选";
const wchar_t* const kNoSource = L"图形法构件/构件法构件夹 至少需要有一种被选";

// What a caller hands a launcher, with outputs that hold something before the call.
struct Args
{
    CUIntArray floors, folders, types, categories;
    Args()
    {
        Fill(floors, {99});
        Fill(folders, {98});
        Fill(types, {97});
        Fill(categories, {96});
    }
};

int Launch(bool withCategories, Args& a)
{
    return withCategories ? SL_UIFunction::GetFloorComTypeDlg(a.floors, a.folders, a.types, a.categories)
                          : SL_UIFunction::GetFloorComTypeDlg(a.floors, a.folders, a.types);
}

int WindowWidth(HWND window)
{
    RECT r{};
    ::GetWindowRect(window, &r);
    return r.right - r.left;
}

// Clicks the check box of each item, in order.
void Check(DialogDriver& d, int tree, const std::vector<Path>& items)
{
    for (const Path& p : items)
        d.TreeClickCheckBox(tree, d.TreeItem(tree, p));
}

const Path kSecondFloor{L"2层"};
} // namespace

class SelectFloorComType : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;

    void SetUp() override
    {
        project.AddFloor(1, L"首层", L"1F.dwg", 2).AddFloor(2, L"2层", L"2F.dwg", 1);
        // The records as the table holds them: a folder named before the folder above it,
        // a folder recorded twice, and one whose folder above is in no record.
        project.AddComFolder(11, 0, L"基础构件夹", 1)
            .AddComFolder(21, 20, L"二层梁")
            .AddComFolder(20, 0, L"二层")
            .AddComFolder(22, 20, L"二层板")
            .AddComFolder(23, 22, L"板带")
            .AddComFolder(11, 0, L"基础构件夹(重复)")
            .AddComFolder(31, 99, L"孤立");
        project.Create();
        WriteTypeTree(host.SysDataFolder(), L"GJ_GJTypeTree",
                      {{300, L"梁"},
                       {302, L"框架梁"},
                       {313, L"梁组合"},
                       {314, L"连梁组合"},
                       {500, L"板"},
                       {501, L"现浇板"},
                       {1206, L"自定义钢筋", L"1"}});
    }
};

// The folder items follow the records: a folder whose folder above is not in the tree
// yet goes where the record before it went (the top for "二层梁", beside "板带" for
// "孤立"), and a folder recorded twice is shown once.
TEST_F(SelectFloorComType, OpensWithEveryListFilledAndNothingChecked)
{
    for (bool withCategories : {true, false})
    {
        SCOPED_TRACE(withCategories);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"类型选择");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_SELFLOOR), (Texts{L"2层", L"首层"}));
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_GRAPHICTYPE),
                                        (Texts{L"所有构件", L"  梁", L"    框架梁", L"    梁组合",
                                               L"    连梁组合", L"  板", L"    现浇板"}));
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_COMFOLDER),
                                        (Texts{kRoot, L"  基础构件夹", L"  二层梁", L"  二层", L"    二层板",
                                               L"      板带", L"      孤立"}));
                              for (int tree : {IDC_TREE_SELFLOOR, IDC_TREE_GRAPHICTYPE, IDC_TREE_COMFOLDER})
                                  EXPECT_TRUE(d.TreeCheckedTexts(tree).empty()) << tree;
                              EXPECT_EQ(d.Text(IDC_STATIC_HINT2), kHint);
                              EXPECT_EQ(d.IsVisible(IDC_TREE_CATEGORY), withCategories);
                              EXPECT_EQ(d.IsVisible(IDC_STATIC_CATEGORYGROUP), withCategories);
                              if (withCategories)
                              {
                                  EXPECT_EQ(d.TreeTexts(IDC_TREE_CATEGORY),
                                            (Texts{kRoot, L"  基础", L"  墙", L"  梁", L"  板", L"  其他"}));
                                  EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_CATEGORY).empty());
                              }
                              d.PressCancel();
                          });
        Args a;
        EXPECT_EQ(Launch(withCategories, a), 0);
    }
}

// Without categories the window loses its last quarter, where the category tree stood.
TEST_F(SelectFloorComType, WithoutCategoriesTheWindowIsThreeQuartersAsWide)
{
    int width[2] = {0, 0};
    for (bool withCategories : {true, false})
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                          [&](DialogDriver& d)
                          {
                              width[withCategories] = WindowWidth(d.Handle());
                              d.Close();
                          });
        Args a;
        EXPECT_EQ(Launch(withCategories, a), 0);
    }
    ASSERT_GT(width[1], 0);
    EXPECT_EQ(width[0], width[1] * 3 / 4);
}

// What the user checks, and what comes back: a folder only when it is checked whole
// (with all beneath it), never the root; 313 and 314 as the types they stand for.
TEST_F(SelectFloorComType, OKHandsBackTheFullyCheckedFoldersTheTypesAndTheCategories)
{
    struct Case
    {
        const char* name;
        bool withCategories;
        std::vector<Path> floors, types, folders, categories;
        Ids wantFloors, wantFolders, wantTypes, wantCategories;
    };
    const std::vector<Case> cases = {
        {"a parent checked whole, its folders with it, in insertion order",
         true,
         {kSecondFloor},
         {{L"所有构件", L"梁", L"梁组合"}, {L"所有构件", L"梁", L"连梁组合"}},
         {{kRoot, L"二层"}},
         {{kRoot, L"梁"}, {kRoot, L"其他"}},
         {2},
         {20, 22, 23, 31},
         {302, 303, 308, 304, 305},
         {100, 900}},
        {"a parent partly checked is left out, its checked folders are not",
         false,
         {kSecondFloor, {L"首层"}},
         {},
         {{kRoot, L"二层", L"二层板", L"板带"}, {kRoot, L"二层梁"}},
         {},
         {2, 1},
         {21, 23},
         {},
         {96}},
        {"parents whose folders were all checked one by one are checked whole",
         false,
         {kSecondFloor},
         {{L"所有构件", L"板"}},
         {{kRoot, L"二层", L"二层板", L"板带"}, {kRoot, L"二层", L"二层板", L"孤立"}},
         {},
         {2},
         {20, 22, 23, 31},
         {501},
         {96}},
        {"the roots checked: every folder and category, never a root",
         true,
         {kSecondFloor},
         {},
         {{kRoot}},
         {{kRoot}},
         {2},
         {11, 21, 20, 22, 23, 31},
         {},
         {500, 300, 100, 400, 900}},
        {"with categories a floor and a category are enough",
         true,
         {kSecondFloor},
         {},
         {},
         {{kRoot, L"墙"}},
         {2},
         {},
         {},
         {300}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                          [&](DialogDriver& d)
                          {
                              Check(d, IDC_TREE_SELFLOOR, c.floors);
                              Check(d, IDC_TREE_GRAPHICTYPE, c.types);
                              Check(d, IDC_TREE_COMFOLDER, c.folders);
                              Check(d, IDC_TREE_CATEGORY, c.categories);
                              d.PressOK();
                          });
        Args a;
        EXPECT_EQ(Launch(c.withCategories, a), 1);
        EXPECT_EQ(ToIds(a.floors), c.wantFloors);
        EXPECT_EQ(ToIds(a.folders), c.wantFolders);
        EXPECT_EQ(ToIds(a.types), c.wantTypes);
        EXPECT_EQ(ToIds(a.categories), c.wantCategories); // untouched by the three-list form
        EXPECT_TRUE(user.MessageBoxes().empty());
    }
}

TEST_F(SelectFloorComType, TheFloorButtonsCheckAndUncheckEveryFloor)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                      [&](DialogDriver& d)
                      {
                          d.Click(IDC_BUTTON_FLOORALL);
                          EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_SELFLOOR), (Texts{L"2层", L"首层"}));
                          d.Click(IDC_BUTTON_FLOORNONE);
                          EXPECT_TRUE(d.TreeCheckedTexts(IDC_TREE_SELFLOOR).empty());
                          d.Click(IDC_BUTTON_FLOORALL);
                          Check(d, IDC_TREE_GRAPHICTYPE, {{L"所有构件", L"梁", L"框架梁"}});
                          d.PressOK();
                      });
    Args a;
    EXPECT_EQ(Launch(false, a), 1);
    EXPECT_EQ(ToIds(a.floors), (Ids{2, 1}));
    EXPECT_EQ(ToIds(a.types), (Ids{302}));
    EXPECT_TRUE(a.folders.IsEmpty());
}

// Each message keeps the dialog open; the next OK collects afresh, so what comes back
// at last holds each choice once.
TEST_F(SelectFloorComType, EachMessageKeepsTheDialogOpenUntilASecondOK)
{
    for (bool withCategories : {true, false})
    {
        SCOPED_TRACE(withCategories);
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                          [&](DialogDriver& d)
                          {
                              Check(d, IDC_TREE_COMFOLDER, {{kRoot, L"二层梁"}});
                              if (withCategories)
                                  Check(d, IDC_TREE_CATEGORY, {{kRoot, L"板"}});
                              d.PressOK(); // no floor
                              ASSERT_TRUE(::IsWindowVisible(d.Handle()));
                              Check(d, IDC_TREE_COMFOLDER, {{kRoot, L"二层梁"}});
                              if (withCategories)
                                  Check(d, IDC_TREE_CATEGORY, {{kRoot, L"板"}});
                              Check(d, IDC_TREE_SELFLOOR, {kSecondFloor});
                              d.PressOK(); // no source
                              ASSERT_TRUE(::IsWindowVisible(d.Handle()));
                              if (withCategories)
                                  Check(d, IDC_TREE_CATEGORY, {{kRoot, L"板"}});
                              else
                                  Check(d, IDC_TREE_COMFOLDER, {{kRoot, L"二层梁"}});
                              d.PressOK();
                          })
            .ExpectMessageBox(kNoFloor)
            .ExpectMessageBox(withCategories ? kNoSourceWithCategories : kNoSource);
        Args a;
        EXPECT_EQ(Launch(withCategories, a), 1);
        EXPECT_EQ(ToIds(a.floors), (Ids{2}));
        EXPECT_EQ(ToIds(a.folders), withCategories ? Ids{} : Ids{21});
        EXPECT_TRUE(a.types.IsEmpty());
        EXPECT_EQ(ToIds(a.categories), withCategories ? Ids{400} : Ids{96});
        const std::vector<ShownRecord> boxes = user.MessageBoxes();
        ASSERT_EQ(boxes.size(), 2u);
        for (const ShownRecord& box : boxes)
            EXPECT_EQ(box.type & 0xF, (UINT)MB_OK);
    }
}

// Cancel, the close box and Esc hand back nothing and touch nothing.
TEST_F(SelectFloorComType, CancelTouchesNothing)
{
    const std::vector<std::function<void(DialogDriver&)>> ways = {[](DialogDriver& d) { d.PressCancel(); },
                                                                  [](DialogDriver& d) { d.Close(); },
                                                                  [](DialogDriver& d) { d.PressEscape(); }};
    for (bool withCategories : {true, false})
        for (size_t way = 0; way < ways.size(); ++way)
        {
            SCOPED_TRACE(testing::Message() << withCategories << " way " << way);
            ScriptedUser user;
            user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                              [&](DialogDriver& d)
                              {
                                  Check(d, IDC_TREE_SELFLOOR, {kSecondFloor});
                                  Check(d, IDC_TREE_COMFOLDER, {{kRoot, L"二层"}});
                                  ways[way](d);
                              });
            Args a;
            EXPECT_EQ(Launch(withCategories, a), 0);
            EXPECT_EQ(ToIds(a.floors), (Ids{99}));
            EXPECT_EQ(ToIds(a.folders), (Ids{98}));
            EXPECT_EQ(ToIds(a.types), (Ids{97}));
            EXPECT_EQ(ToIds(a.categories), (Ids{96}));
        }
}

// The template runs from the shared resource module when it is loaded, and from this
// module when it is not; either way the handle that was current before is current again
// after the launcher, whether the dialog ended or an exception left it.
TEST_F(SelectFloorComType, TheResourceHandleIsPutBackWithAndWithoutTheSharedModule)
{
    AcApDocManager* docs = acDocManagerPtr();
    const size_t depth = docs->resourceStackDepth();
    const HINSTANCE before = AfxGetResourceHandle();
    for (bool shared : {false, true})
    {
        SCOPED_TRACE(shared);
        std::unique_ptr<SharedResourceModuleLoaded> module;
        if (shared)
            module = std::make_unique<SharedResourceModuleLoaded>();
        const HINSTANCE expected = shared ? module->Module() : host.Module();
        ASSERT_NE(expected, nullptr);
        for (bool throws : {false, true})
        {
            SCOPED_TRACE(throws);
            ScriptedUser user;
            user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                              [&](DialogDriver& d)
                              {
                                  EXPECT_EQ(d.Caption(), shared ? SharedDialogCaption : L"类型选择");
                                  EXPECT_EQ(AfxGetResourceHandle(), expected);
                                  Check(d, IDC_TREE_SELFLOOR, {kSecondFloor});
                                  Check(d, IDC_TREE_COMFOLDER, {{kRoot, L"二层"}});
                                  if (throws)
                                      throw std::runtime_error("the user's session ends");
                                  d.PressOK();
                              });
            Args a;
            if (throws)
                EXPECT_THROW(Launch(true, a), std::runtime_error);
            else
                EXPECT_EQ(Launch(true, a), 1);
            EXPECT_EQ(AfxGetResourceHandle(), before);
            EXPECT_NE(AfxGetResourceHandle(), nullptr);
            EXPECT_EQ(docs->resourceStackDepth(), depth);
            EXPECT_EQ(ToIds(a.folders), throws ? Ids{98} : (Ids{20, 22, 23, 31}));
        }
    }
}

// The dialog's own run puts back whatever handle it found current, also when an
// exception leaves it, and without the shared module leaves the handle alone.
TEST_F(SelectFloorComType, TheModalRunPutsBackTheHandleItFound)
{
    const HINSTANCE before = AfxGetResourceHandle();
    AfxSetResourceHandle(host.Module()); // as a launcher makes it
    for (bool shared : {false, true})
    {
        std::unique_ptr<SharedResourceModuleLoaded> module;
        if (shared)
            module = std::make_unique<SharedResourceModuleLoaded>();
        for (bool throws : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "shared " << shared << " throws " << throws);
            ScriptedUser user;
            user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                              [&](DialogDriver& d)
                              {
                                  EXPECT_EQ(AfxGetResourceHandle(),
                                            shared ? module->Module() : host.Module());
                                  if (throws)
                                      throw std::runtime_error("the user's session ends");
                                  d.PressCancel();
                              });
            {
                CDlgSelectFloorComType dlg;
                if (throws)
                    EXPECT_THROW(dlg.DoModal(), std::runtime_error);
                else
                    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
            }
            EXPECT_EQ(AfxGetResourceHandle(), host.Module());
        }
    }
    AfxSetResourceHandle(before);
}

// The records go with the dialog however it ends, also when a tree fails while the
// folders are being filled in (the sanitizer build tells a record left behind).
TEST_F(SelectFloorComType, TheFolderRecordsGoWithTheDialogWhenAFillFails)
{
    const HINSTANCE before = AfxGetResourceHandle();
    const size_t windows = Win32::TopLevelWindows().size();
    // floor list 2 items, then the folder root and the folders, then the graphic types
    for (int failAt : {3, 5, 9, 10})
    {
        SCOPED_TRACE(failAt);
        TreeOutOfMemory failing(failAt);
        ScriptedUser user; // the dialog never reaches the user
        Args a;
        bool thrown = false;
        try
        {
            Launch(true, a);
        }
        catch (CMemoryException* e)
        {
            thrown = true;
            e->Delete();
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(AfxGetResourceHandle(), before);
        EXPECT_EQ(Win32::TopLevelWindows().size(), windows);
        EXPECT_EQ(ToIds(a.folders), (Ids{98}));
        EXPECT_TRUE(user.Shown().empty());
    }
}

// Without a project the floor list is empty and the folder tree a lone root; OK then
// asks for a floor, and cancel hands back nothing.
TEST(SelectFloorComTypeNoProject, TheListsAreEmpty)
{
    HostSession host;
    WriteStandardTypeTrees(host.SysDataFolder());
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_SELFLOORCOMTYPE,
                      [&](DialogDriver& d)
                      {
                          EXPECT_TRUE(d.TreeTexts(IDC_TREE_SELFLOOR).empty());
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_COMFOLDER), (Texts{kRoot}));
                          d.Click(IDC_BUTTON_FLOORALL);
                          Check(d, IDC_TREE_COMFOLDER, {{kRoot}});
                          d.PressOK();
                          d.PressCancel();
                      })
        .ExpectMessageBox(kNoFloor);
    Args a;
    EXPECT_EQ(Launch(false, a), 0);
    EXPECT_EQ(ToIds(a.floors), (Ids{99}));
    EXPECT_EQ(ToIds(a.folders), (Ids{98}));
}
