/*
 * Lists the components of one type on the current floor and shows the schematic of the selected
 * one. SetComInfo has to come before DoModal, because OnInitDialog fills the list and loads the
 * first picture from those two values. Each line carries its schematic id, so a selection change
 * goes straight to ShowVector. The run mode decides both which attribute gives the id and which
 * loader fetches the picture, so the two switches must stay in step.
 */
#include "CDialog_GJVectorView.h"
#include "resource.h"

#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/WinGdi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDialog_GJVectorView, CAdUiDialog)

BEGIN_MESSAGE_MAP(CDialog_GJVectorView, CAdUiDialog)
ON_LBN_SELCHANGE(IDC_LIST_GJVECTORVIEW_COM, OnSelChangeComList)
END_MESSAGE_MAP()

CDialog_GJVectorView::CDialog_GJVectorView(CWnd* parent) : CAdUiDialog(IDD_DIALOG_GJVECTORVIEW, parent) {}

CDialog_GJVectorView::~CDialog_GJVectorView() = default;

void CDialog_GJVectorView::SetComInfo(int comType, int comId)
{
    m_nComType = comType;
    m_nComID = comId;
}

int CDialog_GJVectorView::GetSelComID() const
{
    // Works from the stored index and id array, not from the list box, so it can still be called
    // once the window is gone.
    if (m_nSelIndex < 0 || m_nSelIndex >= m_arrComID.GetSize())
        return -1;
    return (int)m_arrComID.GetAt(m_nSelIndex);
}

int CDialog_GJVectorView::GetComVectorID(int comId)
{
    LPCTSTR attribute = nullptr;
    switch (CZVUI_Context::Instance()->GetSoftRunMode())
    {
    case 0:
        attribute = _T("VectorID");
        break;
    case 1:
        attribute = _T("VectorID_Gj");
        break;
    default:
        return 0;
    }
    CString value;
    CComponentsContainer::GetComAttribute(comId, attribute, value);
    // _wtoi gives 0 for text that does not begin with a number, so an empty attribute also ends as
    // id 0.
    return _wtoi(value);
}

void CDialog_GJVectorView::DoDataExchange(CDataExchange* dx)
{
    CAdUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LIST_GJVECTORVIEW_COM, m_listCom);
    DDX_Control(dx, IDC_VIEW_VECTORPARM, m_viewParm);
}

BOOL CDialog_GJVectorView::OnInitDialog()
{
    // Runs DoDataExchange, which attaches the list and the view; both are used right below.
    CDialog::OnInitDialog();
    FillComList();
    FitListExtent();
    // Goes by the component id and not by the list, so the picture is looked up even when that
    // component is not among the lines.
    ShowVector(GetComVectorID(m_nComID));
    return TRUE;
}

void CDialog_GJVectorView::FillComList()
{
    m_listCom.ResetContent();
    CUIntArray floors, types;
    floors.Add((UINT)CSLComponentManager::Instance()->GetCurFloorID());
    types.Add((UINT)m_nComType);
    CAccessProject_ComponentsTable().GetComponent_ComIDArr(floors, types, m_arrComID);
    for (int i = 0; i < (int)m_arrComID.GetSize(); ++i)
    {
        const int comId = (int)m_arrComID.GetAt(i);
        // Without a match the index stays as it was, initially -1, and SetCurSel(-1) leaves no
        // line selected.
        if (comId == m_nComID)
            m_nSelIndex = i;
        // At the index: the list keeps the order of the ids although it sorts added lines.
        m_listCom.InsertString(i, CSLComponentManager::Instance()->GetComName(comId));
        // Looked up once per line here; OnSelChangeComList then needs no attribute access.
        m_listCom.SetItemData(i, (DWORD_PTR)GetComVectorID(comId));
    }
    m_listCom.SetCurSel(m_nSelIndex);
}

// Long names scroll: the list is as wide as its widest line.
void CDialog_GJVectorView::FitListExtent()
{
    HDC dc = ::GetDC(m_listCom.m_hWnd);
    int widest = 0;
    for (int i = 0; i < m_listCom.GetCount(); ++i)
    {
        CString text;
        m_listCom.GetText(i, text);
        SIZE size{};
        if (::GetTextExtentPoint32W(dc, text, text.GetLength(), &size))
            widest = std::max(widest, (int)size.cx);
    }
    ::ReleaseDC(m_listCom.m_hWnd, dc);
    m_listCom.SetHorizontalExtent(widest);
}

// The picture of the run; without one the view keeps what it showed.
void CDialog_GJVectorView::ShowVector(int vectorId)
{
    void* image = nullptr;
    long length = 0;
    switch (CZVUI_Context::Instance()->GetSoftRunMode())
    {
    case 0:
        CProject_ManageVectorGraph::GetSLVectorData(vectorId, image, length);
        break;
    case 1:
        CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);
        break;
    default:
        // Nothing has been fetched yet at this point, so there is no buffer to free.
        return;
    }
    if (length > 0)
    {
        m_viewParm.ResetVectorView();
        m_viewParm.LoadFile(image, length);
        m_viewParm.ZoomAll();
        m_viewParm.SetEnableEditParm(0);
    }
    // Outside the length test, so that a buffer returned with length 0 is freed too; delete[] on
    // null does nothing.
    delete[] static_cast<BYTE*>(image);
}

void CDialog_GJVectorView::OnSelChangeComList()
{
    m_nSelIndex = m_listCom.GetCurSel();
    // With no line selected the picture stays, and GetSelComID returns -1 from the index just
    // stored.
    if (m_nSelIndex == -1)
        return;
    ShowVector((int)m_listCom.GetItemData(m_nSelIndex));
}
