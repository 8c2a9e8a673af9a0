// Components entered with a section outline: the outline becomes a catalogue schematic
// (an axis-parallel rectangle or a circle of a type the catalogue has one for) with its
// sizes, or an own-drawn schematic stored in the project; the component's "VectorID" and
// "VectorID_Gj" name it by the run mode, and its schematic parameters are the view's.
//
// Invariants: the ids written are a stored pair (quantity id and its rebar twin) or a
// catalogue id; a component found by name never loses its data to an outline that gives
// no section; the schematic view is replaced after 49 sections on it.
#include "RegFixture.h"

#include "FreeWatch.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ComponentService/CZVUI_Context.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "VectorViewLib/CDrawable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

using zvtest::Rows;

namespace
{
// The service's view and its RegVector, as the service itself reaches them.
class RegProbe : public CRegGJ_GJInfo
{
public:
    // A pointer to member named through the derived class still has the base's member type. It
    // therefore passes the access check and applies to the service's own instance, which is no
    // RegProbe. The result is null between FinishReg and the next registration.
    static CVectorViewParm_Parms* View() { return Instance()->*(&RegProbe::m_pParmView); }
    // Draws one section of type 201 without entering a component, so a test can count sections
    // alone. The id of the schematic comes back in vectorId.
    static int Section(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int& vectorId)
    {
        return (Instance()->*(&RegProbe::RegVector))(_T("S"), 201, points, bulges, 0, vectorId);
    }
};

// There is one bulge per point, and it belongs to the segment from that point to the next. Zero is
// a straight segment and 1 or -1 a half circle, the sign giving the direction of turning.
struct Outline
{
    std::vector<std::pair<double, double>> points;
    std::vector<double> bulges;
};

// The rectangle is turned about its first corner, the origin. At 1 degree the second corner of a
// 600 by 400 one moves from (0, 400) to about (-7, 399.9), which is enough to make it an own
// section.
Outline Rect(double w, double h, double angleDeg = 0)
{
    const double a = angleDeg * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
    Outline o;
    // the first edge vertical: its length is h
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {0, h}, {w, h}, {w, 0}})
        o.points.emplace_back(x * c - y * s, x * s + y * c);
    o.bulges.assign(4, 0.0);
    return o;
}

// Without bulges every segment is straight. Given bulges must match the points in number, which is
// not checked here.
Outline Shape(std::vector<std::pair<double, double>> points, std::vector<double> bulges = {})
{
    if (bulges.empty())
        bulges.assign(points.size(), 0.0);
    return {std::move(points), std::move(bulges)};
}

const Outline kL = Shape({{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}});
} // namespace

class RegOutline : public RegFixture
{
protected:
    std::vector<int> hookCalls;
    // The hook is a plain function without a context argument, so it finds the running fixture
    // through this pointer. SetUp has to set it before a test registers the hook.
    static RegOutline* s_current;
    static int Hook(int comId)
    {
        s_current->hookCalls.push_back(comId);
        return 1;
    }
    void SetUp() override
    {
        RegFixture::SetUp();
        s_current = this;
    }

    // The result is that of the service, 1 or 0. The component's id comes back in comId, also when
    // a component found by name is refused its new section.
    int Register(const wchar_t* name, int comType, const Outline& outline, int& comId,
                 int floorId = FLOOR_ID_NONE)
    {
        AcArray<AcGePoint3d> points;
        AcArray<double> bulges;
        for (auto [x, y] : outline.points)
            points.append(AcGePoint3d(x, y, 0));
        for (double b : outline.bulges)
            bulges.append(b);
        return reg()->RegGJ_GJInfo(name, comType, 0, points, bulges, 0, comId, floorId);
    }
    // The component's schematic parameters: name to value, and the ids the rows bear.
    std::map<std::string, std::string> VRows(int comId, std::set<std::string>* ids = nullptr) const
    {
        std::map<std::string, std::string> out;
        for (const auto& row :
             Query("SELECT parmname, parmvalue, vectorid FROM vectorparms_comid WHERE comid = " +
                   std::to_string(comId)))
        {
            // For a name that occurs twice the first value is kept, while the ids are gathered
            // from all rows. A row left under another schematic's id is thus seen in the set.
            out.emplace(row[0], row[1]);
            if (ids)
                ids->insert(row[2]);
        }
        return out;
    }
};
RegOutline* RegOutline::s_current = nullptr;

TEST_F(RegOutline, AnOutlineBecomesTheCatalogueSectionOrAnOwnStoredPair)
{
    struct Case
    {
        const char* label;
        int comType;
        Outline outline;
        int runMode;
        std::string vectorId, vectorIdGj;       // stored; "own" for the project's first pair
        // These are only some of the expected rows. An empty map makes the note check look for
        // "B1", a dimension of the own sections.
        std::map<std::string, std::string> has; // schematic parameters among the rows
    };
    const std::map<std::string, std::string> none;
    // For a 201 the vertical side is H and the horizontal one B, whichever edge comes first: both
    // upright rectangles give H 400 and B 600. A 504 names the same sides B and A. A circle is two
    // points with a half circle between them each way: points 500 apart give D 500, or R 250 for a
    // 504. Small deviations, such as 1 degree, a bulge of 0.0002 or 0.999 for 1, already lead to
    // an own section.
    const Case cases[] = {
        {"rectangle 201",
         201,
         Rect(600, 400),
         0,
         "20101",
         "20101",
         {{"H", "400"}, {"B", "600"}, {"jbzj", "4C22"}}},
        {"rectangle, first edge horizontal",
         201,
         Shape({{100, 100}, {700, 100}, {700, 500}, {100, 500}}),
         0,
         "20101",
         "20101",
         {{"H", "400"}, {"B", "600"}}},
        {"rectangle 504: B and A", 504, Rect(600, 400), 0, "50401", "50401", {{"B", "400"}, {"A", "600"}}},
        {"rectangle in the rebar run",
         201,
         Rect(600, 400),
         1,
         "20101",
         "20101",
         {{"H", "400"}, {"B", "600"}}},
        {"rectangle turned by 1 degree", 201, Rect(600, 400, 1), 0, "own", "own", none},
        {"rectangle of 103, no catalogue one", 103, Rect(600, 400), 0, "own", "own", none},
        {"rectangle with a bulge of 0.0002", 201, Shape(Rect(600, 400).points, {0, 0.0002, 0, 0}), 0, "own",
         "own", none},
        {"circle 201", 201, Shape({{0, 0}, {500, 0}}, {1, 1}), 0, "20102", "20102", {{"D", "500"}}},
        {"circle turning the other way",
         201,
         Shape({{0, 0}, {0, 500}}, {-1, -1}),
         0,
         "20102",
         "20102",
         {{"D", "500"}}},
        {"circle 504: R", 504, Shape({{0, 0}, {500, 0}}, {1, 1}), 0, "50402", "50402", {{"R", "250"}}},
        {"circle of bulges 1 and 0.999", 201, Shape({{0, 0}, {500, 0}}, {1, 0.999}), 0, "own", "own", none},
        {"circle in the rebar run without twin", 201, Shape({{0, 0}, {500, 0}}, {1, 1}), 1, "own", "own",
         none},
        {"L outline", 201, kL, 0, "own", "own", none},
        {"L outline in the rebar run", 201, kL, 1, "own", "own", none},
        {"313 is a 302: no catalogue one", 313, Rect(600, 400), 0, "own", "own", none},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // The mode is set before each registration because it decides which id the schematic rows
        // bear. The last case sets it back to 0.
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        int comId = 0;
        ASSERT_EQ(Register(L"KZ1", c.comType, c.outline, comId), 1);
        // A component asked for as 313 is stored as a 302.
        EXPECT_EQ(Type(comId), std::to_string(c.comType == 313 ? 302 : c.comType));
        const bool own = c.vectorId == "own";
        // The first own pair of a project is numbered 10000000 for the quantity image and 10000001
        // for its twin. Both parameters are written in either run mode.
        const std::string sl = own ? "10000000" : c.vectorId, gj = own ? "10000001" : c.vectorIdGj;
        EXPECT_EQ(Parm(comId, "VectorID"), sl);
        EXPECT_EQ(Parm(comId, "VectorID_Gj"), gj);
        std::set<std::string> ids;
        // The own cases tell the modes apart here: the rows bear 10000000 in mode 0 and 10000001
        // in mode 1.
        const auto rows = VRows(comId, &ids);
        // the rows bear the id of the run mode's schematic
        EXPECT_EQ(ids, (std::set<std::string>{c.runMode == 0 ? sl : gj}));
        for (const auto& [name, value] : c.has)
            EXPECT_EQ(rows.count(name) ? rows.at(name) : "<none>", value) << name;
        if (own)
        {
            // Exactly one row in each table: a registration stores one pair and one link between
            // its halves.
            EXPECT_EQ(Query("SELECT vectorid, name FROM vectorgraph"), (Rows{{"10000000", "KZ1"}}));
            EXPECT_EQ(Query("SELECT vectorid FROM vectorgraph_graphics"), (Rows{{"10000001"}}));
            EXPECT_EQ(Query("SELECT vectorid, graphicsid FROM graphmap"), (Rows{{"10000000", "10000001"}}));
            EXPECT_TRUE(rows.count("B1") && rows.count("H1")) << "the own section's dimensions";
        }
        else
            EXPECT_TRUE(Query("SELECT vectorid FROM vectorgraph").empty());
        // The note holds each name followed by "$". The map is sorted, so the name looked for is
        // "B" for a 201 rectangle and "A" for a 504.
        EXPECT_NE(Note(comId).find(c.has.empty() ? "B1$" : c.has.begin()->first + "$"), std::string::npos)
            << Note(comId);
        // The view is released and the tables are emptied so that the next case starts anew.
        // Otherwise "KZ1" could be found instead of inserted, and the next own pair would not get
        // the first ids.
        reg()->FinishReg();
        Exec(L"DELETE FROM components; DELETE FROM comparmsset_comid; DELETE FROM vectorparms_comid; "
             L"DELETE FROM vectorgraph; DELETE FROM vectorgraph_graphics; DELETE FROM graphmap");
    }
}

TEST_F(RegOutline, AFoundComponentTakesTheNewSectionDropsItsOwnRebarAndCallsTheHook)
{
    const int comId = Existing(201, 1, L"KZ1");
    const BYTE image[] = {1, 2, 3};
    // The component needs a stored rebar image beforehand, or the later check that it is gone
    // would prove nothing. The 3 is the image's length in bytes.
    ASSERT_EQ(CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(comId, image, 3), 1);
    CGJ_UIControl::RegistCallBackFun(&Hook);
    int found = 0;
    ASSERT_EQ(Register(L"KZ1", 201, kL, found), 1);
    EXPECT_EQ(found, comId);
    EXPECT_EQ(Parm(comId, "VectorID"), "10000000");
    EXPECT_TRUE(Query("SELECT comid FROM owngangjinvector").empty());
    // The hook is called once, with the id of the component found.
    EXPECT_EQ(hookCalls, std::vector<int>{comId});
}

// Types 201 and 204 share a family, in which a name may stand only once across types. The suffix
// is added until the name is free: "KZ2" and "KZ2_zv" are both taken, so the result is
// "KZ2_zv_zv".
TEST_F(RegOutline, ANameThatClashesInItsFamilyIsEnteredWithZv)
{
    Existing(204, 1, L"KZ1");
    Existing(204, 1, L"KZ2");
    Existing(204, 1, L"KZ2_zv");
    Existing(302, 1, L"KZ3"); // another family: no clash
    int comId = 0;
    ASSERT_EQ(Register(L"KZ1", 201, Rect(600, 400), comId), 1);
    EXPECT_EQ(Name(comId), "KZ1_zv");
    ASSERT_EQ(Register(L"KZ2", 201, Rect(600, 400), comId), 1);
    EXPECT_EQ(Name(comId), "KZ2_zv_zv");
    ASSERT_EQ(Register(L"KZ3", 201, Rect(600, 400), comId), 1);
    EXPECT_EQ(Name(comId), "KZ3");
}

TEST_F(RegOutline, AnOutlineWithoutSectionDeletesOnlyAComponentItInserted)
{
    // Three points on one line enclose no area.
    const Outline flat = Shape({{0, 0}, {600, 0}, {300, 0}});
    // Four points as for a rectangle, but the corners coincide in pairs: 600 wide and 0 high.
    const Outline noSide = Shape({{0, 0}, {0, 0}, {600, 0}, {600, 0}});
    for (const Outline* outline : {&flat, &noSide})
    {
        SCOPED_TRACE(outline == &flat ? "flat" : "a rectangle without height");
        int comId = 0;
        EXPECT_EQ(Register(L"KZ9", 201, *outline, comId), 0);
        // The component was new, so the failed registration has to take back its row and its
        // parameters. Nothing named "KZ9" may be left over.
        EXPECT_TRUE(Query("SELECT id FROM components WHERE comname = 'KZ9'").empty());
        EXPECT_EQ(Count("comparmsset_comid", comId), 0u);
    }

    const int kept = Existing(201, 1, L"KZ1");
    // The value is written straight into the table, so the comparison below also covers one that
    // registration did not put there.
    Exec((L"UPDATE comparmsset_comid SET parmvalue = 'C50' WHERE parmname = 'hntdj' AND comid = " +
          std::to_wstring(kept))
             .c_str());
    const Rows before = ParmRows(kept);
    int comId = 0;
    EXPECT_EQ(Register(L"KZ1", 201, flat, comId), 0);
    // The call fails, yet the caller still learns which component bears the name.
    EXPECT_EQ(comId, kept);
    EXPECT_EQ(ParmRows(kept), before) << "the component found keeps its data";
    EXPECT_EQ(Parm(kept, "hntdj"), "C50");
}

TEST_F(RegOutline, AnotherFloorMustHaveADrawing)
{
    project.AddFloor(9, L"无图", L"", 9);
    int comId = 0;
    // The outline is a good one, so the refusal comes from the floor alone, and it leaves no
    // component behind. The same outline is accepted on floor 2 and stored with that floor's id.
    EXPECT_EQ(Register(L"KZ1", 201, Rect(600, 400), comId, 9), 0);
    EXPECT_TRUE(Query("SELECT id FROM components").empty());
    ASSERT_EQ(Register(L"KZ1", 201, Rect(600, 400), comId, 2), 1);
    EXPECT_EQ(Query("SELECT floorid FROM components WHERE id = " + std::to_string(comId)), (Rows{{"2"}}));
}

TEST_F(RegOutline, TheViewIsReplacedOnThe50thAndThe99thSection)
{
    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    for (auto [x, y] : Rect(600, 400).points)
        points.append(AcGePoint3d(x, y, 0)), bulges.append(0.0);
    // The counts below need a view on which no section has been drawn yet.
    CVectorViewParm_Parms* first = RegProbe::View();
    ASSERT_NE(first, nullptr);
    int vectorId = 0;
    {
        // The watch records when the given address is freed. It ends with this block, before the
        // second view gets a watch of its own.
        zvtest::FreeWatch watch({first});
        for (int call = 1; call <= 49; ++call)
            ASSERT_EQ(RegProbe::Section(points, bulges, vectorId), 1);
        EXPECT_TRUE(watch.Freed().empty()) << "49 sections on the first view";
        ASSERT_EQ(RegProbe::Section(points, bulges, vectorId), 1);
        EXPECT_EQ(watch.Freed(), std::vector<const void*>{first}) << "the 50th";
    }
    CVectorViewParm_Parms* second = RegProbe::View();
    // The replacement comes before the drawing: the size of the 50th section is already on the new
    // view. Done the other way round, that section would be lost with the old view.
    EXPECT_EQ(second->GetParmValue(_T("H")), CString(_T("400"))) << "the 50th was drawn on the new view";
    zvtest::FreeWatch watch({second});
    // The new view counts from its own first section. Sections 50 to 98 are 49 again, so the 99th
    // is drawn on a third view.
    for (int call = 51; call <= 98; ++call)
        ASSERT_EQ(RegProbe::Section(points, bulges, vectorId), 1);
    EXPECT_TRUE(watch.Freed().empty());
    ASSERT_EQ(RegProbe::Section(points, bulges, vectorId), 1);
    EXPECT_EQ(watch.Freed(), std::vector<const void*>{second}) << "the 99th";
    EXPECT_EQ(vectorId, 20101);
}

TEST_F(RegOutline, FinishRegReleasesTheViewAndTheNextRegistrationMakesOne)
{
    CVectorViewParm_Parms* view = RegProbe::View();
    zvtest::FreeWatch watch({view});
    reg()->FinishReg();
    EXPECT_EQ(watch.Freed(), std::vector<const void*>{view});
    // The pointer is cleared along with the release. The next registration relies on this null to
    // know that it must make a view.
    EXPECT_EQ(RegProbe::View(), nullptr);
    int comId = 0;
    ASSERT_EQ(Register(L"KZ1", 201, Rect(600, 400), comId), 1);
    EXPECT_NE(RegProbe::View(), nullptr);
    EXPECT_EQ(VParm(comId, "H"), "400");
}

namespace
{
// The open polyline has the segments 300, 400 and 300, and closing it adds the edge of 400 back to
// the start. The bulge of 0.5 sits on the second vertex, so the 400 between (300, 0) and (300,
// 400) is an arc.
std::unique_ptr<AcDbPolyline> Rebar(bool closed)
{
    auto polyline = std::make_unique<AcDbPolyline>();
    const AcGePoint2d points[] = {{0, 0}, {300, 0}, {300, 400}, {0, 400}};
    for (unsigned int i = 0; i < 4; ++i)
        polyline->addVertexAt(i, points[i], i == 1 ? 0.5 : 0.0);
    polyline->setClosed(closed);
    return polyline;
}

// The texts of the stored document, sorted.
std::vector<std::wstring> StoredTexts(CMemFile& file)
{
    // The document is read back from the bytes written, so the check covers storing as well as
    // drawing. Sorting makes the result independent of the order of the objects, and equal texts
    // stay separate entries.
    CGraphicDocument document;
    EXPECT_EQ(document.OpenDocument(&file), 1);
    std::vector<std::wstring> texts;
    for (CDrawable* d : document.GetDrawableObjs())
        if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            texts.push_back(static_cast<CTextParm*>(d)->GetText().GetString());
    std::sort(texts.begin(), texts.end());
    return texts;
}
} // namespace

TEST(RegOwnRebar, TheShortFormsWriteTheSegmentLengthsAndEmptyBends)
{
    // The host session is made before the service is reached and, being declared first, outlives
    // the polylines and files.
    zvtest::HostSession host;
    CRegGJ_GJInfo* reg = CRegGJ_GJInfo::Instance();
    {
        CMemFile out;
        // three segments, the second an arc: its text is the straight distance
        ASSERT_NE(reg->BuildOwnGanJinVector(Rebar(false).get(), &out), 0);
        // The arc is written as 400.000, its chord, although the curve itself is longer. The exact
        // list also shows that the empty bends add no text.
        EXPECT_EQ(StoredTexts(out), (std::vector<std::wstring>{L"300.000", L"300.000", L"400.000"}));
    }
    {
        CMemFile out;
        ASSERT_NE(reg->BuildOwnGanJinVector(Rebar(true).get(), &out), 0);
        EXPECT_EQ(StoredTexts(out),
                  (std::vector<std::wstring>{L"300.000", L"300.000", L"400.000", L"400.000"}));
    }
    {
        CStringArray segments;
        for (const wchar_t* t : {L"a", L"b", L"c"})
            segments.Add(t);
        CMemFile out;
        // The texts given take the place of the measured lengths, one for each of the three
        // segments.
        ASSERT_NE(reg->BuildOwnGanJinVector(Rebar(false).get(), segments, &out), 0);
        EXPECT_EQ(StoredTexts(out), (std::vector<std::wstring>{L"a", L"b", L"c"}));
        CStringArray none;
        // An empty list is refused; the form does not fall back on measured lengths.
        EXPECT_EQ(reg->BuildOwnGanJinVector(Rebar(false).get(), none, &out), 0);
    }
}

TEST(RegOwnRebar, EveryFormRefusesANullOutlineOrFile)
{
    zvtest::HostSession host;
    CRegGJ_GJInfo* reg = CRegGJ_GJInfo::Instance();
    CStringArray segments, bends;
    segments.Add(L"a");
    CMemFile out;
    const auto rebar = Rebar(false);
    EXPECT_EQ(reg->BuildOwnGanJinVector(nullptr, &out), 0);
    EXPECT_EQ(reg->BuildOwnGanJinVector(rebar.get(), nullptr), 0);
    EXPECT_EQ(reg->BuildOwnGanJinVector(nullptr, segments, &out), 0);
    EXPECT_EQ(reg->BuildOwnGanJinVector(rebar.get(), segments, nullptr), 0);
    EXPECT_EQ(reg->BuildOwnGanJinVector(nullptr, segments, bends, &out), 0);
    EXPECT_EQ(reg->BuildOwnGanJinVector(rebar.get(), segments, bends, nullptr), 0);
    // The same file went into all three calls with a null outline and is still empty, so the
    // arguments are checked before anything is written.
    EXPECT_EQ(out.GetLength(), 0u);
}
