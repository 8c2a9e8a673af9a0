// Arcs and lightweight polylines.
#include "ObjectARX/AcDbCurves.h"

#include <cmath>

// Supplies arcs, circles and lightweight polylines as database entities, together with the
// conversion between world coordinates and the coordinates of a plane given by its normal. Setters
// assert write access before they change a field. Each pair of dwgInFields and dwgOutFields calls
// the base class first and then handles the same fields in the same order, so the two must be
// changed together. A polyline keeps flat vertices that share one normal and one elevation, and
// its 3D getter lifts them into the world through acdbEcs2Wcs.
ACRX_CONS_DEFINE_MEMBERS(AcDbArc, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(AcDbCircle, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(AcDbPolyline, AcDbEntity)

namespace
{
// Classes are found by name when a drawing is read: register them at load.
const bool s_curvesRegistered = []
{
    AcDbArc::desc();
    AcDbCircle::desc();
    AcDbPolyline::desc();
    return true;
}();

// The axes of the plane of a normal, by the host's arbitrary-axis rule; false for a
// zero normal.
bool PlaneAxes(const ads_point norm, AcGeVector3d& ax, AcGeVector3d& ay, AcGeVector3d& az)
{
    const AcGeVector3d normal(norm[0], norm[1], norm[2]);
    if (normal.isZeroLength())
        return false;
    // The columns of this matrix are the plane's axes in world terms, which is why the row index
    // varies below while the column stays fixed.
    const AcGeMatrix3d m = AcGeMatrix3d::planeToWorld(normal);
    ax = AcGeVector3d(m.entry[0][0], m.entry[1][0], m.entry[2][0]);
    ay = AcGeVector3d(m.entry[0][1], m.entry[1][1], m.entry[2][1]);
    az = AcGeVector3d(m.entry[0][2], m.entry[1][2], m.entry[2][2]);
    return true;
}
} // namespace

bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point norm, bool)
{
    // On a zero normal q is left as it was, so callers must look at the result before using it.
    AcGeVector3d ax, ay, az;
    if (!PlaneAxes(norm, ax, ay, az))
        return false;
    // Points and directions convert alike: the planes pass through the origin.
    const AcGeVector3d v(p[0], p[1], p[2]);
    // The axes are unit length and perpendicular, so each plane coordinate is one dot product. For
    // the normal (0,0,-1) the axes are (-1,0,0), (0,1,0) and (0,0,-1), and the world point (3,4,5)
    // becomes (-3,4,-5). p was copied into v first, so p and q may be the same array.
    q[0] = v.dotProduct(ax), q[1] = v.dotProduct(ay), q[2] = v.dotProduct(az);
    return true;
}

bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point norm, bool)
{
    AcGeVector3d ax, ay, az;
    if (!PlaneAxes(norm, ax, ay, az))
        return false;
    // The inverse of acdbWcs2Ecs: with the normal (0,0,-1), (-3,4,-5) gives (3,4,5) again. The sum
    // is complete before q is written, so p and q may be the same array here too.
    const AcGeVector3d v = ax * p[0] + ay * p[1] + az * p[2];
    q[0] = v.x, q[1] = v.y, q[2] = v.z;
    return true;
}

// ---- AcDbArc ----
AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : m_center(center), m_radius(radius), m_start(startAngle), m_end(endAngle)
{
}

Acad::ErrorStatus AcDbArc::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setRadius(double radius)
{
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setStartAngle(double angle)
{
    assertWriteEnabled();
    m_start = angle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::setEndAngle(double angle)
{
    assertWriteEnabled();
    m_end = angle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& point) const
{
    // Angles are in radians from the X axis, and the arc lies parallel to the XY plane at the
    // centre's Z. Centre (1,2,0), radius 2 and start angle 0 give (3,2,0).
    point = AcGePoint3d(m_center.x + m_radius * std::cos(m_start), m_center.y + m_radius * std::sin(m_start),
                        m_center.z);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& point) const
{
    point = AcGePoint3d(m_center.x + m_radius * std::cos(m_end), m_center.y + m_radius * std::sin(m_end),
                        m_center.z);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbEntity::dwgInFields(filer);
    // Single reads are not checked; the filer's status, returned at the end, reports how they
    // went.
    filer->readPoint3d(&m_center);
    filer->readDouble(&m_radius);
    filer->readDouble(&m_start);
    filer->readDouble(&m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writeDouble(m_radius);
    filer->writeDouble(m_start);
    filer->writeDouble(m_end);
    return filer->filerStatus();
}

// ---- AcDbCircle ----
AcDbCircle::AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius)
    : m_center(center), m_normal(normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal()),
      m_radius(radius)
{
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& center)
{
    assertWriteEnabled();
    m_center = center;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius)
{
    assertWriteEnabled();
    m_radius = radius;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbEntity::dwgInFields(filer);
    AcGePoint3d n;
    filer->readPoint3d(&m_center);
    // The normal travels as a point, between the centre and the radius, and is turned back into a
    // vector below.
    filer->readPoint3d(&n);
    filer->readDouble(&m_radius);
    m_normal = AcGeVector3d(n.x, n.y, n.z);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_center);
    filer->writePoint3d(AcGePoint3d(m_normal.x, m_normal.y, m_normal.z));
    filer->writeDouble(m_radius);
    return filer->filerStatus();
}

// ---- AcDbPolyline ----
AcDbPolyline::AcDbPolyline(unsigned int numVerts)
{
    // Reserves room without creating vertices: the polyline stays empty until addVertexAt is
    // called.
    m_vertices.reserve(numVerts);
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int numVerts)
{
    // With reuse, at most numVerts vertices survive: of 5, numVerts 3 keeps the first 3, while
    // numVerts 8 keeps all 5 and adds none. Without reuse all of them go, whatever numVerts says.
    assertWriteEnabled();
    if (!reuse)
        m_vertices.clear();
    else if (numVerts < m_vertices.size())
        m_vertices.resize(numVerts);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge,
                                            double, double, Adesk::Int32)
{
    // An index equal to the count appends: with 3 vertices, 3 is accepted and 4 is refused.
    if (index > m_vertices.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    // A vertex holds just its point and bulge, so the last three arguments have no effect.
    m_vertices.insert(m_vertices.begin() + index, Vertex{point, bulge});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index)
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices.erase(m_vertices.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    point = m_vertices[index].point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const
{
    AcGePoint2d p;
    Acad::ErrorStatus es = getPointAt(index, p);
    if (es != Acad::eOk)
        return es;
    // The elevation is the third coordinate in the polyline's plane. With the normal (0,0,1) and
    // elevation 5, the vertex (1,2) becomes (1,2,5).
    const ads_point ecs = {p.x, p.y, m_elevation};
    const ads_point norm = {m_normal.x, m_normal.y, m_normal.z};
    ads_point wcs;
    acdbEcs2Wcs(ecs, wcs, norm, false);
    point = AcGePoint3d(wcs[0], wcs[1], wcs[2]);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point)
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index].point = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    bulge = m_vertices[index].bulge;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (index >= m_vertices.size())
        return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_vertices[index].bulge = bulge;
    return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const
{
    const size_t n = m_vertices.size();
    if (n == 0)
        return kEmpty;
    if (n == 1)
        return kPoint;
    // The last vertex starts a segment only in a closed polyline. With 3 open vertices, index 2
    // gives kEmpty; when closed, the modulo below pairs it with vertex 0.
    if (index >= n || (index == n - 1 && !m_closed))
        return kEmpty;
    const Vertex& a = m_vertices[index];
    const Vertex& b = m_vertices[(index + 1) % n];
    // Tested before the bulge, so equal end points give kCoincident even when the bulge is not
    // zero.
    if (a.point.isEqualTo(b.point))
        return kCoincident;
    return a.bulge == 0.0 ? kLine : kArc;
}

void AcDbPolyline::setClosed(bool closed)
{
    assertWriteEnabled();
    m_closed = closed;
}

Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Acad::eInvalidInput;
    assertWriteEnabled();
    // Stored at unit length, so (0,0,2) is kept as (0,0,1); a zero vector has no direction and was
    // refused above.
    m_normal = normal.normal();
    return Acad::eOk;
}

void AcDbPolyline::setElevation(double elevation)
{
    assertWriteEnabled();
    m_elevation = elevation;
}

Acad::ErrorStatus AcDbPolyline::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbEntity::dwgInFields(filer);
    // The flag and the normal go through locals and, like the clearing of the old vertices, take
    // effect only once the header has been read without error.
    bool closed = false;
    AcGePoint3d normal;
    Adesk::UInt32 n = 0;
    filer->readBool(&closed);
    filer->readPoint3d(&normal);
    filer->readDouble(&m_elevation);
    filer->readUInt32(&n);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    m_closed = closed;
    m_normal = normal.asVector();
    m_vertices.clear();
    // The count comes from the data, so the status is tested before each vertex: a count larger
    // than the data ends the loop after the first failed read.
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    {
        Vertex v;
        filer->readDouble(&v.point.x);
        filer->readDouble(&v.point.y);
        filer->readDouble(&v.bulge);
        m_vertices.push_back(v);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writeBool(m_closed);
    filer->writePoint3d(AcGePoint3d(m_normal.x, m_normal.y, m_normal.z));
    filer->writeDouble(m_elevation);
    // dwgInFields relies on this count standing before the vertices.
    filer->writeUInt32((Adesk::UInt32)m_vertices.size());
    for (const Vertex& v : m_vertices)
    {
        filer->writeDouble(v.point.x);
        filer->writeDouble(v.point.y);
        filer->writeDouble(v.bulge);
    }
    return filer->filerStatus();
}
