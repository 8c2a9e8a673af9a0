/*
 * A window that shows one CGraphicDocument and offers methods to fill it. The Add methods build a
 * drawable, hand it to the document and return a pointer that the caller may use but must not
 * delete. That pointer dies when the document is reset, loaded anew or destroyed with the view.
 * Scale and origin are kept in the view; ZoomAll sets them and GetCoordTran turns them into a
 * transform for the current client area.
 */
#include "VectorViewLib/CVectorView.h"

#include <algorithm>
#include <cmath>

// Lets MFC create the view by its runtime class, which needs the default constructor below.
IMPLEMENT_DYNCREATE(CVectorView, CWnd)

CVectorView::CVectorView() : m_pDocument(std::make_unique<CGraphicDocument>()) {}

CVectorView::~CVectorView() = default;

int CVectorView::LoadFile(const void* image, long length)
{
    // A rejected image leaves the old drawables in place. Scale and origin are not touched either
    // way, so fitting a new drawing takes a call of ZoomAll.
    return m_pDocument->OpenDocument(image, length);
}

CRect CVectorView::ClientArea() const
{
    CRect client(0, 0, 400, 300); // a view without window is taken as 400 x 300 pixels
    if (m_hWnd)
        GetClientRect(&client);
    return client;
}

// Builds a fresh transform on each call, so it follows the present window size, and changes made
// to the returned copy do not reach the view.
CVectorViewCoordTran CVectorView::GetCoordTran() const
{
    CVectorViewCoordTran tran;
    const CRect client = ClientArea();
    tran.SetClientSize(client.Width(), client.Height());
    tran.SetScale(m_dScale);
    tran.SetOrigin(m_origin);
    return tran;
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
    const CRect client = ClientArea();
    // The floor keeps the divisions below from dividing by zero when the drawing is a point or a
    // straight horizontal or vertical line.
    const double w = std::max(max.x - min.x, 1e-9), h = std::max(max.y - min.y, 1e-9);
    // The smaller ratio fits both directions: a 200 x 100 drawing in 400 x 300 pixels gives min(2,
    // 3) = 2.
    m_dScale = std::min(std::max(client.Width(), 1) / w, std::max(client.Height(), 1) / h);
    // The lower left corner of the extents goes to the lower left of the client area, so spare
    // room is at the top or right. CVectorGraphic::ZoomAll centres instead.
    m_origin = min;
}

CPLine* CVectorView::AddPLine(const CArray<CGePoint2d>& points, const CArray<double>& bulges,
                              Gdiplus::Color color, const CStringArray& names, const CStringArray& options,
                              int closed, int)
{
    const INT_PTR n = points.GetSize();
    // The four arrays run in parallel, one entry per vertex. The check comes before the
    // allocation, so a mismatch adds nothing to the document.
    if (bulges.GetSize() != n || names.GetSize() != n || options.GetSize() != n)
        return nullptr;
    auto* line = new CPLine;
    line->SetColor(color);
    line->SetClosed(closed);
    for (INT_PTR i = 0; i < n; ++i)
        line->AddVertex(points[i], bulges[i], names[i], options[i]);
    m_pDocument->AddDrawable(line);
    return line;
}

// Here closed is the second of the trailing integers, while in the overload above it is the first.
CPLine* CVectorView::AddPLine(const CArray<CGePoint2d>& points, const CArray<double>& bulges,
                              Gdiplus::Color color, const CStringArray& names, const CStringArray& options,
                              int, int closed, int dash, int)
{
    return AddPLine(points, bulges, color, names, options, closed, dash);
}

CLine* CVectorView::AddLine(CGePoint2d start, CGePoint2d end, Gdiplus::Color color, const CString& parmName,
                            const CString& parmOption, int, int)
{
    auto* line = new CLine(start, end, color, parmName, parmOption);
    m_pDocument->AddDrawable(line);
    return line;
}

CArc* CVectorView::AddArc(CGePoint2d p1, CGePoint2d p2, CGePoint2d p3, Gdiplus::Color color,
                          const CString& parmName, const CString&, int, int)
{
    // The centre: where the perpendicular bisectors of p1-p2 and p2-p3 meet.
    const double ax = p2.x - p1.x, ay = p2.y - p1.y, bx = p3.x - p2.x, by = p3.y - p2.y;
    // Cross product of the two chords: positive when p1, p2, p3 turn counter-clockwise. Dividing
    // by both lengths would give the sine of the angle between them, so the limit below does not
    // depend on the drawing's size. Points on one line, or two equal points, give null.
    const double turn = ax * by - ay * bx;
    if (std::fabs(turn) <= 1e-12 * std::hypot(ax, ay) * std::hypot(bx, by))
        return nullptr;
    const double d1 = p1.x * p1.x + p1.y * p1.y, d2 = p2.x * p2.x + p2.y * p2.y,
                 d3 = p3.x * p3.x + p3.y * p3.y;
    // Equals 2 * turn, hence not zero after the check above. For (1,0), (0,1), (-1,0) turn is 2
    // and den 4; the centre comes out as (0,0), the radius as 1 and the angles as 0 and pi.
    const double den = 2 * (p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y));
    const CGePoint2d c((d1 * (p2.y - p3.y) + d2 * (p3.y - p1.y) + d3 * (p1.y - p2.y)) / den,
                       (d1 * (p3.x - p2.x) + d2 * (p1.x - p3.x) + d3 * (p2.x - p1.x)) / den);
    const double r = std::hypot(p1.x - c.x, p1.y - c.y);
    // Radians from -pi to pi, so the end angle of an arc can be smaller than its start.
    const double a1 = std::atan2(p1.y - c.y, p1.x - c.x), a3 = std::atan2(p3.y - c.y, p3.x - c.x);
    // Arcs are kept counter-clockwise: a clockwise run from p1 to p3 is the arc from p3 to p1.
    auto* arc = new CArc(c, r, turn > 0 ? a1 : a3, turn > 0 ? a3 : a1, color, parmName);
    m_pDocument->AddDrawable(arc);
    return arc;
}

// The angles are passed on as given; unlike the three-point form, nothing here puts them in
// counter-clockwise order.
CArc* CVectorView::AddArc(CGePoint2d center, float radius, float startAngle, float endAngle,
                          Gdiplus::Color color, const CString& parmName, const CString&, int, int)
{
    auto* arc = new CArc(center, radius, startAngle, endAngle, color, parmName);
    m_pDocument->AddDrawable(arc);
    return arc;
}

CTextParm* CVectorView::AddParmText(CGePoint2d position, const CString& value, const CString& parmName,
                                    double, Gdiplus::Color color, double height, int dataType)
{
    auto* text = new CTextParm(position, value, parmName, height, color, _T(""), _T(""), dataType);
    m_pDocument->AddDrawable(text);
    return text;
}

namespace
{
// Shared by the three methods below, which differ just in the style they pass. The text passes to
// the document, which then owns it.
CTextParm* StyledText(CGraphicDocument* document, CTextParm* text, int style)
{
    text->SetStyle(style);
    document->AddDrawable(text);
    return text;
}
} // namespace

// The value and name are non-const references, so callers need named CString variables, not
// temporaries or literals.
CTextParm* CVectorView::AddParmTextNoRegExp(CGePoint2d position, CString& value, CString& parmName, double,
                                            Gdiplus::Color color, double height, int dataType)
{
    return StyledText(m_pDocument.get(),
                      new CTextParm(position, value, parmName, height, color, _T(""), _T(""), dataType),
                      CTextParm::Style_NoRegExp);
}

CTextParm* CVectorView::AddParmTextForSS(CGePoint2d position, CString& value, CString& parmName, double,
                                         Gdiplus::Color color, double height, int dataType)
{
    return StyledText(m_pDocument.get(),
                      new CTextParm(position, value, parmName, height, color, _T(""), _T(""), dataType),
                      CTextParm::Style_ForSS);
}

CTextParm* CVectorView::AddParmTextNoEdit(CGePoint2d position, CString& value, CString& parmName, double,
                                          Gdiplus::Color color, double height, int dataType)
{
    return StyledText(m_pDocument.get(),
                      new CTextParm(position, value, parmName, height, color, _T(""), _T(""), dataType),
                      CTextParm::Style_NoEdit);
}

CCenterPoint* CVectorView::AddCenterPoint(CGePoint2d point, const CString& name, const CString& text,
                                          Gdiplus::Color color, int style)
{
    auto* center = new CCenterPoint(point, name, text, color, style);
    m_pDocument->AddDrawable(center);
    return center;
}
