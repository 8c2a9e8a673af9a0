// The component-id check: the entities of floor drawings against the components table,
// with the floor choice, the logs and the result dialog.
#include "CRepairComId.h"
#include "CDialog_Choose_Floor.h"
#include "FloorDwg_Control/SideDataBase.h"
#include "ModuleGlobals.h"
#include "SL_UIFunction.h"
#include "TZvAcDbOpenAcTion.h"
#include "repair/CDlgRepairResult.h"
#include "repair/FloorNames.h"
#include "resource.h"

#include "CadBase/ZvFunCad.h"
#include "CommonBase/zvcommon.h"
#include "CustomEntities/CZvAcEntity.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProgressDlg_Control.h"
#include "LogicKernel/CLogicDwg_Control.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_ComParmsSet_ComIdTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>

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

void CRepairComId::Reset()
{
    m_iMode = -1;
    m_bAllowRepair = 1;
    m_arrComponent.RemoveAll();
    m_mapFirstRow.clear();
    m_mapFirstRowNot301.clear();
    m_arrError.RemoveAll();
    m_aFloorId.removeAll();
}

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
    for (int i = 0; i < m_aFloorId.length(); ++i)
    {
        const int floorId = m_aFloorId[i];
        int sideLoaded = 0;
        AcDbDatabase* db = CLogicDwg_Control::Instance()->GetDWGFileDataBase_FloorID(floorId, sideLoaded);
        CSideDataBaseHolder holder(db, db ? sideLoaded : 0);

        auto it = m_mapFloorName.find(floorId);
        progress.SetText(_T("正在检测第") + (it != m_mapFloorName.end() ? it->second : CString()) +
                         _T("层的comid"));
        if (!db)
            continue;
        AcAxDocLock docLock(db);
        if (checkOnly)
            DetectDrawing(floorId, db);
        else
            Analyse(floorId, db);
    }
    return 1;
}

int CRepairComId::Analyse(int floorId, AcDbDatabase* db)
{
    m_arrComponent.RemoveAll();
    if (!m_bAllowRepair)
        return 0;
    FillGjInfo();
    // No repair rule applies here: the drawing's errors are detected and listed, and the
    // drawing is left as it is.
    DetectDrawing(floorId, db);
    return 1;
}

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

void CRepairComId::DetectDrawing(int floorId, AcDbDatabase* db)
{
    AcDbObjectIdArray ids;
    GetCheckEntities(db, ids, nullptr);
    TZvAcDbOpenAcTion<CZvAcEntity> openAction;
    for (const AcDbObjectId& id : ids)
    {
        CZvAcEntity* pEnt = nullptr;
        if (openAction.Open(pEnt, id, AcDb::kForRead, false, _T(""), 0) != Acad::eOk)
            continue;
        if (pEnt->isKindOf(CZvAcLiangZZ::desc()))
        {
            openAction.Close();
            continue;
        }
        // The fields are read while the entity is open.
        GjInfo info;
        info.comId = pEnt->GetComId();
        info.comType = pEnt->GetComType();
        info.name = pEnt->GetName();
        info.floorId = floorId;
        pEnt->getAcDbHandle(info.handle);
        openAction.Close();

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

void CRepairComId::FillGjInfo()
{
    m_arrComponent.RemoveAll();
    m_mapFirstRow.clear();
    m_mapFirstRowNot301.clear();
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

void CRepairComId::AddComponent(const GjInfo& row)
{
    IndexComponent(m_arrComponent.Add(row));
}

void CRepairComId::IndexComponent(INT_PTR pos)
{
    const GjInfo& row = m_arrComponent[pos];
    m_mapFirstRow.emplace(row.comId, pos);
    if (row.comType != kComTypeNotChecked)
        m_mapFirstRowNot301.emplace(row.comId, pos);
}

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

int CRepairComId::CheckComIdAttempt(const GjInfo& info, int comId) const
{
    auto it = m_mapFirstRow.find(comId);
    if (it == m_mapFirstRow.end())
        return 0;
    const GjInfo& row = m_arrComponent[it->second];
    return row.comType == info.comType && row.floorId == info.floorId ? 1 : 0;
}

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

CString CRepairComId::GetCheckInfo() const
{
    return _T("共检测出:") + zvcommon::CStr((int)m_arrError.GetSize()) + _T("个错误,");
}

int CRepairComId::HasError(CString& text) const
{
    if (m_arrError.IsEmpty())
        return 0;
    text = GetCheckInfo();
    return 1;
}

int CRepairComId::ShowResult()
{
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
    m_pDlgRepairResult->SetGjInfoArray(m_arrError);
    m_pDlgRepairResult->CenterWindow();
    m_pDlgRepairResult->EnableWindow(TRUE);
    m_pDlgRepairResult->ShowWindow(SW_SHOWNORMAL);
    return 1;
}

void CRepairComId::ReleaseDlg()
{
    if (!m_pDlgRepairResult)
        return;
    if (::IsWindow(m_pDlgRepairResult->m_hWnd))
    {
        m_pDlgRepairResult->SendMessage(WM_CLOSE);
        if (::IsWindow(m_pDlgRepairResult->m_hWnd))
            m_pDlgRepairResult->DestroyWindow();
    }
    // Deleted even when its window is gone already: the object would be lost otherwise.
    delete m_pDlgRepairResult;
    m_pDlgRepairResult = nullptr;
}
