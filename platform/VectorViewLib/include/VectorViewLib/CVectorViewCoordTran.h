#pragma once
// Between drawing coordinates (y up) and the pixels of a view's client area (y down): a
// scale in pixels per drawing unit and the drawing point shown at the client area's lower
// left corner.
#include "MFC/Afx.h"
#include "VectorViewLib/CGePoint2d.h"

class CVectorViewCoordTran
{
public:
    CVectorViewCoordTran() = default;

    // The client area's size in pixels (1 x 1 at least).
    void SetClientSize(int cx, int cy);
    int GetClientWidth() const { return m_cx; }
    int GetClientHeight() const { return m_cy; }
    // Pixels per drawing unit; a scale that is not above 0 is refused (false).
    bool SetScale(double pixelsPerUnit);
    double GetScale() const { return m_dScale; }
    void SetOrigin(CGePoint2d lowerLeft) { m_origin = lowerLeft; }
    CGePoint2d GetOrigin() const { return m_origin; }

    POINT DrawingToClient(CGePoint2d p) const;
    CGePoint2d ClientToDrawing(POINT p) const;

private:
    int m_cx = 400;
    int m_cy = 300;
    double m_dScale = 1.0;
    CGePoint2d m_origin;
};
