#pragma once
// Geometry values of the host: points, vectors, the tolerance they are compared with,
// the transform matrix of three dimensions and the circular arc of two dimensions.
#include "ObjectARX/AcArray.h"

#include <cmath>

class AcGeTol
{
public:
    double equalPoint() const { return m_point; }
    void setEqualPoint(double tol) { m_point = tol; }
    double equalVector() const { return m_vector; }
    void setEqualVector(double tol) { m_vector = tol; }

private:
    double m_point = 1e-10;
    double m_vector = 1e-12;
};

class AcGeContext
{
public:
    static AcGeTol gTol;
};

class AcGeMatrix3d;

class AcGeVector3d
{
public:
    AcGeVector3d() = default;
    AcGeVector3d(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}
    static const AcGeVector3d kIdentity;
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double lengthSqrd() const { return x * x + y * y + z * z; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    // The unit vector of the same direction; a vector of zero length (within the
    // tolerance) stays as it is.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const
    {
        AcGeVector3d v(*this);
        return v.normalize(tol);
    }
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol)
    {
        const double len = length();
        if (len > tol.equalVector())
            x /= len, y /= len, z /= len;
        return *this;
    }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const
    {
        return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Rotates about the axis through the origin by the angle (radians, counter-clockwise
    // seen from the axis's tip).
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    // The direction transformed by the matrix (its translation left out).
    AcGeVector3d& transformBy(const AcGeMatrix3d& mat);
    AcGeVector3d& negate()
    {
        x = -x, y = -y, z = -z;
        return *this;
    }
    // Equal when the difference is not longer than the tolerance's equalVector.
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return (*this - v).length() <= tol.equalVector();
    }
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const AcGeVector3d& v) const { return !isEqualTo(v); }

    AcGeVector3d operator+(const AcGeVector3d& v) const { return AcGeVector3d(x + v.x, y + v.y, z + v.z); }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return AcGeVector3d(x - v.x, y - v.y, z - v.z); }
    AcGeVector3d operator-() const { return AcGeVector3d(-x, -y, -z); }
    AcGeVector3d operator*(double s) const { return AcGeVector3d(x * s, y * s, z * s); }
    AcGeVector3d operator/(double s) const { return AcGeVector3d(x / s, y / s, z / s); }
    AcGeVector3d& operator+=(const AcGeVector3d& v)
    {
        x += v.x, y += v.y, z += v.z;
        return *this;
    }
    AcGeVector3d& operator*=(double s)
    {
        x *= s, y *= s, z *= s;
        return *this;
    }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v)
{
    return v * s;
}

class AcGePoint3d
{
public:
    AcGePoint3d() = default;
    AcGePoint3d(double px, double py, double pz) : x(px), y(py), z(pz) {}
    double distanceTo(const AcGePoint3d& p) const
    {
        return std::sqrt((x - p.x) * (x - p.x) + (y - p.y) * (y - p.y) + (z - p.z) * (z - p.z));
    }
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
    AcGeVector3d asVector() const { return AcGeVector3d(x, y, z); }
    AcGePoint3d& transformBy(const AcGeMatrix3d& mat);

    AcGePoint3d operator+(const AcGeVector3d& v) const { return AcGePoint3d(x + v.x, y + v.y, z + v.z); }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return AcGePoint3d(x - v.x, y - v.y, z - v.z); }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return AcGeVector3d(x - p.x, y - p.y, z - p.z); }
    AcGePoint3d& operator+=(const AcGeVector3d& v)
    {
        x += v.x, y += v.y, z += v.z;
        return *this;
    }
    AcGePoint3d& operator-=(const AcGeVector3d& v)
    {
        x -= v.x, y -= v.y, z -= v.z;
        return *this;
    }
    static const AcGePoint3d kOrigin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

typedef AcArray<AcGePoint3d> AcGePoint3dArray;
typedef AcArray<AcGeVector3d> AcGeVector3dArray;

// An affine transform of space as a 4 x 4 matrix acting on column vectors: a point p
// becomes entry * (p, 1). Products compose as matrices do: (a * b) applies b first.
class AcGeMatrix3d
{
public:
    AcGeMatrix3d(); // the identity
    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d& setToIdentity();
    bool isEqualTo(const AcGeMatrix3d& mat, const AcGeTol& tol = AcGeContext::gTol) const;
    bool operator==(const AcGeMatrix3d& mat) const { return isEqualTo(mat); }
    AcGeMatrix3d operator*(const AcGeMatrix3d& mat) const;
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);   // left * this
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right); // this * right
    // The inverse; a singular matrix (no inverse) gives the identity.
    AcGeMatrix3d inverse() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;

    static AcGeMatrix3d translation(const AcGeVector3d& vec);
    // Rotation by angle (radians, counter-clockwise seen from the axis's tip) about the
    // axis through center.
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double scale, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    // From the coordinates of the plane through the origin with this normal to world
    // coordinates, the plane's axes by the host's arbitrary-axis rule; the identity for a
    // zero normal. worldToPlane is its inverse.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    double entry[4][4];
};

inline AcGePoint3d operator*(const AcGeMatrix3d& mat, const AcGePoint3d& p)
{
    AcGePoint3d q(p);
    return q.transformBy(mat);
}

class AcGeVector2d
{
public:
    AcGeVector2d() = default;
    AcGeVector2d(double vx, double vy) : x(vx), y(vy) {}
    double length() const { return std::sqrt(x * x + y * y); }
    // The angle from the X axis, counter-clockwise, in [0, 2 pi).
    double angle() const;
    AcGeVector2d operator+(const AcGeVector2d& v) const { return AcGeVector2d(x + v.x, y + v.y); }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return AcGeVector2d(x - v.x, y - v.y); }
    AcGeVector2d operator*(double s) const { return AcGeVector2d(x * s, y * s); }
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return (*this - v).length() <= tol.equalVector();
    }
    double x = 0.0;
    double y = 0.0;
};

class AcGePoint2d
{
public:
    AcGePoint2d() = default;
    AcGePoint2d(double px, double py) : x(px), y(py) {}
    double distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const
    {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
    AcGePoint2d operator+(const AcGeVector2d& v) const { return AcGePoint2d(x + v.x, y + v.y); }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return AcGePoint2d(x - v.x, y - v.y); }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return AcGeVector2d(x - p.x, y - p.y); }
    static const AcGePoint2d kOrigin;

    double x = 0.0;
    double y = 0.0;
};

typedef AcArray<AcGePoint2d> AcGePoint2dArray;

// A curve of the plane: the kinds below derive from it.
class AcGeCurve2d
{
public:
    virtual ~AcGeCurve2d() = default;
};

// A circular arc in the plane, running counter-clockwise from its start angle to its end
// angle about its centre unless it is clockwise.
class AcGeCircArc2d : public AcGeCurve2d
{
public:
    AcGeCircArc2d() = default;
    AcGeCircArc2d(const AcGePoint2d& center, double radius, double startAngle, double endAngle,
                  bool isClockWise = false);
    // The arc from start to end. With bulgeFlag false the bulge is tan(angle / 4) of the
    // arc's included angle, positive for a counter-clockwise arc; with true it is the
    // arc's height over its chord, positive for a counter-clockwise arc. A bulge of 0
    // (or coincident ends) gives an arc of radius 0 at the start point.
    AcGeCircArc2d(const AcGePoint2d& startPoint, const AcGePoint2d& endPoint, double bulge,
                  bool bulgeFlag = true);
    // The arc from startPoint through pnt to endPoint. Three points on one line (or two
    // of them equal) give an arc of radius 0 at the start point.
    AcGeCircArc2d& set(const AcGePoint2d& startPoint, const AcGePoint2d& pnt, const AcGePoint2d& endPoint);

    AcGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAng() const { return m_start; }
    double endAng() const { return m_end; }
    bool isClockWise() const { return m_clockwise; }
    AcGePoint2d startPoint() const;
    AcGePoint2d endPoint() const;

private:
    AcGePoint2d m_center;
    double m_radius = 0.0;
    double m_start = 0.0;
    double m_end = 0.0;
    bool m_clockwise = false;
};

// A circle (or an arc of it) in space, in the plane of its normal. A whole circle starts at
// its reference direction, which the host's arbitrary-axis rule takes from the normal.
class AcGeCircArc3d
{
public:
    AcGeCircArc3d() = default;
    AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const { return m_center; }
    AcGeVector3d normal() const { return m_normal; }
    double radius() const { return m_radius; }
    AcGeVector3d refVec() const { return m_ref; }
    AcGePoint3d startPoint() const { return m_center + m_ref * m_radius; }

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeVector3d m_ref = AcGeVector3d::kXAxis;
    double m_radius = 0.0;
};

// A plane through an origin with two axes in it.
class AcGePlane
{
public:
    AcGePlane() = default;
    // The plane with origin org and the axes pntU - org and pntV - org.
    AcGePlane(const AcGePoint3d& pntU, const AcGePoint3d& org, const AcGePoint3d& pntV);

    AcGePoint3d pointOnPlane() const { return m_origin; }
    // The unit normal uAxis x vAxis; zero when the axes are parallel.
    AcGeVector3d normal() const { return m_normal; }

private:
    AcGePoint3d m_origin;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
