// The outline helpers over drawing entities. Invariants: the vertices of a line, arc,
// circle or polyline come with the bulges of their segments, and another kind is named;
// a break works on copies, leaving the given entities as they were, and a failed one leaves
// the drawing as it was; the diagnostic text closes an open outline; scaling and centring
// keep the shape.
#include "CaptureFixture.h"

#include "CadBase/CGUtilDb.h"
#include "ObjectARX/AcDbCurves.h"

#include <cmath>
#include <numbers>

using namespace zvtest;

namespace
{
// The using-declarations republish inherited COwnDrawVector helpers as public, so the tests can
// call each one directly instead of through a whole drawing run.
class EntityProbe : public SectionProbe
{
public:
    using COwnDrawVector::BreakLineOrArcByOther;
    using COwnDrawVector::CreateVectorInfo;
    using COwnDrawVector::DelNoInterLine_Arc;
    using COwnDrawVector::GetLineInfo;
    using COwnDrawVector::GetPointValue_Center;
    using COwnDrawVector::RarVectorPointArray;
    using COwnDrawVector::TransForPoint;
    // Replaces the level texts and the insertion point that GetPointValue_Center counts from. Both
    // arrays are emptied first because one test calls this twice on the same probe, and a call
    // with empty lists has to leave no levels behind.
    void Levels(std::initializer_list<const wchar_t*> xs, std::initializer_list<const wchar_t*> ys,
                AcGePoint3d insert)
    {
        m_arrXText.RemoveAll();
        m_arrYText.RemoveAll();
        for (const wchar_t* x : xs)
            m_arrXText.Add(x);
        for (const wchar_t* y : ys)
            m_arrYText.Add(y);
        m_ptInsert = insert;
    }
};

struct Segment
{
    AcGePoint3d from, to;
};

// Every test runs on the drawing behind Db() and judges a helper by its return value, its output
// arrays and what model space holds afterwards, including which entities were erased.
class OutlineEntities : public SectionCapture
{
protected:
    EntityProbe probe;

    AcDbObjectId Add(AcDbEntity* entity) { return AppendEntity(Db(), entity); }
    // The ends of the lines alive in model space, in its order.
    std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> AliveLines()
    {
        std::vector<std::pair<std::pair<double, double>, std::pair<double, double>>> out;
        // The caller owns the iterator, hence the unique_ptr. A null iterator ends the loop at
        // once and gives an empty list.
        std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(Db()));
        for (; it && !it->done(); it->step())
        {
            AcDbEntity* e = nullptr;
            // An entity that does not open is skipped without a close, since nothing was opened.
            if (it->getEntity(e, AcDb::kForRead) != Acad::eOk)
                continue;
            if (const AcDbLine* l = AcDbLine::cast(e))
                out.push_back({{l->startPoint().x, l->startPoint().y}, {l->endPoint().x, l->endPoint().y}});
            // Closed for every kind, not just for lines: an entity left open for read would make a
            // later open for write fail.
            e->close();
        }
        return out;
    }
    // Counts entities of any kind. ModelSpace also lists the erased ones, so they are filtered out
    // by their flag here.
    size_t Alive() const
    {
        size_t n = 0;
        for (const DrawnEntity& e : ModelSpace(Db()))
            n += e.erased ? 0 : 1;
        return n;
    }
};
} // namespace

TEST_F(OutlineEntities, GetLineInfoGivesTheVerticesAndBulgesOfEachKind)
{
    // Built ahead of the table because its vertices must be in place before Add hands it to the
    // drawing. The last vertex has a bulge although the polyline is never closed, and GetLineInfo
    // is expected to return that -0.25 too.
    auto* polyline = new AcDbPolyline;
    polyline->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
    polyline->addVertexAt(1, AcGePoint2d(200, 0), 0);
    polyline->addVertexAt(2, AcGePoint2d(200, 100), -0.25);
    struct Case
    {
        const char* what;
        AcDbObjectId id;
        int result;
        std::vector<AcGePoint3d> points;
        std::vector<double> bulges;
    };
    // A bulge is the tangent of a quarter of the segment's angle. The quarter arc spans pi/2, so
    // its first vertex has tan(pi/8), about 0.414, and its end vertex 0. The circle becomes two
    // half circles between its leftmost and rightmost points, (50, 100) and (150, 100), each with
    // tan(pi/4) = 1.
    const Case cases[] = {
        {"line", Add(new AcDbLine(P(10, 20), P(110, 20))), 1, {P(10, 20), P(110, 20)}, {0, 0}},
        {"quarter arc",
         Add(new AcDbArc(P(0, 0), 100, 0, std::numbers::pi / 2)),
         1,
         {P(100, 0), P(0, 100)},
         {std::tan(std::numbers::pi / 8), 0}},
        {"circle",
         Add(new AcDbCircle(P(100, 100), AcGeVector3d(0, 0, 1), 50)),
         1,
         {P(50, 100), P(150, 100)},
         {1, 1}},
        {"polyline", Add(polyline), 1, {P(0, 0), P(200, 0), P(200, 100)}, {0.5, 0, -0.25}},
        {"no entity", AcDbObjectId(), 0, {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The arrays start with a stray vertex so that the length check proves GetLineInfo empties
        // them, even for the null id, where it returns 0.
        Outline got({P(9, 9)}, {9});
        EXPECT_EQ(probe.GetLineInfo(c.id, got.points, got.bulges), c.result);
        ASSERT_EQ(got.points.length(), (int)c.points.size());
        for (size_t i = 0; i < c.points.size(); ++i)
        {
            EXPECT_TRUE(got.points[(int)i].isEqualTo(c.points[i], AcGeTol())) << i;
            EXPECT_NEAR(got.bulges[(int)i], c.bulges[i], 1e-12) << i;
        }
    }
    // The null id is refused silently; only an entity of an unknown kind brings up a box.
    EXPECT_TRUE(user.MessageBoxes().empty());

    // Another kind is named to the user.
    const AcDbObjectId column = Add(new CZvAcEntity(201, L"KZ1"));
    user.ExpectMessageBox(L"不识别线类型!");
    Outline got;
    EXPECT_EQ(probe.GetLineInfo(column, got.points, got.bulges), 0);
    EXPECT_EQ(got.points.length(), 0);
}

TEST_F(OutlineEntities, TwoCrossingLinesBreakIntoFourPiecesOfTheirCopies)
{
    AcArray<AcDbObjectId> ids;
    ids.append(AddLine(P(0, 0), P(100, 100)));
    ids.append(AddLine(P(0, 100), P(100, 0)));
    AcArray<AcDbObjectId> pieces;
    // A leftover id in the output: the length of 4 below holds only if the list is emptied before
    // the pieces go in.
    pieces.append(AcDbObjectId());
    // The diagonals cross at (50, 50). The drawing then holds eight entities: two given lines, two
    // copies and four pieces, which is the order of the erased flags checked at the end.
    ASSERT_EQ(probe.BreakLineOrArcByOther(ids, pieces), 1);
    EXPECT_EQ(pieces.length(), 4);
    using L = std::pair<std::pair<double, double>, std::pair<double, double>>;
    // The given lines as they were, then the pieces of the two copies.
    EXPECT_EQ(AliveLines(), (std::vector<L>{{{0, 0}, {100, 100}},
                                            {{0, 100}, {100, 0}},
                                            {{0, 0}, {50, 50}},
                                            {{50, 50}, {100, 100}},
                                            {{0, 100}, {50, 50}},
                                            {{50, 50}, {100, 0}}}));
    // The copies went into their pieces.
    EXPECT_EQ(Erased(), (std::vector<bool>{false, false, true, true, false, false, false, false}));
    // Success prints nothing; the failing break further down prints its message to the command
    // line.
    EXPECT_TRUE(ArxHost::PrintedText().empty());
}

TEST_F(OutlineEntities, ALineMeetingNothingIsItsCopyAndAnArcBreaksWhereALineCrossesIt)
{
    AcArray<AcDbObjectId> ids;
    ids.append(AddLine(P(0, 0), P(200, 0))); // crosses the arc at (100, 0)
    ids.append(
        Add(new AcDbArc(P(100, 0), 50, std::numbers::pi / 2, 3 * std::numbers::pi / 2))); // the left half
    ids.append(AddLine(P(0, 500), P(10, 500)));                                           // meets nothing
    AcArray<AcDbObjectId> pieces;
    ASSERT_EQ(probe.BreakLineOrArcByOther(ids, pieces), 1);
    // The line in two at (50, 0), the arc in two there too, the short line whole.
    ASSERT_EQ(pieces.length(), 5);
    // The pieces follow the order of the given ids: 0 and 1 come from the long line, 2 and 3 from
    // the arc, 4 from the short line.
    AcDbLine* last = nullptr;
    ASSERT_EQ(acdbOpenObject(last, pieces[4], AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(last->startPoint(), P(0, 500));
    last->close();
    // Arcs run counter-clockwise, here from (100, 50) at 90 degrees through (50, 0) at 180 to
    // (100, -50) at 270. The second piece is therefore the lower one, starting at the crossing.
    AcDbArc* lower = nullptr;
    ASSERT_EQ(acdbOpenObject(lower, pieces[3], AcDb::kForRead), Acad::eOk);
    AcGePoint3d start, end;
    lower->getStartPoint(start);
    lower->getEndPoint(end);
    EXPECT_TRUE(start.isEqualTo(P(50, 0), AcGeTol())) << start.x << "," << start.y;
    EXPECT_TRUE(end.isEqualTo(P(100, -50), AcGeTol())) << end.x << "," << end.y;
    lower->close();
}

TEST_F(OutlineEntities, AFailedBreakLeavesTheDrawingAsItWas)
{
    // The line comes first so that its copy is already broken, at x = 50 and x = 150, when the
    // circle makes the call fail. That gives the clean-up something to undo.
    AcArray<AcDbObjectId> ids;
    ids.append(AddLine(P(0, 50), P(200, 50)));
    ids.append(Add(new AcDbCircle(P(100, 50), AcGeVector3d(0, 0, 1), 50))); // a circle is not broken
    AcArray<AcDbObjectId> pieces;
    EXPECT_EQ(probe.BreakLineOrArcByOther(ids, pieces), 0);
    EXPECT_EQ(ArxHost::PrintedText(), L"ZvFun::ent::BreakLineOrArcByOther 线打断失败!\n");
    EXPECT_EQ(pieces.length(), 0);
    // The line's copy had been broken in three; copies and pieces are gone again.
    EXPECT_EQ(Alive(), 2u);
    // Erased entities still count here: two given, two copies and three pieces make seven. The
    // number proves that the break had really begun, which the count of two alive entities alone
    // would not show.
    EXPECT_EQ(Erased().size(), 2u + 2u + 3u);
}

TEST_F(OutlineEntities, CreateVectorInfoShowsTheEdgesAndClosesAnOpenOutline)
{
    AcArray<AcDbObjectId> one;
    one.append(AddLine(P(0, 0), P(100, 0)));
    // The single line ends away from its start, so a second LINE is added to close it. No levels
    // are set on this probe and all points read 0,0,0, so these texts check the kinds and number
    // of edges, not their positions.
    user.ExpectMessageBox(L"LINE|0,0,0;0,0,0;&LINE|0,0,0;0,0,0;");
    EXPECT_EQ(probe.CreateVectorInfo(one), 1);

    // A half disc: its diameter and the arc back; the arc's end is where the line starts.
    AcArray<AcDbObjectId> closed;
    closed.append(AddLine(P(-100, 0), P(100, 0)));
    closed.append(Add(new AcDbArc(P(0, 0), 100, std::numbers::pi, 0)));
    user.ExpectMessageBox(L"LINE|0,0,0;0,0,0;&ARC_DD|0,0,0;0,0,0;0,0,0;");
    EXPECT_EQ(probe.CreateVectorInfo(closed), 1);

    // Another kind is an empty item.
    AcArray<AcDbObjectId> mixed;
    mixed.append(AddLine(P(0, 0), P(100, 0)));
    mixed.append(Add(new CZvAcEntity(201, L"KZ1")));
    mixed.append(AddLine(P(100, 0), P(0, 0)));
    // The unknown entity leaves nothing between its two separators, so the other edges keep their
    // positions. The last line ends where the first began, and no closing edge is added.
    user.ExpectMessageBox(L"LINE|0,0,0;0,0,0;&&LINE|0,0,0;0,0,0;");
    EXPECT_EQ(probe.CreateVectorInfo(mixed), 1);
    // No box about an unknown line type came up either: each text shown starts with a LINE edge.
    for (const ShownRecord& box : user.MessageBoxes())
        EXPECT_EQ(box.text.find(L"LINE|"), 0u);
}

TEST_F(OutlineEntities, ThePointTextCountsTheLevelsBetweenTheInsertionPointAndThePoint)
{
    struct Case
    {
        AcGePoint3d pt;
        const wchar_t* text;
    };
    // Levels x 0, 100 (twice), 300 and y 0, 200, 500 about the insertion point (100, 200).
    probe.Levels({L"0", L"100", L"100", L"300"}, {L"0", L"200", L"500"}, P(100, 200));
    // The sign tells the side of the insertion point: (0, 0) lies left of and below it, hence both
    // minus signs. A point beyond the last levels reads like one on them, so (400, 600) gives the
    // text of (300, 500), while (200, 350), between levels, reads as the origin.
    const Case cases[] = {
        {P(0, 0), L"-B2,-H1,0;"}, {P(300, 500), L"B3,H2,0;"}, {P(100, 200), L"0,0,0;"},
        {P(200, 350), L"0,0,0;"}, {P(400, 600), L"B3,H2,0;"},
    };
    for (const Case& c : cases)
    {
        // Prefilled to show that the text is replaced, not appended to.
        CString out = _T("<untouched>");
        probe.GetPointValue_Center(c.pt, out);
        EXPECT_EQ(out, CString(c.text)) << c.pt.x << "," << c.pt.y;
    }
    // Without level texts every point is the origin.
    probe.Levels({}, {}, P(0, 0));
    CString out;
    probe.GetPointValue_Center(P(123, -45), out);
    EXPECT_EQ(out, CString(L"0,0,0;"));
}

// The two lines lie far apart and meet nothing, yet both stay in the list and in the drawing, and
// the call returns 1.
TEST_F(OutlineEntities, DelNoInterLineArcRemovesNothing)
{
    AcArray<AcDbObjectId> ids;
    ids.append(AddLine(P(0, 0), P(100, 0)));
    ids.append(AddLine(P(500, 500), P(600, 500)));
    EXPECT_EQ(probe.DelNoInterLine_Arc(ids), 1);
    EXPECT_EQ(ids.length(), 2);
    EXPECT_EQ(Erased(), (std::vector<bool>{false, false}));
}

TEST_F(OutlineEntities, ScalingAndCentringKeepTheShape)
{
    struct Case
    {
        Outline in;
        double ratio;
        std::vector<AcGePoint3d> scaled;
    };
    // The expected ratio is the larger extent over 400: 800 by 200 gives 2, 100 by 1200 gives 3.
    // An outline without extent, or without points, gives 1 and not 0, so dividing by it stays
    // possible. Only x and y are scaled; the z of 7 comes back as it was.
    const Case cases[] = {
        {Outline({AcGePoint3d(0, 0, 7), P(800, 200)}, {0, 0}), 2.0, {AcGePoint3d(0, 0, 7), P(400, 100)}},
        {Outline({P(0, 0), P(100, 1200)}, {0, 0}), 3.0, {P(0, 0), P(100.0 / 3, 400)}},
        {Outline({P(-200, -200), P(200, 200)}, {0, 0}), 1.0, {P(-200, -200), P(200, 200)}},
        {Outline({P(5, 5), P(5, 5)}, {0, 0}), 1.0, {P(5, 5), P(5, 5)}},
        {Outline(), 1.0, {}},
    };
    for (const Case& c : cases)
    {
        Outline in = c.in;
        // Starts at a value no case expects, so the check fails if the ratio is not written, also
        // for the empty outline.
        double ratio = -1;
        const AcArray<AcGePoint3d> scaled = probe.RarVectorPointArray(in.points, ratio);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
        ASSERT_EQ(scaled.length(), (int)c.scaled.size());
        for (size_t i = 0; i < c.scaled.size(); ++i)
            EXPECT_TRUE(scaled[(int)i].isEqualTo(c.scaled[i], AcGeTol())) << i;
    }

    // The shift is the centre of the bounding box, (200, 150), not the mean of the vertices, whose
    // x would be about 233. The separate point moves by the same shift and keeps its z.
    Outline square({P(100, 100), P(300, 100), P(300, 200)}, {0, 0, 0});
    AcGePoint3d pt(0, 0, 3);
    EXPECT_EQ(probe.TransForPoint(square.points, pt), 1);
    EXPECT_EQ(square.Points(), (std::vector<AcGePoint3d>{P(-100, -50), P(100, -50), P(100, 50)}));
    EXPECT_EQ(pt, AcGePoint3d(-200, -150, 3));
    // With no vertices there is no box to centre on; the call still returns 1 and the point must
    // not move.
    Outline none;
    EXPECT_EQ(probe.TransForPoint(none.points, pt), 1);
    EXPECT_EQ(pt, AcGePoint3d(-200, -150, 3));
}
