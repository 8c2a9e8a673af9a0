// Labelled sections: a polyline labelled as an own-drawn section, and the outline rebuilt
// from the section's text.
#include "CDrawLableVector.h"

#include "CommonBase/ZvCalc.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/ZvPoly.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "RebarProjectModule/CreateEntityPubFun.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// More repetitions, or more repeated vertices, than this describe no section that can be
// drawn: a stored text asking for more is cut there.
const double kMaxRepeat = 10000;

AcGePoint2d P2(const AcGePoint3d& p)
{
    return AcGePoint2d(p.x, p.y);
}
} // namespace

CDrawLableVector::CDrawLableVector() = default;
CDrawLableVector::~CDrawLableVector() = default;

// The vertices and bulges are checked first and then turned counter-clockwise; if either step
// fails, 0 is returned before DrawCheckedSection is called. The view goes into m_pView ahead of
// the null test, so a null view also replaces the earlier one.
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

// Adds the view's text parameters to values without clearing it; of two texts with one name the
// later one wins. A missing view or document adds nothing and still returns 1.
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
    // Needs the description already loaded by ReadFromDataSet; the values shown in the view are
    // worked into it before a section is taken from it.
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
            // The count comes from an expression: 3.7 gives 3, 0.5 gives 0 and 25000 is cut to
            // 10000. The cut is made on the double, since converting one too large for unsigned
            // int is undefined.
            const unsigned int n = count < 1 ? 0 : (unsigned int)std::min(count, kMaxRepeat);
            ok = GetSectionInfo(section->GetBianArr(), n, points, bulges, normal);
            // The first section entity found decides, also when its outline fails.
            break;
        }
    }
    if (ok)
    {
        // out is cleared only after an outline was built, so without one the caller's polyline
        // keeps its former vertices.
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
    // The rebar module's outline of the edges: one geometry for every section outline.
    return CreateEntityPubFun::GetSectionInfo(edges, (int)std::min<unsigned int>(N, INT_MAX), points, bulges,
                                              normal);
}

// The coordinates are stored as expressions and are calculated here; a null point returns 0 and
// leaves out as it was.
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
        // The longer marks go first. With nText "3" and downText "2", "50*<N" becomes "50*2";
        // replacing N first would leave "50*<3", where the mark is no longer found.
        expression.Replace(_T("<N"), downText);
        expression.Replace(_T(">N"), upText);
        expression.Replace(_T("N"), nText);
        return zvcommon::Calc(expression);
    };
    out = AcGePoint3d(value(pt->GetPtX()), value(pt->GetPtY()), value(pt->GetPtZ()));
    return 1;
}
