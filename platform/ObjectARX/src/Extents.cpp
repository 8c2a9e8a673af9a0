// Boxes around geometry: the extents type, the geometric extents of the host's own
// entities and the database's "EXTMIN" and "EXTMAX".
#include "DatabaseImpl.h"
#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbCurves.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

AcDbExtents::AcDbExtents()
    : m_min(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
            std::numeric_limits<double>::max()),
      m_max(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
            -std::numeric_limits<double>::max())
{
}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max)
{
    if (min.x > max.x || min.y > max.y || min.z > max.z)
        return Acad::eInvalidExtents;
    m_min = min;
    m_max = max;
    return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p)
{
    m_min = AcGePoint3d(std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z));
    m_max = AcGePoint3d(std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& extents)
{
    if (extents.isEmpty())
        return;
    addPoint(extents.m_min);
    addPoint(extents.m_max);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& mat)
{
    if (isEmpty())
        return;
    AcDbExtents out;
    for (int corner = 0; corner < 8; ++corner)
    {
        AcGePoint3d p((corner & 1) ? m_max.x : m_min.x, (corner & 2) ? m_max.y : m_min.y,
                      (corner & 4) ? m_max.z : m_min.z);
        out.addPoint(p.transformBy(mat));
    }
    *this = out;
}

namespace
{
constexpr double kPi = std::numbers::pi;

// The points of a counter-clockwise arc that bound it: its ends and the quarter points
// of the circle that it passes.
void AddArc(AcDbExtents& ext, double cx, double cy, double z, double radius, double start, double end,
            const std::function<AcGePoint3d(double, double, double)>& toWorld)
{
    while (end < start)
        end += 2 * kPi;
    auto at = [&](double a)
    { ext.addPoint(toWorld(cx + radius * std::cos(a), cy + radius * std::sin(a), z)); };
    at(start);
    at(end);
    for (double q = std::ceil(start / (kPi / 2)) * (kPi / 2); q < end; q += kPi / 2)
        at(q);
}

AcGePoint3d Same(double x, double y, double z)
{
    return AcGePoint3d(x, y, z);
}
} // namespace

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents&) const
{
    return Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const
{
    AcDbExtents box;
    box.addPoint(m_start);
    box.addPoint(m_end);
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& extents) const
{
    AcDbExtents box;
    AddArc(box, m_center.x, m_center.y, m_center.z, m_radius, m_start, m_end, Same);
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& extents) const
{
    if (m_vertices.empty())
        return Acad::eInvalidExtents;
    // Vertices and arc points are worked out in the polyline's plane, then taken to
    // world coordinates.
    const ads_point norm = {m_normal.x, m_normal.y, m_normal.z};
    auto toWorld = [&](double x, double y, double z)
    {
        const ads_point ecs = {x, y, z};
        ads_point wcs;
        acdbEcs2Wcs(ecs, wcs, norm, false);
        return AcGePoint3d(wcs[0], wcs[1], wcs[2]);
    };
    AcDbExtents box;
    const size_t n = m_vertices.size();
    for (size_t i = 0; i < n; ++i)
    {
        const Vertex& v = m_vertices[i];
        box.addPoint(toWorld(v.point.x, v.point.y, m_elevation));
        if (i + 1 == n && !m_closed)
            break;
        const Vertex& next = m_vertices[(i + 1) % n];
        if (std::fabs(v.bulge) < 1e-12 || v.point.isEqualTo(next.point))
            continue;
        AcGeCircArc2d arc(v.point, next.point, v.bulge, false);
        const double start = arc.isClockWise() ? arc.endAng() : arc.startAng();
        const double end = arc.isClockWise() ? arc.startAng() : arc.endAng();
        AddArc(box, arc.center().x, arc.center().y, m_elevation, arc.radius(), start, end, toWorld);
    }
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& extents) const
{
    auto* block = ArxDb::PeekAs<AcDbBlockTableRecord>(m_block);
    if (!block)
        return Acad::eInvalidExtents;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (block->newIterator(raw) != Acad::eOk)
        return Acad::eInvalidExtents;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    AcDbExtents box;
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        AcDbExtents part;
        auto* entity = it->getEntityId(id) == Acad::eOk ? ArxDb::PeekAs<AcDbEntity>(id) : nullptr;
        if (entity && entity != this && entity->getGeomExtents(part) == Acad::eOk)
            box.addExt(part);
    }
    if (box.isEmpty())
        return Acad::eInvalidExtents;
    box.transformBy(AcGeMatrix3d::translation(m_position.asVector()));
    extents = box;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::updateExt(bool)
{
    AcDbExtents box;
    AcDbBlockTableRecord* model = nullptr;
    if (auto* blocks = ArxDb::PeekAs<AcDbBlockTable>(impl().blockTable))
    {
        AcDbObjectId id;
        if (blocks->getAt(ACDB_MODEL_SPACE, id) == Acad::eOk)
            model = ArxDb::PeekAs<AcDbBlockTableRecord>(id);
    }
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (model && model->newIterator(raw) == Acad::eOk)
    {
        std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
        for (; !it->done(); it->step())
        {
            AcDbObjectId id;
            AcDbExtents part;
            auto* entity = it->getEntityId(id) == Acad::eOk ? ArxDb::PeekAs<AcDbEntity>(id) : nullptr;
            if (entity && entity->getGeomExtents(part) == Acad::eOk)
                box.addExt(part);
        }
    }
    impl().extents = box;
    return Acad::eOk;
}

AcGePoint3d AcDbDatabase::extmin() const
{
    return impl().extents.minPoint();
}

AcGePoint3d AcDbDatabase::extmax() const
{
    return impl().extents.maxPoint();
}
