#pragma once
// CVectorView: the schematic view, a window of the class "CVectorView" that shows one
// schematic document. Most objects live without a window, as holders of a document.
#include "MFC/Afx.h"
#include "VectorViewLib/CGraphicDocument.h"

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

    // Fits the document's extents into the client area (the whole document is shown).
    void ZoomAll();
    double GetZoomScale() const { return m_dScale; }
    CGePoint2d GetZoomOrigin() const { return m_origin; }

private:
    std::unique_ptr<CGraphicDocument> m_pDocument;
    double m_dScale = 1.0;
    CGePoint2d m_origin; // the drawing point at the client area's lower left corner
};
