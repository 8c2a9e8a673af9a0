/*
 * Builds a checkable tree of component types from the lists of a shared manager, adds the
 * components of one floor under their types, and reports which entries are checked. An item's data
 * is a pointer to a record owned by m_records, which uses that same pointer as its key, so a
 * record has to be released while its item still exists. InitTree must run before IncreaseGJTree,
 * which hangs components under the types already in the tree. The queries walk the items and read
 * kind and id from their records.
 */
#include "CSL_GJComType_TreeCtrl.h"
#include "TypeTreeFun.h"

#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

using TypeTreeFun::WalkStep;

namespace
{
bool Contains(const CUIntArray& ids, int id)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if ((int)ids[i] == id)
            return true;
    return false;
}

CString Decimal(int value)
{
    CString text;
    text.Format(_T("%d"), value);
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(CSL_GJComType_TreeCtrl, CZvMutiTreeCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CSL_GJComType_TreeCtrl::CSL_GJComType_TreeCtrl() = default;

// Records still attached go with m_records.
CSL_GJComType_TreeCtrl::~CSL_GJComType_TreeCtrl() = default;

const CSL_GJComType_TreeCtrl::TreeNode* CSL_GJComType_TreeCtrl::Record(HTREEITEM item) const
{
    // Null both for a null item and for an item whose record was released, so callers have to test
    // the result.
    return item ? reinterpret_cast<const TreeNode*>(GetItemData(item)) : nullptr;
}

void CSL_GJComType_TreeCtrl::ReleaseRecord(HTREEITEM item)
{
    const TreeNode* record = Record(item);
    if (!record)
        return;
    // The item lets go of the pointer before the record is destroyed. A second release of the same
    // item then finds null and returns early.
    SetItemData(item, 0);
    m_records.erase(record);
}

// ---- building ----

int CSL_GJComType_TreeCtrl::InitTree(int mode)
{
    // Records are released through the old items, so this has to come before the tree is reset.
    FreeNodeInfo(GetRootItem());
    TypeTreeFun::ResetTree(*this, TypeTreeFun::TREE_FORM_STYLE, 1);
    m_records.clear();
    CSL_GJComTypeTreeManager* manager = CSL_GJComTypeTreeManager::Instance();
    // Only 0 and 3 are told apart; each other mode value takes the last list.
    const CSL_GJComTypeTreeManager::TreeNodeList& nodes = mode == 0   ? manager->GetTreeInfo()
                                                          : mode == 3 ? manager->GetGJ_TreeInfo()
                                                                      : manager->GetSL_TreeInfo();
    for (CSL_GJComTypeTreeManager::TreeNode* node : nodes)
    {
        HTREEITEM item = InsertTreeItem(TVI_ROOT, node);
        InitTreeNode(item, node);
    }
    Expand(GetRootItem(), TVE_EXPAND);
    return 1;
}

// Inserts the children of the node, not the node itself, which the caller must already have put in
// the tree as the given item.
int CSL_GJComType_TreeCtrl::InitTreeNode(HTREEITEM item, CSL_GJComTypeTreeManager::TreeNode* node)
{
    if (!item || !node)
        return 1;
    for (CSL_GJComTypeTreeManager::TreeNode* child : node->children)
    {
        HTREEITEM childItem = InsertTreeItem(item, child);
        // If the child could not be inserted, its item is null and the call returns at once, so
        // the whole branch is left out.
        if (!child->children.empty())
            InitTreeNode(childItem, child);
    }
    return 1;
}

HTREEITEM CSL_GJComType_TreeCtrl::InsertTreeItem(HTREEITEM parent, CSL_GJComTypeTreeManager::TreeNode* node)
{
    auto record = std::make_unique<TreeNode>();
    record->name = node->name;
    record->id = node->id;
    // A kind the manager does not know is taken for a heading.
    record->kind = node->kind >= 0 && node->kind <= 4 ? node->kind : 2;
    // The move on the next line empties the unique_ptr, so the address is kept here. It serves as
    // map key and as item data alike.
    TreeNode* raw = record.get();
    m_records.emplace(raw, std::move(record));
    HTREEITEM item = InsertTreeNodeItem(parent, raw->name, raw);
    // Without an item nothing would lead back to the record, so it is taken out again.
    if (!item)
        m_records.erase(raw);
    return item;
}

HTREEITEM CSL_GJComType_TreeCtrl::InsertTreeNodeItem(HTREEITEM parent, CString text, TreeNode* record)
{
    return TypeTreeFun::InsertItem(*this, text, parent, reinterpret_cast<DWORD_PTR>(record));
}

// Adds the components of the given floor under the type items found from the start item on. Types
// without a data set are skipped.
int CSL_GJComType_TreeCtrl::IncreaseGJTree(HTREEITEM from, int floorId, int mode)
{
    CUIntArray excluded;
    // Only mode 0 leaves types out; in other modes the array stays empty and excludes nothing.
    if (mode == 0)
        CZVUI_Context::Instance()->GetDisplayToLcfzComTypeArr(excluded);
    ComTypeItemMap items;
    // The type items are collected before the first insertion, so the walk does not run over
    // components added below.
    GetTreeAllNode(excluded, items, from);
    for (const auto& [comType, typeItem] : items)
    {
        CProject_ComponentsTable* set = nullptr;
        CAccessProject_ComponentsTable().GetDataSet_FloorComType(floorId, comType, set);
        if (!set)
            continue;
        // Takes over the data set, so it is deleted at the end of each pass, also when something
        // below throws; the plain pointer stays usable until then.
        std::unique_ptr<CProject_ComponentsTable> owned(set);
        set->ResetSortField();
        // Items are inserted in row order, so this sort decides the order of components under
        // their type.
        set->AddSortField(CProject_ComponentsTable::CFieldInfo::showid, 1);
        set->Sort();
        for (int r = 1; r <= set->GetRowCount(); ++r)
        {
            auto record = std::make_unique<TreeNode>();
            record->name = set->GetAsString(CProject_ComponentsTable::CFieldInfo::comname, r);
            record->id = set->GetAsInteger(CProject_ComponentsTable::CFieldInfo::id, r);
            record->kind = KIND_COMPONENT;
            TreeNode* raw = record.get();
            m_records.emplace(raw, std::move(record));
            // Same rule as in InsertTreeItem: a record stays in the map only if an item carries
            // it.
            if (!InsertTreeNodeItem(typeItem, raw->name, raw))
                m_records.erase(raw);
        }
    }
    return 1;
}

// ---- releasing ----

void CSL_GJComType_TreeCtrl::FreeNodeInfo(HTREEITEM from)
{
    TypeTreeFun::Walk(*this, from,
                      [&](HTREEITEM h)
                      {
                          ReleaseRecord(h);
                          return WalkStep::Continue;
                      });
}

// The item is released on its own and the walk begins at its first child, because a walk begun at
// the item itself would go on to its following siblings, which stay in the tree.
void CSL_GJComType_TreeCtrl::FreeSubtree(HTREEITEM item)
{
    if (!item)
        return;
    ReleaseRecord(item);
    FreeNodeInfo(GetChildItem(item));
}

void CSL_GJComType_TreeCtrl::ClearTreeInfo()
{
    // Releasing first means the items already hold 0 when they are deleted, so none points at a
    // freed record.
    FreeNodeInfo(GetRootItem());
    DeleteAllItems();
    m_records.clear(); // none should be left; an item deleted by another hand leaves its record here
}

void CSL_GJComType_TreeCtrl::DeleteNodeItem(const CUIntArray& ids)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
    {
        // Each id is looked up afresh from the root, so an item that went with an earlier id's
        // subtree is not found again through a stale handle.
        HTREEITEM item = GetItem_ItemComType((int)ids[i], GetRootItem());
        if (!item)
            continue;
        // Must precede DeleteItem, since the records below are reached through the child items.
        FreeSubtree(item);
        DeleteItem(item);
    }
}

// ---- queries ----

void CSL_GJComType_TreeCtrl::GetTreeNodeComtype(CStringArray& out, HTREEITEM item) const
{
    const TreeNode* record = Record(item);
    // An item that is itself a type answers for itself alone: with id 12 the output gains "12" and
    // nothing below it is visited.
    if (record && record->kind == KIND_COMTYPE)
    {
        out.Add(Decimal(record->id));
        return;
    }
    if (!item)
        return;
    // For a heading, the types are gathered from below it, checked or not.
    TypeTreeFun::WalkLeaves(*this, GetChildItem(item),
                            [&](HTREEITEM leaf)
                            {
                                const TreeNode* r = Record(leaf);
                                if (r && r->kind == KIND_COMTYPE)
                                    out.Add(Decimal(r->id));
                                return WalkStep::Continue;
                            });
}

// Collects the ids of checked types as decimal text. The overload with a CUIntArray collects
// checked components as numbers, so the type of the output array decides which kind is returned.
void CSL_GJComType_TreeCtrl::GetTreeNodeMode(CStringArray& out, HTREEITEM from) const
{
    TypeTreeFun::WalkLeaves(*this, from,
                            [&](HTREEITEM leaf)
                            {
                                const TreeNode* r = Record(leaf);
                                if (r && r->kind == KIND_COMTYPE && IsItemChecked(leaf))
                                    out.Add(Decimal(r->id));
                                return WalkStep::Continue;
                            });
}

void CSL_GJComType_TreeCtrl::GetTreeNodeMode(CUIntArray& out, HTREEITEM from) const
{
    TypeTreeFun::WalkLeaves(*this, from,
                            [&](HTREEITEM leaf)
                            {
                                const TreeNode* r = Record(leaf);
                                // Checked means any state but MUTI_UNCHECKED, so an item in a
                                // state between the two is reported as well.
                                if (r && r->kind == KIND_COMPONENT && IsItemChecked(leaf))
                                    out.Add((UINT)r->id);
                                return WalkStep::Continue;
                            });
}

void CSL_GJComType_TreeCtrl::GetTreeAllNode(CUIntArray& excluded, ComTypeItemMap& out, HTREEITEM from)
{
    TypeTreeFun::WalkLeaves(*this, from,
                            [&](HTREEITEM leaf)
                            {
                                const TreeNode* r = Record(leaf);
                                // The map holds one item per type id; if an id turns up twice, the
                                // later item replaces the earlier one.
                                if (r && r->kind == KIND_COMTYPE && !Contains(excluded, r->id))
                                    out[r->id] = leaf;
                                return WalkStep::Continue;
                            });
}

// Compares the id alone, whatever the kind of the record, and stops at the first match. Callers
// take a null result as not found.
HTREEITEM CSL_GJComType_TreeCtrl::GetItem_ItemComType(int id, HTREEITEM from) const
{
    return TypeTreeFun::Walk(*this, from,
                             [&](HTREEITEM h)
                             {
                                 const TreeNode* r = Record(h);
                                 return r && r->id == id ? WalkStep::Stop : WalkStep::Continue;
                             });
}

int CSL_GJComType_TreeCtrl::IsItemChecked(int id) const
{
    HTREEITEM item = GetItem_ItemComType(id, GetRootItem());
    // An id that is not in the tree counts as checked, while the overload below returns 0 for a
    // null item.
    return !item || GetMutiTreeItemState(item) != MUTI_UNCHECKED ? 1 : 0;
}

int CSL_GJComType_TreeCtrl::IsItemChecked(HTREEITEM item) const
{
    return item && GetMutiTreeItemState(item) != MUTI_UNCHECKED ? 1 : 0;
}

int CSL_GJComType_TreeCtrl::SetItemChecked(int id, int state)
{
    HTREEITEM item = GetItem_ItemComType(id, GetRootItem());
    // Returns 0 for an unknown id, otherwise whatever SetItemSelect returns.
    return item ? SetItemSelect(item, state) : 0;
}

// ---- mouse ----

void CSL_GJComType_TreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    CZvMutiTreeCtrl::OnLButtonDown(flags, point);
}
