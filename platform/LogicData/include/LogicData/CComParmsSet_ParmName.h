#pragma once
// Names of component parameters that the application's code addresses directly.
#include "MFC/Afx.h"

class CComParmsSet_ParmName
{
public:
    static constexpr LPCTSTR componenttype = _T("componenttype"); // the sub-kind of a 1108 or 1208 component
    // The kinds (parmtype) of the quantity run's and the rebar run's parameters.
    static constexpr int SL_ParmType = 1;
    static constexpr int GJ_ParmType = 2;
    // The kind of the schematic's parameters kept among the component's.
    static constexpr int Vector_ParmType = 3;

    // Inputs of the anchorage and lap lengths: seismic grade, concrete strength (and the
    // foundation's), rebar kind and the "bfl" setting.
    static constexpr LPCTSTR KZDJ = _T("KZDJ");
    static constexpr LPCTSTR TQD = _T("TQD");
    static constexpr LPCTSTR JCTQD = _T("JCTQD");
    static constexpr LPCTSTR bfl = _T("bfl");
    static constexpr LPCTSTR GJLX = _T("GJLX");
    // Anchorage lengths (锚固) of the rebar kinds 1 to 7, with the "B" rows of kinds 1 to 4,
    // and the lap lengths (搭接) of the same kinds.
    static constexpr LPCTSTR MG1 = _T("MG1");
    static constexpr LPCTSTR MGB1 = _T("MGB1");
    static constexpr LPCTSTR MG2 = _T("MG2");
    static constexpr LPCTSTR MGB2 = _T("MGB2");
    static constexpr LPCTSTR MG3 = _T("MG3");
    static constexpr LPCTSTR MGB3 = _T("MGB3");
    static constexpr LPCTSTR MG4 = _T("MG4");
    static constexpr LPCTSTR MGB4 = _T("MGB4");
    static constexpr LPCTSTR MG5 = _T("MG5");
    static constexpr LPCTSTR MG6 = _T("MG6");
    static constexpr LPCTSTR MG7 = _T("MG7");
    static constexpr LPCTSTR DJ1 = _T("DJ1");
    static constexpr LPCTSTR DJB1 = _T("DJB1");
    static constexpr LPCTSTR DJ2 = _T("DJ2");
    static constexpr LPCTSTR DJB2 = _T("DJB2");
    static constexpr LPCTSTR DJ3 = _T("DJ3");
    static constexpr LPCTSTR DJB3 = _T("DJB3");
    static constexpr LPCTSTR DJ4 = _T("DJ4");
    static constexpr LPCTSTR DJB4 = _T("DJB4");
    static constexpr LPCTSTR DJ5 = _T("DJ5");
    static constexpr LPCTSTR DJ6 = _T("DJ6");
    static constexpr LPCTSTR DJ7 = _T("DJ7");
    // The switches of the anchorage rows and of the lap rows: "1" takes the lengths as
    // the floor gives them, and the rows are not edited.
    static constexpr LPCTSTR ZDCMG = _T("ZDCMG");
    static constexpr LPCTSTR ZDCDJ = _T("ZDCDJ");

    static constexpr LPCTSTR VectorID = _T("VectorID");       // the quantity schematic's id
    static constexpr LPCTSTR VectorID_Gj = _T("VectorID_Gj"); // the rebar schematic's id
    static constexpr LPCTSTR Length = _T("Length");           // an opening's length (door and window types)
    static constexpr LPCTSTR Width = _T("Width");             // an opening's width
    static constexpr LPCTSTR DJXS = _T("DJXS"); // the lap-joint forms of the type (data-set XML)

    // Parameter kinds (parmtype) beyond the five of the quantity and rebar parameters.
    static constexpr int GJ_JSSZ_ParmType = 6; // calculation settings (计算设置) of the rebar run
    static constexpr int Globel_ParmType = 7;  // global values: the floor's anchorage and lap values
};
