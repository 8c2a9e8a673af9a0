#include "CDialog_ChooseSimVector.h"
#include "resource.h"

#include "ProjectDataService/CSLComponentManager.h"

BEGIN_MESSAGE_MAP(CDialog_ChooseSimVector, CDialog)
ON_NOTIFY(NM_CLICK, IDC_TREE_DIAGRAMLIB, OnLibClick)
ON_MESSAGE(WM_DIAGRAMLIST_SELECT, OnDiagramSelect)
ON_MESSAGE(WM_DIAGRAMLIST_ACCEPT, OnDiagramAccept)
ON_BN_CLICKED(IDC_BUTTON_DIAGRAMOK, OnChoose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog_ChooseSimVector::CDialog_ChooseSimVector(CWnd* parent) : CDialog(IDD_DIALOG_CHOOSESIMVECTOR, parent)
{
}

CDialog_ChooseSimVector::~CDialog_ChooseSimVector() = default;

void CDialog_ChooseSimVector::SetFilter(const CString& filter)
{
    m_strFilter = filter;
    m_bFilter = 1;
}

void CDialog_ChooseSimVector::SetParam(int followTree, int comType, CString name, int vectorId)
{
    m_bFollowTree = followTree;
    m_nComType = comType;
    m_strName = name;
    m_nVectorID = vectorId;
}

void CDialog_ChooseSimVector::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_DIAGRAMLIB, m_treeLib);
    DDX_Control(dx, IDC_DIAGRAMLIST, m_listDiagram);
}

BOOL CDialog_ChooseSimVector::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pLibTree = DiagramChooser::ShowLibraries(*this, m_treeLib, m_listDiagram, IDC_BUTTON_DIAGRAMOK,
                                               IDC_STATIC_DIAGRAMMSG, m_nComType, m_strName);
    DiagramChooser::SetUpGallery(m_listDiagram, m_pParmTable);
    FillGallery(DiagramChooser::OpeningLibraryCode(m_treeLib, m_pLibTree.get(), m_bFollowTree));
    return TRUE;
}

void CDialog_ChooseSimVector::FillGallery(const CString& libCode)
{
    m_strLibCode = libCode;
    CDiagramGalleryFill::Query query;
    query.comType = m_nComType;
    query.name = m_strName;
    query.byFilter = m_bFilter != 0;
    query.filter = m_strFilter;
    query.gangjinMode = query.byFilter ? 0 : CSLComponentManager::Instance()->GetProjectGangJinMode();
    m_diagrams.Fill(m_listDiagram, query, m_nVectorID);
    const int preset = m_diagrams.GetPresetItem();
    if (preset >= 0 && DiagramChooser::HintShownAtOpening(m_diagrams.GetMsg(preset)))
        SetDlgItemText(IDC_STATIC_DIAGRAMMSG, m_diagrams.GetMsg(preset));
    m_listDiagram.ReSetVectorPos();
}

void CDialog_ChooseSimVector::OnLibClick(NMHDR*, LRESULT* result)
{
    CString code;
    if (DiagramChooser::LibraryUnderCursor(m_treeLib, m_pLibTree.get(), code))
        FillGallery(code);
    if (result)
        *result = 0;
}

LRESULT CDialog_ChooseSimVector::OnDiagramSelect(WPARAM, LPARAM lParam)
{
    m_nCurIndex = (int)lParam;
    if (m_diagrams.RowOfItem(m_nCurIndex))
    {
        m_nVectorID = m_diagrams.GetVectorId(m_nCurIndex);
        const CString hint = m_diagrams.GetMsg(m_nCurIndex);
        if (DiagramChooser::HintShownOnSelection(hint))
            SetDlgItemText(IDC_STATIC_DIAGRAMMSG, hint);
    }
    return 0;
}

// A double click chooses as OK does: the id and its schematic's parameters together.
LRESULT CDialog_ChooseSimVector::OnDiagramAccept(WPARAM, LPARAM lParam)
{
    m_nCurIndex = (int)lParam;
    if (m_diagrams.RowOfItem(m_nCurIndex))
    {
        m_nVectorID = m_diagrams.GetVectorId(m_nCurIndex);
        OnChoose();
    }
    return 0;
}

void CDialog_ChooseSimVector::OnChoose()
{
    if (m_nCurIndex < -1)
        return;
    m_listDiagram.GetCurSelItemVectorParm2DataSet();
    CDialog::OnOK();
}

void CDialog_ChooseSimVector::FreeGallery()
{
    m_diagrams.Free();
    m_listDiagram.FreeVectorFiles();
}

void CDialog_ChooseSimVector::OnClose()
{
    FreeGallery();
    Default();
}

void CDialog_ChooseSimVector::PostNcDestroy()
{
    FreeGallery();
    CDialog::PostNcDestroy();
}
