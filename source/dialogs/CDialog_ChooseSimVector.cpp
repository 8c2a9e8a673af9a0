#include "CDialog_ChooseSimVector.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDialog_ChooseSimVector, CDialog)
ON_NOTIFY(NM_CLICK, IDC_TREE_DIAGRAMLIB, OnLibClick)
ON_MESSAGE(WM_DIAGRAMLIST_SELECT, OnDiagramSelect)
ON_MESSAGE(WM_DIAGRAMLIST_ACCEPT, OnDiagramAccept)
ON_BN_CLICKED(IDC_BUTTON_DIAGRAMOK, OnChoose)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog_ChooseSimVector::CDialog_ChooseSimVector(CWnd* parent)
    : CDialog(IDD_DIALOG_CHOOSESIMVECTOR, parent),
      m_chooser(*this, m_treeLib, m_listDiagram, IDC_BUTTON_DIAGRAMOK, IDC_STATIC_DIAGRAMMSG)
{
}

CDialog_ChooseSimVector::~CDialog_ChooseSimVector() = default;

void CDialog_ChooseSimVector::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_DIAGRAMLIB, m_treeLib);
    DDX_Control(dx, IDC_DIAGRAMLIST, m_listDiagram);
}

BOOL CDialog_ChooseSimVector::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_chooser.Open(m_pParmTable);
    return TRUE;
}

void CDialog_ChooseSimVector::OnLibClick(NMHDR*, LRESULT* result)
{
    m_chooser.OnLibClick();
    if (result)
        *result = 0;
}

LRESULT CDialog_ChooseSimVector::OnDiagramSelect(WPARAM, LPARAM lParam)
{
    m_chooser.OnSelect((int)lParam);
    return 0;
}

LRESULT CDialog_ChooseSimVector::OnDiagramAccept(WPARAM, LPARAM lParam)
{
    if (m_chooser.OnAccept((int)lParam))
        OnChoose();
    return 0;
}

void CDialog_ChooseSimVector::OnChoose()
{
    if (m_chooser.Choose())
        CDialog::OnOK();
}

void CDialog_ChooseSimVector::OnClose()
{
    m_chooser.Free();
    Default();
}

void CDialog_ChooseSimVector::PostNcDestroy()
{
    m_chooser.Free();
    CDialog::PostNcDestroy();
}
