// Small services over the host: the wait cursor, the command line, handles and ids,
// the preconditions of a command and the component id of an entity.
#include "SL_UIFunction.h"

#include "CadBase/ZvFunCad.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/CRegistOpSingle.h"
#include "LogicKernel/SLPubFun.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"

namespace SL_UIFunction
{
ChangeCursorCtl::ChangeCursorCtl(CursorEnum kind) : m_hOldCursor(::GetCursor())
{
    if (kind == CURSOR_WAIT)
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
}

ChangeCursorCtl::~ChangeCursorCtl()
{
    ::SetCursor(m_hOldCursor);
}

int sendCmdLine(const CString& cmd, int cancelFirst)
{
    if (cancelFirst == 1)
    {
        acedPostCommand(_T("\x1b"));
        acedPostCommand(_T("\x1b"));
    }
    if (cmd.IsEmpty())
        return 0;
    Acad::ErrorStatus es =
        acDocManager->sendStringToExecute(acDocManager->curDocument(), cmd + _T("\n"), false, true, true);
    return es == Acad::eOk ? 1 : 0;
}

void ActiveCADDocument()
{
    if (CWnd* frame = acedGetAcadFrame())
        frame->SetFocus();
    acDocManager->activateDocument(acDocManager->curDocument(), false);
}

int ObjectID2sHandle(AcDbObjectId id, CString& text)
{
    if (!id.isValid() || id.isErased())
    {
        text = _T("");
        return 0;
    }
    AcDbHandle handle;
    if (!ZvFun::cad::Id2Handle(id, handle))
    {
        sendErrorMsg(_T("实体ID获取句柄出错!"), 1000);
        return 0;
    }
    if (!ZvFun::cad::Handle2Str(handle, text))
    {
        sendErrorMsg(_T("句柄获取字符串出错!"), 1000);
        return 0;
    }
    return 1;
}

int sHandle2ObjectID(CString text, AcDbObjectId& id)
{
    AcDbHandle handle;
    if (!ZvFun::cad::Str2Handle(text, handle))
    {
        sendErrorMsg(_T("句柄转换出错!"), 1000);
        return 0;
    }
    if (!ZvFun::cad::Handle2Id(handle, id))
    {
        sendErrorMsg(_T("ID转换出错!"), 1000);
        return 0;
    }
    return CheckObjectId(id);
}

// An id of a database that is gone counts as null.
int CheckObjectId(AcDbObjectId id)
{
    return id.isValid() && !id.isErased() ? 1 : 0;
}

void ReFreshCADUI()
{
    if (CWnd* frame = acedGetAcadFrame())
        frame->InvalidateRect(nullptr, TRUE);
}

namespace
{
int ProjectIsOpen()
{
    if (!CConnectManager::Instance()->GetFileDir(0).IsEmpty())
        return 1;
    ZVMessageBox(_T("请新建或打开工程，再执行此命令!"), _T(""), 0);
    return 0;
}
} // namespace

int CheckCommandCanRun()
{
    if (!ProjectIsOpen())
        return 0;
    if (CSLComponentManager::Instance()->GetCurFloorID() == FLOOR_ID_NONE)
    {
        UIFunction::ZVMessageBox(_T("当前状态不能使用，此命令!"), _T(""), 0);
        return 0;
    }
    return 1;
}

int CheckCommandCanRun(const CString&)
{
    if (!ProjectIsOpen())
        return 0;
    CString docName;
    if (AcApDocument* doc = acDocManager->mdiActiveDocument())
    {
        docName = doc->fileName();
        docName.MakeUpper();
        int cut = docName.ReverseFind(_T('\\'));
        if (cut >= 0)
            docName = docName.Mid(cut + 1);
    }
    CString floorDwg;
    CProjectFloorOpr::GetFloorDwgName(CSLComponentManager::Instance()->GetCurFloorID(), floorDwg);
    if (!floorDwg.IsEmpty() && !CProjectFolder::IsPlainFileName(floorDwg))
    {
        sendErrorMsg(_T("楼层图纸名称不是文件名:") + floorDwg, 1000);
        floorDwg.Empty();
    }
    floorDwg.MakeUpper();
    // Without a document or a floor drawing the active document is not the floor's.
    if (!docName.IsEmpty() && docName == floorDwg)
        return 1;
    ZVMessageBox(_T("请切换到当前层图纸，再执行此命令!"), _T(""), 0);
    return 0;
}

int GetComID_ObjectIDComType(AcDbObjectId id, int comType, int& comId)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMeByComType(comType, op) || !op)
        return -1;
    if (!op->IsMyObject(id))
        return 1;
    int value = 0;
    if (!SLPubFun::GetComIdFromObjId(id, value))
        return -1;
    comId = value;
    return 0;
}

int GetComIDComName_ObjectIDComType(AcDbObjectId id, int comType, int& comId, CString&)
{
    CGjOp* op = nullptr;
    if (!CRegistOpSingle::GetMeByComType(comType, op) || !op)
        return -1;
    if (!op->IsMyObject(id))
        return 1;
    if (!op->GetComId(id, comId))
        return -1;
    return 0;
}
} // namespace SL_UIFunction
