#pragma once
// CadBase's questions about the geometry of single entities.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

namespace ZvFun
{
namespace geo
{
// The bulge of the arc: tan(angle / 4) of its included angle, positive (an arc runs
// counter-clockwise from its start to its end). 1, or 0 (bulge untouched) when the id
// names no arc that can be read.
int GetArcBugle(AcDbObjectId id, double& bulge);
// The point half-way along the arc. 1, or 0 (point untouched) as above.
int GetMidPtOfArc(AcDbObjectId id, AcGePoint3d& point);
} // namespace geo
} // namespace ZvFun
