#pragma once
// The rebar module's section outlines: the outline of a section description's edges, and
// the sections of a component as its schematic and its schematic values draw them.
#include "MFC/Afx.h"
#include "ObjectARX/AcGe.h"

class AcDbPolyline;
class CZVVectorEntityInfo_Bian;

namespace CreateEntityPubFun
{
// One section of a component: vertex i with bulge i for the segment to vertex i + 1, the
// last back to vertex 0.
struct CSectionInfo
{
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
};
typedef AcArray<CSectionInfo> CSectionInfoArray;

// Appends the outline of the edges to the arrays: a line its start (bulge 0), a circle two
// half circles from its start through the opposite point (bulge 1 each), a three-point arc
// its start with the arc's bulge, a repeated group its points repeatCount times with the
// placeholders of each repetition j put in ("<N" N - j, ">N" j + 1, "N" N; coinciding
// neighbours kept once, the later one). normal becomes that of the last circle or arc,
// else, while still zero, that of the first three points. 1; 0 for no edge list, a line
// without its start, or an edge of an unknown kind (with a message).
int GetSectionInfo(CArray<CZVVectorEntityInfo_Bian*>* edges, int repeatCount, AcGePoint3dArray& points,
                   AcGeDoubleArray& bulges, AcGeVector3d& normal);

// The sections of the component: the section entries of its schematic's entity
// description with the values of its schematic parameters put in, in the plane through
// origin whose normal is direction (the section's own origin at origin). sections is
// emptied first. 1 with one entry per section; 0 (sections empty) without the component,
// a description, a section entry, or for a zero direction or an outline that fails.
int GetSectionPolyLine(int comId, const AcGePoint3d& origin, const AcGeVector3d& direction,
                       CSectionInfoArray& sections);
// The component's first section as a closed polyline in the plane z = 0, its own origin at
// the origin. 1; 0 (outline emptied) when the component has no section.
int GetSectionPolyLine(int comId, AcDbPolyline& outline);
} // namespace CreateEntityPubFun
