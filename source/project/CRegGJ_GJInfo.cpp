#include "CRegGJ_GJInfo.h"
#include "COwnDrawVector.h"
#include "shell/TZvSingleton.inl"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "GeometryBase/ZvPoly.h"
#include "ObjectARX/AcDbCurves.h"

template class TZvSingleton<CRegGJ_GJInfo>;

void (*CRegGJ_GJInfo::s_pCalBackFun)() = nullptr;
int (*CRegGJ_GJInfo::s_pHasCmdWaiting)() = nullptr;

CRegGJ_GJInfo::CRegGJ_GJInfo() = default;

CRegGJ_GJInfo::~CRegGJ_GJInfo()
{
    delete m_pParmView;
}

int CRegGJ_GJInfo::RegistReFreshComType2CallBack(void (*callback)())
{
    if (!callback || s_pCalBackFun)
        return 0;
    s_pCalBackFun = callback;
    return 1;
}

int CRegGJ_GJInfo::UnRegistReFreshComType2CallBack()
{
    s_pCalBackFun = nullptr;
    return 1;
}

int CRegGJ_GJInfo::RegHasCmdWaiting(int (*callback)())
{
    if (!callback || s_pHasCmdWaiting)
        return 0;
    s_pHasCmdWaiting = callback;
    return 1;
}

int CRegGJ_GJInfo::UnRegHasCmdWaiting()
{
    s_pHasCmdWaiting = nullptr;
    return 1;
}

int CRegGJ_GJInfo::HasCmdWating()
{
    return s_pHasCmdWaiting ? s_pHasCmdWaiting() : 0;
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
