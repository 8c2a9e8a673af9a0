// Own-drawn sections: the dimension chains, the VectorInfo text and the storing of the
// schematic.
#include "COwnDrawVector.h"
#include "schematic/SectionChains.h"

#include "CommonBase/ZvNumber.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "ComponentService/CZVUI_Context.h"
#include "GeometryBase/CGeArea.h"
#include "LogicData/CProject_VectorBuildInfoTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"

namespace
{
// A point this near a level lies on it.
const double kOnLevel = 1e-4;

// Taken from CGeBorder so that both agree on which edges are straight; a bulge smaller than this
// in size is a line.
const double kStraight = CGeBorder::kStraightBulge;

// The point half-way along the arc from start to end.
AcGePoint3d ArcMidPoint(const AcGePoint3d& start, const AcGePoint3d& end, double bulge)
{
    // Callers pass a bulge of at least kStraight in size, since a straight edge has no centre or
    // radius to work from.
    const AcGeCircArc2d arc(AcGePoint2d(start.x, start.y), AcGePoint2d(end.x, end.y), bulge, false);
    const AcGePoint3d centre(arc.center().x, arc.center().y, 0);
    // The cross product with +z points to the right of v, where an arc of positive bulge lies;
    // turning v round serves the negative case. From (0, 0) to (100, 0) with bulge 1 the centre is
    // (50, 0), the radius 50 and the result (50, -50).
    const AcGeVector3d v = bulge >= kStraight ? end - start : start - end;
    const AcGeVector3d side = v.crossProduct(AcGeVector3d(0, 0, 1)).normal();
    const AcGePoint3d mid = centre + side * arc.radius();
    return AcGePoint3d(mid.x, mid.y, 0);
}

// The signed sum of the chain's entries between the insertion level and the point's.
template <class Entry>
CString LevelExpression(const CArray<Entry*>& chain, double insertLevel, double pointLevel)
{
    // Take entries H1 from 0 to 200 and H2 from 200 to 500. Insertion level 500 and point level 0
    // give "-H1-H2", the reverse gives "H1+H2", and equal levels give "0".
    CString expr;
    if (insertLevel - pointLevel > kOnLevel)
    {
        // An entry that overlaps the range by more than the tolerance counts with its whole name,
        // so both levels should be ends of entries. The view levels can be compared with section
        // levels because the drawing is at scale 1.
        for (const Entry* e : chain)
            if (e->m_dViewTo - pointLevel > kOnLevel && insertLevel - e->m_dViewFrom > kOnLevel)
                expr += _T("-") + e->m_strName;
    }
    else
    {
        for (const Entry* e : chain)
            if (e->m_dViewTo - insertLevel > kOnLevel && pointLevel - e->m_dViewFrom > kOnLevel)
                expr += (expr.IsEmpty() ? _T("") : _T("+")) + e->m_strName;
    }
    return expr.IsEmpty() ? CString(_T("0")) : expr;
}

// Gives the chain's full length as a sum of names, such as "H1+H2"; an empty chain gives an empty
// string.
template <class Entry> CString JoinedNames(const CArray<Entry*>& chain)
{
    CString names;
    for (const Entry* e : chain)
        names += (names.IsEmpty() ? _T("") : _T("+")) + e->m_strName;
    return names;
}

} // namespace

// The two arrays own their entries. RemoveAll drops just the pointers, so the entries are deleted
// first; emptying the arrays also makes a second call harmless.
void COwnDrawVector::ReleaseXYArray()
{
    for (CDrawInfoX* e : m_arrInfoX)
        delete e;
    m_arrInfoX.RemoveAll();
    for (CDrawInfoY* e : m_arrInfoY)
        delete e;
    m_arrInfoY.RemoveAll();
}

// Rebuilds both chains and splits the H names at the insertion point. The two point arrays are
// paired by index, so viewPoints must be at least as long as points. GetPointValue_Center and
// GetDimHeader read the result and need this call first.
void COwnDrawVector::ReListXYArray(const AcArray<AcGePoint3d>& points, const AcArray<AcGePoint3d>& viewPoints,
                                   AcGePoint3d insertPt)
{
    ReleaseXYArray();
    CArray<double> xs, viewXs, ys, viewYs;
    for (int i = 0; i < points.length(); ++i)
    {
        xs.Add(points[i].x);
        viewXs.Add(viewPoints[i].x);
        ys.Add(points[i].y);
        viewYs.Add(viewPoints[i].y);
    }
    SectionChains::SortLevels(xs, viewXs);
    SectionChains::SortLevels(ys, viewYs);
    SectionChains::BuildChain(xs, viewXs, _T("B"), m_arrInfoX);
    SectionChains::BuildChain(ys, viewYs, _T("H"), m_arrInfoY);

    // Each H entry lies wholly above or below the insertion point; when that point is the
    // highest or lowest level, the side where none can lie holds ";".
    CString top, bottom;
    // Read after the sort, which puts the lowest level first and the highest last.
    const double yTop = ys.IsEmpty() ? 0.0 : ys[ys.GetSize() - 1];
    const double yLow = ys.IsEmpty() ? 0.0 : ys[0];
    // The split works because DrawCheckedSection makes the insertion point a level of its own, so
    // no entry runs across it. With H1 from 0 to 200 and H2 from 200 to 500, a point at 200 gives
    // top "H2;" and bottom "H1;"; a point at 500 gives top ";" and bottom "H1;H2;".
    for (const CDrawInfoY* e : m_arrInfoY)
    {
        const CString name = e->m_strName + _T(";");
        if (insertPt.y == yTop)
        {
            if (zvcommon::CompareDbl(e->m_dTo, insertPt.y) <= 0)
                bottom += name;
            top = _T(";");
        }
        else if (insertPt.y == yLow)
        {
            if (zvcommon::CompareDbl(e->m_dFrom, insertPt.y) >= 0)
                top += name;
            bottom = _T(";");
        }
        else if (zvcommon::CompareDbl(e->m_dTo, insertPt.y) > 0)
            top += name;
        else
            bottom += name;
    }
    m_strTopNames = top;
    m_strBottomNames = bottom;
}

void COwnDrawVector::GetPointValue_Center(AcGePoint3d pt, AcGePoint3d insertPt, CString& out)
{
    // One point becomes "x,y,0;", for example "B1,-H1-H2,0;". The closing semicolon lets
    // BuildEdgeText join points without a separator.
    out = LevelExpression(m_arrInfoX, insertPt.x, pt.x) + _T(",") +
          LevelExpression(m_arrInfoY, insertPt.y, pt.y) + _T(",0;");
}

CString COwnDrawVector::GetDimHeader()
{
    const CString x = JoinedNames(m_arrInfoX), y = JoinedNames(m_arrInfoY);
    const int family = m_iComType / 100 * 100;
    // The single types must be tested before the family, or 501, 502 and 504 would fall into the
    // general form of 500.
    if (m_iComType == 501 || m_iComType == 502)
        return _T("0;") + x + _T(";") + y + _T(";");
    if (m_iComType == 504)
        return x + _T(";") + y + _T(";H;");
    // Integer division turns 612 into family 600. Type 608 is kept out and takes the last form,
    // with the H sum ahead of the B sum.
    if ((family == 600 && m_iComType != 608) || family == 500)
        return x + _T(";") + y + _T(";0;");
    return y + _T(";") + x + _T(";0;");
}

// Collects the levels that the chains are built from. An arc adds its mid point, because
// BuildEdgeText later writes that point as a sum of whole entries and it must therefore lie on a
// level.
void COwnDrawVector::BuildLevelPoints(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                                      AcArray<AcGePoint3d>& levels)
{
    const int n = points.length();
    for (int i = 0; i < n; ++i)
    {
        levels.append(points[i]);
        if (zvcommon::GetAbs(bulges[i]) >= kStraight)
            levels.append(ArcMidPoint(points[i], points[(i + 1) % n], bulges[i]));
    }
}

// Walks the closed outline once and fills names, options and viewBulges in step, one entry per
// edge. Four points give the edge names "A1|A2|A3|A4|". The arrays are appended to, so they should
// come in empty.
CString COwnDrawVector::BuildEdgeText(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                                      AcGePoint3d insertPt, AcArray<double>& viewBulges, CStringArray& names,
                                      CStringArray& options, CString& edgeNames)
{
    CString edgeText;
    const int n = points.length();
    for (int i = 0; i < n; ++i)
    {
        const int next = i + 1 < n ? i + 1 : 0;
        CString name;
        name.Format(_T("A%d"), i + 1);
        names.Add(name);
        edgeNames += name + _T("|");
        options.Add(GetVectorBianInfo());

        CString from, to, edge;
        GetPointValue_Center(points[i], insertPt, from);
        GetPointValue_Center(points[next], insertPt, to);
        // A nearly straight edge is drawn with bulge 0.0, so the drawing agrees with the LINE
        // written for it.
        if (zvcommon::GetAbs(bulges[i]) < kStraight)
        {
            viewBulges.append(0.0);
            edge = _T("LINE|") + from + to;
        }
        else
        {
            viewBulges.append(bulges[i]);
            CString mid;
            GetPointValue_Center(ArcMidPoint(points[i], points[next], bulges[i]), insertPt, mid);
            // For an arc the mid point is written ahead of the two ends.
            edge = _T("ARC_DD|") + mid + from + to;
        }
        // The separator stands between edges and not after the last.
        edgeText += edge + (i + 1 < n ? _T("&") : _T(""));
    }
    return edgeText;
}

// Wraps the edge text in a table of one row and returns it as XML. The table is needed just for
// this conversion and is deleted here.
CString COwnDrawVector::BuildInfoXml(const CString& edgeText)
{
    using Field = CProject_VectorBuildInfoTable::CFieldInfo;
    CProject_VectorBuildInfoTable* set = new CProject_VectorBuildInfoTable;
    set->InitFieldStr();
    const int row = set->InsertRow(0);
    set->SetAsInteger(Field::id, row, 1);
    set->SetAsString(Field::hzxx, row, _T("JM"));
    set->SetAsString(Field::qdm, row, edgeText);
    CString xml;
    set->SaveDataSetXMLBuf(xml);
    delete set;
    return xml;
}

// Runs the shared drawing with the base steps. The unnamed argument, the name, plays no part in
// it.
int COwnDrawVector::DrawOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                      AcGePoint3d insertPt, int checkArg, CString, CString& info)
{
    CDrawSteps plain;
    return DrawSection(points, bulges, insertPt, checkArg, info, plain);
}

int COwnDrawVector::DrawSection(AcArray<AcGePoint3d>& points, AcArray<double>& bulges, AcGePoint3d insertPt,
                                int checkArg, CString& info, CDrawSteps& steps)
{
    // Unlike BuildRebarVector, which wants no view on entry, this drawing needs one already set.
    if (!m_pView)
        return 0;
    if (!CheckVector(points, bulges, checkArg))
        return 0;
    if (!ChangePolyDir(points, bulges))
        return 0;
    return DrawCheckedSection(points, bulges, insertPt, 1, info, steps);
}

// Expects points that have passed CheckVector and ChangePolyDir. The steps object is called at
// three fixed places: on the bare section levels, after the labels, and once info is complete.
int COwnDrawVector::DrawCheckedSection(const AcArray<AcGePoint3d>& points, const AcArray<double>& bulges,
                                       AcGePoint3d insertPt, int drawCentre, CString& info, CDrawSteps& steps)
{
    // Drawn at scale 1: the view points are the section's points.
    AcArray<AcGePoint3d> levels;
    BuildLevelPoints(points, bulges, levels);
    steps.OnSectionLevels(levels, levels);
    // Appended after OnSectionLevels, so that the steps see the section's own levels while the
    // chains also reach an insertion point outside it. A section from 0 to 500 with its point at
    // 700 gets an H chain up to 700.
    levels.append(insertPt);
    ReListXYArray(levels, levels, insertPt);
    // DrawBGofInsertPt, run from OnLabelsDrawn, reads the first entry of both chains without a
    // check and relies on this return.
    if (m_arrInfoX.IsEmpty() || m_arrInfoY.IsEmpty())
        return 0;

    CStringArray names, options;
    AcArray<double> viewBulges;
    CString edgeNames;
    const CString edgeText = BuildEdgeText(points, bulges, insertPt, viewBulges, names, options, edgeNames);

    if (drawCentre)
        m_pView->AddCenterPoint(CGePoint2d(insertPt.x, insertPt.y), _T("CenterPoint"), _T("CenterPoint"),
                                Gdiplus::Color(0xFFFFFF00), 0);
    AcArray<AcGePoint3d> drawn = points;
    DrawPLine(drawn, viewBulges, names, options, Gdiplus::Color(0xFFFFFF00));
    DoDrawLabel();
    steps.OnLabelsDrawn(insertPt);

    const CString header = GetDimHeader();
    // The "$" divides the header, zeros and edge names from the XML that follows.
    info = header + _T("0;") + _T("0;") + edgeNames + _T(";$") + BuildInfoXml(edgeText);
    steps.OnInfoWritten(header);
    return 1;
}

// Draws the section, then stores it in the project together with its info. A failed drawing or
// store returns 0 and leaves outId as it was.
int COwnDrawVector::CreateOwnDrawVector(AcArray<AcGePoint3d>& points, AcArray<double>& bulges,
                                        AcGePoint3d insertPt, int checkArg, CString name, int& outId)
{
    CString info = _T("");
    if (!DrawOwnDrawVector(points, bulges, insertPt, checkArg, name, info))
        return 0;

    CZVVectorEntityInfo entityInfo;
    entityInfo.ReadFromDataSet(info);
    // Filled by WriteToBuffer and owned here: it is released with delete[] once the project has
    // been given its content.
    unsigned char* buffer = nullptr;
    long length = 0;
    entityInfo.WriteToBuffer(buffer, length);

    CMemFile* document = new CMemFile(1024);
    m_pView->GetDocument()->StoreToMemFile(document);

    const int mode = CZVUI_Context::Instance()->GetSoftRunMode();
    // Both start at 0 so that the check after the store can tell whether an id came back.
    int idA = 0, idB = 0;
    CProject_ManageVectorGraph::InsertVector2Project(m_iComType, name, document, buffer, length, _T(""), idA,
                                                     idB);
    delete[] buffer;
    delete document;

    // A store that handed back no id stored nothing.
    if (idA == 0 && idB == 0)
        return 0;
    // The run mode picks which id is handed out; in another mode outId keeps its value and the
    // result is still 1.
    if (mode == CZVUI_Context::RunMode_SL)
        outId = idA;
    else if (mode == CZVUI_Context::RunMode_GJ)
        outId = idB;
    return 1;
}
