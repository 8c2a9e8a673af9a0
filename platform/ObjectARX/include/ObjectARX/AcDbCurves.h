#pragma once
// Arcs, circles and lightweight polylines. A polyline's vertices are 2D points of its plane (its
// normal and elevation, the object coordinate system of the host's arbitrary-axis rule),
// each with the bulge of the segment to the next vertex: tan(angle / 4) of the segment's
// arc, positive counter-clockwise seen from the normal, 0 for a straight segment. A
// closed polyline has a segment from its last vertex back to the first.
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AdsDefs.h"

// Between world coordinates and the entity (object) coordinates of a plane whose normal
// is norm, by the arbitrary-axis rule; vec true converts a direction, not a point. q may
// be p. true, or false for a zero normal.
bool acdbWcs2Ecs(const ads_point p, ads_point q, const ads_point norm, bool vec);
bool acdbEcs2Wcs(const ads_point p, ads_point q, const ads_point norm, bool vec);

class AcDbArc : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbArc)
    AcDbArc() = default;
    // Counter-clockwise from startAngle to endAngle (radians from the X axis).
    AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);

    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAngle() const { return m_start; }
    double endAngle() const { return m_end; }
    AcGeVector3d normal() const { return AcGeVector3d::kZAxis; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    Acad::ErrorStatus setRadius(double radius);
    Acad::ErrorStatus setStartAngle(double angle);
    Acad::ErrorStatus setEndAngle(double angle);
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const;
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcGePoint3d m_center;
    double m_radius = 0.0;
    double m_start = 0.0;
    double m_end = 0.0;
};

class AcDbCircle : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbCircle)
    AcDbCircle() = default;
    AcDbCircle(const AcGePoint3d& center, const AcGeVector3d& normal, double radius);

    AcGePoint3d center() const { return m_center; }
    double radius() const { return m_radius; }
    AcGeVector3d normal() const { return m_normal; }
    Acad::ErrorStatus setCenter(const AcGePoint3d& center);
    Acad::ErrorStatus setRadius(double radius);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcGePoint3d m_center;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_radius = 0.0;
};

class AcDbPolyline : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbPolyline)
    enum SegType
    {
        kLine,
        kArc,
        kCoincident, // the segment's ends coincide
        kPoint,      // the polyline has one vertex
        kEmpty
    };

    explicit AcDbPolyline(unsigned int numVerts = 0);

    unsigned int numVerts() const { return (unsigned int)m_vertices.size(); }
    // Inserts a vertex before index (index = numVerts() appends). eInvalidIndex past the end.
    // Widths and the vertex identifier are not kept.
    Acad::ErrorStatus addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0,
                                  Adesk::Int32 vertexIdentifier = 0);
    // Keeps the first numVerts vertices when reuse is true, else removes every vertex.
    Acad::ErrorStatus reset(bool reuse, unsigned int numVerts);
    Acad::ErrorStatus removeVertexAt(unsigned int index);
    // The vertex in the polyline's plane, or (3D) in world coordinates.
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint2d& point) const;
    Acad::ErrorStatus getPointAt(unsigned int index, AcGePoint3d& point) const;
    Acad::ErrorStatus setPointAt(unsigned int index, const AcGePoint2d& point);
    Acad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Acad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    SegType segType(unsigned int index) const;

    bool isClosed() const { return m_closed; }
    void setClosed(bool closed);
    AcGeVector3d normal() const { return m_normal; }
    // A zero vector is refused (eInvalidInput); others are made unit length.
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    double elevation() const { return m_elevation; }
    void setElevation(double elevation);
    // eInvalidExtents for a polyline without vertices.
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    struct Vertex
    {
        AcGePoint2d point;
        double bulge = 0.0;
    };
    std::vector<Vertex> m_vertices;
    bool m_closed = false;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0.0;
};
