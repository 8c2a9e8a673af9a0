#pragma once
// The closed areas that drawing entities bound.
#include "GeometryBase/CGeArea.h"
#include "ObjectARX/AcDb.h"

class CAreaOprFast
{
public:
    // The outlines of the closed areas that the lines, arcs and polylines among the
    // entities bound, where they meet or cross within 0.001 drawing units (mode 0; no
    // other mode is known). Each connected group of curves that encloses an area gives
    // its outer outline, counter-clockwise from its lowest (then leftmost) vertex; lines
    // that enclose nothing are passed over. areas is emptied and filled with the largest
    // first. Other entities are passed over. 1 done (possibly without an area); 0 when an
    // entity does not open, none of them is a line, arc or polyline, or the mode is not 0.
    static int AnalyseAreas_Large(const AcDbObjectIdArray& ids, CGeAreaArray& areas, int mode);
};
