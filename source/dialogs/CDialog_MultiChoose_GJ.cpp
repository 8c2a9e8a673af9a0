/*
 * Reads the component table row by row, keeps the rows of one floor whose type is in the listed
 * set, and offers them as a check tree. The type, floor and title have to be set before DoModal,
 * because OnInitDialog uses them. The ids go into the tree as text, and OnOK turns the texts of
 * the checked nodes back into numbers; leaving by Cancel does not touch m_arrIds.
 */
#include "CDialog_MultiChoose_GJ.h"
#include "ComponentRows.h"
#include "resource.h"

#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

#include <memory>
#include <unordered_set>

namespace
{
constexpr LPCTSTR WHO = _T("CDialog_MultiChoose_GJ::OnInitDialog");
} // namespace

BEGIN_MESSAGE_MAP(CDialog_MultiChoose_GJ, CDialog_Common)
ON_BN_CLICKED(IDC_BUTTON_ALLGJ, OnSelectAll)
ON_BN_CLICKED(IDC_BUTTON_NOGJ, OnSelectNone)
END_MESSAGE_MAP()

CDialog_MultiChoose_GJ::CDialog_MultiChoose_GJ(CWnd* parent)
    : CDialog_Common(IDD_DIALOG_MULTICHOOSE_GJ, parent)
{
}

CDialog_MultiChoose_GJ::~CDialog_MultiChoose_GJ() = default;

void CDialog_MultiChoose_GJ::DoDataExchange(CDataExchange* dx)
{
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_GJ, m_treeComponents);
}

// The real component types listed: the type's, or those of every entry of the context's
// type groups.
void CDialog_MultiChoose_GJ::ListedTypes(CUIntArray& types) const
{
    CZVUI_Context* context = CZVUI_Context::Instance();
    if (m_nComType)
        context->GetComTypeArray_ComType(m_nComType, types);
    else
    {
        CArray<CStringArray> groups;
        context->GetComType_Array(groups);
        for (const CStringArray& group : groups)
            for (const CString& code : group)
            {
                // A new array for each code, so that Append adds just the types of that code.
                CUIntArray part;
                context->TransComType(_wtoi(code), part);
                types.Append(part);
            }
    }
    // Applies to both branches: the list built above is translated once more as a whole.
    context->TransComType(types);
}

BOOL CDialog_MultiChoose_GJ::OnInitDialog()
{
    // Calls CDialog's version directly, passing over CDialog_Common's; it attaches the tree
    // through DoDataExchange.
    CDialog::OnInitDialog();
    CUIntArray listed;
    ListedTypes(listed);
    // As a set, types that occur in several groups count once, and the test for each row stays
    // cheap.
    const std::unordered_set<UINT> types(listed.begin(), listed.end());

    CZVSQLTableCtrl* handed = nullptr;
    const int result = CAccessProject_ComponentsTable().GetAllRow_TableCtrl(handed);
    LPCTSTR table = CProject_ComponentsTable::CFieldInfo::table_name;
    std::unique_ptr<CZVSQLTableCtrl> cursor = ComponentRows::Take(result, handed, WHO, table);
    if (!cursor) // an empty list under the template's caption
        return FALSE;
    CStringArray names, ids;
    ComponentRows::Row row;
    while (ComponentRows::Next(*cursor, row, WHO, table))
        if (row.floorId == m_nFloorId && types.count((UINT)row.comType))
        {
            // Name and id are added in pairs, so equal indexes in the two arrays belong to one
            // component.
            CString id;
            id.Format(_T("%d"), row.id);
            names.Add(row.name);
            ids.Add(id);
        }
    m_treeComponents.InitTree(names, ids, 1);
    // The rows are copied by now, so the cursor is released before the remaining work on the
    // window.
    cursor.reset();
    m_treeComponents.CheckAllTreeNodeItem(m_treeComponents.GetRootItem(), 1);
    SetWindowText(m_strTitle);
    return TRUE;
}

void CDialog_MultiChoose_GJ::OnSelectAll()
{
    m_treeComponents.CheckAllTreeNodeItem(m_treeComponents.GetRootItem(), 1);
}

void CDialog_MultiChoose_GJ::OnSelectNone()
{
    m_treeComponents.CheckAllTreeNodeItem(m_treeComponents.GetRootItem(), 0);
}

// An empty choice is accepted.
void CDialog_MultiChoose_GJ::OnOK()
{
    CStringArray texts;
    m_treeComponents.GetTreeNodeMode(texts, m_treeComponents.GetRootItem(), 1);
    // Emptied first, so that a second showing of the same object does not add to the earlier
    // choice.
    m_arrIds.RemoveAll();
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        m_arrIds.Add((UINT)_wtoi(texts[i]));
    CDialog::OnOK();
}
