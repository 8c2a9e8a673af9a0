#pragma once
// A 2D vector of the schematic drawings, and the arithmetic of points and vectors.
#include "VectorViewLib/CGePoint2d.h"

#include <cmath>
#include <numbers>

class CGeVector2d
{
public:
    CGeVector2d() = default;
    CGeVector2d(double x_, double y_) : x(x_), y(y_) {}

    double length() const { return std::hypot(x, y); }
    // The unit vector of the same direction; a zero vector stays zero.
    CGeVector2d normal() const
    {
        const double l = length();
        return l > 0.0 ? CGeVector2d(x / l, y / l) : CGeVector2d();
    }
    // The angle from the X axis, counter-clockwise, in [0, 2 pi); 0 for a zero vector.
    double angle() const
    {
        double a = std::atan2(y, x);
        if (a < 0.0)
            a += 2 * std::numbers::pi;
        // A tiny negative y rounds up to a whole turn, which is no angle of the range.
        return a >= 2 * std::numbers::pi ? 0.0 : a;
    }
    bool isZeroLength() const { return x == 0.0 && y == 0.0; }

    CGeVector2d operator+(const CGeVector2d& v) const { return CGeVector2d(x + v.x, y + v.y); }
    CGeVector2d operator-(const CGeVector2d& v) const { return CGeVector2d(x - v.x, y - v.y); }
    CGeVector2d operator-() const { return CGeVector2d(-x, -y); }
    CGeVector2d operator*(double s) const { return CGeVector2d(x * s, y * s); }
    bool operator==(const CGeVector2d& o) const { return x == o.x && y == o.y; }

    double x = 0.0;
    double y = 0.0;
};

inline CGeVector2d operator*(double s, const CGeVector2d& v)
{
    return v * s;
}
inline CGeVector2d operator-(const CGePoint2d& a, const CGePoint2d& b)
{
    return CGeVector2d(a.x - b.x, a.y - b.y);
}
inline CGePoint2d operator+(const CGePoint2d& p, const CGeVector2d& v)
{
    return CGePoint2d(p.x + v.x, p.y + v.y);
}
inline CGePoint2d operator-(const CGePoint2d& p, const CGeVector2d& v)
{
    return CGePoint2d(p.x - v.x, p.y - v.y);
}
