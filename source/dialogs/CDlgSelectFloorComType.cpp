/*
 * Lets the user tick floors and component sources in up to four trees and returns the ticks as
 * lists of codes. OnInitDialog fills the trees, and OnOK collects the ticks, checks that enough
 * was chosen and only then closes. Folder items carry a pointer to a ComFolderNode that the dialog
 * owns, so the selection must be collected before FreeFolderNodes runs. OK, cancel and window
 * destruction all reach FreeFolderNodes, which may run repeatedly because it empties the tree it
 * walks.
 */
#include "CDlgSelectFloorComType.h"
#include "FloorList.h"
#include "SharedResourceModule.h"
#include "resource.h"

#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_ComFolderTable.h"

#include <map>
#include <memory>
#include <vector>

namespace
{
const LPCTSTR kFolderRoot = _T("所有构件夹");
const LPCTSTR kHint = _T("2:图形法类型/构件法构件所在位置/参数法构件所在位置 至少有个被选中.");
const DWORD kFolderTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS |
                               TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;

struct Category
{
    LPCTSTR name;
    UINT code;
};
// The code becomes the tree item's data, and CollectSelection hands it back in m_arrCategories, so
// a change here changes what callers receive.
const Category kCategories[] = {
    {_T("基础"), 500}, {_T("墙"), 300}, {_T("梁"), 100}, {_T("板"), 400}, {_T("其他"), 900}};

// The codes a checked graphic code stands for.
void AppendGraphicCodes(UINT code, CUIntArray& codes)
{
    // Two codes are group codes that callers never see: a checked 313 yields 302, 303 and 308, and
    // a checked 314 yields 304 and 305. Any other code passes through unchanged.
    if (code == 313)
        codes.Add(302), codes.Add(303), codes.Add(308);
    else if (code == 314)
        codes.Add(304), codes.Add(305);
    else
        codes.Add(code);
}

// A tree of the folder form, multi-check on, with its root item "所有构件夹" (data 0).
HTREEITEM StartFolderForm(CZvMutiTreeCtrl& tree)
{
    ::SetWindowLongPtrW(tree.m_hWnd, GWL_STYLE, (LONG_PTR)kFolderTreeStyle);
    // The assignment above replaces the window's whole style, so a style bit from the template
    // survives only if kFolderTreeStyle lists it. The check mode is set up before the root goes
    // in, so every item is added to a tree already in its final form.
    tree.m_bMutiCheck = 1;
    tree.SetMutiTreeState();
    return tree.InsertOwnItem(kFolderRoot, 0);
}
} // namespace

BEGIN_MESSAGE_MAP(CDlgSelectFloorComType, CDialog)
ON_BN_CLICKED(IDC_BUTTON_FLOORALL, OnSelectAllFloors)
ON_BN_CLICKED(IDC_BUTTON_FLOORNONE, OnSelectNoFloors)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CDlgSelectFloorComType::CDlgSelectFloorComType(CWnd* parent) : CDialog(IDD_DIALOG_SELFLOORCOMTYPE, parent) {}

CDlgSelectFloorComType::~CDlgSelectFloorComType() = default;

INT_PTR CDlgSelectFloorComType::DoModal()
{
    // The scope has to live across the whole call, since CDialog::DoModal loads the template and
    // runs the message loop before it returns.
    CSharedResourceScope resources;
    return CDialog::DoModal();
}

void CDlgSelectFloorComType::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TREE_GRAPHICTYPE, m_treeGraphicType);
    DDX_Control(dx, IDC_TREE_SELFLOOR, m_treeFloor);
    DDX_Control(dx, IDC_TREE_COMFOLDER, m_treeFolder);
    DDX_Control(dx, IDC_TREE_CATEGORY, m_treeCategory);
    DDX_Control(dx, IDC_STATIC_CATEGORYGROUP, m_btnCategoryGroup);
    DDX_Control(dx, IDC_STATIC_HINT2, m_staticHint);
}

BOOL CDlgSelectFloorComType::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillFloorList();
    FillFolderTree();
    FillGraphicTypeTree();
    if (m_bWithCategories)
    {
        m_staticHint.SetWindowText(kHint);
        FillCategoryTree();
    }
    else
    {
        CRect rect;
        GetWindowRect(&rect);
        // Without the category tree the window shrinks to three quarters of its width, 800 to 600
        // for instance, and keeps its height. CenterWindow comes later so that it works with the
        // final size.
        SetWindowPos(nullptr, 0, 0, rect.Width() * 3 / 4, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_treeCategory.ShowWindow(SW_HIDE);
        m_btnCategoryGroup.ShowWindow(SW_HIDE);
        m_staticHint.SetWindowText(kHint);
    }
    CenterWindow();
    return TRUE;
}

// Nothing starts checked; without a project the list is empty.
void CDlgSelectFloorComType::FillFloorList()
{
    FloorList::Fill(m_treeFloor, [](UINT) { return 0; });
}

// The folders hang under the folder their record names above them; a record whose folder
// above is not (yet) in the tree goes where the record before it went.
void CDlgSelectFloorComType::FillFolderTree()
{
    const HTREEITEM root = StartFolderForm(m_treeFolder);
    // Key 0 stands for the root, so a record with parentid 0 hangs directly under it.
    std::map<int, HTREEITEM> items{{0, root}};
    HTREEITEM parent = root;
    std::unique_ptr<CProject_ComFolderTable> folders(CAccessProject_ComFolderTable().GetNotNepeatDataSet());
    using Field = CProject_ComFolderTable::CFieldInfo;
    for (int row = 1; folders && row <= folders->GetRowCount(); ++row)
    {
        auto node = std::make_unique<ComFolderNode>();
        node->comfolderid = folders->GetAsInteger(Field::comfolderid, row);
        node->parentid = folders->GetAsInteger(Field::parentid, row);
        node->m_strName = folders->GetAsString(Field::foldername, row);
        node->allowownercom = folders->GetAsInteger(Field::allowownercom, row);
        auto above = items.find(node->parentid);
        // When the lookup fails, parent keeps its value from the row before. With (id 1, parent
        // 0), (id 2, parent 1), (id 3, parent 9), folder 2 goes under 1, and folder 3 goes under 1
        // as well because 9 is unknown.
        if (above != items.end())
            parent = above->second;
        HTREEITEM item =
            m_treeFolder.InsertOwnItem(node->m_strName, reinterpret_cast<DWORD_PTR>(node.get()), parent);
        // The node is still held by the unique_ptr here, so a failed insertion deletes it. After
        // release the tree item is its only holder, and FreeFolderNodes deletes it.
        if (!item)
            continue;
        items[node.release()->comfolderid] = item; // the item's data now
        m_arrFolderItems.Add(item);
    }
    m_treeFolder.Expand(root, TVE_EXPAND);
}

void CDlgSelectFloorComType::FillGraphicTypeTree()
{
    m_treeGraphicType.InitTree_GJ(CGJTypeRuleManager::TreeMode_Normal, 1);
}

void CDlgSelectFloorComType::FillCategoryTree()
{
    const HTREEITEM root = StartFolderForm(m_treeCategory);
    for (const Category& c : kCategories)
        if (HTREEITEM item = m_treeCategory.InsertOwnItem(c.name, c.code, root))
            m_arrCategoryItems.Add(item);
    m_treeCategory.Expand(root, TVE_EXPAND);
}

void CDlgSelectFloorComType::OnSelectAllFloors()
{
    m_treeFloor.SetAllItemSelected();
}

void CDlgSelectFloorComType::OnSelectNoFloors()
{
    m_treeFloor.SetAllItemNotSelected();
}

void CDlgSelectFloorComType::CollectSelection()
{
    CStringArray graphic;
    m_treeGraphicType.GetTreeNodeMode(graphic, m_treeGraphicType.GetRootItem(), 1);
    // OK can be pressed again after CheckSelection refused, so the results of the earlier attempt
    // are cleared first.
    m_arrFloors.RemoveAll();
    m_arrGraphicTypes.RemoveAll();
    m_arrFolders.RemoveAll();
    m_arrCategories.RemoveAll();
    FloorList::Checked(m_treeFloor, m_arrFloors);
    for (INT_PTR i = 0; i < graphic.GetSize(); ++i)
        AppendGraphicCodes((UINT)_wtoi(graphic[i]), m_arrGraphicTypes);
    // A folder counts when it is checked whole, whether it has folders beneath or not.
    for (INT_PTR i = 0; i < m_arrFolderItems.GetSize(); ++i)
        if (m_treeFolder.GetMutiTreeItemState(m_arrFolderItems[i]) == CZvMutiTreeCtrl::MUTI_CHECKED)
            if (auto* node = reinterpret_cast<ComFolderNode*>(m_treeFolder.GetItemData(m_arrFolderItems[i])))
                m_arrFolders.Add((UINT)node->comfolderid);
    if (m_bWithCategories)
        for (INT_PTR i = 0; i < m_arrCategoryItems.GetSize(); ++i)
            if (m_treeCategory.GetMutiTreeItemState(m_arrCategoryItems[i]) == CZvMutiTreeCtrl::MUTI_CHECKED)
                m_arrCategories.Add((UINT)m_treeCategory.GetItemData(m_arrCategoryItems[i]));
}

// 1 when the choice can be accepted; otherwise the user is told what is missing.
int CDlgSelectFloorComType::CheckSelection()
{
    CString missing;
    // A missing floor is reported first, whatever else is missing. After that one non-empty source
    // list is enough, and categories take part only when m_bWithCategories is set.
    if (m_arrFloors.IsEmpty())
        missing = _T("没有选择楼层");
    else if (m_bWithCategories && m_arrFolders.IsEmpty() && m_arrGraphicTypes.IsEmpty() &&
             m_arrCategories.IsEmpty())
        missing = _T("图形法构件/构件法构件夹/参数法构件夹 至少需要有一种被选");
    else if (!m_bWithCategories && m_arrFolders.IsEmpty() && m_arrGraphicTypes.IsEmpty())
        missing = _T("图形法构件/构件法构件夹 至少需要有一种被选");
    if (missing.IsEmpty())
        return 1;
    UIFunction::ZVMessageBox(missing, _T(""), 0);
    return 0;
}

void CDlgSelectFloorComType::OnOK()
{
    CollectSelection();
    // On refusal the folder nodes must stay alive, because the dialog remains open and the next OK
    // reads them again. Once they are freed, the m_arr lists hold plain numbers and no longer
    // depend on the tree.
    if (!CheckSelection())
        return;
    FreeFolderNodes();
    CDialog::OnOK();
}

void CDlgSelectFloorComType::OnCancel()
{
    FreeFolderNodes();
    CDialog::OnCancel();
}

// However the dialog ends (the close box, an exception that unwinds through DoModal),
// its window goes while the folder tree still holds the records.
void CDlgSelectFloorComType::OnDestroy()
{
    FreeFolderNodes();
    CDialog::OnDestroy();
}

// Each record is deleted once: its item's data is cleared before the items go.
void CDlgSelectFloorComType::FreeFolderNodes()
{
    // The stored handles would be stale once the items are deleted, so they go first, even when
    // the tree has no window.
    m_arrFolderItems.RemoveAll();
    if (!m_treeFolder.m_hWnd)
        return;
    std::vector<HTREEITEM> pending;
    if (HTREEITEM first = m_treeFolder.GetRootItem())
        pending.push_back(first);
    while (!pending.empty())
    {
        HTREEITEM item = pending.back();
        pending.pop_back();
        // The root carries 0, and deleting a null pointer does nothing. Clearing the data keeps a
        // later reader of the item from following a deleted record.
        delete reinterpret_cast<ComFolderNode*>(m_treeFolder.GetItemData(item));
        m_treeFolder.SetItemData(item, 0);
        // children before the following siblings
        if (HTREEITEM next = m_treeFolder.GetNextSiblingItem(item))
            pending.push_back(next);
        if (HTREEITEM child = m_treeFolder.GetChildItem(item))
            pending.push_back(child);
    }
    // With the tree empty, GetRootItem finds nothing on the next call, so the run from OnDestroy
    // after OK or cancel deletes nothing twice.
    m_treeFolder.DeleteAllItems();
}
