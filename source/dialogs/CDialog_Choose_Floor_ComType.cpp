#include "CDialog_Choose_Floor_ComType.h"
#include "FloorList.h"
#include "resource.h"

#include "CalcProcessLib/CCalProcessManager.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

namespace
{
// The integer values of the collected texts, the array emptied first.
void ToIds(const CStringArray& texts, CUIntArray& ids)
{
    ids.RemoveAll();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        ids.Add((UINT)_wtoi(texts[i]));
}
} // namespace

BEGIN_MESSAGE_MAP(CDialog_Choose_Floor_ComType, CDialog)
ON_BN_CLICKED(IDC_BUTTON_SELALL, OnSelectAllFloors)
ON_BN_CLICKED(IDC_BUTTON_SELNONE, OnSelectNoFloors)
ON_WM_TIMER()
END_MESSAGE_MAP()

CDialog_Choose_Floor_ComType::CDialog_Choose_Floor_ComType(CWnd* parent)
    : CDialog(IDD_DIALOG_CHOOSE_FLOOR_COMTYPE, parent)
{
}

CDialog_Choose_Floor_ComType::~CDialog_Choose_Floor_ComType() = default;

void CDialog_Choose_Floor_ComType::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_FLOOR, m_treeFloor);
    DDX_Control(dx, IDC_TREE_COMTYPE, m_treeType);
    DDX_Check(dx, IDC_CHECK_BYSTAGE, m_bByStage);
    DDX_Check(dx, IDC_CHECK_APPLYPRIVATE, m_bApplyPrivate);
}

BOOL CDialog_Choose_Floor_ComType::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    ShowCheckBoxes();
    const int curFloor = FillFloorList();
    if (curFloor == FLOOR_ID_NONE)
        m_treeFloor.CheckAllTreeNodeItem(m_treeFloor.GetRootItem(), 1);
    FillTypeTree(curFloor);
    if (m_bWaitCalc)
        StartWaitingForCalculation();
    return TRUE;
}

// "按施工段计算" belongs to a calculation's question: a title that names "运算" after its
// first character, but not the question of the whole building's types.
void CDialog_Choose_Floor_ComType::ShowCheckBoxes()
{
    const bool byStage = m_strTitle.Find(_T("运算")) > 0 && m_strTitle != _T("选择要整栋运算的类型");
    GetDlgItem(IDC_CHECK_BYSTAGE)->ShowWindow(byStage ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_CHECK_APPLYPRIVATE)->ShowWindow(m_nApplyPrivateShow);
}

// The floors in display order, the current one checked when preselecting; returns the
// current floor.
int CDialog_Choose_Floor_ComType::FillFloorList()
{
    const int curFloor = CSLComponentManager::Instance()->GetCurFloorID();
    FloorList::Fill(m_treeFloor, [&](UINT id) { return (int)id == curFloor && m_bPreselect ? 1 : 0; });
    return curFloor;
}

void CDialog_Choose_Floor_ComType::FillTypeTree(int curFloor)
{
    if (!m_bPreselect)
        m_treeType.InitTree(CGJTypeRuleManager::TreeMode_Cal, 1);
    else if (m_bSLMode)
        m_treeType.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    else
        m_treeType.InitTree_GJ(CGJTypeRuleManager::TreeMode_GJ, 1);

    for (INT_PTR i = 0; i < m_arrRemovedTypes.GetSize(); ++i)
        m_treeType.RemoveItem((int)m_arrRemovedTypes[i]);
    if (m_bPreselect)
    {
        CSLComponentManager* components = CSLComponentManager::Instance();
        const int comType = components->GetComType(components->GetCurComID());
        m_treeType.CheckCurNode(comType / 100 * 100); // the base carries it to the group's types
    }
    if (curFloor == FLOOR_ID_NONE)
        m_treeType.CheckAllTreeNodeItem(m_treeType.GetRootItem(), 1);
    m_treeType.Expand(m_treeType.GetRootItem(), TVE_EXPAND);
    // Last, so that an unchecked code wins over every check above.
    for (INT_PTR i = 0; i < m_arrUncheckedTypes.GetSize(); ++i)
        if (HTREEITEM item =
                m_treeType.GetItem_ItemData((int)m_arrUncheckedTypes[i], m_treeType.GetRootItem()))
            m_treeType.SetItemSelect(item, 0);
}

void CDialog_Choose_Floor_ComType::StartWaitingForCalculation()
{
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    SetTimer(WAIT_CALC_TIMER_ID, 500, nullptr);
}

void CDialog_Choose_Floor_ComType::OnTimer(UINT_PTR id)
{
    if (id == WAIT_CALC_TIMER_ID && CCalProcessManager::Instance()->CheckCalProcessHWndIsOK())
    {
        KillTimer(WAIT_CALC_TIMER_ID);
        GetDlgItem(IDOK)->EnableWindow(TRUE);
    }
    CDialog::OnTimer(id);
}

void CDialog_Choose_Floor_ComType::OnSelectAllFloors()
{
    m_treeFloor.SetAllItemSelected();
}

void CDialog_Choose_Floor_ComType::OnSelectNoFloors()
{
    m_treeFloor.SetAllItemNotSelected();
}

// No choice is required: OK with nothing checked gives empty lists.
void CDialog_Choose_Floor_ComType::OnOK()
{
    CStringArray types, floors;
    m_treeType.GetTreeNodeMode(types, m_treeType.GetRootItem(), 1);
    m_treeFloor.GetTreeNodeMode(floors, m_treeFloor.GetRootItem(), 1);
    ToIds(floors, m_arrFloors);
    ToIds(types, m_arrTypes);
    CDialog::OnOK();
}
