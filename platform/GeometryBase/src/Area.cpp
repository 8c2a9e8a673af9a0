// Areas as runs of borders, and the operations on them.
#include "GeometryBase/AreaOpr.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/Zv3DOpr.h"
#include "GeometryBase/ZvPoly.h"

#include "ObjectARX/AcDbCurves.h"

#include <cmath>
#include <memory>
#include <numbers>

// ---- CGeArea ----
int CGeArea::ResignFrom(const AcDbPolyline* polyline)
{
    m_borders.removeAll();
    if (!polyline)
        return 0;
    const unsigned int n = polyline->numVerts();
    // An open polyline has one segment fewer than vertices; the test for n > 0 keeps the unsigned
    // n - 1 from wrapping around when there are none.
    const unsigned int segments = polyline->isClosed() ? n : (n > 0 ? n - 1 : 0);
    // Bulges are counter-clockwise seen from the polyline's normal.
    const double sense = polyline->normal().z < 0 ? -1.0 : 1.0;
    for (unsigned int i = 0; i < segments; ++i)
    {
        if (polyline->segType(i) == AcDbPolyline::kCoincident)
            continue;
        AcGePoint3d a, b;
        double bulge = 0.0;
        polyline->getPointAt(i, a);
        polyline->getPointAt((i + 1) % n, b);
        polyline->getBulgeAt(i, bulge);
        // With the normal pointing down, the polyline is seen from behind in world x and y, so a
        // bulge of 1 is stored as -1.
        m_borders.append(CGeBorder(a, b, bulge * sense));
    }
    return 1;
}

int CGeArea::ResignFrom(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges)
{
    m_borders.removeAll();
    if (points.length() != bulges.length())
        return 0;
    const int n = points.length();
    // The modulus joins the last point to the first; a single point gives one border from itself
    // to itself.
    for (int i = 0; i < n; ++i)
        m_borders.append(CGeBorder(points[i], points[(i + 1) % n], bulges[i]));
    return 1;
}

CGeBorder* CGeArea::GetBorder(int i)
{
    // The pointer leads into the array itself, so adding or removing borders can leave it
    // dangling.
    return i >= 0 && i < m_borders.length() ? &m_borders[i] : nullptr;
}

const CGeBorder* CGeArea::GetBorder(int i) const
{
    return i >= 0 && i < m_borders.length() ? &m_borders[i] : nullptr;
}

int CGeArea::GetAreaInfo(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const
{
    points.removeAll();
    bulges.removeAll();
    for (const CGeBorder& b : m_borders)
    {
        points.append(b.GetStartPoint());
        bulges.append(b.GetBulge());
    }
    return 1;
}

double CGeArea::GetArea() const
{
    double area = 0.0;
    for (const CGeBorder& b : m_borders)
    {
        const AcGePoint3d p = b.GetStartPoint(), q = b.GetEndPoint();
        // The cross products sum to the area of the polygon of chords, and each arc adds the part
        // between it and its chord. Two half circles of bulge 1 from (0,0) to (2,0) and back have
        // cross products of 0, so the whole area, pi, comes from the segments.
        area += (p.x * q.y - q.x * p.y) / 2 + b.GetSegmentArea();
    }
    return area;
}

void CGeArea::Reverse()
{
    AcArray<CGeBorder> reversed;
    // Both the order and each border must be turned to keep the run connected: AB, BC, CA becomes
    // AC, CB, BA.
    for (int i = m_borders.length() - 1; i >= 0; --i)
        reversed.append(m_borders[i].Reversed());
    m_borders = reversed;
}

// ---- AreaOpr ----
namespace
{
// Drops the first border shorter than tol: the next one starts where it started.
bool DropShortBorder(AcArray<CGeBorder>& borders, double tol)
{
    const int n = borders.length();
    for (int i = 0; i < n; ++i)
    {
        if (borders[i].GetLength() >= tol)
            continue;
        // A lone border has no next one to move. A next border that is an arc keeps its bulge over
        // its new chord, so its radius changes a little.
        if (n > 1)
            borders[(i + 1) % n].SetStartPoint(borders[i].GetStartPoint());
        borders.removeAt(i);
        return true;
    }
    return false;
}

// Drops the first vertex between two straight borders that lies on the line through its
// neighbours, between them.
bool DropStraightVertex(AcArray<CGeBorder>& borders, double tol)
{
    const int n = borders.length();
    // Below three borders there is no vertex with two distinct neighbours to straighten between.
    if (n < 3)
        return false;
    for (int i = 0; i < n; ++i)
    {
        // Vertex i is the start of border i, so the border before it ends there; for i = 0 that is
        // the last border.
        CGeBorder& before = borders[(i + n - 1) % n];
        const CGeBorder& after = borders[i];
        if (before.IsArc() || after.IsArc())
            continue;
        const AcGePoint3d a = before.GetStartPoint(), v = after.GetStartPoint(), b = after.GetEndPoint();
        const double len2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        // Neighbours at the same place give no line to measure against, and len2 is a divisor
        // below.
        if (len2 <= 0)
            continue;
        // t is the vertex's place along the line from a to b, off its distance from that line. For
        // a (0,0), b (10,0) and v (4,0.01), t is 40 / 100 = 0.4 and off is 0.1 / 10 = 0.01, so a
        // tol of 0.05 drops v.
        const double t = ((v.x - a.x) * (b.x - a.x) + (v.y - a.y) * (b.y - a.y)) / len2;
        const double off = std::fabs((v.x - a.x) * (b.y - a.y) - (v.y - a.y) * (b.x - a.x)) / std::sqrt(len2);
        // A vertex on the line but outside its neighbours is the tip of a spike, and dropping it
        // would change the outline's reach.
        if (t <= 0 || t >= 1 || off > tol)
            continue;
        // The end must be set before the removal, which shifts the elements that the reference
        // before points into.
        before.SetEndPoint(b);
        borders.removeAt(i);
        return true;
    }
    return false;
}

AcArray<CGeBorder> BordersOf(const CGeArea& area)
{
    AcArray<CGeBorder> borders;
    for (int i = 0; i < area.GetBorderCount(); ++i)
        borders.append(*area.GetBorder(i));
    return borders;
}
} // namespace

namespace AreaOpr
{
int RemoveVertexNotNeed(CGeArea& area, double tol, int shortBorders)
{
    AcArray<CGeBorder> borders = BordersOf(area);
    const int before = borders.length();
    // Each successful call removes exactly one border, so the loop ends. Short borders go first in
    // each round; a vertex is straightened only when none is left, and that may go on to expose
    // further ones.
    while ((shortBorders && DropShortBorder(borders, tol)) || DropStraightVertex(borders, tol))
    {
    }
    area.RemoveAll();
    for (const CGeBorder& b : borders)
        area.AddBorder(b);
    return before - borders.length();
}
} // namespace AreaOpr

// ---- Zv3DOpr ----
namespace Zv3DOpr
{
AcDbPolyline* CreatePolyline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                             const AcGeVector3d& normal, int closed)
{
    if (points.length() != bulges.length() || normal.isZeroLength())
        return nullptr;
    auto polyline = std::make_unique<AcDbPolyline>((unsigned int)points.length());
    polyline->setNormal(normal);
    const ads_point norm = {normal.x, normal.y, normal.z};
    for (int i = 0; i < points.length(); ++i)
    {
        const ads_point wcs = {points[i].x, points[i].y, points[i].z};
        ads_point ecs;
        acdbWcs2Ecs(wcs, ecs, norm, false);
        // The elevation comes from the first point alone; later points off that plane are
        // projected onto it along the normal.
        if (i == 0)
            polyline->setElevation(ecs[2]);
        polyline->addVertexAt((unsigned int)i, AcGePoint2d(ecs[0], ecs[1]), bulges[i]);
    }
    polyline->setClosed(closed != 0);
    return polyline.release();
}
} // namespace Zv3DOpr

// ---- ZvPoly ----
namespace ZvPoly
{
int GetPlPtAndBugle(const AcDbPolyline* polyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges)
{
    points.removeAll();
    bulges.removeAll();
    if (!polyline)
        return 0;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i)
    {
        AcGePoint3d p;
        double bulge = 0.0;
        polyline->getPointAt(i, p);
        // The bulge is passed on as stored, relative to the polyline's normal, whereas
        // CGeArea::ResignFrom negates it for a normal pointing down.
        polyline->getBulgeAt(i, bulge);
        points.append(p);
        bulges.append(bulge);
    }
    return 1;
}

int GetPolyDirc(const AcDbPolyline* polyline, AcGeVector3d& dir)
{
    if (!polyline)
        return 0;
    // The tangent's turning, in the polyline's own plane.
    const unsigned int n = polyline->numVerts();
    double turning = 0.0;
    bool any = false;
    double lastEnd = 0.0, firstStart = 0.0;
    for (unsigned int i = 0; i < n; ++i)
    {
        AcGePoint2d a, b;
        double bulge = 0.0;
        polyline->getPointAt(i, a);
        polyline->getPointAt((i + 1) % n, b);
        polyline->getBulgeAt(i, bulge);
        // A segment without length has no direction; atan2 would make it 0 and add a turn that is
        // not there.
        if (a.isEqualTo(b))
            continue;
        const double chord = std::atan2(b.y - a.y, b.x - a.x);
        const double swept = std::fabs(bulge) >= CGeBorder::kStraightBulge ? 4 * std::atan(bulge) : 0.0;
        // An arc's tangent starts half its swept angle before the chord's direction and ends half
        // after it: bulge 1 along the X axis sweeps pi, from -pi/2 to pi/2.
        const double start = chord - swept / 2, end = chord + swept / 2;
        // The remainder picks the shorter turn, within -pi to pi: from 170 to -170 degrees counts
        // as 20, not -340.
        if (any)
            turning += std::remainder(start - lastEnd, 2 * std::numbers::pi);
        else
            firstStart = start;
        turning += swept;
        lastEnd = end;
        any = true;
    }
    if (!any)
        return 0;
    // The corner back at the first segment closes the round. A counter-clockwise square has three
    // turns of pi/2 from the loop and the fourth here, 2 pi in all, so dir equals the normal.
    turning += std::remainder(firstStart - lastEnd, 2 * std::numbers::pi);
    dir = polyline->normal() * (turning / (2 * std::numbers::pi));
    return 1;
}
} // namespace ZvPoly
