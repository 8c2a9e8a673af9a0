#pragma once
// CadBase's arcs between points of the plane (z 0).
#include "ObjectARX/AcGe.h"

namespace ZvFun
{
namespace geo
{
// The mid-point of the counter-clockwise arc from start to end about centre, at z 0, its
// radius the distance from the centre to start. 1 with mid set; 0 (mid untouched) when
// start lies on the centre or start and end coincide, which gives no arc.
int GetArcCent(const AcGePoint3d& start, const AcGePoint3d& end, const AcGePoint3d& centre, AcGePoint3d& mid);
} // namespace geo
} // namespace ZvFun
