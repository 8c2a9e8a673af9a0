#pragma once
// Operations on areas.
#include "GeometryBase/CGeArea.h"

namespace AreaOpr
{
// Drops the vertices an outline does not need: a vertex between two straight borders
// that lies within tol of the line through its neighbours, between them; and, with
// shortBorders nonzero, the end of every border shorter than tol (the next border then
// starts where the short one started). Repeats until nothing changes, so an area
// smaller than the tolerance loses every vertex. The number of vertices dropped.
int RemoveVertexNotNeed(CGeArea& area, double tol, int shortBorders);
} // namespace AreaOpr
