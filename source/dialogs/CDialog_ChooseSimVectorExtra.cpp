#include "CDialog_ChooseSimVectorExtra.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"

namespace
{
constexpr LPCTSTR kCantilever = _T("xtl");

// The first row whose parmname is the name, 0 when none is.
int FirstRowNamed(const NDataModelDataSet& table, LPCTSTR name)
{
    for (int row = 1; row <= table.GetRowCount(); ++row)
        if (table.GetAsString(_T("parmname"), row) == name)
            return row;
    return 0;
}
} // namespace

IMPLEMENT_DYNAMIC(CDialog_ChooseSimVectorExtra, CDialog)

BEGIN_MESSAGE_MAP(CDialog_ChooseSimVectorExtra, CDialog)
ON_NOTIFY(NM_CLICK, IDC_TREE_DIAGRAMLIB, OnLibClick)
ON_MESSAGE(WM_DIAGRAMLIST_SELECT, OnDiagramSelect)
ON_MESSAGE(WM_DIAGRAMLIST_ACCEPT, OnDiagramAccept)
ON_BN_CLICKED(IDC_BUTTON_DIAGRAMOK, OnChoose)
ON_BN_CLICKED(IDC_CHECK_USEXT16G, OnUseXT16G)
ON_EN_CHANGE(IDC_EDIT_WZCD16G, OnWzcd16GChange)
ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog_ChooseSimVectorExtra::CDialog_ChooseSimVectorExtra(CWnd* parent)
    : CDialog(IDD_DIALOG_CHOOSESIMVECTOR_EXTRA, parent),
      m_chooser(*this, m_treeLib, m_listDiagram, IDC_BUTTON_DIAGRAMOK, IDC_STATIC_DIAGRAMMSG)
{
    m_chooser.SetShowPresetHint(false); // the preset is selected, its hint not shown
}

CDialog_ChooseSimVectorExtra::~CDialog_ChooseSimVectorExtra() = default;

void CDialog_ChooseSimVectorExtra::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_DIAGRAMLIB, m_treeLib);
    DDX_Control(dx, IDC_DIAGRAMLIST, m_listDiagram);
    DDX_Control(dx, IDC_CHECK_USEXT16G, m_btnUseXT16G);
    DDX_Control(dx, IDC_EDIT_WZCD16G, m_editWzcd16G);
}

BOOL CDialog_ChooseSimVectorExtra::OnInitDialog()
{
    CDialog::OnInitDialog();
    InitOptions();
    m_chooser.Open(m_pParmTable);
    return TRUE;
}

void CDialog_ChooseSimVectorExtra::InitOptions()
{
    if (m_pParmTable)
    {
        if (const int row = FirstRowNamed(*m_pParmTable, UseXT16G))
            m_bUseXT16G = _wtoi(m_pParmTable->GetAsString(_T("parmvalue"), row));
        if (const int row = FirstRowNamed(*m_pParmTable, Wzcd16G))
            m_strWzcd16G = m_pParmTable->GetAsString(_T("parmvalue"), row);
    }
    m_strReadWzcd16G = m_strWzcd16G;
    if (m_chooser.GetName() != kCantilever)
    {
        m_btnUseXT16G.ShowWindow(SW_HIDE);
        m_editWzcd16G.ShowWindow(SW_HIDE);
        return;
    }
    if (CWnd* text = GetDlgItem(IDC_STATIC_DIAGRAMMSG))
        text->ShowWindow(SW_HIDE);
    m_btnUseXT16G.SetCheck(m_bUseXT16G ? BST_CHECKED : BST_UNCHECKED);
    const CString bend = m_strWzcd16G; // the edit's change notice sets it again
    m_editWzcd16G.SetWindowText(bend);
    m_strWzcd16G = bend;
    m_editWzcd16G.EnableWindow(m_bUseXT16G != 0);
}

void CDialog_ChooseSimVectorExtra::OnLibClick(NMHDR*, LRESULT* result)
{
    m_chooser.OnLibClick();
    if (result)
        *result = 0;
}

LRESULT CDialog_ChooseSimVectorExtra::OnDiagramSelect(WPARAM, LPARAM lParam)
{
    m_chooser.OnSelect((int)lParam);
    return 0;
}

LRESULT CDialog_ChooseSimVectorExtra::OnDiagramAccept(WPARAM, LPARAM lParam)
{
    if (m_chooser.OnAccept((int)lParam))
        OnChoose();
    return 0;
}

void CDialog_ChooseSimVectorExtra::OnChoose()
{
    if (m_chooser.Choose())
        CDialog::OnOK();
}

void CDialog_ChooseSimVectorExtra::OnUseXT16G()
{
    m_bUseXT16G = m_btnUseXT16G.GetCheck() != 0 ? 1 : 0;
    m_editWzcd16G.EnableWindow(m_bUseXT16G != 0);
}

void CDialog_ChooseSimVectorExtra::OnWzcd16GChange()
{
    m_editWzcd16G.GetWindowText(m_strWzcd16G);
}

void CDialog_ChooseSimVectorExtra::WriteOptions(NDataModelDataSet* table)
{
    if (!table)
        return;
    const CString use = m_bUseXT16G ? _T("1") : _T("0");
    // A bend left empty is never written: the one read stays, or the default.
    auto blank = [](CString text) { return text.Trim().IsEmpty(); };
    CString bend = m_strWzcd16G;
    if (blank(bend))
        bend = blank(m_strReadWzcd16G) ? CString(DefaultWzcd16G) : m_strReadWzcd16G;
    const int useRow = FirstRowNamed(*table, UseXT16G);
    const int bendRow = FirstRowNamed(*table, Wzcd16G);
    if (useRow)
        table->SetAsString(_T("parmvalue"), useRow, use);
    if (bendRow)
        table->SetAsString(_T("parmvalue"), bendRow, bend);
    if (useRow || bendRow)
        return;
    for (const auto& [name, value] : {std::pair<LPCTSTR, CString>{UseXT16G, use}, {Wzcd16G, bend}})
    {
        const int row = table->InsertRow(0);
        table->SetAsString(_T("parmname"), row, name);
        table->SetAsString(_T("parmvalue"), row, value);
        table->SetAsInteger(_T("datatype"), row, 2);
    }
}

void CDialog_ChooseSimVectorExtra::OnClose()
{
    m_chooser.Free();
    Default();
}

void CDialog_ChooseSimVectorExtra::PostNcDestroy()
{
    m_chooser.Free();
    CDialog::PostNcDestroy();
}
