// The component-id check: the entities of floor drawings against the components table,
// with the floor choice, the logs and the result dialog.
#include "CRepairComId.h"
#include "CDialog_Choose_Floor.h"
#include "CFloorDwg_Control.h"
#include "CGJ_UIControl.h"
#include "FloorDwg_Control/SupportBinding.h"
#include "FloorDwg_Control/SideDataBase.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "TZvAcDbOpenAcTion.h"
#include "repair/CDlgRepairResult.h"
#include "repair/FloorNames.h"
#include "resource.h"

#include "CadBase/ZvFunCad.h"
#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "CustomEntities/CZvAcEntity.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProgressDlg_Control.h"
#include "LogicKernel/CLogicDwg_Control.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "DataSetLib/CSQLDataSet.h"
#include "ProjectDataService/CAccessProject_ComParmsSet_ComIdTable.h"
#include "ProjectDataService/CAccessProject_ComponentsDelTable.h"
#include "RebarProjectModule/GroupFun.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

// One dialog is shared by all objects of the class and outlives each of them; ShowResult creates
// it and ReleaseDlg deletes it.
CDlgRepairResult* CRepairComId::m_pDlgRepairResult = nullptr;

namespace
{
// Entities of this type are never wrong, and its rows answer no entity's ComId.
const int kComTypeNotChecked = 301;
// ComIds up to this one are the application's own.
const int kReservedComIdMax = 101;
// The severity the error lines are logged with.
const Acad::ErrorStatus kErrorLineStatus = (Acad::ErrorStatus)3;
} // namespace

CRepairComId::CRepairComId() : m_iMode(-1), m_bAllowRepair(1)
{
    Reset();
    InitFloor();
}

CRepairComId::~CRepairComId() = default;

void CRepairComId::InitFloor()
{
    ReadFloorNames(m_mapFloorName);
}

// Brings the object to the state before a run. Mode -1 means that the user is asked before the
// first repair, 0 that the run only checks and 1 that it repairs without asking. The floor names
// are kept, as they are read once in the constructor.
void CRepairComId::Reset()
{
    m_iMode = -1;
    m_bAllowRepair = 1;
    ClearComponents();
    m_arrError.RemoveAll();
    m_aFloorId.removeAll();
}

// Returns 0 when the choice is cancelled; the floor list then stays as the preceding Reset left
// it, empty.
int CRepairComId::DoUI()
{
    CModuleResourceScope resources;
    CDialog_Choose_Floor dlg(NULL);
    if (dlg.DoModal() != IDOK)
        return 0;
    CUIntArray arrFloor;
    dlg.GetSelectedFloors(arrFloor);
    ZvFun::UIntToAcGeIntArray(arrFloor, m_aFloorId);
    return 1;
}

void CRepairComId::DoCmd()
{
    Reset();
    // The mode is set after Reset, which would put it back to -1 and make the run ask for
    // permission.
    m_iMode = 1;
    if (!DoUI())
        return;
    SL_UIFunction::PrintCADError(_T("comid检测及修复开始"), Acad::eOk);
    Analyse(0);
    ShowResult();
}

void CRepairComId::CheckComId()
{
    Reset();
    m_iMode = 0;
    if (!DoUI())
        return;
    ZVERROR::PrintInfo(_T("comid检测开始"), 1001, ZVERROR::ErrorStyle_Begin);
    Analyse(1);
    ShowResult();
    ZVERROR::PrintInfo(_T("comid检测结束"), 1001, ZVERROR::ErrorStyle_End);
}

// Checks one drawing that the caller has open, without a floor choice and without the result
// dialog. The return value is 1 whether or not errors were found; those are learned from HasError.
int CRepairComId::CheckSimpleComId(int floorId, AcDbDatabase* db)
{
    Reset();
    m_iMode = 0;
    ZVERROR::PrintInfo(_T("comid检测开始(简洁模式),floorid=") + zvcommon::CStr(floorId), 1001,
                       ZVERROR::ErrorStyle_Begin);
    CheckComId(floorId, db);
    ZVERROR::PrintInfo(GetCheckInfo(), 0);
    CString strText;
    if (CAccessProject_ComParmsSet_ComIdTable().CheckTable(strText))
        ZVERROR::PrintInfo(_T("表comparmsset_comid 获取成功") + strText, 0);
    else
        ZVERROR::PrintInfo(_T("表comparmsset_comid 获取失败，") + strText, 0);
    ZVERROR::PrintInfo(_T("comid检测结束"), 1001, ZVERROR::ErrorStyle_End);
    return 1;
}

int CRepairComId::Analyse(int checkOnly)
{
    CProgressDlg_Control progress;
    // Nothing writes the components table during a check: one reading serves every floor.
    if (checkOnly)
        FillGjInfo();
    // A repair run reads the components table inside Analyse for every floor instead, because
    // repairs on one floor can add rows that the next floor has to see.
    for (int i = 0; i < m_aFloorId.length(); ++i)
    {
        const int floorId = m_aFloorId[i];
        int sideLoaded = 0;
        AcDbDatabase* db = CLogicDwg_Control::Instance()->GetDWGFileDataBase_FloorID(floorId, sideLoaded);
        CSideDataBaseHolder holder(db, db ? sideLoaded : 0);

        auto it = m_mapFloorName.find(floorId);
        progress.SetText(_T("正在检测第") + (it != m_mapFloorName.end() ? it->second : CString()) +
                         _T("层的comid"));
        // A floor whose drawing cannot be had is passed over, and the run goes on with the next
        // one.
        if (!db)
            continue;
        // Declared after the holder, so the document lock is released before the holder is
        // destroyed at the end of each round.
        AcAxDocLock docLock(db);
        if (checkOnly)
            DetectDrawing(floorId, db);
        else
            Analyse(floorId, db);
    }
    return 1;
}

// Checks and repairs one drawing in a single pass. Once the user has refused the repair, later
// calls return 0 at the top until Reset allows it again.
int CRepairComId::Analyse(int floorId, AcDbDatabase* db)
{
    ClearComponents();
    if (!m_bAllowRepair)
        return 0;
    AcDbObjectIdArray ids;
    AcDbObjectIdArray supports;
    // The ids are gathered before the first repair, so the walk over the blocks is finished when
    // entities start to change.
    GetCheckEntities(db, ids, &supports);
    FillGjInfo();
    // The lists live for one drawing: the components made in this pass for lost ids, and those
    // among them that still wait for a section.
    DrawingLists lists;
    for (const AcDbObjectId& id : ids)
    {
        GjInfo info;
        if (!ReadEntity(id, floorId, info))
            continue;
        // A blank name is filled before the comparison, so an entity whose support carries the
        // right name is not reported for its name.
        if (info.name.IsEmpty())
            info.name = GetComNameFromZZ(id);
        CString strText;
        int nCode = 0;
        if (CheckComId(db, info, strText, nCode))
            continue;
        // The question comes at the first wrong entity and only once: yes switches to mode 1, so
        // the following entities are repaired without asking. No leaves the loop before the entity
        // is recorded or changed.
        if (m_iMode == -1)
        {
            if (AfxMessageBox(_T("工程中部分构件属性存在异常现象,是否修复?(建议修复!)"),
                              MB_ICONQUESTION | MB_YESNO) == IDYES)
            {
                m_bAllowRepair = 1;
                m_iMode = 1;
            }
            else
            {
                m_bAllowRepair = 0;
                break;
            }
        }
        info.errorText = strText;
        info.errorCode = nCode;
        // The record has to be added before the repair, since RepairEntity writes its outcome into
        // the last record of m_arrError.
        m_arrError.Add(info);
        RepairEntity(id, info, lists);
    }
    // The supports come after the entities, because they are compared with beam names that the
    // repairs above may have changed.
    if (m_bAllowRepair)
        RefreshZZComId_DataBase(db, floorId, supports);
    if (!m_arrError.IsEmpty())
        SaveRepaired(floorId, db);
    return 1;
}

// Tries five ways in turn, from a plain name update to a new component. A way whose conditions are
// met normally ends the search even if its write fails, and the record then stays unrepaired; only
// a failed restoration from the removed rows goes on to the next way.
void CRepairComId::RepairEntity(AcDbObjectId id, const GjInfo& info, DrawingLists& lists)
{
    // The reference stays valid through the method because nothing here adds to m_arrError;
    // AddComponent grows a different array.
    GjInfo& record = m_arrError[m_arrError.GetSize() - 1];
    auto mark = [&record](LPCTSTR text, int comId)
    {
        record.repaired = 1;
        record.repairText = text;
        record.comId = comId;
    };
    auto takeOutPending = [&lists](int comId)
    {
        auto it = std::find(lists.pending.begin(), lists.pending.end(), comId);
        if (it != lists.pending.end())
            lists.pending.erase(it);
    };

    // 1: only the name differs and the shape agrees: the entity takes its component's name.
    if (info.errorCode == ERROR_NAME && IsShapeSame(id, info.comId))
    {
        if (SLPubFun::UpdateCustomEnt(id, 1))
            mark(_T("名称恢复为属性的值"), info.comId);
        return;
    }
    // 2: a component this pass made for the same lost id.
    for (const auto& pair : lists.remap)
    {
        // Equal lost ids are not enough, the type and the floor must agree too. If id 540 was
        // replaced by 900 for one entity, a second one with 540 takes 900 only when it has the
        // type and floor of component 900.
        if (pair.first != info.comId || !CheckComIdAttempt(info, pair.second))
            continue;
        if (SLPubFun::SetComIdToObjId(id, pair.second))
        {
            // Pending means that the entity for which the component was made could not supply its
            // section. The next entity that joins the component tries again, and a success ends
            // the waiting.
            const bool pending =
                std::find(lists.pending.begin(), lists.pending.end(), pair.second) != lists.pending.end();
            if (pending && RepairShape(id))
                takeOutPending(pair.second);
            mark(_T("comid从重建中恢复成功"), pair.second);
        }
        return;
    }
    // 3: the removed row of the id.
    if (!HasComId(info.comId) && RepairFromTable_ComponentDel(info))
    {
        // The row comes back under its old id, so the entity itself needs no change.
        mark(_T("comid从备份表中恢复成功"), info.comId);
        // With the row in the list again, later entities with this id are compared with it instead
        // of being treated as lost.
        AddComponent(info);
        return;
    }
    // 4: a component of the same name, type and floor, with the same shape.
    const int sameName = FindComIdFromName(info);
    if (sameName >= 0 && IsShapeSame(id, sameName))
    {
        if (SLPubFun::SetComIdToObjId(id, sameName))
            mark(_T("同名构件的comid恢复成功"), info.comId);
        return;
    }
    // 5: a new component, which takes its section from the entity.
    const int newId = CreateComIdFrom(info);
    // Without a new component the entity keeps its old id and its record stays unrepaired.
    if (newId < 0)
        return;
    lists.remap.emplace_back(info.comId, newId);
    if (!SLPubFun::SetComIdToObjId(id, newId))
        return;
    // The section is taken after the id was set on the entity. A failure here does not undo the
    // repair, it only leaves the component pending.
    if (!RepairShape(id))
        lists.pending.push_back(newId);
    mark(_T("comid重建成功"), newId);
    // The list has to learn the new row, because CheckComIdAttempt looks the id up there. Without
    // it the next entity with the same lost id would not be matched to this component.
    GjInfo row = info;
    row.comId = newId;
    AddComponent(row);
}

// Returns 0 for an entity that cannot be opened or that is a beam support, and the callers skip
// it.
int CRepairComId::ReadEntity(AcDbObjectId id, int floorId, GjInfo& info)
{
    TZvAcDbOpenAcTion<CZvAcEntity> openAction;
    CZvAcEntity* pEnt = nullptr;
    if (openAction.Open(pEnt, id, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
        return 0;
    // GetCheckEntities leaves out supports by their exact class; isKindOf also catches classes
    // derived from it.
    if (pEnt->isKindOf(CZvAcLiangZZ::desc()))
        return 0;
    // The fields are read while the entity is open.
    info.comId = pEnt->GetComId();
    info.comType = pEnt->GetComType();
    info.name = pEnt->GetName();
    info.floorId = floorId;
    pEnt->getAcDbHandle(info.handle);
    return 1;
}

void CRepairComId::SaveRepaired(int floorId, AcDbDatabase* db) const
{
    CString strPath;
    CFloorDwg_Control::Instance()->GetDWGFilePath_FloorID(floorId, strPath);
    const Acad::ErrorStatus es = db->saveAs(strPath, true, 29);
    if (es == Acad::eOk)
        return;
    const CString strText = _T("CRepairComId::Analyse::saveAs ") + strPath;
    SL_UIFunction::PrintCADError(strText, es);
    SL_UIFunction::PrintProjectLog(strText + _T(" ") + zvcommon::CStr((int)es));
}

// Restores the removed row of the entity's id if it is plainly the same component. Returns 0 when
// there is no such row or when it differs, and RepairEntity then goes on to its next way.
int CRepairComId::RepairFromTable_ComponentDel(const GjInfo& info) const
{
    CSQLDataSet* pRaw = nullptr;
    if (!CAccessProject_ComponentsDelTable().GetDataSet_ComID(info.comId, pRaw) || !pRaw)
        return 0;
    std::unique_ptr<CSQLDataSet> pSet(pRaw);
    if (pSet->GetRowCount() < 1)
        return 0;
    using Field = CProject_ComponentsTable::CFieldInfo;
    // A removed row carries its name with _del at the end, so an entity named KL1 matches KL1_del.
    // Type and floor must agree as well, since the id alone could bring back a different
    // component.
    if (pSet->GetAsInteger(Field::floorid, 1) != info.floorId ||
        pSet->GetAsInteger(Field::comtype, 1) != info.comType ||
        pSet->GetAsString(Field::comname, 1) != info.name + _T("_del"))
        return 0;
    return CAccessProject_ComponentsDelTable().CopyComponentsdelComIdToComponents(info.comId);
}

// The log line is written for a failed insertion too, with whatever id came back.
int CRepairComId::CreateComIdFrom(const GjInfo& info) const
{
    int newId = -1;
    const int inserted = CGJ_UIControl::Instance()->InsertGJ(info.comType, info.floorId, info.name, 1, newId);
    CString strText;
    strText.Format(_T("修正ComID失败:没有发现 FloorID:%d ComType:%d ComID:%d构件 插入新构件ComID%d"),
                   info.floorId, info.comType, info.comId, newId);
    SL_UIFunction::PrintProjectLog(strText);
    // An id that a failed insertion left behind names no component.
    return inserted == 1 ? newId : -1;
}

// Takes the name from the first support in the entity's group whose name is not blank. An entity
// without a group, or a group without such a support, gives an empty string.
CString CRepairComId::GetComNameFromZZ(AcDbObjectId id) const
{
    AcDbObjectId groupId;
    AcDbObjectIdArray members;
    if (!GroupFun::GetGroup(id, groupId) || !GroupFun::GetObjsInGroup(groupId, members))
        return CString();
    TZvAcDbOpenAcTion<CZvAcLiangZZ> openAction;
    for (const AcDbObjectId& member : members)
    {
        CZvAcLiangZZ* pSupport = nullptr;
        // Members of the group that are no supports fail to open as this class and are skipped
        // here.
        if (openAction.Open(pSupport, member, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
            continue;
        const CString strName = pSupport->GetName();
        openAction.Close();
        CStringArray words;
        ZvMfc::Fun::SplitCString(strName, _T(" "), words);
        // Runs backwards, so that removing a word does not shift those still to be looked at.
        for (INT_PTR i = words.GetSize() - 1; i >= 0; --i)
            if (words[i].IsEmpty())
                words.RemoveAt(i);
        if (words.IsEmpty())
            continue;
        // KL1(2) 300x600 gives KL1, the text before the bracket; KL1 300x600 has no bracket and
        // gives its first word, also KL1.
        const int bracket = strName.Find(_T('('));
        return bracket >= 0 ? strName.Left(bracket) : words[0];
    }
    return CString();
}

// Binds the supports to their beams and updates those whose name no longer agrees with the beam.
// The names are compared first, so supports that agree are not opened for writing.
void CRepairComId::RefreshZZComId_DataBase(AcDbDatabase*, int, const AcArray<AcDbObjectId>& supports)
{
    BindSupportsToBeams(
        supports,
        [this](AcDbObjectId support, AcDbObjectId beam)
        {
            CString strBeamName;
            SLPubFun::GetComName(beam, strBeamName);
            if (GetComNameFromZZ(support) == strBeamName)
                return;
            CZvAcLiangZZ* pSupport = nullptr;
            const Acad::ErrorStatus es = acdbOpenObject(pSupport, support, AcDb::kForWrite);
            if (es != Acad::eOk)
            {
                ReportSupportOpen(
                    _T("CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiangZZ::OpenForWrite"), es);
                return;
            }
            pSupport->UpdateFromDb(1);
            // The support has to be closed here, since an object left open for writing cannot be
            // opened by later code.
            pSupport->close();
        });
}

// The 1 says that the check ran, not that the drawing is in order. Errors are appended to
// m_arrError, so a caller that wants only this drawing's errors resets first.
int CRepairComId::CheckComId(int floorId, AcDbDatabase* db)
{
    FillGjInfo();
    DetectDrawing(floorId, db);
    return 1;
}

void CRepairComId::GetCheckEntities(AcDbDatabase* db, AcDbObjectIdArray& ids, AcDbObjectIdArray* supports)
{
    // One walk over every block's entities: the component entities, less the beam
    // supports and the three kinds that are not checked, in drawing order.
    ids.removeAll();
    if (supports)
        supports->removeAll();
    AcDbBlockTable* pBlocks = nullptr;
    // A null database or an unreadable block table leaves the lists empty, which the callers treat
    // as a drawing with nothing to check.
    if (!db || db->getBlockTable(pBlocks, AcDb::kForRead) != Acad::eOk)
        return;
    const AcDbObjectIdArray records = pBlocks->recordIds();
    pBlocks->close();
    AcRxClass* const excluded[] = {CZvAcLiangZZ::desc(), CZvAcWQWBX::desc(), CZvAcManPu::desc(),
                                   CZvAcBanJinArea::desc()};
    for (const AcDbObjectId& recordId : records)
    {
        AcDbBlockTableRecord* pRecord = nullptr;
        if (acdbOpenObject(pRecord, recordId, AcDb::kForRead) != Acad::eOk)
            continue;
        AcDbBlockTableRecordIterator* pRaw = nullptr;
        Acad::ErrorStatus es = pRecord->newIterator(pRaw);
        pRecord->close();
        if (es != Acad::eOk)
            continue;
        std::unique_ptr<AcDbBlockTableRecordIterator> pIter(pRaw);
        for (; !pIter->done(); pIter->step())
        {
            AcDbObjectId id;
            if (pIter->getEntityId(id) != Acad::eOk)
                continue;
            // The class is read from the id, so entities are sorted out without being opened.
            AcRxClass* cls = id.objectClass();
            if (!cls || !cls->isDerivedFrom(CZvAcEntity::desc()))
                continue;
            if (cls == excluded[0] && supports)
                supports->append(id);
            if (std::find(std::begin(excluded), std::end(excluded), cls) == std::end(excluded))
                ids.append(id);
        }
    }
}

// Only reads the drawing and appends what is wrong to m_arrError. The component list has to be
// filled beforehand, or entities with ids above the reserved ones would be reported as having no
// row.
void CRepairComId::DetectDrawing(int floorId, AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    GetCheckEntities(db, ids, nullptr);
    for (const AcDbObjectId& id : ids)
    {
        GjInfo info;
        if (!ReadEntity(id, floorId, info))
            continue;
        CString strText;
        int nCode = 0;
        if (!CheckComId(db, info, strText, nCode))
        {
            info.errorText = strText;
            info.errorCode = nCode;
            m_arrError.Add(info);
        }
    }
}

// The list and its two maps are cleared together, because the maps hold positions in the list.
void CRepairComId::ClearComponents()
{
    m_arrComponent.RemoveAll();
    m_mapFirstRow.clear();
    m_mapFirstRowNot301.clear();
}

void CRepairComId::FillGjInfo()
{
    ClearComponents();
    // The four fields of each row straight into the list: a set of every column of a great
    // many rows would be read only to be copied.
    CAccessProject_ComponentsTable().ForEachComponent(
        [this](int comId, int comType, int floorId, const CString& name)
        {
            GjInfo info;
            info.comId = comId;
            info.comType = comType;
            info.floorId = floorId;
            info.name = name;
            AddComponent(info);
        });
}

// Rows enter the list through here, so that both maps know each of them.
void CRepairComId::AddComponent(const GjInfo& row)
{
    IndexComponent(m_arrComponent.Add(row));
}

// emplace keeps an existing entry, so the first row of a repeated id wins. With id 540 at position
// 0 as type 301 and at position 1 as type 101, m_mapFirstRow gives 0 and m_mapFirstRowNot301 gives
// 1.
void CRepairComId::IndexComponent(INT_PTR pos)
{
    const GjInfo& row = m_arrComponent[pos];
    m_mapFirstRow.emplace(row.comId, pos);
    if (row.comType != kComTypeNotChecked)
        m_mapFirstRowNot301.emplace(row.comId, pos);
}

// Compares one entity with the component row of its id and returns 1 when they agree. A missing
// row ends the comparison; otherwise type, floor and name are all tested, and the code collects
// one bit for each difference. The texts are appended, so the caller passes an empty string.
int CRepairComId::CheckComId(AcDbDatabase* db, const GjInfo& info, CString& text, int& code) const
{
    if (info.comType == kComTypeNotChecked || info.comId <= kReservedComIdMax)
        return 1;
    code = 0;
    auto it = m_mapFirstRowNot301.find(info.comId);
    if (it == m_mapFirstRowNot301.end())
    {
        code |= ERROR_NO_ROW;
        text = _T("找不到comid=") + zvcommon::CStr(info.comId);
        return 0;
    }
    const GjInfo& row = m_arrComponent[it->second];
    if (row.comType != info.comType)
    {
        text += _T("comtype不对应:") + zvcommon::CStr(info.comType) + _T("->") + zvcommon::CStr(row.comType);
        code |= ERROR_TYPE;
    }
    if (row.floorId != info.floorId)
    {
        text += _T("floorid不对应:") + zvcommon::CStr(info.floorId) + _T("->") + zvcommon::CStr(row.floorId);
        code |= ERROR_FLOOR;
    }
    if (row.name != info.name)
    {
        text += _T("名称不对应:") + info.name + _T("->") + row.name;
        code |= ERROR_NAME;
    }
    return code == 0 ? 1 : 0;
}

int CRepairComId::CheckComId(AcDbDatabase* db, const GjInfo& info) const
{
    CString strText;
    int nCode = 0;
    return CheckComId(db, info, strText, nCode);
}

// The name is not compared. An id that is not in the list gives 0, so a new component can be
// matched only after AddComponent.
int CRepairComId::CheckComIdAttempt(const GjInfo& info, int comId) const
{
    auto it = m_mapFirstRow.find(comId);
    if (it == m_mapFirstRow.end())
        return 0;
    const GjInfo& row = m_arrComponent[it->second];
    return row.comType == info.comType && row.floorId == info.floorId ? 1 : 0;
}

// The first row that agrees in name, type and floor wins, and rows added during the current pass
// are searched too. Gives -1 when none agrees.
int CRepairComId::FindComIdFromName(const GjInfo& info) const
{
    for (INT_PTR i = 0; i < m_arrComponent.GetSize(); ++i)
    {
        const GjInfo& row = m_arrComponent[i];
        if (row.name == info.name && row.comType == info.comType && row.floorId == info.floorId)
            return row.comId;
    }
    return -1;
}

// Counts rows of every type, unlike CheckComId. An id whose only row has type 301 is missing for
// the check but taken here, so RepairEntity does not restore a removed row onto it.
int CRepairComId::HasComId(int comId) const
{
    return m_mapFirstRow.count(comId) ? 1 : 0;
}

void CRepairComId::GetErrorRepaired(CArray<GjInfo>& out) const
{
    out.RemoveAll();
    for (INT_PTR i = 0; i < m_arrError.GetSize(); ++i)
        if (m_arrError[i].repaired)
            out.Add(m_arrError[i]);
}

// The text ends with a comma because ShowResult appends the number of repairs to it.
CString CRepairComId::GetCheckInfo() const
{
    return _T("共检测出:") + zvcommon::CStr((int)m_arrError.GetSize()) + _T("个错误,");
}

// The text is left untouched when there is no error.
int CRepairComId::HasError(CString& text) const
{
    if (m_arrError.IsEmpty())
        return 0;
    text = GetCheckInfo();
    return 1;
}

int CRepairComId::ShowResult()
{
    // The mode is still -1 only if no error came up or the user refused, and then nothing is
    // shown. A run the user started has mode 0 or 1 and shows its result even without errors.
    if (m_iMode == -1 && (!m_bAllowRepair || m_arrError.IsEmpty()))
        return 0;

    for (INT_PTR i = 0; i < m_arrError.GetSize(); ++i)
    {
        const GjInfo& info = m_arrError[i];
        CString strHandle;
        ZvFun::cad::Handle2Str(info.handle, strHandle);
        CString strLine = _T("floorid=") + zvcommon::CStr(info.floorId) + _T(",句柄=") + strHandle +
                          _T(",comtype=") + zvcommon::CStr(info.comType) + _T(",错误信息:") +
                          info.GetGjInfoText();
        SL_UIFunction::PrintCADError(strLine, kErrorLineStatus);
        SL_UIFunction::PrintProjectLog(strLine);
    }
    CArray<GjInfo> arrRepaired;
    GetErrorRepaired(arrRepaired);
    ZVERROR::PrintInfo(
        GetCheckInfo() + _T("修复:") + zvcommon::CStr((int)arrRepaired.GetSize()) + _T("个错误,"), 0);

    CModuleResourceScope resources;
    // A dialog whose window the host has destroyed is made again.
    if (m_pDlgRepairResult && !::IsWindow(m_pDlgRepairResult->m_hWnd))
    {
        delete m_pDlgRepairResult;
        m_pDlgRepairResult = nullptr;
    }
    if (!m_pDlgRepairResult)
    {
        m_pDlgRepairResult = new CDlgRepairResult(NULL);
        if (!m_pDlgRepairResult->Create(IDD_DIALOG_REPAIRRESULT, NULL))
        {
            delete m_pDlgRepairResult;
            m_pDlgRepairResult = nullptr;
            return 0;
        }
    }
    // The records are handed over only now, as filling the list needs the created window.
    m_pDlgRepairResult->SetGjInfoArray(m_arrError);
    m_pDlgRepairResult->CenterWindow();
    m_pDlgRepairResult->EnableWindow(TRUE);
    m_pDlgRepairResult->ShowWindow(SW_SHOWNORMAL);
    return 1;
}

// Closes and deletes the shared dialog; a call without one does nothing, and a later ShowResult
// can create a new one.
void CRepairComId::ReleaseDlg()
{
    if (!m_pDlgRepairResult)
        return;
    if (::IsWindow(m_pDlgRepairResult->m_hWnd))
    {
        m_pDlgRepairResult->SendMessage(WM_CLOSE);
        // Closing a modeless dialog may merely hide it, so a window that is still there is
        // destroyed before its object is deleted.
        if (::IsWindow(m_pDlgRepairResult->m_hWnd))
            m_pDlgRepairResult->DestroyWindow();
    }
    // Deleted even when its window is gone already: the object would be lost otherwise.
    delete m_pDlgRepairResult;
    // The null tells ShowResult to create a new dialog instead of using the deleted one.
    m_pDlgRepairResult = nullptr;
}
