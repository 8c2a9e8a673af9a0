#pragma once
// The registration service for component, rebar and section data of other modules.
#include "TZvSingleton.h"
#include "GeometryBase/CZVGePoint2d.h"
#include "MFC/Afx.h"

class CRegGJ_GJInfo : public TZvSingleton<CRegGJ_GJInfo>
{
    friend class TZvSingleton<CRegGJ_GJInfo>;

public:
    // The logic library's callback for an own rebar schematic: the outline as points
    // and bulges, drawn and stored into out.
    static int BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges,
                                           int closed, const CStringArray& segmentTexts,
                                           const CStringArray& bendTexts, CMemFile* out);
    int BuildOwnGanJinVector(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges, int closed,
                             const CStringArray& segmentTexts, const CStringArray& bendTexts, CMemFile* out);

protected:
    CRegGJ_GJInfo();
    virtual ~CRegGJ_GJInfo();
    CRegGJ_GJInfo(const CRegGJ_GJInfo&) {}
    CRegGJ_GJInfo& operator=(const CRegGJ_GJInfo&) { return *this; }
};
