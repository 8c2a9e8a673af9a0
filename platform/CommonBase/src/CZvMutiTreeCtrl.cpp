/*
 * Stores check states in the items' own state images, so there is no second list to keep in step
 * with the tree. A change runs down and then up: SetItemSelect writes the state to the item and
 * what lies beneath it, then SumUpParents works out the ancestors from their children. The partly
 * checked state comes from that upward pass alone. Clicks and insertions go through the same
 * helpers.
 */
#include "CommonBase/CZvMutiTreeCtrl.h"

#include <vector>

namespace
{
const UINT kUnchecked = 1, kChecked = 2, kPartChecked = 3; // state image indexes

int StateOfImage(UINT image)
{
    return image == kChecked       ? CZvMutiTreeCtrl::MUTI_CHECKED
           : image == kPartChecked ? CZvMutiTreeCtrl::MUTI_PARTCHECKED
                                   : CZvMutiTreeCtrl::MUTI_UNCHECKED;
}
} // namespace

BEGIN_MESSAGE_MAP(CZvMutiTreeCtrl, CTreeCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CZvMutiTreeCtrl::CZvMutiTreeCtrl() = default;
CZvMutiTreeCtrl::~CZvMutiTreeCtrl() = default;

void CZvMutiTreeCtrl::SetMutiTreeState()
{
    if (!m_bMutiCheck)
    {
        SetImageList(nullptr, TVSIL_STATE);
        return;
    }
    // Built once and reused when the setting is applied again. It is a member because the control
    // keeps using the list after this call.
    if (!m_imgState.m_hImageList)
    {
        m_imgState.Create(16, 16, 0, 3, 0);
        for (int i = 0; i < 4; ++i) // image 0 is never shown: state images count from 1
            m_imgState.Add(nullptr, 0);
    }
    SetImageList(&m_imgState, TVSIL_STATE);
    // Applying the setting again therefore discards the checks made so far.
    SelectAllItems(MUTI_UNCHECKED);
}

int CZvMutiTreeCtrl::GetMutiTreeItemState(HTREEITEM item) const
{
    if (!item)
        return MUTI_UNCHECKED;
    // The state image index sits in bits 12 to 15: 0x2000 >> 12 is 2, the checked image.
    return StateOfImage(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12);
}

BOOL CZvMutiTreeCtrl::SetOwnState(HTREEITEM item, int state)
{
    // State values and image indexes differ by one: MUTI_CHECKED is 1 but its image is 2.
    UINT image = state == MUTI_CHECKED ? kChecked : state == MUTI_PARTCHECKED ? kPartChecked : kUnchecked;
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(image), TVIS_STATEIMAGEMASK);
}

// The item and everything beneath it; siblings are taken in a loop, so a long list
// costs no stack.
void CZvMutiTreeCtrl::SetSubtreeState(HTREEITEM item, int state)
{
    SetOwnState(item, state);
    // Holds the first item of each sibling chain still to be visited. For an item without children
    // that is null, and the inner loop ends at once.
    std::vector<HTREEITEM> levels{GetChildItem(item)};
    while (!levels.empty())
    {
        HTREEITEM h = levels.back();
        levels.pop_back();
        for (; h; h = GetNextSiblingItem(h))
        {
            SetOwnState(h, state);
            if (HTREEITEM child = GetChildItem(h))
                levels.push_back(child);
        }
    }
}

void CZvMutiTreeCtrl::SumUpParents(HTREEITEM item)
{
    // Goes from the nearest parent to the root, so that each level is summed from children already
    // brought up to date.
    for (HTREEITEM parent = GetParentItem(item); parent; parent = GetParentItem(parent))
    {
        bool any = false, all = true;
        for (HTREEITEM h = GetChildItem(parent); h; h = GetNextSiblingItem(h))
        {
            int s = GetMutiTreeItemState(h);
            // A partly checked child counts for any but not for all, so it makes its parent partly
            // checked even when its siblings are unchecked.
            any = any || s != MUTI_UNCHECKED;
            all = all && s == MUTI_CHECKED;
        }
        SetOwnState(parent, all ? MUTI_CHECKED : any ? MUTI_PARTCHECKED : MUTI_UNCHECKED);
    }
}

int CZvMutiTreeCtrl::SetItemSelect(HTREEITEM item, int state)
{
    state = state ? MUTI_CHECKED : MUTI_UNCHECKED;
    // Writing the item's own state first also tests the handle: an unknown item fails here, before
    // other items are changed.
    if (!item || !SetOwnState(item, state))
        return 0;
    SetSubtreeState(item, state);
    SumUpParents(item);
    return 1;
}

void CZvMutiTreeCtrl::SelectAllItems(int state)
{
    state = state ? MUTI_CHECKED : MUTI_UNCHECKED;
    // No summing up is needed, since a whole branch takes one state.
    for (HTREEITEM root = GetRootItem(); root; root = GetNextSiblingItem(root))
        SetSubtreeState(root, state);
}

HTREEITEM CZvMutiTreeCtrl::InsertOwnItem(LPCTSTR text, DWORD_PTR data, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = after ? after : TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(text ? text : _T(""));
    insert.item.iImage = 0;
    insert.item.iSelectedImage = 0;
    insert.item.lParam = (LPARAM)data;
    HTREEITEM item = InsertItem(&insert);
    if (item && m_bMutiCheck)
    {
        SetOwnState(item, MUTI_UNCHECKED);
        // The new unchecked item can change its ancestors: a checked parent that had one checked
        // child becomes partly checked, and one that had no children becomes unchecked.
        SumUpParents(item);
    }
    return item;
}

// A click on an item's state image turns it before the tree takes the click, so that
// whoever hears of the click sees the new state.
void CZvMutiTreeCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (m_bMutiCheck)
    {
        UINT flags = 0;
        HTREEITEM item = HitTest(point, &flags);
        if (item && (flags & TVHT_ONITEMSTATEICON))
            SetItemSelect(item, GetMutiTreeItemState(item) == MUTI_CHECKED ? MUTI_UNCHECKED : MUTI_CHECKED);
    }
    Default();
}
