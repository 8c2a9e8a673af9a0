// The floor-drawing manager's saves, the databases of floor drawings whether or not they
// are open in the editor, and the floor batch update.
#include "CAxisHideCtrl.h"
#include "CCAD_UIWinhook.h"
#include "CFloorDwg_Control.h"
#include "CRepairComId.h"
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "FloorDwg_Control/SideDataBase.h"
#include "SL_UIFunction.h"
#include "TZvAcDbOpenAcTion.h"

#include "CadBase/CDocLock.h"
#include "CadBase/CGUtilDb.h"
#include "CadBase/ZvFunCad.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProgressDlg_Control.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/CKckjCacheCtrl.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CSLComponentManager.h"

#include <memory>
#include <optional>

namespace
{
// Saves floor drawings, supplies their databases and redraws a chosen set of floors in a batch. A
// database comes from the open document if there is one, and is otherwise read from the file; a
// flag returned with it tells the caller who owns it. The batch depends on update info stored
// beforehand, in which the list of floor ids and the list of floor records match by position. For
// each listed floor it opens the drawing, makes sure that it is the current one, redraws by
// component id and saves before moving on.
void SaveFailed()
{
    UIFunction::ZVMessageBox(_T("Save File Error"), _T(""), 0);
}

// Saves a database to its drawing file with backup, in the module's drawing version; a
// failure is logged with the host's status. The file keeps its old content then.
bool SaveDataBase(AcDbDatabase* db, const CString& path, LPCTSTR caller)
{
    Acad::ErrorStatus es = db->saveAs(path, true, kFloorDwgVersion, nullptr);
    if (es == Acad::eOk)
        return true;
    SL_UIFunction::PrintCADError(CString(caller) + _T(" 保存失败:") + path, es);
    return false;
}

// The current document saved as a floor drawing and its component ids checked: what
// SaveAllDWGFile does once a floor is current. The all-floors drawing is not saved.
int SaveCurrentDrawing(int openForMDI)
{
    // Both handlers fall through to the message and the 0 at the end, so an exception is reported
    // like a failed save.
    try
    {
        AcApDocument* doc = acDocManager->curDocument();
        if (!doc)
            return 0;
        CString strFileName = doc->fileName();
        // A document without a file name has no target to save to; 0 is returned without a
        // message.
        if (strFileName.IsEmpty())
            return 0;
        if (CAccessProject_FloorTable::CheckIsAllFloorDWG(strFileName))
            return 1;

        AcAxDocLock docLock;
        AcDbDatabase* db = doc->database();
        // With several documents the host saves through automation; otherwise the database is
        // written straight to the document's own file name.
        bool bSaved = openForMDI ? SaveDocByAutomation(doc) != 0
                                 : SaveDataBase(db, strFileName, _T("CFloorDwg_Control::SaveAllDWGFile"));
        if (!bSaved)
        {
            SaveFailed();
            return 0;
        }

        int floorId = CSLComponentManager::Instance()->GetCurFloorID();
        CString strName = strFileName;
        int cut = strName.ReverseFind(_T('\\'));
        // Cuts the folder off for the lookup: in C:\dwg\F3.dwg the last backslash is at 6 and
        // Mid(7) gives F3.dwg. A name without a backslash stays whole.
        if (cut >= 0)
            strName = strName.Mid(cut + 1);
        // The ids are checked only when the lookup by drawing name succeeds; a drawing that
        // belongs to no floor is saved and still returns 1.
        if (CAccessProject_FloorTable().GetFloorIdByFloorDwg(floorId, strName))
        {
            CRepairComId repair;
            repair.CheckSimpleComId(floorId, db);
        }
        return 1;
    }
    catch (CException* e)
    {
        // MFC exceptions caught by pointer must be released with Delete, or they leak.
        e->Delete();
    }
    catch (...)
    {
    }
    SaveFailed();
    return 0;
}

// The position of the first occurrence of id, or -1.
INT_PTR FindFloor(const CUIntArray& ids, UINT id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (ids[i] == id)
            return i;
    return -1;
}
} // namespace

void CFloorDwg_Control::SaveCurDocument()
{
    if (AcApDocument* doc = acDocManager->curDocument())
        SaveDocByAutomation(doc);
}

int CFloorDwg_Control::SaveAllDWGFile()
{
    // No current floor counts as success with nothing to save, so a return of 1 does not prove
    // that a file was written.
    if (CSLComponentManager::Instance()->GetCurFloorID() == FLOOR_ID_NONE)
        return 1;
    return SaveCurrentDrawing(m_bOpenForMDI);
}

int CFloorDwg_Control::ZSSaveAllDWGFile()
{
    try
    {
        AcAxDocLock docLock;
        int bAllSaved = 1;
        std::unique_ptr<AcApDocumentIterator> pIter(acDocManager->newAcApDocumentIterator());
        for (; !pIter->done(); pIter->step())
        {
            AcApDocument* doc = pIter->document();
            // A failed document does not stop the loop. Each failure is logged by SaveDataBase,
            // and the user sees a single message after the last document.
            if (!SaveDataBase(doc->database(), doc->fileName(), _T("CFloorDwg_Control::ZSSaveAllDWGFile")))
                bAllSaved = 0;
        }
        if (!bAllSaved)
            SaveFailed();
        return bAllSaved;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    SaveFailed();
    return 0;
}

// On success sideLoaded decides ownership: 0 means the database belongs to an open document and
// must not be deleted, 1 means it was created here and the caller has to free it. On null the flag
// is not written.
AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase(CString path, int& sideLoaded)
{
    CString strUpper = path;
    // Open documents are matched on upper-case names, so a difference in case does not cause a
    // second load of a drawing that is already open.
    strUpper.MakeUpper();
    CString strOpenDocs;
    {
        std::unique_ptr<AcApDocumentIterator> pIter(acDocManager->newAcApDocumentIterator());
        for (; !pIter->done(); pIter->step())
        {
            AcApDocument* doc = pIter->document();
            CString strDoc = doc->fileName();
            strDoc.MakeUpper();
            // Collects the names of the open documents for the failure messages below; it has no
            // part in the match.
            strOpenDocs += strDoc + _T(" ");
            if (MatchDocName(doc, strUpper))
            {
                sideLoaded = 0;
                return doc->database();
            }
        }
    }

    // Declared outside the block because the messages need it after the block has ended the
    // DEMANDLOAD scope and freed the database that could not be read.
    Acad::ErrorStatus es;
    {
        CHostVarScope demandLoad(_T("DEMANDLOAD"), 2);
        // readDwgFile needs an empty database, hence false for the default drawing; true keeps it
        // apart from any document. Until release the pointer frees it on every failing path.
        auto db = std::make_unique<AcDbDatabase>(false, true);
        // The caller's spelling: the file system need not fold case.
        es = db->readDwgFile(path, _SH_DENYNO, false, nullptr);
        if (es == Acad::eOk)
        {
            sideLoaded = 1;
            return db.release();
        }
    }
    LogDwgReadRefused(path, es);
    SL_UIFunction::sendErrorMsg(strOpenDocs, (unsigned long)es);
    UIFunction::ZVMessageBox(strOpenDocs, _T(""), 0);
    CString strText = _T("图纸：") + path + _T("被其它程序使用");
    UIFunction::ZVMessageBox(strText, _T(""), 0);
    SL_UIFunction::sendErrorMsg(strText, (unsigned long)es);
    return nullptr;
}

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase_FloorID(int floorId, int& sideLoaded)
{
    CString strPath;
    if (!GetDWGFilePath_FloorID(floorId, strPath))
        return nullptr;
    return GetDWGFileDataBase(strPath, sideLoaded);
}

// Takes a deep copy, so the caller may change or free its info afterwards. The manager owns the
// copy and frees it at the next call.
void CFloorDwg_Control::SetUpdataAllFloorInfo(CUpdataInfo& info)
{
    auto pCopy = std::make_unique<CUpdataInfo>();
    pCopy->m_bUpdateFromDb = info.m_bUpdateFromDb;
    pCopy->m_arrFloorId.Append(info.m_arrFloorId);
    for (INT_PTR i = 0; i < info.m_arrFloorInfo.GetSize(); ++i)
    {
        CUpdataFloorInfo record;
        record.m_arrComId1.Append(info.m_arrFloorInfo[i].m_arrComId1);
        record.m_arrComId2.Append(info.m_arrFloorInfo[i].m_arrComId2);
        pCopy->m_arrFloorInfo.Add(record);
    }
    // The old info goes only after the new copy is complete. An exception while copying leaves the
    // old one in place, and passing the held info itself still copies live data.
    delete m_pUpdataInfo;
    m_pUpdataInfo = pCopy.release();
}

void CFloorDwg_Control::UpdataAllFloorDwgFile()
{
    SL_UIFunction::ChangeCursorCtl cursor(SL_UIFunction::CURSOR_WAIT);
    CCAD_UIWinhook winHook;
    CCAD_UIWinhook::m_bEnableMiddelButton = 0;

    CString strStartFile;
    if (AcApDocument* doc = acDocManager->curDocument())
        strStartFile = doc->fileName();

    // Marks progress for the error line at the end: 1 is preparation, 2 the search and opening of
    // floors, 3 the redraw and save, 4 the closing of drawings.
    CString strStep = _T("1");
    try
    {
        // The progress window opens once the axis grid is gone and closes after it is back.
        std::optional<CProgressDlg_Control> progress;
        CAxisHideCtrl axisHide;
        std::unique_ptr<CProject_FloorTable> pFloors(CAccessProject_FloorTable().GetDataSet());
        if (!pFloors)
            return;
        progress.emplace();

        strStep = _T("2");
        for (int row = 1; row <= pFloors->GetRowCount(); ++row)
        {
            const int floorId = pFloors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
            const CString strFloorName = pFloors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, row);
            // No update info is an empty floor list; a floor without its record has nothing to redraw.
            INT_PTR pos = m_pUpdataInfo ? FindFloor(m_pUpdataInfo->m_arrFloorId, (UINT)floorId) : -1;
            // The position found in the id list is used as index into the records. With ids 4, 7,
            // 9 floor 7 has position 1 and uses record 1; if there is only one record, it is
            // skipped.
            if (pos < 0 || pos >= m_pUpdataInfo->m_arrFloorInfo.GetSize())
                continue;

            CString strText;
            strText.Format(_T("正在更新%s层"), strFloorName.GetString());
            progress->SetText(strText);

            CString strPath;
            if (!GetDWGFilePath_FloorID(floorId, strPath) || !OpenDwgFile(strPath, 1))
                continue;
            // An open handed to the host has not happened yet: the current drawing is
            // another floor's and must be neither redrawn nor saved as this one.
            if (!SetActiveDocManager(strPath))
            {
                ZVERROR::PrintInfo(_T("CFloorDwg_Control::UpdataAllFloorDwgFile 图纸未打开:") + strPath,
                                   1001);
                continue;
            }
            strStep = _T("3");
            UpdataDwgFile(m_pUpdataInfo->m_arrFloorInfo[pos]);
            // Saved even when no floor is current, where SaveAllDWGFile saves nothing: the
            // next floor's open would drop the redraw.
            SaveCurrentDrawing(m_bOpenForMDI);
            // Back to 2, so that an error while opening the next floor is not logged as a failed
            // redraw.
            strStep = _T("2");
        }
        pFloors.reset();

        strStep = _T("4");
        CloseOtherDwgFile(strStartFile, 1);
        return;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    SL_UIFunction::sendErrorMsg(CString(_T("CFloorDwg_Control::UpdataAllFloorDwgFile Error ")) + strStep,
                                1000);
}

// Updates the current drawing in two passes, first the ids of m_arrComId1 and then those of
// m_arrComId2. The lock and the cache object span both passes.
void CFloorDwg_Control::UpdataDwgFile(CUpdataFloorInfo& info)
{
    ZvCls::cad::CDocLock docLock(nullptr);
    CKckjCacheCtrl cache;
    AcGeIntArray arrComId;
    ZvFun::UIntToAcGeIntArray(info.m_arrComId1, arrComId);
    SLPubFun::UpDateByComId(arrComId, -1);
    ZvFun::UIntToAcGeIntArray(info.m_arrComId2, arrComId);
    SLPubFun::UpDateByComId(arrComId, -1);
}

// Returns 0 if at least one side-loaded drawing could not be saved; the remaining floors are still
// handled. Floors without a path or a database are skipped and do not affect the result.
int CFloorDwg_Control::ClearAll3DRelation_FloorIDs(CUIntArray& floorIds)
{
    AcAxDocLock docLock;
    int bAllSaved = 1;
    for (INT_PTR i = 0; i < floorIds.GetSize(); ++i)
    {
        CString strPath;
        if (!GetDWGFilePath_FloorID((int)floorIds[i], strPath))
            continue;
        int sideLoaded = 0;
        AcDbDatabase* db = GetDWGFileDataBase(strPath, sideLoaded);
        if (!db)
            continue;
        CSideDataBaseHolder holder(db, sideLoaded);
        ClearDataBase_All3DRelation(db);
        // Only a database read from file is written back here. One that belongs to an open
        // document stays with that document, whose own save writes it.
        if (sideLoaded && !SaveDataBase(db, strPath, _T("CFloorDwg_Control::ClearAll3DRelation_FloorIDs")))
            bAllSaved = 0;
    }
    return bAllSaved;
}

// Returns 0 only when there is no model-space iterator; entities that cannot be opened for write
// are skipped and do not change the result.
int CFloorDwg_Control::ClearDataBase_All3DRelation(AcDbDatabase* db)
{
    std::unique_ptr<AcDbBlockTableRecordIterator> pIter(CGUtilDb::GetModelSpaceRecordIterator(db));
    if (!pIter)
        return 0;
    TZvAcDbOpenAcTion<AcDbEntity> openAction;
    for (; !pIter->done(); pIter->step())
    {
        AcDbObjectId id;
        if (pIter->getEntityId(id) != Acad::eOk || !id.isValid())
            continue;
        AcDbEntity* pEnt = nullptr;
        if (openAction.Open(pEnt, id, AcDb::kForWrite, false, _T(""), 0) != Acad::eOk)
            continue;
        std::unique_ptr<ACHAR[]> layer(pEnt->layer());
        if (layer && *layer.get())
        {
            CAccessProject_LayerInfoTable::CLayerInfo info;
            CAccessProject_LayerInfoTable().GetLayerInfo(layer.get(), info);
        }
        // Closed before the next step because the same open action serves every entity of the
        // loop.
        openAction.Close();
    }
    return 1;
}

// Copying floor drawings is done elsewhere in the application; these stay for its callers.
void CFloorDwg_Control::CopyAllFloorDwgFile() {}
void CFloorDwg_Control::CopyDwgFile() {}
