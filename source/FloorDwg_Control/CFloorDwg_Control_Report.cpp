// The consistency report: which component entities of floor drawings disagree with the
// components table, logged line by line; nothing is changed.
#include "CFloorDwg_Control.h"
#include "FloorDwg_Control/FloorComEntities.h"
#include "FloorDwg_Control/SideDataBase.h"
#include "SL_UIFunction.h"

#include "LogicData/UIFunction.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProject_CheckLayerCache.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CProjectConnectTransaction.h"

#include <memory>

namespace
{
// Compares the component entities of a drawing with the components table and logs one line for
// each that disagrees. CheckEntity makes the comparison, CheckDwgCADGj applies it to a whole
// database, and two entry points run that for the current drawing or for the drawings of all
// floors. The lines are gathered during the walk and sent out after the project transaction has
// ended. The entry points show a message box only if something was counted.
const unsigned long kReportCode = 11;

void ShowWrongCount(int count)
{
    CString strText;
    strText.Format(_T(" %d 错误构件"), count);
    UIFunction::ZVMessageBox(strText, _T(""), 0);
}

// The report line of one entity, or false when it agrees with the table.
bool CheckEntity(const CFloorComEntity& ent, int floorId, CString& line)
{
    int comId = 0;
    // An entity whose id cannot be read is passed over and not counted as wrong.
    if (!ent.pOp->GetComId(ent.id, comId))
        return false;
    // The same exception as in the refresh: types 700 to 799 with a negative id are left out.
    if (ent.comType / 100 == 7 && comId < 0)
        return false;
    CSLComponentManager* pManager = CSLComponentManager::Instance();
    const int tableType = pManager->GetComType(comId);
    int tableFloor = 0;
    pManager->GetFloorId(comId, tableFloor);

    CString strHandle;
    SL_UIFunction::ObjectID2sHandle(ent.id, strHandle);
    if (tableType != ent.comType)
    {
        line.Format(_T("句柄:%s 构件ID:%d 构件类型:%d To %d 楼层:%d 错误类型:%s"), strHandle.GetString(),
                    comId, ent.comType, tableType, tableFloor, _T("构件类型不对应"));
        return true;
    }
    // For a drawing of floor 3 whose entity carries the id of a component on floor 2, the line
    // reads 3 To 2. Past this test tableFloor equals floorId.
    if (tableFloor != floorId)
    {
        line.Format(_T("句柄:%s 构件ID:%d 构件类型:%d 楼层:%d To %d 错误类型:%s"), strHandle.GetString(),
                    comId, ent.comType, floorId, tableFloor, _T("楼层不对应"));
        return true;
    }
    CString strName;
    if (!SLPubFun::GetComName(ent.id, strName))
    {
        line.Format(_T("获取构件名称失败:ComType:%d,Handle:%s,没有办法获取构件名称"), ent.comType,
                    strHandle.GetString());
        return true;
    }
    int foundId = 0;
    // Only asks whether the floor has a component of this name and type; foundId is not compared
    // with the entity's id.
    if (!CAccessProject_ComponentsTable().FindComponent_ComName(strName, ent.comType, foundId, tableFloor))
    {
        line.Format(_T("句柄:%s 构件ID:%d 构件类型:%d 构件名称:%s  错误类型:%s"), strHandle.GetString(),
                    comId, ent.comType, strName.GetString(), _T("构件名称搜索失败!"));
        return true;
    }
    const CString strTableName = pManager->GetComName(comId);
    // Catches what the search lets through. If the entity says A, A exists on the floor, but its
    // id belongs to B, the search succeeds and only this comparison reports it.
    if (strTableName != strName)
    {
        line.Format(_T("句柄:%s 构件ID:%d 构件类型:%d 构件名称:%s To %s  错误类型:%s"), strHandle.GetString(),
                    comId, ent.comType, strName.GetString(), strTableName.GetString(),
                    _T("构件名称对应失败!"));
        return true;
    }
    return false;
}
} // namespace

// count is written only when there are lines, so callers set it to 0 first. A return of 1 means
// the walk was done, not that the drawing agrees; 0 means it failed and nothing was logged.
int CFloorDwg_Control::CheckDwgCADGj(int floorId, AcDbDatabase* db, int& count)
{
    CStringArray arrLine;
    {
        // The reads of the table share one lock of the project.
        CProjectConnectTransaction transaction;
        CProject_CheckLayerCache cache;
        CFloorComEntities entities(cache);
        int done = entities.ForEach(db,
                                    [&](const CFloorComEntity& ent)
                                    {
                                        CString strLine;
                                        if (CheckEntity(ent, floorId, strLine))
                                            arrLine.Add(strLine);
                                    });
        if (!done)
            return 0;
    }
    if (arrLine.IsEmpty())
        return 1;
    count = (int)arrLine.GetSize();
    for (INT_PTR i = 0; i < arrLine.GetSize(); ++i)
        SL_UIFunction::sendErrorMsg(arrLine[i], kReportCode);
    return 1;
}

int CFloorDwg_Control::CheckCurDWG_CADGJ()
{
    AcApDocument* doc = acDocManager->curDocument();
    if (!doc)
        return 1;
    AcDbDatabase* db = doc->database();
    AcAxDocLock docLock(db);
    int count = 0;
    // The result can be ignored here: after a failed walk count is still 0 and no message appears.
    CheckDwgCADGj(CSLComponentManager::Instance()->GetCurFloorID(), db, count);
    if (count > 0)
        ShowWrongCount(count);
    return 1;
}

int CFloorDwg_Control::CheckAllDwgCADGj()
{
    std::unique_ptr<CProject_FloorTable> pFloors(CAccessProject_FloorTable().GetSortDataSet());
    if (!pFloors)
        return 1;
    int total = 0;
    for (int row = 1; row <= pFloors->GetRowCount(); ++row)
    {
        const int floorId = pFloors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
        CString strPath;
        // A floor without a drawing path, or whose database cannot be had, adds nothing to the
        // total and does not stop the others.
        if (!GetDWGFilePath_FloorID(floorId, strPath))
            continue;
        int sideLoaded = 0;
        AcDbDatabase* db = GetDWGFileDataBase(strPath, sideLoaded);
        if (!db)
            continue;
        // The holder gets the flag because only a side-loaded database is the caller's to free.
        // Declared before the lock, it is destroyed after it, so the lock is gone before the
        // holder ends.
        CSideDataBaseHolder holder(db, sideLoaded);
        AcAxDocLock docLock(db);
        int count = 0;
        CheckDwgCADGj(floorId, db, count);
        total += count;
    }
    // One message for all floors: counts of 2, 0 and 3 are shown as 5.
    if (total > 0)
        ShowWrongCount(total);
    return 1;
}
