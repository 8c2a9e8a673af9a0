#pragma once
// Building drawing entities from outlines.
#include "ObjectARX/AcGe.h"

class AcDbPolyline;

namespace Zv3DOpr
{
// A new polyline, which the caller deletes (it belongs to no database), in the plane of
// the normal through the first point: vertex i and bulge i from the arrays, closed when
// closed is nonzero. Null when the arrays differ in length or the normal is zero.
AcDbPolyline* CreatePolyline(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                             const AcGeVector3d& normal, int closed);
} // namespace Zv3DOpr
