#pragma once
// A 2D point of the application's geometry library.
class CZVGePoint2d
{
public:
    CZVGePoint2d() = default;
    CZVGePoint2d(double x_, double y_) : x(x_), y(y_) {}
    bool operator==(const CZVGePoint2d& o) const { return x == o.x && y == o.y; }
    double x = 0.0;
    double y = 0.0;
};
