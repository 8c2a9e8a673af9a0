// Own-drawn sections: helpers over drawing entities and point lists.
#include "COwnDrawVector.h"

#include "CadBase/CGUtilDb.h"
#include "CadBase/ZvFunEnt.h"
#include "CadBase/ZvFunGeo.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/AcDbCurves.h"
#include "ObjectARX/AcEd.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A point this near a level lies on it.
const double kOnLevel = 1e-4;
// Points are scaled so that the larger extent becomes this long.
const double kScaledExtent = 400.0;

// An entity opened for read and closed when it ends.
struct ReadOpen
{
    AcDbEntity* entity = nullptr;
    explicit ReadOpen(AcDbObjectId id)
    {
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
            entity = nullptr;
    }
    ~ReadOpen()
    {
        if (entity)
            entity->close();
    }
    ReadOpen(const ReadOpen&) = delete;
    ReadOpen& operator=(const ReadOpen&) = delete;
};

AcGePoint3d OnArc(const AcDbArc& arc, double angle)
{
    const AcGePoint3d c = arc.center();
    return AcGePoint3d(c.x + arc.radius() * std::cos(angle), c.y + arc.radius() * std::sin(angle), c.z);
}

// The expression of one coordinate over the level texts (see GetPointValue_Center).
CString LevelTextExpression(const CStringArray& levels, LPCTSTR prefix, double insert, double value,
                            double aboveLimit)
{
    CString expr;
    for (INT_PTR i = 0; i < levels.GetSize(); ++i)
    {
        if (i + 1 < levels.GetSize() && levels[i] == levels[i + 1])
            continue;
        const double v = _wtof(levels[i]);
        CString name;
        if (insert - value > kOnLevel)
        {
            if (v - value > kOnLevel && v - insert < kOnLevel)
            {
                name.Format(_T("-%s%d"), prefix, (int)i);
                expr += name;
            }
        }
        else if (insert - value < aboveLimit)
        {
            if (v - value <= kOnLevel && v - insert > kOnLevel)
            {
                name.Format(_T("%s%d"), prefix, (int)i);
                expr += (expr.IsEmpty() ? _T("") : _T("+")) + name;
            }
        }
    }
    return expr.IsEmpty() ? CString(_T("0")) : expr;
}
} // namespace

int COwnDrawVector::GetLineInfo(AcDbObjectId id, AcArray<AcGePoint3d>& points, AcArray<double>& bulges)
{
    points.removeAll();
    bulges.removeAll();
    ReadOpen open(id);
    if (!open.entity)
        return 0;
    if (const AcDbLine* line = AcDbLine::cast(open.entity))
    {
        points.append(line->startPoint());
        bulges.append(0.0);
        points.append(line->endPoint());
        bulges.append(0.0);
    }
    else if (const AcDbArc* arc = AcDbArc::cast(open.entity))
    {
        double bulge = 0.0;
        if (!ZvFun::geo::GetArcBugle(id, bulge))
            return 0;
        AcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        points.append(start);
        bulges.append(bulge);
        points.append(end);
        bulges.append(0.0);
    }
    else if (const AcDbCircle* circle = AcDbCircle::cast(open.entity))
    {
        // Two half circles.
        const AcGePoint3d c = circle->center();
        const double r = circle->radius();
        points.append(AcGePoint3d(c.x - r, c.y, c.z));
        bulges.append(1.0);
        points.append(AcGePoint3d(c.x + r, c.y, c.z));
        bulges.append(1.0);
    }
    else if (const AcDbPolyline* polyline = AcDbPolyline::cast(open.entity))
    {
        for (unsigned int i = 0; i < polyline->numVerts(); ++i)
        {
            AcGePoint3d p;
            double bulge = 0.0;
            polyline->getPointAt(i, p);
            polyline->getBulgeAt(i, bulge);
            points.append(p);
            bulges.append(bulge);
        }
    }
    else
    {
        UIFunction::ZVMessageBox(_T("不识别线类型!"), _T(""), 0);
        return 0;
    }
    return 1;
}

int COwnDrawVector::BreakLineOrArcByOther(AcArray<AcDbObjectId>& ids, AcArray<AcDbObjectId>& pieces)
{
    // A copy of every entity that can be opened for write, beside what it was copied from.
    AcArray<AcDbObjectId> copies;
    AcArray<int> sources;
    for (int i = 0; i < ids.length(); ++i)
    {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, ids[i], AcDb::kForWrite) != Acad::eOk)
            continue;
        std::unique_ptr<AcRxObject> made(entity->clone());
        entity->close();
        AcDbEntity* copy = AcDbEntity::cast(made.get());
        AcDbObjectId copyId;
        if (copy && CGUtilDb::append(copy, copyId) == Acad::eOk)
        {
            made.release();
            copies.append(copyId);
            sources.append(i);
        }
    }

    pieces.removeAll();
    for (int c = 0; c < copies.length(); ++c)
    {
        AcDbObjectIdArray others;
        for (int i = 0; i < ids.length(); ++i)
            if (i != sources[c])
                others.append(ids[i]);
        AcDbObjectIdArray broken;
        if (!ZvFun::ent::BreakLineOrArcByOther(copies[c], others, broken))
        {
            acutPrintf(_T("ZvFun::ent::BreakLineOrArcByOther 线打断失败!\n"));
            // Nothing of this call stays in the drawing.
            for (const AcDbObjectId& id : copies)
                ZvFun::ent::Erase(id);
            for (const AcDbObjectId& id : pieces)
                ZvFun::ent::Erase(id);
            pieces.removeAll();
            return 0;
        }
        pieces.append(broken);
    }
    return 1;
}

void COwnDrawVector::GetPointValue_Center(AcGePoint3d pt, CString& out)
{
    out = _T("");
    // Right of the insertion point counts from it in x; in y a level at the insertion
    // point's own height counts upward too.
    out = LevelTextExpression(m_arrXText, _T("B"), m_ptInsert.x, pt.x, 0.0) + _T(",") +
          LevelTextExpression(m_arrYText, _T("H"), m_ptInsert.y, pt.y, kOnLevel) + _T(",0;");
}

int COwnDrawVector::CreateVectorInfo(AcArray<AcDbObjectId> ids)
{
    CString text;
    AcGePoint3d first, last;
    for (int i = 0; i < ids.length(); ++i)
    {
        ReadOpen open(ids[i]);
        CString item;
        if (open.entity)
        {
            if (const AcDbLine* line = AcDbLine::cast(open.entity))
            {
                CString from, to;
                GetPointValue_Center(line->startPoint(), from);
                GetPointValue_Center(line->endPoint(), to);
                item = _T("LINE|") + from + to;
                if (i == 0)
                    first = line->startPoint();
                if (i == ids.length() - 1)
                    last = line->endPoint();
            }
            else if (const AcDbArc* arc = AcDbArc::cast(open.entity))
            {
                const AcGePoint3d start = OnArc(*arc, arc->startAngle()), end = OnArc(*arc, arc->endAngle());
                AcGePoint3d mid;
                if (!ZvFun::geo::GetMidPtOfArc(ids[i], mid))
                    return 0;
                CString m, s, e;
                GetPointValue_Center(mid, m);
                GetPointValue_Center(start, s);
                GetPointValue_Center(end, e);
                item = _T("ARC_DD|") + m + s + e;
                if (i == 0)
                    first = end;
                if (i == ids.length() - 1)
                    last = start;
            }
        }
        text += (i > 0 ? _T("&") : _T("")) + item;
    }
    if (!first.isEqualTo(last))
    {
        CString from, to;
        GetPointValue_Center(last, from);
        GetPointValue_Center(first, to);
        text += _T("&LINE|") + from + to;
    }
    UIFunction::ZVMessageBox(text, _T(""), 0);
    return 1;
}

int COwnDrawVector::DelNoInterLine_Arc(AcArray<AcDbObjectId>& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        for (int j = 0; j < ids.length(); ++j)
        {
            if (i == j)
                continue;
            AcArray<AcGePoint3d> points, otherPoints;
            AcArray<double> bulges, otherBulges;
            GetLineInfo(ids[i], points, bulges);
            GetLineInfo(ids[j], otherPoints, otherBulges);
        }
    return 1;
}

namespace
{
// The smallest and largest x and y of the points; false for none.
bool Extent(const AcArray<AcGePoint3d>& points, AcGePoint3d& min, AcGePoint3d& max)
{
    if (points.isEmpty())
        return false;
    min = max = points[0];
    for (const AcGePoint3d& p : points)
    {
        min.x = std::min(min.x, p.x), min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x), max.y = std::max(max.y, p.y);
    }
    return true;
}
} // namespace

AcArray<AcGePoint3d> COwnDrawVector::RarVectorPointArray(AcArray<AcGePoint3d>& points, double& ratio)
{
    AcGePoint3d min, max;
    ratio = 1.0;
    if (Extent(points, min, max))
    {
        const double larger = std::max(max.x - min.x, max.y - min.y);
        if (larger > 0)
            ratio = larger / kScaledExtent;
    }
    AcArray<AcGePoint3d> scaled;
    for (const AcGePoint3d& p : points)
        scaled.append(AcGePoint3d(p.x / ratio, p.y / ratio, p.z));
    return scaled;
}

int COwnDrawVector::TransForPoint(AcArray<AcGePoint3d>& points, AcGePoint3d& pt)
{
    AcGePoint3d min, max;
    if (!Extent(points, min, max))
        return 1;
    const AcGeVector3d centre((min.x + max.x) / 2, (min.y + max.y) / 2, 0);
    for (int i = 0; i < points.length(); ++i)
        points[i] -= centre;
    pt -= centre;
    return 1;
}
