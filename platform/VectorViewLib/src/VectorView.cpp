#include "VectorViewLib/CVectorView.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVectorView, CWnd)

CVectorView::CVectorView() : m_pDocument(std::make_unique<CGraphicDocument>()) {}

CVectorView::~CVectorView() = default;

int CVectorView::LoadFile(const void* image, long length)
{
    return m_pDocument->OpenDocument(image, length);
}

void CVectorView::ZoomAll()
{
    CGePoint2d min, max;
    if (!m_pDocument->GetExtents(min, max))
    {
        m_dScale = 1.0;
        m_origin = CGePoint2d();
        return;
    }
    CRect client(0, 0, 400, 300); // a view without window is taken as 400 x 300 pixels
    if (m_hWnd)
        GetClientRect(&client);
    const double w = std::max(max.x - min.x, 1e-9), h = std::max(max.y - min.y, 1e-9);
    m_dScale = std::min(std::max(client.Width(), 1) / w, std::max(client.Height(), 1) / h);
    m_origin = min;
}
