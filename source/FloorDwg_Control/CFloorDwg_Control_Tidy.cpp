// The floor-drawing manager's clean-up of drawings: unreferenced symbol-table records,
// every entity of a document, the plan view and the current layer after a copy; and the
// walk over the host's drawing windows.
#include "CFloorDwg_Control.h"
#include "SL_UIFunction.h"

#include "CadBase/CDocLock.h"
#include "CadBase/CGUtilDb.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/AcEd.h"

#include <memory>

void CFloorDwg_Control::ClearCurDataBase_Trash()
{
    ZvCls::cad::CDocLock docLock(nullptr);
    AcApDocument* doc = acDocManager->curDocument();
    if (!doc)
        return;
    AcDbDatabase* db = doc->database();

    // Each table is opened for read, purged and closed, in this order; one that does not
    // open ends the clean-up.
    auto clear = [&](auto* table, Acad::ErrorStatus es)
    {
        if (es != Acad::eOk)
            return false;
        ClearTable_Trash(db, table);
        table->close();
        return true;
    };
    AcDbBlockTable* pBlocks = nullptr;
    if (!clear(pBlocks, db->getBlockTable(pBlocks, AcDb::kForRead)))
        return;
    AcDbDimStyleTable* pDimStyles = nullptr;
    if (!clear(pDimStyles, db->getDimStyleTable(pDimStyles, AcDb::kForRead)))
        return;
    AcDbLinetypeTable* pLinetypes = nullptr;
    if (!clear(pLinetypes, db->getLinetypeTable(pLinetypes, AcDb::kForRead)))
        return;
    AcDbTextStyleTable* pTextStyles = nullptr;
    clear(pTextStyles, db->getTextStyleTable(pTextStyles, AcDb::kForRead));
}

int CFloorDwg_Control::ClearTable_Trash(AcDbDatabase* db, const AcDbSymbolTable* table)
{
    AcDbSymbolTableIterator* pRaw = nullptr;
    if (table->newIterator(pRaw, true, true) != Acad::eOk)
    {
        UIFunction::ZVMessageBox(_T("Create SymbolTable Iterator Error!"), _T(""), 0);
        return 0;
    }
    AcDbObjectIdArray ids;
    {
        std::unique_ptr<AcDbSymbolTableIterator> pIter(pRaw);
        for (; !pIter->done(); pIter->step())
        {
            AcDbSymbolTableRecord* pRecord = nullptr;
            if (pIter->getRecord(pRecord, AcDb::kForRead) != Acad::eOk)
                continue;
            ids.append(pRecord->objectId());
            pRecord->close();
        }
    }
    db->purge(ids);
    for (const AcDbObjectId& id : ids)
    {
        AcDbObject* pRecord = nullptr;
        if (acdbOpenObject(pRecord, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        pRecord->erase();
        pRecord->close();
    }
    return 1;
}

void CFloorDwg_Control::ClearDocument_entity(AcApDocument* doc)
{
    if (!doc)
        return;
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(
        CGUtilDb::GetModelSpaceRecordIterator(doc->database()));
    if (!pIter)
        return;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        AcDbEntity* pEnt = nullptr;
        if (pIter->getEntityId(id) != Acad::eOk || !id.isValid() ||
            acdbOpenAcDbEntity(pEnt, id, AcDb::kForWrite) != Acad::eOk)
            continue;
        pEnt->erase();
        pEnt->close();
    }
}

int CFloorDwg_Control::PlanZoomCurDWG()
{
    AcAxDocLock docLock;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbViewportTable* pTable = nullptr;
    if (!db || db->getViewportTable(pTable, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbViewportTableRecord* pActive = nullptr;
    if (pTable->getAt(_T("*ACTIVE"), pActive, AcDb::kForWrite) != Acad::eOk)
    {
        pTable->close();
        return 0;
    }
    pActive->setViewDirection(AcGeVector3d(0, 0, 1));

    // The view keeps the viewport's clipping, lens and target; its centre and size are
    // left to the host.
    AcDbViewTableRecord view;
    view.setBackClipDistance(pActive->backClipDistance());
    view.setBackClipEnabled(pActive->backClipEnabled());
    view.setElevation(pActive->elevation());
    view.setFrontClipAtEye(pActive->frontClipAtEye());
    view.setFrontClipDistance(pActive->frontClipDistance());
    view.setLensLength(pActive->lensLength());
    view.setPerspectiveEnabled(pActive->perspectiveEnabled());
    view.setRenderMode(pActive->renderMode());
    view.setTarget(pActive->target());
    view.setUcs(AcGePoint3d(0, 0, 0), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
    acedSetCurrentView(&view, nullptr);

    pActive->close();
    pTable->close();
    acedVportTableRecords2Vports();
    return 1;
}

int CFloorDwg_Control::ReSetAmLockMode(AcDbDatabase* db, bool)
{
    AcDbLayerTable* pLayers = nullptr;
    if (!db || db->getLayerTable(pLayers, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbLayerTableRecord* pLayer = nullptr;
    if (pLayers->getAt(_T("0"), pLayer, AcDb::kForWrite) == Acad::eOk)
    {
        AcDbObjectId layerId = pLayer->objectId();
        pLayer->close();
        db->setClayer(layerId);
    }
    pLayers->close();
    return 1;
}

namespace
{
// The window after the remembered one among the frame's children; the first child when
// there is none remembered or it is no longer among them. The remembered window is only
// compared, never used: it may be gone.
CWnd* WindowAfter(CWnd* pFrame, const CWnd* pLast)
{
    CWnd* pFirst = pFrame->GetWindow(GW_CHILD);
    if (!pLast)
        return pFirst;
    for (CWnd* pWnd = pFirst; pWnd; pWnd = pWnd->GetWindow(GW_HWNDNEXT))
        if (pWnd == pLast)
            return pWnd->GetWindow(GW_HWNDNEXT);
    return pFirst;
}
} // namespace

CMDIChildWnd* CFloorDwg_Control::GetNextMDIChildWnd()
{
    CMDIFrameWnd* pFrame = acedGetAcadFrame();
    CWnd* pWnd = pFrame ? WindowAfter(pFrame, m_pLastChildWnd) : nullptr;
    for (;;)
    {
        m_pLastChildWnd = pWnd;
        if (!pWnd)
            return nullptr;
        CString strCaption;
        pWnd->GetWindowText(strCaption);
        SL_UIFunction::sendErrorMsg(strCaption, 1000);
        if (!pWnd->GetWindow(GW_OWNER) && pWnd->IsKindOf(RUNTIME_CLASS(CMDIChildWnd)))
            return static_cast<CMDIChildWnd*>(pWnd);
        pWnd = pWnd->GetWindow(GW_HWNDNEXT);
    }
}
