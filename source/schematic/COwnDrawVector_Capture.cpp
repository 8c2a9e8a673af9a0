// Own-drawn sections: the interactive captures at the host's command line.
#include "COwnDrawVector.h"

#include "CCAD_UIWinhook.h"

#include "CadBase/ArxDbgSelSet.h"
#include "CadBase/CDrawZx.h"
#include "CadBase/CManagePtOffset.h"
#include "CadBase/ZvFunEnt.h"
#include "CommonUiLib/CVectorViewParm.h"
#include "ComponentService/CZVUI_Context.h"
#include "GeometryBase/AreaOpr.h"
#include "LogicData/UIFunction.h"
#include "LogicKernel/CAreaOprFast.h"
#include "LogicKernel/CZvLayerManager.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcTransactionManager.h"
#include "ObjectARX/AcedAds.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"

namespace
{
// The layers kept out of sight while the user selects an outline.
const UINT kHiddenLayerKind = 1001;
// Vertices of a captured outline this near the line of their neighbours are not needed.
const double kVertexTolerance = 1.0;

void FlushDisplay()
{
    if (AcApDocument* doc = acDocManager->curDocument())
        doc->transactionManager()->flushGraphics();
    acedUpdateDisplay();
}
} // namespace

int COwnDrawVector::DrawVector(int& outId, int removeVertices)
{
    AcAxDocLock lock;
    if (!m_pView)
        return 0;

    ACHAR name[256] = _T("");
    if (acedGetString(0, _T("\n请输入截面名称:"), name, 256) != RTNORM)
        return 0;

    ACHAR keyword[256] = _T("");
    int rc = RTNORM;
    {
        // Clicks must not answer the keyword.
        CCAD_UIWinhook hook;
        acedInitGet(0, _T("Y N"));
        rc = acedGetKword(_T("是否提取图形[是(Y)/否(N)]<Y>"), keyword, 256);
    }
    if (rc != RTNORM && rc != RTNONE)
        return 0;
    if (keyword[0] == _T('N'))
        return CaptureByDrawing(name, outId, removeVertices);
    return DrawVector_BySelect(name, outId);
}

int COwnDrawVector::AskInsertPoint()
{
    ::Sleep(500);
    ads_point pt = {0, 0, 0};
    const int rc = acedGetPoint(nullptr, _T("\n请选择截面的插入点: "), pt);
    if (rc == RTCAN || rc == RTERROR || rc == RTNONE)
        return 0;
    CManagePtOffset* offset = CManagePtOffset::Instance();
    offset->SetDlgVisible(1);
    double dx = 0.0, dy = 0.0;
    offset->GetPtOffset(dx, dy);
    m_ptInsert = AcGePoint3d(pt[0] + dx, pt[1] + dy, pt[2]);
    CManagePtOffset::ClearUseCallBack();
    return 1;
}

int COwnDrawVector::CaptureByDrawing(const CString& name, int& outId, int removeVertices)
{
    CDrawZx drawing;
    if (!drawing.DoLxDraw())
        return 0;
    if (!AskInsertPoint())
        return 0;
    AcDbObjectIdArray ids;
    drawing.getZxIdArr(ids);

    CGeAreaArray areas;
    CAreaOprFast::AnalyseAreas_Large(ids, areas, 0);
    for (const AcDbObjectId& id : ids)
        ZvFun::ent::Erase(id, true);
    if (areas.isEmpty())
        return 0;

    CGeArea& area = areas[0];
    if (removeVertices)
        AreaOpr::RemoveVertexNotNeed(area, kVertexTolerance, 1);
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    area.GetAreaInfo(points, bulges);

    // An area without vertices stores nothing, and the capture has then not succeeded.
    int stored = 0;
    if (points.length() >= 1)
    {
        m_pView->GetDocument()->Reset();
        if (!CreateOwnDrawVector(points, bulges, m_ptInsert, 1, name, outId))
        {
            UIFunction::ZVMessageBox(_T("自定义截面不合理。"), _T(""), 0);
            return 0;
        }
        stored = 1;
    }
    FlushDisplay();
    return stored;
}

int COwnDrawVector::DrawVector_BySelect(CString name, int& outId)
{
    if (!m_pView)
        return 0;
    CZvLayerManager layers;
    CUIntArray kinds;
    kinds.Add(kHiddenLayerKind);
    layers.LayersOperate(kinds, 0);

    ZvFun::cad::ArxDbgSelSet selection;
    if (selection.userSelect(nullptr) != ZvFun::cad::ArxDbgSelSet::kSelected)
        return 0;
    AcDbObjectIdArray ids;
    selection.asArray(ids);
    if (ids.isEmpty())
        return 0;

    CGeAreaArray areas;
    if (!CAreaOprFast::AnalyseAreas_Large(ids, areas, 0))
    {
        UIFunction::ZVMessageBox(_T("截面不合法!"), _T(""), 0);
        return 0;
    }
    if (areas.isEmpty())
    {
        UIFunction::ZVMessageBox(_T("截面不封闭!"), _T(""), 0);
        return 0;
    }
    CGeArea& area = areas[0];
    AreaOpr::RemoveVertexNotNeed(area, kVertexTolerance, 1);
    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    area.GetAreaInfo(points, bulges);

    if (!AskInsertPoint())
        return 0;
    m_pView->GetDocument()->Reset();
    if (CreateOwnDrawVector(points, bulges, m_ptInsert, 1, name, outId))
        return 1;
    UIFunction::ZVMessageBox(_T("自定义截面不合理。"), _T(""), 0);
    return 0;
}

int COwnDrawVector::ReCoverVector(int vectorId, CMemFile* out, CString& info)
{
    AcAxDocLock lock;
    if (!m_pView)
        return 0;

    // The redrawn section keeps the name stored for the schematic of the current run.
    CString name = _T("");
    const int mode = CZVUI_Context::Instance()->GetSoftRunMode();
    if (mode == CZVUI_Context::RunMode_SL)
        CProject_ManageVectorGraph::GetSLVectorName(vectorId, name);
    else if (mode == CZVUI_Context::RunMode_GJ)
        CProject_ManageVectorGraph::GetGJVectorName(vectorId, name);

    ACHAR keyword[256] = _T("");
    int rc = RTNORM;
    {
        CCAD_UIWinhook hook;
        acedInitGet(0, _T("Y N"));
        rc = acedGetKword(_T("\n是否提取图形[是(Y)/否(N)]<Y>"), keyword, 256);
    }
    if (rc != RTNORM && rc != RTNONE)
        return 0;

    AcGePoint3dArray points;
    AcGeDoubleArray bulges;
    if (keyword[0] == _T('N'))
    {
        CDrawZx drawing;
        if (!drawing.DoLxDraw())
            return 0;
        if (!AskInsertPoint())
        {
            // The tool lets go of what it drew.
            drawing.GetZxGeo(points, bulges);
            return 0;
        }
        if (!drawing.GetZxGeo(points, bulges))
            return 0;
    }
    else
    {
        // The selected outline is taken as it is: no vertex is dropped.
        ZvFun::cad::ArxDbgSelSet selection;
        if (selection.userSelect(nullptr) != ZvFun::cad::ArxDbgSelSet::kSelected)
            return 0;
        AcDbObjectIdArray ids;
        selection.asArray(ids);
        if (ids.isEmpty())
            return 0;
        CGeAreaArray areas;
        if (!CAreaOprFast::AnalyseAreas_Large(ids, areas, 0))
        {
            UIFunction::ZVMessageBox(_T("截面不合法!"), _T(""), 0);
            return 0;
        }
        if (areas.isEmpty())
        {
            UIFunction::ZVMessageBox(_T("截面不封闭!"), _T(""), 0);
            return 0;
        }
        areas[0].GetAreaInfo(points, bulges);
        if (!AskInsertPoint())
            return 0;
    }

    m_pView->GetDocument()->Reset();
    if (!DrawOwnDrawVector(points, bulges, m_ptInsert, 1, name, info))
        return 0;
    m_pView->GetDocument()->StoreToMemFile(out);
    FlushDisplay();
    return 1;
}
