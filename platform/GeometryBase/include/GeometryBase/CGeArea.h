#pragma once
// Areas of the plane and their borders. A border is one segment of an area's outline,
// from its start to its end: straight, or a circular arc given by its bulge (tan(angle /
// 4) of the arc's included angle, positive counter-clockwise; an absolute bulge below
// 1e-4 is straight). An area is the closed run of its borders, each starting where the
// one before ends. Points keep their z, which no operation here uses.
#include "ObjectARX/AcGe.h"

class AcDbPolyline;

class CGeBorder
{
public:
    static constexpr double kStraightBulge = 1e-4;

    CGeBorder() = default;
    CGeBorder(const AcGePoint3d& start, const AcGePoint3d& end, double bulge = 0.0);

    AcGePoint3d GetStartPoint() const { return m_start; }
    AcGePoint3d GetEndPoint() const { return m_end; }
    double GetBulge() const { return m_bulge; }
    void SetStartPoint(const AcGePoint3d& p) { m_start = p; }
    void SetEndPoint(const AcGePoint3d& p) { m_end = p; }
    void SetBulge(double bulge) { m_bulge = bulge; }
    bool IsArc() const;
    double GetLength() const;
    // The border run the other way: ends swapped, bulge negated.
    CGeBorder Reversed() const;
    // The border of a curve of the plane (at z 0): an arc from its start to its end point
    // with its bulge. 1; 0 (the border untouched) for a curve of another kind.
    int SetFromCurve(const AcGeCurve2d& curve);

    // Parameters run from 0 at the start to 1 at the end, evenly along the border.
    AcGePoint3d GetPointAt(double t) const;
    // The parameter of the border's point nearest to the point.
    double GetParamOf(const AcGePoint3d& point) const;
    // The part of the border between two parameters, in the border's sense.
    CGeBorder SubBorder(double t0, double t1) const;
    // The direction in which the border leaves its start, as an angle from the X axis.
    double GetStartTangentAngle() const;
    // Distance from the point to the border.
    double DistanceTo(const AcGePoint3d& point) const;
    // Signed area between the border and its chord: positive for a counter-clockwise arc.
    double GetSegmentArea() const;

    // The points where the two borders meet within the tolerance: where they cross or
    // touch, and where an end of one lies within the tolerance of the other; points
    // closer than the tolerance to one found before count once. points is emptied
    // first; count is its length. 1 when they meet, else 0.
    int IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points, double tol) const;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
    double m_bulge = 0.0;
};

class CGeArea
{
public:
    CGeArea() = default;

    // The borders of the polyline's segments, the closing one included when it is closed
    // (in world coordinates; segments whose ends coincide are passed over). 1 done; 0
    // for a null polyline, and the area is then empty.
    int ResignFrom(const AcDbPolyline* polyline);
    // The borders of an outline: vertex i with bulge i to vertex i + 1, the last back to
    // vertex 0. 0 (and empty) when the arrays differ in length.
    int ResignFrom(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges);

    int GetBorderCount() const { return m_borders.length(); }
    // Null out of range.
    CGeBorder* GetBorder(int i);
    const CGeBorder* GetBorder(int i) const;
    void AddBorder(const CGeBorder& border) { m_borders.append(border); }
    void RemoveBorderAt(int i) { m_borders.removeAt(i); }
    void RemoveAll() { m_borders.removeAll(); }

    // The outline: the start of every border and its bulge. Both arrays are emptied
    // first. 1.
    int GetAreaInfo(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
    // Signed: positive when the outline runs counter-clockwise.
    double GetArea() const;
    // Runs the outline the other way.
    void Reverse();

private:
    AcArray<CGeBorder> m_borders;
};

typedef AcArray<CGeArea> CGeAreaArray;
