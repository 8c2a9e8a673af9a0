#pragma once
// Names of component parameters that the application's code addresses directly.
#include "MFC/Afx.h"

class CComParmsSet_ParmName
{
public:
    static constexpr LPCTSTR VectorID = _T("VectorID");       // the quantity schematic's id
    static constexpr LPCTSTR VectorID_Gj = _T("VectorID_Gj"); // the rebar schematic's id
    static constexpr LPCTSTR DJXS = _T("DJXS"); // the lap-joint forms of the type (data-set XML)
};
