// The registration service's schematics: section schematics of registered outlines (a
// catalogue rectangle or circle, else an own-drawn section), own rebar schematics, and
// the own sections redrawn from their section entity.
#include "COwnDrawVector.h"
#include "COwnDrawVectorofInsertPt.h"
#include "CRegGJ_GJInfo.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/ZvNumber.h"
#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "ComponentService/CZVUI_Context.h"
#include "GeometryBase/ZvPoly.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"

#include <memory>

namespace
{
// Serves bulges, coordinate differences and side lengths alike: two x values 0.00005 apart count
// as equal.
constexpr double kTolerance = 0.0001;
// The view is replaced after this many sections drawn on it.
constexpr int kViewReplaceCount = 50;

// The catalogue rectangle of a type: the first name takes the vertical edge's length,
// the second the horizontal edge's.
struct RectSchematic
{
    int comType;
    int vectorId;
    LPCTSTR first;
    LPCTSTR second;
};
// The ids are listed because they do not follow from the type by one formula: 101 takes 10101, but
// 202 takes 20202 and 203 takes 20307. Type 504 names its sides B and A where the others use H and
// B. A type absent here makes RegRectVector return 0.
const RectSchematic kRects[] = {
    {101, 10101, _T("H"), _T("B")}, {102, 10201, _T("H"), _T("B")}, {104, 10401, _T("H"), _T("B")},
    {105, 10501, _T("H"), _T("B")}, {106, 10601, _T("H"), _T("B")}, {107, 10701, _T("H"), _T("B")},
    {111, 11101, _T("H"), _T("B")}, {113, 11301, _T("H"), _T("B")}, {201, 20101, _T("H"), _T("B")},
    {202, 20202, _T("H"), _T("B")}, {203, 20307, _T("H"), _T("B")}, {204, 20401, _T("H"), _T("B")},
    {501, 50104, _T("H"), _T("B")}, {504, 50401, _T("B"), _T("A")}, {601, 60101, _T("H"), _T("B")},
    {602, 60201, _T("H"), _T("B")}, {603, 60301, _T("H"), _T("B")},
};

// The catalogue circle of a type: the size written is the diameter, or the radius.
struct CircleSchematic
{
    int comType;
    int vectorId;
    LPCTSTR name;
    bool radius;
};
// Every type here also stands in kRects, so the shape of the outline, not the type, decides in
// RegVector which table is consulted.
const CircleSchematic kCircles[] = {
    {201, 20102, _T("D"), false}, {204, 20402, _T("D"), false}, {504, 50402, _T("R"), true},
    {602, 60202, _T("D"), false}, {603, 60302, _T("D"), false},
};

template <class T, size_t N> const T* Find(const T (&table)[N], int comType)
{
    for (const T& entry : table)
        if (entry.comType == comType)
            return &entry;
    return nullptr;
}

CString IdText(int id)
{
    CString text;
    text.Format(_T("%d"), id);
    return text;
}

// Shows the image on the view under the id when it has bytes; frees it.
void ShowImage(CVectorViewParm_Parms* view, void* image, long length, int id)
{
    // Without bytes the view keeps what it showed before, and no id is set on it.
    if (length > 0)
    {
        view->GetDocument()->Reset();
        view->LoadFile(image, length);
        view->SetValue(IdText(id));
    }
    // The cast is needed because delete[] on a void pointer is undefined. It runs for an empty
    // image too, and a null pointer does no harm.
    delete[] static_cast<BYTE*>(image);
}
} // namespace

// Tries the catalogue first and falls back to the builder: a 0 from the rectangle or circle helper
// is no error, it sends the outline on to CreateOwnDrawVector. The point count steers the choice,
// so a rectangle passed with its first corner repeated has five points and is drawn as an own
// section.
int CRegGJ_GJInfo::RegVector(CString name, int comType, AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                             int nPassOn2, int& vectorId)
{
    ParmView();
    // A view that has drawn many sections is replaced, so that what a drawing leaves
    // behind does not pile up over a long batch.
    if (++m_nRegVectorCount >= kViewReplaceCount)
    {
        // The call that raises the counter from 49 to 50 already draws on the new view, which is
        // why the counter restarts at 1 and not 0. A pointer to the old view kept elsewhere
        // dangles from here on.
        delete m_pParmView;
        m_pParmView = new CVectorViewParm_Parms;
        m_nRegVectorCount = 1;
    }
    m_pParmView->GetDocument()->Reset();

    if (points.length() == 4 && bulges.length() == 4)
    {
        bool straight = true;
        for (int i = 0; i < 4; ++i)
            straight &= zvcommon::GetAbs(bulges[i]) <= kTolerance;
        if (straight && RegRectVector(comType, points, bulges, vectorId))
            return 1;
    }
    else if (points.length() == 2 && bulges.length() == 2 && zvcommon::GetAbs(bulges[0]) == 1.0 &&
             zvcommon::GetAbs(bulges[1]) == 1.0)
    {
        // A bulge is the tangent of a quarter of the arc's angle, so 1 or -1 stands for a half
        // circle, and the two points lie a diameter apart.
        if (RegCircleVector(comType, points, bulges, vectorId))
            return 1;
    }

    COwnDrawVectorofInsertPt builder;
    builder.SetIsCADReg();
    builder.SetVectorPoint(m_pParmView, comType);
    return builder.CreateOwnDrawVector(points, bulges, AcGePoint3d(0, 0, 0), nPassOn2, name, vectorId);
}

// Gets the side lengths by testing which way the first edge runs. For type 101 the corners (0,0),
// (0,600), (300,600), (300,0) give H=600 and B=300, and starting along the horizontal edge gives
// the same. An outline turned off the axes returns 0.
int CRegGJ_GJInfo::RegRectVector(int comType, AcArray<AcGePoint3d>& points, AcArray<double>&, int& vectorId)
{
    if (points.length() != 4)
        return 0;
    const AcGePoint3d &p0 = points[0], &p1 = points[1], &p2 = points[2], &p3 = points[3];
    using zvcommon::GetAbs;
    double vertical = 0.0, horizontal = 0.0;
    if (GetAbs(p0.x - p1.x) < kTolerance)
    {
        vertical = p0.distanceTo(p1);
        if (GetAbs(p1.y - p2.y) >= kTolerance)
            return 0;
        horizontal = p1.distanceTo(p2);
    }
    else
    {
        if (GetAbs(p0.y - p1.y) >= kTolerance)
            return 0;
        horizontal = p0.distanceTo(p1);
        if (GetAbs(p1.x - p2.x) >= kTolerance)
            return 0;
        vertical = p1.distanceTo(p2);
    }
    if (GetAbs(p3.x - p0.x) < kTolerance)
    {
        if (GetAbs(p3.y - p2.y) > kTolerance)
            return 0;
    }
    else if (GetAbs(p3.y - p0.y) < kTolerance)
    {
        if (GetAbs(p3.x - p2.x) > kTolerance)
            return 0;
    }
    else
        return 0;
    // A side of no length gives no rectangle: the own-drawn section judges such outlines.
    if (vertical < kTolerance || horizontal < kTolerance)
        return 0;
    const RectSchematic* entry = Find(kRects, comType);
    if (!entry)
        return 0;

    // The twin is a second schematic id mapped to the catalogue one. In mode 0 it lends just its
    // image and the catalogue id is still reported; in the other modes its id is reported as well.
    // Without a twin, mode 1 gives up and the rest show the catalogue image.
    int id = entry->vectorId, twin = 0;
    const bool hasTwin = CProject_ManageVectorGraph::GetGraphicsVector(id, twin) != 0;
    const int runMode = CZVUI_Context::Instance()->GetSoftRunMode();
    void* image = nullptr;
    long length = 0;
    if (runMode == 0)
    {
        if (hasTwin)
            CProject_ManageVectorGraph::GetGJVectorData(twin, image, length);
        else
            CProject_ManageVectorGraph::GetSLVectorData(id, image, length);
    }
    else if (hasTwin)
    {
        id = twin;
        CProject_ManageVectorGraph::GetGJVectorData(twin, image, length);
    }
    else if (runMode == 1)
        return 0;
    else
        CProject_ManageVectorGraph::GetSLVectorData(id, image, length);
    ShowImage(m_pParmView, image, length, id);

    // The sizes are set after ShowImage because that resets the document and loads another.
    m_pParmView->SetParmValue(entry->first, ZvMfc::Fun::DoubleToString(vertical, 0));
    m_pParmView->SetParmValue(entry->second, ZvMfc::Fun::DoubleToString(horizontal, 0));
    vectorId = id;
    return 1;
}

// Relies on RegVector having checked the bulges, which are not looked at here; a type without a
// circle returns 0.
int CRegGJ_GJInfo::RegCircleVector(int comType, AcArray<AcGePoint3d>& points, AcArray<double>&, int& vectorId)
{
    const CircleSchematic* entry = Find(kCircles, comType);
    if (!entry || points.length() != 2)
        return 0;
    const int runMode = CZVUI_Context::Instance()->GetSoftRunMode();
    int id = entry->vectorId;
    // Outside the quantity run the circle is its rebar twin; without one it is no
    // catalogue section.
    if (runMode != 0 && !CProject_ManageVectorGraph::GetGraphicsVector(entry->vectorId, id))
        return 0;
    void* image = nullptr;
    long length = 0;
    if (runMode == 0)
        CProject_ManageVectorGraph::GetSLVectorData(id, image, length);
    else if (runMode == 1)
        CProject_ManageVectorGraph::GetGJVectorData(id, image, length);
    ShowImage(m_pParmView, image, length, id);

    // Points 800 apart give D=800, or R=400 for type 504, the one row marked as a radius.
    const double distance = points[0].distanceTo(points[1]);
    m_pParmView->SetParmValue(entry->name,
                              ZvMfc::Fun::DoubleToString(entry->radius ? distance / 2 : distance, 0));
    vectorId = id;
    return 1;
}

namespace
{
// The two lists must be different objects, since clearing out would otherwise empty the source as
// well.
void Reversed(const CStringArray& in, CStringArray& out)
{
    out.RemoveAll();
    for (INT_PTR i = in.GetSize() - 1; i >= 0; --i)
        out.Add(in[i]);
}
} // namespace

// Builds a temporary polyline from separate lists and passes it to the shared instance. Unequal
// counts or a null point return 0 before anything is drawn. The point objects stay the caller's;
// their coordinates are copied.
int CRegGJ_GJInfo::BuildOwnGanJinVector_static(const CArray<CZVGePoint2d*>& points,
                                               const CArray<double>& bulges, int closed,
                                               const CStringArray& segmentTexts,
                                               const CStringArray& bendTexts, CMemFile* out)
{
    if (points.GetSize() != bulges.GetSize())
        return 0;
    AcDbPolyline polyline;
    for (INT_PTR i = 0; i < points.GetSize(); ++i)
    {
        if (!points[i])
            return 0;
        polyline.addVertexAt((unsigned int)i, AcGePoint2d(points[i]->x, points[i]->y), bulges[i], -1, -1);
    }
    polyline.setClosed(closed != 0);
    ZvPoly::ReservePlStartPt(&polyline);
    CStringArray segments, bends;
    // Both lists go on back to front, "a", "b", "c" as "c", "b", "a", next to the ReservePlStartPt
    // call on the outline. The other overloads pass their texts on unchanged.
    Reversed(segmentTexts, segments);
    Reversed(bendTexts, bends);
    return Instance()->BuildOwnGanJinVector(&polyline, segments, bends, out);
}

// End of the chain: the overloads that lack texts fill them in and arrive here, where the drawing
// is left to COwnDrawVector.
int CRegGJ_GJInfo::BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts,
                                        const CStringArray& bendTexts, CMemFile* out)
{
    if (!outline || !out)
        return 0;
    COwnDrawVector builder;
    return builder.BuildOwnGanJinVector(ParmView(), outline, segmentTexts, bendTexts, out);
}

int CRegGJ_GJInfo::BuildOwnGanJinVector(const AcDbPolyline* outline, const CStringArray& segmentTexts,
                                        CMemFile* out)
{
    if (!outline || !out)
        return 0;
    ParmView();
    if (segmentTexts.GetSize() == 0)
        return 0;
    // Bends lie between neighbouring segments, so there is one fewer: four segments get three
    // empty texts.
    CStringArray bends;
    for (INT_PTR i = 1; i < segmentTexts.GetSize(); ++i)
        bends.Add(_T(""));
    return BuildOwnGanJinVector(outline, segmentTexts, bends, out);
}

// Labels the segments with their measured lengths. Four vertices give three texts when open and
// four when closed, the last running back to vertex 0. An open outline of one vertex yields no
// text, and the next overload then returns 0.
int CRegGJ_GJInfo::BuildOwnGanJinVector(const AcDbPolyline* outline, CMemFile* out)
{
    if (!outline || !out)
        return 0;
    CStringArray segments;
    const unsigned int n = outline->numVerts();
    for (unsigned int i = 0; i < n; ++i)
    {
        unsigned int next = i + 1;
        if (next == n)
        {
            if (!outline->isClosed())
                break;
            next = 0;
        }
        AcGePoint3d from, to;
        outline->getPointAt(i, from);
        outline->getPointAt(next, to);
        // This is the straight distance between the vertices, so a curved segment is labelled with
        // its chord.
        segments.Add(ZvMfc::Fun::DoubleToString(from.distanceTo(to), 3));
    }
    return BuildOwnGanJinVector(outline, segments, out);
}
