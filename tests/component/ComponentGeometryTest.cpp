// Schematic geometry. Invariants: a section description gives a closed outline in its
// own plane (the XY plane when its edges give none; always the XY plane for the own rebar
// schematic); the named edges of a schematic image join into one outline only when every
// name matched exactly once, joined by the ends that meet; every drawable taken from an
// image belongs to exactly one owner (the caller, or the view for polylines), the matched
// lines and arcs to none; a catalogue schematic keeps the form asked for when its message
// lists it.
#include "ComponentFixture.h"

#include "ScriptedUser.h"
#include "TestLogs.h"
#include "TestSections.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <cmath>
#include <memory>
#include <set>

using zvtest::Rows;
using zvtest::Vertex;
using zvtest::Vertices;

namespace
{
constexpr double kPi = 3.14159265358979323846;
const Gdiplus::Color kGreen(0xFF008000);

void ExpectVertices(const AcDbPolyline* pl, const std::vector<Vertex>& expected)
{
    // The assertion leaves this helper before a null outline is dereferenced; the calling test
    // goes on.
    ASSERT_NE(pl, nullptr);
    EXPECT_TRUE(pl->isClosed());
    zvtest::ExpectVertices(Vertices(*pl), expected);
}

// A VectorInfo of one build item (kind JM: the section) with the edges, named by names.
CString Info(const wchar_t* edges, const wchar_t* names = L"A1|", const wchar_t* kind = L"JM")
{
    return zvtest::SectionInfoText(edges, L"0", names, kind);
}

std::unique_ptr<CZVVectorEntityInfo> Description(const CString& info)
{
    // The result of the read is not checked, so that a test can also pass text that is no vector
    // info and get an object with nothing usable in it.
    auto d = std::make_unique<CZVVectorEntityInfo>();
    d->ReadFromDataSet(info);
    return d;
}

zvtest::Image DescriptionImage(const CString& info)
{
    // The text is read into an object and written out again, so the catalogue entry holds the same
    // binary form that the library itself writes. The buffer comes from new[] and is freed once
    // its bytes are copied.
    auto d = Description(info);
    unsigned char* bytes = nullptr;
    long length = 0;
    d->WriteToBuffer(bytes, length);
    zvtest::Image image(bytes, bytes + length);
    delete[] bytes;
    return image;
}

// A circle in the YZ plane.
CString TiltedCircle()
{
    // The fields are centre, normal and radius: the normal (1,0,0) tilts the circle out of the XY
    // plane, and the radius is 100.
    return Info(L"CIRCLE|0,0,0;1,0,0;100;");
}
// The corners are given in B and H, so the outline takes its size from the component's values: B =
// 300 and H = 500 put the third corner at (300,500).
const wchar_t* const kRectangle = L"LINE|0,0,0;B,0,0;&LINE|B,0,0;B,H,0;&LINE|B,H,0;0,H,0;&LINE|0,H,0;0,0,0;";

void Free(CArray<CDrawable*>& out)
{
    // Meant only for drawables that were handed to the caller; those still held by a view or
    // document would be deleted twice.
    for (CDrawable* d : out)
        delete d;
    out.RemoveAll();
}

std::vector<std::wstring> Texts(const CArray<CDrawable*>& out)
{
    std::vector<std::wstring> texts;
    // Parameter texts count as well, because IsKindOf also accepts derived classes. The order is
    // that of the array.
    for (CDrawable* d : out)
        if (d->IsKindOf(RUNTIME_CLASS(CText)))
            texts.push_back(static_cast<CText*>(d)->GetText().GetString());
    return texts;
}
} // namespace

// Adds a section type with two schematics to the system data: 29901 is the rectangle in B and H,
// 29902 the tilted circle. Tests that need a schematic without a description use the id 29903,
// which is not filed here.
class ComponentGeometry : public ComponentFixture
{
protected:
    static constexpr int kSectionType = 299;
    static constexpr int kSectionVector = 29901;

    void Customise(zvtest::TestSystemData& data) override
    {
        // Both schematics are drawn as the same 300 by 500 rectangle. Only the entity info
        // attached to them differs, so a test that sees a circle knows the outline came from the
        // description and not from the drawing.
        data.AddQuantitySchematic(kSectionVector, kSectionType, zvtest::RectSchematic(300, 500, {}));
        data.SetEntityInfo(kSectionVector, DescriptionImage(Info(kRectangle, L"A|B|C|D|")));
        data.AddQuantitySchematic(29902, kSectionType, zvtest::RectSchematic(300, 500, {}));
        data.SetEntityInfo(29902, DescriptionImage(TiltedCircle()));
        // catalogue messages: the forms of a catalogue schematic
        data.AddSQL(L"INSERT INTO csfvectordiagram (id, comtype, valuevectorid, Msg) VALUES "
                    L"(901, 1206, 120601, '##120601|120602'), (902, 1206, 120603, ''), "
                    L"(903, 1206, 120604, '120605|##|120606|')");
    }

    CGJ_UIControl* ui() { return CGJ_UIControl::Instance(); }

    // A component of the section type whose schematic is the section above, with its
    // schematic values B and H and the parameter rows given.
    int SectionComponent(int comId, int floorId, const wchar_t* name, const wchar_t* b, const wchar_t* h)
    {
        const std::wstring id = std::to_wstring(comId);
        Exec((L"INSERT INTO components (id, comtype, floorid, comname) VALUES (" + id + L", 299, " +
              std::to_wstring(floorId) + L", '" + name + L"')")
                 .c_str());
        // This row ties the component to its schematic. A component without it is still found by
        // name but gives no outline, as the last part of
        // ADrawnComponentGivesItsSectionWithItsValues shows.
        Exec((L"INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype) VALUES (" + id +
              L", 299, 'VectorID', '29901', 1)")
                 .c_str());
        // B and H are filed for this component and this schematic, so two components sharing 29901
        // can have sections of different size.
        Exec((L"INSERT INTO vectorparms_comid (comid, vectorid, datatype, parmname, parmvalue) VALUES (" +
              id + L", 29901, 2, 'B', '" + b + L"'), (" + id + L", 29901, 2, 'H', '" + h + L"')")
                 .c_str());
        return comId;
    }
};

TEST_F(ComponentGeometry, ASectionDescriptionGivesItsClosedOutlineInItsPlane)
{
    struct Case
    {
        const char* what;
        CString info; // "" for no description at all
        std::vector<Vertex> vertices;
        AcGeVector3d normal;
    };
    // In the first case the middle point is (300,0,0). The vectors from it to its neighbours are
    // (-300,0,0) and (0,500,0), whose cross product points along -Z, although the outline runs
    // counter-clockwise seen from above. A circle becomes two vertices a diameter apart, each with
    // bulge 1, a half circle.
    const Case cases[] = {
        // the plane through the first three points, as the host's three-point plane (its
        // origin the middle point) gives it
        {"four lines",
         Info(L"LINE|0,0,0;300,0,0;&LINE|300,0,0;300,500,0;&LINE|300,500,0;0,500,0;&LINE|0,500,0;0,0,0;"),
         {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {0, 500, 0}},
         -AcGeVector3d::kZAxis},
        // two points span no plane: the outline lies in the XY plane
        {"two lines give no normal",
         Info(L"LINE|0,0,0;300,0,0;&LINE|300,0,0;0,0,0;"),
         {{0, 0, 0}, {300, 0, 0}},
         AcGeVector3d::kZAxis},
        {"a circle", Info(L"CIRCLE|0,0,0;0,0,1;250;"), {{250, 0, 1}, {-250, 0, 1}}, AcGeVector3d::kZAxis},
        // a count below 1 repeats no group
        {"a repeated group, N 0",
         Info(L"LINE|0,0,0;0,0,0;&XHN|100*>N,50*<N,0;|"),
         {{0, 0, 0}},
         AcGeVector3d::kZAxis},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto d = Description(c.info);
        // The pointer starts as its own address, which is not null and no polyline, so a call that
        // leaves it alone can't pass unnoticed. The result must be asserted before the unique_ptr
        // takes the pointer, or a failed call would lead to deleting this value.
        AcDbPolyline* outline = reinterpret_cast<AcDbPolyline*>(&outline); // a value to overwrite
        ASSERT_EQ(ui()->GetVectorInfo_PolyLine(d.get(), outline), 1);
        std::unique_ptr<AcDbPolyline> owned(outline);
        ExpectVertices(outline, c.vertices);
        EXPECT_TRUE(outline->normal().isEqualTo(c.normal));
    }
}

// The count is written as the expression 1+2 and must be evaluated to 3. ">N" counts up from 1 and
// "<N" counts down from 3, so x runs 100, 200, 300 while y runs 150, 100, 50.
TEST_F(ComponentGeometry, ARepeatedGroupTakesItsCountFromTheDescription)
{
    // N = 3 in the fourth dimension field: (100,150), (200,100), (300,50) after the start
    auto d = Description(zvtest::SectionInfoText(L"LINE|0,0,0;0,0,0;&XHN|100*>N,50*<N,0;|", L"1+2"));
    AcDbPolyline* outline = nullptr;
    ASSERT_EQ(ui()->GetVectorInfo_PolyLine(d.get(), outline), 1);
    std::unique_ptr<AcDbPolyline> owned(outline);
    ExpectVertices(outline, {{0, 0, 0}, {100, 150, 0}, {200, 100, 0}, {300, 50, 0}});
}

TEST_F(ComponentGeometry, WithoutASectionEntryThereIsNoOutline)
{
    // Three ways to have no section: no description object, text that can't be read as one, and a
    // readable description whose only build item is of another kind than JM.
    const std::unique_ptr<CZVVectorEntityInfo> none[] = {
        nullptr,
        Description(L"not a vector info"),
        Description(Info(kRectangle, L"A1|", L"hzxx")),
    };
    for (const auto& d : none)
    {
        AcDbPolyline* outline = reinterpret_cast<AcDbPolyline*>(&outline);
        EXPECT_EQ(ui()->GetVectorInfo_PolyLine(d.get(), outline), 0);
        // On failure this function sets the outline to null, unlike GetVector_PolyLine_Drawables,
        // which leaves the caller's pointer as it was.
        EXPECT_EQ(outline, nullptr);
    }
}

TEST_F(ComponentGeometry, ATiltedSectionKeepsItsPlaneButTheOwnRebarOutlineLiesFlat)
{
    // The same description is read twice: directly, where the normal follows the circle, and then
    // through a component with schematic 29902, where the outline is laid into the XY plane.
    auto d = Description(TiltedCircle());
    AcDbPolyline* outline = nullptr;
    ASSERT_EQ(ui()->GetVectorInfo_PolyLine(d.get(), outline), 1);
    std::unique_ptr<AcDbPolyline> owned(outline);
    EXPECT_TRUE(outline->normal().isEqualTo(AcGeVector3d(1, 0, 0)));

    // A component of the tilted section with its cover of the global kind.
    Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (502, 299, 1, 'Z2')");
    Exec(L"INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype) VALUES "
         L"(502, 299, 'VectorID', '29902', 1), (502, 299, 'bhc', '20', 7)");
    // The outputs start with values that can't be right results, so each check below proves that
    // the call wrote them.
    double cover = -1;
    void* image = &cover;
    long length = -1;
    outline = nullptr;
    // The result follows the outline: it is 1 here although the component has no rebar schematic
    // of its own.
    EXPECT_EQ(ui()->GetOwnGanJinVectorInfo(502, cover, outline, image, length), 1);
    owned.reset(outline);
    EXPECT_EQ(cover, 20);
    EXPECT_EQ(image, nullptr); // it has no own rebar schematic
    EXPECT_EQ(length, 0);
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->normal().isEqualTo(AcGeVector3d::kZAxis));
    // the circle's two halves, 200 apart, flat in the XY plane
    const std::vector<Vertex> v = Vertices(*outline);
    // The vertices are the ends of a diameter, 2 * 100 = 200 apart. Only their distance is
    // checked, since where they lie on the flat circle is not part of the rule.
    ASSERT_EQ(v.size(), 2u);
    AcGePoint3d a, b;
    outline->getPointAt(0, a);
    outline->getPointAt(1, b);
    EXPECT_NEAR(a.distanceTo(b), 200, 1e-6);
    EXPECT_EQ(a.z, b.z);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 = tan(180 deg / 4) means a half
    // circle.
    EXPECT_EQ(v[0].bulge, 1);
    EXPECT_EQ(v[1].bulge, 1);
}

TEST_F(ComponentGeometry, WithoutASectionTheCoverAndTheOwnRebarSchematicAreStillGiven)
{
    Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (501, 299, 1, 'Z1')");
    // a schematic without description; the cover of the global kind comes first
    Exec(L"INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue, parmtype) VALUES "
         L"(501, 299, 'VectorID', '29903', 1), (501, 299, 'bhc', '25', 1), (501, 299, 'bhc', '30', 7)");
    // Any valid image will do; it is only compared byte for byte with what comes back.
    const zvtest::Image rebar = zvtest::RectSchematic(10, 10, {});
    ASSERT_EQ(
        CAccessProject_OwnGangjinVectorTable().SetOwnGangJinVector(501, rebar.data(), (long)rebar.size()), 1);
    double cover = -1;
    void* image = nullptr;
    long length = -1;
    AcDbPolyline* outline = reinterpret_cast<AcDbPolyline*>(&outline);
    // The result is 0 because there is no outline, yet the cover and the rebar schematic are
    // filled in. A caller must therefore look at the image pointer and free it even after a 0.
    EXPECT_EQ(ui()->GetOwnGanJinVectorInfo(501, cover, outline, image, length), 0);
    EXPECT_EQ(outline, nullptr);
    // The row with parmtype 7 wins over the one with parmtype 1, although the latter, with 25, was
    // inserted first.
    EXPECT_EQ(cover, 30);
    ASSERT_EQ(length, (long)rebar.size());
    EXPECT_EQ(zvtest::Image(static_cast<BYTE*>(image), static_cast<BYTE*>(image) + length), rebar);
    // The image was allocated for the caller, who frees it as an array of BYTE; deleting it
    // through the void pointer would be undefined.
    delete[] static_cast<BYTE*>(image);
}

TEST_F(ComponentGeometry, AComponentWithoutCoverIsLoggedAndGivesNothing)
{
    // The log is emptied first, so that the message found at the end can only come from this test.
    ZVERROR::Clear();
    // This component has a complete section, so the missing cover alone is the reason for the
    // empty result.
    SectionComponent(503, 1, L"Z3", L"300", L"500");
    double cover = -1;
    AcDbPolyline* outline = reinterpret_cast<AcDbPolyline*>(&outline);
    void* image = &cover;
    long length = -1;
    EXPECT_EQ(ui()->GetOwnGanJinVectorInfo(503, cover, outline, image, length), 0);
    // All outputs are reset from their start values, and the outline stays null even though the
    // section could have given one.
    EXPECT_EQ(cover, 0);
    EXPECT_EQ(outline, nullptr);
    EXPECT_EQ(image, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(zvtest::Traced(_T("CGJ_UIControl::GetOwnGanJinVectorInfo::获取bhc失败!ComID:503."), 100));
}

TEST_F(ComponentGeometry, ADrawnComponentGivesItsSectionWithItsValues)
{
    // The same name is used on two floors with different sizes, so both the id and the vertices
    // show which component was picked.
    SectionComponent(511, 2, L"Z1", L"300", L"500");
    SectionComponent(512, 1, L"Z1", L"400", L"600");
    // Floor 2 is made current, so the case with FLOOR_ID_NONE must find 511; finding 512 would
    // mean that floor 1 was taken instead.
    ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(2), 1);
    struct Case
    {
        const char* what;
        const wchar_t* name;
        int floorId;
        int result, comId;
        std::vector<Vertex> vertices;
    };
    const Case cases[] = {
        {"the current floor",
         L"Z1",
         FLOOR_ID_NONE,
         1,
         511,
         {{0, 0, 0}, {300, 0, 0}, {300, 500, 0}, {0, 500, 0}}},
        {"another floor", L"Z1", 1, 1, 512, {{0, 0, 0}, {400, 0, 0}, {400, 600, 0}, {0, 600, 0}}},
        {"no such name", L"Z9", 1, 0, -1, {}},
        {"not on that floor", L"Z1", 3, 0, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcDbPolyline* outline = nullptr;
        // 7 is no component of this test: a failed lookup has to replace it with -1.
        int comId = 7;
        EXPECT_EQ(ui()->GetGJDrawVectorPolyLine(kSectionType, c.name, outline, comId, c.floorId), c.result);
        // Ownership is taken before the checks, so the outline is freed whatever they find.
        std::unique_ptr<AcDbPolyline> owned(outline);
        EXPECT_EQ(comId, c.comId);
        if (c.result)
            ExpectVertices(outline, c.vertices);
        else
            EXPECT_EQ(outline, nullptr);
    }
    // A component of the type whose schematic has no section: found, but no outline.
    Exec(L"INSERT INTO components (id, comtype, floorid, comname) VALUES (513, 299, 1, 'Z5')");
    AcDbPolyline* outline = nullptr;
    int comId = 0;
    EXPECT_EQ(ui()->GetGJDrawVectorPolyLine(kSectionType, L"Z5", outline, comId, 1), 0);
    // The id is set although the result is 0. This tells a component without a section from an
    // unknown name, which gives -1.
    EXPECT_EQ(comId, 513);
    EXPECT_EQ(outline, nullptr);
}

// ---- the named edges of a schematic image ----

namespace
{
// One schematic with the names to look for, and what must come back. The draw function makes new
// drawables on each call, because the document it adds them to takes them over.
struct EdgeCase
{
    const char* what;
    const wchar_t* names; // of the description, "|" after each
    std::function<void(CGraphicDocument&)> draw;
    int result;
    std::vector<Vertex> vertices;
    std::vector<std::wstring> outTexts; // the texts handed to the caller
    // Counts more than the texts: for Rectangle it is 4, the two texts, the unnamed line and the
    // circle. The matched edges are missing from it even when no outline results.
    size_t outCount;                    // everything handed to the caller
};

void Rectangle(CGraphicDocument& doc)
{
    // Eight drawables in all, which the tests on whole images count on. The texts stand before and
    // after the edges to show that the order of what is handed out is kept.
    doc.AddDrawable(new CText(CGePoint2d(0, -50), L"before", 10, kGreen));
    doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(100, 0), kGreen, L"A"));
    // The half circle around (100,50) with radius 50 runs from (100,0) to (100,100), so it joins A
    // to C and gives bulge 1.
    doc.AddDrawable(new CArc(CGePoint2d(100, 50), 50, -kPi / 2, kPi / 2, kGreen, L"B"));
    doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(50, 50), kGreen)); // unnamed
    doc.AddDrawable(new CLine(CGePoint2d(100, 100), CGePoint2d(0, 100), kGreen, L"C"));
    doc.AddDrawable(new CLine(CGePoint2d(0, 100), CGePoint2d(0, 0), kGreen, L"D"));
    // The circle bears the name of an edge. If it counted as a match, A would be found twice and
    // no outline would result.
    doc.AddDrawable(new CCircle(CGePoint2d(50, 50), 5, kGreen, L"A")); // a circle is no edge
    doc.AddDrawable(new CText(CGePoint2d(0, 150), L"after", 10, kGreen));
}

CPLine* Square(const wchar_t* a, const wchar_t* b, const wchar_t* c, const wchar_t* d, double x = 0)
{
    auto* pl = new CPLine;
    // A name given to a vertex belongs to the edge that starts there, as does the bulge: b names
    // the bent edge from (x+100,0) to (x+100,100).
    pl->AddVertex(CGePoint2d(x, 0), 0, a);
    pl->AddVertex(CGePoint2d(x + 100, 0), 0.5, b);
    pl->AddVertex(CGePoint2d(x + 100, 100), 0, c);
    pl->AddVertex(CGePoint2d(x, 100), 0, d);
    return pl;
}

// Lines and arcs may be drawn against the direction in which the names run. Named D, C, B, A, line
// D ends at (0,0) where the next outline edge C ends at (0,100), so the end points become the
// vertices and the arc, now run backwards, changes its bulge from 1 to -1.
const EdgeCase kEdgeCases[] = {
    {"lines and an arc named in order: begin points",
     L"A|B|C|D|",
     Rectangle,
     1,
     {{0, 0, 0}, {100, 0, 1}, {100, 100, 0}, {0, 100, 0}},
     {L"before", L"after"},
     4},
    {"named in reverse: end points, bulges negated",
     L"D|C|B|A|",
     Rectangle,
     1,
     {{0, 0, 0}, {0, 100, 0}, {100, 100, -1}, {100, 0, 0}},
     {L"before", L"after"},
     4},
    // closed by a line; joined by its end, the bulge negated: tan(20 deg / 4), never the
    // reflex arc
    {"an arc over angle 0 takes the short way",
     L"R|S|",
     [](CGraphicDocument& doc)
     {
         // The arc runs from 350 to 10 degrees, a sweep of 20. Taking the difference of the angles
         // without crossing 0 would give 340 degrees and a bulge of about 11.4 instead of 0.087. S
         // starts at the arc's end, so the two only join in sequence when run from end to start.
         doc.AddDrawable(new CArc(CGePoint2d(0, 0), 100, 350 * kPi / 180, 10 * kPi / 180, kGreen, L"R"));
         doc.AddDrawable(new CLine(
             CGePoint2d(100 * std::cos(10 * kPi / 180), 100 * std::sin(10 * kPi / 180)),
             CGePoint2d(100 * std::cos(10 * kPi / 180), -100 * std::sin(10 * kPi / 180)), kGreen, L"S"));
     },
     1,
     {{100 * std::cos(10 * kPi / 180), 100 * std::sin(10 * kPi / 180), -std::tan(20 * kPi / 180 / 4)},
      {100 * std::cos(10 * kPi / 180), -100 * std::sin(10 * kPi / 180), 0}},
     {},
     0},
    {"the edges of a polyline, which stays in the view",
     L"A|B|C|D|",
     [](CGraphicDocument& doc)
     {
         // A single polyline carries all four names, so its own vertices and the bulge 0.5 on B go
         // into the outline. It is not handed out, which leaves the label as the only drawable for
         // the caller.
         doc.AddDrawable(Square(L"A", L"B", L"C", L"D"));
         doc.AddDrawable(new CText(CGePoint2d(0, 150), L"label", 10, kGreen));
     },
     1,
     {{0, 0, 0}, {100, 0, 0.5}, {100, 100, 0}, {0, 100, 0}},
     {L"label"},
     1},
    {"a name in two polylines gives three borders for two names",
     L"A|B|",
     [](CGraphicDocument& doc)
     {
         // A is found in both squares and B in the first, three matches for two names. Neither
         // polyline goes to the caller, hence the count of 0.
         doc.AddDrawable(Square(L"A", L"B", L"", L""));
         doc.AddDrawable(Square(L"A", L"", L"", L"", 500));
     },
     0,
     {},
     {},
     0},
    {"a name that nothing carries", L"A|B|C|D|X|", Rectangle, 0, {}, {L"before", L"after"}, 4},
    {"nothing named",
     L"A|",
     [](CGraphicDocument& doc) { doc.AddDrawable(new CText(CGePoint2d(0, 0), L"only", 10, kGreen)); },
     0,
     {},
     {L"only"},
     1},
};

// GoogleTest finds this by the namespace of its argument, so it has to stand in the same one as
// EdgeCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.what;
}
} // namespace

class NamedEdges : public ComponentGeometry, public ::testing::WithParamInterface<EdgeCase>
{
};

// Runs each case with an array that already holds a drawable and an outline pointer that already
// points somewhere, to check both what is added and what must be left alone.
TEST_P(NamedEdges, JoinIntoOneOutlineWhenEveryNameMatchedOnce)
{
    const EdgeCase& c = GetParam();
    const zvtest::Image image = zvtest::MakeSchematic(c.draw);
    // Only the names of this description matter here. Its edges are in B and H, while the expected
    // vertices come from the coordinates of the drawn edges.
    auto d = Description(Info(kRectangle, c.names));
    AcDbPolyline untouched;
    // A real object instead of null, so a failing call that clears or replaces the pointer is
    // noticed.
    AcDbPolyline* outline = &untouched;
    CArray<CDrawable*> out;
    CDrawable* before = new CText(CGePoint2d(0, 0), L"kept", 10, kGreen);
    out.Add(before);
    EXPECT_EQ(ui()->GetVector_PolyLine_Drawables(const_cast<BYTE*>(image.data()), (int)image.size(), d.get(),
                                                 outline, out),
              c.result);
    // The unique_ptr may take only a polyline made by the call; untouched lives on the stack and
    // must not be deleted.
    std::unique_ptr<AcDbPolyline> owned(outline != &untouched ? outline : nullptr);
    if (c.result)
        ExpectVertices(outline, c.vertices);
    else
        EXPECT_EQ(outline, &untouched);

    ASSERT_GE(out.GetSize(), 1);
    EXPECT_EQ(out[0], before); // appended after what out held
    // The test's own drawable is taken out before the texts and the count are compared, as the
    // expected values cover only what the call added.
    out.RemoveAt(0);
    delete before;
    EXPECT_EQ(Texts(out), c.outTexts);
    EXPECT_EQ((size_t)out.GetSize(), c.outCount);
    // Polylines stay in the view; every drawable has one owner (checked under ASan).
    for (CDrawable* d : out)
        EXPECT_FALSE(d->IsKindOf(RUNTIME_CLASS(CPLine)));
    Free(out);
}
INSTANTIATE_TEST_SUITE_P(Cases, NamedEdges, ::testing::ValuesIn(kEdgeCases));

// Without a description not even the texts are handed out, whereas a description whose names match
// nothing still gives the remaining drawables.
TEST_F(ComponentGeometry, NamedEdgesWithoutADescriptionGiveNothing)
{
    const zvtest::Image image = zvtest::MakeSchematic(Rectangle);
    AcDbPolyline* outline = nullptr;
    CArray<CDrawable*> out;
    EXPECT_EQ(ui()->GetVector_PolyLine_Drawables(const_cast<BYTE*>(image.data()), (int)image.size(), nullptr,
                                                 outline, out),
              0);
    EXPECT_EQ(outline, nullptr);
    EXPECT_EQ(out.GetSize(), 0);
}

// ---- drawables of images and composed side views ----

TEST_F(ComponentGeometry, TheDrawablesOfAnImageBecomeTheCallers)
{
    const zvtest::Image image = zvtest::MakeSchematic(Rectangle);
    zvtest::Image damaged = image;
    // Changing the first byte is enough to make the image unreadable; the call must then report 0
    // and add nothing.
    damaged[0] = 'X';
    BYTE* bytes = const_cast<BYTE*>(image.data());
    CArray<CDrawable*> out;
    EXPECT_EQ(ui()->GetVector_Drawables(nullptr, 10, out), 0);
    EXPECT_EQ(ui()->GetVector_Drawables(bytes, 0, out), 0);
    EXPECT_EQ(ui()->GetVector_Drawables(damaged.data(), (int)damaged.size(), out), 0);
    EXPECT_EQ(out.GetSize(), 0);

    ASSERT_EQ(ui()->GetVector_Drawables(bytes, (int)image.size(), out), 1);
    EXPECT_EQ(out.GetSize(), 8);
    EXPECT_EQ(Texts(out), (std::vector<std::wstring>{L"before", L"after"}));
    // again, appended: two separate sets of drawables
    ASSERT_EQ(ui()->GetVector_Drawables(bytes, (int)image.size(), out), 1);
    EXPECT_EQ(out.GetSize(), 16);
    // Sixteen different pointers prove that the second call made its own drawables. Shared ones
    // would be deleted twice by Free.
    EXPECT_EQ(std::set<CDrawable*>(out.begin(), out.end()).size(), 16u);
    Free(out);
}

namespace
{
// Builds the parameter set from which the side views are chosen, a row for each name and value.
// The caller owns the set.
NDataModelDataSet* SideViews(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
{
    auto* set = new CSysComParamsSetTable;
    set->InitFieldStr();
    for (const auto& [name, value] : rows)
    {
        const int row = set->InsertRow(0);
        set->SetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row, name);
        set->SetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row, value);
    }
    return set;
}
} // namespace

TEST_F(ComponentGeometry, SideViewsComposeByTheRowsOfTheRun)
{
    struct Case
    {
        const char* what;
        int runMode;
        std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows;
        bool nullSet;
        std::vector<std::wstring> texts;
    };
    // Run mode 0 reads the SLMKQ_ rows and run mode 1 the MKQ_ rows; rows of the other kind are
    // ignored. In the first case S = 1 and X = 2 pick the sub-graphs S1 and X1, and the main graph
    // SL comes between them, after the first that fits. The row MKQ_S = 2 has no effect there.
    const Case cases[] = {
        {"quantity run: S and X",
         0,
         {{L"SLMKQ_S", L"1"}, {L"SLMKQ_X", L"2"}, {L"MKQ_S", L"2"}},
         false,
         {L"S1", L"SL", L"X1"}},
        {"the last row of a name counts", 0, {{L"SLMKQ_S", L"2"}, {L"SLMKQ_S", L"1"}}, false, {L"S1", L"SL"}},
        // the first side view that fits comes first
        {"rebar run reads its own rows", 1, {{L"SLMKQ_S", L"1"}, {L"MKQ_X", L"2"}}, false, {L"GX1", L"GJ"}},
        // no side view fits: nothing is composed, not even the main graph
        {"no rows", 0, {}, false, {}},
        {"no set reads as no rows", 1, {}, true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The mode is set for the whole process, so each case sets its own and TearDown puts it
        // back to 0.
        CZVUI_Context::Instance()->SetSoftRunMode(c.runMode);
        std::unique_ptr<NDataModelDataSet> parms(c.nullSet ? nullptr : SideViews(c.rows));
        CArray<CDrawable*> out;
        // The result is 1 even where nothing is composed, so only the content of the array tells
        // the cases apart.
        EXPECT_EQ(ui()->GetVector_Drawables(parms.get(), 317, 0, 31701, out), 1);
        std::vector<std::wstring> texts;
        for (CDrawable* d : out)
            if (d->IsKindOf(RUNTIME_CLASS(CText)))
            {
                // A parameter text is recorded by its parameter name, a plain one by its text. The
                // plain kind must be tested first, since a parameter text is also a CText.
                auto* t = static_cast<CText*>(d);
                texts.push_back(d->IsKindOf(RUNTIME_CLASS(CTextParm))
                                    ? static_cast<CTextParm*>(d)->GetParmName().GetString()
                                    : t->GetText().GetString());
            }
        EXPECT_EQ(texts, c.texts);
        Free(out);
    }
}

TEST_F(ComponentGeometry, AComposedSchematicExchangesItsValuesWithTheSet)
{
    CZVUI_Context::Instance()->SetSoftRunMode(0);
    CProject_VectorParmsTable parms;
    parms.InitFieldStr();
    const int row = parms.InsertRow(0);
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row, L"S1");
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, row, L"77");
    // The composed schematic has no parameter of this name, so the exchange must drop the row.
    const int other = parms.InsertRow(0);
    parms.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, other, L"gone");
    CUIntArray subs;
    subs.Add(1);
    subs.Add(2);
    // The set serves both as input and output: its values are carried into the composed schematic,
    // then its rows are replaced by those of that schematic.
    EXPECT_EQ(ui()->Fresh_RfqVectorParm(31701, subs, &parms), 1);
    // the rows of the composed schematic, the value of S1 carried in
    Rows rows;
    // Data rows are numbered from 1 to the row count inclusive.
    for (int r = 1; r <= parms.GetRowCount(); ++r)
        rows.push_back(
            {zvtest::Utf8(parms.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, r)),
             zvtest::Utf8(parms.GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, r))});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"S1", "77"}));
    // Only the name is checked, because the set handed in had no value for X1.
    EXPECT_EQ(rows[1][0], "X1");

    EXPECT_EQ(ui()->Fresh_RfqVectorParm(31701, subs, nullptr), 1); // reads as empty
}

// ---- catalogue forms and type parameters ----

TEST_F(ComponentGeometry, ACatalogueSchematicKeepsTheFormItsMessageLists)
{
    struct Case
    {
        int vectorId, id;
        int result, after;
    };
    // The id goes in as the form asked for and comes out as the one to use. The message
    // '##120601|120602' lists 120601 and 120602, so 120602 is kept while 5 falls back to 120601.
    // Where no form is listed the result is 0 and the id stays as it was.
    const Case cases[] = {
        {120601, 120602, 1, 120602},                         // listed: kept
        {120601, 120601, 1, 120601}, {120601, 5, 1, 120601}, // not listed: the first
        {120604, 120606, 1, 120606},                         // "##" between separators leaves no part
        {120604, 7, 1, 120605},      {120603, 5, 0, 5},      // an empty message
        {999999, 5, 0, 5},                                   // no row
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.vectorId << " " << c.id);
        int id = c.id;
        EXPECT_EQ(ui()->TranCSFVector_2SLGJVector(c.vectorId, id), c.result);
        EXPECT_EQ(id, c.after);
    }
}

TEST_F(ComponentGeometry, ATypesParameterSetTakesTheFloorsValuesByTheEdition)
{
    // The row of type 302 must not show up in the set for 201. Of the others, MG1 can be replaced
    // by a floor value, while hntdj and DJ1 have to keep their own.
    Exec(L"INSERT INTO comparmset_base (id, comtype, parmname, parmvalue, parmtype) VALUES "
         L"(1, 201, 'MG1', '', 7), (2, 302, 'MG1', 'beam', 7), (3, 201, 'hntdj', 'C30', 1), (4, 201, 'DJ1', "
         L"'x', 7)");
    // The floor values for type 201 are filed under 200, by floor and edition. The DJ1 row is
    // filed under 201 itself and is therefore not picked up: DJ1 stays 'x'.
    Exec(L"INSERT INTO floor_gjxxinfo (floorid, comtype, edition, parmname, parmvalue) VALUES "
         L"(1, 200, '03G', 'MG1', '35d'), (1, 200, '11G', 'MG1', '40d'), (2, 200, '03G', 'MG1', '45d'), "
         L"(1, 201, '03G', 'DJ1', 'not filed so')");
    struct Case
    {
        const wchar_t* edition;
        int floorId;
        const char* mg1;
    };
    // No value is filed for floor 2 with 11G, so MG1 keeps the empty value of its base row;
    // neither the other floor nor the other edition stands in.
    const Case cases[] = {{L"03G", 1, "35d"}, {L"11G", 1, "40d"}, {L"03G", 2, "45d"}, {L"11G", 2, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << zvtest::Utf8(std::wstring(c.edition)) << " floor " << c.floorId);
        // The edition is not an argument of GetComTypeParm; it is read from the project
        // information, so it has to be stored before each call.
        ASSERT_EQ(CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(
                      CSLComponentManager::ProjectCodeEditionParm, c.edition),
                  1);
        // The caller owns the returned set, so the floor's values put into it don't touch the
        // project's tables.
        std::unique_ptr<NDataModelDataSet> set(ui()->GetComTypeParm(c.floorId, 201));
        ASSERT_NE(set, nullptr);
        Rows rows;
        for (int r = 1; r <= set->GetRowCount(); ++r)
            rows.push_back({zvtest::Utf8(set->GetAsString(L"parmname", r)),
                            zvtest::Utf8(set->GetAsString(L"parmvalue", r))});
        EXPECT_EQ(rows, (Rows{{"MG1", c.mg1}, {"hntdj", "C30"}, {"DJ1", "x"}}));
    }
    // nothing was written to the project
    EXPECT_EQ(Query("SELECT parmvalue FROM comparmset_base ORDER BY id"),
              (Rows{{""}, {"beam"}, {"C30"}, {"x"}}));
}
