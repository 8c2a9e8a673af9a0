#include "CDialog_ChooseGJ.h"
#include "ComponentRows.h"
#include "controls/TypeTreeFun.h"
#include "resource.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_Components_GJTable.h"
#include "ProjectDataService/CAccessPublicGj_ComponentsTable.h"

#include <memory>
#include <unordered_map>

using TypeTreeFun::WalkStep;
using NodeInfo = CGJ_TreeCtrl::NodeInfo;

namespace
{
constexpr LPCTSTR WHO = _T("CDialog_ChooseGJ::OnInitDialog");
} // namespace

BEGIN_MESSAGE_MAP(CDialog_ChooseGJ, CDialog)
END_MESSAGE_MAP()

CDialog_ChooseGJ::CDialog_ChooseGJ(CWnd* parent) : CDialog(IDD_DIALOG_CHOOSEGJ, parent) {}

CDialog_ChooseGJ::~CDialog_ChooseGJ() = default;

void CDialog_ChooseGJ::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_GJ, m_treeGJ);
}

BOOL CDialog_ChooseGJ::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nTreeMode)
        m_treeGJ.InitTree(CGJTypeRuleManager::TreeMode_Normal, 1);
    else
        m_treeGJ.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
    m_treeGJ.SetAllItemSelected();

    CZVSQLTableCtrl* handed = nullptr;
    int result = 0;
    LPCTSTR table = nullptr;
    if (m_nSource == SOURCE_PUBLIC)
    {
        result = CAccessPublicGj_ComponentsTable().GetAllRow_TableCtrl(handed);
        table = _T("(公共构件)");
    }
    else if (m_nTreeMode)
    {
        result = CAccessProject_ComponentsTable().GetAllRow_TableCtrl(handed);
        table = CProject_ComponentsTable::CFieldInfo::table_name;
    }
    else
    {
        result = CAccessProject_Components_GJTable().GetAllRow_TableCtrl(handed);
        table = CAccessProject_Components_GJTable::TableName;
    }
    std::unique_ptr<CZVSQLTableCtrl> cursor = ComponentRows::Take(result, handed, WHO, table);
    if (!cursor) // the types alone, all checked, under the template's caption
        return FALSE;
    HangComponents(*cursor, table);
    cursor.reset();
    m_treeGJ.SetAllItemSelected();
    SetWindowText(m_strTitle);
    return TRUE;
}

// Every row goes under the first item of its type; a row whose type has no item is
// passed over. The type items are found in one walk before any component hangs there.
void CDialog_ChooseGJ::HangComponents(CZVSQLTableCtrl& cursor, LPCTSTR table)
{
    std::unordered_map<int, HTREEITEM> typeItems;
    TypeTreeFun::Walk(m_treeGJ, m_treeGJ.GetRootItem(),
                      [&](HTREEITEM h)
                      {
                          const auto* info = reinterpret_cast<const NodeInfo*>(m_treeGJ.GetItemData(h));
                          if (info && info->type == NodeInfo::NODE_COMTYPE)
                              typeItems.emplace(info->id, h); // the first item of the type
                          return WalkStep::Continue;
                      });
    ComponentRows::Row row;
    while (ComponentRows::Next(cursor, row, WHO, table))
    {
        auto type = typeItems.find(row.comType);
        if (type == typeItems.end())
            continue;
        auto record = std::make_unique<NodeInfo>(NodeInfo{NodeInfo::NODE_COMPONENT, row.id});
        if (TypeTreeFun::InsertItem(m_treeGJ, row.name, type->second,
                                    reinterpret_cast<DWORD_PTR>(record.get())))
            record.release(); // the tree's now: freed with its item
    }
}

// The checked components in display order; the type items are never reported.
void CDialog_ChooseGJ::OnOK()
{
    m_treeGJ.GetTreeNodeMode(m_arrIds, NodeInfo::NODE_COMPONENT, m_treeGJ.GetRootItem(), 1);
    CDialog::OnOK();
}
