/*
 * Finds the midpoint of the counter-clockwise arc from start to end about a centre, in the XY
 * plane with z set to 0.
 */
#include "CadBase/ZvGeoArc.h"

#include <cmath>
#include <numbers>

namespace ZvFun::geo
{
int GetArcCent(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre, AcGePoint3d& mid)
{
    const double radius = std::hypot(start.x - centre.x, start.y - centre.y);
    if (!(radius > 0.0) || (start.x == end.x && start.y == end.y))
        return 0;
    const double from = std::atan2(start.y - centre.y, start.x - centre.x);
    const double to = std::atan2(end.y - centre.y, end.x - centre.x);
    double sweep = to - from;
    // Wraps the sweep into (0, 2π]: from 90° to 0° gives -90°, then 270°, so the midpoint lies at
    // 90° + 135° = 225°.
    if (sweep <= 0.0)
        sweep += 2 * std::numbers::pi;
    const double half = from + sweep / 2;
    mid = AcGePoint3d(centre.x + radius * std::cos(half), centre.y + radius * std::sin(half), 0.0);
    return 1;
}
} // namespace ZvFun::geo
