/*
 * Shows a tree of floors to tick, with buttons that tick all or none, and an overwrite check box.
 * The caller sets the title, the hidden floors and the starting array before DoModal, because
 * OnInitDialog uses them to build the tree. OK replaces the starting array with the ticked floors,
 * and GetSelectedFloors hands these out.
 */
#include "CDialog_Choose_QUICKFloor.h"
#include "FloorList.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CDialog_Choose_QUICKFloor, CDialog)
ON_BN_CLICKED(IDC_BUTTON_SELALL, OnSelectAll)
ON_BN_CLICKED(IDC_BUTTON_SELNONE, OnSelectNone)
ON_BN_CLICKED(IDC_CHECK_OVERWRITE, OnOverwriteClicked)
END_MESSAGE_MAP()

CDialog_Choose_QUICKFloor::CDialog_Choose_QUICKFloor(CWnd* parent)
    : CDialog(IDD_DIALOG_CHOOSE_QUICKFLOOR, parent)
{
}

CDialog_Choose_QUICKFloor::~CDialog_Choose_QUICKFloor() = default;

void CDialog_Choose_QUICKFloor::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_FLOOR, m_treeFloor);
    DDX_Control(dx, IDC_CHECK_OVERWRITE, m_btnOverwrite);
}

BOOL CDialog_Choose_QUICKFloor::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    FloorList::Fill(m_treeFloor, m_arrHiddenFloors, m_arrFloors);
    return TRUE;
}

void CDialog_Choose_QUICKFloor::OnSelectAll()
{
    m_treeFloor.SetAllItemSelected();
}

void CDialog_Choose_QUICKFloor::OnSelectNone()
{
    m_treeFloor.SetAllItemNotSelected();
}

void CDialog_Choose_QUICKFloor::OnOverwriteClicked()
{
    // Stored at the click, not at OK, so the value is kept even when the dialog is cancelled.
    m_bOverwrite = m_btnOverwrite.GetCheck() == BST_CHECKED ? 1 : 0;
}

void CDialog_Choose_QUICKFloor::OnOK()
{
    // Read while the tree window still exists; after DoModal only the array is left.
    FloorList::Checked(m_treeFloor, m_arrFloors);
    CDialog::OnOK();
}

void CDialog_Choose_QUICKFloor::GetSelectedFloors(CUIntArray& floors)
{
    // Append adds to what is there, so the caller's old content goes first.
    floors.RemoveAll();
    floors.Append(m_arrFloors);
}

void CDialog_Choose_QUICKFloor::SetHiddenFloors(CUIntArray& floors)
{
    m_arrHiddenFloors.RemoveAll();
    m_arrHiddenFloors.Append(floors);
}
