// The floor-drawing manager's questions about the component entities of floor drawings.
#include "CFloorDwg_Control.h"
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "FloorDwg_Control/SideDataBase.h"

#include "CadBase/CGUtilDb.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/CGjSelBase.h"
#include "LogicKernel/CRegisterForCmd.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AdsDefs.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "UtilityOps/CTiming.h"

#include <memory>

AcDbDatabase* GetFloorDataBase(int floorId, CString& path, int& sideLoaded)
{
    CFloorDwg_Control* mgr = CFloorDwg_Control::Instance();
    if (!mgr->GetDWGFilePath_FloorID(floorId, path))
    {
        UIFunction::ZVMessageBox(_T("查找图纸路径出错!"), _T(""), 0);
        return nullptr;
    }
    return mgr->GetDWGFileDataBase(path, sideLoaded);
}

int CFloorDwg_Control::GetDrawed_GJArray(int floorId, CUIntArray& comIds)
{
    CTiming timing(_T("CFloorDwg_Control::GetDrawed_GJArray"), true, _T("CFloorDwg_Control"), false);
    AcAxDocLock docLock;
    comIds.RemoveAll();
    CHostVarScope demandLoad(_T("DEMANDLOAD"), 2);

    CString strPath;
    int sideLoaded = 0;
    AcDbDatabase* db = GetFloorDataBase(floorId, strPath, sideLoaded);
    if (!db)
        return 0;
    CSideDataBaseHolder holder(db, sideLoaded);
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!pIter)
        return 0;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        if (pIter->getEntityId(id) != Acad::eOk)
            continue;
        int comId = 0;
        int found = 0;
        {
            CTiming lookup(_T("CFloorDwg_Control::GetDrawed_GJArray::GetComID"), true,
                           _T("CFloorDwg_Control"), false);
            found = SLPubFun::GetComIdFromObjId(id, comId);
        }
        if (found)
        {
            CTiming add(_T("CFloorDwg_Control::GetDrawed_GJArray::Add"), true, _T("CFloorDwg_Control"),
                        false);
            comIds.Add((UINT)comId);
        }
    }
    return 1;
}

int CFloorDwg_Control::GetCurFloorDrawed_GJArray(CUIntArray& comIds)
{
    GetDrawed_GJArray(CSLComponentManager::Instance()->GetCurFloorID(), comIds);
    return 1;
}

int CFloorDwg_Control::GetCurDwg_AllObjectID(AcDbObjectIdArray& ids)
{
    ids.removeAll();
    AcApDocument* doc = acDocManager->curDocument();
    if (!doc)
        return 0;
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(
        CGUtilDb::GetModelSpaceRecordIterator(doc->database()));
    if (!pIter)
        return 0;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        if (pIter->getEntityId(id) == Acad::eOk)
            ids.append(id);
    }
    return 1;
}

AcDbObjectId CFloorDwg_Control::SearchGJ(int comId)
{
    int floorId = FLOOR_ID_NONE;
    if (!CSLComponentManager::Instance()->GetFloorId(comId, floorId))
    {
        UIFunction::ZVMessageBox(_T("查找楼层出错!"), _T(""), 0);
        return AcDbObjectId::kNull;
    }
    CString strPath;
    int sideLoaded = 0;
    AcDbDatabase* db = GetFloorDataBase(floorId, strPath, sideLoaded);
    if (!db)
        return AcDbObjectId::kNull;
    CSideDataBaseHolder holder(db, sideLoaded);
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!pIter)
        return AcDbObjectId::kNull;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        int found = 0;
        if (pIter->getEntityId(id) != Acad::eOk || !SLPubFun::GetComIdFromObjId(id, found) || found != comId)
            continue;
        // An entity of a side database dies with it when this returns.
        return holder.IsSideLoaded() ? AcDbObjectId::kNull : id;
    }
    return AcDbObjectId::kNull;
}

int CFloorDwg_Control::GetComponentInfo(AcDbObjectId id, int& comId, int& comType)
{
    AcAxDocLock docLock;
    int found = SLPubFun::GetComIdFromObjId(id, comId);
    if (found)
        comType = CSLComponentManager::Instance()->GetComType(comId);
    return found;
}

int CFloorDwg_Control::GetSelectedCadCom(int& comId, AcDbObjectId& id)
{
    AcArray<CGjOp*> ops;
    if (CRegisterForCmd::ViewCheckOpArr(ops) != 1)
        return 0;
    CGjSelBase sel;
    sel.SetGjOp(ops);
    sel.SetOnlyForOneGj(1);
    while (sel.DoUserSingleSel(0) == RTNORM)
    {
        AcDbObjectIdArray picked;
        if (sel.GetSelIdArr(picked) != 1)
            return 0;
        if (picked.isEmpty())
            continue;
        if (!SLPubFun::GetComIdFromObjId(picked[0], comId))
        {
            UIFunction::ZVMessageBox(_T("取ComID失败!"), _T(""), 0);
            return 0;
        }
        id = picked[0];
        return 1;
    }
    return 0;
}

int CFloorDwg_Control::GetSelectedCadCom(CUIntArray& comIds, AcDbObjectIdArray& ids)
{
    AcArray<CGjOp*> ops;
    CRegisterForCmd::GetAllSingleForCmd(ops);
    CGjSelBase sel;
    sel.SetGjOp(ops);
    sel.SetOnlyForOneGj(0);
    if (sel.DoUserMultiSel() != RTNORM)
        return 0;
    AcDbObjectIdArray picked;
    if (sel.GetSelIdArr(picked) != 1)
        return 0;
    for (const AcDbObjectId& id : picked)
    {
        int comId = 0;
        if (!SLPubFun::GetComIdFromObjId(id, comId))
            continue;
        comIds.Add((UINT)comId);
        ids.append(id);
    }
    return 1;
}
