// The schematic gallery chooser through its launchers, on a small catalogue: a family
// whose second row has no picture, hints of three and four characters, one hidden ("##...")
// and one that is only "##", a library tree, a family without libraries, and rows of
// another rebar mode.
//
// Invariants: thumbnail i shows the i-th row that has a picture, and the id handed back
// is the id of the schematic the user picked; a double click hands back what OK would,
// parameters included; cancel touches nothing.
#include "HostSession.h"
#include "ParmXml.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const wchar_t* const kName = L"ZJ";

// The family 201 "ZJ" in rebar mode 0, in row order; thumbnails go to the rows with a
// picture only.
struct CatalogueRow
{
    int vectorId;
    const wchar_t* msg;
    bool picture;
    std::vector<ParmText> parms;
};
const std::vector<CatalogueRow> kFamily = {
    {20101, L"四个字的", true, {{L"B", L"400", 2}, {L"H", L"600", 2}}},
    {20102, L"无图的行", false, {}},
    {20103, L"三字的", true, {{L"D", L"500", 2}}},
    {20104, L"##隐藏的", true, {{L"E", L"1"}}},
    {20105, L"##", true, {{L"F", L"2"}}},
};

// One step of the user in the gallery chooser.
struct Step
{
    enum Kind
    {
        Click,
        DoubleClick,
        ClickBeside,
        OK,
        Esc,
        Enter
    } kind;
    int index = -1;
};

std::string Describe(const std::vector<Step>& steps)
{
    std::string text;
    for (const Step& s : steps)
    {
        static const char* const names[] = {"click ", "double-click ", "click beside", "OK", "Esc", "Enter"};
        text += names[s.kind];
        if (s.index >= 0)
            text += std::to_string(s.index);
        text += "; ";
    }
    return text;
}

// The steps done, with what text 206 showed before the last one.
void Play(DialogDriver& d, const std::vector<Step>& steps, std::wstring& hintBeforeLast)
{
    GalleryDriver gallery = d.Gallery(IDC_DIAGRAMLIST);
    for (size_t i = 0; i < steps.size(); ++i)
    {
        if (i + 1 == steps.size())
            hintBeforeLast = d.Text(IDC_STATIC_DIAGRAMMSG);
        const Step& s = steps[i];
        switch (s.kind)
        {
        case Step::Click:
            gallery.Click(s.index);
            break;
        case Step::DoubleClick:
            gallery.DoubleClick(s.index);
            break;
        case Step::ClickBeside:
            gallery.ClickBeside();
            break;
        case Step::OK:
            d.Click(IDC_BUTTON_DIAGRAMOK);
            break;
        case Step::Esc:
            d.PressEscape();
            break;
        case Step::Enter:
            d.PressEnter();
            break;
        }
    }
}
} // namespace

class ChooseSimVector : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        for (const CatalogueRow& row : kFamily)
            sysData->AddGalleryDiagram(201, kName, row.vectorId, 0, row.msg,
                                       row.picture ? RectSchematic(400, 600, row.parms) : Image{});
        sysData->AddGalleryDiagram(201, kName, 20191, 1, L"另一模式",
                                   RectSchematic(300, 300, {{L"M", L"1"}}));
        sysData->AddGalleryDiagram(201, L"JD", 20199, 0, L"另一族的",
                                   RectSchematic(300, 300, {{L"J", L"1"}}));
        sysData->AddGalleryDiagram(202, kName, 20201, 0, L"无库的族",
                                   RectSchematic(300, 300, {{L"K", L"1"}}));
        sysData->AddGalleryLibrary(201, kName, L"01", L"矩形")
            .AddGalleryLibrary(201, kName, L"0101", L"普通矩形")
            .AddGalleryLibrary(201, kName, L"02", L"圆形")
            .AddGalleryLibrary(202, L"JD", L"01", L"别族的库");
        sysData->Create();
        project.WithStandardFloors().Create();
    }
    void SetRebarMode(int mode)
    {
        CString value;
        value.Format(_T("%d"), mode);
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectGangJinModeParm, value),
                  1);
    }
};

TEST_F(ChooseSimVector, WhatTheUserDoesDecidesTheIdTheParametersAndTheHint)
{
    // The caller's table: B is a parameter of 20101, "keep" of none.
    const CString given = ParmXml({{"B", "999", "2"}, {"keep", "x", "0"}});
    const Rows givenRows = ParmXmlRows(given);
    struct Case
    {
        int preset;
        std::vector<Step> steps;
        int result;
        int vectorId;
        Rows rows;
        std::wstring hint; // text 206 before the last step
    };
    const Rows with20101 = {{"B", "400", "2"}, {"keep", "x", "0"}, {"H", "600", "2"}};
    const Rows with20103 = {{"B", "999", "2"}, {"keep", "x", "0"}, {"D", "500", "2"}};
    const std::vector<Case> cases = {
        // cancel touches nothing, also after a pick
        {20103, {{Step::Esc}}, 0, 20103, givenRows, L""},
        {20103, {{Step::Click, 0}, {Step::Esc}}, 0, 20103, givenRows, L"四个字的"},
        // the template's default button is Cancel
        {20103, {{Step::Click, 0}, {Step::Enter}}, 0, 20103, givenRows, L"四个字的"},
        // OK at once: the preset, with its parameters; a three-character hint is not
        // shown at opening, a four-character one is
        {20103, {{Step::OK}}, 1, 20103, with20103, L""},
        {20101, {{Step::OK}}, 1, 20101, with20101, L"四个字的"},
        // thumbnail 1 is the third row (the second has no picture)
        {20101, {{Step::Click, 1}, {Step::OK}}, 1, 20103, with20103, L"三字的"},
        {-1, {{Step::Click, 0}, {Step::OK}}, 1, 20101, with20101, L"四个字的"},
        // a hidden hint keeps the text shown; "##" alone is shown
        {20101,
         {{Step::Click, 1}, {Step::Click, 2}, {Step::OK}},
         1,
         20104,
         {{"B", "999", "2"}, {"keep", "x", "0"}, {"E", "1", "0"}},
         L"三字的"},
        {20101,
         {{Step::Click, 3}, {Step::OK}},
         1,
         20105,
         {{"B", "999", "2"}, {"keep", "x", "0"}, {"F", "2", "0"}},
         L"##"},
        // a double click chooses as OK does
        {20103, {{Step::DoubleClick, 0}}, 1, 20101, with20101, L""},
        {20101, {{Step::DoubleClick, 1}}, 1, 20103, with20103, L"四个字的"},
        // a click beside the thumbnails changes nothing
        {20101, {{Step::Click, 1}, {Step::ClickBeside}, {Step::OK}}, 1, 20103, with20103, L"三字的"},
        // no preset and no pick: nothing written, the caller's rows come back
        {-1, {{Step::OK}}, 1, -1, givenRows, L""},
        // the picture-less row's id selects nothing
        {20102, {{Step::OK}}, 1, 20102, givenRows, L""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.steps) + " preset " + std::to_string(c.preset));
        std::wstring hint;
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR, [&](DialogDriver& d) { Play(d, c.steps, hint); });
        int vectorId = c.preset;
        CString xml = given;
        EXPECT_EQ(SL_UIFunction::GetChooseSimVector(1, 201, kName, vectorId, xml), c.result);
        EXPECT_EQ(vectorId, c.vectorId);
        EXPECT_EQ(ParmXmlRows(xml), c.rows);
        if (c.result == 0)
        {
            EXPECT_EQ(xml, given);
        }
        EXPECT_EQ(hint, c.hint);
    }
}

TEST_F(ChooseSimVector, TheGalleryShowsTheRowsWithPicturesInOrderAndTheLibraryTree)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择示意图");
                          EXPECT_EQ(d.Text(IDC_BUTTON_DIAGRAMOK), L"确定");
                          EXPECT_EQ(d.Text(IDCANCEL), L"取消");
                          GalleryDriver gallery = d.Gallery(IDC_DIAGRAMLIST);
                          ASSERT_EQ(gallery.Count(), 4);
                          EXPECT_EQ(gallery.ParmValue(0, L"B"), L"400");
                          EXPECT_EQ(gallery.ParmValue(1, L"D"), L"500");
                          EXPECT_EQ(gallery.ParmValue(2, L"E"), L"1");
                          EXPECT_EQ(gallery.ParmValue(3, L"F"), L"2");
                          EXPECT_EQ(gallery.Selected(), 2);              // the preset 20104
                          EXPECT_EQ(d.Text(IDC_STATIC_DIAGRAMMSG), L""); // its hint is hidden
                          auto* list = gallery.Object();
                          EXPECT_EQ(list->GetDiaWidth(), 300);
                          EXPECT_EQ(list->GetDiaHeight(), 220);
                          EXPECT_EQ(list->GetDiaCount(), 4);
                          EXPECT_TRUE(d.IsVisible(IDC_TREE_DIAGRAMLIB));
                          EXPECT_EQ(d.TreeTexts(IDC_TREE_DIAGRAMLIB),
                                    (std::vector<std::wstring>{L"矩形", L"  普通矩形", L"圆形"}));
                          // a library click fills the gallery anew, with the same schematics
                          // and the last choice kept
                          gallery.Click(0);
                          d.TreeClick(IDC_TREE_DIAGRAMLIB, d.TreeItem(IDC_TREE_DIAGRAMLIB, {L"圆形"}));
                          EXPECT_EQ(gallery.Count(), 4);
                          EXPECT_EQ(gallery.Selected(), 0);
                          EXPECT_EQ(gallery.ParmValue(3, L"F"), L"2");
                          d.Click(IDC_BUTTON_DIAGRAMOK);
                      });
    int vectorId = 20104;
    CString xml;
    EXPECT_EQ(SL_UIFunction::GetChooseSimVector(1, 201, kName, vectorId, xml), 1);
    EXPECT_EQ(vectorId, 20101);
    EXPECT_EQ(ParmXmlRows(xml), (Rows{{"B", "400", "2"}, {"H", "600", "2"}}));
}

TEST_F(ChooseSimVector, AFamilyWithoutLibrariesShowsTheGalleryAloneInANarrowedDialog)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                      [&](DialogDriver& d)
                      {
                          EXPECT_FALSE(d.IsVisible(IDC_TREE_DIAGRAMLIB));
                          HWND gallery = d.Control(IDC_DIAGRAMLIST);
                          RECT client{};
                          ::GetClientRect(gallery, &client);
                          const int w = client.right, h = client.bottom;
                          auto inDialog = [&](int id)
                          {
                              RECT r{};
                              ::GetWindowRect(d.Control(id), &r);
                              POINT p{r.left, r.top};
                              CWnd::FromHandle(d.Handle())->ScreenToClient(&p);
                              return RECT{p.x, p.y, p.x + r.right - r.left, p.y + r.bottom - r.top};
                          };
                          RECT dialog{};
                          ::GetWindowRect(d.Handle(), &dialog);
                          EXPECT_EQ(dialog.left, 100);
                          EXPECT_EQ(dialog.top, 100);
                          EXPECT_EQ(dialog.right - dialog.left, w + 40);
                          const int height = dialog.bottom - dialog.top;
                          EXPECT_EQ(height, DialogUnitsToPixelsY(353)); // kept
                          const RECT g = inDialog(IDC_DIAGRAMLIST);
                          EXPECT_EQ(g.left, 10);
                          EXPECT_EQ(g.top, 10);
                          EXPECT_EQ(g.right - g.left, DialogUnitsToPixelsX(412));
                          const RECT cancel = inDialog(IDCANCEL);
                          const RECT ok = inDialog(IDC_BUTTON_DIAGRAMOK);
                          const int cancelW = DialogUnitsToPixelsX(45), buttonH = DialogUnitsToPixelsY(14);
                          EXPECT_EQ(cancel.left, w - cancelW);
                          EXPECT_EQ(cancel.top, height - buttonH - 40);
                          EXPECT_EQ(ok.left, w - DialogUnitsToPixelsX(45) - cancelW - 20);
                          EXPECT_EQ(ok.top, height - buttonH - 40);
                          const RECT text = inDialog(IDC_STATIC_DIAGRAMMSG);
                          EXPECT_EQ(text.left, 10);
                          EXPECT_EQ(text.top, h + 10);
                          EXPECT_EQ(text.right - text.left, DialogUnitsToPixelsX(355));
                          EXPECT_EQ(text.bottom - text.top, DialogUnitsToPixelsY(28) - 2);
                          // still filled, and chosen from
                          GalleryDriver list = d.Gallery(IDC_DIAGRAMLIST);
                          ASSERT_EQ(list.Count(), 1);
                          list.DoubleClick(0);
                      });
    int vectorId = -1;
    CString xml;
    EXPECT_EQ(SL_UIFunction::GetChooseSimVector(0, 202, kName, vectorId, xml), 1);
    EXPECT_EQ(vectorId, 20201);
    EXPECT_EQ(ParmXmlRows(xml), (Rows{{"K", "1", "0"}}));
}

TEST_F(ChooseSimVector, TheFilterFormReadsRebarMode0AndShowsOnlyTheIdsItNames)
{
    SetRebarMode(1);
    struct Case
    {
        bool withFilter;
        const wchar_t* filter;
        std::vector<std::wstring> shown; // a parameter of each thumbnail's picture
    };
    const std::vector<Case> cases = {
        {false, L"", {L"M"}}, // the project's mode 1
        {true, L"20101; 20191 ,x,20105", {L"B", L"F"}},
        {true, L"", {L"B", L"D", L"E", L"F"}},        // an empty filter names every one
        {true, L"20101 OR 1=1", {}},                  // no whole number: none
        {true, L"20101'); DROP TABLE csflib;--", {}}, // data, never a statement
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.filter)));
        std::vector<std::wstring> shown;
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                          [&](DialogDriver& d)
                          {
                              GalleryDriver gallery = d.Gallery(IDC_DIAGRAMLIST);
                              for (int i = 0; i < gallery.Count(); ++i)
                                  for (const wchar_t* parm : {L"B", L"D", L"E", L"F", L"M"})
                                      if (!gallery.ParmValue(i, parm).empty())
                                          shown.push_back(parm);
                              d.PressEscape();
                          });
        int vectorId = -1;
        CString xml;
        EXPECT_EQ(c.withFilter ? SL_UIFunction::GetChooseSimVector(1, 201, kName, c.filter, vectorId, xml)
                               : SL_UIFunction::GetChooseSimVector(1, 201, kName, vectorId, xml),
                  0);
        EXPECT_EQ(shown, c.shown);
    }
    // the library table is still there
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                      [&](DialogDriver& d)
                      {
                          EXPECT_TRUE(d.IsVisible(IDC_TREE_DIAGRAMLIB));
                          d.PressEscape();
                      });
    int vectorId = -1;
    CString xml;
    SL_UIFunction::GetChooseSimVector(1, 201, kName, vectorId, xml);
}

TEST_F(ChooseSimVector, TheCloseBoxCancels)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                      [&](DialogDriver& d)
                      {
                          d.Gallery(IDC_DIAGRAMLIST).Click(0);
                          d.Close();
                      });
    int vectorId = 20103;
    CString xml = L"keep";
    EXPECT_EQ(SL_UIFunction::GetChooseSimVector(1, 201, kName, vectorId, xml), 0);
    EXPECT_EQ(vectorId, 20103);
    EXPECT_EQ(xml, L"keep");
}
