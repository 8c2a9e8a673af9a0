// Borders: straight and arc segments, and where two of them meet.
#include "GeometryBase/CGeArea.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace
{
constexpr double kTwoPi = 2 * std::numbers::pi;

// A point at fraction t of the arc lies at angle start + sweep * t, so a clockwise arc needs no
// case of its own.
struct Arc
{
    AcGePoint2d center;
    double radius = 0.0;
    double start = 0.0; // angle of the start point
    double sweep = 0.0; // signed included angle, positive counter-clockwise
};

AcGePoint2d P2(const AcGePoint3d& p)
{
    return AcGePoint2d(p.x, p.y);
}

double Cross(const AcGeVector2d& a, const AcGeVector2d& b)
{
    return a.x * b.y - a.y * b.x;
}

double Dot(const AcGeVector2d& a, const AcGeVector2d& b)
{
    return a.x * b.x + a.y * b.y;
}

// [0, 2 pi)
double Wrap(double a)
{
    // fmod keeps the sign of its first argument, so -pi/2 stays negative here and the next line
    // turns it into 3 pi/2.
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

Arc ArcOf(const CGeBorder& b)
{
    // With false as the last argument the bulge is read as the tangent of a quarter of the
    // included angle, which the atan below undoes: bulge 1 gives a sweep of pi, a half circle.
    // Callers check IsArc first, as coincident ends determine no circle.
    const AcGeCircArc2d circ(P2(b.GetStartPoint()), P2(b.GetEndPoint()), b.GetBulge(), false);
    Arc arc;
    arc.center = circ.center();
    arc.radius = circ.radius();
    arc.start = circ.startAng();
    arc.sweep = 4 * std::atan(b.GetBulge());
    return arc;
}

// How far along the arc's sweep (0 to 1) the angle lies; above 1 when outside it.
double ArcFraction(const Arc& arc, double angle)
{
    if (arc.sweep == 0)
        return 0;
    // The angle is measured from the start in the arc's own direction. With start 0 and sweep
    // -pi/2, the angle -pi/4 gives 0.5. An angle just before the start comes out far above 1, not
    // slightly negative.
    const double delta = arc.sweep > 0 ? Wrap(angle - arc.start) : Wrap(arc.start - angle);
    return delta / std::fabs(arc.sweep);
}

double SegmentDistance(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& p)
{
    const AcGeVector2d d = b - a;
    const double len2 = Dot(d, d);
    // A segment of no length gets t = 0, which makes the result the distance to a.
    double t = len2 > 0 ? Dot(p - a, d) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return p.distanceTo(a + d * t);
}

// The point stored first wins, so the order in which callers add points decides which coordinates
// are kept.
void AddUnique(std::vector<AcGePoint2d>& points, const AcGePoint2d& p, double tol)
{
    for (const AcGePoint2d& q : points)
        if (q.distanceTo(p) <= tol)
            return;
    points.push_back(p);
}

// Points of the two carrier curves (lines or circles) that are common to both, or where
// they come closest when they just miss touching within the tolerance.
std::vector<AcGePoint2d> CarrierMeets(const CGeBorder& a, const CGeBorder& b, double tol)
{
    std::vector<AcGePoint2d> out;
    const bool arcA = a.IsArc(), arcB = b.IsArc();
    if (!arcA && !arcB)
    {
        const AcGePoint2d p = P2(a.GetStartPoint()), q = P2(b.GetStartPoint());
        const AcGeVector2d d = P2(a.GetEndPoint()) - p, e = P2(b.GetEndPoint()) - q;
        const double denom = Cross(d, e);
        // Scaling by both lengths makes this a test of the angle alone; a segment of no length
        // also ends here, before the division.
        if (std::fabs(denom) <= 1e-12 * d.length() * e.length())
            return out; // parallel: where they overlap, their ends tell
        // Crossing p + d * s = q + e * u with e removes u. For p (0,0), d (4,0), q (1,-1), e
        // (0,2), s is 2 / 8 and the point is (1,0).
        out.push_back(p + d * (Cross(q - p, e) / denom));
        return out;
    }
    if (arcA != arcB)
    {
        const CGeBorder& line = arcA ? b : a;
        const Arc arc = ArcOf(arcA ? a : b);
        const AcGePoint2d p = P2(line.GetStartPoint());
        AcGeVector2d d = P2(line.GetEndPoint()) - p;
        const double len = d.length();
        if (len <= 0)
            return out;
        d = d * (1 / len);
        const AcGePoint2d foot = p + d * Dot(arc.center - p, d);
        const double off = foot.distanceTo(arc.center);
        if (off > arc.radius + tol)
            return out;
        // A line passing up to tol outside the circle would give a negative root; clamped to 0, it
        // yields the foot point alone.
        const double h = std::sqrt(std::max(arc.radius * arc.radius - off * off, 0.0));
        out.push_back(foot + d * h);
        if (h > 0)
            out.push_back(foot - d * h);
        return out;
    }
    const Arc c1 = ArcOf(a), c2 = ArcOf(b);
    const AcGeVector2d between = c2.center - c1.center;
    const double dist = between.length();
    if (dist <= 1e-12 || dist > c1.radius + c2.radius + tol || dist < std::fabs(c1.radius - c2.radius) - tol)
        return out; // concentric arcs overlap only where their ends tell
    // Distance from the first centre to the line through both meeting points. Radii 3 and 4 with
    // centres 5 apart give along = 1.8 and h = 2.4.
    const double along = (dist * dist + c1.radius * c1.radius - c2.radius * c2.radius) / (2 * dist);
    const double h = std::sqrt(std::max(c1.radius * c1.radius - along * along, 0.0));
    const AcGeVector2d u = between * (1 / dist), n(-u.y, u.x);
    const AcGePoint2d base = c1.center + u * along;
    out.push_back(base + n * h);
    if (h > 0)
        out.push_back(base - n * h);
    return out;
}
} // namespace

CGeBorder::CGeBorder(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
    : m_start(start), m_end(end), m_bulge(bulge)
{
}

// Coincident ends count as straight whatever the bulge. The methods below call ArcOf only once
// this holds.
bool CGeBorder::IsArc() const
{
    return std::fabs(m_bulge) >= kStraightBulge && m_start.distanceTo(m_end) > 0;
}

double CGeBorder::GetLength() const
{
    if (!IsArc())
        return m_start.distanceTo(m_end);
    const Arc arc = ArcOf(*this);
    return arc.radius * std::fabs(arc.sweep);
}

CGeBorder CGeBorder::Reversed() const
{
    // The same curve run backwards turns the other way, hence the negated bulge.
    return CGeBorder(m_end, m_start, -m_bulge);
}

// Returns 0 and leaves the border as it was when the curve is not a circular arc; otherwise both
// ends get z = 0.
int CGeBorder::SetFromCurve(const AcGeCurve2d& curve)
{
    const auto* arc = dynamic_cast<const AcGeCircArc2d*>(&curve);
    if (!arc)
        return 0;
    const AcGePoint2d s = arc->startPoint(), e = arc->endPoint();
    m_start = AcGePoint3d(s.x, s.y, 0);
    m_end = AcGePoint3d(e.x, e.y, 0);
    if (arc->radius() <= 0)
    {
        m_bulge = 0.0;
        return 1;
    }
    // The included angle in the arc's own sense; a clockwise arc's bulge is negative.
    const double sweep =
        Wrap(arc->isClockWise() ? arc->startAng() - arc->endAng() : arc->endAng() - arc->startAng());
    m_bulge = std::tan((sweep > 0 ? sweep : kTwoPi) / 4) * (arc->isClockWise() ? -1.0 : 1.0);
    return 1;
}

// t is not clamped: values outside 0 to 1 run on along the line or circle. z changes linearly with
// t on arcs too.
AcGePoint3d CGeBorder::GetPointAt(double t) const
{
    const double z = m_start.z + (m_end.z - m_start.z) * t;
    if (!IsArc())
        return AcGePoint3d(m_start.x + (m_end.x - m_start.x) * t, m_start.y + (m_end.y - m_start.y) * t, z);
    const Arc arc = ArcOf(*this);
    const double a = arc.start + arc.sweep * t;
    return AcGePoint3d(arc.center.x + arc.radius * std::cos(a), arc.center.y + arc.radius * std::sin(a), z);
}

double CGeBorder::GetParamOf(const AcGePoint3d& point) const
{
    const AcGePoint2d p = P2(point);
    if (!IsArc())
    {
        const AcGeVector2d d = P2(m_end) - P2(m_start);
        const double len2 = Dot(d, d);
        return len2 > 0 ? std::clamp(Dot(p - P2(m_start), d) / len2, 0.0, 1.0) : 0.0;
    }
    const Arc arc = ArcOf(*this);
    const double t = ArcFraction(arc, std::atan2(p.y - arc.center.y, p.x - arc.center.x));
    if (t <= 1)
        return t;
    // Off the sweep the nearer end decides, and a tie goes to the start.
    return p.distanceTo(P2(m_start)) <= p.distanceTo(P2(m_end)) ? 0.0 : 1.0;
}

CGeBorder CGeBorder::SubBorder(double t0, double t1) const
{
    // The bulge itself does not scale with length, but its arctangent does: half of a bulge 1 arc
    // has bulge tan(pi/8), about 0.414. With t0 above t1 the piece runs backwards and the sign
    // flips with it.
    const double bulge = IsArc() ? std::tan(std::atan(m_bulge) * (t1 - t0)) : 0.0;
    return CGeBorder(GetPointAt(t0), GetPointAt(t1), bulge);
}

double CGeBorder::GetStartTangentAngle() const
{
    const double chord = std::atan2(m_end.y - m_start.y, m_end.x - m_start.x);
    // The tangent departs from the chord by half the included angle. A bulge 1 border from (0,0)
    // to (2,0) starts at -pi/2. The result is not wrapped into a fixed range.
    return IsArc() ? chord - 2 * std::atan(m_bulge) : chord;
}

double CGeBorder::DistanceTo(const AcGePoint3d& point) const
{
    const AcGePoint2d p = P2(point);
    if (!IsArc())
        return SegmentDistance(P2(m_start), P2(m_end), p);
    const Arc arc = ArcOf(*this);
    // Within the sweep the nearest point lies on the ray from the centre; outside it, one of the
    // ends is nearest.
    if (ArcFraction(arc, std::atan2(p.y - arc.center.y, p.x - arc.center.x)) <= 1)
        return std::fabs(p.distanceTo(arc.center) - arc.radius);
    return std::min(p.distanceTo(P2(m_start)), p.distanceTo(P2(m_end)));
}

double CGeBorder::GetSegmentArea() const
{
    if (!IsArc())
        return 0.0;
    const Arc arc = ArcOf(*this);
    const double theta = std::fabs(arc.sweep);
    const double area = arc.radius * arc.radius * (theta - std::sin(theta)) / 2;
    // The area between arc and chord takes the bulge's sign: bulge 1 with radius 1 gives pi/2,
    // bulge -1 gives -pi/2.
    return m_bulge > 0 ? area : -area;
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points, double tol) const
{
    std::vector<AcGePoint2d> found;
    // Ends are tested first, so their exact coordinates win over computed ones, and overlaps on
    // one carrier are reported through them. For 0 to 4 against 2 to 6 on one line, this pass
    // finds 4 and the next finds 2; points keep that order, not the order along the border.
    for (const AcGePoint3d& end : {m_start, m_end})
        if (other.DistanceTo(end) <= tol)
            AddUnique(found, P2(end), tol);
    for (const AcGePoint3d& end : {other.m_start, other.m_end})
        if (DistanceTo(end) <= tol)
            AddUnique(found, P2(end), tol);
    // The carriers are unbounded, so a common point counts only if it lies within tol of both
    // borders.
    for (const AcGePoint2d& p : CarrierMeets(*this, other, tol))
    {
        const AcGePoint3d p3(p.x, p.y, m_start.z);
        if (DistanceTo(p3) <= tol && other.DistanceTo(p3) <= tol)
            AddUnique(found, p, tol);
    }
    // Earlier contents of the array are replaced, even when nothing was found.
    points.removeAll();
    for (const AcGePoint2d& p : found)
        points.append(AcGePoint3d(p.x, p.y, m_start.z));
    count = points.length();
    return count > 0 ? 1 : 0;
}
