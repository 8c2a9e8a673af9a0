#pragma once
// What the component-type tree and the component tree share: their two window forms, the
// builds of a type tree from the nodes of a rule tree, the walks over items, and the
// click told to the parent. The trees differ only in what their items carry as data,
// which the builds and walks leave to them.
#include "ControlNotify.h"

#include "CommonBase/CZvMutiTreeCtrl.h"
#include "ComponentService/CGJTypeRuleManager.h"

#include <functional>

namespace TypeTreeFun
{
// The window styles of the fills; each replaces the control's style.
constexpr DWORD TREE_FORM_STYLE = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS |
                                  TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
constexpr DWORD FLAT_FORM_STYLE =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
// The text of the root item of a type tree.
constexpr LPCTSTR ROOT_ITEM_TEXT = _T("所有构件");

// Deletes every item and sets the style; with multi nonzero turns multi-check on (it is
// never turned off again).
void ResetTree(CZvMutiTreeCtrl& tree, DWORD style, int multi);
// An item last among the parent's children (null or TVI_ROOT: the top level), with
// image 0 and item data 0, given its data right after the insertion.
HTREEITEM InsertItem(CTreeCtrl& tree, const CString& text, HTREEITEM parent, DWORD_PTR data);

// Loads the rule tree in the mode (its result is not looked at: the build takes
// whatever nodes there are) and refills nodes with the manager's nodes.
void LoadRuleNodes(CGJTypeRuleManager& manager, LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode,
                   CObArray& nodes);
int NodeCode(const CObject* node); // the node's type code (_wtoi of its text)

// The item data of a type item, made from its code.
using TypeItemData = std::function<DWORD_PTR(int code)>;
// The builds of a type tree under one root item; both reset the tree to the tree form.
void BuildTwoLevel(CZvMutiTreeCtrl& tree, const CObArray& nodes, int multi, DWORD_PTR rootData,
                   const TypeItemData& itemData);
void BuildThreeLevel(CZvMutiTreeCtrl& tree, const CObArray& nodes, int multi, DWORD_PTR rootData,
                     const TypeItemData& itemData);

// Walks depth first from an item: the item, its items beneath, then its following
// siblings and theirs. Siblings are taken in a loop, so a long list costs no stack. The
// visitor says how to go on: Continue; Stop (the walk returns that item); EndRun (the
// item's children and its following siblings are passed over, and the walk goes on
// with what follows its parent). Null when nothing stopped the walk.
enum class WalkStep
{
    Continue,
    Stop,
    EndRun
};
using Visitor = std::function<WalkStep(HTREEITEM)>;
HTREEITEM Walk(const CTreeCtrl& tree, HTREEITEM from, const Visitor& visit);
// The same walk, visiting only the items without children.
HTREEITEM WalkLeaves(const CTreeCtrl& tree, HTREEITEM from, const Visitor& visit);

// Expands every item with children, walking from `from`.
void ExpandAll(CTreeCtrl& tree, HTREEITEM from);
// Follows first children from the first root item down, selects the deepest and returns
// it; null for an empty tree.
HTREEITEM SelectFirstLeaf(CTreeCtrl& tree);

// When the hit flags name the item's icon, label or state image, fills the block (the
// tree's window and control id, the code, the item) and sends it to the parent as
// WM_NOTIFY; a click anywhere else tells nothing.
void NotifyItemClick(CTreeCtrl& tree, TreeNotifyInfo& block, int code, HTREEITEM hit, UINT hitFlags);
// Whether the cursor, taken relative to the control's window, lies on an item's icon,
// label or state image: a double click anywhere else is not the tree's to take.
bool CursorOnItem(const CTreeCtrl& tree);
} // namespace TypeTreeFun
