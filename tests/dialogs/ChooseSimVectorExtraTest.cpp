// The schematic chooser with the cantilever options through its launcher: which option
// rows the caller's table holds, what the user does, and which rows come back.
//
// Invariants: the options are read from the table whatever the family, a value it lacks
// taking 1 or "12*d"; OK writes the first row of each name and nothing else of theirs,
// appends both only when neither is there, and never writes an empty bend; a double click
// chooses as OK does; cancel touches nothing.
#include "HostSession.h"
#include "ParmXml.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
// What the options showed when the dialog opened.
struct Shown
{
    bool optionsVisible = false;
    bool checked = false;
    std::wstring bend;
    bool bendEnabled = false;
    bool hintVisible = false;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << (s.optionsVisible ? "options" : "no options") << (s.checked ? " checked" : " unchecked")
        << " bend '" << Utf8(s.bend) << "'" << (s.bendEnabled ? " enabled" : " disabled")
        << (s.hintVisible ? " hint" : "");
}

Shown Read(DialogDriver& d)
{
    Shown s;
    s.optionsVisible = d.IsVisible(IDC_CHECK_USEXT16G) && d.IsVisible(IDC_EDIT_WZCD16G);
    s.checked = d.IsChecked(IDC_CHECK_USEXT16G);
    s.bend = d.Text(IDC_EDIT_WZCD16G);
    s.bendEnabled = d.IsEnabled(IDC_EDIT_WZCD16G);
    s.hintVisible = d.IsVisible(IDC_STATIC_DIAGRAMMSG);
    return s;
}

using Action = std::function<void(DialogDriver&)>;
const Action kOK = [](DialogDriver& d) { d.Click(IDC_BUTTON_DIAGRAMOK); };
} // namespace

class ChooseSimVectorExtra : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        sysData
            ->AddGalleryDiagram(302, L"xtl", 30201, 0, L"悬挑一",
                                RectSchematic(250, 500, {{L"B", L"250", 2}}))
            .AddGalleryDiagram(302, L"xtl", 30202, 0, L"", Image{})
            .AddGalleryDiagram(302, L"xtl", 30203, 0, L"悬挑三",
                               RectSchematic(250, 500, {{L"L", L"1500", 2}}))
            .AddGalleryDiagram(302, L"ZJ", 30211, 0, L"普通梁", RectSchematic(250, 500, {{L"B", L"300", 2}}))
            .AddGalleryLibrary(302, L"ZJ", L"01", L"普通");
        sysData->Create();
        project.WithStandardFloors().Create();
    }
};

TEST_F(ChooseSimVectorExtra, TheOptionRowsWrittenFollowTheTableTheFamilyAndTheUser)
{
    const Rows both = {{"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}};
    const Shown xtlDefault{true, true, L"12*d", true, false};
    struct Case
    {
        const wchar_t* name;
        Rows given;
        std::vector<Action> actions; // the last one ends the dialog
        Shown shown;
        int result;
        Rows rows;
        int vectorId;
    };
    const std::vector<Case> cases = {
        {L"xtl", {}, {kOK}, xtlDefault, 1, both, 30202},
        {L"xtl",
         {{"useXT16G", "0", "2"}},
         {kOK},
         {true, false, L"12*d", false, false},
         1,
         {{"useXT16G", "0", "2"}},
         30202},
        {L"xtl",
         {{"useXT16G", "0", "2"}, {"wzcd16G", "15*d", "2"}},
         {kOK},
         {true, false, L"15*d", false, false},
         1,
         {{"useXT16G", "0", "2"}, {"wzcd16G", "15*d", "2"}},
         30202},
        // unchecking disables the bend and keeps it
        {L"xtl",
         both,
         {[](DialogDriver& d) { d.SetCheck(IDC_CHECK_USEXT16G, false); },
          [](DialogDriver& d) { EXPECT_FALSE(d.IsEnabled(IDC_EDIT_WZCD16G)); }, kOK},
         xtlDefault,
         1,
         {{"useXT16G", "0", "2"}, {"wzcd16G", "12*d", "2"}},
         30202},
        {L"xtl",
         both,
         {[](DialogDriver& d) { d.Type(IDC_EDIT_WZCD16G, L"20*d"); }, kOK},
         xtlDefault,
         1,
         {{"useXT16G", "1", "2"}, {"wzcd16G", "20*d", "2"}},
         30202},
        // an emptied bend is not written
        {L"xtl",
         {{"wzcd16G", "15*d", "2"}},
         {[](DialogDriver& d) { d.Type(IDC_EDIT_WZCD16G, L""); }, kOK},
         {true, true, L"15*d", true, false},
         1,
         {{"wzcd16G", "15*d", "2"}},
         30202},
        // another family: hidden options, read and written back as they were
        {L"ZJ",
         {{"B", "999", "2"}, {"useXT16G", "0", "2"}, {"wzcd16G", "30*d", "2"}},
         {kOK},
         {false, false, L"", true, true},
         1,
         {{"B", "999", "2"}, {"useXT16G", "0", "2"}, {"wzcd16G", "30*d", "2"}},
         -1},
        {L"ZJ", {}, {kOK}, {false, false, L"", true, true}, 1, both, -1},
        // a second row of a name is not the one shown, and stays
        {L"xtl",
         {{"useXT16G", "0", "2"}, {"useXT16G", "1", "0"}},
         {kOK},
         {true, false, L"12*d", false, false},
         1,
         {{"useXT16G", "0", "2"}, {"useXT16G", "1", "0"}},
         30202},
        // a pick writes its schematic's parameters first; a double click as OK does
        {L"xtl",
         {},
         {[](DialogDriver& d) { d.Gallery(IDC_DIAGRAMLIST).Click(0); }, kOK},
         xtlDefault,
         1,
         {{"B", "250", "2"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}},
         30201},
        {L"xtl",
         {},
         {[](DialogDriver& d) { d.Gallery(IDC_DIAGRAMLIST).Click(1); }, kOK},
         xtlDefault,
         1,
         {{"L", "1500", "2"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}},
         30203}, // the third row's
        {L"xtl",
         {},
         {[](DialogDriver& d) { d.Gallery(IDC_DIAGRAMLIST).DoubleClick(0); }},
         xtlDefault,
         1,
         {{"B", "250", "2"}, {"useXT16G", "1", "2"}, {"wzcd16G", "12*d", "2"}},
         30201},
        {L"xtl",
         {{"useXT16G", "0", "2"}},
         {[](DialogDriver& d) { d.SetCheck(IDC_CHECK_USEXT16G, true); },
          [](DialogDriver& d) { d.PressEscape(); }},
         {true, false, L"12*d", false, false},
         0,
         {{"useXT16G", "0", "2"}},
         30202},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.name)) + " with " + std::to_string(c.given.size()) + " rows, " +
                     std::to_string(c.actions.size()) + " actions");
        Shown shown;
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR_EXTRA,
                          [&](DialogDriver& d)
                          {
                              shown = Read(d);
                              for (const Action& a : c.actions)
                                  a(d);
                          });
        const bool xtl = std::wstring(c.name) == L"xtl";
        int vectorId = xtl ? 30202 : -1; // a row without a picture: nothing preselected
        const CString given = c.given.empty() ? CString() : ParmXml(c.given);
        CString xml = given;
        EXPECT_EQ(SL_UIFunction::GetChooseSimVector_Extra(1, 302, c.name, vectorId, xml), c.result);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(vectorId, c.vectorId);
        if (c.result == 1)
        {
            EXPECT_EQ(ParmXmlRows(xml), c.rows);
        }
        else
        {
            EXPECT_EQ(xml, given);
        }
    }
}

TEST_F(ChooseSimVectorExtra, TheGalleryIsThatOfTheFamilyWithoutThePresetsHint)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_CHOOSESIMVECTOR_EXTRA,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"选择示意图");
                          EXPECT_EQ(d.Text(IDC_CHECK_USEXT16G), L"悬挑第二排钢筋计算是否按平法判断，弯折值");
                          GalleryDriver gallery = d.Gallery(IDC_DIAGRAMLIST);
                          ASSERT_EQ(gallery.Count(), 1);
                          EXPECT_EQ(gallery.Selected(), 0);
                          EXPECT_EQ(d.Text(IDC_STATIC_DIAGRAMMSG), L""); // not at opening
                          EXPECT_TRUE(d.IsVisible(IDC_TREE_DIAGRAMLIB));
                          gallery.Click(0);
                          EXPECT_EQ(d.Text(IDC_STATIC_DIAGRAMMSG), L"普通梁"); // on selection
                          d.PressEscape();
                      });
    int vectorId = 30211;
    CString xml;
    EXPECT_EQ(SL_UIFunction::GetChooseSimVector_Extra(1, 302, L"ZJ", vectorId, xml), 0);
    EXPECT_EQ(vectorId, 30211);
    EXPECT_EQ(xml, L"");
}
