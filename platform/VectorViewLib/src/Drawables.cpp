/*
 * Moves, measures, stores, reads back and draws as SVG the shapes and texts of a schematic. Each
 * derived class writes its base's fields first and then its own, and reads them in the same order,
 * so a change to one side needs the same change to the other. Extents are gathered by passing the
 * same min, max and any from drawable to drawable through Grow. Geometry stays in drawing
 * coordinates with y up, and is turned over only as SVG text is made, through the writer's Y.
 */
#include "ImageFormat.h"
#include "VectorViewLib/CDrawable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace VectorViewLib::detail;

// Each line names the direct base: CArc hangs under CCircle and CTextParm under CText, so IsKindOf
// finds an arc when asked for circles. CDrawable takes the form without a creator.
IMPLEMENT_DYNAMIC(CDrawable, CObject)
IMPLEMENT_DYNCREATE(CLine, CDrawable)
IMPLEMENT_DYNCREATE(CCircle, CDrawable)
IMPLEMENT_DYNCREATE(CArc, CCircle)
IMPLEMENT_DYNCREATE(CPLine, CDrawable)
IMPLEMENT_DYNCREATE(CText, CDrawable)
IMPLEMENT_DYNCREATE(CTextParm, CText)
IMPLEMENT_DYNCREATE(CCombRect, CDrawable)
IMPLEMENT_DYNCREATE(CCenterPoint, CDrawable)

namespace
{
// Widens the rectangle so that it holds p. The flag any tells whether min and max hold anything
// yet; the caller starts it at false.
void Grow(CGePoint2d& min, CGePoint2d& max, bool& any, CGePoint2d p)
{
    // The first point becomes both corners, so the origin does not creep into the extents of a
    // drawing that lies away from it. Points (5, 7) and then (2, 9) give min (2, 7) and max (5,
    // 9).
    if (!any)
    {
        min = max = p;
        any = true;
        return;
    }
    min.x = std::min(min.x, p.x), min.y = std::min(min.y, p.y);
    max.x = std::max(max.x, p.x), max.y = std::max(max.y, p.y);
}

// The leading space lets the attribute be appended straight after a tag name or another attribute.
// Only the value is escaped; the name must already be valid markup.
std::wstring Attr(const wchar_t* name, const CString& value)
{
    return std::wstring(L" ") + name + L"=\"" + SvgWriter::Escape(value) + L"\"";
}

// The names are parameters because SVG calls the pair x/y, x1/y1 or cx/cy depending on the
// element.
std::wstring XY(const SvgWriter& svg, const wchar_t* x, const wchar_t* y, CGePoint2d p)
{
    return std::wstring(L" ") + x + L"=\"" + SvgWriter::Number(p.x) + L"\" " + y + L"=\"" +
           SvgWriter::Number(svg.Y(p.y)) + L"\"";
}

// The SVG arc command from the current point to end for a bulge (tan of a quarter of
// the angle, positive counter-clockwise in drawing coordinates).
std::wstring BulgeTo(const SvgWriter& svg, CGePoint2d start, CGePoint2d end, double bulge)
{
    const std::wstring to = SvgWriter::Number(end.x) + L" " + SvgWriter::Number(svg.Y(end.y));
    const double chord = std::hypot(end.x - start.x, end.y - start.y);
    // A nearly flat segment becomes a straight line: the radius grows without bound as the bulge
    // nears 0, and a bulge of exactly 0 would divide by zero. Coincident ends have no chord to
    // derive a radius from.
    if (std::fabs(bulge) < 1e-4 || chord <= 0.0)
        return L" L " + to;
    // The sign only gives the direction, so the angle is taken from the absolute value. A bulge of
    // 1 gives pi, a half circle; about 0.4142 gives a quarter circle.
    const double theta = 4.0 * std::atan(std::fabs(bulge));
    // Follows from chord = 2 r sin(theta / 2). A chord of 10 with bulge 1 gives radius 5, and with
    // bulge 0.4142 about 7.07.
    const double radius = chord / (2.0 * std::sin(theta / 2.0));
    // y is turned over, so a counter-clockwise arc is drawn clockwise (sweep 0).
    const std::wstring r = SvgWriter::Number(radius);
    // SVG needs the large-arc flag to choose between the two arcs of this radius through both
    // ends; it is 1 once the bulge exceeds 1 in size, which is more than a half circle.
    return L" A " + r + L" " + r + L" 0 " + (theta > std::numbers::pi ? L"1" : L"0") + L" " +
           (bulge > 0 ? L"0" : L"1") + L" " + to;
}
} // namespace

// Derived classes call this first, so each kind's bytes begin with the colour and the shown flag.
void CDrawable::WriteImage(ImageWriter& out) const
{
    out.U32(m_color.GetValue());
    out.U8((BYTE)m_nIsShow);
}

bool CDrawable::ReadImage(ImageReader& in)
{
    // Reading into locals keeps the old colour and flag when the data runs short.
    std::uint32_t color = 0;
    BYTE show = 1;
    if (!in.U32(color) || !in.U8(show))
        return false;
    m_color = Gdiplus::Color(color);
    // Any nonzero byte counts as shown.
    m_nIsShow = show ? 1 : 0;
    return true;
}

// ---- CLine ----
CLine::CLine(CGePoint2d start, CGePoint2d end, Gdiplus::Color color, const CString& parmName,
             const CString& parmOption)
    : m_start(start), m_end(end), m_strParmName(parmName), m_strParmOption(parmOption)
{
    // The colour belongs to the base class, so it is set here and not in the initialiser list.
    SetColor(color);
}

void CLine::Offset(double dx, double dy)
{
    m_start.x += dx, m_start.y += dy, m_end.x += dx, m_end.y += dy;
}

void CLine::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    Grow(min, max, any, m_start);
    Grow(min, max, any, m_end);
}

void CLine::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.Point(m_start), out.Point(m_end), out.Text(m_strParmName), out.Text(m_strParmOption);
}

// The chain stops at the first field that fails. Fields read before it keep their new values, so
// after false the line may be a mix of old and new and should not be used.
bool CLine::ReadImage(ImageReader& in)
{
    return CDrawable::ReadImage(in) && in.Point(m_start) && in.Point(m_end) && in.Text(m_strParmName) &&
           in.Text(m_strParmOption);
}

// The name is marked only when there is one; the option list does not appear in the picture.
void CLine::WriteSvg(SvgWriter& svg) const
{
    svg.Out() += L"<line" + XY(svg, L"x1", L"y1", m_start) + XY(svg, L"x2", L"y2", m_end) +
                 SvgWriter::Stroke(GetColor().GetValue()) +
                 (m_strParmName.IsEmpty() ? L"" : Attr(L"data-parm", m_strParmName)) + L"/>\n";
}

// ---- CCircle, CArc ----
CCircle::CCircle(CGePoint2d center, double radius, Gdiplus::Color color, const CString& parmName)
    : m_center(center), m_dRadius(radius), m_strParmName(parmName)
{
    SetColor(color);
}

void CCircle::Offset(double dx, double dy)
{
    m_center.x += dx, m_center.y += dy;
}

// Two opposite corners of the bounding square are enough: centre (10, 10) with radius 3 adds (7,
// 7) and (13, 13).
void CCircle::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    Grow(min, max, any, CGePoint2d(m_center.x - m_dRadius, m_center.y - m_dRadius));
    Grow(min, max, any, CGePoint2d(m_center.x + m_dRadius, m_center.y + m_dRadius));
}

void CCircle::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.Point(m_center), out.F64(m_dRadius), out.Text(m_strParmName);
}

bool CCircle::ReadImage(ImageReader& in)
{
    return CDrawable::ReadImage(in) && in.Point(m_center) && in.F64(m_dRadius) && in.Text(m_strParmName);
}

void CCircle::WriteSvg(SvgWriter& svg) const
{
    svg.Out() += L"<circle" + XY(svg, L"cx", L"cy", m_center) + L" r=\"" + SvgWriter::Number(m_dRadius) +
                 L"\" fill=\"none\"" + SvgWriter::Stroke(GetColor().GetValue()) +
                 (m_strParmName.IsEmpty() ? L"" : Attr(L"data-parm", m_strParmName)) + L"/>\n";
}

// Angles are in radians, and the arc runs counter-clockwise from the start to the end angle, even
// when the end is the smaller number.
CArc::CArc(CGePoint2d center, double radius, double startAngle, double endAngle, Gdiplus::Color color,
           const CString& parmName)
    : CCircle(center, radius, color, parmName), m_dStartAngle(startAngle), m_dEndAngle(endAngle)
{
}

CGePoint2d CArc::StartPoint() const
{
    return CGePoint2d(m_center.x + m_dRadius * std::cos(m_dStartAngle),
                      m_center.y + m_dRadius * std::sin(m_dStartAngle));
}

CGePoint2d CArc::EndPoint() const
{
    return CGePoint2d(m_center.x + m_dRadius * std::cos(m_dEndAngle),
                      m_center.y + m_dRadius * std::sin(m_dEndAngle));
}

// An arc reaches its extremes either at its ends or where it crosses an axis direction from the
// centre, so only those points are tried.
void CArc::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    const double sweep = Sweep();
    if (!std::isfinite(sweep) || !std::isfinite(m_dStartAngle))
    {
        CCircle::AddExtents(min, max, any); // an arc with no angle to go by: its circle
        return;
    }
    // The end points, and each quarter point that the arc passes.
    Grow(min, max, any, StartPoint());
    Grow(min, max, any, EndPoint());
    const double quarter = std::numbers::pi / 2;
    // The first multiple of a quarter turn at or after the start. For an arc from 100 to 200
    // degrees this is 180, which lies 80 into a sweep of 100 and is added; the next, 270, lies 170
    // in and is not.
    const double first = std::ceil(m_dStartAngle / quarter) * quarter;
    // Four steps suffice because the sweep is at most a whole turn.
    for (int q = 0; q < 4; ++q)
    {
        const double a = first + q * quarter;
        // The comparison can be strict, since a quarter point exactly at the end was already added
        // as the end point.
        if (a - m_dStartAngle < sweep)
            Grow(min, max, any,
                 CGePoint2d(m_center.x + m_dRadius * std::cos(a), m_center.y + m_dRadius * std::sin(a)));
    }
}

// The counter-clockwise angle from the start to the end, at most a whole turn; NaN when an
// angle is not finite. Angles of any size are taken modulo a turn, so that no loop depends
// on their size.
double CArc::Sweep() const
{
    const double turn = 2 * std::numbers::pi;
    // Keeps a difference of exactly one turn as a whole circle; the fmod below would reduce it to
    // 0.
    if (m_dEndAngle >= m_dStartAngle && m_dEndAngle - m_dStartAngle <= turn)
        return m_dEndAngle - m_dStartAngle;
    // The result of fmod takes the sign of the difference, hence the correction after it. From 3
    // pi / 2 to pi / 2 the difference is -pi, which becomes pi. A NaN or infinite angle fails the
    // test above and comes out of fmod as NaN.
    double sweep = std::fmod(m_dEndAngle - m_dStartAngle, turn);
    if (sweep < 0)
        sweep += turn;
    return sweep;
}

// The circle's part already includes the common drawable fields, so only the two angles are left
// to append.
void CArc::WriteImage(ImageWriter& out) const
{
    CCircle::WriteImage(out);
    out.F64(m_dStartAngle), out.F64(m_dEndAngle);
}

bool CArc::ReadImage(ImageReader& in)
{
    return CCircle::ReadImage(in) && in.F64(m_dStartAngle) && in.F64(m_dEndAngle);
}

void CArc::WriteSvg(SvgWriter& svg) const
{
    const double sweep = Sweep();
    const CGePoint2d s = StartPoint(), e = EndPoint();
    const std::wstring r = SvgWriter::Number(m_dRadius);
    // The large-arc flag is set for sweeps above a half turn, such as 3 pi / 2. The sweep flag
    // stays 0, because an arc that runs counter-clockwise with y up keeps that look on the page,
    // where SVG counts 1 as clockwise.
    svg.Out() += L"<path d=\"M " + SvgWriter::Number(s.x) + L" " + SvgWriter::Number(svg.Y(s.y)) + L" A " +
                 r + L" " + r + L" 0 " + (sweep > std::numbers::pi ? L"1" : L"0") + L" 0 " +
                 SvgWriter::Number(e.x) + L" " + SvgWriter::Number(svg.Y(e.y)) + L"\" fill=\"none\"" +
                 SvgWriter::Stroke(GetColor().GetValue()) +
                 (m_strParmName.IsEmpty() ? L"" : Attr(L"data-parm", m_strParmName)) + L"/>\n";
}

// ---- CPLine ----
void CPLine::AddVertex(CGePoint2d point, double bulge, const CString& edgeName, const CString& edgeOption)
{
    // The four arrays grow together, so index i means the same vertex in each. Writing and drawing
    // index all of them by the point count and depend on this.
    m_points.Add(point);
    m_bulges.Add(bulge);
    m_names.Add(edgeName);
    m_options.Add(edgeOption);
}

void CPLine::Offset(double dx, double dy)
{
    // Bulges are left alone: they describe the shape of a segment, which a move does not change.
    for (CGePoint2d& p : m_points)
        p.x += dx, p.y += dy;
}

void CPLine::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    // A polyline without points leaves min, max and any as they were.
    for (const CGePoint2d& p : m_points)
        Grow(min, max, any, p);
}

void CPLine::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.U8((BYTE)m_nClosed);
    // The count goes before the vertices, because the reader has no other mark for where they end.
    out.U32((std::uint32_t)m_points.GetSize());
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        out.Point(m_points[i]), out.F64(m_bulges[i]), out.Text(m_names[i]), out.Text(m_options[i]);
}

bool CPLine::ReadImage(ImageReader& in)
{
    BYTE closed = 0;
    std::uint32_t n = 0;
    if (!CDrawable::ReadImage(in) || !in.U8(closed) || !in.U32(n))
        return false;
    m_nClosed = closed ? 1 : 0;
    // Reading replaces the vertices, so those of an earlier state must go first.
    m_points.RemoveAll(), m_bulges.RemoveAll(), m_names.RemoveAll(), m_options.RemoveAll();
    // Vertices are added as they arrive and no space is reserved from n, so a damaged, huge count
    // ends at the first read that fails instead of asking for a huge allocation.
    for (std::uint32_t i = 0; i < n; ++i)
    {
        CGePoint2d p;
        double bulge = 0;
        CString name, option;
        if (!in.Point(p) || !in.F64(bulge) || !in.Text(name) || !in.Text(option))
            return false;
        AddVertex(p, bulge, name, option);
    }
    return true;
}

void CPLine::WriteSvg(SvgWriter& svg) const
{
    const INT_PTR n = m_points.GetSize();
    // The path starts at point 0, which an empty polyline does not have.
    if (n == 0)
        return;
    std::wstring d =
        L"M " + SvgWriter::Number(m_points[0].x) + L" " + SvgWriter::Number(svg.Y(m_points[0].y));
    // Bulge i belongs to the segment from point i to the next. Four points make four segments when
    // closed, the last wrapping round to point 0 through the modulo, and three when open.
    const INT_PTR segments = m_nClosed ? n : n - 1;
    for (INT_PTR i = 0; i < segments; ++i)
        d += BulgeTo(svg, m_points[i], m_points[(i + 1) % n], m_bulges[i]);
    // The last segment has already drawn the way back, which may be an arc; Z then joins the
    // outline at its first point.
    if (m_nClosed)
        d += L" Z";
    // Empty names keep their place between the bars, so the position in the list still tells the
    // edge: "a", "" and "c" give a||c.
    CString names;
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        names += (i ? _T("|") : _T("")) + m_names[i];
    svg.Out() += L"<path d=\"" + d + L"\" fill=\"none\"" + SvgWriter::Stroke(GetColor().GetValue()) +
                 Attr(L"data-edges", names) + L"/>\n";
}

// ---- CText, CTextParm ----
CText::CText(CGePoint2d position, const CString& text, double height, Gdiplus::Color color)
    : m_position(position), m_strText(text), m_dHeight(height)
{
    SetColor(color);
}

void CText::Offset(double dx, double dy)
{
    m_position.x += dx, m_position.y += dy;
}

// The width is an estimate of 0.6 of the height per character, since no font is measured here.
// Five characters of height 10 take 30 by 10 units, up and to the right of the position.
void CText::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    Grow(min, max, any, m_position);
    // An empty text counts as one character, so it still takes up some room.
    const int chars = std::max(1, m_strText.GetLength());
    Grow(min, max, any, CGePoint2d(m_position.x + 0.6 * m_dHeight * chars, m_position.y + m_dHeight));
}

void CText::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.Point(m_position), out.F64(m_dHeight), out.Text(m_strText);
}

bool CText::ReadImage(ImageReader& in)
{
    return CDrawable::ReadImage(in) && in.Point(m_position) && in.F64(m_dHeight) && in.Text(m_strText);
}

// SVG places text by its baseline, so the position is the left end of the baseline. The text is
// escaped because it becomes element content.
void CText::WriteSvg(SvgWriter& svg) const
{
    svg.Out() += L"<text" + XY(svg, L"x", L"y", m_position) + L" font-size=\"" +
                 SvgWriter::Number(m_dHeight) + L"\"" + SvgWriter::Fill(GetColor().GetValue()) + L">" +
                 SvgWriter::Escape(m_strText) + L"</text>\n";
}

CTextParm::CTextParm(CGePoint2d position, const CString& value, const CString& parmName, double height,
                     Gdiplus::Color color, const CString& regularExp, const CString& msgInfo, int dataType)
    : CText(position, value, height, color), m_strParmName(parmName), m_strRegularExp(regularExp),
      m_strMsgInfo(msgInfo), m_nDataType(dataType)
{
}

void CTextParm::WriteImage(ImageWriter& out) const
{
    CText::WriteImage(out);
    out.Text(m_strParmName), out.Text(m_strRegularExp), out.Text(m_strMsgInfo), out.I32(m_nDataType);
    // The style must stay last: the reader recognises an image without it by the data ending here.
    out.I32(m_nStyle);
}

bool CTextParm::ReadImage(ImageReader& in)
{
    if (!(CText::ReadImage(in) && in.Text(m_strParmName) && in.Text(m_strRegularExp) &&
          in.Text(m_strMsgInfo) && in.I32(m_nDataType)))
        return false;
    // Images written before texts had a style hold plain parameter texts.
    std::int32_t style = Style_Parm;
    // This relies on the reader ending with this drawable's own bytes; otherwise the start of the
    // next drawable would be taken for the style. A style that is there but cut short is a
    // failure.
    if (!in.AtEnd() && !in.I32(style))
        return false;
    m_nStyle = style;
    return true;
}

// Builds the whole element itself and does not call the CText version, because the extra
// attributes have to go inside the opening tag.
void CTextParm::WriteSvg(SvgWriter& svg) const
{
    svg.Out() += L"<text" + XY(svg, L"x", L"y", GetPosition()) + L" font-size=\"" +
                 SvgWriter::Number(GetHeight()) + L"\"" + SvgWriter::Fill(GetColor().GetValue()) +
                 Attr(L"data-parm", m_strParmName) + StyleAttr() + L">" + SvgWriter::Escape(GetText()) +
                 L"</text>\n";
}

// Gives attributes for the opening tag, with their leading space, or nothing for a plain parameter
// text.
std::wstring CTextParm::StyleAttr() const
{
    switch (m_nStyle)
    {
    case Style_Parm:
        return L"";
    case Style_NoRegExp:
        return L" data-style=\"norule\"";
    case Style_ForSS:
        // Only this style carries its message into the picture.
        return L" data-style=\"special\"" + Attr(L"data-msg", m_strMsgInfo);
    case Style_NoEdit:
        return L" data-style=\"label\"";
    default:
        // The image reader accepts any number as a style, so one without a name here is written as
        // its number.
        return L" data-style=\"" + std::to_wstring(m_nStyle) + L"\"";
    }
}

// ---- CCombRect ----
CCombRect::CCombRect(CGePoint2d p1, CGePoint2d p2, const CString& vectorId, Gdiplus::Color color)
    : m_p1(p1), m_p2(p2), m_strVectorId(vectorId)
{
    SetColor(color);
}

// Shifts each drawable of the list by the way from one point to the other: from (10, 10) to (25,
// 5) moves them by 15 and -5. The rectangle's own corners move only if it is itself in the list,
// and a drawable listed twice moves twice.
void CCombRect::transformBy(CArray<CDrawable*>*& drawables, CGePoint2d from, CGePoint2d to)
{
    if (!drawables)
        return;
    const double dx = to.x - from.x, dy = to.y - from.y;
    // Null entries are allowed in the list and passed over.
    for (CDrawable* d : *drawables)
        if (d)
            d->Offset(dx, dy);
}

void CCombRect::Offset(double dx, double dy)
{
    m_p1.x += dx, m_p1.y += dy, m_p2.x += dx, m_p2.y += dy;
}

void CCombRect::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    // The corners may be any two opposite ones, as Grow sorts out each coordinate by itself.
    Grow(min, max, any, m_p1);
    Grow(min, max, any, m_p2);
}

void CCombRect::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.Point(m_p1), out.Point(m_p2), out.Text(m_strVectorId);
}

bool CCombRect::ReadImage(ImageReader& in)
{
    return CDrawable::ReadImage(in) && in.Point(m_p1) && in.Point(m_p2) && in.Text(m_strVectorId);
}

void CCombRect::WriteSvg(SvgWriter& svg) const
{
    // SVG wants the upper left corner and sizes that are not negative, while the stored corners
    // may come in any order. With y up the top is the larger y: (10, 40) and (30, 20) give left
    // 10, top 40, width 20 and height 20.
    const double left = std::min(m_p1.x, m_p2.x), top = std::max(m_p1.y, m_p2.y);
    svg.Out() += L"<rect x=\"" + SvgWriter::Number(left) + L"\" y=\"" + SvgWriter::Number(svg.Y(top)) +
                 L"\" width=\"" + SvgWriter::Number(std::fabs(m_p2.x - m_p1.x)) + L"\" height=\"" +
                 SvgWriter::Number(std::fabs(m_p2.y - m_p1.y)) +
                 L"\" fill=\"none\" stroke-dasharray=\"8 4\"" + SvgWriter::Stroke(GetColor().GetValue()) +
                 Attr(L"data-vector", m_strVectorId) + L"/>\n";
}

// ---- CCenterPoint ----
CCenterPoint::CCenterPoint(CGePoint2d point, const CString& name, const CString& text, Gdiplus::Color color,
                           int style)
    : m_point(point), m_strName(name), m_strText(text), m_nStyle(style)
{
    SetColor(color);
}

void CCenterPoint::Offset(double dx, double dy)
{
    m_point.x += dx, m_point.y += dy;
}

void CCenterPoint::AddExtents(CGePoint2d& min, CGePoint2d& max, bool& any) const
{
    Grow(min, max, any, m_point);
}

void CCenterPoint::WriteImage(ImageWriter& out) const
{
    CDrawable::WriteImage(out);
    out.Point(m_point), out.Text(m_strName), out.Text(m_strText), out.I32(m_nStyle);
}

// The reading order must stay that of WriteImage: the name and the text are both plain texts, so
// swapping them would go unnoticed.
bool CCenterPoint::ReadImage(ImageReader& in)
{
    return CDrawable::ReadImage(in) && in.Point(m_point) && in.Text(m_strName) && in.Text(m_strText) &&
           in.I32(m_nStyle);
}

void CCenterPoint::WriteSvg(SvgWriter& svg) const
{
    // A cross in a circle, a few drawing units across.
    const CGePoint2d p = m_point;
    // The group holds the stroke once and its circle and lines inherit it. The arms reach 6 units
    // from the point, 2 beyond the circle. The name is written even when empty, unlike for lines
    // and circles; the text and the style stay out of the picture.
    svg.Out() += L"<g" + SvgWriter::Stroke(GetColor().GetValue()) + L" fill=\"none\"" +
                 Attr(L"data-parm", m_strName) + L"><circle" + XY(svg, L"cx", L"cy", p) + L" r=\"4\"/><line" +
                 XY(svg, L"x1", L"y1", CGePoint2d(p.x - 6, p.y)) +
                 XY(svg, L"x2", L"y2", CGePoint2d(p.x + 6, p.y)) + L"/><line" +
                 XY(svg, L"x1", L"y1", CGePoint2d(p.x, p.y - 6)) +
                 XY(svg, L"x2", L"y2", CGePoint2d(p.x, p.y + 6)) + L"/></g>\n";
}
