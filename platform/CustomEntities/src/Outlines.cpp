// The plan geometry of the component entities: their outlines and boxes.
#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDbCurves.h"

// A box of zero size at the base point, for entities without an outline to measure.
Acad::ErrorStatus CZvAcEntity::getGeomExtents(AcDbExtents& extents) const
{
    AcDbExtents box;
    box.addPoint(m_ptBase);
    extents = box;
    return Acad::eOk;
}

bool CZvAcDotPolyEnt::GetOutline(AcDbPolyline& outline) const
{
    // The caller's polyline may already hold vertices, and the indices below count from 0.
    while (outline.numVerts())
        outline.removeVertexAt(0);
    // Points beyond the end of the bulge list get bulge 0, a straight segment: with 4 points and 2
    // bulges, the last two segments are straight.
    for (int i = 0; i < m_points.length(); ++i)
        outline.addVertexAt((unsigned)i, AcGePoint2d(m_points[i].x, m_points[i].y),
                            i < m_bulges.length() ? m_bulges[i] : 0.0);
    outline.setClosed(true);
    return outline.numVerts() > 0;
}

Acad::ErrorStatus CZvAcDotPolyEnt::getGeomExtents(AcDbExtents& extents) const
{
    AcDbPolyline outline;
    if (!GetOutline(outline))
        return CZvAcEntity::getGeomExtents(extents);
    return outline.getGeomExtents(extents);
}

bool CZvAcLineEnt::GetOutline(AcDbPolyline& outline) const
{
    while (outline.numVerts())
        outline.removeVertexAt(0);
    AcGeVector3d along = m_ptEnd - m_ptStart;
    // Only the plan direction counts. A line that rises straight up has no length here and gives
    // no outline, which also keeps normalize from a zero vector.
    along.z = 0.0;
    if (along.isZeroLength())
        return false;
    along.normalize();
    // Half the width, to the left of the direction. From (0,0) to (10,0) with width 2, side is
    // (0,1) and the corners run (0,-1), (10,-1), (10,1), (0,1).
    const AcGeVector3d side = AcGeVector3d(-along.y, along.x, 0.0) * (m_dWidth / 2);
    const AcGePoint3d corners[4] = {m_ptStart - side, m_ptEnd - side, m_ptEnd + side, m_ptStart + side};
    for (unsigned i = 0; i < 4; ++i)
        outline.addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    outline.setClosed(true);
    return true;
}

Acad::ErrorStatus CZvAcLineEnt::getGeomExtents(AcDbExtents& extents) const
{
    AcDbPolyline outline;
    if (GetOutline(outline))
        return outline.getGeomExtents(extents);
    // Without an outline the box spans both end points with their z, so a vertical line keeps its
    // height.
    AcDbExtents box;
    box.addPoint(m_ptStart);
    box.addPoint(m_ptEnd);
    extents = box;
    return Acad::eOk;
}
