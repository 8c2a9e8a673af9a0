#pragma once
// Names of component parameters that the application's code addresses directly.
#include "MFC/Afx.h"

class CComParmsSet_ParmName
{
public:
    static constexpr LPCTSTR VectorID = _T("VectorID");       // the quantity schematic's id
    static constexpr LPCTSTR VectorID_Gj = _T("VectorID_Gj"); // the rebar schematic's id
    static constexpr LPCTSTR DJXS = _T("DJXS"); // the lap-joint forms of the type (data-set XML)

    // Parameter kinds (parmtype) beyond the five of the quantity and rebar parameters.
    static constexpr int GJ_JSSZ_ParmType = 6; // calculation settings (计算设置) of the rebar run
    static constexpr int Globel_ParmType = 7;  // global values: the floor's anchorage and lap values
};
