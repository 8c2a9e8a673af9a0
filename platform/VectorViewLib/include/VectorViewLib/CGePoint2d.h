#pragma once
// A 2D point of the schematic drawings, in drawing units (y up).
class CGePoint2d
{
public:
    CGePoint2d() = default;
    CGePoint2d(double x_, double y_) : x(x_), y(y_) {}
    bool operator==(const CGePoint2d& o) const { return x == o.x && y == o.y; }
    bool operator!=(const CGePoint2d& o) const { return !(*this == o); }
    double x = 0.0;
    double y = 0.0;
};
