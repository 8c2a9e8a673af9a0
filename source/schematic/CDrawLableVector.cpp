// Labelled sections: a polyline labelled as an own-drawn section, and the outline rebuilt
// from the section's text.
#include "CDrawLableVector.h"

#include "CommonBase/ZvCalc.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/ZvPoly.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>

namespace
{
// More repetitions, or more repeated vertices, than this describe no section that can be
// drawn: a stored text asking for more is cut there.
const double kMaxRepeat = 10000;
const INT_PTR kMaxRepeatedVertices = 10000;

AcGePoint2d P2(const AcGePoint3d& p)
{
    return AcGePoint2d(p.x, p.y);
}
} // namespace

CDrawLableVector::CDrawLableVector() = default;
CDrawLableVector::~CDrawLableVector() = default;

int CDrawLableVector::DrawLable(CVectorViewParm* view, const AcDbPolyline& polyline, CString& info)
{
    m_pView = view;
    if (!m_pView)
        return 0;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    ZvPoly::GetPlPtAndBugle(&polyline, points, bulges);
    if (!CheckVector(points, bulges, 1) || !ChangePolyDir(points, bulges))
        return 0;
    // Measured from the first vertex of the counter-clockwise outline.
    CDrawSteps plain;
    return DrawCheckedSection(points, bulges, points[0], 0, info, plain);
}

int CDrawLableVector::GetParm(CVectorViewParm* view, std::map<CString, CString>& values)
{
    if (!view || !view->GetDocument())
        return 1;
    for (CDrawable* d : view->GetDocument()->GetDrawableObjs())
        if (d && d->IsKindOf(RUNTIME_CLASS(CTextParm)))
        {
            const CTextParm* text = static_cast<const CTextParm*>(d);
            values[text->GetParmName()] = text->GetText();
        }
    return 1;
}

void CDrawLableVector::BuildPly(CVectorViewParm* view, const CString& info, AcDbPolyline& out)
{
    CZVVectorEntityInfo* description = new CZVVectorEntityInfo;
    std::map<CString, CString> values;
    GetParm(view, values);
    description->ReadFromDataSet(info);
    description->ReBuildVectorInfo(values);

    AcArray<AcGePoint3d> points;
    AcArray<double> bulges;
    AcGeVector3d normal(0, 0, 0);
    int ok = 0;
    if (CArray<CZVVectorEntityInfo_SimEnt*>* entities = description->GetVectorDrawInfo())
    {
        for (CZVVectorEntityInfo_SimEnt* entity : *entities)
        {
            auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>(entity);
            if (!section)
                continue;
            // A count below 1 repeats no group.
            const double count = std::trunc(zvcommon::Calc(section->GetDTBL()));
            const unsigned int n = count < 1 ? 0 : (unsigned int)std::min(count, kMaxRepeat);
            ok = GetSectionInfo(section->GetBianArr(), n, points, bulges, normal);
            break;
        }
    }
    if (ok)
    {
        out.reset(false, 0);
        const int n = std::min(points.length(), bulges.length());
        for (int i = 0; i < n; ++i)
            out.addVertexAt((unsigned int)i, P2(points[i]), bulges[i], -1, -1, 0);
        out.setClosed(true);
    }
    delete description;
}

int CDrawLableVector::GetSectionInfo(CArray<CZVVectorEntityInfo_Bian*>* edges, unsigned int N,
                                     AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                     AcGeVector3d& normal)
{
    if (!edges)
        return 0;
    for (CZVVectorEntityInfo_Bian* edge : *edges)
    {
        if (auto* line = dynamic_cast<CZVVectorEntityInfo_Line*>(edge))
        {
            AcGePoint3d start;
            if (!GetPoint3d_PtInfo(line->GetPtStart(), start))
                return 0;
            points.append(start);
            bulges.append(0.0);
        }
        else if (auto* circle = dynamic_cast<CZVVectorEntityInfo_Clrcle*>(edge))
        {
            // Two half circles, from the circle's start through the point opposite it.
            AcGePoint3d c;
            AcGePoint3d n;
            GetPoint3d_PtInfo(circle->GetPtCenter(), c);
            GetPoint3d_PtInfo(circle->GetPtVer(), n);
            const AcGeVector3d axis(n.x, n.y, n.z);
            const double r = zvcommon::Calc(circle->GetRadio());
            const AcGePoint3d s = AcGeCircArc3d(c, axis, r).startPoint();
            points.append(s);
            bulges.append(1.0);
            points.append(c + (c - s));
            bulges.append(1.0);
            normal = axis;
        }
        else if (auto* arc = dynamic_cast<CZVVectorEntityInfo_ArcDD*>(edge))
        {
            AcGePoint3d h, s, e;
            GetPoint3d_PtInfo(arc->GetPtHigh(), h);
            GetPoint3d_PtInfo(arc->GetPtStart(), s);
            GetPoint3d_PtInfo(arc->GetPtEnd(), e);
            AcGeCircArc2d through;
            through.set(P2(s), P2(h), P2(e));
            CGeBorder border;
            border.SetFromCurve(through);
            points.append(s);
            bulges.append(border.GetBulge());
            normal = AcGePlane(h, s, e).normal();
        }
        else if (auto* group = dynamic_cast<CZVVectorEntityInfo_XHNBian*>(edge))
        {
            const CArray<CZVVectorEntityInfo_Pt*>& groupPoints = *group->GetBianPtArr();
            const CArray<double>& groupBulges = *group->GetBianBugleArr();
            const int first = points.length();
            CString nText;
            nText.Format(_T("%d"), (int)N);
            const unsigned int repeats =
                groupPoints.IsEmpty()
                    ? 0
                    : (unsigned int)std::min<INT_PTR>(N, kMaxRepeatedVertices / groupPoints.GetSize());
            for (unsigned int j = 0; j < repeats; ++j)
            {
                CString up, down;
                up.Format(_T("%d"), (int)(j + 1));
                down.Format(_T("%d"), (int)(N - j));
                for (INT_PTR k = 0; k < groupPoints.GetSize(); ++k)
                {
                    AcGePoint3d p;
                    if (!GetPoint3d_XHBPtInfo(groupPoints[k], nText, up, down, p))
                        continue;
                    points.append(p);
                    // A group short of bulges has straight segments for the rest.
                    bulges.append(k < groupBulges.GetSize() ? groupBulges[k] : 0.0);
                }
            }
            // Coinciding repeated points are one: the later one stays, with its bulge.
            for (int i = first; i + 1 < points.length();)
            {
                if (points[i].isEqualTo(points[i + 1]))
                {
                    points.removeAt(i);
                    bulges.removeAt(i);
                }
                else
                    ++i;
            }
        }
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

int CDrawLableVector::GetPoint3d_PtInfo(const CZVVectorEntityInfo_Pt* pt, AcGePoint3d& out)
{
    if (!pt)
        return 0;
    out =
        AcGePoint3d(zvcommon::Calc(pt->GetPtX()), zvcommon::Calc(pt->GetPtY()), zvcommon::Calc(pt->GetPtZ()));
    return 1;
}

int CDrawLableVector::GetPoint3d_XHBPtInfo(const CZVVectorEntityInfo_Pt* pt, const CString& nText,
                                           const CString& upText, const CString& downText, AcGePoint3d& out)
{
    if (!pt)
        return 0;
    auto value = [&](CString expression)
    {
        expression.Replace(_T("<N"), downText);
        expression.Replace(_T(">N"), upText);
        expression.Replace(_T("N"), nText);
        return zvcommon::Calc(expression);
    };
    out = AcGePoint3d(value(pt->GetPtX()), value(pt->GetPtY()), value(pt->GetPtZ()));
    return 1;
}
