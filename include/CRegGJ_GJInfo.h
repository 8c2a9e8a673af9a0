#pragma once
// The registration service for component, rebar and section data of other modules.
#include "TZvSingleton.h"
#include "GeometryBase/CZVGePoint2d.h"
#include "MFC/Afx.h"

class AcDbPolyline;
class CVectorViewParm_Parms;

class CRegGJ_GJInfo : public TZvSingleton<CRegGJ_GJInfo>
{
    friend class TZvSingleton<CRegGJ_GJInfo>;

public:
    // The component-type refresh callback of another module, called when a batch of
    // registrations ends, and that module's query whether a host command is still waiting.
    // One of each at a time: a null callback, or a second one before the first was
    // withdrawn, is refused (0). They belong to no instance: Release() keeps them.
    static int RegistReFreshComType2CallBack(void (*callback)());
    static int UnRegistReFreshComType2CallBack();
    static int RegHasCmdWaiting(int (*callback)());
    static int UnRegHasCmdWaiting();
    // The registered query's answer; 0 when none is registered.
    int HasCmdWating();

    // The logic library's callback for an own rebar schematic: the rebar's vertices with
    // their bulges (closed when closed is nonzero), drawn with its segment and bend texts
    // and stored into out. The polyline is reversed before it is drawn, and both text
    // lists with it, so that each text stays with its segment or bend; the caller's arrays
    // are not changed. 0, and nothing drawn, for arrays of points and bulges of different
    // lengths or a null point; else what the drawing answers.
    static int BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points, const CArray<double>& bulges,
                                           int closed, const CStringArray& segmentTexts,
                                           const CStringArray& bendTexts, CMemFile* out);
    // The own rebar schematic of the outline drawn on the service's parameter view
    // (COwnDrawVector::BuildOwnGanJinVector) and stored into out.
    int BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts,
                             const CStringArray& bendTexts, CMemFile* out);

protected:
    CRegGJ_GJInfo();
    virtual ~CRegGJ_GJInfo();
    CRegGJ_GJInfo(const CRegGJ_GJInfo&) {}
    CRegGJ_GJInfo& operator=(const CRegGJ_GJInfo&) { return *this; }

    // The schematic view the service draws on, made on first use and kept; owned.
    CVectorViewParm_Parms* m_pParmView = nullptr;

    static void (*s_pCalBackFun)();
    static int (*s_pHasCmdWaiting)();
};
