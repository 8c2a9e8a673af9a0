/*
 * Lets the user choose a diagram from a gallery and stores its id, its parameters and an optional
 * bar count. SetParam supplies the query values and the caller's table, which FillGallery uses to
 * fill the list and preset the current diagram. Each selection message refreshes the hint and
 * shows or hides the count controls. OnOK writes to the table and sets m_nVectorID, so after a
 * cancel GetVectorID still gives the id passed in.
 */
#include "CDialog_ZhuBJJD_11G.h"
#include "resource.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "ProjectDataService/CSLComponentManager.h"

namespace
{
constexpr LPCTSTR kParmName = _T("parmname");
constexpr LPCTSTR kParmValue = _T("parmvalue");
// Shown when the table has no row for the count.
constexpr int kDefaultRootCount = 2;

const int kOptionControls[] = {IDC_CHECK_ZHUJD_ADDNODE, IDC_STATIC_ZHUJD_ROOT, IDC_EDIT_ZHUJD_ROOT};

// The first row of the table whose parmname is the bar count's; 0 without one.
int RootCountRow(const NDataModelDataSet* table)
{
    if (!table)
        return 0;
    // Rows count from 1, which leaves 0 free to mean "not found".
    for (int row = 1; row <= table->GetRowCount(); ++row)
        if (table->GetAsString(kParmName, row) == CDialog_ZhuBJJD_11G::RootCountParm)
            return row;
    return 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_ZhuBJJD_11G, CDialog)
ON_MESSAGE(WM_DIAGRAMLIST_SELECT, OnDiagramSelect)
ON_MESSAGE(WM_DIAGRAMLIST_ACCEPT, OnDiagramAccept)
END_MESSAGE_MAP()

CDialog_ZhuBJJD_11G::CDialog_ZhuBJJD_11G(CWnd* parent) : CDialog(IDD_DIALOG_ZHUBJJD_11G, parent) {}

CDialog_ZhuBJJD_11G::~CDialog_ZhuBJJD_11G() = default;

void CDialog_ZhuBJJD_11G::SetParam(int comType, CString name, int vectorId, NDataModelDataSet* table)
{
    m_nComType = comType;
    m_strName = name;
    m_nVectorID = vectorId;
    // The pointer is kept, not a copy of the table, so the table must outlive the dialog. Null is
    // allowed: nothing is then read or written for the bar count.
    m_pParmTable = table;
}

int CDialog_ZhuBJJD_11G::IsNodeOptionAllowed(int vectorId)
{
    switch (vectorId)
    {
    case 20107:
    case 20110:
        return 0;
    case 20118:
    case 20120:
        // The project's mode is asked on each call, so the answer for these two diagrams follows
        // the current setting.
        return CSLComponentManager::Instance()->GetProjectGangJinMode() == 2 ? 1 : 0;
    default:
        return 1;
    }
}

void CDialog_ZhuBJJD_11G::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ZHUJD_DIAGRAMS, m_listDiagram);
    DDX_Control(dx, IDC_EDIT_ZHUJD_ROOT, m_editRoot);
}

BOOL CDialog_ZhuBJJD_11G::OnInitDialog()
{
    CDialog::OnInitDialog();
    DiagramChooser::SetUpGallery(m_listDiagram, nullptr);
    m_editRoot.SetRegularExp(_T("($shishu$)"));
    if (m_pParmTable)
        m_listDiagram.SetSelVectorDataSet(m_pParmTable);
    FillGallery();
    return TRUE;
}

int CDialog_ZhuBJJD_11G::ReadRootCount(int& count) const
{
    const int row = RootCountRow(m_pParmTable);
    if (!row)
        return 0;
    // Text that does not start with a number gives 0, and the call still reports success because
    // the row exists.
    count = _wtoi(m_pParmTable->GetAsString(kParmValue, row));
    return 1;
}

void CDialog_ZhuBJJD_11G::WriteRootCount(const CString& count)
{
    // Needs a table, which OnOK checks before calling. An existing row is reused, so repeated use
    // does not pile up rows of the same name.
    int row = RootCountRow(m_pParmTable);
    if (!row)
    {
        // a row of its own: the name and the count, nothing else
        row = m_pParmTable->InsertRow(0);
        m_pParmTable->SetAsString(kParmName, row, RootCountParm);
    }
    m_pParmTable->SetAsString(kParmValue, row, count);
}

void CDialog_ZhuBJJD_11G::ShowRootCount(int count)
{
    CString text;
    text.Format(_T("%d"), count);
    m_editRoot.SetWindowText(text);
}

void CDialog_ZhuBJJD_11G::FillGallery()
{
    int count = kDefaultRootCount;
    // The result can be ignored: without a row, count keeps the default set above.
    ReadRootCount(count);
    ShowRootCount(count);
    CDiagramGalleryFill::Query query;
    query.comType = m_nComType;
    query.name = m_strName;
    query.gangjinMode = CSLComponentManager::Instance()->GetProjectGangJinMode();
    m_diagrams.Fill(m_listDiagram, query, m_nVectorID);
    const int preset = m_diagrams.GetPresetItem();
    // A negative item means that there is no diagram to preset; hint and option controls then stay
    // as the template has them.
    if (preset >= 0)
    {
        ShowNodeOption(m_diagrams.GetVectorId(preset));
        count = kDefaultRootCount;
        ReadRootCount(count);
        ShowRootCount(count);
        SetDlgItemText(IDC_STATIC_ZHUJD_MSG, m_diagrams.GetMsg(preset));
    }
    m_listDiagram.RedrawVector();
}

void CDialog_ZhuBJJD_11G::ShowNodeOption(int vectorId)
{
    const BOOL allowed = IsNodeOptionAllowed(vectorId);
    for (int id : kOptionControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(allowed ? SW_SHOW : SW_HIDE);
    int count = 0;
    // m_nVectorID changes only in OnOK, so this ticks the box for the diagram the dialog was
    // opened with, provided that a count is stored. The count value itself is not used here.
    if (allowed && vectorId == m_nVectorID && ReadRootCount(count))
        CheckDlgButton(IDC_CHECK_ZHUJD_ADDNODE, BST_CHECKED); // never unchecked here
}

LRESULT CDialog_ZhuBJJD_11G::OnDiagramSelect(WPARAM, LPARAM lParam)
{
    const int index = (int)lParam;
    // An item without a catalogue row is ignored, and the previous hint stays.
    if (m_diagrams.RowOfItem(index))
    {
        SetDlgItemText(IDC_STATIC_ZHUJD_MSG, m_diagrams.GetMsg(index));
        ShowNodeOption(m_diagrams.GetVectorId(index));
    }
    return 0;
}

// A double click confirms as OK does, the parameters and the bar count included.
LRESULT CDialog_ZhuBJJD_11G::OnDiagramAccept(WPARAM, LPARAM lParam)
{
    // The message's item just decides whether to go on; OnOK takes the diagram from the list's own
    // selection.
    if (m_diagrams.RowOfItem((int)lParam))
        OnOK();
    return 0;
}

void CDialog_ZhuBJJD_11G::OnOK()
{
    const int index = m_listDiagram.GetSelItem();
    // Without a valid selection the dialog stays open and the table is untouched.
    if (index < 0 || !m_diagrams.RowOfItem(index))
        return;
    m_listDiagram.GetCurSelItemVectorParm2DataSet();
    const int vectorId = m_diagrams.GetVectorId(index);
    // Asked again because a tick set for one diagram stays when another hides the box; a hidden
    // tick must not write a count.
    if (IsNodeOptionAllowed(vectorId))
    {
        CString count;
        m_editRoot.GetWindowText(count);
        // The count is written after the diagram's parameters, so it replaces the value of a row
        // of that name already in the table.
        if (m_pParmTable && IsDlgButtonChecked(IDC_CHECK_ZHUJD_ADDNODE) == BST_CHECKED)
            WriteRootCount(count);
    }
    m_nVectorID = vectorId;
    CDialog::OnOK();
}

void CDialog_ZhuBJJD_11G::PostNcDestroy()
{
    // Runs once the window is gone. The dialog object is not deleted here, so the caller can still
    // ask GetVectorID.
    m_diagrams.Free();
    m_listDiagram.FreeVectorFiles();
    CDialog::PostNcDestroy();
}
