// The schematic parameter chooser through its launcher: the schematic shown with the
// caller's values, edited in place, exchanged through the gallery chooser for another of
// its family (accepted or cancelled), and what comes back after OK or cancel.
//
// Invariants: cancel touches nothing, also after an accepted exchange; OK hands back the
// schematic shown and the values it shows; the module's resource handle is popped however
// the exchange ends, an exception included.
#include "HostSession.h"
#include "ParmXml.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "VectorViewDriver.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "ObjectARX/AcAp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const wchar_t* const kName = L"jm";
using Texts = std::vector<std::pair<std::wstring, std::wstring>>;

// One step of the user in the chooser.
struct Step
{
    enum Kind
    {
        Edit,     // the parameter text name gets text
        Exchange, // the gallery opens; thumbnail index is picked and confirmed, -1: Esc there
        OK,
        Esc
    } kind;
    std::wstring name = L"";
    std::wstring text = L"";
    int index = -1;
};

void Play(DialogDriver& d, const std::vector<Step>& steps, ScriptedUser& user)
{
    VectorViewDriver view(d.Control(IDC_VIEW_VECTORPARM));
    for (const Step& s : steps)
        switch (s.kind)
        {
        case Step::Edit:
            view.EditParm(s.name, s.text);
            break;
        case Step::Exchange:
            user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR,
                              [index = s.index](DialogDriver& gallery)
                              {
                                  if (index < 0)
                                      return gallery.PressEscape();
                                  gallery.Gallery(IDC_DIAGRAMLIST).Click(index);
                                  gallery.Click(IDC_BUTTON_DIAGRAMOK);
                              });
            d.Click(IDC_BUTTON_CHANGEVECTOR);
            break;
        case Step::OK:
            d.PressOK();
            break;
        case Step::Esc:
            d.PressEscape();
            break;
        }
}
} // namespace

class ChooseVectorGraph : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;
    const CString given = ParmXml({{"B", "450", "2"}, {"H", "650", "2"}});

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // the family 201 "jm": the gallery's thumbnails, and the schematics shown; the
        // thumbnail of 20102 writes D alone, its schematic shows H and D
        sysData
            ->AddGalleryDiagram(201, kName, 20101, 0, L"矩形柱",
                                RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}}))
            .AddGalleryDiagram(201, kName, 20102, 0, L"另一种", RectSchematic(500, 500, {{L"D", L"50"}}))
            .AddRebarSchematic(20101, 201, RectSchematic(400, 600, {{L"B", L"400", 2}, {L"H", L"600", 2}}))
            .AddRebarSchematic(20102, 201, RectSchematic(500, 500, {{L"H", L"500", 2}, {L"D", L"5"}}))
            // a type whose family has no catalogue rows
            .AddRebarSchematic(20201, 202, RectSchematic(300, 300, {{L"L", L"300", 2}}))
            .Create();
        project.WithStandardFloors().Create();
    }
    void TearDown() override { NDataModelDataSet::ThrowAtInsertRow(0); }
};

TEST_F(ChooseVectorGraph, WhatTheUserDoesDecidesTheSchematicAndItsValues)
{
    const Rows givenRows = ParmXmlRows(given);
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
        int result, vectorId;
        Rows rows;
        Texts shown; // what the schematic shows before the last step
    };
    const Rows edited = {{"B", "450", "2"}, {"H", "700", "2"}};
    const std::vector<Case> cases = {
        {"OK at once: the caller's values, through the view",
         {{Step::OK}},
         1,
         20101,
         givenRows,
         {{L"B", L"450"}, {L"H", L"650"}}},
        {"a view edit, then OK",
         {{Step::Edit, L"H", L"700"}, {Step::OK}},
         1,
         20101,
         edited,
         {{L"B", L"450"}, {L"H", L"700"}}},
        {"cancel after an edit",
         {{Step::Edit, L"H", L"700"}, {Step::Esc}},
         0,
         20101,
         givenRows,
         {{L"B", L"450"}, {L"H", L"700"}}},
        // the gallery writes D; H, edited before, stays in the table and is shown
        {"an accepted exchange",
         {{Step::Edit, L"H", L"700"}, {Step::Exchange, L"", L"", 1}, {Step::OK}},
         1,
         20102,
         {{"H", "700", "2"}, {"D", "50", "0"}},
         {{L"H", L"700"}, {L"D", L"50"}}},
        {"a cancelled exchange keeps the schematic and the edits",
         {{Step::Edit, L"H", L"700"}, {Step::Exchange}, {Step::OK}},
         1,
         20101,
         edited,
         {{L"B", L"450"}, {L"H", L"700"}}},
        {"cancel after an accepted exchange",
         {{Step::Exchange, L"", L"", 1}, {Step::Esc}},
         0,
         20101,
         givenRows,
         {{L"H", L"650"}, {L"D", L"50"}}},
        {"two exchanges, back to the first schematic",
         {{Step::Exchange, L"", L"", 1}, {Step::Exchange, L"", L"", 0}, {Step::OK}},
         1,
         20101,
         {{"B", "400", "2"}, {"H", "600", "2"}},
         {{L"B", L"400"}, {L"H", L"600"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        Texts shown;
        user.ExpectDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH,
                          [&](DialogDriver& d)
                          {
                              std::vector<Step> before(c.steps.begin(), c.steps.end() - 1);
                              Play(d, before, user);
                              shown = VectorViewDriver(d.Control(IDC_VIEW_VECTORPARM)).ParmTexts();
                              Play(d, {c.steps.back()}, user);
                          });
        const size_t depth = acDocManagerPtr()->resourceStackDepth();
        int vectorId = 20101;
        CString xml = given;
        EXPECT_EQ(SL_UIFunction::GetChoose_VectorGraph(201, 7, kName, vectorId, xml), c.result);
        EXPECT_EQ(acDocManagerPtr()->resourceStackDepth(), depth);
        EXPECT_EQ(vectorId, c.vectorId);
        EXPECT_EQ(ParmXmlRows(xml), c.rows);
        if (c.result == 0)
        {
            EXPECT_EQ(xml, given);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(ChooseVectorGraph, TheDialogAsItOpens)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择类型图");
                          EXPECT_EQ(d.Text(IDC_BUTTON_CHANGEVECTOR), L"选择示意图>>(&C)");
                          EXPECT_EQ(d.Text(IDOK), L"确定");
                          EXPECT_EQ(d.Text(IDCANCEL), L"取消");
                          EXPECT_TRUE(d.IsVisible(IDC_BUTTON_CHANGEVECTOR));
                          d.PressCancel();
                      });
    int vectorId = 20101;
    CString xml = given;
    EXPECT_EQ(SL_UIFunction::GetChoose_VectorGraph(201, 0, kName, vectorId, xml), 0);
}

TEST_F(ChooseVectorGraph, AFamilyWithoutCatalogueRowsOffersNoExchangeButIsEdited)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH,
                      [](DialogDriver& d)
                      {
                          EXPECT_FALSE(d.IsVisible(IDC_BUTTON_CHANGEVECTOR));
                          VectorViewDriver view(d.Control(IDC_VIEW_VECTORPARM));
                          EXPECT_EQ(view.ParmTexts(), (Texts{{L"L", L"350"}}));
                          view.EditParm(L"L", L"360");
                          d.PressOK();
                      });
    int vectorId = 20201;
    CString xml = ParmXml({{"L", "350", "2"}});
    EXPECT_EQ(SL_UIFunction::GetChoose_VectorGraph(202, 0, kName, vectorId, xml), 1);
    EXPECT_EQ(vectorId, 20201);
    EXPECT_EQ(ParmXmlRows(xml), (Rows{{"L", "360", "2"}}));
}

// Without a stored picture the view shows nothing, and holds none of the values: they
// come back as they were given.
TEST_F(ChooseVectorGraph, ASchematicWithoutPictureKeepsTheCallersValues)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH,
                      [](DialogDriver& d)
                      {
                          EXPECT_TRUE(VectorViewDriver(d.Control(IDC_VIEW_VECTORPARM)).ParmTexts().empty());
                          d.PressOK();
                      });
    int vectorId = 20109;
    CString xml = given;
    EXPECT_EQ(SL_UIFunction::GetChoose_VectorGraph(201, 0, kName, vectorId, xml), 1);
    EXPECT_EQ(vectorId, 20109);
    EXPECT_EQ(ParmXmlRows(xml), ParmXmlRows(given));
}

// A failure inside the exchange (the table cannot take the values shown) passes on to
// the launcher's caller through the clean-ups: nothing is handed back and the resource
// handles pushed for the dialog and the exchange are both popped.
TEST_F(ChooseVectorGraph, AnExceptionInTheExchangeLeavesTheResourceStackBalanced)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSE_VECTORGRAPH,
                      [](DialogDriver& d)
                      {
                          NDataModelDataSet::ThrowAtInsertRow(1);
                          d.Click(IDC_BUTTON_CHANGEVECTOR);
                          ADD_FAILURE() << "the exchange went on";
                      });
    const size_t depth = acDocManagerPtr()->resourceStackDepth();
    int vectorId = 20101;
    CString xml = given;
    bool thrown = false;
    try
    {
        SL_UIFunction::GetChoose_VectorGraph(201, 0, kName, vectorId, xml);
    }
    catch (CMemoryException* e)
    {
        e->Delete();
        thrown = true;
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(acDocManagerPtr()->resourceStackDepth(), depth);
    EXPECT_EQ(vectorId, 20101);
    EXPECT_EQ(xml, given);
}
