// Section outlines from entity descriptions.
#include "RebarProjectModule/CreateEntityPubFun.h"

#include "CommonBase/ZvCalc.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "GeometryBase/CGeArea.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace
{
// A stored description asking for more repeated vertices than this describes nothing that
// can be drawn: the repetitions stop there.
const INT_PTR kMaxRepeatedVertices = 10000;

// Evaluates a coordinate expression, first putting the repetition's numbers in when n is given.
// The bare N must be replaced last, or it would break up "<N" and ">N". With n = 5 and j = 1,
// "<N*200" becomes 4*200, ">N*200" becomes 2*200 and "N*200" becomes 5*200.
double Value(CString expression, const CString* n = nullptr, int j = 0)
{
    if (n)
    {
        CString up, down;
        up.Format(_T("%d"), j + 1);
        down.Format(_T("%d"), _wtoi(*n) - j);
        expression.Replace(_T("<N"), down);
        expression.Replace(_T(">N"), up);
        expression.Replace(_T("N"), *n);
    }
    return zvcommon::Calc(expression);
}

// Returns false for a missing point and leaves out as it was, so callers that ignore the result go
// on with the value they set up.
bool Evaluate(const CZVVectorEntityInfo_Pt* pt, AcGePoint3d& out, const CString* n = nullptr, int j = 0)
{
    if (!pt)
        return false;
    out = AcGePoint3d(Value(pt->GetPtX(), n, j), Value(pt->GetPtY(), n, j), Value(pt->GetPtZ(), n, j));
    return true;
}

AcGePoint2d Flat(const AcGePoint3d& p)
{
    return AcGePoint2d(p.x, p.y);
}

void AppendGroup(CZVVectorEntityInfo_XHNBian& group, int repeatCount, AcGePoint3dArray& points,
                 AcGeDoubleArray& bulges)
{
    const CArray<CZVVectorEntityInfo_Pt*>& groupPoints = *group.GetBianPtArr();
    const CArray<double>& groupBulges = *group.GetBianBugleArr();
    if (groupPoints.IsEmpty() || repeatCount < 1)
        return;
    // The clean-up below starts here, so points of earlier edges are not merged with this group,
    // even where they coincide.
    const int first = points.length();
    // The limit counts vertices, not repetitions: a group of 4 points stops after 2500. N still
    // stands for the full repeatCount, so the repetitions that are drawn keep their places.
    const int repeats = (int)std::min<INT_PTR>(repeatCount, kMaxRepeatedVertices / groupPoints.GetSize());
    CString n;
    n.Format(_T("%d"), repeatCount);
    for (int j = 0; j < repeats; ++j)
        for (INT_PTR k = 0; k < groupPoints.GetSize(); ++k)
        {
            AcGePoint3d p;
            if (!Evaluate(groupPoints[k], p, &n, j))
                continue;
            points.append(p);
            // The bulge is chosen by the point's index in the group, so a skipped point does not
            // shift the others. Points beyond the bulge list get a straight segment.
            bulges.append(k < groupBulges.GetSize() ? groupBulges[k] : 0.0);
        }
    int i = first;
    // Of two equal neighbours the earlier goes, together with the bulge of its zero-length
    // segment; the later keeps the bulge that leads on to the next vertex. The index stays put
    // after a removal, so a run of equal points shrinks to one.
    while (i + 1 < points.length())
        if (points[i].isEqualTo(points[i + 1]))
            points.removeAt(i), bulges.removeAt(i);
        else
            ++i;
}
} // namespace

namespace CreateEntityPubFun
{
// On failure the points appended so far stay in the arrays, so the caller has to discard them.
// normal is read as well as written: it must come in as zero for the three-point fallback to
// apply.
int GetSectionInfo(CArray<CZVVectorEntityInfo_Bian*>* edges, int repeatCount, AcGePoint3dArray& points,
                   AcGeDoubleArray& bulges, AcGeVector3d& normal)
{
    if (!edges)
        return 0;
    for (CZVVectorEntityInfo_Bian* edge : *edges)
    {
        if (auto* line = dynamic_cast<CZVVectorEntityInfo_Line*>(edge))
        {
            AcGePoint3d start;
            if (!Evaluate(line->GetPtStart(), start))
                return 0;
            points.append(start);
            bulges.append(0.0);
        }
        else if (auto* circle = dynamic_cast<CZVVectorEntityInfo_Clrcle*>(edge))
        {
            AcGePoint3d centre, tip;
            Evaluate(circle->GetPtCenter(), centre);
            Evaluate(circle->GetPtVer(), tip);
            // The second point is read as a direction from the origin, not as a position: it gives
            // the circle's axis.
            const AcGeVector3d axis = tip.asVector();
            const AcGePoint3d start = AcGeCircArc3d(centre, axis, Value(circle->GetRadio())).startPoint();
            points.append(start);
            bulges.append(1.0);
            // Mirrors the start through the centre: centre (100, 0) and start (150, 0) give (50,
            // 0). A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle.
            points.append(centre + (centre - start));
            bulges.append(1.0);
            normal = axis;
        }
        else if (auto* arc = dynamic_cast<CZVVectorEntityInfo_ArcDD*>(edge))
        {
            AcGePoint3d high, start, end;
            Evaluate(arc->GetPtHigh(), high);
            Evaluate(arc->GetPtStart(), start);
            Evaluate(arc->GetPtEnd(), end);
            AcGeCircArc2d through;
            // The bulge is worked out in the xy plane, with z dropped. The arc's end is not
            // appended; the start of the next edge, or vertex 0, takes its place.
            through.set(Flat(start), Flat(high), Flat(end));
            CGeBorder border;
            border.SetFromCurve(through);
            points.append(start);
            bulges.append(border.GetBulge());
            normal = AcGePlane(high, start, end).normal();
        }
        else if (auto* group = dynamic_cast<CZVVectorEntityInfo_XHNBian*>(edge))
            AppendGroup(*group, repeatCount, points, bulges);
        else
        {
            AfxMessageBox(_T("CreateEntityPubFun::GetSectionInfo::出现未知绘制类型"), MB_OK);
            return 0;
        }
    }
    if (normal.isZeroLength() && points.length() > 2)
        normal = AcGePlane(points[0], points[1], points[2]).normal();
    return 1;
}

int GetSectionPolyLine(int comId, const AcGePoint3d& origin, const AcGeVector3d& direction,
                       CSectionInfoArray& sections)
{
    sections.removeAll();
    const CZVVectorEntityInfo* stored = CSLComponentManager::Instance()->GetVectorEntityInfo(comId);
    if (!stored || direction.isZeroLength())
        return 0;
    // The manager keeps its description: the values go into a copy.
    unsigned char* image = nullptr;
    long length = 0;
    stored->WriteToBuffer(image, length);
    CZVVectorEntityInfo info;
    const int read = info.ReadFromBuffer(image, length);
    // The buffer belongs to this function once written, and is released before the result is
    // tested so that both paths free it.
    delete[] image;
    if (!read)
        return 0;
    std::map<CString, CString> values;
    CProject_VectorParmsTable* parms = nullptr;
    // Rows count from 1. When a parameter name occurs twice, the later row wins.
    if (CSLComponentManager::Instance()->GetVectorParmDataSet(comId, parms) && parms)
        for (int row = 1; row <= parms->GetRowCount(); ++row)
            values[parms->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row)] =
                parms->GetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, row);
    delete parms;
    info.ReBuildVectorInfo(values);

    CArray<CZVVectorEntityInfo_SimEnt*>* entities = info.GetVectorDrawInfo();
    if (!entities)
        return 0;
    // The right-hand factor acts first: the section is turned into the plane of direction, then
    // moved to origin.
    const AcGeMatrix3d place =
        AcGeMatrix3d::translation(origin.asVector()) * AcGeMatrix3d::planeToWorld(direction);
    for (CZVVectorEntityInfo_SimEnt* entity : *entities)
    {
        auto* entry = dynamic_cast<CZVVectorEntityInfo_JM*>(entity);
        if (!entry)
            continue;
        CSectionInfo section;
        AcGeVector3d normal(0, 0, 0);
        // Truncated and limited before the cast, since converting a double outside the range of
        // int is undefined. 3.9 gives 3; anything below -1 gives -1, for which AppendGroup adds
        // nothing.
        const double count = std::trunc(zvcommon::Calc(entry->GetDTBL()));
        if (!GetSectionInfo(entry->GetBianArr(), (int)std::clamp(count, -1.0, 1e6), section.points,
                            section.bulges, normal))
        {
            sections.removeAll();
            return 0;
        }
        // Turning and moving keep the shape of the arcs, so the bulges need no change.
        for (int i = 0; i < section.points.length(); ++i)
            section.points[i] = place * section.points[i];
        sections.append(section);
    }
    return sections.isEmpty() ? 0 : 1;
}
int GetSectionPolyLine(int comId, AcDbPolyline& outline)
{
    // Cleared before the lookup, so that a failure leaves no old vertices.
    outline.reset(false, 0);
    CSectionInfoArray sections;
    if (!GetSectionPolyLine(comId, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis, sections))
        return 0;
    const CSectionInfo& first = sections.first();
    for (int i = 0; i < first.points.length(); ++i)
        outline.addVertexAt((unsigned)i, AcGePoint2d(first.points[i].x, first.points[i].y),
                            i < first.bulges.length() ? first.bulges[i] : 0.0);
    // The closing segment, from the last vertex back to the first, takes the last vertex's bulge.
    outline.setClosed(true);
    // A section entry with an empty edge list counts as a section but has no points, so success is
    // judged by the vertices.
    return outline.numVerts() > 0 ? 1 : 0;
}
} // namespace CreateEntityPubFun
