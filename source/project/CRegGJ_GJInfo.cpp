#include "CRegGJ_GJInfo.h"
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CRegGJ_GJInfo>;

CRegGJ_GJInfo::CRegGJ_GJInfo() = default;
CRegGJ_GJInfo::~CRegGJ_GJInfo() = default;

int CRegGJ_GJInfo::BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points,
                                               const CArray<double>& bulges, int closed,
                                               const CStringArray& segmentTexts,
                                               const CStringArray& bendTexts, CMemFile* out)
{
    return Instance()->BuildOwnGanJinVector(points, bulges, closed, segmentTexts, bendTexts, out);
}

int CRegGJ_GJInfo::BuildOwnGanJinVector(const CArray<CZVGePoint2d*>&, const CArray<double>&, int,
                                        const CStringArray&, const CStringArray&, CMemFile*)
{
    return 0; // nothing is drawn: no schematic for the caller to store
}
