// Own rebar schematics: a user-drawn rebar shape with the texts of its segments and bends.
#include "COwnDrawVector.h"

#include "CadBase/ZvGeoArc.h"
#include "CommonBase/ZvNumber.h"
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ObjectARX/AcDbCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
constexpr double kFrameWidth = 1000.0;
constexpr double kFrameHeight = 450.0;
constexpr double kFlatSpan = 1e-4; // a span below this counts as kFlatSpanValue
constexpr double kFlatSpanValue = 500.0;
constexpr double kMarginMarker = 250.0;
constexpr double kTextHeight = 150.0;
constexpr double kTextGap = 250.0;
// A bulge up to this size counts as straight, and the text is then placed from the two ends alone.
constexpr double kArcBulge = 1e-4;
const Gdiplus::Color kOutlineColour(0xFF00008B);
const Gdiplus::Color kBendColour(0xFFFF0000);
const Gdiplus::Color kSegmentColour(0xFF000000);
constexpr unsigned long kBackground = 0xFFFFFF;

CGePoint2d ToView(const AcGePoint3d& p)
{
    return CGePoint2d(p.x, p.y);
}
} // namespace

// Asks for the unstretched form: a shape within 1000 by 450 keeps its size, and segment texts are
// added with AddParmText.
int COwnDrawVector::BuildOwnGanJinVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                                         const CStringArray& segmentTexts, const CStringArray& bendTexts,
                                         CMemFile* out)
{
    return BuildRebarVector(view, polyline, segmentTexts, bendTexts, out, false);
}

// Asks for the stretched form: both spans are brought to the frame, and segment texts are added
// with AddParmTextNoRegExp.
int COwnDrawVector::BuildCsSteelVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                                       const CStringArray& segmentTexts, const CStringArray& bendTexts,
                                       CMemFile* out)
{
    return BuildRebarVector(view, polyline, segmentTexts, bendTexts, out, true);
}

// Scales the polyline into the frame, draws it, then walks the segments to place their texts and
// bend marks. Refused input returns 0 and leaves out unwritten; a full run returns what
// StoreToMemFile gives.
int COwnDrawVector::BuildRebarVector(CVectorViewParm_Parms* view, const AcDbPolyline* polyline,
                                     const CStringArray& segmentTexts, const CStringArray& bendTexts,
                                     CMemFile* out, bool stretch)
{
    // An object that already holds a view is refused, so m_pView must still be null on entry.
    if (!view || !polyline || !out || polyline->numVerts() == 0 || m_pView)
        return 0;
    // The corner overload of BuildTextPos draws through m_pView, so the view has to be set before
    // the text loop.
    m_pView = view;
    view->ResetVectorView();

    AcDbExtents extents;
    polyline->getGeomExtents(extents);
    // The extents take in the bow of arcs as well as the vertices. They serve the scale alone: the
    // points are not moved to the origin.
    const AcGePoint3d min = extents.minPoint(), max = extents.maxPoint();

    CArray<CGePoint2d> points;
    CArray<double> bulges;
    CStringArray names, options;
    for (unsigned int i = 0; i < polyline->numVerts(); ++i)
    {
        AcGePoint2d p;
        double bulge = 0.0;
        polyline->getPointAt(i, p);
        polyline->getBulgeAt(i, bulge);
        points.Add(CGePoint2d(p.x, p.y));
        bulges.Add(bulge);
        names.Add(_T(""));
        options.Add(_T(""));
    }
    // Repeating the first point turns the closing segment into an ordinary pair i, i + 1. A closed
    // bar of 4 vertices ends up with 5 points and 4 segments. The closing segment's bulge was
    // already read with the last vertex, so the added 0.0 is a filler.
    if (polyline->isClosed())
    {
        points.Add(points[0]);
        bulges.Add(0.0);
        names.Add(_T(""));
        options.Add(_T(""));
    }
    // One text per segment, empty where none is wanted: 4 open vertices need 3 texts, 4 closed
    // ones need 4. The text loop relies on this to index segmentTexts by i.
    if (points.GetSize() != segmentTexts.GetSize() + 1)
        return 0;

    double spanY = max.y - min.y, spanX = max.x - min.x;
    // A level bar has no height, and in the stretched form that span would be a zero divisor. With
    // 500 in its place scaleY is 450 / 500 = 0.9.
    if (spanY < kFlatSpan)
        spanY = kFlatSpanValue;
    if (spanX < kFlatSpan)
        spanX = kFlatSpanValue;
    // A shape that fits the frame keeps its size and a larger one is shrunk; the steel
    // table's form stretches every shape to the frame.
    const double scaleX = kFrameWidth / (stretch ? spanX : std::max(spanX, kFrameWidth));
    // The axes are scaled apart, so proportions can change. A shape of 2000 by 300 gets 0.5 and
    // 1.0 unstretched, but 0.5 and 1.5 stretched.
    const double scaleY = kFrameHeight / (stretch ? spanY : std::max(spanY, kFrameHeight));
    double smallestX = 1000000.0, smallestY = 1000000.0, largestX = -1000000.0, largestY = -1000000.0;
    for (CGePoint2d& p : points)
    {
        p.x *= scaleX;
        p.y *= scaleY;
        smallestX = std::min(smallestX, p.x), smallestY = std::min(smallestY, p.y);
        largestX = std::max(largestX, p.x), largestY = std::max(largestY, p.y);
    }

    // Zero-length lines beyond the shape's ends keep a margin round it when it is shown.
    const CGePoint2d low(smallestX - kMarginMarker, smallestY), high(largestX + kMarginMarker, largestY);
    m_pView->AddLine(low, low, kOutlineColour, _T(""), _T(""), 0, 1);
    m_pView->AddLine(high, high, kOutlineColour, _T(""), _T(""), 0, 1);
    if (!m_pView->AddPLine(points, bulges, kOutlineColour, names, options, 25, 0, 0, 0))
        return 0;

    const double height = kTextHeight, gap = kTextGap;
    // Counts the bend texts used, apart from i: a segment with an empty text is skipped before its
    // corner is handled and uses up no bend text.
    INT_PTR bend = 0;
    for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
    {
        CString text = segmentTexts[i];
        if (text.IsEmpty())
            continue;
        const CGePoint2d p0 = points[i], p1 = points[i + 1];
        const double bulge = bulges[i];
        const CGeVector2d dir = p1 - p0;
        CArray<CGePoint2d> segment;
        segment.Add(p0);
        segment.Add(p1);
        if (zvcommon::GetAbs(bulge) > kArcBulge)
        {
            const AcGeCircArc2d arc(AcGePoint2d(p0.x, p0.y), AcGePoint2d(p1.x, p1.y), bulge, false);
            const AcGePoint3d start(p0.x, p0.y, 0), end(p1.x, p1.y, 0),
                centre(arc.center().x, arc.center().y, 0);
            // The arc's mid point widens the box that BuildTextPos takes, so the text follows the
            // bow and not the chord. From (0, 0) to (100, 0) with bulge 1 it is (50, -50), and the
            // box centre drops to (50, -25). If GetArcCent fails, the two ends are used alone.
            AcGePoint3d mid;
            // The arc runs counter-clockwise from p0 to p1 for a positive bulge.
            if (bulge < 0 ? ZvFun::geo::GetArcCent(end, start, centre, mid)
                          : ZvFun::geo::GetArcCent(start, end, centre, mid))
                segment.Add(ToView(mid));
        }
        // The last segment has no corner after it, and points[i + 2] would be out of range there.
        if (i + 2 < points.GetSize() && bend < bendTexts.GetSize())
        {
            CString bendText = bendTexts[bend];
            if (!bendText.IsEmpty())
            {
                bendText += _T("°");
                CArray<CGePoint2d> corner;
                corner.Add(p0);
                corner.Add(p1);
                corner.Add(points[i + 2]);
                CGePoint2d pos;
                BuildTextPos(corner, height, gap, pos);
                m_pView->AddParmText(pos, bendText, bendText, 0.0, kBendColour, height, 0);
            }
            ++bend;
        }
        CGePoint2d pos;
        BuildTextPos(segment, dir, height, gap, pos);
        if (stretch)
            m_pView->AddParmTextNoRegExp(pos, text, text, 0.0, kSegmentColour, height, 0);
        else
            m_pView->AddParmText(pos, text, text, 0.0, kSegmentColour, height, 0);
    }
    m_pView->GetDocument()->SetBKColor(kBackground);
    return m_pView->GetDocument()->StoreToMemFile(out);
}

// Places a bend's text and also draws the angle arc, so it is more than a calculation. The points
// are leg end, vertex, leg end; with fewer than three it returns 0 and leaves pos as it was.
int COwnDrawVector::BuildTextPos(CArray<CGePoint2d>& points, const double& height, const double& gap,
                                 CGePoint2d& pos)
{
    if (points.GetSize() < 3)
        return 0;
    const CGePoint2d a = points[0], v = points[1], b = points[2];
    const CGeVector2d u = a - v, w = b - v;
    CGeVector2d s = (u + w).normal();
    // Three points on a line make no turn: the text goes across the bar, on u's normal.
    if (s.isZeroLength())
        s = CGeVector2d(-u.y, u.x).normal();
    // Reached when the three points coincide and u gives no normal either; a fixed direction keeps
    // pos defined.
    if (s.isZeroLength())
        s = CGeVector2d(0, 1);
    // This moves just one unit off the vertex; the real clearance comes below, where one
    // coordinate is replaced.
    pos = v + s;

    const float a1 = (float)u.angle(), a2 = (float)w.angle();
    // The arc spans the smaller angle between the two directions, counter-clockwise.
    float start, end;
    if (a2 > a1)
    {
        // Legs at 0 and 270 degrees differ by more than a half turn, so the arc starts at 270 and
        // runs through 0, covering 90 degrees. Legs at 0 and 90 keep their order.
        start = a2 - a1 > kPi ? a2 : a1;
        end = a2 - a1 > kPi ? a1 : a2;
    }
    else
    {
        start = a1 - a2 > kPi ? a1 : a2;
        end = a1 - a2 > kPi ? a2 : a1;
    }
    m_pView->AddArc(v, (float)(height / 2), start, end, kBendColour, _T(""), _T(""), 1, 0);

    const float m = (a1 + a2) / 2;
    if (m >= kPi / 2 && m <= 3 * kPi / 4)
        pos.y = v.y + s.y + height / 2;
    else if (m > 3 * kPi / 4 && m <= 5 * kPi / 4)
        pos.x = v.x + s.x + gap / 2;
    else if (m > 5 * kPi / 4 && m <= 7 * kPi / 4)
        pos.y = v.y + s.y - height / 2;
    else
        pos.x = v.x + s.x + gap / 2;
    return 1;
}

// Takes the middle of the points' box and shifts it by parts of height and gap; dir decides which
// way. An empty array returns 0 and leaves pos as it was.
int COwnDrawVector::BuildTextPos(CArray<CGePoint2d>& points, CGeVector2d dir, const double& height,
                                 const double& gap, CGePoint2d& pos)
{
    if (points.IsEmpty())
        return 0;
    CGePoint2d lo = points[0], hi = points[0];
    for (const CGePoint2d& p : points)
    {
        lo.x = std::min(lo.x, p.x), lo.y = std::min(lo.y, p.y);
        hi.x = std::max(hi.x, p.x), hi.y = std::max(hi.y, p.y);
    }
    const CGePoint2d c((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
    const double p = height, q = gap;
    // The near-exact tests for 90, 180 and 270 degrees must stay ahead of the ranges that would
    // otherwise take those angles. With height 150 and gap 250, a bar from (0, 0) to (400, 0) has
    // its text at (75, 0); drawn the other way it has it at (75, 150).
    const double a = dir.angle();
    if (a < 1e-4)
        pos = CGePoint2d(c.x - q / 2, lo.y);
    else if (a < kPi / 4)
        pos = CGePoint2d(c.x, c.y - p / 2);
    else if (std::fabs(kPi / 2 - a) < 1e-4)
        pos = CGePoint2d(lo.x - q, c.y + p / 2);
    else if (a < kPi / 2)
        pos = CGePoint2d(c.x, c.y - p / 2);
    else if (a < 3 * kPi / 4)
        pos = CGePoint2d(c.x - q, c.y);
    else if (std::fabs(kPi - a) < 1e-4)
        pos = CGePoint2d(c.x - q / 2, c.y + p);
    else if (a < kPi)
        pos = CGePoint2d(c.x - q, c.y - p / 2);
    else if (a < 5 * kPi / 4)
        pos = CGePoint2d(c.x - q, c.y + p);
    else if (std::fabs(3 * kPi / 2 - a) < 1e-4)
        pos = CGePoint2d(hi.x, c.y);
    else if (a < 3 * kPi / 2)
        pos = CGePoint2d(c.x - q, c.y + p);
    else if (a < 2 * kPi)
        pos = CGePoint2d(c.x, c.y + p / 2);
    else
        pos = CGePoint2d(c.x, lo.y);
    return 1;
}
