// Showing components in the current drawing: the pickfirst selection, zooms of the
// active viewport and its view twist.
#include "SL_UIFunction.h"

#include "CadBase/CZvAcDbOpenAction.h"
#include "CadBase/ZvFunEnt.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcDbCurves.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcedAds.h"
#include "RebarProjectModule/GroupFun.h"

#include <cmath>

namespace
{
// Corners closer than this make an empty box.
const double kEmptyBox = 1e-4;

bool IsEmptyBox(const AcGePoint3d& min, const AcGePoint3d& max)
{
    return min.distanceTo(max) < kEmptyBox;
}

AcDbExtents BoxOf(const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    AcDbExtents box;
    box.addPoint(corner1);
    box.addPoint(corner2);
    return box;
}

// The entity exists and may be changed: it opens for write (not on a locked layer).
bool OpensForWrite(AcDbObjectId id)
{
    if (!ZvFun::ent::IsObjectValid(id))
        return false;
    AcDbEntity* pEnt = nullptr;
    if (acdbOpenAcDbEntity(pEnt, id, AcDb::kForWrite) != Acad::eOk)
        return false;
    pEnt->close();
    return true;
}

// The active viewport's record of the working drawing, open for write, with its table
// closed again; null when either does not open.
AcDbViewportTableRecord* OpenActiveViewport()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbViewportTable* pTable = nullptr;
    if (!db || db->getViewportTable(pTable, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbViewportTableRecord* pRecord = nullptr;
    if (pTable->getAt(_T("*Active"), pRecord, AcDb::kForWrite) != Acad::eOk)
        pRecord = nullptr;
    pTable->close();
    return pRecord;
}

// The view of the record made to show the box of the two corners, the record's aspect
// ratio kept.
void FitViewToExtents(AcDbViewportTableRecord* pView, const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    acdbHostApplicationServices()->workingDatabase()->updateExt(false);
    const double aspect = pView->width() / pView->height();

    const AcGeVector3d viewDir = pView->viewDirection();
    AcGeMatrix3d wcsToDcs = AcGeMatrix3d::planeToWorld(viewDir);
    wcsToDcs = AcGeMatrix3d::translation(pView->target() - AcGePoint3d::kOrigin) * wcsToDcs;
    wcsToDcs = AcGeMatrix3d::rotation(-pView->viewTwist(), viewDir, pView->target()) * wcsToDcs;
    wcsToDcs = wcsToDcs.inverse();

    AcDbExtents box = BoxOf(corner1, corner2);
    box.transformBy(wcsToDcs);
    const double dx = box.maxPoint().x - box.minPoint().x;
    const double dy = box.maxPoint().y - box.minPoint().y;
    const double height = dx > dy * aspect ? dx / aspect : dy;
    pView->setHeight(height);
    pView->setWidth(height * aspect);
    pView->setCenterPoint(
        AcGePoint2d((box.minPoint().x + box.maxPoint().x) / 2, (box.minPoint().y + box.maxPoint().y) / 2));
}

// Fits the active record, open for write, to the box and shows it, then closes it; an
// empty box, or none (known false), leaves the view. 1.
int ShowBox(AcDbViewportTableRecord* pView, const AcGePoint3d& min, const AcGePoint3d& max, bool known)
{
    if (!known || IsEmptyBox(min, max))
    {
        pView->close();
        return 1;
    }
    FitViewToExtents(pView, min, max);
    pView->close();
    acedVportTableRecords2Vports();
    return 1;
}

// Adds the entity to the selection set; false when the host refuses it.
bool AddToSet(AcDbObjectId id, ads_name ss)
{
    ads_name ename;
    return acdbGetAdsName(ename, id) == Acad::eOk && acedSSAdd(ename, ss, ss) == RTNORM;
}

// Makes the set the pickfirst selection and frees it; 1 unless the host refused.
int SetFirstAndFree(ads_name ss)
{
    const int rc = acedSSSetFirst(ss, nullptr);
    acedSSFree(ss);
    return rc == RTERROR ? 0 : 1;
}

// The box of a component: the extents of its operator's outline, or, without an
// operator, of the entity itself. false when none can be read.
bool ComponentBox(AcDbObjectId id, AcDbExtents& box)
{
    CGjOp* pOp = nullptr;
    if (SLPubFun::GetGJOpSuitable(id, pOp) && pOp)
    {
        AcDbPolyline outline;
        return pOp->GetBoundary(id, outline) && outline.getGeomExtents(box) == Acad::eOk;
    }
    AcDbEntity* pEnt = nullptr;
    if (acdbOpenAcDbEntity(pEnt, id, AcDb::kForRead) != Acad::eOk)
        return false;
    const bool read = pEnt->getGeomExtents(box) == Acad::eOk;
    pEnt->close();
    return read;
}
} // namespace

namespace SL_UIFunction
{
int CADSelect_DbEntity(AcArray<AcDbObjectId>& ids)
{
    ads_name ss = {0, 0};
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM)
        return 0;
    for (const AcDbObjectId& id : ids)
    {
        if (!OpensForWrite(id))
            continue;
        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        if (!GroupFun::GetGroup(id, groupId, members))
        {
            members.removeAll();
            members.append(id);
        }
        for (const AcDbObjectId& member : members)
            if (!AddToSet(member, ss))
            {
                acedSSFree(ss);
                return 0;
            }
    }
    return SetFirstAndFree(ss);
}

int CADSelect_DbEntity(AcDbObjectId id)
{
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return CADSelect_DbEntity(ids);
}

int CADCancelSelect_DbEntity()
{
    ads_name ss = {0, 0};
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM)
        return 0;
    return SetFirstAndFree(ss);
}

int CADZoom_Extents(const AcDbExtents& box)
{
    if (!acdbHostApplicationServices()->workingDatabase())
        return 0;
    acedVports2VportTableRecords();
    AcDbViewportTableRecord* pView = OpenActiveViewport();
    if (!pView)
        return 0;
    return ShowBox(pView, box.minPoint(), box.maxPoint(), true);
}

int CADZoom_Extents(const AcGePoint3d& corner1, const AcGePoint3d& corner2)
{
    return CADZoom_Extents(BoxOf(corner1, corner2));
}

int CADZoom_ExtendExtents(const AcDbExtents& box, double factor)
{
    const AcGePoint3d min = box.minPoint(), max = box.maxPoint();
    const double w = (max.x - min.x) * factor;
    const double h = (max.y - min.y) * factor;
    return CADZoom_Extents(
        AcDbExtents(AcGePoint3d(min.x - w, min.y - h, min.z), AcGePoint3d(max.x + w, max.y + h, max.z)));
}

int CADZoom_ExtendExtents(const AcGePoint3d& corner1, const AcGePoint3d& corner2, double factor)
{
    return CADZoom_ExtendExtents(BoxOf(corner1, corner2), factor);
}

int CADZoom_ExtendExtents(const AcArray<AcDbObjectId>& ids, double factor)
{
    AcDbExtents all;
    bool any = false;
    {
        CZvAcDbOpenAction open;
        for (const AcDbObjectId& id : ids)
        {
            AcDbObject* pObj = nullptr;
            if (!ZvFun::ent::IsObjectValid(id) ||
                open.OpenObject(pObj, id, AcDb::kForRead, false, CString(__FILE__), __LINE__) != Acad::eOk)
                continue;
            AcDbExtents box;
            AcDbEntity* pEnt = AcDbEntity::cast(pObj);
            if (pEnt && pEnt->getGeomExtents(box) == Acad::eOk)
            {
                all.addExt(box);
                any = true;
            }
        }
    }
    return any ? CADZoom_ExtendExtents(all, factor) : 0;
}

int CADZoom_Extents(AcArray<AcDbObjectId>& ids, double factor)
{
    if (!acdbHostApplicationServices()->workingDatabase())
        return 0;
    acedVports2VportTableRecords();
    AcDbViewportTableRecord* pView = OpenActiveViewport();
    if (!pView)
        return 0;

    // The union over x and y starts with the first box read, so that an id that cannot be
    // read does not pull it towards the origin.
    bool any = false;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const AcDbObjectId& id : ids)
    {
        AcDbExtents box;
        if (!OpensForWrite(id) || !ComponentBox(id, box))
            continue;
        const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
        if (!any)
        {
            minX = lo.x, minY = lo.y, maxX = hi.x, maxY = hi.y;
            any = true;
            continue;
        }
        minX = std::min(minX, lo.x), minY = std::min(minY, lo.y);
        maxX = std::max(maxX, hi.x), maxY = std::max(maxY, hi.y);
    }
    const AcGePoint3d centre((minX + maxX) / 2, (minY + maxY) / 2, 0.0);
    const double halfW = (maxX - minX) / 2 * factor, halfH = (maxY - minY) / 2 * factor;
    const AcGePoint3d min(centre.x - halfW, centre.y - halfH, 0.0),
        max(centre.x + halfW, centre.y + halfH, 0.0);
    return ShowBox(pView, min, max, any);
}

int CADZoom_Extents(AcArray<AcDbObjectId>& ids)
{
    return CADZoom_Extents(ids, 1.0);
}

int CADZoom_Extents(AcDbObjectId id)
{
    return CADZoom_Extents(id, 1.0);
}

int CADZoom_Extents(AcDbObjectId id, double factor)
{
    AcArray<AcDbObjectId> ids;
    ids.append(id);
    return CADZoom_Extents(ids, factor);
}

void ZoomZvEnt(const AcArray<AcDbObjectId>& ids, double k)
{
    if (ids.isEmpty())
        return;
    AcDbExtents all;
    bool any = false;
    for (const AcDbObjectId& id : ids)
    {
        AcDbExtents box;
        if (SLPubFun::GetExtent(id, box))
        {
            all.addExt(box);
            any = true;
        }
    }
    if (!any)
        return;
    const double m = k > 1 ? k - 1 : 0.0;
    const AcGePoint3d min = all.minPoint(), max = all.maxPoint();
    const double w = std::fabs(max.x - min.x), h = std::fabs(max.y - min.y);
    CString strCmd;
    strCmd.Format(_T("Zoom w %f,%f,%f %f,%f,%f"), min.x - w / 2 * m, min.y - h / 2 * m, 0.0,
                  max.x + w / 2 * m, max.y + h / 2 * m, 0.0);
    sendCmdLine(strCmd, 1);
}

int GetCurDWG_ViewTwist(double& twist)
{
    AcDbViewportTableRecord* pView = OpenActiveViewport();
    if (!pView)
        return 0;
    twist = pView->viewTwist();
    pView->close();
    return 1;
}

int SetCurDWG_ViewTwist(double twist)
{
    AcDbViewportTableRecord* pView = OpenActiveViewport();
    if (!pView)
        return 0;
    pView->setViewDirection(AcDb::kTopView);
    pView->setViewTwist(twist);
    pView->close();
    acedVportTableRecords2Vports();
    return 1;
}
} // namespace SL_UIFunction
