// Own rebar schematics. Invariants: the shape keeps its size when it fits the 1000 x 450
// frame and is shrunk to fit otherwise (the steel table's form stretches it to the frame);
// every non-empty segment text stands beside its own segment and every bend text beside
// its bend, also when the logic library's callback hands the shape over reversed; no text
// position comes from a zero vector; the stored image opens into what was drawn; an object
// draws one schematic.
#include "COwnDrawVector.h"
#include "CRegGJ_GJInfo.h"

#include "HostSession.h"
#include "ScriptedUser.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "GeometryBase/ZvPoly.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/AcDbCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace zvtest;

namespace
{
constexpr double kPi = std::numbers::pi;

// Vertices beyond the end of the bulge list get bulge 0, a straight segment, so the list may be
// shorter than the points. With two points and bulges {1.0}, the first segment is an arc and the
// last vertex gets 0.
std::unique_ptr<AcDbPolyline> Polyline(std::initializer_list<AcGePoint2d> points, bool closed = false,
                                       std::vector<double> bulges = {})
{
    auto polyline = std::make_unique<AcDbPolyline>();
    unsigned int i = 0;
    for (const AcGePoint2d& p : points)
    {
        polyline->addVertexAt(i, p, i < bulges.size() ? bulges[i] : 0.0);
        ++i;
    }
    polyline->setClosed(closed);
    return polyline;
}

CStringArray Texts(std::initializer_list<const wchar_t*> texts)
{
    CStringArray out;
    for (const wchar_t* t : texts)
        out.Add(t);
    return out;
}

// A text copied out by value, so it can still be compared after the document it came from is gone,
// as when the callback fixture reads a stored image and drops it on return.
struct DrawnText
{
    std::wstring text;
    double x, y;
    unsigned long colour;
    int style;
};

// Keeps the drawing order and skips the other drawables. The two checks inside run wherever texts
// are collected, on a live view as well as on a reopened image.
std::vector<DrawnText> TextsOf(const CArray<CDrawable*>& drawn)
{
    std::vector<DrawnText> out;
    for (CDrawable* d : drawn)
        if (d->IsKindOf(RUNTIME_CLASS(CTextParm)))
        {
            auto* t = static_cast<CTextParm*>(d);
            EXPECT_EQ(t->GetParmName(), t->GetText()); // the text is its own name
            EXPECT_EQ(t->GetHeight(), 150.0);
            out.push_back({t->GetText().GetString(), t->GetPosition().x, t->GetPosition().y,
                           t->GetColor().GetValue(), t->GetStyle()});
        }
    return out;
}

// Returns the first polyline found, or null if there is none. The pointer is borrowed from the
// document that holds the array, so it must not outlive that document.
const CPLine* OutlineOf(const CArray<CDrawable*>& drawn)
{
    for (CDrawable* d : drawn)
        if (d->IsKindOf(RUNTIME_CLASS(CPLine)))
            return static_cast<const CPLine*>(d);
    return nullptr;
}

std::vector<CGePoint2d> PointsOf(const CPLine* outline)
{
    return std::vector<CGePoint2d>(outline->GetPoints().begin(), outline->GetPoints().end());
}

// The stored image opened again.
std::unique_ptr<CGraphicDocument> Reopened(CMemFile& out)
{
    auto doc = std::make_unique<CGraphicDocument>();
    // The length has to be read first: Detach hands over the buffer and leaves the file empty. For
    // the same reason one file can be reopened only once.
    const long length = (long)out.GetLength();
    BYTE* bytes = out.Detach();
    const int opened = doc->OpenDocument(bytes, length);
    // After Detach the buffer belongs to the caller, and CMemFile allocates with malloc by
    // default, hence free. It is released before the document is used, so the document must not
    // depend on these bytes after opening.
    free(bytes);
    return opened ? std::move(doc) : nullptr;
}

// Reaches the text placement as the subclasses can.
class RebarProbe : public COwnDrawVector
{
public:
    using COwnDrawVector::BuildTextPos;
    // BuildTextPos is called here without a build call before it, so the view has to be set by
    // hand. The probe's user keeps the view alive.
    void Bind(CVectorViewParm* view) { m_pView = view; }
};
} // namespace

TEST(OwnRebar, TheWorkedExampleScalesTheShapeAndPlacesItsTexts)
{
    CVectorViewParm_Parms view;
    view.GetDocument()->AddDrawable(new CText(CGePoint2d(0, 0), L"earlier", 10, 0xFFFFFFFF)); // reset
    COwnDrawVector builder;
    // The shape is twice the frame in both directions: 1000 / 2000 and 450 / 900 both give a scale
    // of 0.5, so the expected corner (2000, 900) lands on (1000, 450).
    auto polyline = Polyline({{0, 0}, {2000, 0}, {2000, 900}});
    CMemFile out;
    ASSERT_NE(
        builder.BuildOwnGanJinVector(&view, polyline.get(), Texts({L"2000", L"900"}), Texts({L"90"}), &out),
        0);

    const CArray<CDrawable*>& d = view.GetDocument()->GetDrawableObjs();
    // The checks below index the array and cast its entries by position, so a different count must
    // stop the test here.
    ASSERT_EQ(d.GetSize(), 7);
    const char* classes[] = {"CLine", "CLine", "CPLine", "CArc", "CTextParm", "CTextParm", "CTextParm"};
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(d[i]->GetRuntimeClass()->m_lpszClassName, classes[i]) << i;
    // The margin markers, lines of no length beyond the ends.
    EXPECT_EQ(static_cast<CLine*>(d[0])->GetStartPoint(), CGePoint2d(-250, 0));
    EXPECT_EQ(static_cast<CLine*>(d[0])->GetEndPoint(), CGePoint2d(-250, 0));
    // The markers stand one text gap of 250 outside the scaled shape: 0 - 250 at the start and
    // 1000 + 250 at the end, each at the height of its own end point.
    EXPECT_EQ(static_cast<CLine*>(d[1])->GetStartPoint(), CGePoint2d(1250, 450));
    const CPLine* outline = static_cast<CPLine*>(d[2]);
    EXPECT_EQ(PointsOf(outline), (std::vector<CGePoint2d>{{0, 0}, {1000, 0}, {1000, 450}}));
    EXPECT_EQ(outline->IsClosed(), 0);
    for (int i : {0, 1, 2})
        EXPECT_EQ(d[i]->GetColor().GetValue(), 0xFF00008Bu);
    // The bend's red arc of radius 75 inside the turn, from up to left.
    auto* arc = static_cast<CArc*>(d[3]);
    EXPECT_EQ(arc->Center(), CGePoint2d(1000, 0));
    EXPECT_EQ(arc->Radius(), 75);
    EXPECT_NEAR(arc->StartAngle(), kPi / 2, 1e-6);
    EXPECT_NEAR(arc->EndAngle(), kPi, 1e-6);
    EXPECT_EQ(arc->GetColor().GetValue(), 0xFFFF0000u);

    // The bend's text is drawn before the text of the segment that leads to it, which is why 90°
    // comes ahead of 2000.
    const std::vector<DrawnText> texts = TextsOf(d);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, L"90°");
    EXPECT_EQ(texts[0].colour, 0xFFFF0000u);
    // Beside the bend: one step along the bisector, then half a gap to the right.
    const double sx = -1000 / std::hypot(1000, 450), sy = 450 / std::hypot(1000, 450);
    // The legs from the bend, (-1000, 0) and (0, 450), are added at full length and only the sum
    // is normalised, so the longer leg weighs more. The step is about (-0.912, 0.410), which puts
    // the text near (1124.088, 0.410).
    EXPECT_NEAR(texts[0].x, 1000 + sx + 125, 1e-3);
    EXPECT_NEAR(texts[0].y, sy, 1e-3);
    EXPECT_EQ(texts[1].text, L"2000");
    // The first leg runs along direction 0, so its text starts half a gap left of the middle: 500
    // - 125 = 375, on the bar's own y.
    EXPECT_EQ(texts[1].x, 375);
    EXPECT_EQ(texts[1].y, 0);
    EXPECT_EQ(texts[1].colour, 0xFF000000u);
    EXPECT_EQ(texts[1].style, CTextParm::Style_Parm);
    EXPECT_EQ(texts[2].text, L"900");
    // The second leg runs upwards: x is the bar less a whole gap, 1000 - 250 = 750, and y is the
    // leg's middle plus half a text height, 225 + 75 = 300.
    EXPECT_EQ(texts[2].x, 750);
    EXPECT_EQ(texts[2].y, 300);
    EXPECT_EQ(view.GetDocument()->GetBKColor(), 0xFFFFFFu);

    // The stored image opens into the same schematic.
    std::unique_ptr<CGraphicDocument> stored = Reopened(out);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetDrawableObjs().GetSize(), 7);
    EXPECT_EQ(stored->GetBKColor(), 0xFFFFFFu);
    EXPECT_EQ(TextsOf(stored->GetDrawableObjs())[2].text, L"900");

    // The object drew its schematic: a second call draws nothing.
    CVectorViewParm_Parms other;
    // View and file are fresh, so the 0 can come only from what the builder remembers of its first
    // call.
    CMemFile again;
    EXPECT_EQ(builder.BuildOwnGanJinVector(&other, polyline.get(), Texts({L"2000", L"900"}), Texts({L"90"}),
                                           &again),
              0);
    EXPECT_EQ(other.GetDocument()->GetDrawableObjs().GetSize(), 0);
    EXPECT_EQ(again.GetLength(), 0u);
}

struct ShapeCase
{
    const char* what;
    std::vector<AcGePoint2d> points;
    bool closed;
    // Bend texts are given without the degree sign; the expected texts carry it because the
    // builder adds it.
    std::vector<const wchar_t*> segments, bends;
    int built;                          // 0 when nothing is built
    // A closed outline is expected with its first point repeated at the end, so four vertices give
    // five points.
    std::vector<CGePoint2d> own, steel; // the outline's points in the two forms
    std::vector<std::wstring> texts;    // the texts, in drawing order
};

// GoogleTest finds this overload by argument-dependent lookup and then names a failing case by its
// description instead of dumping the bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.what;
}

class OwnRebarShapes : public ::testing::TestWithParam<ShapeCase>
{
protected:
    // The builder is local because an object draws only once; sharing one between the two forms
    // would make the second build return 0.
    int Build(bool steel, CVectorViewParm_Parms& view, CMemFile& out)
    {
        const ShapeCase& c = GetParam();
        AcDbPolyline polyline;
        for (unsigned int i = 0; i < c.points.size(); ++i)
            polyline.addVertexAt(i, c.points[i]);
        polyline.setClosed(c.closed);
        CStringArray segments, bends;
        for (const wchar_t* t : c.segments)
            segments.Add(t);
        for (const wchar_t* t : c.bends)
            bends.Add(t);
        COwnDrawVector builder;
        return steel ? builder.BuildCsSteelVector(&view, &polyline, segments, bends, &out)
                     : builder.BuildOwnGanJinVector(&view, &polyline, segments, bends, &out);
    }
};

// The own form uses one scale for both axes and never enlarges; the steel form scales each axis by
// itself, so 600 x 300 becomes 1000 x 450 with factors 1000 / 600 and 1.5. A flat bar has no
// height to scale, and both forms expect it at y 90. A closed outline of four needs four segment
// texts, so three build nothing. An empty segment text uses up no bend text: in a, empty, c, d the
// 80 goes with c and 70 stays unused. An empty bend text does use up its turn, so 45 goes with b.
const ShapeCase kShapes[] = {
    {"600 by 300 fits the frame",
     {{0, 0}, {600, 0}, {600, 300}},
     false,
     {L"600", L"300"},
     {L"90"},
     1,
     {{0, 0}, {600, 0}, {600, 300}},
     {{0, 0}, {1000, 0}, {1000, 450}},
     {L"90°", L"600", L"300"}},
    {"a flat bar",
     {{0, 100}, {800, 100}},
     false,
     {L"800"},
     {},
     1,
     {{0, 90}, {800, 90}},
     {{0, 90}, {1000, 90}},
     {L"800"}},
    {"a closed outline of four",
     {{0, 0}, {400, 0}, {400, 200}, {0, 200}},
     true,
     {L"a", L"b", L"c", L"d"},
     {L"1", L"2", L"3"},
     1,
     {{0, 0}, {400, 0}, {400, 200}, {0, 200}, {0, 0}},
     {{0, 0}, {1000, 0}, {1000, 450}, {0, 450}, {0, 0}},
     {L"1°", L"a", L"2°", L"b", L"3°", L"c", L"d"}},
    {"a closed outline of four with three texts",
     {{0, 0}, {400, 0}, {400, 200}, {0, 200}},
     true,
     {L"a", L"b", L"c"},
     {},
     0,
     {},
     {},
     {}},
    {"an empty segment text skips its bend",
     {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}},
     false,
     {L"a", L"", L"c", L"d"},
     {L"90", L"80", L"70"},
     1,
     {{0, 0}, {100, 0}, {100, 100}, {200, 100}, {200, 200}},
     {{0, 0}, {500, 0}, {500, 225}, {1000, 225}, {1000, 450}},
     {L"90°", L"a", L"80°", L"c", L"d"}},
    {"an empty bend text takes its turn",
     {{0, 0}, {100, 0}, {100, 100}, {200, 100}},
     false,
     {L"a", L"b", L"c"},
     {L"", L"45"},
     1,
     {{0, 0}, {100, 0}, {100, 100}, {200, 100}},
     {{0, 0}, {500, 0}, {500, 450}, {1000, 450}},
     {L"a", L"45°", L"b", L"c"}},
};

TEST_P(OwnRebarShapes, BothFormsScaleTheShapeAndTakeTheTextsInOrder)
{
    const ShapeCase& c = GetParam();
    for (bool steel : {false, true})
    {
        SCOPED_TRACE(steel ? "steel table form" : "own form");
        CVectorViewParm_Parms view;
        CMemFile out;
        const int built = Build(steel, view, out);
        const CArray<CDrawable*>& drawn = view.GetDocument()->GetDrawableObjs();
        // A refused shape must leave no trace: neither a drawable in the view nor a byte in the
        // file.
        if (!c.built)
        {
            EXPECT_EQ(built, 0);
            EXPECT_EQ(drawn.GetSize(), 0);
            EXPECT_EQ(out.GetLength(), 0u);
            continue;
        }
        ASSERT_NE(built, 0);
        const CPLine* outline = OutlineOf(drawn);
        ASSERT_NE(outline, nullptr);
        const std::vector<CGePoint2d> expected = steel ? c.steel : c.own;
        const std::vector<CGePoint2d> points = PointsOf(outline);
        ASSERT_EQ(points.size(), expected.size());
        for (size_t i = 0; i < points.size(); ++i)
        {
            // Factors such as 1000 / 600 have no exact binary value, so the points are compared
            // within a tolerance.
            EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << i;
            EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << i;
        }
        std::vector<std::wstring> texts;
        for (const DrawnText& t : TextsOf(drawn))
        {
            texts.push_back(t.text);
            // The sign at the end is what tells a bend text from a segment text. back() needs a
            // non-empty string, which holds as long as empty texts are not drawn.
            const bool bend = t.text.back() == L'°';
            // Segment texts of the steel table's form take any text; bend texts stay values.
            EXPECT_EQ(t.style, steel && !bend ? CTextParm::Style_NoRegExp : CTextParm::Style_Parm)
                << Utf8(t.text);
            EXPECT_EQ(t.colour, bend ? 0xFFFF0000u : 0xFF000000u);
        }
        EXPECT_EQ(texts, c.texts);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, OwnRebarShapes, ::testing::ValuesIn(kShapes));

// The legs from the middle point, (-500, 0) and (500, 0), add up to zero, so there is no bisector
// to normalise and the bar's normal has to serve instead.
TEST(OwnRebar, ThreePointsOnALinePutTheBendTextAcrossTheBar)
{
    CVectorViewParm_Parms view;
    COwnDrawVector builder;
    auto polyline = Polyline({{0, 0}, {500, 0}, {1000, 0}});
    CMemFile out;
    ASSERT_NE(
        builder.BuildOwnGanJinVector(&view, polyline.get(), Texts({L"500", L"500"}), Texts({L"180"}), &out),
        0);
    const std::vector<DrawnText> texts = TextsOf(view.GetDocument()->GetDrawableObjs());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, L"180°");
    // On the normal of the bar, half a text above the bend.
    EXPECT_NEAR(texts[0].x, 500, 1e-9);
    // One step down the normal gives -1, and half the text height of 150 adds 75, so y is 74 while
    // x stays on the bend.
    EXPECT_NEAR(texts[0].y, -1 + 75, 1e-9);
    // Dividing by a zero length would give NaN or infinity. For the two segment texts this is the
    // only check of their positions.
    for (const DrawnText& t : texts)
        EXPECT_TRUE(std::isfinite(t.x) && std::isfinite(t.y)) << Utf8(t.text);
}

TEST(OwnRebar, AnArcSegmentPlacesItsTextByTheArcsMiddle)
{
    // A half circle over the chord (0,0)-(400,0), counter-clockwise, then a leg down: the
    // arc's top (200, -200) counts for the text's box.
    for (double bulge : {1.0, -1.0})
    {
        CVectorViewParm_Parms view;
        COwnDrawVector builder;
        // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle: radius
        // 200 over the chord of 400, about 628 long. A positive bulge turns counter-clockwise and
        // passes below the chord, a negative one passes above it.
        auto polyline = Polyline({{0, 0}, {400, 0}}, false, {bulge});
        CMemFile out;
        ASSERT_NE(builder.BuildOwnGanJinVector(&view, polyline.get(), Texts({L"628"}), Texts({}), &out), 0);
        const std::vector<DrawnText> texts = TextsOf(view.GetDocument()->GetDrawableObjs());
        ASSERT_EQ(texts.size(), 1u);
        // Direction 0: half a gap left of the middle of the box, at its lowest y.
        EXPECT_NEAR(texts[0].x, 200 - 125, 1e-9) << bulge;
        // The box takes in the ends and the arc's middle. With bulge 1 it spans y -200 to 0, with
        // -1 it spans 0 to 200, so the lowest y is -200 or 0; x is 75 both times.
        EXPECT_NEAR(texts[0].y, bulge > 0 ? -200 : 0, 1e-6) << bulge;
    }
}

TEST(OwnRebar, NothingIsBuiltWithoutItsParts)
{
    CVectorViewParm_Parms view;
    auto polyline = Polyline({{0, 0}, {100, 0}});
    AcDbPolyline empty;
    CMemFile out;
    const CStringArray one = Texts({L"100"}), none;
    // Each call gets a new builder, so a 0 here cannot come from an object that has already drawn.
    EXPECT_EQ(COwnDrawVector().BuildOwnGanJinVector(&view, nullptr, one, none, &out), 0);
    EXPECT_EQ(COwnDrawVector().BuildOwnGanJinVector(&view, polyline.get(), one, none, nullptr), 0);
    EXPECT_EQ(COwnDrawVector().BuildOwnGanJinVector(nullptr, polyline.get(), one, none, &out), 0);
    EXPECT_EQ(COwnDrawVector().BuildOwnGanJinVector(&view, &empty, none, none, &out), 0);
    // The polyline has one segment but no text is given for it; the counts have to agree.
    EXPECT_EQ(COwnDrawVector().BuildCsSteelVector(&view, polyline.get(), none, none, &out), 0);
    EXPECT_EQ(out.GetLength(), 0u);
}

TEST(OwnRebar, TheSegmentFormPlacesTheTextByTheDirection)
{
    CVectorViewParm_Parms view;
    RebarProbe probe;
    probe.Bind(&view);
    // The box (0,0)-(200,100), its centre (100,50); height 150, gap 250.
    struct Case
    {
        double angle;
        CGePoint2d pos;
    };
    // With centre (100, 50), the expected positions follow these sums. Direction 0: centre x -
    // 125, lowest y. Up: left edge - 250, centre y + 75. Left: centre x - 125, centre y + 150.
    // Down: right edge, centre y. The slanted directions start from the centre: pi/8 and 3pi/8
    // subtract 75 from y, 5pi/8 subtracts 250 from x, 7pi/8 does both, 9pi/8 and 11pi/8 subtract
    // 250 from x and add 150 to y, and 15pi/8 adds 75 to y.
    const Case cases[] = {
        {0, {-25, 0}},
        {kPi / 8, {100, -25}},
        {kPi / 2, {-250, 125}},
        {3 * kPi / 8, {100, -25}},
        {5 * kPi / 8, {-150, 50}},
        {kPi, {-25, 200}},
        {7 * kPi / 8, {-150, -25}},
        {9 * kPi / 8, {-150, 200}},
        {3 * kPi / 2, {200, 50}},
        {11 * kPi / 8, {-150, 200}},
        {15 * kPi / 8, {100, 125}},
    };
    // The two points are the lower right and upper left corners, so the box comes out right only
    // if minimum and maximum are taken for each axis separately.
    CArray<CGePoint2d> box;
    box.Add(CGePoint2d(200, 0));
    box.Add(CGePoint2d(0, 100));
    const double height = 150, gap = 250;
    for (const Case& c : cases)
    {
        // No case expects (-1, -1), so a position that was never set shows up as a failure.
        CGePoint2d pos(-1, -1);
        // std::cos(kPi / 2) is about 6e-17 rather than 0, and such a direction must still count as
        // vertical, not as one of its slanted neighbours.
        ASSERT_EQ(
            probe.BuildTextPos(box, CGeVector2d(std::cos(c.angle), std::sin(c.angle)), height, gap, pos), 1);
        EXPECT_NEAR(pos.x, c.pos.x, 1e-9) << c.angle;
        EXPECT_NEAR(pos.y, c.pos.y, 1e-9) << c.angle;
    }
    CArray<CGePoint2d> none;
    CGePoint2d untouched(7, 7);
    EXPECT_EQ(probe.BuildTextPos(none, CGeVector2d(1, 0), height, gap, untouched), 0);
    EXPECT_EQ(untouched, CGePoint2d(7, 7));
    CArray<CGePoint2d> two;
    two.Add(CGePoint2d(0, 0));
    two.Add(CGePoint2d(1, 0));
    // This overload takes no direction and places a bend's text. Two points make no bend, so it
    // must refuse and leave the position alone.
    EXPECT_EQ(probe.BuildTextPos(two, height, gap, untouched), 0);
    EXPECT_EQ(untouched, CGePoint2d(7, 7));
    EXPECT_EQ(view.GetDocument()->GetDrawableObjs().GetSize(), 0);
}

TEST(OwnRebar, APolylineReversedKeepsEachSegmentWithItsBulge)
{
    auto open = Polyline({{0, 0}, {100, 0}, {100, 50}}, false, {0.5, -0.25, 0});
    ASSERT_EQ(ZvPoly::ReservePlStartPt(open.get()), 1);
    auto closed = Polyline({{0, 0}, {100, 0}, {100, 50}}, true, {0.5, -0.25, 0.125});
    ASSERT_EQ(ZvPoly::ReservePlStartPt(closed.get()), 1);
    struct Vertex
    {
        double x, y, bulge;
        // Exact comparison is fine here: 0.5, 0.25 and 0.125 are exact in binary, and a negated
        // zero still equals 0.
        bool operator==(const Vertex&) const = default;
    };
    auto vertices = [](const AcDbPolyline* p)
    {
        std::vector<Vertex> out;
        for (unsigned int i = 0; i < p->numVerts(); ++i)
        {
            AcGePoint2d q;
            double b = 0;
            p->getPointAt(i, q);
            p->getBulgeAt(i, b);
            out.push_back({q.x, q.y, b});
        }
        return out;
    };
    // A bulge belongs to the segment that starts at its vertex. Walked backwards, that segment
    // starts at its other end and curves the other way, so the value moves by one vertex and
    // changes sign: -0.25 from (100, 0) becomes 0.25 at (100, 50). The last vertex of an open
    // polyline starts no segment and gets 0.
    EXPECT_EQ(vertices(open.get()), (std::vector<Vertex>{{100, 50, 0.25}, {100, 0, -0.5}, {0, 0, 0}}));
    // A closed one keeps its first vertex; its closing segment comes first.
    EXPECT_EQ(vertices(closed.get()), (std::vector<Vertex>{{0, 0, -0.125}, {100, 50, 0.25}, {100, 0, -0.5}}));
    EXPECT_TRUE(closed->isClosed());
    EXPECT_EQ(ZvPoly::ReservePlStartPt(nullptr), 0);
}

// The logic library reaches the module's callback once the host has loaded it.
class OwnRebarCallback : public ::testing::Test
{
protected:
    HostSession host;

    // Returns the texts read back from the stored image, or an empty list when nothing was built,
    // so check result first. At least one segment text is needed, because the order check reads
    // the first one.
    std::vector<DrawnText> Call(std::vector<CZVGePoint2d> vertices, int closed,
                                std::initializer_list<const wchar_t*> segments,
                                std::initializer_list<const wchar_t*> bends, int& result)
    {
        CArray<CZVGePoint2d*> points;
        CArray<double> bulges;
        for (CZVGePoint2d& v : vertices)
        {
            // The callback takes pointers, and these point into the local vector, which does not
            // grow any more and outlives the call.
            points.Add(&v);
            bulges.Add(0.0);
        }
        CStringArray segmentTexts = Texts(segments), bendTexts = Texts(bends);
        CMemFile out;
        result = UIFunction::ZV_LogicCallBackFun::BuildOwnGanJinVector(points, bulges, closed, segmentTexts,
                                                                       bendTexts, &out);
        // The caller's arrays keep their order.
        EXPECT_EQ(segmentTexts[0], CString(*segments.begin()));
        std::unique_ptr<CGraphicDocument> stored = result ? Reopened(out) : nullptr;
        return stored ? TextsOf(stored->GetDrawableObjs()) : std::vector<DrawnText>{};
    }
};

TEST_F(OwnRebarCallback, EachTextStaysBesideItsSegmentOfTheReversedShape)
{
    int result = 0;
    const std::vector<DrawnText> open =
        Call({{0, 0}, {2000, 0}, {2000, 900}}, 0, {L"2000", L"900"}, {L"90"}, result);
    ASSERT_NE(result, 0);
    ASSERT_EQ(open.size(), 3u);
    // Reversed, the vertical leg comes first: its text beside it, right of the bar.
    EXPECT_EQ(open[0].text, L"90°");
    EXPECT_EQ(open[1].text, L"900");
    // The leg now runs down from (1000, 450) to (1000, 0), and a downward text stands at the right
    // edge and the middle height, 450 / 2 = 225. Unreversed it stood at (750, 300).
    EXPECT_EQ(open[1].x, 1000);
    EXPECT_EQ(open[1].y, 225);
    EXPECT_EQ(open[2].text, L"2000");
    EXPECT_EQ(open[2].x, 375);
    // The bar now runs to the left, which lifts its text by one text height, from 0 to 150; x
    // stays 500 - 125.
    EXPECT_EQ(open[2].y, 150);

    // A closed outline: each side's text beside that side.
    const std::vector<DrawnText> closed =
        Call({{0, 0}, {1000, 0}, {1000, 450}, {0, 450}}, 1, {L"下", L"右", L"上", L"左"}, {}, result);
    ASSERT_NE(result, 0);
    ASSERT_EQ(closed.size(), 4u);
    // Texts are matched by what they say, not by index, since the reversal changes their order.
    // The outline fills the frame exactly, so its coordinates stay unscaled; the tolerances are
    // one text height of 150 across the horizontal sides and one gap of 250 across the vertical
    // ones.
    for (const DrawnText& t : closed)
    {
        if (t.text == L"下" || t.text == L"上")
        {
            EXPECT_NEAR(t.y, t.text == L"下" ? 0 : 450, 150) << Utf8(t.text);
            EXPECT_GT(t.x, 0);
            EXPECT_LT(t.x, 1000);
        }
        else
        {
            EXPECT_NEAR(t.x, t.text == L"左" ? 0 : 1000, 250) << Utf8(t.text);
            EXPECT_GT(t.y, 0);
            EXPECT_LT(t.y, 450);
        }
    }
}

TEST_F(OwnRebarCallback, MismatchedArraysOrANullPointBuildNothing)
{
    CArray<CZVGePoint2d*> points;
    CArray<double> bulges;
    CZVGePoint2d a(0, 0), b(100, 0);
    points.Add(&a);
    points.Add(&b);
    bulges.Add(0.0);
    CStringArray segments = Texts({L"100"}), bends;
    CMemFile out;
    // Two points with a single bulge: the arrays differ in length, so the call is refused.
    EXPECT_EQ(CRegGJ_GJInfo::BuildOwnGanJinVector_static(points, bulges, 0, segments, bends, &out), 0);
    bulges.Add(0.0);
    // The bulges now match the points, which leaves the null pointer as the only reason to refuse.
    points[1] = nullptr;
    EXPECT_EQ(CRegGJ_GJInfo::BuildOwnGanJinVector_static(points, bulges, 0, segments, bends, &out), 0);
    points[1] = &b;
    // With the point restored the same arrays build, which shows that the two refusals came from
    // the faults put in and not from the rest of the input.
    EXPECT_NE(CRegGJ_GJInfo::BuildOwnGanJinVector_static(points, bulges, 0, segments, bends, &out), 0);
    // The service keeps its view for the next schematic.
    CMemFile again;
    EXPECT_NE(CRegGJ_GJInfo::BuildOwnGanJinVector_static(points, bulges, 0, segments, bends, &again), 0);
}
