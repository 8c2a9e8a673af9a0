// The coordinate transform of the schematic views and the zoom of whole documents.
#include "VectorViewLib/CGraphicDocument.h"
#include "VectorViewLib/CVectorGraphic.h"
#include "VectorViewLib/CVectorViewCoordTran.h"

#include <algorithm>
#include <cmath>

void CVectorViewCoordTran::SetClientSize(int cx, int cy)
{
    m_cx = std::max(cx, 1);
    m_cy = std::max(cy, 1);
}

bool CVectorViewCoordTran::SetScale(double pixelsPerUnit)
{
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return false;
    m_dScale = pixelsPerUnit;
    return true;
}

POINT CVectorViewCoordTran::DrawingToClient(CGePoint2d p) const
{
    POINT out;
    out.x = (LONG)std::lround((p.x - m_origin.x) * m_dScale);
    out.y = (LONG)std::lround(m_cy - (p.y - m_origin.y) * m_dScale);
    return out;
}

CGePoint2d CVectorViewCoordTran::ClientToDrawing(POINT p) const
{
    return CGePoint2d(m_origin.x + p.x / m_dScale, m_origin.y + (m_cy - p.y) / m_dScale);
}

int CVectorGraphic::ZoomAll(const CGraphicDocument& document)
{
    CGePoint2d min, max;
    if (!m_pCoordTran || !document.GetExtents(min, max))
        return 0;
    const double cx = m_pCoordTran->GetClientWidth(), cy = m_pCoordTran->GetClientHeight();
    const double margin = m_nZoomAllMargin;
    // A margin in drawing units widens the extents; one in pixels narrows the area.
    if (!m_nZoomByPixs)
        min = CGePoint2d(min.x - margin, min.y - margin), max = CGePoint2d(max.x + margin, max.y + margin);
    const double areaX = std::max(1.0, m_nZoomByPixs ? cx - 2 * margin : cx);
    const double areaY = std::max(1.0, m_nZoomByPixs ? cy - 2 * margin : cy);
    const double w = std::max(max.x - min.x, 1e-9), h = std::max(max.y - min.y, 1e-9);
    const double scale = std::min(areaX / w, areaY / h);
    m_pCoordTran->SetScale(scale);
    // Centred: the extents' middle at the client area's middle.
    const CGePoint2d mid((min.x + max.x) / 2, (min.y + max.y) / 2);
    m_pCoordTran->SetOrigin(CGePoint2d(mid.x - cx / 2 / scale, mid.y - cy / 2 / scale));
    return 1;
}
