#pragma once
// Recognition of the common section shapes from a closed outline.
#include "MFC/Afx.h"

#include <vector>

class AcDbPolyline;

// A recognised shape: its kind and its sizes, in the order the kind lists them.
//   1 rectangle  B (the first side), H (the next one)
//   2 circle     D (the diameter)
//   3 T          B1, B, B2, H1, H2: the web B wide and H2 high under a flange H1 thick that
//                stands out B1 on one side and B2 on the other
//   4 L          B1, B2, H1, H2: the outer sides B1 and H1 from the outer corner, the legs
//                B2 (along H1) and H2 (along B1) thick
class CGeoTypeParam
{
public:
    int m_iType = 0;
    std::vector<double> m_values;
};

class CGeoTypeManage
{
public:
    // True and param when the outline is closed and one of the shapes above (its sides at
    // right angles, within a small tolerance); false, and param cleared, otherwise.
    static bool GetGeoParam(CGeoTypeParam& param, const AcDbPolyline& outline);
};
