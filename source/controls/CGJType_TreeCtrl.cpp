/*
 * Fills a tree control either from a rule tree or from parallel arrays of names and ids, and then
 * finds, checks and removes items by the integer kept in their item data. A new fill empties the
 * tree first and only then drops m_keyCopies, because the items of a string-keyed fill point at
 * the strings in it. Searches and the reading of checked leaves go through the walkers of
 * TypeTreeFun, whose visitor says whether to go on or stop. The rule nodes stay in m_arrRuleNodes
 * after a rule fill, where GetAllComtype reads them again.
 */
#include "CGJType_TreeCtrl.h"
#include "SL_UIFunction.h"
#include "TypeTreeFun.h"

#include <algorithm>

using TypeTreeFun::WalkStep;

namespace
{
// The item data of the rule-tree and flat fills: a plain integer.
DWORD_PTR IntData(int value)
{
    // Widening through INT_PTR keeps the sign, so that -1 stored here comes back as -1 from
    // DataInt in a 64-bit build too.
    return (DWORD_PTR)(INT_PTR)value;
}
int DataInt(const CTreeCtrl& tree, HTREEITEM item)
{
    // Has a meaning only for items filled through IntData; after InitTreeStr the item data is a
    // pointer.
    return (int)(INT_PTR)tree.GetItemData(item);
}

// A list fill takes the names that have their id (and state); the others are logged
// under the name of the fill.
void LogLeftOutNames(LPCTSTR fill, const CStringArray& names, INT_PTR first)
{
    CString text = CString(_T("CGJType_TreeCtrl::")) + fill + _T(" 名称多于编号或状态, 未加入:");
    for (INT_PTR i = first; i < names.GetSize(); ++i)
        text += (i > first ? _T(";") : _T("")) + names[i];
    SL_UIFunction::sendErrorMsg(text, 1000);
}
} // namespace

BEGIN_MESSAGE_MAP(CGJType_TreeCtrl, CZvMutiTreeCtrl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CGJType_TreeCtrl::CGJType_TreeCtrl() : m_nmClick{} {}

CGJType_TreeCtrl::~CGJType_TreeCtrl() = default;

// ---- fills from a rule tree ----

void CGJType_TreeCtrl::LoadRuleTree(LPCTSTR treeName, CGJTypeRuleManager::TreeMode mode)
{
    TypeTreeFun::LoadRuleNodes(m_ruleManager, treeName, mode, m_arrRuleNodes);
}

void CGJType_TreeCtrl::InitTree(CGJTypeRuleManager::TreeMode mode, int multi)
{
    LoadRuleTree(_T("GJTypeTree"), mode);
    CreateTreeNode(multi);
    Expand(GetRootItem(), TVE_EXPAND);
}

void CGJType_TreeCtrl::InitTree_GJ(CGJTypeRuleManager::TreeMode mode, int multi)
{
    LoadRuleTree(_T("GJ_GJTypeTree"), mode);
    CreateTreeNode(multi);
    Expand(GetRootItem(), TVE_EXPAND);
}

void CGJType_TreeCtrl::InitTree_Gjf(CGJTypeRuleManager::TreeMode mode, int multi)
{
    LoadRuleTree(_T("GjfTypeTree"), mode);
    Create3LevelTreeNode(multi);
    Expand(GetRootItem(), TVE_EXPAND);
}

void CGJType_TreeCtrl::CreateTreeNode(int multi)
{
    TypeTreeFun::BuildTwoLevel(*this, m_arrRuleNodes, multi, IntData(0), IntData);
    m_keyCopies.clear(); // after the items that pointed at them are gone
}

void CGJType_TreeCtrl::Create3LevelTreeNode(int multi)
{
    TypeTreeFun::BuildThreeLevel(*this, m_arrRuleNodes, multi, IntData(0), IntData);
    m_keyCopies.clear();
}

void CGJType_TreeCtrl::InitTreeMode(int multi)
{
    TypeTreeFun::ResetTree(*this, TypeTreeFun::TREE_FORM_STYLE, multi);
    m_keyCopies.clear();
}

// ---- flat fills ----

void CGJType_TreeCtrl::BeginFlatFill(int multi)
{
    TypeTreeFun::ResetTree(*this, TypeTreeFun::FLAT_FORM_STYLE, multi);
    m_keyCopies.clear();
}

void CGJType_TreeCtrl::AddFlatItems(CStringArray& names, CStringArray& ids, CDWordArray* states)
{
    // The shortest array decides: 3 names with 2 ids give 2 items, and the third name is logged.
    // Surplus ids or states are dropped without a log.
    INT_PTR count = std::min(names.GetSize(), ids.GetSize());
    if (states)
        count = std::min(count, states->GetSize());
    for (INT_PTR i = 0; i < count; ++i)
    {
        // _wtoi gives 0 for a text that does not start with a number, so such an id becomes item
        // data 0.
        HTREEITEM item = TypeTreeFun::InsertItem(*this, names[i], TVI_ROOT, IntData(_wtoi(ids[i])));
        if (states)
            SetItemSelect(item, (int)(*states)[i]);
    }
    if (count < names.GetSize())
        LogLeftOutNames(_T("InitTree"), names, count);
}

void CGJType_TreeCtrl::InitTree(CStringArray& names, CStringArray& ids, int multi)
{
    BeginFlatFill(multi);
    AddFlatItems(names, ids, nullptr);
}

void CGJType_TreeCtrl::InitTree(CStringArray& names, CStringArray& ids, CDWordArray& states)
{
    BeginFlatFill(1);
    AddFlatItems(names, ids, &states);
}

void CGJType_TreeCtrl::InitTreeStr(CStringArray& names, CStringArray& keys, CDWordArray& states)
{
    BeginFlatFill(1);
    const INT_PTR count = std::min({names.GetSize(), keys.GetSize(), states.GetSize()});
    for (INT_PTR i = 0; i < count; ++i)
    {
        // The item keeps only an address, so the copy sits in its own allocation: the vector may
        // move its pointers as it grows, but the CString stays where it is until the next fill.
        m_keyCopies.push_back(std::make_unique<CString>(keys[i]));
        HTREEITEM item = TypeTreeFun::InsertItem(*this, names[i], TVI_ROOT,
                                                 reinterpret_cast<DWORD_PTR>(m_keyCopies.back().get()));
        SetItemSelect(item, (int)states[i]);
    }
    if (count < names.GetSize())
        LogLeftOutNames(_T("InitTreeStr"), names, count);
}

// ---- additions ----

void CGJType_TreeCtrl::InitTree(CString& name, CString& id, HTREEITEM& item)
{
    // Appends to whatever the tree holds: nothing is reset, so the items and key copies of an
    // earlier fill stay valid.
    item = TypeTreeFun::InsertItem(*this, name, TVI_ROOT, IntData(_wtoi(id)));
}

void CGJType_TreeCtrl::InsertTreeNodeItem(HTREEITEM parent, CStringArray& names, CStringArray& ids)
{
    const INT_PTR count = std::min(names.GetSize(), ids.GetSize());
    for (INT_PTR i = 0; i < count; ++i)
        TypeTreeFun::InsertItem(*this, names[i], parent, IntData(_wtoi(ids[i])));
    if (count < names.GetSize())
        LogLeftOutNames(_T("InsertTreeNodeItem"), names, count);
}

// ---- check states ----

int CGJType_TreeCtrl::TreeCtrl_GetCheckState(HTREEITEM item) const
{
    // Every state but MUTI_UNCHECKED reads as 1, so GetTreeNodeMode can only find matches for 0 or
    // 1.
    return GetMutiTreeItemState(item) != MUTI_UNCHECKED ? 1 : 0;
}

int CGJType_TreeCtrl::TreeCtrl_SetCheckState(HTREEITEM item, int state)
{
    return SetItemSelect(item, state);
}

void CGJType_TreeCtrl::SetTreeNodeMode(HTREEITEM item, int state)
{
    SetItemSelect(item, state);
}

void CGJType_TreeCtrl::GetTreeNodeMode(CStringArray& out, HTREEITEM from, int state) const
{
    // Appends to out without emptying it, and looks at leaves alone, so a checked group adds
    // nothing itself.
    TypeTreeFun::WalkLeaves(*this, from,
                            [&](HTREEITEM leaf)
                            {
                                if (TreeCtrl_GetCheckState(leaf) == state)
                                {
                                    CString text;
                                    text.Format(_T("%d"), DataInt(*this, leaf));
                                    out.Add(text);
                                }
                                return WalkStep::Continue;
                            });
}

void CGJType_TreeCtrl::CheckCurNode(int data)
{
    if (HTREEITEM item = GetItem_ItemData(data, GetRootItem()))
        SetItemSelect(item, 1);
}

// The item is ignored: the state goes to the whole tree.
void CGJType_TreeCtrl::CheckAllTreeNodeItem(HTREEITEM, int state)
{
    SelectAllItems(state);
}

void CGJType_TreeCtrl::SetAllItemSelected()
{
    SelectAllItems(1);
}

void CGJType_TreeCtrl::SetAllItemNotSelected()
{
    SelectAllItems(0);
}

void CGJType_TreeCtrl::SetAllItemNotSelected(HTREEITEM)
{
    SelectAllItems(0);
}

// ---- the loaded rule nodes and the items ----

void CGJType_TreeCtrl::GetAllComtype(CUIntArray& types)
{
    types.RemoveAll();
    for (const CObject* node : m_arrRuleNodes)
    {
        const int code = TypeTreeFun::NodeCode(node);
        // Codes divisible by 100 are left out: 300 is skipped, 302 goes in.
        if (code % 100 != 0)
            types.Add((UINT)code);
    }
}

void CGJType_TreeCtrl::ExpandAllNode(HTREEITEM from)
{
    TypeTreeFun::ExpandAll(*this, from);
}

HTREEITEM CGJType_TreeCtrl::SelFirstTreeChildNode()
{
    return TypeTreeFun::SelectFirstLeaf(*this);
}

int CGJType_TreeCtrl::SetSelItem_ItemData(int data, HTREEITEM from)
{
    HTREEITEM item = GetItem_ItemData(data, from);
    if (!item)
        return 0;
    SelectItem(item);
    return 1;
}

void CGJType_TreeCtrl::RemoveItem(int data)
{
    // Removes the first match only; its children go with it.
    if (HTREEITEM item = GetItem_ItemData(data, GetRootItem()))
        DeleteItem(item);
}

HTREEITEM CGJType_TreeCtrl::GetItem_ItemData(int data, HTREEITEM from)
{
    // Walk hands back the item where the visitor answered Stop; with equal data on several items
    // that is the first one met.
    return TypeTreeFun::Walk(*this, from,
                             [&](HTREEITEM h)
                             { return DataInt(*this, h) == data ? WalkStep::Stop : WalkStep::Continue; });
}

// ---- mouse ----

void CGJType_TreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    UINT hitFlags = 0;
    // Hit-tested before the base handles the click, since that may change the tree under the
    // point; the notification follows afterwards.
    HTREEITEM hit = HitTest(point, &hitFlags);
    CZvMutiTreeCtrl::OnLButtonDown(flags, point);
    TypeTreeFun::NotifyItemClick(*this, m_nmClick, TREEN_GJTYPE_CLICK, hit, hitFlags);
}

// Only a double click on an item opens or closes it.
void CGJType_TreeCtrl::OnLButtonDblClk(UINT, CPoint)
{
    // Default() gives the message to the tree control's own window procedure, past the handler of
    // the base class.
    if (TypeTreeFun::CursorOnItem(*this))
        Default();
}
