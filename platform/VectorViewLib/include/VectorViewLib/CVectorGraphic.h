#pragma once
// The drawing of schematic documents through a coordinate transform: it zooms the
// transform so that a whole document fits the client area, leaving a margin around it.
#include "MFC/Afx.h"

class CGraphicDocument;
class CVectorViewCoordTran;

class CVectorGraphic
{
public:
    // Bound to the transform, which stays its owner's.
    explicit CVectorGraphic(CVectorViewCoordTran* coordTran = nullptr) : m_pCoordTran(coordTran) {}

    void SetVectorViewCoordTran(CVectorViewCoordTran* coordTran) { m_pCoordTran = coordTran; }
    CVectorViewCoordTran* GetVectorViewCoordTran() const { return m_pCoordTran; }

    // The margin left around a document zoomed whole: in pixels when zooming by pixels is
    // on, else in drawing units. Negative margins count as 0.
    void SetZoomAllMargin(int margin) { m_nZoomAllMargin = margin < 0 ? 0 : margin; }
    int GetZoomAllMargin() const { return m_nZoomAllMargin; }
    void SetZoomByPixs(int byPixels) { m_nZoomByPixs = byPixels ? 1 : 0; }
    int GetZoomByPixs() const { return m_nZoomByPixs; }

    // Sets the transform's scale and origin so that the document's extents fill the client
    // area but for the margin, centred. 1 done; 0 without a transform or for an empty
    // document (the transform then stays).
    int ZoomAll(const CGraphicDocument& document);

private:
    CVectorViewCoordTran* m_pCoordTran;
    int m_nZoomAllMargin = 0;
    int m_nZoomByPixs = 0;
};
