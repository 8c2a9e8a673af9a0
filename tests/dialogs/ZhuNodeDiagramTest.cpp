// The column node-diagram chooser through its launcher, on a small catalogue of node
// diagrams of column 201 "JD": a row without a picture second, diagrams that never offer
// the added node practice (20107) or offer it in rebar mode 2 only (20118), and a diagram
// whose picture has no parameters.
//
// Invariants: thumbnail i shows the i-th row with a picture and OK hands back that row's
// id; the bar count reaches the row "JDTAGenShu" only when the diagram offers the option
// and the box is ticked; a double click confirms as OK does; cancel touches nothing.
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
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
const wchar_t* const kName = L"JD";

// One catalogue row. The same vectorId may stand under two modes with different parameters: 20118
// has N 5 in mode 0 and N 6 in mode 2, so the value read back tells which row was used.
struct NodeDiagram
{
    int vectorId;
    // The rebar mode of the project under which the row is offered.
    int gangjinMode;
    const wchar_t* msg;
    // False gives the row an empty image. Such a row gets no thumbnail, so every later thumbnail
    // index moves down by one.
    bool picture;
    std::vector<ParmText> parms;
};
// In row order; the thumbnails of mode 0 are 20101, 20107, 20118, 20103.
const std::vector<NodeDiagram> kDiagrams = {
    {20101, 0, L"顶层边柱", true, {{L"L", L"10", 2}}},
    {20102, 0, L"无图", false, {}},
    {20107, 0, L"不加做法", true, {}},
    {20118, 0, L"平法二", true, {{L"N", L"5", 2}}},
    {20103, 0, L"中柱", true, {{L"D", L"500", 2}}},
    {20118, 2, L"模式二", true, {{L"N", L"6", 2}}},
    {20101, 2, L"模式二边柱", true, {{L"L", L"12", 2}}},
};

const int kOptionControls[] = {IDC_CHECK_ZHUJD_ADDNODE, IDC_STATIC_ZHUJD_ROOT, IDC_EDIT_ZHUJD_ROOT};

// Whether the three controls of the added node practice show; they show or hide together.
bool OptionShown(DialogDriver& d)
{
    // The check box is the reference for the other two controls. The checks are EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    const bool shown = d.IsVisible(IDC_CHECK_ZHUJD_ADDNODE);
    for (int id : kOptionControls)
        EXPECT_EQ(d.IsVisible(id), shown) << "control " << id;
    return shown;
}
} // namespace

// Each test gets a fresh session, project and catalogue. The members are destroyed in reverse
// order, so the host, whose folder the catalogue is built in, is declared first and goes last.
class ZhuNodeDiagram : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        for (const NodeDiagram& n : kDiagrams)
            sysData->AddGalleryDiagram(201, kName, n.vectorId, n.gangjinMode, n.msg,
                                       n.picture ? RectSchematic(300, 300, n.parms) : Image{});
        // A row of the same column 201 and mode 0 but of another name. It must not appear in the
        // gallery, which the count of 4 in the first test proves.
        sysData->AddGalleryDiagram(201, L"ZJ", 20199, 0, L"别的族", RectSchematic(300, 300, {{L"Z", L"1"}}));
        sysData->Create();
        project.WithStandardFloors().Create();
    }
    // Call it before Run. The ASSERT leaves only this helper, so after a failure the calling test
    // goes on with the mode the project had before.
    void SetRebarMode(int mode)
    {
        CString value;
        value.Format(_T("%d"), mode);
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectGangJinModeParm, value),
                  1);
    }
    // The launcher run with the preset and table, the user doing action.
    int Run(int& vectorId, CString& xml, const ScriptedUser::DialogAction& action)
    {
        // The reaction to the dialog has to be registered before the launcher is called, because
        // the launcher returns only with the outcome: 1 after OK or a double click, 0 after a
        // cancel. vectorId and xml go in as the preset and come back changed only with 1.
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_ZHUBJJD_11G, action);
        return SL_UIFunction::GetChooseSimVector_11GZhu(201, kName, vectorId, xml);
    }
};

TEST_F(ZhuNodeDiagram, TheGalleryShowsTheRowsWithPicturesAndThePresetsHint)
{
    int vectorId = 20118;
    CString xml;
    EXPECT_EQ(Run(vectorId, xml,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(d.Caption(), L"请选中节点图");
                      EXPECT_EQ(d.Text(IDC_CHECK_ZHUJD_ADDNODE), L"是否添加一节点做法");
                      EXPECT_EQ(d.Text(IDC_STATIC_ZHUJD_ROOT), L"根数：");
                      GalleryDriver gallery = d.Gallery(IDC_ZHUJD_DIAGRAMS);
                      // Of the seven "JD" rows two belong to mode 2 and one has no picture, which
                      // leaves 4. The project is still in its initial mode here, as no test step
                      // has set one.
                      ASSERT_EQ(gallery.Count(), 4);
                      EXPECT_EQ(gallery.ParmValue(0, L"L"), L"10");
                      // 5 is the value of the mode 0 row; 6 would mean that the mode 2 row of the
                      // same id had been taken.
                      EXPECT_EQ(gallery.ParmValue(2, L"N"), L"5");
                      EXPECT_EQ(gallery.ParmValue(3, L"D"), L"500");
                      // The preset 20118 is the fourth row but the third picture, hence index 2.
                      EXPECT_EQ(gallery.Selected(), 2);
                      EXPECT_EQ(d.Text(IDC_STATIC_ZHUJD_MSG), L"平法二");
                      EXPECT_EQ(d.Text(IDC_EDIT_ZHUJD_ROOT), L"2"); // no bar-count row
                      // thumbnail 1 is the third row: the second has no picture
                      gallery.Click(1);
                      EXPECT_EQ(d.Text(IDC_STATIC_ZHUJD_MSG), L"不加做法");
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(vectorId, 20107);
    EXPECT_EQ(xml, CString()); // no parameters, no bar count: the empty text
}

TEST_F(ZhuNodeDiagram, TheOptionIsOfferedByTheDiagramAndTheRebarMode)
{
    struct Case
    {
        int mode;
        int preset;
        bool shown;
    };
    // 20118 stands here under both modes because its answer depends on the mode, while 20101
    // offers the option in both. 20107 has a row in mode 0 only.
    const Case cases[] = {
        {0, 20101, true}, {0, 20107, false}, {0, 20118, false},
        {0, 20103, true}, {2, 20118, true},  {2, 20101, true},
    };
    // The cases share one project, so each sets its own mode. The last one leaves mode 2 behind,
    // which is why the mode is set back to 0 before the walk below.
    for (const Case& c : cases)
    {
        SetRebarMode(c.mode);
        int vectorId = c.preset;
        CString xml;
        EXPECT_EQ(Run(vectorId, xml,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(OptionShown(d), c.shown);
                          d.PressOK();
                      }),
                  1)
            << "mode " << c.mode << " preset " << c.preset;
        // OK without a click in the gallery hands back the preset itself.
        EXPECT_EQ(vectorId, c.preset);
    }

    // moving between diagrams shows and hides the option
    SetRebarMode(0);
    int vectorId = 20101;
    CString xml;
    EXPECT_EQ(Run(vectorId, xml,
                  [](DialogDriver& d)
                  {
                      // The walk starts at thumbnail 0 with the option shown, so each click below
                      // has to flip the state of the controls.
                      GalleryDriver gallery = d.Gallery(IDC_ZHUJD_DIAGRAMS);
                      gallery.Click(2);
                      EXPECT_FALSE(OptionShown(d)); // 20118 outside mode 2
                      gallery.Click(3);
                      EXPECT_TRUE(OptionShown(d));
                      gallery.Click(1);
                      EXPECT_FALSE(OptionShown(d));
                      d.PressEscape();
                  }),
              0);
}

TEST_F(ZhuNodeDiagram, TheBarCountGoesToItsRowOnlyWhenOfferedAndTicked)
{
    // L is 7 here while the picture of 20101 says 10, so the expected rows show where the
    // diagram's value replaced the given one.
    const CString withCount = ParmXml({{"L", "7", "2"}, {"JDTAGenShu", "3", "0"}});
    const CString without = ParmXml({{"L", "7", "2"}});
    struct Case
    {
        const char* what;
        int preset;
        // The parameter text before the dialog opens. It is copied for the run, since the launcher
        // rewrites its argument.
        CString given;
        std::function<void(DialogDriver&)> act;
        // The id expected after OK, which differs from the preset when the action picks another
        // thumbnail.
        int vectorId;
        Rows rows;
    };
    // The expected rows follow one merge rule: a parameter of the chosen diagram overwrites the
    // row of its name or is appended, and rows the diagram does not know stay. From L 7 and count
    // 3, 20101 gives L 10, while 20103 keeps L 7 and appends D 500.
    const std::vector<Case> cases = {
        {"a row of 3 opens ticked; the edited count is written back",
         20101,
         withCount,
         [](DialogDriver& d)
         {
             EXPECT_TRUE(d.IsChecked(IDC_CHECK_ZHUJD_ADDNODE));
             EXPECT_EQ(d.Text(IDC_EDIT_ZHUJD_ROOT), L"3");
             d.Type(IDC_EDIT_ZHUJD_ROOT, L"5");
             d.PressOK();
         },
         20101,
         {{"L", "10", "2"}, {"JDTAGenShu", "5", "0"}}},
        {"unticked: the row stays as it was",
         20101,
         withCount,
         [](DialogDriver& d)
         {
             // The 6 typed here must be dropped: with the box unticked the count in the result is
             // still the given 3.
             d.Type(IDC_EDIT_ZHUJD_ROOT, L"6");
             d.SetCheck(IDC_CHECK_ZHUJD_ADDNODE, false);
             d.PressOK();
         },
         20101,
         {{"L", "10", "2"}, {"JDTAGenShu", "3", "0"}}},
        {"without a row the box opens unticked with 2, and OK writes none",
         20101,
         without,
         [](DialogDriver& d)
         {
             EXPECT_FALSE(d.IsChecked(IDC_CHECK_ZHUJD_ADDNODE));
             EXPECT_EQ(d.Text(IDC_EDIT_ZHUJD_ROOT), L"2");
             d.PressOK();
         },
         20101,
         {{"L", "10", "2"}}},
        {"ticked, a row of the name and count is appended",
         20101,
         without,
         [](DialogDriver& d)
         {
             // With no row to update, the new one is added with an empty third field, whereas an
             // existing row keeps its "0".
             d.SetCheck(IDC_CHECK_ZHUJD_ADDNODE, true);
             d.Type(IDC_EDIT_ZHUJD_ROOT, L"4a"); // the letter is refused
             d.PressOK();
         },
         20101,
         {{"L", "10", "2"}, {"JDTAGenShu", "4", ""}}},
        {"a diagram without the option writes no count, ticked or not",
         20107,
         without,
         [](DialogDriver& d)
         {
             // 20107 has no parameters either, so the given L 7 comes back unchanged.
             EXPECT_FALSE(OptionShown(d));
             d.PressOK();
         },
         20107,
         {{"L", "7", "2"}}},
        {"another diagram hides the option but keeps the box and the count",
         20101,
         withCount,
         [](DialogDriver& d)
         {
             // Thumbnail 1 is 20107, which hides the option, and thumbnail 3 is 20103, which shows
             // it again. The 4 typed before the detour must survive it and reach the existing row,
             // ahead of the appended D.
             GalleryDriver gallery = d.Gallery(IDC_ZHUJD_DIAGRAMS);
             d.Type(IDC_EDIT_ZHUJD_ROOT, L"4");
             gallery.Click(1);
             EXPECT_FALSE(OptionShown(d));
             gallery.Click(3);
             EXPECT_TRUE(OptionShown(d));
             EXPECT_TRUE(d.IsChecked(IDC_CHECK_ZHUJD_ADDNODE));
             EXPECT_EQ(d.Text(IDC_EDIT_ZHUJD_ROOT), L"4");
             d.PressOK();
         },
         20103,
         {{"L", "7", "2"}, {"JDTAGenShu", "4", "0"}, {"D", "500", "2"}}},
        {"the row ticks the box for any preset that offers the option",
         20103,
         withCount,
         [](DialogDriver& d)
         {
             EXPECT_TRUE(d.IsChecked(IDC_CHECK_ZHUJD_ADDNODE));
             d.PressOK();
         },
         20103,
         {{"L", "7", "2"}, {"JDTAGenShu", "3", "0"}, {"D", "500", "2"}}},
    };
    for (const Case& c : cases)
    {
        // The cases run through the same checks, so the trace is what names the failing one.
        SCOPED_TRACE(c.what);
        int vectorId = c.preset;
        CString xml = c.given;
        EXPECT_EQ(Run(vectorId, xml, c.act), 1);
        EXPECT_EQ(vectorId, c.vectorId);
        EXPECT_EQ(ParmXmlRows(xml), c.rows);
    }
}

TEST_F(ZhuNodeDiagram, ADoubleClickConfirmsAsOKDoesWithTheParametersAndTheBarCount)
{
    int vectorId = 20101;
    CString xml = ParmXml({{"L", "7", "2"}, {"JDTAGenShu", "3", "0"}});
    EXPECT_EQ(Run(vectorId, xml,
                  [](DialogDriver& d)
                  {
                      // No OK follows: the double click both moves the choice from the preset
                      // 20101 to thumbnail 3, which is 20103, and closes the dialog. The box is
                      // already ticked because the given text has a count row, so the 8 is
                      // written.
                      d.Type(IDC_EDIT_ZHUJD_ROOT, L"8");
                      d.Gallery(IDC_ZHUJD_DIAGRAMS).DoubleClick(3);
                  }),
              1);
    EXPECT_EQ(vectorId, 20103);
    EXPECT_EQ(ParmXmlRows(xml), (Rows{{"L", "7", "2"}, {"JDTAGenShu", "8", "0"}, {"D", "500", "2"}}));

    // a double click on a diagram without the option writes its parameters only
    vectorId = 20101;
    xml = ParmXml({{"L", "7", "2"}});
    EXPECT_EQ(Run(vectorId, xml,
                  [](DialogDriver& d)
                  {
                      // The box can be ticked because the preset 20101 shows the option. The
                      // double click then lands on a diagram that hides it, and the tick alone
                      // must not produce a count row.
                      d.SetCheck(IDC_CHECK_ZHUJD_ADDNODE, true);
                      d.Gallery(IDC_ZHUJD_DIAGRAMS).DoubleClick(2); // 20118 outside mode 2
                  }),
              1);
    EXPECT_EQ(vectorId, 20118);
    EXPECT_EQ(ParmXmlRows(xml), (Rows{{"L", "7", "2"}, {"N", "5", "2"}}));
}

TEST_F(ZhuNodeDiagram, OKWithoutADiagramWaitsAndCancelTouchesNothing)
{
    const CString given = ParmXml({{"JDTAGenShu", "3", "0"}});
    // Three ways out: Escape after an OK that had no effect, the Cancel button after real edits,
    // and closing the window. All must give 0.
    const std::function<void(DialogDriver&)> cancels[] = {
        [](DialogDriver& d)
        {
            d.PressOK(); // nothing selected: the dialog stays
            EXPECT_TRUE(::IsWindowVisible(d.Handle()));
            d.PressEscape();
        },
        [](DialogDriver& d)
        {
            // A diagram, a tick and a new count are all pending when Cancel is pressed, so any
            // early write to the caller's variables would show.
            d.Gallery(IDC_ZHUJD_DIAGRAMS).Click(0);
            d.SetCheck(IDC_CHECK_ZHUJD_ADDNODE, true);
            d.Type(IDC_EDIT_ZHUJD_ROOT, L"9");
            d.PressCancel();
        },
        [](DialogDriver& d) { d.Close(); },
    };
    for (const auto& cancel : cancels)
    {
        int vectorId = 20102; // the row without a picture: nothing is selected
        CString xml = given;
        EXPECT_EQ(Run(vectorId, xml, cancel), 0);
        EXPECT_EQ(vectorId, 20102);
        // The raw text is compared here, not its parsed rows, so even a rewrite with equal content
        // fails.
        EXPECT_EQ(xml, given);
    }
}
