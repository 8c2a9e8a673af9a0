#pragma once
// CGJType_TreeCtrl: the check-box tree through which the user picks component types,
// floors and components. It fills itself from a type rule tree (the types under one
// root item "所有构件", each item's data its type code) or from parallel lists of names
// and ids (a flat list, each item's data its id, or a copy of a key text). Checking is
// its base's, the tri-state CZvMutiTreeCtrl; a click on an item's icon, label or check
// box is told to the parent as TREEN_GJTYPE_CLICK with m_nmClick.
//
// A search from an item visits the item, its items beneath (depth first), then its
// following siblings and theirs; the searches of the whole tree start at the first root
// item.
#include "ControlNotify.h"

#include "CommonBase/CZvMutiTreeCtrl.h"
#include "ComponentService/CGJTypeRuleManager.h"

#include <memory>
#include <vector>

class CGJType_TreeCtrl : public CZvMutiTreeCtrl
{
public:
    CGJType_TreeCtrl();
    ~CGJType_TreeCtrl() override;

    // ---- fills from a rule tree: each expands the first root item ----
    void InitTree(CGJTypeRuleManager::TreeMode mode, int multi);     // "GJTypeTree", two levels
    void InitTree_GJ(CGJTypeRuleManager::TreeMode mode, int multi);  // "GJ_GJTypeTree", two levels
    void InitTree_Gjf(CGJTypeRuleManager::TreeMode mode, int multi); // "GjfTypeTree", three levels
    // The builds from the loaded nodes: a family is the code's hundreds; its first code,
    // or a multiple of 100, opens a group under the root item, and the codes after it
    // in the family hang under that group (in three levels a multiple of 10 opens a
    // subgroup, and the other codes hang under the last subgroup).
    void CreateTreeNode(int multi);
    void Create3LevelTreeNode(int multi);
    // Deletes every item, gives the control the tree form and, with multi, turns
    // multi-check on.
    void InitTreeMode(int multi);

    // ---- flat fills: each deletes every item first ----
    // Every name an item whose data is the value of the id at its index. A name without
    // an id (or, with states, without a state) is left out and logged.
    void InitTree(CStringArray& names, CStringArray& ids, int multi);
    void InitTree(CStringArray& names, CStringArray& ids, CDWordArray& states);
    // The same, each item's data a copy of the key at its index, owned by the tree until
    // its next fill.
    void InitTreeStr(CStringArray& names, CStringArray& keys, CDWordArray& states);

    // ---- additions: nothing is cleared ----
    void InitTree(CString& name, CString& id, HTREEITEM& item); // a top-level item after the others
    void InsertTreeNodeItem(HTREEITEM parent, CStringArray& names, CStringArray& ids);

    // ---- check states ----
    int TreeCtrl_GetCheckState(HTREEITEM item) const; // 1 for a checked or partly checked item
    int TreeCtrl_SetCheckState(HTREEITEM item, int state);
    void SetTreeNodeMode(HTREEITEM item, int state);
    // Appends "%d" of the data of every leaf, depth first from `from`, whose check
    // state (TreeCtrl_GetCheckState) equals state; items with children are not reported.
    void GetTreeNodeMode(CStringArray& out, HTREEITEM from, int state) const;
    void CheckCurNode(int data);                          // checks the first item with that data
    void CheckAllTreeNodeItem(HTREEITEM item, int state); // every item: `item` does not restrict it
    void SetAllItemSelected();
    void SetAllItemNotSelected();
    void SetAllItemNotSelected(HTREEITEM item); // every item: `item` does not restrict it

    // ---- the loaded rule nodes and the items ----
    // Empties types and appends every loaded code that is no multiple of 100, whether
    // its item is still in the tree or not.
    void GetAllComtype(CUIntArray& types);
    void ExpandAllNode(HTREEITEM from);
    HTREEITEM
    SelFirstTreeChildNode(); // the deepest first descendant of the root, selected; null for an empty tree
    int SetSelItem_ItemData(int data, HTREEITEM from); // 1 when an item with the data was selected
    void RemoveItem(int data);                         // the first item with the data, with its subtree
    HTREEITEM GetItem_ItemData(int data, HTREEITEM from);

    CGJTypeRuleManager m_ruleManager;
    TreeNotifyInfo m_nmClick;
    CObArray m_arrRuleNodes; // the nodes of the last load; the rule manager's

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void LoadRuleTree(LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode);
    void BeginFlatFill(int multi);
    void AddFlatItems(CStringArray& names, CStringArray& ids, CDWordArray* states);
    std::vector<std::unique_ptr<CString>> m_keyCopies; // the item data of InitTreeStr
};
