#include "CVectorViewParm_SLParms.h"

#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CAccessSysData_VectorGraphTable.h"
#include "SysDataService/CAccessSysData_VectorGraph_GraphicsTable.h"

IMPLEMENT_DYNCREATE(CVectorViewParm_SLParms, CVectorViewParm_Parms)

namespace
{
CCombRect* FirstFrame(CArray<CDrawable*>& drawables)
{
    for (CDrawable* d : drawables)
        if (d && d->IsKindOf(RUNTIME_CLASS(CCombRect)))
            return static_cast<CCombRect*>(d);
    return nullptr;
}

// Opens the image in the view's document and frees it.
void OpenImage(CVectorViewParm_SLParms* view, void* image, long length)
{
    if (length > 0)
        view->GetDocument()->OpenDocument(image, length);
    delete[] static_cast<BYTE*>(image);
}
} // namespace

CVectorViewParm_SLParms::CVectorViewParm_SLParms()
{
    m_bMainAdded = 0;
}

CVectorViewParm_SLParms::~CVectorViewParm_SLParms() = default;

int CVectorViewParm_SLParms::OnAcceptEditData(CTextParm* parm, CString text)
{
    return CVectorViewParm_Parms::OnAcceptEditData(parm, text);
}

int CVectorViewParm_SLParms::OpenDocument(int comType, int mainVectorId, CUIntArray& subVectorIds,
                                          CArray<CDrawable*>& out)
{
    m_iMainVectorId = mainVectorId;
    m_iComType = comType;
    const int kind = CZVUI_Context::Instance()->GetSoftRunMode() == 0 ? 1 : 3;
    const INT_PTR before = out.GetSize();
    for (INT_PTR i = 0; i < subVectorIds.GetSize(); ++i)
        AddVectorViewParm(out, (int)subVectorIds[i], kind);

    // Frames and slots have served: the ones this composition brought are freed, the
    // caller's own only leave the array.
    for (INT_PTR i = out.GetSize() - 1; i >= 0; --i)
    {
        CDrawable* d = out[i];
        if (!d || !d->IsKindOf(RUNTIME_CLASS(CCombRect)))
            continue;
        out.RemoveAt(i);
        if (i >= before)
            delete d;
    }
    m_bMainAdded = 0;
    return 1;
}

int CVectorViewParm_SLParms::AddVectorViewParm(CArray<CDrawable*>& out, int subVectorId, int kind)
{
    CGePoint2d f1, f2, s1, s2;
    CCombRect* frame = nullptr;
    GetFZInsertPt(subVectorId, f1, f2, frame, kind);
    // A sub-graph without frame, or one the main graph keeps no slot for, has no place.
    if (!frame || !GetZGInsertPt(frame, kind, s1, s2))
    {
        ReleaseGraphs();
        return 0;
    }
    frame->transformBy(m_pSubDrawables, f1, s1);
    out.Append(*m_pSubDrawables);
    m_pSubDrawables->SetSize(0); // out owns them now
    if (m_bMainAdded == 0)
    {
        out.Append(*m_pMainDrawables);
        m_pMainDrawables->SetSize(0);
        m_bMainAdded = 1;
    }
    ReleaseGraphs();
    return 1;
}

void CVectorViewParm_SLParms::GetFZInsertPt(int subVectorId, CGePoint2d& p1, CGePoint2d& p2,
                                            CCombRect*& frame, int kind)
{
    frame = nullptr;
    m_pSubView = std::make_unique<CVectorViewParm_SLParms>();
    void* image = nullptr;
    long length = 0;
    CString kindText;
    kindText.Format(_T("%d"), kind);
    CAccessSysData_CsfvectordiagramTable().GetVectorGraph(m_iComType, subVectorId, kindText, image, length);
    OpenImage(m_pSubView.get(), image, length);
    m_pSubDrawables = &m_pSubView->GetDocument()->GetDrawableObjs();
    frame = FirstFrame(*m_pSubDrawables);
    if (frame)
        frame->GetPoint(p1, p2);
}

int CVectorViewParm_SLParms::GetZGInsertPt(CCombRect* frame, int, CGePoint2d& p1, CGePoint2d& p2)
{
    m_pMainView = std::make_unique<CVectorViewParm_SLParms>();
    void* image = nullptr;
    long length = 0;
    if (CZVUI_Context::Instance()->GetSoftRunMode() == 0)
        CAccessSysData_VectorGraphTable().GetVectorGraph_VectorID(m_iMainVectorId, image, length);
    else
        CAccessSysData_VectorGraph_GraphicsTable().GetVectorGraph_VectorID(m_iMainVectorId, image, length);
    OpenImage(m_pMainView.get(), image, length);
    m_pMainDrawables = &m_pMainView->GetDocument()->GetDrawableObjs();
    if (!frame)
        return 0;
    for (CDrawable* d : *m_pMainDrawables)
        if (d && d->IsKindOf(RUNTIME_CLASS(CCombRect)) &&
            static_cast<CCombRect*>(d)->GetVectorId() == frame->GetVectorId())
        {
            static_cast<CCombRect*>(d)->GetPoint(p1, p2);
            return 1;
        }
    return 0;
}

void CVectorViewParm_SLParms::ReleaseGraphs()
{
    m_pSubDrawables = nullptr;
    m_pMainDrawables = nullptr;
    m_pSubView.reset();
    m_pMainView.reset();
}

int CVectorViewParm_SLParms::GetFZInsertPt(CVectorViewParm_SLParms* view, int vectorId, CGePoint2d& p1,
                                           CGePoint2d& p2, CCombRect*& frame)
{
    frame = nullptr;
    if (!view)
        return 0;
    void* image = nullptr;
    long length = 0;
    CProject_ManageVectorGraph::GetSLVectorData(vectorId, image, length);
    // No image: no frame of an earlier schematic may answer for this one.
    if (length <= 0)
        view->GetDocument()->Reset();
    OpenImage(view, image, length);
    frame = FirstFrame(view->GetDocument()->GetDrawableObjs());
    if (!frame)
        return 0;
    frame->GetPoint(p1, p2);
    return 1;
}

int CVectorViewParm_SLParms::GetZGInsertPt(CVectorViewParm_SLParms*, CCombRect*, int, CGePoint2d&,
                                           CGePoint2d&)
{
    return 0;
}

int CVectorViewParm_SLParms::OpenDocument(NDataModelDataSet*, int a, int vectorId)
{
    auto view = std::make_unique<CVectorViewParm_SLParms>();
    CGePoint2d p1, p2;
    CCombRect* frame = nullptr;
    GetFZInsertPt(view.get(), vectorId, p1, p2, frame);
    if (frame)
        GetZGInsertPt(view.get(), frame, a, p1, p2);
    return 0;
}
