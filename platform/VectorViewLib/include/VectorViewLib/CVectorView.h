#pragma once
// CVectorView: the schematic view, a window of the class "CVectorView" that shows one
// schematic document. Most objects live without a window, as holders of a document.
#include "MFC/Afx.h"
#include "VectorViewLib/CGraphicDocument.h"
#include "VectorViewLib/CVectorViewCoordTran.h"

#include <memory>

class CVectorView : public CWnd
{
    DECLARE_DYNCREATE(CVectorView)
public:
    CVectorView();
    ~CVectorView() override;

    CGraphicDocument* GetDocument() { return m_pDocument.get(); }
    const CGraphicDocument* GetDocument() const { return m_pDocument.get(); }
    // Opens the image in the document (CGraphicDocument::OpenDocument): 1 or 0.
    int LoadFile(const void* image, long length);

    // Drawing: each call appends a new drawable to the document, which owns it, and
    // returns it. Lines and arcs take a pen width (0 the thinnest) and a dash style (0
    // solid), polylines whether they are closed and a dash style, parameter texts a
    // rotation: a headless view keeps none of these but closed, and draws every line
    // with one pen and every text upright. An arc keeps no option list.
    // A polyline: point i with bulge i, edge name i and option list i for the segment to
    // point i + 1. Null, and nothing drawn, when the arrays differ in length.
    CPLine* AddPLine(const CArray<CGePoint2d>& points, const CArray<double>& bulges, Gdiplus::Color color,
                     const CStringArray& names, const CStringArray& options, int closed, int dash);
    // The same with a pen width first, then whether it is closed, a dash style and an
    // arrow style at its ends (headless: only closed is kept).
    CPLine* AddPLine(const CArray<CGePoint2d>& points, const CArray<double>& bulges, Gdiplus::Color color,
                     const CStringArray& names, const CStringArray& options, int width, int closed, int dash,
                     int arrow);
    CLine* AddLine(CGePoint2d start, CGePoint2d end, Gdiplus::Color color, const CString& parmName,
                   const CString& parmOption, int width, int dash);
    // The arc from p1 through p2 to p3. Null, and nothing drawn, when they are collinear.
    CArc* AddArc(CGePoint2d p1, CGePoint2d p2, CGePoint2d p3, Gdiplus::Color color, const CString& parmName,
                 const CString& parmOption, int width, int dash);
    // The arc about the centre, counter-clockwise from the start to the end angle
    // (radians).
    CArc* AddArc(CGePoint2d center, float radius, float startAngle, float endAngle, Gdiplus::Color color,
                 const CString& parmName, const CString& parmOption, int width, int dash);
    // An editable parameter text showing the value of the named parameter.
    CTextParm* AddParmText(CGePoint2d position, const CString& value, const CString& parmName, double angle,
                           Gdiplus::Color color, double height, int dataType);
    // The same, for a value that no check rule may ever govern (any text is accepted).
    CTextParm* AddParmTextNoRegExp(CGePoint2d position, CString& value, CString& parmName, double angle,
                                   Gdiplus::Color color, double height, int dataType);
    // An editable value of a special schematic, which keeps the message set on it.
    CTextParm* AddParmTextForSS(CGePoint2d position, CString& value, CString& parmName, double angle,
                                Gdiplus::Color color, double height, int dataType);
    // A label drawn as a parameter text that the user cannot edit and that is no
    // parameter of the schematic.
    CTextParm* AddParmTextNoEdit(CGePoint2d position, CString& value, CString& parmName, double angle,
                                 Gdiplus::Color color, double height, int dataType);
    CCenterPoint* AddCenterPoint(CGePoint2d point, const CString& name, const CString& text,
                                 Gdiplus::Color color, int style);

    // Fits the document's extents into the client area (the whole document is shown).
    void ZoomAll();
    double GetZoomScale() const { return m_dScale; }
    CGePoint2d GetZoomOrigin() const { return m_origin; }
    // Between drawing points and the client area's pixels, as the last zoom shows them.
    CVectorViewCoordTran GetCoordTran() const;
    POINT DrawingToClient(CGePoint2d p) const { return GetCoordTran().DrawingToClient(p); }
    CGePoint2d ClientToDrawing(POINT p) const { return GetCoordTran().ClientToDrawing(p); }

private:
    CRect ClientArea() const;
    std::unique_ptr<CGraphicDocument> m_pDocument;
    double m_dScale = 1.0;
    CGePoint2d m_origin; // the drawing point at the client area's lower left corner
};
