#include "CRegGJ_GJInfo.h"
#include "COwnDrawVector.h"
#include "shell/TZvSingleton.inl"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "GeometryBase/ZvPoly.h"
#include "ObjectARX/AcDbCurves.h"

template class TZvSingleton<CRegGJ_GJInfo>;

CRegGJ_GJInfo::CRegGJ_GJInfo() = default;

CRegGJ_GJInfo::~CRegGJ_GJInfo()
{
    delete m_pParmView;
}

namespace
{
void Reversed(const CStringArray& in, CStringArray& out)
{
    out.RemoveAll();
    for (INT_PTR i = in.GetSize() - 1; i >= 0; --i)
        out.Add(in[i]);
}
} // namespace

int CRegGJ_GJInfo::BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points,
                                               const CArray<double>& bulges, int closed,
                                               const CStringArray& segmentTexts,
                                               const CStringArray& bendTexts, CMemFile* out)
{
    if (points.GetSize() != bulges.GetSize())
        return 0;
    AcDbPolyline polyline;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        if (!points[i])
            return 0;
        polyline.addVertexAt((unsigned int)i, AcGePoint2d(points[i]->x, points[i]->y), bulges[i], -1, -1);
    }
    polyline.setClosed(closed != 0);
    ZvPoly::ReservePlStartPt(&polyline);
    CStringArray segments, bends;
    Reversed(segmentTexts, segments);
    Reversed(bendTexts, bends);
    return Instance()->BuildOwnGanJinVector(&polyline, segments, bends, out);
}

int CRegGJ_GJInfo::BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts,
                                        const CStringArray& bendTexts, CMemFile* out)
{
    if (!m_pParmView)
        m_pParmView = new CVectorViewParm_Parms;
    COwnDrawVector builder;
    return builder.BuildOwnGanJinVector(m_pParmView, outline, segmentTexts, bendTexts, out);
}
