#pragma once
// CSL_GJComType_TreeCtrl: the check-box tree of the civil component types. It copies a
// tree of ComponentService's CSL_GJComTypeTreeManager node by node and can hang the
// components of one floor under their type items; other modules ask it for the checked
// types and components. Every item carries a record (name, id, kind) that the tree owns.
//
// A search from an item visits the item, its items beneath (depth first), then its
// following siblings and theirs; the searches by id start at the first root item. Items
// without a record (none that the tree inserted itself) are passed over.
#include "CommonBase/CZvMutiTreeCtrl.h"
#include "ComponentService/CSL_GJComTypeTreeManager.h"

#include <map>
#include <memory>
#include <unordered_map>

class CSL_GJComType_TreeCtrl : public CZvMutiTreeCtrl
{
public:
    // The record of an item.
    struct TreeNode
    {
        CString name;
        int id = -1;  // a type code (kind 3), a component id (kind 4), else the manager's id
        int kind = 2; // 3 component type, 4 component; 0, 1, 2 the manager's headings
    };
    enum
    {
        KIND_COMTYPE = 3,
        KIND_COMPONENT = 4
    };
    using ComTypeItemMap = std::map<int, HTREEITEM>; // type code -> its item

    CSL_GJComType_TreeCtrl();
    ~CSL_GJComType_TreeCtrl() override;

    // Rebuilds the tree from the manager's whole tree (mode 0), its rebar tree (mode 3)
    // or its quantity tree (any other mode), multi-check on: 1.
    int InitTree(int mode);
    // Hangs the components of the floor under the type items that are leaves, from
    // `from` on (mode 0 leaves out the types that the UI context lists): 1.
    int IncreaseGJTree(HTREEITEM from, int floorId, int mode);
    // Releases every record and deletes every item.
    void ClearTreeInfo();

    // "%d" of the item's id when it is a type item, else of every type item beneath it
    // that is a leaf.
    void GetTreeNodeComtype(CStringArray& out, HTREEITEM item) const;
    // "%d" of the id of every checked leaf of kind 3, searching from `from`.
    void GetTreeNodeMode(CStringArray& out, HTREEITEM from) const;
    // The id of every checked leaf of kind 4 (the checked components), searching from `from`.
    void GetTreeNodeMode(CUIntArray& out, HTREEITEM from) const;
    // For every leaf of kind 3 from `from` whose id is not excluded, out[id] := the item
    // (a later item of the same id replaces an earlier one).
    void GetTreeAllNode(CUIntArray& excluded, ComTypeItemMap& out, HTREEITEM from);
    // The first item from `from` whose record's id is `id`, whatever its kind; null when none.
    HTREEITEM GetItem_ItemComType(int id, HTREEITEM from) const;
    // 1 when no item has the id or its state is nonzero, 0 when it is unchecked.
    int IsItemChecked(int id) const;
    int IsItemChecked(HTREEITEM item) const; // 1 for a non-null item whose state is nonzero
    // SetItemSelect on the item of the id; 0 when there is none.
    int SetItemChecked(int id, int state);
    // Deletes the item of each id with its subtree and their records.
    void DeleteNodeItem(const CUIntArray& ids);

protected:
    HTREEITEM InsertTreeItem(HTREEITEM parent, CSL_GJComTypeTreeManager::TreeNode* node);
    HTREEITEM InsertTreeNodeItem(HTREEITEM parent, CString text, TreeNode* record);
    int InitTreeNode(HTREEITEM item, CSL_GJComTypeTreeManager::TreeNode* node);
    // Releases the records of `from`, its items beneath and its following siblings.
    void FreeNodeInfo(HTREEITEM from);

    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    const TreeNode* Record(HTREEITEM item) const;
    void ReleaseRecord(HTREEITEM item);
    void FreeSubtree(HTREEITEM item); // the item and its items beneath, not its siblings
    // Owner of every record still attached; an item's data points into it.
    std::unordered_map<const TreeNode*, std::unique_ptr<TreeNode>> m_records;
};
