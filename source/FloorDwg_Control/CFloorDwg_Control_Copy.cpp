// The floor-drawing manager's copies of entities between drawings: chosen entities go
// into a temporary drawing (wblock) that is inserted into the target.
#include "CFloorDwg_Control.h"
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "FloorDwg_Control/SideDataBase.h"

#include "CadBase/CGUtilDb.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcDbGroup.h"
#include "ObjectARX/AcEd.h"

#include <functional>
#include <memory>

namespace
{
// Walks the model space of db and lists the entities that chosen accepts; the elements
// of a chosen entity's extension dictionary are marked hard, so that its data travels
// with it. false without model space.
bool ChooseEntities(AcDbDatabase* db, const std::function<bool(AcDbObjectId, const AcDbEntity&)>& chosen,
                    AcDbObjectIdArray& list)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!pIter)
        return false;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        AcDbEntity* pEnt = nullptr;
        if (pIter->getEntityId(id) != Acad::eOk || !id.isValid() || id.isErased() ||
            acdbOpenAcDbEntity(pEnt, id, AcDb::kForRead) != Acad::eOk)
            continue;
        if (chosen(id, *pEnt))
        {
            list.append(id);
            AcDbDictionary* pDict = nullptr;
            if (!pEnt->extensionDictionary().isNull() &&
                acdbOpenObject(pDict, pEnt->extensionDictionary(), AcDb::kForWrite) == Acad::eOk)
            {
                pDict->setTreatElementsAsHard(true);
                pDict->close();
            }
        }
        pEnt->close();
    }
    return true;
}

// Copies the entities of source into target through a temporary drawing, deleted on
// every path out. false after the host's alert when wblock or insert failed.
bool CopyThroughTemporary(AcDbDatabase* source, AcDbDatabase* target, const AcDbObjectIdArray& list)
{
    AcDbDatabase* pRaw = nullptr;
    if (source->wblock(pRaw, list, AcGePoint3d::kOrigin) != Acad::eOk)
    {
        delete pRaw;
        acedAlert(_T("wblock failed!"));
        return false;
    }
    std::unique_ptr<AcDbDatabase> pTemp(pRaw);
    if (target->insert(AcGeMatrix3d::kIdentity, pTemp.get(), true) != Acad::eOk)
    {
        acedAlert(_T("insert failed!"));
        return false;
    }
    return true;
}
} // namespace

int CFloorDwg_Control::CopyGJToFloor(const AcDbObjectIdArray& ids, int floorId)
{
    CString strPath;
    int sideLoaded = 0;
    AcDbDatabase* pTarget = GetFloorDataBase(floorId, strPath, sideLoaded);
    if (!pTarget)
        return 0;
    CSideDataBaseHolder target(pTarget, sideLoaded);
    AcApDocument* pDoc = acDocManager->curDocument();
    if (!pDoc)
        return 0;

    AcDbObjectIdArray list;
    if (!ChooseEntities(
            pDoc->database(), [&](AcDbObjectId id, const AcDbEntity&) { return ids.contains(id); }, list))
        return 0;
    if (list.isEmpty())
        return 1;
    if (!CopyThroughTemporary(pDoc->database(), pTarget, list))
        return 0;
    ReSetAmLockMode(pTarget, true);
    // A drawing that is not open is written back; an open one keeps the copy in memory.
    if (target.IsSideLoaded() && pTarget->saveAs(strPath, true, kFloorDwgVersion) != Acad::eOk)
        return 0;
    return 1;
}

int CFloorDwg_Control::CloneDataBase_Layer(AcDbDatabase* source, AcDbDatabase* target, CStringArray& layers)
{
    if (!source || !target)
        return 0;
    auto onLayer = [&](AcDbObjectId, const AcDbEntity& ent)
    {
        std::unique_ptr<ACHAR[]> layer(ent.layer());
        const CString strLayer = layer.get();
        for (INT_PTR i = 0; i < layers.GetSize(); ++i)
            if (layers[i] == strLayer)
                return true;
        return false;
    };
    AcDbObjectIdArray list;
    if (!ChooseEntities(source, onLayer, list) || list.isEmpty())
        return 0;
    return CopyThroughTemporary(source, target, list) ? 1 : 0;
}
