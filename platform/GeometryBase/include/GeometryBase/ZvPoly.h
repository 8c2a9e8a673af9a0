#pragma once
// Questions about polylines.
#include "ObjectARX/AcGe.h"

class AcDbPolyline;

namespace ZvPoly
{
// Reverses the polyline in place: its vertices run the other way, each bulge with its
// segment and negated, so that segment i of the result is segment n - 1 - i of the
// original (n segments; a closed polyline's closing segment counts). An open polyline
// starts at its old last vertex; a closed one keeps its first vertex. 1; 0 for a null
// polyline.
int ReservePlStartPt(AcDbPolyline* polyline);
// The winding of the polyline, taken as closed: its normal times the number of turns
// its tangent makes over one round (the sum of the bulges' angles and of the turns at
// the vertices, over 2 pi). A simple outline gives about the normal when it runs
// counter-clockwise seen from the normal and about its opposite when clockwise; the sum
// is a measured one and need not come out whole. 1 with dir set; 0 (dir untouched) for a
// null polyline or one without a segment of nonzero length.
int GetPolyDirc(const AcDbPolyline* polyline, AcGeVector3d& dir);
// The polyline's vertices (in world coordinates) and their bulges, in order; both arrays are
// emptied first. 1; 0 (both empty) for a null polyline.
int GetPlPtAndBugle(const AcDbPolyline* polyline, AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// True when the two outlines, both taken as closed, are the same shape: one moved and turned
// in its plane onto the other, whichever vertex each starts at and whichever way each
// runs; the lengths of their sides agree within tol, their arcs and corners exactly (a
// mirror image is another shape). False for an outline without a vertex.
bool IsSame(const AcDbPolyline& a, const AcDbPolyline& b, double tol);
} // namespace ZvPoly
