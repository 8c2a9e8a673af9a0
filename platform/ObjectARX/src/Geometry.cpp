// Vectors and arcs of the host's geometry.
#include "ObjectARX/AcGe.h"

#include <algorithm>
#include <numbers>

const AcGeVector3d AcGeVector3d::kIdentity;
const AcGeVector3d AcGeVector3d::kXAxis(1, 0, 0);
const AcGeVector3d AcGeVector3d::kYAxis(0, 1, 0);
const AcGeVector3d AcGeVector3d::kZAxis(0, 0, 1);
const AcGePoint2d AcGePoint2d::kOrigin;

namespace
{
double Angle(double x, double y)
{
    double a = std::atan2(y, x);
    if (a < 0)
        a += 2 * std::numbers::pi;
    return a;
}
} // namespace

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis)
{
    // Rodrigues' rotation about the unit axis.
    const AcGeVector3d k = axis.normal();
    if (k.isZeroLength())
        return *this;
    const double c = std::cos(angle), s = std::sin(angle);
    const AcGeVector3d v = *this;
    *this = v * c + k.crossProduct(v) * s + k * (k.dotProduct(v) * (1 - c));
    return *this;
}

double AcGeVector2d::angle() const
{
    return Angle(x, y);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                             bool isClockWise)
    : m_center(center), m_radius(radius), m_start(startAngle), m_end(endAngle), m_clockwise(isClockWise)
{
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                             bool bulgeFlag)
{
    const AcGeVector2d chord = endPoint - startPoint;
    const double c = chord.length();
    const double b = bulgeFlag ? (c > 0 ? 2 * bulge / c : 0.0) : bulge;
    if (c <= 0 || b == 0)
    {
        m_center = startPoint;
        return;
    }
    // Travelling counter-clockwise the centre lies to the left of the chord.
    const AcGeVector2d left(-chord.y / c, chord.x / c);
    const AcGePoint2d mid(startPoint.x + chord.x / 2, startPoint.y + chord.y / 2);
    m_center = mid + left * (c / 2 * (1 - b * b) / (2 * b));
    m_radius = c / 2 * (1 + b * b) / (2 * std::fabs(b));
    m_start = Angle(startPoint.x - m_center.x, startPoint.y - m_center.y);
    m_end = Angle(endPoint.x - m_center.x, endPoint.y - m_center.y);
    m_clockwise = b < 0;
}

AcGePoint2d AcGeCircArc2d::startPoint() const
{
    return AcGePoint2d(m_center.x + m_radius * std::cos(m_start), m_center.y + m_radius * std::sin(m_start));
}

AcGePoint2d AcGeCircArc2d::endPoint() const
{
    return AcGePoint2d(m_center.x + m_radius * std::cos(m_end), m_center.y + m_radius * std::sin(m_end));
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt,
                                  const AcGePoint2d& endPoint)
{
    *this = AcGeCircArc2d();
    m_center = startPoint;
    // The centre is where the perpendicular bisectors of the two chords meet.
    const double ax = startPoint.x, ay = startPoint.y, bx = pnt.x, by = pnt.y, cx = endPoint.x,
                 cy = endPoint.y;
    const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
    const double scale = std::max(
        {std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by), std::fabs(cx), std::fabs(cy), 1.0});
    if (std::fabs(d) <= 1e-12 * scale * scale)
        return *this;
    const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
    m_center = AcGePoint2d((a2 * (by - cy) + b2 * (cy - ay) + c2 * (ay - by)) / d,
                           (a2 * (cx - bx) + b2 * (ax - cx) + c2 * (bx - ax)) / d);
    m_radius = m_center.distanceTo(startPoint);
    m_start = Angle(ax - m_center.x, ay - m_center.y);
    m_end = Angle(cx - m_center.x, cy - m_center.y);
    // Through the middle point the arc turns the way the three points do.
    m_clockwise = d < 0;
    return *this;
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_radius(radius)
{
    if (normal.isZeroLength())
        return;
    m_normal = normal.normal();
    const AcGeVector3d& n = m_normal;
    m_ref = (std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64) ? AcGeVector3d::kYAxis.crossProduct(n)
                                                                     : AcGeVector3d::kZAxis.crossProduct(n);
    m_ref.normalize();
}

AcGePlane::AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV)
    : m_origin(org), m_normal((pntU - org).crossProduct(pntV - org).normal())
{
}
