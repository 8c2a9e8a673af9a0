#pragma once
// A section that exists as a lightweight polyline, labelled in a schematic view as an
// own-drawn section is (dimension chains, edge names, dimension texts) with its VectorInfo
// text written, without storing anything and without asking the user; and the way back:
// the section outline rebuilt as a closed polyline from a VectorInfo text and the
// parameter values a view shows.
#include "COwnDrawVector.h"

#include <map>

class AcDbPolyline;
class CZVVectorEntityInfo_Bian;
class CZVVectorEntityInfo_Pt;

class CDrawLableVector : public COwnDrawVector
{
public:
    CDrawLableVector();
    ~CDrawLableVector() override;

    // Labels the polyline's section in the view (bound from now on), measured from its first
    // vertex once it runs counter-clockwise; no centre point is drawn and the view's
    // document is not emptied first. 1 with info its VectorInfo; 0 when the outline is
    // rejected (info untouched).
    int DrawLable(CVectorViewParm* view, const AcDbPolyline& polyline, CString& info);
    // The section outline of the VectorInfo with the values the view shows, as out's closed
    // vertices. out stays as it was when the text describes no section.
    void BuildPly(CVectorViewParm* view, const CString& info, AcDbPolyline& out);

protected:
    // The parameter texts of the view's document: name to shown text (a later text of a
    // name wins). 1.
    int GetParm(CVectorViewParm* view, std::map<CString, CString>& values);
    // Appends the outline of the edges, with repeated groups taken N times; normal becomes
    // that of the last circle or arc, else of the first three points. 1; 0 for no edge
    // list, a line without its start or an edge of an unknown kind (with a message).
    int GetSectionInfo(CArray<CZVVectorEntityInfo_Bian*>* edges, unsigned int N, AcArray<AcGePoint3d>& points,
                       AcArray<double>& bulges, AcGeVector3d& normal);
    // The point's three expressions evaluated. 0 for a null point.
    int GetPoint3d_PtInfo(const CZVVectorEntityInfo_Pt* pt, AcGePoint3d& out);
    // The same with the placeholders of repetition j replaced first: "<N" by the down text
    // (N - j), ">N" by the up text (j + 1), then "N" by the N text.
    int GetPoint3d_XHBPtInfo(const CZVVectorEntityInfo_Pt* pt, const CString& nText, const CString& upText,
                             const CString& downText, AcGePoint3d& out);
};
