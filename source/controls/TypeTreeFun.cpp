/*
 * Builds type trees whose nesting is read from the digits of each node's code and from the code
 * just before it, so the nodes must come with each family together, head first. LoadRuleNodes
 * fills the array, a build resets the tree and inserts from it, and the walks then pass over the
 * finished items. No state is kept between calls.
 */
#include "TypeTreeFun.h"

#include <vector>

namespace TypeTreeFun
{
void ResetTree(CZvMutiTreeCtrl& tree, DWORD style, int multi)
{
    tree.DeleteAllItems();
    ::SetWindowLongPtrW(tree.m_hWnd, GWL_STYLE, (LONG_PTR)style);
    if (multi)
    {
        tree.m_bMutiCheck = 1;
        tree.SetMutiTreeState();
    }
}

HTREEITEM InsertItem(CTreeCtrl& tree, const CString& text, HTREEITEM parent, DWORD_PTR data)
{
    HTREEITEM item = tree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, 0, 0, 0,
                                     0, 0, parent ? parent : TVI_ROOT, TVI_LAST);
    if (item)
        tree.SetItemData(item, data);
    return item;
}

void LoadRuleNodes(CGJTypeRuleManager& manager, LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode,
                   CObArray& nodes)
{
    manager.LoadXML(treeName, mode);
    // RemoveAll drops the old pointers without deleting the nodes they point to.
    nodes.RemoveAll();
    manager.GetObjectArray(nodes);
}

int NodeCode(const CObject* node)
{
    // The cast is unchecked, so the array must hold CGJTypeRuleNode objects; text that does not
    // start with a number gives code 0.
    return _wtoi(static_cast<const CGJTypeRuleNode*>(node)->GetComType());
}

namespace
{
const CString& NodeName(const CObject* node)
{
    return static_cast<const CGJTypeRuleNode*>(node)->GetName();
}

HTREEITEM InsertRoot(CZvMutiTreeCtrl& tree, int multi, DWORD_PTR rootData)
{
    ResetTree(tree, TREE_FORM_STYLE, multi);
    return InsertItem(tree, ROOT_ITEM_TEXT, TVI_ROOT, rootData);
}
} // namespace

void BuildTwoLevel(CZvMutiTreeCtrl& tree, const CObArray& nodes, int multi, DWORD_PTR rootData,
                   const TypeItemData& itemData)
{
    HTREEITEM root = InsertRoot(tree, multi, rootData);
    HTREEITEM group = root;
    int prevFamily = 0;
    for (const CObject* node : nodes)
    {
        const int code = NodeCode(node);
        const int family = code / 100;
        // Codes 100, 101, 205, 206 give item 100 with 101 beneath it, then 205 at the group level
        // because its family 2 is new, with 206 beneath 205.
        if (code % 100 != 0 && family == prevFamily)
            InsertItem(tree, NodeName(node), group, itemData(code));
        else
            group = InsertItem(tree, NodeName(node), root, itemData(code));
        prevFamily = family;
    }
}

void BuildThreeLevel(CZvMutiTreeCtrl& tree, const CObArray& nodes, int multi, DWORD_PTR rootData,
                     const TypeItemData& itemData)
{
    HTREEITEM root = InsertRoot(tree, multi, rootData);
    HTREEITEM group = root;
    HTREEITEM subgroup = nullptr; // none yet: what would hang under it goes to the top level
    int prevFamily = 0;
    for (const CObject* node : nodes)
    {
        const int code = NodeCode(node);
        const int family = code / 100;
        // The multiples of 100 have to be caught first, since they are multiples of 10 as well.
        // Codes 100, 110, 111 nest three deep: 110 under 100, and 111 under 110.
        if (code % 100 == 0 || family != prevFamily)
            group = InsertItem(tree, NodeName(node), root, itemData(code));
        else if (code % 10 == 0)
            subgroup = InsertItem(tree, NodeName(node), group, itemData(code));
        else
            InsertItem(tree, NodeName(node), subgroup, itemData(code));
        prevFamily = family;
    }
}

namespace
{
HTREEITEM WalkItems(const CTreeCtrl& tree, HTREEITEM from, bool leavesOnly, const Visitor& visit)
{
    std::vector<HTREEITEM> resume; // where each level above goes on: the next sibling of its item
    HTREEITEM h = from;
    while (h || !resume.empty())
    {
        if (!h)
        {
            h = resume.back();
            resume.pop_back();
            continue;
        }
        // The child is read before the visit and the sibling after it, so the visitor must not
        // delete the item it is given.
        HTREEITEM child = tree.GetChildItem(h);
        // In a leaf walk an item with children counts as Continue unseen, so only leaves can stop
        // the walk or end a run.
        WalkStep step = (!leavesOnly || !child) ? visit(h) : WalkStep::Continue;
        if (step == WalkStep::Stop)
            return h;
        if (step == WalkStep::EndRun)
        {
            // A null h makes the loop take up the nearest waiting sibling of a level above; this
            // item's own next sibling was never stored.
            h = nullptr;
            continue;
        }
        HTREEITEM next = tree.GetNextSiblingItem(h);
        if (child)
        {
            // Only real siblings are stored, so the stack is never deeper than the tree. With A
            // holding B and D, and B holding C, D waits while C is visited and is then popped.
            if (next)
                resume.push_back(next);
            h = child;
        }
        else
            h = next;
    }
    return nullptr;
}
} // namespace

HTREEITEM Walk(const CTreeCtrl& tree, HTREEITEM from, const Visitor& visit)
{
    return WalkItems(tree, from, false, visit);
}

HTREEITEM WalkLeaves(const CTreeCtrl& tree, HTREEITEM from, const Visitor& visit)
{
    return WalkItems(tree, from, true, visit);
}

void ExpandAll(CTreeCtrl& tree, HTREEITEM from)
{
    Walk(tree, from,
         [&](HTREEITEM h)
         {
             if (tree.ItemHasChildren(h))
                 tree.Expand(h, TVE_EXPAND);
             return WalkStep::Continue;
         });
}

HTREEITEM SelectFirstLeaf(CTreeCtrl& tree)
{
    HTREEITEM item = tree.GetRootItem();
    if (!item)
        return nullptr;
    while (HTREEITEM child = tree.GetChildItem(item))
        item = child;
    tree.SelectItem(item);
    return item;
}

void NotifyItemClick(CTreeCtrl& tree, TreeNotifyInfo& block, int code, HTREEITEM hit, UINT hitFlags)
{
    if (!(hitFlags & TVHT_ONITEM))
        return;
    block.hdr.hwndFrom = tree.m_hWnd;
    block.hdr.idFrom = (UINT_PTR)tree.GetDlgCtrlID();
    block.hdr.code = code;
    block.hItem = hit;
    // SendMessage returns after the parent has handled the notification, so the block need only
    // live for this call.
    if (CWnd* parent = tree.GetParent())
        parent->SendMessage(WM_NOTIFY, (WPARAM)tree.GetDlgCtrlID(), reinterpret_cast<LPARAM>(&block));
}

bool CursorOnItem(const CTreeCtrl& tree)
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    RECT window{};
    tree.GetWindowRect(&window);
    UINT flags = 0;
    tree.HitTest(CPoint(cursor.x - window.left, cursor.y - window.top), &flags);
    return (flags & TVHT_ONITEM) != 0;
}
} // namespace TypeTreeFun
