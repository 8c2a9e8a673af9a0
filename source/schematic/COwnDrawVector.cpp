// Own-drawn sections: the object, the validation of an outline and its orientation.
#include "COwnDrawVector.h"

#include "CommonBase/ZvNumber.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/Zv3DOpr.h"
#include "GeometryBase/ZvPoly.h"
#include "ObjectARX/AcDbCurves.h"

#include <memory>

namespace
{
// Two vertices nearer than this are one.
const double kNearVertex = 0.1;
// An arc at least this bulged keeps its bulge when the vertex after it is dropped.
const double kKeptArcBulge = 0.1;
// Borders of the outline meet where they come this near.
const double kBorderTolerance = 1.0;

// The outline's borders meet more often than a closed run meets itself: some border
// touches or crosses another besides its two neighbours.
bool CrossesItself(const AcDbPolyline* polyline)
{
    CGeArea area;
    area.ResignFrom(polyline);
    const int n = area.GetBorderCount();
    for (int i = 0; i < n; ++i)
    {
        int meets = 0;
        for (int j = 0; j < n; ++j)
        {
            if (j == i)
                continue;
            int count = 0;
            AcGePoint3dArray points;
            area.GetBorder(i)->IntersectWith(*area.GetBorder(j), count, points, kBorderTolerance);
            meets += count;
        }
        const int allowed = polyline->isClosed() || (i != 0 && i != n - 1) ? 2 : 1;
        if (meets > allowed)
            return true;
    }
    return false;
}
} // namespace

COwnDrawVector::COwnDrawVector() : m_bIsCADReg(0), m_iComType(0), m_pView(nullptr), m_ptInsert(0, 0, 0)
{
    m_arrObj1.SetSize(0);
    m_arrObj2.SetSize(0);
}

COwnDrawVector::~COwnDrawVector()
{
    ReleaseXYArray();
}

void COwnDrawVector::SetVectorPoint(CVectorViewParm* view, int comType)
{
    m_pView = view;
    m_iComType = comType;
}

void COwnDrawVector::SetIsCADReg()
{
    m_bIsCADReg = 1;
}

int COwnDrawVector::CheckVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, int)
{
    if (points.length() < 2 || points.length() != bulges.length())
        return 0;
    int allStraight = 1;
    int allParallel = 1;
    AcGeVector3d reference(0, 0, 0);
    for (int i = 0; i < points.length();)
    {
        if (zvcommon::GetAbs(bulges[i]) > CGeBorder::kStraightBulge)
            allStraight = 0;
        const int next = i + 1 < points.length() ? i + 1 : 0;
        const AcGeVector3d d = (points[next] - points[i]).normal();
        if (reference.isEqualTo(AcGeVector3d(0, 0, 0)))
            reference = d;
        else if (!reference.isEqualTo(d) && !reference.isEqualTo(-d))
            allParallel = 0;

        if (points[i].distanceTo(points[next]) < kNearVertex)
        {
            // The last vertex's next is vertex 0: the last vertex itself goes.
            points.removeAt(i + 1 < points.length() ? i + 1 : points.length() - 1);
            if (zvcommon::GetAbs(bulges[i]) < kKeptArcBulge)
                bulges.removeAt(i);
            else
                bulges.removeAt(i + 1 < bulges.length() ? i + 1 : bulges.length() - 1);
            continue;
        }
        ++i;
    }
    // What is left after the drops must still make an outline.
    if (points.length() < 2)
        return 0;
    return allStraight && allParallel ? 0 : 1;
}

int COwnDrawVector::ChangePolyDir(AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    std::unique_ptr<AcDbPolyline> polyline(Zv3DOpr::CreatePolyline(points, bulges, AcGeVector3d(0, 0, 1), 1));
    if (!polyline)
        return 0;
    AcGeVector3d dir(0, 0, 1);
    ZvPoly::GetPolyDirc(polyline.get(), dir);
    if (!m_bIsCADReg && CrossesItself(polyline.get()))
        return 0;
    // The winding is a measured sum: a counter-clockwise outline may come out a hair
    // below one turn.
    if (zvcommon::CompareDbl(dir.z, 1.0) >= 0)
        return 1;

    AcArray<AcGePoint3d> newPoints;
    AcArray<double> newBulges;
    const int n = points.length();
    for (int v = n - 1; v >= 0; --v)
    {
        // The segment that now runs backwards from vertex v.
        const double bulge = bulges[v > 0 ? v - 1 : n - 1];
        newPoints.append(points[v]);
        newBulges.append(zvcommon::GetAbs(bulge) > CGeBorder::kStraightBulge ? -bulge : bulge);
    }
    points = newPoints;
    bulges = newBulges;
    return 1;
}
