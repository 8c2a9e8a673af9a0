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

// ---- the transform matrix -------------------------------------------------------------------

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d()
{
    setToIdentity();
}

AcGeMatrix3d& AcGeMatrix3d::setToIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& mat, const AcGeTol& tol) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - mat.entry[r][c]) > tol.equalVector())
                return false;
    return true;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& mat) const
{
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += entry[r][k] * mat.entry[k][c];
            out.entry[r][c] = sum;
        }
    return out;
}

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left)
{
    return *this = left * *this;
}

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right)
{
    return *this = *this * right;
}

namespace
{
// Gauss-Jordan elimination with partial pivoting; false for a singular matrix.
bool Invert(const AcGeMatrix3d& mat, AcGeMatrix3d& inv, double tol)
{
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            a[r][c] = mat.entry[r][c];
            a[r][c + 4] = r == c ? 1.0 : 0.0;
        }
    for (int col = 0; col < 4; ++col)
    {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
                pivot = r;
        if (std::fabs(a[pivot][col]) <= tol)
            return false;
        if (pivot != col)
            for (int c = 0; c < 8; ++c)
                std::swap(a[pivot][c], a[col][c]);
        const double d = a[col][col];
        for (int c = 0; c < 8; ++c)
            a[col][c] /= d;
        for (int r = 0; r < 4; ++r)
        {
            if (r == col || a[r][col] == 0.0)
                continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c)
                a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            inv.entry[r][c] = a[r][c + 4];
    return true;
}
} // namespace

AcGeMatrix3d AcGeMatrix3d::inverse() const
{
    AcGeMatrix3d inv;
    return Invert(*this, inv, AcGeContext::gTol.equalVector()) ? inv : AcGeMatrix3d();
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const
{
    AcGeMatrix3d inv;
    return !Invert(*this, inv, tol.equalVector());
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& vec)
{
    AcGeMatrix3d m;
    m.entry[0][3] = vec.x;
    m.entry[1][3] = vec.y;
    m.entry[2][3] = vec.z;
    return m;
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center)
{
    AcGeMatrix3d m;
    const AcGeVector3d columns[3] = {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis};
    for (int c = 0; c < 3; ++c)
    {
        AcGeVector3d v = columns[c];
        v.rotateBy(angle, axis);
        m.entry[0][c] = v.x;
        m.entry[1][c] = v.y;
        m.entry[2][c] = v.z;
    }
    // The centre stays where it is.
    AcGePoint3d moved = center;
    moved.transformBy(m);
    return translation(center - moved) * m;
}

AcGeMatrix3d AcGeMatrix3d::scaling(double scale, const AcGePoint3d& center)
{
    AcGeMatrix3d m;
    for (int i = 0; i < 3; ++i)
    {
        m.entry[i][i] = scale;
        m.entry[i][3] = (&center.x)[i] * (1 - scale);
    }
    return m;
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal)
{
    AcGeMatrix3d m;
    if (normal.isZeroLength())
        return m;
    const AcGeVector3d az = normal.normal();
    AcGeVector3d ax = (std::fabs(az.x) < 1.0 / 64 && std::fabs(az.y) < 1.0 / 64)
                          ? AcGeVector3d::kYAxis.crossProduct(az)
                          : AcGeVector3d::kZAxis.crossProduct(az);
    ax.normalize();
    const AcGeVector3d ay = az.crossProduct(ax);
    const AcGeVector3d axes[3] = {ax, ay, az};
    for (int c = 0; c < 3; ++c)
    {
        m.entry[0][c] = axes[c].x;
        m.entry[1][c] = axes[c].y;
        m.entry[2][c] = axes[c].z;
    }
    return m;
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal)
{
    return planeToWorld(normal).inverse();
}

AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& mat)
{
    const double p[3] = {x, y, z};
    double q[3];
    for (int r = 0; r < 3; ++r)
        q[r] = mat.entry[r][0] * p[0] + mat.entry[r][1] * p[1] + mat.entry[r][2] * p[2] + mat.entry[r][3];
    x = q[0], y = q[1], z = q[2];
    return *this;
}

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& mat)
{
    const double v[3] = {x, y, z};
    double w[3];
    for (int r = 0; r < 3; ++r)
        w[r] = mat.entry[r][0] * v[0] + mat.entry[r][1] * v[1] + mat.entry[r][2] * v[2];
    x = w[0], y = w[1], z = w[2];
    return *this;
}
