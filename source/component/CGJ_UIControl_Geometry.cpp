// Schematic geometry for other modules: section outlines as polylines, the drawables of
// schematic images, composed side views, and the forms of a catalogue schematic.
#include "CGJ_UIControl.h"

#include "CVectorViewParm_SLParms.h"

#include "CommonBase/ZvCalc.h"
#include "CommonBase/ZvMfcFun.h"
#include "ComponentService/CZVUI_Context.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"
#include "GeometryBase/CGeArea.h"
#include "GeometryBase/Zv3DOpr.h"
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProjectComParmsOpr.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "RebarProjectModule/CreateEntityPubFun.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"

#include <cmath>
#include <vector>

namespace
{
// Vertices closer than this join two matched edges.
const double kJoinTolerance = 2.0;

enum SectionResult
{
    NoSection = -1,
    SectionFailed = 0,
    SectionDone = 1
};

// The points of the description's section entry (its first entry).
SectionResult SectionPoints(const CZVVectorEntityInfo* info, AcGePoint3dArray& points,
                            AcGeDoubleArray& bulges, AcGeVector3d& normal)
{
    CArray<CZVVectorEntityInfo_SimEnt*>* entries = info ? info->GetVectorDrawInfo() : nullptr;
    if (!entries || entries->IsEmpty())
        return NoSection;
    // An entry of another kind, or a null one, makes the cast yield null and counts as no section.
    auto* section = dynamic_cast<CZVVectorEntityInfo_JM*>(entries->GetAt(0));
    if (!section)
        return NoSection;
    // The expression's value loses its fraction, so 2.9 counts as 2. It is held as a double until
    // it is limited to -1 to 1000000, because converting a double beyond the range of int is
    // undefined.
    const double count = std::trunc(zvcommon::Calc(section->GetDTBL()));
    normal = AcGeVector3d(0, 0, 0);
    // Counts beyond an int repeat no more than the outline can hold anyway.
    const int x = count > 1e6 ? 1000000 : count < -1 ? -1 : (int)count;
    return CreateEntityPubFun::GetSectionInfo(section->GetBianArr(), x, points, bulges, normal)
               ? SectionDone
               : SectionFailed;
}

AcGePoint3d At(const CGePoint2d& p)
{
    return AcGePoint3d(p.x, p.y, 0);
}

// The border of a named line or arc, or of the polyline's edge of that name; false when
// the drawable has no such edge.
bool EdgeBorder(CDrawable* d, const CString& name, CGeBorder& border)
{
    if (d->IsKindOf(RUNTIME_CLASS(CLine)))
    {
        auto* line = static_cast<CLine*>(d);
        if (line->GetParmName() != name)
            return false;
        border = CGeBorder(At(line->GetStartPoint()), At(line->GetEndPoint()), 0.0);
        return true;
    }
    if (d->IsKindOf(RUNTIME_CLASS(CArc)))
    {
        auto* arc = static_cast<CArc*>(d);
        if (arc->GetParmName() != name)
            return false;
        const double a0 = arc->StartAngle();
        double a1 = arc->EndAngle();
        const CGePoint2d c = arc->Center();
        const double r = arc->Radius();
        // Both ends are computed from the angles as stored. The full turn added to a1 below
        // changes only the sweep, not the end point.
        const AcGePoint3d start(c.x + r * std::cos(a0), c.y + r * std::sin(a0), 0);
        const AcGePoint3d end(c.x + r * std::cos(a1), c.y + r * std::sin(a1), 0);
        // An arc over angle 0 runs on counter-clockwise, never the long way back.
        if (a0 > a1)
            a1 += 2 * M_PI;
        // A bulge is the tangent of a quarter of the sweep. From 0 to pi/2 it is tan(pi/8), about
        // 0.414. From 3pi/2 to pi/2 the end angle first becomes 5pi/2, the sweep is pi and the
        // bulge 1.
        border = CGeBorder(start, end, std::tan((a1 - a0) / 4));
        return true;
    }
    // The cast is unchecked: callers must pass only lines, arcs or polylines, which
    // GetVector_PolyLine_Drawables ensures by testing the class first.
    auto* pline = static_cast<CPLine*>(d);
    const CStringArray& names = pline->GetEdgeNames();
    // The smaller of the two counts keeps j valid for the names as well as the points.
    const int count = (int)std::min<INT_PTR>(names.GetSize(), pline->GetCount());
    for (int j = 0; j < count; ++j)
        if (names[j] == name)
        {
            const CArray<CGePoint2d>& points = pline->GetPoints();
            // Edge j runs from point j to the next one, and the modulo leads the last edge back to
            // point 0: with four points, edge 3 joins points 3 and 0.
            border = CGeBorder(At(points[j]), At(points[(j + 1) % pline->GetCount()]), pline->GetBulges()[j]);
            return true;
        }
    return false;
}

// Polylines give false here even when their edges have names, because the caller handles them in a
// branch of their own.
bool IsNamedEdge(CDrawable* d)
{
    if (d->IsKindOf(RUNTIME_CLASS(CLine)))
        return !static_cast<CLine*>(d)->GetParmName().IsEmpty();
    if (d->IsKindOf(RUNTIME_CLASS(CArc)))
        return !static_cast<CArc*>(d)->GetParmName().IsEmpty();
    return false;
}

// The closed outline through the borders in order, each joined to the next by the ends
// that meet.
AcDbPolyline* JoinBorders(const std::vector<CGeBorder>& borders)
{
    auto* outline = new AcDbPolyline;
    // The borders lie at z 0, so this start value is at least 10000 away from them and the first
    // border can never seem to touch a previous vertex.
    AcGePoint3d last(0, 0, 10000);
    unsigned int vertex = 0;
    for (size_t i = 0; i < borders.size(); ++i)
    {
        const CGeBorder& b = borders[i];
        const CGeBorder& next = borders[(i + 1) % borders.size()];
        const AcGePoint3d p = b.GetStartPoint();
        const AcGePoint3d q = b.GetEndPoint();
        // The begin point leads when it does not touch the next border, which means that the end
        // point does the joining. For (0,0)-(10,0) followed by (10,10)-(10,0), the begin (0,0) is
        // far from both ends and becomes the vertex.
        const bool beginLeads = p.distanceTo(next.GetStartPoint()) > kJoinTolerance &&
                                p.distanceTo(next.GetEndPoint()) > kJoinTolerance;
        // With only two borders both ends touch the next one, so the first test cannot decide. For
        // (0,0)-(10,0) twice, the first border adds (10,0); the second ends on that vertex and
        // therefore adds its begin (0,0).
        if (beginLeads || q.distanceTo(last) < kJoinTolerance)
        {
            outline->addVertexAt(vertex++, AcGePoint2d(p.x, p.y), b.GetBulge());
            last = p;
        }
        else
        {
            // This border is walked from its end to its start. The curve then lies on the other
            // side of the direction of travel, so the bulge changes sign: 0.414 becomes -0.414.
            outline->addVertexAt(vertex++, AcGePoint2d(q.x, q.y), -b.GetBulge());
            last = q;
        }
    }
    // Each border adds one vertex only, so the last segment exists only through closing.
    outline->setClosed(true);
    return outline;
}
} // namespace

int CGJ_UIControl::GetVectorInfo_PolyLine(const CZVVectorEntityInfo* info, AcDbPolyline*& outline)
{
    outline = nullptr;
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    AcGeVector3d normal;
    if (SectionPoints(info, points, bulges, normal) != SectionDone)
        return 0;
    // SectionPoints starts the normal at zero, so a normal that was never filled is recognised by
    // its length and replaced by the z axis.
    if (normal.length() < 0.0001)
        normal = AcGeVector3d::kZAxis;
    outline = Zv3DOpr::CreatePolyline(points, bulges, normal, 1);
    return outline ? 1 : 0;
}

// The outputs are cleared first and then filled in turn. When 0 is returned because of the
// section, cover, image and length may already hold values.
int CGJ_UIControl::GetOwnGanJinVectorInfo(int comId, double& cover, AcDbPolyline*& outline, void*& image,
                                          long& length)
{
    cover = 0;
    outline = nullptr;
    image = nullptr;
    length = 0;
    CString text;
    if (!CComponentsContainer::GetComAttribute(comId, CComParmsSet_ParmName::Globel_ParmType, _T("bhc"),
                                               text))
    {
        CString message;
        message.Format(_T("CGJ_UIControl::GetOwnGanJinVectorInfo::获取bhc失败!ComID:%d."), comId);
        ZVERROR::PrintInfo(message, 100);
        return 0;
    }
    cover = _wtof(text);
    CAccessProject_OwnGangjinVectorTable().GetOwnGangjinVector(comId, image, length);

    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    AcGeVector3d normal;
    switch (
        SectionPoints(CSLComponentManager::Instance()->GetVectorEntityInfo(comId), points, bulges, normal))
    {
    case NoSection:
        return 0;
    case SectionFailed:
        ZVERROR::PrintInfo(_T("CGJ_UIControl::GetOwnGanJinVectorInfo::GetSectionInfo失败!"), 100);
        return 0;
    case SectionDone:
        break;
    }
    // The rebar schematic is drawn in plan, whatever plane the edges give.
    outline = Zv3DOpr::CreatePolyline(points, bulges, AcGeVector3d::kZAxis, 1);
    return outline ? 1 : 0;
}

// Loads the image into the shared view only to take its drawables, so whatever the view held is
// gone afterwards. An empty image is refused before the view is touched.
int CGJ_UIControl::GetVector_Drawables(void* image, int length, CArray<CDrawable*>& out)
{
    if (!image || length <= 0)
        return 0;
    m_pVectorView->ResetVectorView();
    if (!m_pVectorView->LoadFile(image, length))
        return 0;
    CArray<CDrawable*>& drawables = m_pVectorView->GetDocument()->GetDrawableObjs();
    // The pointers must leave the document's list before the view is reset, so that the reset no
    // longer meets objects handed to the caller.
    out.Append(drawables);
    drawables.RemoveAll(); // the caller's now
    m_pVectorView->ResetVectorView();
    return 1;
}

int CGJ_UIControl::GetVector_Drawables(NDataModelDataSet* parms, int comType, int, int mainVectorId,
                                       CArray<CDrawable*>& out)
{
    static const LPCTSTR kRebarSides[] = {_T("MKQ_S"), _T("MKQ_X"), _T("MKQ_Y"), _T("MKQ_Z")};
    static const LPCTSTR kQuantitySides[] = {_T("SLMKQ_S"), _T("SLMKQ_X"), _T("SLMKQ_Y"), _T("SLMKQ_Z")};
    const LPCTSTR* sides = CZVUI_Context::Instance()->GetSoftRunMode() ? kRebarSides : kQuantitySides;
    // A side without a row stays empty and becomes id 0 below; if a name occurs twice, the later
    // row wins.
    CString values[4];
    for (int row = 1; parms && row <= parms->GetRowCount(); ++row)
    {
        const CString name = parms->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row);
        for (int side = 0; side < 4; ++side)
            if (name == sides[side])
                values[side] = parms->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row);
    }
    // The position tells the side, so four ids are always passed in the order of the name tables.
    // If only the second side has a value, 12, the list is 0, 12, 0, 0.
    CUIntArray ids;
    for (const CString& value : values)
        ids.Add((UINT)_wtoi(value));
    m_pVectorView->GetDocument()->Reset();
    m_pVectorView->OpenDocument(comType, mainVectorId, ids, out);
    return 1;
}

int CGJ_UIControl::Fresh_RfqVectorParm(int mainVectorId, CUIntArray& subVectorIds, NDataModelDataSet* parms)
{
    m_pVectorView->GetDocument()->Reset();
    CArray<CDrawable*> drawables;
    // Side views compose on the one type that has slots for them.
    m_pVectorView->OpenDocument(317, mainVectorId, subVectorIds, drawables);
    // OpenDocument delivers the drawables in the array. They are added to the document here
    // because the two parameter calls below work on the view.
    for (CDrawable* d : drawables)
        m_pVectorView->GetDocument()->AddDrawable(d);
    m_pVectorView->SetParmValue_DataSet_GraphSL(parms);
    m_pVectorView->GetVectorDataSet_GraphSL(parms);
    return 1;
}

// Collects one border for each edge name, in the order of the names, and joins them to the
// outline. The remaining drawables go to out, except polylines, which stay in the view. Out is
// filled even when 0 is returned, so the caller has to deal with its contents in both cases.
int CGJ_UIControl::GetVector_PolyLine_Drawables(void* image, int length, const CZVVectorEntityInfo* info,
                                                AcDbPolyline*& outline, CArray<CDrawable*>& out)
{
    if (!info)
        return 0;
    CStringArray names;
    ZvMfc::Fun::SplitCString(info->GetVectorBianInfo(), _T("|"), names);
    m_pVectorView->ResetVectorView();
    m_pVectorView->LoadFile(image, length);
    CArray<CDrawable*>& list = m_pVectorView->GetDocument()->GetDrawableObjs();
    std::vector<CGeBorder> borders;
    for (const CString& name : names)
    {
        INT_PTR k = 0;
        // The index moves on only when the drawable stays in the list; after RemoveAt the next one
        // already stands at k.
        while (k < list.GetSize())
        {
            CDrawable* d = list[k];
            CGeBorder border;
            if (d->IsKindOf(RUNTIME_CLASS(CPLine)))
            {
                // Every polyline with the edge gives a border; they stay in the view.
                if (EdgeBorder(d, name, border))
                    borders.push_back(border);
                ++k;
            }
            else if (IsNamedEdge(d))
            {
                if (!EdgeBorder(d, name, border))
                {
                    // An edge with another name stays in the list for a later name to find.
                    ++k;
                    continue;
                }
                borders.push_back(border);
                list.RemoveAt(k);
                // The border holds copies of the coordinates, so the drawable can be deleted.
                // Leaving the scan here means that a second line of the same name is not used as a
                // border for this name.
                delete d;
                break;
            }
            else
            {
                out.Add(d);
                list.RemoveAt(k);
            }
        }
    }
    // The scans above can stop early, or not run at all without names, so what they did not reach
    // is moved here, including named edges that no name asked for.
    for (INT_PTR k = 0; k < list.GetSize();)
        if (list[k]->IsKindOf(RUNTIME_CLASS(CPLine)))
            ++k;
        else
        {
            out.Add(list[k]);
            list.RemoveAt(k);
        }
    // The counts must agree: four names with three borders lack an edge, and five borders mean
    // that a name was matched more than once.
    if (borders.empty() || (INT_PTR)borders.size() != names.GetSize())
        return 0;
    outline = JoinBorders(borders);
    return 1;
}

int CGJ_UIControl::GetGJDrawVectorPolyLine(int comType, const CString& name, AcDbPolyline*& outline,
                                           int& comId, int floorId)
{
    // FLOOR_ID_NONE stands for the current floor.
    if (floorId == FLOOR_ID_NONE)
        floorId = CSLComponentManager::Instance()->GetCurFloorID();
    comId = -1;
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(name, comType, comId, floorId))
        return 0;
    CreateEntityPubFun::CSectionInfoArray sections;
    // From here on a failure returns 0 with comId already set by the lookup. Of several sections
    // only the first becomes the outline.
    if (!CreateEntityPubFun::GetSectionPolyLine(comId, AcGePoint3d::kOrigin, AcGeVector3d::kZAxis,
                                                sections) ||
        sections.isEmpty())
        return 0;
    outline = Zv3DOpr::CreatePolyline(sections[0].points, sections[0].bulges, AcGeVector3d::kZAxis, 1);
    return outline ? 1 : 0;
}

// The id is input and output: with the list 12|15|18 an id of 15 is kept, while 99 is replaced by
// the first entry, 12. If the text gives no parts, the id stays and 0 is returned.
int CGJ_UIControl::TranCSFVector_2SLGJVector(int vectorId, int& id)
{
    CString text;
    CAccessSysData_CsfvectordiagramTable().GetMsg(vectorId, 0, text);
    text.Replace(_T("##"), _T(""));
    CStringArray parts;
    ZvMfc::Fun::SplitCString(text, _T("|"), parts);
    if (parts.IsEmpty())
        return 0;
    for (const CString& part : parts)
        if (_wtoi(part) == id)
            return 1;
    id = _wtoi(parts[0]);
    return 1;
}

NDataModelDataSet* CGJ_UIControl::GetComTypeParm(int n, int comType)
{
    NDataModelDataSet* set = CProjectComParmsOpr::GetComParmsSetComType(comType, 0);
    // The set is made for the type as given, but its default values are looked up under the
    // converted type.
    CZvComParamsOpr::SetDefaultComParmValue(CAccessProject_FloorGJXXInfoTable::ConvertComType(comType), n,
                                            set, 1);
    return set;
}
