#pragma once
// CGJ_TreeCtrl: the component tree, twin of the component-type tree CGJType_TreeCtrl for
// trees that mix types and components. Each item carries a record (NodeInfo) that says
// what the item is, the root item "所有构件", a type or a component, and which id it
// carries, so that a component item under a type item is told apart from a type of the
// same number. A click on an item's icon, label or check box is told to the parent as
// TREEN_GJTREE_CLICK with m_nmClick.
//
// Records are the tree's: each is a NodeInfo allocated with new, set as its item's data,
// and freed when its item goes (deleted alone or with its parent, at a refill, when the
// window is destroyed) or by FreeNodeInfo, which leaves the item without one. An item
// without a record is passed over by the searches and the collection of leaves; the
// items beneath it and after it are still visited.
#include "ControlNotify.h"

#include "CommonBase/CZvMutiTreeCtrl.h"
#include "ComponentService/CGJTypeRuleManager.h"

class CGJ_TreeCtrl : public CZvMutiTreeCtrl
{
public:
    struct NodeInfo
    {
        enum NodeType : int
        {
            NODE_ROOT = 0,
            NODE_COMTYPE = 1,
            NODE_COMPONENT = 2
        };
        NodeType type;
        int id; // 0 on the root item; a type item's code; a component item's id
    };

    CGJ_TreeCtrl();
    ~CGJ_TreeCtrl() override;

    // Fills from a rule tree, with records {0, 0} on the root item and {1, code} on each
    // type item; each expands the first root item.
    void InitTree(CGJTypeRuleManager::TreeMode mode, int multi);    // "GJTypeTree"
    void InitTree_GJ(CGJTypeRuleManager::TreeMode mode, int multi); // "GJ_GJTypeTree"

    void SetTreeNodeMode(HTREEITEM item, int state);
    void CheckAllTreeNodeItem(HTREEITEM item, int state); // every item: `item` does not restrict it
    void SetAllItemSelected();
    void SetAllItemNotSelected();
    void ExpandAllNode(HTREEITEM from);
    HTREEITEM
    SelFirstTreeChildNode(); // the deepest first descendant of the root, selected; null for an empty tree

    // Searches depth first from `from` for the first item whose record is {type, id}.
    int SetSelItem_ItemData(int id, NodeInfo::NodeType type, HTREEITEM from); // 1 when one was selected
    void RemoveItem(int id, NodeInfo::NodeType type); // from the first root item; with its subtree
    HTREEITEM GetItem_ItemData(int id, NodeInfo::NodeType type, HTREEITEM from);
    // Appends the id of every leaf, depth first from `from`, whose check state equals
    // state (1 checked or partly, 0 unchecked) and whose record has the type.
    void GetTreeNodeMode(CUIntArray& out, NodeInfo::NodeType type, HTREEITEM from, int state);
    // Frees the records of `from`, the items beneath it and its following siblings (and
    // theirs), leaving their items without one; items that have none are passed over.
    void FreeNodeInfo(HTREEITEM from);

    CGJTypeRuleManager m_ruleManager;
    TreeNotifyInfo m_nmClick;
    CObArray m_arrRuleNodes; // the nodes of the last load; the rule manager's

protected:
    void CreateTreeNode(int multi);
    int TreeCtrl_GetCheckState(HTREEITEM item) const;
    int TreeCtrl_SetCheckState(HTREEITEM item, int state);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnDeleteItem(NMHDR* hdr, LRESULT* result);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LoadRuleTree(LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode);
    const NodeInfo* Record(HTREEITEM item) const;
};
