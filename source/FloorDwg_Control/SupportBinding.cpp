/*
 * Brings the ComId of beam supports into line with the beams they are grouped with. Each support
 * is handled on its own: its id is read, its group gives the beam, and the support is opened for
 * write only if the two ids differ. A failure moves on to the next support, so one bad entity does
 * not stop the run.
 */
#include "FloorDwg_Control/SupportBinding.h"
#include "SL_UIFunction.h"

#include "CustomEntities/CZvAcEntity.h"
#include "RebarProjectModule/GroupFun.h"
#include "UtilityOps/CTiming.h"

void ReportSupportOpen(LPCTSTR label, Acad::ErrorStatus es)
{
    SL_UIFunction::PrintCADError(label, es);
    SL_UIFunction::PrintProjectLog(label);
}

void BindSupportsToBeams(const AcArray<AcDbObjectId>& supports, const SupportNameStep& nameStep)
{
    CTiming timing(_T("CFloorDwg_Control::RefreshZZComId_DataBase"), true, _T("CFloorDwg_Control"), false);
    for (const AcDbObjectId& support : supports)
    {
        CZvAcLiangZZ* pSupport = nullptr;
        Acad::ErrorStatus es = acdbOpenObject(pSupport, support, AcDb::kForRead);
        if (es != Acad::eOk)
        {
            ReportSupportOpen(_T("CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiangZZ::OpenForRead"),
                              es);
            continue;
        }
        const int supportComId = pSupport->GetComId();
        // Closed before the later open for write, which would be refused while this read is still
        // open.
        pSupport->close();

        AcDbObjectId groupId;
        AcDbObjectIdArray members;
        if (!GroupFun::GetGroup(support, groupId, members))
            continue;
        // The group lists the support itself, so it is removed before first() is taken. A group of
        // S, B1 and B2 binds S to B1; a group of S alone is passed over.
        members.remove(support);
        if (members.isEmpty())
            continue;
        const AcDbObjectId beam = members.first();
        CZvAcLiang* pBeam = nullptr;
        es = acdbOpenObject(pBeam, beam, AcDb::kForRead);
        if (es != Acad::eOk)
        {
            ReportSupportOpen(_T("CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiang::OpenForRead"), es);
            continue;
        }
        const int beamComId = pBeam->GetComId();
        pBeam->close();
        // With support 12 and beam 15 the support becomes 15; when both are 15 the drawing is not
        // touched.
        if (beamComId != supportComId)
        {
            es = acdbOpenObject(pSupport, support, AcDb::kForWrite);
            if (es != Acad::eOk)
            {
                ReportSupportOpen(
                    _T("CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiangZZ::OpenForWrite"), es);
                continue;
            }
            pSupport->SetComId(beamComId);
            pSupport->close();
        }
        // Also reached when the ids already agreed, so names are handled even without a write.
        if (nameStep)
            nameStep(support, beam);
    }
}
