// The component-id refresh of floor drawings: each component entity is bound again to
// the component of its name and type on the floor (which is inserted when the floor has
// none), and each beam support takes the ComId of its beam.
#include "CAxisHideCtrl.h"
#include "CCAD_UIWinhook.h"
#include "CFloorDwg_Control.h"
#include "CGJ_UIControl.h"
#include "FloorDwg_Control/FloorComEntities.h"
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "FloorDwg_Control/SupportBinding.h"
#include "SL_UIFunction.h"
#include "TZvAcDbOpenAcTion.h"

#include "CustomEntities/CZvAcEntity.h"
#include "LogicData/CProgressDlg_Control.h"
#include "LogicKernel/CGjOp.h"
#include "LogicKernel/CKckjCacheCtrl.h"
#include "LogicKernel/CRegisterForCmd.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProject_CheckLayerCache.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "RebarProjectModule/GroupFun.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "UtilityOps/CTiming.h"

#include <memory>

namespace
{
// Rebinds the component entities of a floor drawing, either in the open document or in a database
// handed in. A pass walks the entities, reads each ComId, settles the component's name, looks that
// name up on the floor and writes the resulting id back. What it gathers on the way feeds the
// steps after it: the changed entities are redrawn in the open document, and the supports
// collected from a given database are bound to their beams. Supports come after the walk because
// they copy the ids that the walk may have just corrected. The batch run opens the listed floors
// one by one and sends each through the open-document form.
const int kRoomComType = 701;

CString HandleText(AcDbObjectId id)
{
    CString strHandle;
    SL_UIFunction::ObjectID2sHandle(id, strHandle);
    return strHandle;
}

void Log(const CString& text)
{
    SL_UIFunction::PrintProjectLog(text);
}

// One refresh pass over a drawing. The open document and a database handed in differ
// in how they read ComIds and in what they log; the form says which one runs.
class CComIdRefreshPass
{
public:
    // The form is fixed for the whole pass. It decides how ids are read, which log texts appear,
    // whether supports are collected and what id an insertion starts from.
    enum Form
    {
        CurrentDocument,
        GivenDataBase
    };
    CComIdRefreshPass(Form form, int floorId) : m_form(form), m_nFloorId(floorId) {}

    // 0 without model space.
    int Run(AcDbDatabase* db, CProject_CheckLayerCache& cache);
    AcDbObjectIdArray& Changed() { return m_changed; }
    AcArray<AcDbObjectId>& Supports() { return m_supports; }

private:
    // Binds one entity or leaves it as it was. Every early return here comes before the id is
    // written, so a failed step never leaves a half-made binding.
    void Bind(const CFloorComEntity& ent);
    int ReadComId(const CFloorComEntity& ent);
    bool FindName(const CFloorComEntity& ent, int comId, CString& name);
    // comId is both input and output: on success it holds the id of the found or inserted
    // component, which Bind then writes to the entity.
    bool FindOrInsert(const CFloorComEntity& ent, const CString& name, int& comId);
    void NoOperator(AcDbObjectId id, int comType);

    Form m_form;
    int m_nFloorId;
    // Holds every entity whose ComId was written successfully, including those that already had
    // the right id, since Bind does not compare old and new.
    AcDbObjectIdArray m_changed;
    // Filled only in the GivenDataBase form; in the CurrentDocument form it stays empty and
    // RefreshZZComId lists the supports itself.
    AcArray<AcDbObjectId> m_supports;
};

int CComIdRefreshPass::Run(AcDbDatabase* db, CProject_CheckLayerCache& cache)
{
    CFloorComEntities entities(cache);
    // The callbacks have to be set before ForEach starts, because they are called for what the
    // walk meets. They capture this, so they must not outlive the pass; entities is local and ends
    // with Run.
    entities.m_onNoOperator = [this](AcDbObjectId id, int comType) { NoOperator(id, comType); };
    if (m_form == GivenDataBase)
        entities.m_onSupport = [this](AcDbObjectId id) { m_supports.append(id); };
    return entities.ForEach(db,
                            [this](const CFloorComEntity& ent)
                            {
                                if (m_form == GivenDataBase)
                                {
                                    CTiming timing(_T("CFloorDwg_Control::ReFreshComIDDwgDataBase::CtrlMode"),
                                                   true, _T("CFloorDwg_Control"), false);
                                    Bind(ent);
                                }
                                else
                                    Bind(ent);
                            });
}

void CComIdRefreshPass::NoOperator(AcDbObjectId id, int comType)
{
    CString strText;
    if (m_form == CurrentDocument)
        strText.Format(_T("修正ComID失败:ComType:%d,Handle:%s,没有找到指定的GJOp"), comType,
                       HandleText(id).GetString());
    else
        strText.Format(_T("修正ComID失败:ComType:%d,没有找到指定的GJOp"), comType);
    Log(strText);
}

// Order matters: the old id helps to find the name, and the name together with type and floor then
// decides the new id. An old id of 12 is replaced by 30 when the floor's component of that name is
// 30.
void CComIdRefreshPass::Bind(const CFloorComEntity& ent)
{
    int comId = ReadComId(ent);
    // In the open document a room's parameters are refreshed only for a positive id; in a given
    // database this happens for any id. It stands before the next test, so a room with id -1 in a
    // given database is still refreshed and then left unbound.
    if (ent.comType == kRoomComType && (comId > 0 || m_form == GivenDataBase))
        CGJ_UIControl::Instance()->ReFreshFangJianComParms_ComID(comId);
    // Integer division picks the types 700 to 799: 701 / 100 is 7, while 800 / 100 is 8. A
    // negative id in that range means the entity is left alone, whereas an id of 0 goes on to the
    // lookup by name.
    if (ent.comType / 100 == 7 && comId < 0)
        return;
    CString strName;
    // The short circuit keeps the lookup from running with an empty or stale name when FindName
    // fails.
    if (!FindName(ent, comId, strName) || !FindOrInsert(ent, strName, comId))
        return;
    if (SLPubFun::SetComIdToObjId(ent.id, comId))
    {
        m_changed.append(ent.id);
        return;
    }
    CString strText;
    strText.Format(_T("修正ComID失败:ComType:%d,设置ComID失败GjDataBase::SetComId"), ent.comType);
    Log(strText);
}

// Returns 0 when the id cannot be read. That does not end the binding: Bind goes on, and the name
// stored with the entity can still lead to a component.
int CComIdRefreshPass::ReadComId(const CFloorComEntity& ent)
{
    int comId = 0;
    if (m_form == GivenDataBase)
    {
        SLPubFun::GetComIdFromObjId(ent.id, comId);
        return comId;
    }
    TZvAcDbOpenAcTion<CZvAcEntity> openAction;
    CZvAcEntity* pEnt = nullptr;
    if (openAction.Open(pEnt, ent.id, AcDb::kForRead, false, _T(".\\source\\FloorDwg_Control"), 1836) ==
        Acad::eOk)
        return pEnt->GetComId();
    CString strText;
    strText.Format(_T("修正ComID失败:ComType:%d,Handle:%s,没有办法获取ComID"), ent.comType,
                   HandleText(ent.id).GetString());
    Log(strText);
    return 0;
}

// Prefers the name the component manager holds for the id, and falls back to the name read from
// the entity itself.
bool CComIdRefreshPass::FindName(const CFloorComEntity& ent, int comId, CString& name)
{
    CSLComponentManager* pManager = CSLComponentManager::Instance();
    // The id is believed only if its component has the entity's type and a name that is not empty.
    // An id that now belongs to another type would otherwise give the entity a foreign name, and
    // the lookup would bind it wrongly.
    if (pManager->GetComType(comId) == ent.comType && pManager->GetComName(comId, name) && !name.IsEmpty())
        return true;
    if (SLPubFun::GetComName(ent.id, name))
        return true;
    if (m_form == CurrentDocument)
    {
        CString strText;
        strText.Format(_T("获取构件名称失败:ComType:%d,Handle:%s,没有办法获取构件名称"), ent.comType,
                       HandleText(ent.id).GetString());
        Log(strText);
    }
    return false;
}

// Names are searched within one type and one floor, so the same name on another floor does not
// count as found and leads to an insertion here.
bool CComIdRefreshPass::FindOrInsert(const CFloorComEntity& ent, const CString& name, int& comId)
{
    if (CAccessProject_ComponentsTable().FindComponent_ComName(name, ent.comType, comId, m_nFloorId))
        return true;
    // Kept for the log line below, because comId is overwritten by the reset and by the insertion.
    const int searchedId = comId;
    // In a given database the insertion starts from 0; in the open document it is handed the id as
    // the failed lookup left it.
    if (m_form == GivenDataBase)
        comId = 0;
    // A component that could not be inserted binds nothing: the entity keeps its ComId.
    if (CGJ_UIControl::Instance()->InsertGJ(ent.comType, m_nFloorId, name, 1, comId) <= 0)
    {
        CString strText;
        strText.Format(_T("修正ComID失败:ComType:%d,Handle:%s,插入构件%s失败"), ent.comType,
                       HandleText(ent.id).GetString(), name.GetString());
        Log(strText);
        return false;
    }
    if (m_form == GivenDataBase)
    {
        CString strText;
        strText.Format(_T("修正ComID失败:没有发现 FloorID:%d ComType:%d ComID:%d构件 插入新构件ComID%d"),
                       m_nFloorId, ent.comType, searchedId, comId);
        Log(strText);
    }
    return true;
}

// Redraws the entities from the components they are now bound to, each by its operator.
void UpdateChangedFromDb(const AcDbObjectIdArray& changed)
{
    CKckjCacheCtrl cache;
    AcArray<CGjOp*> ops;
    // The operators and the sorted lists go together by index: sorted[i] holds the entities that
    // ops[i] redraws. Reordering one array without the other would send entities to the wrong
    // operator.
    CRegisterForCmd::GetAllSingleForCmd(ops);
    AcArray<AcDbObjectIdArray> sorted;
    SLPubFun::SortByGjOp(ops, changed, sorted);
    for (int i = 0; i < ops.length(); ++i)
        if (!sorted[i].isEmpty())
            ops[i]->UpDateFromDb(sorted[i], 35);
}

// The ComId of the first other member of the support's group when that is a beam that
// carries one.
bool ReadBeamComId(AcDbObjectId support, int& comId)
{
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    if (!GroupFun::GetGroup(support, groupId, members))
        return false;
    // The support is itself a member of its group and has to go first, or it could be taken for
    // its own beam. A group of only the support is then empty and gives no id.
    members.remove(support);
    if (members.isEmpty())
        return false;
    CZvAcLiang* pBeam = nullptr;
    // The typed open fails when the member is not a CZvAcLiang, so a group whose first other
    // member is something else yields false.
    if (acdbOpenObject(pBeam, members.first(), AcDb::kForRead) != Acad::eOk)
        return false;
    int beamComId = 0;
    const int read = pBeam->GetComId(beamComId);
    // Closed before the result is looked at, so that no path leaves the beam open. comId is
    // written only after a successful read and otherwise keeps the caller's value.
    pBeam->close();
    if (read)
        comId = beamComId;
    return read != 0;
}

bool IsListed(const CUIntArray& floorIds, int floorId)
{
    for (INT_PTR i = 0; i < floorIds.GetSize(); ++i)
        if ((int)floorIds[i] == floorId)
            return true;
    return false;
}

} // namespace

void CFloorDwg_Control::ReFreshComIDAllFloor()
{
    CCAD_UIWinhook winHook;
    CCAD_UIWinhook::m_bEnableMiddelButton = 0;
    CAxisHideCtrl axisHide;

    // The loop changes the current drawing, so the starting one is remembered by file name for the
    // closing step. It stays empty when no document is open at the start.
    CString strStartFile;
    if (AcApDocument* doc = acDocManager->curDocument())
        strStartFile = doc->fileName();

    std::unique_ptr<CProject_FloorTable> pFloors(CAccessProject_FloorTable().GetDataSet());
    if (!pFloors)
        return;
    {
        CProgressDlg_Control progress;
        // Rows of the floor table count from 1, so the last row equals GetRowCount.
        for (int row = 1; row <= pFloors->GetRowCount(); ++row)
        {
            const int floorId = pFloors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
            // Without update info no floor counts as listed, and the loop passes over them all.
            if (!m_pUpdataInfo || !IsListed(m_pUpdataInfo->m_arrFloorId, floorId))
                continue;
            CString strText;
            strText.Format(_T("正在更新%s层"),
                           pFloors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, row).GetString());
            progress.SetText(strText);
            ReFreshFloorOfBatch(floorId);
        }
    }
    pFloors.reset();
    CloseOtherDwgFile(strStartFile, 1);
}

void CFloorDwg_Control::ReFreshAllFloor()
{
    ReFreshComIDAllFloor();
}

// Runs one floor of the batch. A floor that cannot be opened is logged and skipped, and the batch
// goes on with the next.
void CFloorDwg_Control::ReFreshFloorOfBatch(int floorId)
{
    CString strPath;
    // An open handed to the host has not happened yet, and a failed one leaves another
    // drawing current: either way the current drawing is not this floor's.
    if (!GetDWGFilePath_FloorID(floorId, strPath) || !OpenDwgFile(strPath, 1) ||
        !SetActiveDocManager(strPath))
    {
        CString strText;
        strText.Format(_T("修正ComID失败:FloorID:%d图纸未打开:%s"), floorId, strPath.GetString());
        Log(strText);
        return;
    }
    ReFreshComIDDwgFile(floorId);
    // In single-document mode the next open replaces the drawing, saving it only when a
    // floor is current: without one the refreshed drawing would be dropped.
    if (!m_bOpenForMDI && CSLComponentManager::Instance()->GetCurFloorID() == FLOOR_ID_NONE)
    {
        AcApDocument* doc = acDocManager->curDocument();
        Acad::ErrorStatus es = doc->database()->saveAs(doc->fileName(), true, kFloorDwgVersion);
        if (es != Acad::eOk)
            SL_UIFunction::PrintCADError(_T("CFloorDwg_Control::ReFreshComIDAllFloor 保存失败:") + strPath,
                                         es);
    }
}

// Refreshes the drawing that is current, which the caller must have made the one of floorId; the
// id is used for lookups and is not checked against the drawing. Returns 0 without a document or
// when the walk fails.
int CFloorDwg_Control::ReFreshComIDDwgFile(int floorId)
{
    CString strText;
    strText.Format(_T("***************开始打开图纸修复FloorID:%d图纸中的ComID*************"), floorId);
    Log(strText);
    AcAxDocLock docLock;

    // One transaction for the drawing: its reads share one lock of the project, and the
    // components it inserts reach the disk in one commit.
    CProjectConnectTransaction transaction;
    AcApDocument* doc = acDocManager->curDocument();
    CProject_CheckLayerCache cache;
    CComIdRefreshPass pass(CComIdRefreshPass::CurrentDocument, floorId);
    if (!doc || !pass.Run(doc->database(), cache))
        return 0;

    // Without update info the changed entities are redrawn; with it, m_bUpdateFromDb decides. This
    // comes after the pass, since the redraw relies on the new ids.
    if (!m_pUpdataInfo || m_pUpdataInfo->m_bUpdateFromDb)
        UpdateChangedFromDb(pass.Changed());
    RefreshZZComId(floorId);

    strText.Format(_T("***************结束打开图纸修复FloorID:%d图纸中的ComID*************"), floorId);
    Log(strText);
    return 1;
}

// Works on a database that need not be shown in the editor, so nothing is redrawn and the current
// document is not consulted here. Saving is left to the caller.
int CFloorDwg_Control::ReFreshComIDDwgDataBase(AcDbDatabase* db, int floorId, int,
                                               CProject_CheckLayerCache* cache)
{
    CTiming timing(_T("CFloorDwg_Control::ReFreshComIDDwgDataBase"), true, _T("CFloorDwg_Control"), false);
    CString strText;
    strText.Format(_T("***************开始修复FloorID:%d图纸中的ComID*************"), floorId);
    Log(strText);

    CProjectConnectTransaction transaction;
    CProject_CheckLayerCache ownCache;
    CComIdRefreshPass pass(CComIdRefreshPass::GivenDataBase, floorId);
    // A caller that goes through several databases can pass its own cache to share it between
    // them; with null, a fresh one serves this call alone.
    if (!pass.Run(db, cache ? *cache : ownCache))
        return 0;
    RefreshZZComId_DataBase(db, floorId, pass.Supports());

    strText.Format(_T("***************结束修复FloorID:%d图纸中的ComID*************"), floorId);
    Log(strText);
    return 1;
}

void CFloorDwg_Control::RefreshZZComId(int)
{
    AcDbObjectIdArray supports;
    SLPubFun::GetCurDWGEntsBy(CZvAcLiangZZ::LIANGZZ_NAME, supports);
    for (const AcDbObjectId& support : supports)
    {
        CZvAcEntity* pSupport = nullptr;
        if (acdbOpenObject(pSupport, support, AcDb::kForRead) != Acad::eOk)
            continue;
        const int supportComId = pSupport->GetComId();
        const int supportType = pSupport->GetComType();
        // The id and type are copied out and the support closed first, because an object still
        // open for read cannot be opened for write.
        pSupport->close();
        int beamComId = 0;
        // Writes only on a real difference: a support with id 12 and a beam with 15 becomes 15,
        // while a support that already has 15 is skipped. A support without a readable beam keeps
        // its id.
        if (!ReadBeamComId(support, beamComId) || beamComId == supportComId)
            continue;
        if (!SLPubFun::SetComIdToObjId(support, beamComId))
        {
            CString strText;
            strText.Format(_T("修正ComID失败:ComType:%d,设置ComID失败GjDataBase::SetComId"), supportType);
            Log(strText);
        }
    }
}

// Uses the supports that the pass collected, so it has to run after Run; the database and floor id
// are not needed.
void CFloorDwg_Control::RefreshZZComId_DataBase(AcDbDatabase*, int, AcArray<AcDbObjectId>& supports)
{
    BindSupportsToBeams(supports, nullptr);
}
