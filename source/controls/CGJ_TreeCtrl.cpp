#include "CGJ_TreeCtrl.h"
#include "TypeTreeFun.h"

#include <memory>

using TypeTreeFun::WalkStep;

namespace
{
DWORD_PTR NewRecord(CGJ_TreeCtrl::NodeInfo::NodeType type, int id)
{
    return reinterpret_cast<DWORD_PTR>(new CGJ_TreeCtrl::NodeInfo{type, id});
}
} // namespace

BEGIN_MESSAGE_MAP(CGJ_TreeCtrl, CZvMutiTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_DELETEITEMW, OnDeleteItem)
END_MESSAGE_MAP()

CGJ_TreeCtrl::CGJ_TreeCtrl() : m_nmClick{} {}

// A tree that outlives its window has freed its records with the items; one whose window
// is still there when it goes frees them here, before the base takes the window down.
CGJ_TreeCtrl::~CGJ_TreeCtrl()
{
    if (::IsWindow(m_hWnd))
        FreeNodeInfo(GetRootItem());
}

const CGJ_TreeCtrl::NodeInfo* CGJ_TreeCtrl::Record(HTREEITEM item) const
{
    return reinterpret_cast<const NodeInfo*>(GetItemData(item));
}

// ---- fills ----

void CGJ_TreeCtrl::LoadRuleTree(LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode)
{
    TypeTreeFun::LoadRuleNodes(m_ruleManager, treeName, mode, m_arrRuleNodes);
}

void CGJ_TreeCtrl::InitTree(CGJTypeRuleManager::TreeMode mode, int multi)
{
    LoadRuleTree(_T("GJTypeTree"), mode);
    CreateTreeNode(multi);
    Expand(GetRootItem(), TVE_EXPAND);
}

void CGJ_TreeCtrl::InitTree_GJ(CGJTypeRuleManager::TreeMode mode, int multi)
{
    LoadRuleTree(_T("GJ_GJTypeTree"), mode);
    CreateTreeNode(multi);
    Expand(GetRootItem(), TVE_EXPAND);
}

// The items of the previous fill go first, and their records with them.
void CGJ_TreeCtrl::CreateTreeNode(int multi)
{
    if (!::IsWindow(m_hWnd)) // no item could take a record
        return;
    TypeTreeFun::BuildTwoLevel(*this, m_arrRuleNodes, multi, NewRecord(NodeInfo::NODE_ROOT, 0),
                               [](int code) { return NewRecord(NodeInfo::NODE_COMTYPE, code); });
}

// ---- check states ----

int CGJ_TreeCtrl::TreeCtrl_GetCheckState(HTREEITEM item) const
{
    return GetMutiTreeItemState(item) != MUTI_UNCHECKED ? 1 : 0;
}

int CGJ_TreeCtrl::TreeCtrl_SetCheckState(HTREEITEM item, int state)
{
    return SetItemSelect(item, state);
}

void CGJ_TreeCtrl::SetTreeNodeMode(HTREEITEM item, int state)
{
    SetItemSelect(item, state);
}

void CGJ_TreeCtrl::CheckAllTreeNodeItem(HTREEITEM, int state)
{
    SelectAllItems(state);
}

void CGJ_TreeCtrl::SetAllItemSelected()
{
    SelectAllItems(1);
}

void CGJ_TreeCtrl::SetAllItemNotSelected()
{
    SelectAllItems(0);
}

void CGJ_TreeCtrl::ExpandAllNode(HTREEITEM from)
{
    TypeTreeFun::ExpandAll(*this, from);
}

HTREEITEM CGJ_TreeCtrl::SelFirstTreeChildNode()
{
    return TypeTreeFun::SelectFirstLeaf(*this);
}

// ---- searches by record ----

HTREEITEM CGJ_TreeCtrl::GetItem_ItemData(int id, NodeInfo::NodeType type, HTREEITEM from)
{
    return TypeTreeFun::Walk(*this, from,
                             [&](HTREEITEM h)
                             {
                                 const NodeInfo* info = Record(h);
                                 return info && info->type == type && info->id == id ? WalkStep::Stop
                                                                                     : WalkStep::Continue;
                             });
}

int CGJ_TreeCtrl::SetSelItem_ItemData(int id, NodeInfo::NodeType type, HTREEITEM from)
{
    HTREEITEM item = GetItem_ItemData(id, type, from);
    if (!item)
        return 0;
    SelectItem(item);
    return 1;
}

void CGJ_TreeCtrl::RemoveItem(int id, NodeInfo::NodeType type)
{
    if (HTREEITEM item = GetItem_ItemData(id, type, GetRootItem()))
        DeleteItem(item);
}

void CGJ_TreeCtrl::GetTreeNodeMode(CUIntArray& out, NodeInfo::NodeType type, HTREEITEM from, int state)
{
    TypeTreeFun::WalkLeaves(*this, from,
                            [&](HTREEITEM leaf)
                            {
                                const NodeInfo* info = Record(leaf);
                                if (info && info->type == type && TreeCtrl_GetCheckState(leaf) == state)
                                    out.Add((UINT)info->id);
                                return WalkStep::Continue;
                            });
}

// ---- records ----

void CGJ_TreeCtrl::FreeNodeInfo(HTREEITEM from)
{
    TypeTreeFun::Walk(*this, from,
                      [&](HTREEITEM h)
                      {
                          if (const NodeInfo* info = Record(h))
                          {
                              SetItemData(h, 0); // no one reads it after it is freed
                              delete info;
                          }
                          return WalkStep::Continue;
                      });
}

// An item that goes takes its record with it.
void CGJ_TreeCtrl::OnDeleteItem(NMHDR* hdr, LRESULT* result)
{
    const auto* nm = reinterpret_cast<const NMTREEVIEWW*>(hdr);
    delete reinterpret_cast<const NodeInfo*>(nm->itemOld.lParam);
    if (result)
        *result = 0;
}

// Told or not of every item that goes with the window, the tree frees the records itself.
void CGJ_TreeCtrl::OnDestroy()
{
    FreeNodeInfo(GetRootItem());
    CZvMutiTreeCtrl::OnDestroy();
}

// ---- mouse ----

void CGJ_TreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    UINT hitFlags = 0;
    HTREEITEM hit = HitTest(point, &hitFlags);
    CZvMutiTreeCtrl::OnLButtonDown(flags, point);
    TypeTreeFun::NotifyItemClick(*this, m_nmClick, TREEN_GJTREE_CLICK, hit, hitFlags);
}

// Only a double click on an item opens or closes it.
void CGJ_TreeCtrl::OnLButtonDblClk(UINT, CPoint)
{
    if (TypeTreeFun::CursorOnItem(*this))
        Default();
}
