#include "CDialog_Choose_Floor.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_FloorTable.h"

namespace
{
bool Contains(const CUIntArray& list, UINT id)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == id)
            return true;
    return false;
}
} // namespace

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

BOOL CDialog_Choose_Floor::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    CProject_FloorTable* floors = CAccessProject_FloorTable().GetDataSet();
    if (floors)
    {
        floors->ResetSortField();
        floors->AddSortField(CProject_FloorTable::CFieldInfo::showid, 1);
        floors->Sort();
        for (int row = 1; row <= floors->GetRowCount(); ++row)
        {
            UINT id = (UINT)floors->GetAsInteger(CProject_FloorTable::CFieldInfo::id, row);
            if (Contains(m_arrHiddenFloors, id))
                continue;
            HTREEITEM item =
                m_treeFloor.InsertItem(floors->GetAsString(CProject_FloorTable::CFieldInfo::lcmc, row));
            m_treeFloor.SetItemData(item, id);
            m_treeFloor.SetCheck(item, Contains(m_arrFloors, id) ? FALSE : TRUE);
        }
        delete floors;
    }
    return TRUE;
}

void CDialog_Choose_Floor::OnSelectAll()
{
    for (HTREEITEM h = m_treeFloor.GetRootItem(); h; h = m_treeFloor.GetNextSiblingItem(h))
        m_treeFloor.SetCheck(h, TRUE);
}

void CDialog_Choose_Floor::OnSelectNone()
{
    for (HTREEITEM h = m_treeFloor.GetRootItem(); h; h = m_treeFloor.GetNextSiblingItem(h))
        m_treeFloor.SetCheck(h, FALSE);
}

void CDialog_Choose_Floor::OnOK()
{
    m_arrFloors.RemoveAll();
    for (HTREEITEM h = m_treeFloor.GetRootItem(); h; h = m_treeFloor.GetNextSiblingItem(h))
        if (m_treeFloor.GetCheck(h))
            m_arrFloors.Add((UINT)m_treeFloor.GetItemData(h));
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
