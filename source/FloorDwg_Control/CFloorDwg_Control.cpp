// The floor-drawing manager: open modes, the floor drawing path, the drawing-name
// match, opening, switching and closing floor drawings, the deferred open.
#include "CFloorDwg_Control.h"
#include "FloorDwg_Control/FloorDocFunctions.h"
#include "SL_UIFunction.h"

#include "CadBase/CErrLog.h"
#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/UIFunction.h"
#include "LogicData/ZvConfig.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AdsDefs.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "UtilityOps/CTiming.h"

#include <cwchar>
#include <memory>
#include <vector>
#include "shell/TZvSingleton.inl"

template class TZvSingleton<CFloorDwg_Control>;

int CFloorDwg_Control::m_iLastError = 0;

namespace
{
void Trace(const CString& text)
{
    ZVERROR::PrintInfo(text, 1001);
}

} // namespace

CFloorDwg_Control::CFloorDwg_Control()
    : m_pUpdataInfo(nullptr), m_bAsyOpenDoc(0), m_pLastChildWnd(nullptr), m_bOpenForMDI(0)
{
    bool bOpenForMDI = ZvConfig::Instance()->GetValueB(_T("Debug"), _T("bOpenForMDI"), false);
    m_bOpenForMDI = bOpenForMDI ? 1 : 0;
    SetHostIntVar(_T("SDI"), bOpenForMDI ? 0 : 1);
}

CFloorDwg_Control::~CFloorDwg_Control()
{
    delete m_pUpdataInfo;
    m_pUpdataInfo = nullptr;
    m_arrCopyFloorId.RemoveAll();
    m_arrCopyDwgFloorId.RemoveAll();
}

int CFloorDwg_Control::GetLastError()
{
    return m_iLastError;
}
void CFloorDwg_Control::RemoveLastError()
{
    m_iLastError = 0;
}

int CFloorDwg_Control::GetDWGFilePath_FloorID(int floorId, CString& path)
{
    CString strName;
    if (!CAccessProject_FloorTable().GetFloorDwgName(floorId, strName) || strName.IsEmpty())
        return 0;
    // The name comes from the project database: it may only name a file of the folder.
    if (!CProjectFolder::IsPlainFileName(strName))
    {
        SL_UIFunction::sendErrorMsg(CString(_T("CFloorDwg_Control::GetDWGFilePath_FloorID 楼层")) +
                                        zvcommon::CStr(floorId) + _T("的图纸名称不是文件名:") + strName,
                                    1000);
        return 0;
    }
    path = CConnectManager::Instance()->GetFileDir(0) + _T("\\") + strName;
    return 1;
}

int CFloorDwg_Control::OpenDWGFile_FloorID(int floorId, int activate)
{
    CString strPath;
    if (!GetDWGFilePath_FloorID(floorId, strPath))
        return 0;
    return OpenDwgFile(strPath, activate);
}

int CFloorDwg_Control::CloseOtherFloor_DWG(int floorId, int activate)
{
    CString strPath;
    if (!GetDWGFilePath_FloorID(floorId, strPath))
        return 0;
    return CloseOtherDwgFile(strPath, activate);
}

int CFloorDwg_Control::SearchDwgFile(CString name)
{
    return FindDoc(name) ? 1 : 0;
}

AcApDocument* CFloorDwg_Control::SetActiveDocManager(CString name)
{
    AcApDocument* doc = FindDoc(name);
    if (!doc)
        return nullptr;
    // Unlock only a lock of our own: another holder's lock must stay.
    bool bLocked = acDocManager->lockDocument(doc, AcAp::kWrite, nullptr, nullptr, true) == Acad::eOk;
    if (!bLocked)
        SL_UIFunction::sendErrorMsg(_T("lock文档失败"), 1000);
    acDocManager->activateDocument(doc);
    if (bLocked)
        acDocManager->unlockDocument(doc);
    return doc;
}

void CFloorDwg_Control::SetCurDocCloseButtonEnable()
{
    CMDIFrameWnd* pMainFrame = acedGetAcadFrame();
    if (!pMainFrame)
        return;
    CFrameWnd* pFrame = pMainFrame->GetActiveFrame();
    if (!pFrame)
        return;
    pFrame->ShowWindow(SW_SHOWMAXIMIZED);
    if (CMenu* pMenu = pFrame->GetSystemMenu(FALSE))
        pMenu->RemoveMenu(SC_CLOSE, MF_BYCOMMAND);
}

int CFloorDwg_Control::SetCurDWGActiveModelSpace()
{
    AcApDocument* doc = acDocManager->curDocument();
    return doc ? SetDocModelSpace(doc) : 0;
}

int CFloorDwg_Control::OpenDwgFile(CString path, int activate)
{
    Trace(_T("OpenDwgFileA"));
    CProjectConnectTransaction transaction;
    if (!ZvMfc::Fun::CheckFile(path))
        return 0;
    Trace(_T("OpenDwgFileB"));

    if (SearchDwgFile(path))
    {
        if (activate)
            SetActiveDocManager(path);
        return 1;
    }

    if (m_bOpenForMDI)
    {
        CHostVarScope proxyNotice(_T("PROXYNOTICE"), 0);
        acDocManager->sendModelessInterrupt(acDocManager->curDocument());
        if (acDocManager->isApplicationContext())
        {
            CTiming timing(_T("CFloorDwg_Control::OpenDwgFile::Open"), true, _T("CFloorDwg_Control"), false);
            Trace(_T("appContextOpenDocument 打开A:") + path);
            Acad::ErrorStatus es = acDocManager->appContextOpenDocument(path);
            if (es != Acad::eOk)
            {
                if (es != Acad::eNotApplicable)
                    LogDwgReadRefused(path, es);
                CString strMsg;
                strMsg.Format(_T("新建错误:%d"), (int)es);
                AfxMessageBox(strMsg, MB_OK);
                m_iLastError = 3;
                proxyNotice.Restore();
                return 0;
            }
            SetCurDocCloseButtonEnable();
        }
        else
        {
            // The host opens documents only in application context: hand the open over.
            m_bAsyOpenDoc = 1;
            Trace(_T("executeInApplicationContext 异步打开:") + path);
            ZvCls::oth::CErrLog::Instance()->PrintCmdMsg(path);
            ZvCls::oth::CErrLog::Instance()->PrintCurCmdMsg(path);
            wchar_t* pathCopy = new wchar_t[path.GetLength() + 1];
            std::wmemcpy(pathCopy, path.GetString(), (size_t)path.GetLength() + 1);
            acDocManager->executeInApplicationContext(OpenFloorDoc, pathCopy);
        }
        if (activate)
        {
            // A deferred open has no document yet: nothing to switch to model space.
            if (AcApDocument* doc = SetActiveDocManager(path))
                SetDocModelSpace(doc);
        }
        proxyNotice.Restore();
    }
    else
    {
        Trace(_T("acedSyncFileOpen:") + path);
        // A drawing whose save failed is not replaced: its changes would be lost.
        AcApDocument* pCurDoc = acDocManager->curDocument();
        const bool bHasFile = pCurDoc && *pCurDoc->fileName();
        if (!SaveAllDWGFile() && bHasFile)
            return 0;
        if (AcApDocument* doc = acDocManager->curDocument())
            acdbSetDbmod(doc->database(), 0);
        if (Acad::ErrorStatus es = acedSyncFileOpen(path); es != Acad::eOk)
        {
            LogDwgReadRefused(path, es);
            UIFunction::ZVMessageBox(_T("打开失败!"), _T(""), 0);
            // The current document is still the drawing that was open before.
            return 0;
        }
    }
    return 1;
}

void CFloorDwg_Control::OpenFloorDoc(void* pathCopy)
{
    wchar_t* pPath = static_cast<wchar_t*>(pathCopy);
    CString strPath = pPath;
    CFloorDwg_Control* self = Instance();

    AcApDocument* pPrevDoc = acDocManager->curDocument();
    if (pPrevDoc && strPath == pPrevDoc->fileName())
    {
        self->m_bAsyOpenDoc = 0;
        m_iLastError = 0;
        delete[] pPath;
        return;
    }

    if (!acDocManager->isApplicationContext())
    {
        // Nothing was opened: a caller must not take the current drawing for this one.
        m_iLastError = 1;
        Trace(_T("\nERROR To Open Doc!\n"));
    }
    else
    {
        Trace(_T("appContextOpenDocument 打开文件:") + strPath);
        Acad::ErrorStatus es;
        {
            CHostVarScope proxyNotice(_T("PROXYNOTICE"), 0);
            es = acDocManager->appContextOpenDocument(strPath);
        }
        self->SetCurDocCloseButtonEnable();
        if (es == Acad::eNotApplicable)
        {
            UIFunction::ZVMessageBox(_T("请把单文档兼容模式关闭! 打开文档出错"), _T(""), 0);
            m_iLastError = 1;
        }
        else if (es == Acad::eFileNotFound)
        {
            LogDwgReadRefused(strPath, es);
            m_iLastError = 1;
            CString strMsg;
            strMsg.Format(_T("楼层Dwg不存在,%s"), strPath.GetString());
            Trace(strMsg);
        }
        else if (es != Acad::eOk)
        {
            LogDwgReadRefused(strPath, es);
            UIFunction::ZVMessageBox(_T("未知错误! 打开文档出错"), _T(""), 0);
            m_iLastError = 1;
        }
        else
        {
            m_iLastError = 0;
            Trace(_T("appContextOpenDocument 打开文件成功:") + strPath);
            self->SetActiveDocManager(strPath);
            if (pPrevDoc)
                acDocManager->appContextCloseDocument(pPrevDoc);
        }
    }
    self->m_bAsyOpenDoc = 0;
    delete[] pPath;
}

int CFloorDwg_Control::CloseOtherDwgFile(CString path, int activate)
{
    return CloseOtherDwgFile(path, 1, activate);
}

int CFloorDwg_Control::CloseOtherDwgFile(CString path, int save, int activate)
{
    CTiming timing(_T("CFloorDwg_Control::CloseOtherDwgFile"), true, _T("CFloorDwg_Control"), false);
    // A switch whose open failed has not switched: the caller must not go on as if.
    if (!m_bOpenForMDI)
        return OpenDwgFile(path, 1) ? 1 : 0;

    CString strStep = _T("1");
    try
    {
        CString strUpper = path;
        strUpper.MakeUpper();
        int nCount = 0;
        AcApDocument* pFound = nullptr;
        // Collected first, closed afterwards: closing a document ends the iterator's walk.
        std::vector<AcApDocument*> arrToClose;
        {
            std::unique_ptr<AcApDocumentIterator> pIter(acDocManager->newAcApDocumentIterator());
            for (; !pIter->done(); pIter->step())
            {
                AcApDocument* doc = pIter->document();
                ++nCount;
                if (MatchDocName(doc, strUpper))
                    pFound = doc;
                else
                    arrToClose.push_back(doc);
            }
        }
        for (AcApDocument* doc : arrToClose)
        {
            strStep = _T("2");
            if (CAccessProject_FloorTable::CheckIsAllFloorDWG(doc->fileName()))
                CloseDoc(doc, 0);
            else
                CloseDoc(doc, save);
        }

        if (pFound)
        {
            ZVERROR::PrintInfo(CString(_T("CFloorDwg_Control::CloseOtherDwgFile count: ")) +
                                   zvcommon::CStr(nCount) + _T(" name = ") + pFound->fileName(),
                               1);
            if (activate)
                acDocManager->activateDocument(pFound);
        }
        else
        {
            SL_UIFunction::sendErrorMsg(
                _T("CFloorDwg_Control::CloseOtherDwgFile File ") + path + _T(" No Open"), 1);
            // The caller's spelling of the path: the file system need not fold case.
            if (!OpenDwgFile(path, activate))
            {
                Trace(_T("OpenDwgFile FAILED"));
                return 0;
            }
        }
        return 1;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    SL_UIFunction::sendErrorMsg(CString(_T("CloseOtherDwgFile Close File Error")) + _T(" ") + strStep, 1000);
    return 0;
}
