// Areas and their borders. Invariants: two borders meet where they cross or touch within
// the tolerance, each such point once; an outline's area is positive counter-clockwise;
// dropping unneeded vertices never changes the outline by more than the tolerance; the
// winding of a simple outline is one turn along its normal, either way round.
#include "GeometryBase/AreaOpr.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/Zv3DOpr.h"
#include "GeometryBase/ZvPoly.h"

#include "ObjectARX/AcDbCurves.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace
{
AcGePoint3d P(double x, double y)
{
    return AcGePoint3d(x, y, 0);
}

// Bulge i belongs to the border from point i to the next, the last one leading back to the first.
// A bulge is the tangent of a quarter of the arc's angle: 0 is a straight line, 1 a half circle
// turning counter-clockwise. The check is an EXPECT because an ASSERT cannot be used in a function
// that returns a value.
CGeArea Outline(std::initializer_list<AcGePoint3d> points, std::initializer_list<double> bulges)
{
    AcGePoint3dArray p;
    AcGeDoubleArray b;
    for (const auto& q : points)
        p.append(q);
    for (double v : bulges)
        b.append(v);
    CGeArea area;
    EXPECT_EQ(area.ResignFrom(p, b), 1);
    return area;
}

std::vector<AcGePoint3d> Vertices(const CGeArea& area)
{
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    area.GetAreaInfo(points, bulges);
    return std::vector<AcGePoint3d>(points.begin(), points.end());
}
} // namespace

TEST(Borders, MeetWhereTheyCrossOrTouchWithinTheToleranceEachPointOnce)
{
    struct Case
    {
        const char* what;
        CGeBorder a, b;
        double tol;
        std::vector<AcGePoint3d> points;
    };
    // In the cases with an end 0.5 short, the point reported is that end itself, (5,0.5), not its
    // foot on the other border. For the two arcs the centres are (5,0) and (11,0), so they cross
    // halfway at x = 8, at height sqrt(25 - 9) = 4.
    const Case cases[] = {
        {"crossing lines", {P(0, 0), P(10, 10)}, {P(0, 10), P(10, 0)}, 1e-3, {P(5, 5)}},
        {"a shared end", {P(0, 0), P(10, 0)}, {P(10, 0), P(10, 10)}, 1.0, {P(10, 0)}},
        {"an end on the other", {P(0, 0), P(10, 0)}, {P(5, 0), P(5, 10)}, 1e-3, {P(5, 0)}},
        {"an end 0.5 short, within 1", {P(0, 0), P(10, 0)}, {P(5, 0.5), P(5, 10)}, 1.0, {P(5, 0.5)}},
        {"an end 0.5 short, beyond 0.1", {P(0, 0), P(10, 0)}, {P(5, 0.5), P(5, 10)}, 0.1, {}},
        {"parallel apart", {P(0, 0), P(10, 0)}, {P(0, 5), P(10, 5)}, 1.0, {}},
        {"collinear overlap", {P(0, 0), P(10, 0)}, {P(5, 0), P(15, 0)}, 1e-3, {P(10, 0), P(5, 0)}},
        // A half circle over (0,0)-(10,0) with its centre (5,0): the vertical line x = 5
        // crosses it at (5,5) only.
        {"line across an arc", {P(10, 0), P(0, 0), 1.0}, {P(5, -10), P(5, 10)}, 1e-3, {P(5, 5)}},
        {"the arc's own chord", {P(10, 0), P(0, 0), 1.0}, {P(0, 0), P(10, 0)}, 1.0, {P(10, 0), P(0, 0)}},
        // Two upper half circles of radius 5 centred 6 apart cross once, above.
        {"two arcs", {P(10, 0), P(0, 0), 1.0}, {P(16, 0), P(6, 0), 1.0}, 1e-3, {P(8, 4)}},
    };
    for (const Case& c : cases)
    {
        int count = -1;
        AcGePoint3dArray points;
        // A leftover point makes a call that only appends fail the comparison of points.
        points.append(P(99, 99)); // emptied first
        EXPECT_EQ(c.a.IntersectWith(c.b, count, points, c.tol), c.points.empty() ? 0 : 1) << c.what;
        ASSERT_EQ(count, (int)c.points.size()) << c.what;
        // Compared by index, so the order counts too: the collinear overlap gives (10,0) before
        // (5,0).
        for (size_t i = 0; i < c.points.size(); ++i)
            EXPECT_LT(points[(int)i].distanceTo(c.points[i]), 1e-9) << c.what << " point " << i;
    }
}

TEST(Borders, ParametersSubBordersAndTangentsFollowTheArc)
{
    // The half circle from (10,0) to (0,0) through (5,5), counter-clockwise.
    const CGeBorder arc(P(10, 0), P(0, 0), 1.0);
    EXPECT_NEAR(arc.GetLength(), 5 * std::numbers::pi, 1e-9);
    EXPECT_LT(arc.GetPointAt(0.5).distanceTo(P(5, 5)), 1e-9);
    // (5,7) is not on the arc; seen from the centre it lies in the direction of (5,5), the middle,
    // hence 0.5.
    EXPECT_NEAR(arc.GetParamOf(P(5, 7)), 0.5, 1e-9);
    EXPECT_NEAR(arc.GetStartTangentAngle(), std::numbers::pi / 2, 1e-9); // leaves (10,0) upwards
    const CGeBorder quarter = arc.SubBorder(0, 0.5);
    // Half of the half circle turns by 90 degrees, and a quarter of that is pi / 8.
    EXPECT_NEAR(quarter.GetBulge(), std::tan(std::numbers::pi / 8), 1e-12);
    EXPECT_NEAR(arc.DistanceTo(P(5, 0)), 5, 1e-9);                  // the centre
    // This point lies below the centre, on the side where the arc does not run, so the distance is
    // to an end: sqrt(5 * 5 + 3 * 3).
    EXPECT_NEAR(arc.DistanceTo(P(5, -3)), 5.830951894845301, 1e-9); // nearest the ends
    // The area between the arc and its chord, half a disc of radius 5. Its sign follows the turn,
    // so the reversed arc gives the negative.
    EXPECT_NEAR(arc.GetSegmentArea(), 25 * std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(arc.Reversed().GetSegmentArea(), -25 * std::numbers::pi / 2, 1e-9);
}

TEST(Areas, TheAreaIsPositiveCounterClockwiseAndCountsItsArcs)
{
    EXPECT_NEAR(Outline({P(0, 0), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0}).GetArea(), 150000, 1e-6);
    CGeArea cw = Outline({P(0, 0), P(0, 500), P(300, 500), P(300, 0)}, {0, 0, 0, 0});
    EXPECT_NEAR(cw.GetArea(), -150000, 1e-6);
    cw.Reverse();
    EXPECT_NEAR(cw.GetArea(), 150000, 1e-6);
    // A rectangle 400 x 300 with a half circle of radius 200 on its top edge.
    EXPECT_NEAR(Outline({P(0, 0), P(400, 0), P(400, 300), P(0, 300)}, {0, 0, 1, 0}).GetArea(),
                120000 + 20000 * std::numbers::pi, 1e-6);
    CGeArea area;
    // No points with no bulges is a valid empty area, but one bulge without a point is refused
    // because the counts differ.
    EXPECT_EQ(area.ResignFrom(AcGePoint3dArray(), AcGeDoubleArray()), 1);
    AcGeDoubleArray one;
    one.append(0);
    EXPECT_EQ(area.ResignFrom(AcGePoint3dArray(), one), 0);
    EXPECT_EQ(area.GetBorder(0), nullptr);
}

TEST(Areas, VerticesThatTheOutlineDoesNotNeedAreDropped)
{
    struct Case
    {
        const char* what;
        CGeArea area;
        // Passed on as the switch that lets borders shorter than the tolerance go as well.
        int shortBorders;
        std::vector<AcGePoint3d> kept;
    };
    // The tolerance is 1.0 in each case, so a vertex 0.8 off the edge goes and one 2 off stays.
    // Next to an arc even a vertex in line with its neighbours stays, since it is where the arc
    // ends.
    const Case cases[] = {
        {"a vertex on a straight edge",
         Outline({P(0, 0), P(150, 0), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0, 0}),
         0,
         {P(0, 0), P(300, 0), P(300, 500), P(0, 500)}},
        {"a vertex 0.8 off the edge",
         Outline({P(0, 0), P(150, 0.8), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0, 0}),
         0,
         {P(0, 0), P(300, 0), P(300, 500), P(0, 500)}},
        {"a vertex 2 off the edge stays",
         Outline({P(0, 0), P(150, 2), P(300, 0), P(300, 500)}, {0, 0, 0, 0}),
         0,
         {P(0, 0), P(150, 2), P(300, 0), P(300, 500)}},
        {"a vertex beside an arc stays",
         Outline({P(0, 0), P(150, 0), P(300, 0), P(300, 500)}, {0.5, 0, 0, 0}),
         0,
         {P(0, 0), P(150, 0), P(300, 0), P(300, 500)}},
        {"a border 0.5 long goes with short borders",
         Outline({P(0, 0), P(300, 0), P(300, 0.5), P(300, 500), P(0, 500)}, {0, 0, 0, 0, 0}),
         1,
         {P(0, 0), P(300, 0), P(300, 500), P(0, 500)}},
        {"an area smaller than the tolerance loses every vertex",
         Outline({P(0, 0), P(0.5, 0), P(0, 0.5)}, {0, 0, 0}),
         1,
         {}},
    };
    for (const Case& c : cases)
    {
        // The call edits the area in place, and the cases are const, so it works on a copy.
        CGeArea area = c.area;
        const int before = area.GetBorderCount();
        // The result is the number of vertices removed, for example 5 - 4 = 1 for the vertex on a
        // straight edge.
        EXPECT_EQ(AreaOpr::RemoveVertexNotNeed(area, 1.0, c.shortBorders), before - (int)c.kept.size())
            << c.what;
        EXPECT_EQ(Vertices(area), c.kept) << c.what;
    }
}

TEST(Polylines, TheWindingIsOneTurnAlongTheNormalEitherWayRound)
{
    struct Case
    {
        const char* what;
        std::vector<AcGePoint3d> points;
        std::vector<double> bulges;
        double turns;
    };
    // Turns are the sum of the direction changes divided by 360 degrees. The half circle turns 180
    // and its two corners 90 each, so two vertices already make one full turn. In the figure eight
    // one loop turns left and the other right, and the sum is 0.
    const Case cases[] = {
        {"counter-clockwise rectangle", {P(0, 0), P(300, 0), P(300, 500), P(0, 500)}, {0, 0, 0, 0}, 1},
        {"clockwise rectangle", {P(0, 0), P(0, 500), P(300, 500), P(300, 0)}, {0, 0, 0, 0}, -1},
        {"half circle over its chord", {P(0, 0), P(400, 0)}, {0, 1}, 1},
        {"clockwise with an arc", {P(0, 0), P(0, 300), P(400, 300), P(400, 0)}, {0, -1, 0, 0}, -1},
        {"figure eight", {P(0, 0), P(100, 100), P(100, 0), P(0, 100)}, {0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases)
    {
        AcGePoint3dArray p;
        AcGeDoubleArray b;
        for (const auto& q : c.points)
            p.append(q);
        for (double v : c.bulges)
            b.append(v);
        // CreatePolyline returns a new object that the caller owns.
        std::unique_ptr<AcDbPolyline> pl(Zv3DOpr::CreatePolyline(p, b, AcGeVector3d(0, 0, 1), 1));
        ASSERT_NE(pl, nullptr) << c.what;
        EXPECT_TRUE(pl->isClosed());
        // Filled with 9 so that a component left unwritten would show.
        AcGeVector3d dir(9, 9, 9);
        ASSERT_EQ(ZvPoly::GetPolyDirc(pl.get(), dir), 1) << c.what;
        EXPECT_NEAR(dir.z, c.turns, 1e-9) << c.what;
        EXPECT_EQ(dir.x, 0) << c.what;
    }
    AcGePoint3dArray one;
    // One point cannot form a polyline, so the result is null.
    one.append(P(0, 0));
    EXPECT_EQ(Zv3DOpr::CreatePolyline(one, AcGeDoubleArray(), AcGeVector3d(0, 0, 1), 1), nullptr);
    // Holds a known direction through both failing calls, for a null polyline and for one with a
    // single vertex; the last check proves that a failure leaves it untouched.
    AcGeVector3d dir(0, 0, 1);
    EXPECT_EQ(ZvPoly::GetPolyDirc(nullptr, dir), 0);
    AcDbPolyline point;
    point.addVertexAt(0, AcGePoint2d(1, 1));
    EXPECT_EQ(ZvPoly::GetPolyDirc(&point, dir), 0);
    EXPECT_EQ(dir, AcGeVector3d(0, 0, 1));
}

TEST(Polylines, AnAreaFromAPolylineHasItsSegmentsInWorldCoordinates)
{
    AcDbPolyline pl;
    pl.addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    pl.addVertexAt(1, AcGePoint2d(10, 0));
    pl.addVertexAt(2, AcGePoint2d(10, 0)); // coincident with the one before: no border
    pl.addVertexAt(3, AcGePoint2d(0, 10));
    CGeArea open;
    open.ResignFrom(&pl);
    // The arc and the slanted line; closing the polyline adds the third border, from (0,10) back
    // to (0,0).
    EXPECT_EQ(open.GetBorderCount(), 2);
    pl.setClosed(true);
    CGeArea closed;
    closed.ResignFrom(&pl);
    ASSERT_EQ(closed.GetBorderCount(), 3);
    EXPECT_EQ(closed.GetBorder(0)->GetBulge(), 1.0);
    EXPECT_EQ(closed.GetBorder(2)->GetEndPoint(), P(0, 0));
    // A null polyline is refused, and the area is emptied rather than left with its former three
    // borders.
    EXPECT_EQ(closed.ResignFrom(nullptr), 0);
    EXPECT_EQ(closed.GetBorderCount(), 0);
}
