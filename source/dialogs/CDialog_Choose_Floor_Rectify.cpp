#include "CDialog_Choose_Floor_Rectify.h"
#include "CDialog_Rectify_Option.h"
#include "FloorList.h"
#include "SL_UIFunction.h"
#include "TModalLauncher.h"
#include "resource.h"

#include "ProjectDataService/CSLComponentManager.h"
#include "ProjectDataService/ProjectDataServiceDef.h"

namespace
{
// The types that the tidy never takes, whatever the rule tree shows.
constexpr UINT kNeverTidiedTypes[] = {1006, 1007};
} // namespace

IMPLEMENT_DYNAMIC(CDialog_Choose_Floor_Rectify, CAcUiDialog)

BEGIN_MESSAGE_MAP(CDialog_Choose_Floor_Rectify, CAcUiDialog)
ON_BN_CLICKED(IDC_BUTTON_RECTIFY_SELALL, OnSelectAllFloors)
ON_BN_CLICKED(IDC_BUTTON_RECTIFY_SELNONE, OnSelectNoFloors)
ON_BN_CLICKED(IDC_BUTTON_RECTIFY_OPTIONS, OnBnClickedOptions)
ON_BN_CLICKED(IDOK, OnBnClickedOk)
END_MESSAGE_MAP()

CDialog_Choose_Floor_Rectify::CDialog_Choose_Floor_Rectify(CWnd* parent)
    : CAcUiDialog(IDD_DIALOG_CHOOSE_FLOOR_RECTIFY, parent)
{
}

CDialog_Choose_Floor_Rectify::~CDialog_Choose_Floor_Rectify() = default;

void CDialog_Choose_Floor_Rectify::DoDataExchange(CDataExchange* dx)
{
    CAcUiDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_RECTIFY_FLOOR, m_treeFloor);
    DDX_Control(dx, IDC_TREE_RECTIFY_COMTYPE, m_treeType);
}

BOOL CDialog_Choose_Floor_Rectify::OnInitDialog()
{
    CAcUiDialog::OnInitDialog();
    m_nOptions = RECTIFY_ALL_OPTIONS;
    // Without a project the floor list stays empty.
    const int curFloor = CSLComponentManager::Instance()->GetCurFloorID();
    FloorList::Fill(m_treeFloor, [&](UINT id) { return (int)id == curFloor ? 1 : 0; });
    if (curFloor == FLOOR_ID_NONE)
        m_treeFloor.CheckAllTreeNodeItem(m_treeFloor.GetRootItem(), 1);
    FillTypeTree(curFloor);
    return TRUE;
}

void CDialog_Choose_Floor_Rectify::FillTypeTree(int curFloor)
{
    m_treeType.InitTree(CGJTypeRuleManager::TreeMode_Rectify, 1);
    for (UINT code : kNeverTidiedTypes)
        m_arrRemovedTypes.Add(code);
    for (INT_PTR i = 0; i < m_arrRemovedTypes.GetSize(); ++i)
        m_treeType.RemoveItem((int)m_arrRemovedTypes[i]);
    CSLComponentManager* components = CSLComponentManager::Instance();
    const int comType = components->GetComType(components->GetCurComID());
    m_treeType.CheckCurNode(comType / 100 * 100); // the base carries it to the group's types
    if (curFloor == FLOOR_ID_NONE)
        m_treeType.CheckAllTreeNodeItem(m_treeType.GetRootItem(), 1);
    m_treeType.Expand(m_treeType.GetRootItem(), TVE_EXPAND);
}

void CDialog_Choose_Floor_Rectify::OnSelectAllFloors()
{
    m_treeFloor.SetAllItemSelected();
}

void CDialog_Choose_Floor_Rectify::OnSelectNoFloors()
{
    m_treeFloor.SetAllItemNotSelected();
}

// Only OK in the option dialog changes the mask; the dialog keeps it otherwise.
void CDialog_Choose_Floor_Rectify::OnBnClickedOptions()
{
    TModalLauncher<CDialog_Rectify_Option> launcher;
    CDialog_Rectify_Option& dlg = launcher.Dialog();
    dlg.SetOptions(m_nOptions);
    launcher.Run();
    m_nOptions = dlg.GetOptions();
}

// No choice is required: OK with nothing checked gives empty lists.
void CDialog_Choose_Floor_Rectify::OnBnClickedOk()
{
    // The leaves' item data in tree order: floor ids in the one, type codes in the other.
    FloorList::Checked(m_treeFloor, m_arrFloors);
    FloorList::Checked(m_treeType, m_arrTypes);
    CAcUiDialog::OnOK();
}

// ---- the launcher ----

int SL_UIFunction::ShowFloorRectifyDlg(CUIntArray& floors, CUIntArray& types, int& options)
{
    TModalLauncher<CDialog_Choose_Floor_Rectify> launcher;
    if (!launcher.Run())
        return 0;
    const CDialog_Choose_Floor_Rectify& dlg = launcher.Dialog();
    floors.RemoveAll();
    floors.Append(dlg.m_arrFloors);
    types.RemoveAll();
    types.Append(dlg.m_arrTypes);
    options = dlg.m_nOptions;
    return 1;
}
