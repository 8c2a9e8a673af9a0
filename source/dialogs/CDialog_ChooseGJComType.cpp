#include "CDialog_ChooseGJComType.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CSLComponentManager.h"

namespace
{
// The slab group goes unless the current floor lies under the base floor.
constexpr int SLAB_GROUP = 500;
} // namespace

BEGIN_MESSAGE_MAP(CDialog_ChooseGJComType, CDialog)
END_MESSAGE_MAP()

CDialog_ChooseGJComType::CDialog_ChooseGJComType(CWnd* parent) : CDialog(IDD_DIALOG_CHOOSEGJCOMTYPE, parent)
{
}

CDialog_ChooseGJComType::~CDialog_ChooseGJComType() = default;

void CDialog_ChooseGJComType::SetRemovedTypes(CUIntArray& types)
{
    m_arrRemovedTypes.RemoveAll();
    m_arrRemovedTypes.Append(types);
}

void CDialog_ChooseGJComType::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_GJ, m_treeType);
}

BOOL CDialog_ChooseGJComType::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bGJTree == 1)
        m_treeType.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
    else
        m_treeType.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    m_treeType.SetAllItemSelected();
    const int curFloor = CSLComponentManager::Instance()->GetCurFloorID();
    if (!CAccessProject_FloorTable().IsUnderBaseFloor(curFloor))
        m_treeType.RemoveItem(SLAB_GROUP);
    for (INT_PTR i = 0; i < m_arrRemovedTypes.GetSize(); ++i)
        m_treeType.RemoveItem((int)m_arrRemovedTypes[i]);
    SetWindowText(m_strTitle);
    m_treeType.Expand(m_treeType.GetRootItem(), TVE_EXPAND);
    // Last, so that an unchecked code wins; the base carries it to a group's types.
    for (INT_PTR i = 0; i < m_arrUncheckedTypes.GetSize(); ++i)
        if (HTREEITEM item =
                m_treeType.GetItem_ItemData((int)m_arrUncheckedTypes[i], m_treeType.GetRootItem()))
            m_treeType.SetItemSelect(item, 0);
    return TRUE;
}

// An empty choice is accepted.
void CDialog_ChooseGJComType::OnOK()
{
    CStringArray codes;
    m_treeType.GetTreeNodeMode(codes, m_treeType.GetRootItem(), 1);
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        m_arrTypes.Add((UINT)_wtoi(codes[i]));
    CDialog::OnOK();
}
