// The stirrup limb chooser through its launcher, on a small limb-type table: side B with
// 4 limbs lists its types out of order (2, 1, then 3 without a picture, then 4), 2 and 10
// limbs have two types each, side H has 3 limbs; pictures of rebar mode 1 stand beside
// them, and a kind-1 row that never shows.
//
// Invariants: thumbnail i shows the i-th filtered row that has a picture; a side's type
// selects the thumbnail whose row carries it, so what opens selected is what OK hands
// back; each side keeps its own count and type; cancel touches nothing.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "VectorViewLib/CDrawable.h"
#include "VectorViewLib/CVectorView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zvtest;
using Texts = std::vector<std::wstring>;

namespace
{
// A picture of the catalogue: its name is the value of its one parameter text "P".
struct Picture
{
    const wchar_t* name;
    int gangjinMode;
};
// Catalogue rows by id, from 1 in this order.
const Picture kPictures[] = {
    {L"B2-1", 0},    {L"B2-2", 0},    {L"B4-1", 0},    {L"B4-2", 0},    {L"B4-4", 0},    {L"B10-1", 0},
    {L"B10-2", 0},   {L"H3-1", 0},    {L"H3-2", 0},    {L"H2-1", 0},    {L"K1", 0},      {L"M1-B2-1", 1},
    {L"2*2/1*1", 0}, {L"4*3/2*1", 0}, {L"4*3/1*1", 0}, {L"2*3/1*1", 0}, {L"4*3/4*1", 0},
};
int PictureId(const std::wstring& name)
{
    for (size_t i = 0; i < std::size(kPictures); ++i)
        if (name == kPictures[i].name)
            return (int)i + 1;
    return 0;
}

std::wstring LimbTypeRows()
{
    struct Row
    {
        int id;
        const wchar_t* gjtype;
        const wchar_t* side;
        const wchar_t* zs;
        int zstype;
        int picture; // catalogue row; 999 has none
    };
    const Row rows[] = {
        {1, L"2", L"1", L"2", 1, PictureId(L"B2-1")},
        {2, L"2", L"1", L"2", 2, PictureId(L"B2-2")},
        {3, L"2", L"1", L"4", 2, PictureId(L"B4-2")},
        {4, L"2", L"1", L"4", 1, PictureId(L"B4-1")},
        {5, L"2", L"1", L"4", 3, 999},
        {6, L"2", L"1", L"4", 4, PictureId(L"B4-4")},
        {7, L"2", L"1", L"10", 1, PictureId(L"B10-1")},
        {8, L"2", L"1", L"10", 2, PictureId(L"B10-2")},
        {9, L"2", L"2", L"3", 1, PictureId(L"H3-1")},
        {10, L"2", L"2", L"3", 2, PictureId(L"H3-2")},
        {11, L"2", L"2", L"2", 1, PictureId(L"H2-1")},
        {12, L"1", L"1", L"4", 1, PictureId(L"K1")},
        {13, L"2", L"1", L"2", 1, PictureId(L"M1-B2-1")}, // a picture of rebar mode 1 only
    };
    std::wstring sql = L"INSERT INTO gjzstype (id, gjtype, sidetype, zs, zstype, vectordiagramid) VALUES ";
    for (const Row& r : rows)
        sql += (r.id > 1 ? L", (" : L"(") + std::to_wstring(r.id) + L", '" + r.gjtype + L"', '" + r.side +
               L"', '" + r.zs + L"', " + std::to_wstring(r.zstype) + L", " + std::to_wstring(r.picture) +
               L")";
    return sql;
}

std::wstring SetRows()
{
    std::wstring sql = L"INSERT INTO gjsetupvectordiagram (zs, zstype, vectordiagramid) VALUES ";
    const wchar_t* const sets[][2] = {{L"2*2", L"1*1"}, {L"4*3", L"2*1"}, {L"4*3", L"1*1"},
                                      {L"2*3", L"1*1"}, {L"4*3", L"4*1"}, {L"10*3", L"1*1"}};
    bool first = true;
    for (const auto& s : sets)
    {
        const std::wstring name = std::wstring(s[0]) + L"/" + s[1];
        // 10*3 / 1*1 names a row without a picture
        const int id = PictureId(name) ? PictureId(name) : 999;
        sql += (first ? L"('" : L", ('") + std::wstring(s[0]) + L"', '" + s[1] + L"', " +
               std::to_wstring(id) + L")";
        first = false;
    }
    return sql;
}

// What the dialog shows of the active side: the combo's selected text, the thumbnails'
// names and the selected one's index.
struct SideView
{
    std::wstring limbs;
    Texts thumbs;
    int selected;
    bool operator==(const SideView& o) const
    {
        return limbs == o.limbs && thumbs == o.thumbs && selected == o.selected;
    }
};
void PrintTo(const SideView& v, std::ostream* os)
{
    *os << "limbs \"" << Utf8(v.limbs) << "\" thumbs {";
    for (const auto& t : v.thumbs)
        *os << Utf8(t) << " ";
    *os << "} selected " << v.selected;
}

SideView ViewOf(DialogDriver& d)
{
    SideView v;
    v.limbs = d.Text(IDC_COMBO_GB_LIMBS);
    GalleryDriver gallery = d.Gallery(IDC_GB_TYPELIST);
    for (int i = 0; i < gallery.Count(); ++i)
        v.thumbs.push_back(gallery.ParmValue(i, L"P"));
    v.selected = gallery.Selected();
    return v;
}

// The name of the picture the preview shows; "" when it shows none.
std::wstring PreviewOf(DialogDriver& d)
{
    auto* view = dynamic_cast<CVectorView*>(CWnd::FromHandlePermanent(d.Control(IDC_GB_PREVIEW)));
    if (!view || !view->GetDocument())
    {
        ADD_FAILURE() << "control 1049 is no schematic view";
        return L"";
    }
    for (const CDrawable* drawable : view->GetDocument()->GetDrawableObjs())
        if (drawable && drawable->IsKindOf(RUNTIME_CLASS(CTextParm)) &&
            static_cast<const CTextParm*>(drawable)->GetParmName() == L"P")
            return static_cast<const CTextParm*>(drawable)->GetText().GetString();
    return L"";
}

const Texts kB4 = {L"B4-2", L"B4-1", L"B4-4"}; // row order; the row of type 3 has no picture
const Texts kB2 = {L"B2-1", L"B2-2"};
const Texts kB10 = {L"B10-1", L"B10-2"};
const Texts kH3 = {L"H3-1", L"H3-2"};
} // namespace

class StirrupLimbs : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    std::unique_ptr<TestSystemData> sysData;

    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        for (const Picture& p : kPictures)
            sysData->AddGalleryDiagram(0, L"GJZS", 0, p.gangjinMode, L"",
                                       RectSchematic(100, 100, {{L"P", p.name}}));
        sysData->AddSQL(LimbTypeRows()).AddSQL(SetRows()).Create();
        project.WithStandardFloors().Create();
    }

    // Runs the launcher with the texts and what the user does; the result, and the texts
    // as the caller has them afterwards.
    int Run(CString& limbs, CString& types, const ScriptedUser::DialogAction& action)
    {
        ScriptedUser user;
        user.ExpectDialog(IDD_DIALOG_GJ_CHOOSE_GB, action);
        return SL_UIFunction::GetChoose_KuJinDlg(limbs, types);
    }
};

TEST_F(StirrupLimbs, OpensOnSideBWithTheSidesCountAndTypeAndOKUnchangedHandsThemBack)
{
    CString limbs = L"4*3", types = L"2*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(d.Caption(), L"箍筋类型选择");
                      EXPECT_EQ(d.ComboItems(IDC_COMBO_GB_LIMBS),
                                (Texts{L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}));
                      EXPECT_TRUE(d.IsChecked(IDC_RADIO_GB_B));
                      EXPECT_FALSE(d.IsChecked(IDC_RADIO_GB_H));
                      // type 2 is the first row of the four, not the second thumbnail
                      EXPECT_EQ(ViewOf(d), (SideView{L"4", kB4, 0}));
                      EXPECT_EQ(PreviewOf(d), L"4*3/2*1");
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"4*3"));
    EXPECT_EQ(types, CString(L"2*1"));
}

TEST_F(StirrupLimbs, TextsOfFewerThanTwoPiecesPresetTwoLimbsAndTypeOne)
{
    const wchar_t* const inputs[][2] = {{L"", L""}, {L"4", L"2"}, {L"4*", L"2*"}, {L"*", L"*"}};
    for (const auto& in : inputs)
    {
        CString limbs = in[0], types = in[1];
        EXPECT_EQ(Run(limbs, types,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(ViewOf(d), (SideView{L"2", kB2, 0}));
                          EXPECT_EQ(PreviewOf(d), L"2*2/1*1");
                          d.PressOK();
                      }),
                  1)
            << Utf8(std::wstring(in[0]));
        EXPECT_EQ(limbs, CString(L"2*2")) << Utf8(std::wstring(in[0]));
        EXPECT_EQ(types, CString(L"1*1")) << Utf8(std::wstring(in[0]));
    }
    // a piece that is no number counts 0: no item begins with "0", nothing is selected
    CString limbs = L"a*3", types = L"x*2";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(ViewOf(d), (SideView{L"", {}, -1}));
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"0*3"));
    EXPECT_EQ(types, CString(L"0*2"));
}

TEST_F(StirrupLimbs, PickingATypeTakesItsRowsTypeAndLooksThePreviewUp)
{
    CString limbs = L"4*3", types = L"2*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      GalleryDriver gallery = d.Gallery(IDC_GB_TYPELIST);
                      gallery.Click(1); // the second row carries type 1
                      EXPECT_EQ(PreviewOf(d), L"4*3/1*1");
                      EXPECT_EQ(gallery.Selected(), 1);
                      gallery.Click(2); // the row of type 3 has no picture: the third is type 4
                      EXPECT_EQ(PreviewOf(d), L"4*3/4*1");
                      gallery.ClickBeside(); // nothing picked: the type stays
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"4*3"));
    EXPECT_EQ(types, CString(L"4*1"));
}

TEST_F(StirrupLimbs, ATypeWithoutAThumbnailOpensWithNoneSelectedAndStays)
{
    CString limbs = L"4*3", types = L"3*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(ViewOf(d), (SideView{L"4", kB4, -1}));
                      EXPECT_EQ(PreviewOf(d), L""); // 4*3 / 3*1 has no picture
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(types, CString(L"3*1"));
}

TEST_F(StirrupLimbs, ANewLimbCountResetsBothTypes)
{
    CString limbs = L"4*3", types = L"2*2";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      d.SelectCombo(IDC_COMBO_GB_LIMBS, L"2");
                      EXPECT_EQ(ViewOf(d), (SideView{L"2", kB2, 0}));
                      // the preview waits for a type
                      EXPECT_EQ(PreviewOf(d), L"");
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"2*3"));
    EXPECT_EQ(types, CString(L"1*1"));

    limbs = L"4*3", types = L"2*2";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      d.SelectCombo(IDC_COMBO_GB_LIMBS, L"2");
                      d.Gallery(IDC_GB_TYPELIST).Click(1);
                      d.Click(IDC_RADIO_GB_H); // H's type was reset as well
                      EXPECT_EQ(ViewOf(d), (SideView{L"3", kH3, 0}));
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"2*3"));
    EXPECT_EQ(types, CString(L"2*1"));
}

TEST_F(StirrupLimbs, ACountOfOneFindsTheItemTen)
{
    CString limbs = L"1*3", types = L"2*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(ViewOf(d), (SideView{L"10", kB10, 1}));
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"1*3")); // the count stays until an item is picked
    EXPECT_EQ(types, CString(L"2*1"));

    limbs = L"12*3";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(ViewOf(d), (SideView{L"", {}, -1}));
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"12*3"));
}

TEST_F(StirrupLimbs, EachSideKeepsItsOwnCountAndType)
{
    CString limbs = L"4*3", types = L"2*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      d.Click(IDC_RADIO_GB_H);
                      EXPECT_FALSE(d.IsChecked(IDC_RADIO_GB_B));
                      EXPECT_EQ(ViewOf(d), (SideView{L"3", kH3, 0}));
                      d.Gallery(IDC_GB_TYPELIST).Click(1);
                      d.Click(IDC_RADIO_GB_B);
                      EXPECT_EQ(ViewOf(d), (SideView{L"4", kB4, 0}));
                      d.Click(IDC_RADIO_GB_H);
                      EXPECT_EQ(ViewOf(d), (SideView{L"3", kH3, 1}));
                      d.SelectCombo(IDC_COMBO_GB_LIMBS, L"2"); // H's count only
                      EXPECT_EQ(ViewOf(d), (SideView{L"2", {L"H2-1"}, 0}));
                      d.PressOK();
                  }),
              1);
    EXPECT_EQ(limbs, CString(L"4*2"));
    EXPECT_EQ(types, CString(L"1*1"));
}

TEST_F(StirrupLimbs, ThePicturesAreThoseOfTheProjectsRebarMode)
{
    ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                  CSLComponentManager::ProjectGangJinModeParm, L"1"),
              1);
    CString limbs = L"2*2", types = L"1*1";
    EXPECT_EQ(Run(limbs, types,
                  [](DialogDriver& d)
                  {
                      EXPECT_EQ(ViewOf(d), (SideView{L"2", {L"M1-B2-1"}, 0}));
                      EXPECT_EQ(PreviewOf(d), L"");
                      d.PressOK();
                  }),
              1);
}

TEST_F(StirrupLimbs, CancelTouchesNeitherText)
{
    const std::function<void(DialogDriver&)> cancels[] = {
        [](DialogDriver& d) { d.PressEscape(); },
        [](DialogDriver& d) { d.Close(); },
        [](DialogDriver& d)
        {
            d.SelectCombo(IDC_COMBO_GB_LIMBS, L"2");
            d.Gallery(IDC_GB_TYPELIST).Click(1);
            d.PressEscape();
        },
    };
    for (const auto& cancel : cancels)
    {
        CString limbs = L"4*3", types = L"2*1";
        EXPECT_EQ(Run(limbs, types, cancel), 0);
        EXPECT_EQ(limbs, CString(L"4*3"));
        EXPECT_EQ(types, CString(L"2*1"));
    }
}
