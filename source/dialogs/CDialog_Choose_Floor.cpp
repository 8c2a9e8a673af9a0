#include "CDialog_Choose_Floor.h"
#include "FloorList.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDialog_Choose_Floor, CDialog)
ON_BN_CLICKED(IDC_BUTTON_SELALL, OnSelectAll)
ON_BN_CLICKED(IDC_BUTTON_SELNONE, OnSelectNone)
END_MESSAGE_MAP()

CDialog_Choose_Floor::CDialog_Choose_Floor(CWnd* parent) : CDialog(IDD_DIALOG_CHOOSE_FLOOR, parent) {}

CDialog_Choose_Floor::~CDialog_Choose_Floor() = default;

void CDialog_Choose_Floor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_FLOOR, m_treeFloor);
}

// Every listed floor starts checked unless m_arrFloors names it: there is no
// preselection of the current floor.
BOOL CDialog_Choose_Floor::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    FloorList::Fill(m_treeFloor, m_arrHiddenFloors, m_arrFloors);
    return TRUE;
}

void CDialog_Choose_Floor::OnSelectAll()
{
    m_treeFloor.SetAllItemSelected();
}

void CDialog_Choose_Floor::OnSelectNone()
{
    m_treeFloor.SetAllItemNotSelected();
}

// An empty choice is accepted.
void CDialog_Choose_Floor::OnOK()
{
    FloorList::Checked(m_treeFloor, m_arrFloors);
    CDialog::OnOK();
}

void CDialog_Choose_Floor::GetSelectedFloors(CUIntArray& floors)
{
    floors.RemoveAll();
    floors.Append(m_arrFloors);
}

void CDialog_Choose_Floor::SetHiddenFloors(CUIntArray& floors)
{
    m_arrHiddenFloors.RemoveAll();
    m_arrHiddenFloors.Append(floors);
}
