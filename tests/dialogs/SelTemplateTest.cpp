// The project template chooser through its launcher, over a small template folder and the
// system configuration that names its regions: how the templates are grouped, which item
// starts selected or expanded, what "打开" hands back, and that only a template file is a
// choice.
#include "HostSession.h"
#include "ModuleConstants.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TempDir.h"
#include "TestLogs.h"
#include "resource.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/CommCtrl.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
using Texts = std::vector<std::wstring>;

// The caller passes the buffer because the returned structure points into it. Taking a reference
// to an array of exactly 260 characters keeps its size in step with cchTextMax.
TVITEMW ItemInfo(HWND tree, HTREEITEM item, wchar_t (&text)[260])
{
    TVITEMW it{};
    it.mask = TVIF_STATE | TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    // Limits the returned state to the expanded bit, the one ExpandedRegions tests.
    it.stateMask = TVIS_EXPANDED;
    it.pszText = text;
    it.cchTextMax = 260;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    return it;
}

// The texts of the top-level items that are expanded.
Texts ExpandedRegions(DialogDriver& d)
{
    Texts out;
    HWND tree = d.Control(IDC_TREE_TEMPLATE);
    // Goes from the root item along its siblings and never down to children, so templates are not
    // visited and just the regions are looked at.
    for (auto h = (HTREEITEM)::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0); h;
         h = (HTREEITEM)::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(h)))
    {
        wchar_t text[260] = {};
        if (ItemInfo(tree, h, text).state & TVIS_EXPANDED)
            out.push_back(text);
    }
    return out;
}

// The selected item's text; "" when none is selected.
std::wstring SelectedText(DialogDriver& d)
{
    HWND tree = d.Control(IDC_TREE_TEMPLATE);
    // Zeroed, so the function returns an empty text when the tree has no caret item and ItemInfo
    // is not called.
    wchar_t text[260] = {};
    if (auto h = (HTREEITEM)::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0))
        ItemInfo(tree, h, text);
    return text;
}

using Action = std::function<void(DialogDriver&, ScriptedUser&)>;

// One run of the chooser: the configuration and name it starts with, what it must show, what the
// user does and what comes back. The cases fill it by position, so a new member has to be added to
// each of them.
struct TemplateCase
{
    const char* what;
    // Optional, because a missing key and an empty one differ: without "DefaultExpand" the region
    // 浙江 opens, with an empty value the last listed region does.
    std::optional<std::wstring> areas;         // "TemplateArea"; none: not written
    std::optional<std::wstring> defaultExpand; // "DefaultExpand"; none: not written
    std::wstring preselect;                    // the name the caller passes
    Texts tree;                                // what the user sees
    Texts expanded;                            // the regions expanded when it opens
    std::wstring selected;                     // the item selected when it opens
    Action act;                                // what the user does; the dialog ends, or Esc follows
    // True when the launcher is to answer 1. Otherwise it answers 0, and the caller's name and
    // path have to be unchanged.
    bool ok;
    std::wstring name; // after OK
};

// "打开" as the dialog stands.
void Open(DialogDriver& d, ScriptedUser&)
{
    d.PressOK();
}
// "打开" with no template chosen: asked again, and the dialog stays.
void OpenAskedAgain(DialogDriver& d, ScriptedUser& user)
{
    // Queued while the dialog is already running, because the message box comes up inside the
    // PressOK that follows.
    user.ExpectMessageBox(L"请选择具体的模板!");
    d.PressOK();
    // Nothing is left waiting, so the message box did appear.
    EXPECT_EQ(user.Pending(), 0u);
    EXPECT_EQ(d.Caption(), L"选择模板"); // still open
}
// Returns the action instead of performing it, since the dialog does not exist yet when the cases
// are built.
Action Pick(const Texts& path)
{
    // Captures the path by value: the list passed in is usually a temporary and is gone long
    // before the action runs.
    return [path](DialogDriver& d, ScriptedUser&)
    {
        d.TreeClick(IDC_TREE_TEMPLATE, d.TreeItem(IDC_TREE_TEMPLATE, path));
        d.PressOK();
    };
}
// No PressOK follows: on a template the double click itself ends the dialog with a choice. On a
// region it asks again, and the dialog stays.
Action DoubleClick(const Texts& path)
{
    return [path](DialogDriver& d, ScriptedUser&)
    { d.TreeDoubleClick(IDC_TREE_TEMPLATE, d.TreeItem(IDC_TREE_TEMPLATE, path)); };
}
} // namespace

class SelTemplate : public ::testing::Test
{
protected:
    HostSession host;

    fs::path Folder() const { return host.SysDataFolder() / "工程模板库"; }
    // The same folder as Folder, but spelt as the launcher hands it back, with a backslash, so
    // that returned paths can be compared as text.
    std::wstring FolderText() const
    {
        return ZvMfc::Fun::GetSysDataPath().GetString() + std::wstring(L"\\工程模板库");
    }
    void WriteTemplates(const Texts& names) const
    {
        fs::create_directories(Folder());
        // The names alone decide how the chooser groups the files, so the same few bytes do for
        // each of them.
        for (const std::wstring& n : names)
            WriteText(Folder() / Utf8(n), "SQLite format 3");
    }
    // Writes the configuration anew for a case. It returns void because the ASSERT macros of
    // GoogleTest can be used in void functions only.
    void Configure(const std::optional<std::wstring>& areas,
                   const std::optional<std::wstring>& defaultExpand) const
    {
        fs::create_directories(host.SysDataFolder());
        // The old file is deleted below, as a key left over from the case before would turn "not
        // written" into a stale value.
        const CString file = SysDataFilePath(_T("\\SysData\\zvconfig.ini"));
        ::DeleteFileW(file);
        // Written whatever the case asks for, so that the file and its section exist even when
        // both keys under test are missing.
        ASSERT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Globe"), _T("Other"), _T("1"), file), 1);
        if (areas)
        {
            ASSERT_EQ(ZvMfc::Fun::WriteIniFileInfo(_T("Globe"), _T("TemplateArea"), areas->c_str(), file), 1);
        }
        if (defaultExpand)
        {
            ASSERT_EQ(
                ZvMfc::Fun::WriteIniFileInfo(_T("Globe"), _T("DefaultExpand"), defaultExpand->c_str(), file),
                1);
        }
    }
    // Runs the launcher over the case and checks what comes back.
    void Run(const TemplateCase& c)
    {
        SCOPED_TRACE(c.what);
        Configure(c.areas, c.defaultExpand);
        // The name goes in as the preselection and comes out as the choice. The path starts with a
        // text that no choice could give, so a cancel can be seen to leave it alone.
        CString name = c.preselect.c_str(), path = _T("旧路径");
        ScriptedUser user;
        // The lambda uses the case, the user and the fixture by reference, which holds because it
        // runs inside GetTemplateInfo below.
        user.ExpectDialog(IDD_DIALOG_SELTEMPLATE,
                          [&](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"选择模板");
                              EXPECT_EQ(d.Text(IDOK), L"打开");
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_TEMPLATE), c.tree);
                              EXPECT_EQ(ExpandedRegions(d), c.expanded);
                              EXPECT_EQ(SelectedText(d), c.selected);
                              // The action also gets the user, so that it can queue message boxes
                              // of its own. It may have ended the dialog or destroyed its window,
                              // which is why the window is tested before Esc is pressed.
                              c.act(d, user);
                              // a dialog left open is left with Esc
                              if (::IsWindow(d.Handle()) && !Win32::DialogEnded(d.Handle(), nullptr))
                                  d.PressEscape();
                          });
        EXPECT_EQ(SL_UIFunction::GetTemplateInfo(name, path), c.ok ? 1 : 0);
        if (c.ok)
        {
            EXPECT_EQ(std::wstring(name.GetString()), c.name);
            // The path is made of the folder and the file name. The region under which the file
            // was picked plays no part in it.
            EXPECT_EQ(std::wstring(path.GetString()), FolderText() + L"\\" + c.name);
        }
        else
        {
            EXPECT_EQ(std::wstring(name.GetString()), c.preselect);
            EXPECT_EQ(std::wstring(path.GetString()), L"旧路径");
        }
    }
};

namespace
{
// The standard folder: two regions in one name, a file that names "其他", a file that
// names no region, and what is no template.
const Texts kTemplates = {L"浙江2010清单.zvdb", L"浙江江苏通用.zvdb", L"江苏2014.zvdb", L"其他地区.zvdb",
                          L"通用.zvdb"};
// A file stands under each region that its name contains, so 浙江江苏通用.zvdb is listed twice. The
// regions follow the order of "TemplateArea".
const Texts kThreeRegions = {L"浙江",       L"  浙江2010清单.zvdb", L"  浙江江苏通用.zvdb",
                             L"江苏",       L"  江苏2014.zvdb",     L"  浙江江苏通用.zvdb",
                             L"其他",       L"  其他地区.zvdb", // beside the file of no region
                             L"  通用.zvdb"};
// Without 其他 in the list both 其他地区.zvdb and 通用.zvdb drop out, since neither name contains 浙江 or
// 江苏.
const Texts kTwoRegions = {L"浙江", L"  浙江2010清单.zvdb", L"  浙江江苏通用.zvdb",
                           L"江苏", L"  江苏2014.zvdb",     L"  浙江江苏通用.zvdb"};
} // namespace

TEST_F(SelTemplate, GroupsByRegionPreselectsAndHandsBackTheChosenFile)
{
    WriteTemplates(kTemplates);
    // Has another extension, so it must not show up in the tree, under 其他 either.
    WriteText(Folder() / "说明.txt", "no template");
    fs::create_directories(Folder() / "旧模板.zvdb"); // a folder is no template
    const std::wstring areas = L"浙江;江苏;其他";
    // "DefaultExpand" may be a part of a region's name, and the last match counts: 江 is found in
    // 浙江 and in 江苏, and 江苏 opens. A preselected file outranks it: with 浙江 configured, 浙江江苏通用.zvdb
    // still opens 江苏, the later of its two regions. The preselected name has to match exactly,
    // extension and letter case included.
    const TemplateCase cases[] = {
        {"DefaultExpand missing: 浙江 expanded; a file under its second region",
         areas,
         std::nullopt,
         L"",
         kThreeRegions,
         {L"浙江"},
         L"",
         Pick({L"江苏", L"浙江江苏通用.zvdb"}),
         true,
         L"浙江江苏通用.zvdb"},
        {"the same file under its first region: the same path",
         areas,
         std::nullopt,
         L"",
         kThreeRegions,
         {L"浙江"},
         L"",
         Pick({L"浙江", L"浙江江苏通用.zvdb"}),
         true,
         L"浙江江苏通用.zvdb"},
        {"其他 configured: the file naming it and the file of no region",
         areas,
         std::nullopt,
         L"",
         kThreeRegions,
         {L"浙江"},
         L"",
         Pick({L"其他", L"其他地区.zvdb"}),
         true,
         L"其他地区.zvdb"},
        {"其他 not configured: the files of no region are not listed; DefaultExpand 江",
         L"浙江;江苏",
         L"江",
         L"",
         kTwoRegions,
         {L"江苏"},
         L"",
         Pick({L"浙江", L"浙江2010清单.zvdb"}),
         true,
         L"浙江2010清单.zvdb"},
        {"DefaultExpand empty: the last listed region",
         areas,
         L"",
         L"",
         kThreeRegions,
         {L"其他"},
         L"",
         Pick({L"其他", L"通用.zvdb"}),
         true,
         L"通用.zvdb"},
        {"DefaultExpand naming no region: nothing expanded, nothing chosen",
         L"浙江;江苏",
         L"上海",
         L"",
         kTwoRegions,
         {},
         L"",
         OpenAskedAgain,
         false,
         L""},
        {"preselected with its extension: opened as it stands",
         areas,
         std::nullopt,
         L"江苏2014.zvdb",
         kThreeRegions,
         {L"江苏"},
         L"江苏2014.zvdb",
         Open,
         true,
         L"江苏2014.zvdb"},
        {"preselected in two regions: the later one",
         areas,
         L"浙江",
         L"浙江江苏通用.zvdb",
         kThreeRegions,
         {L"江苏"},
         L"浙江江苏通用.zvdb",
         Open,
         true,
         L"浙江江苏通用.zvdb"},
        {"preselected without .zvdb: nothing selected, the default region",
         areas,
         std::nullopt,
         L"江苏2014",
         kThreeRegions,
         {L"浙江"},
         L"",
         OpenAskedAgain,
         false,
         L""},
        {"preselected in another letter case: nothing selected",
         areas,
         L"其他",
         L"江苏2014.ZVDB",
         kThreeRegions,
         {L"其他"},
         L"",
         OpenAskedAgain,
         false,
         L""},
        {"a region chosen: asked again",
         areas,
         std::nullopt,
         L"",
         kThreeRegions,
         {L"浙江"},
         L"",
         [](DialogDriver& d, ScriptedUser& user)
         {
             // This makes the region the selected item. A selection is there, but it is not a
             // template, so "打开" is refused as it is with none.
             d.TreeClick(IDC_TREE_TEMPLATE, d.TreeItem(IDC_TREE_TEMPLATE, {L"江苏"}));
             OpenAskedAgain(d, user);
         },
         false,
         L""},
        {"a region double-clicked: asked again; then a template double-clicked",
         areas,
         std::nullopt,
         L"",
         kThreeRegions,
         {L"浙江"},
         L"",
         [](DialogDriver& d, ScriptedUser& user)
         {
             // Has to be queued before the double click, which raises the message box by itself
             // without "打开".
             user.ExpectMessageBox(L"请选择具体的模板!");
             DoubleClick({L"江苏"})(d, user);
             EXPECT_EQ(user.Pending(), 0u);
             // the tree's own double click went on: the region opened
             EXPECT_EQ(ExpandedRegions(d), (Texts{L"浙江", L"江苏"}));
             // The template below the region now ends the dialog, which also shows that the
             // refusal before it did no lasting harm.
             DoubleClick({L"江苏", L"江苏2014.zvdb"})(d, user);
         },
         true,
         L"江苏2014.zvdb"},
        {"TemplateArea missing: no region, an empty tree",
         std::nullopt,
         std::nullopt,
         L"江苏2014.zvdb",
         {},
         {},
         L"",
         OpenAskedAgain,
         false,
         L""},
        {"empty pieces of the list name no region",
         L";江苏;;",
         std::nullopt,
         L"",
         {L"江苏", L"  江苏2014.zvdb", L"  浙江江苏通用.zvdb"},
         {},
         L"",
         Pick({L"江苏", L"江苏2014.zvdb"}),
         true,
         L"江苏2014.zvdb"},
        {"the close box",
         areas,
         std::nullopt,
         L"江苏2014.zvdb",
         kThreeRegions,
         {L"江苏"},
         L"江苏2014.zvdb",
         [](DialogDriver& d, ScriptedUser&) { d.Close(); },
         false,
         L""},
        {"Esc",
         areas,
         std::nullopt,
         L"江苏2014.zvdb",
         kThreeRegions,
         {L"江苏"},
         L"江苏2014.zvdb",
         [](DialogDriver&, ScriptedUser&) {},
         false,
         L""},
    };
    // The cases share the folder written above; Run rewrites just the configuration for each of
    // them.
    for (const TemplateCase& c : cases)
        Run(c);
}

TEST_F(SelTemplate, AnEmptyOrMissingFolderListsNothingAndOpensNothing)
{
    const auto emptyTree = [&](const char* what) {
        // Two regions are configured, yet the expected tree is empty: a region without templates
        // is not listed at all.
        Run({what, L"浙江;其他", std::nullopt, L"", {}, {}, L"", OpenAskedAgain, false, L""});
    };
    // Has to run before the folder is created, because it covers the case in which there is none.
    emptyTree("no template folder");
    fs::create_directories(Folder());
    WriteText(Folder() / "说明.txt", "no template");
    // The folder exists now, but its one file has the wrong extension, so the result is the same
    // as without a folder.
    emptyTree("a folder without templates");
}

TEST_F(SelTemplate, ANameThatCouldLeadOutOfTheFolderIsLeftOutAndLogged)
{
    // A name with the separator the paths are written with: on this file system it is one
    // file name, and a path built from it would leave the folder.
    WriteTemplates({L"江苏2014.zvdb", L"..\\江苏外.zvdb"});
    // The other name contains 江苏 too and would stand under that region if it were not left out, so
    // the expected tree proves that it was rejected and not just unmatched.
    Run({"the plain file only",
         L"江苏",
         std::nullopt,
         L"",
         {L"江苏", L"  江苏2014.zvdb"},
         {},
         L"",
         Pick({L"江苏", L"江苏2014.zvdb"}),
         true,
         L"江苏2014.zvdb"});
    // The log entry gives the rejected name in full, so the file can be found in the folder.
    EXPECT_TRUE(Logged(_T("工程模板文件名不合法:..\\江苏外.zvdb"), 1000));
}
