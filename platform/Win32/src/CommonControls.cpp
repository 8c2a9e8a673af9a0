// The common controls, headless: list view, tree view (with check boxes), tab control
// and progress bar. They keep their items, answer their messages and tell their parents
// what a mouse click did, with the notifications the real ones send.
#include "Controls.h"
#include "Win32/CommCtrl.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace ZvControls;

namespace
{
// The index comes as a WPARAM, so a -1 from the caller is a huge unsigned number; the cast to int
// makes it negative again and it is refused. The pointer holds only until the vector next gains or
// loses items.
template <class T> T* ItemAt(std::vector<T>& items, WPARAM i)
{
    return (int)i >= 0 && (size_t)i < items.size() ? &items[(size_t)i] : nullptr;
}

// Inserts at position at, or at the end when at lies past it; returns the position.
template <class T> int InsertAt(std::vector<T>& items, int at, T item)
{
    // The upper bound is the size itself, so that appending is possible, and a negative position
    // means the front. With 4 items, 99 becomes 4 and -3 becomes 0.
    at = std::clamp(at, 0, (int)items.size());
    items.insert(items.begin() + at, std::move(item));
    return at;
}

template <class T> bool EraseAt(std::vector<T>& items, WPARAM i)
{
    if (!ItemAt(items, i))
        return false;
    items.erase(items.begin() + (long)i);
    return true;
}

bool IsMouseClick(UINT msg)
{
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
}

// ---- list view ------------------------------------------------------------------------

struct ListColumn
{
    std::wstring text;
    int width = 100;
    int fmt = LVCFMT_LEFT;
};
// texts may be shorter than the list of columns: it grows when a cell is written, and CellText
// reads what is missing as empty. state holds the LVIS bits and, in its state image bits, the
// check box: image 1 is clear, image 2 is checked.
struct ListRow
{
    std::vector<std::wstring> texts;
    UINT state = 0;
    LPARAM param = 0;
    int image = 0;
};
struct ListView
{
    std::vector<ListColumn> columns;
    std::vector<ListRow> rows;
    DWORD exStyle = 0;
};

// One function serves both directions, so that get and set cannot drift apart: the ItemExchange
// carries the direction and the mask of the fields that take part.
void ExchangeColumn(const ItemExchange& x, LVCOLUMNW& c, ListColumn& col)
{
    x.Text(LVCF_TEXT, c.pszText, c.cchTextMax, col.text);
    x.Field(LVCF_WIDTH, c.cx, col.width);
    x.Field(LVCF_FMT, c.fmt, col.fmt);
}

LRESULT InsertColumn(ListView& lv, WPARAM at, LPARAM info)
{
    auto* c = reinterpret_cast<LVCOLUMNW*>(info);
    if (!c)
        return -1;
    ListColumn col;
    ExchangeColumn(ItemExchange{false, c->mask}, *c, col);
    int i = InsertAt(lv.columns, (int)at, col);
    // The cells from i on move right with their columns. A row too short to reach i needs no gap,
    // because its missing cells already read as empty. A column inserted at 0 moves no cells.
    for (auto& r : lv.rows)
        if ((int)r.texts.size() > i && i > 0)
            r.texts.insert(r.texts.begin() + i, std::wstring());
    return i;
}

LRESULT DeleteColumn(ListView& lv, WPARAM at)
{
    if (!EraseAt(lv.columns, at))
        return FALSE;
    // The rows must lose the same place as the columns, or the texts to its right would show one
    // column off. A row that never had a cell there is left alone.
    for (auto& r : lv.rows)
        if (r.texts.size() > at)
            r.texts.erase(r.texts.begin() + (long)at);
    return TRUE;
}

LRESULT ColumnInfo(ListView& lv, WPARAM at, LPARAM info, bool get)
{
    auto* c = reinterpret_cast<LVCOLUMNW*>(info);
    ListColumn* col = ItemAt(lv.columns, at);
    if (!c || !col)
        return FALSE;
    ExchangeColumn(ItemExchange{get, c->mask}, *c, *col);
    return TRUE;
}

LRESULT SetColumnWidth(ListView& lv, WPARAM at, LPARAM width)
{
    ListColumn* col = ItemAt(lv.columns, at);
    if (!col)
        return FALSE;
    // The width is the low word taken as a signed 16-bit number, so 0xFFFF is stored as -1 and not
    // as 65535.
    col->width = (int)(short)LOWORD(width);
    return TRUE;
}

std::wstring CellText(const ListRow& r, int sub)
{
    return sub >= 0 && (size_t)sub < r.texts.size() ? r.texts[(size_t)sub] : std::wstring();
}

std::wstring& Cell(ListRow& r, int sub)
{
    // Writing makes the row grow up to the cell, with empty cells between; CellText, which only
    // reads, leaves the row as it is. The column must not be negative here, as the cast would turn
    // it into an enormous size.
    if (r.texts.size() <= (size_t)sub)
        r.texts.resize((size_t)sub + 1);
    return r.texts[(size_t)sub];
}

// A row's state changes one way: a change is told (LVN_ITEMCHANGED), and selecting a
// row of a single-selection list first unselects the others.
void SetRowState(HWND hwnd, ListView& lv, int i, UINT state, UINT mask)
{
    // The inner calls clear the bit with a state of 0, so they do not enter this loop again and
    // the recursion stays one level deep. Each row that loses its selection sends its own
    // notification, before the new row sends one.
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (StyleOf(hwnd) & LVS_SINGLESEL))
        for (size_t k = 0; k < lv.rows.size(); ++k)
            if ((int)k != i && (lv.rows[k].state & LVIS_SELECTED))
                SetRowState(hwnd, lv, (int)k, 0, LVIS_SELECTED);
    ListRow& r = lv.rows[(size_t)i];
    UINT old = r.state;
    // Bits outside the mask keep their value. A row that is focused and selected (3), given state
    // 0 and mask LVIS_SELECTED (2), ends as focused only (1).
    UINT now = (old & ~mask) | (state & mask);
    // A request that changes nothing stays silent, so a parent that sets the same state again from
    // its handler does not loop.
    if (now == old)
        return;
    r.state = now;
    NMLISTVIEW nm{};
    nm.hdr.code = (INT)LVN_ITEMCHANGED;
    nm.iItem = i;
    nm.uNewState = now;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = r.param;
    NotifyParent(hwnd, nm.hdr);
}

void ExchangeRow(const ItemExchange& x, LVITEMW& it, ListRow& r)
{
    if (x.mask & LVIF_TEXT)
    {
        // The reading side goes through CellText, so asking for a cell the row does not have yet
        // does not create it. On the writing side a null text leaves the cell as it was, whereas
        // RowText empties it.
        if (x.get)
            CopyOut(CellText(r, it.iSubItem), it.pszText, it.cchTextMax);
        else if (it.pszText)
            Cell(r, it.iSubItem) = it.pszText;
    }
    x.Field(LVIF_PARAM, it.lParam, r.param);
    x.Field(LVIF_IMAGE, it.iImage, r.image);
}

LRESULT InsertRow(ListView& lv, LPARAM info)
{
    auto* it = reinterpret_cast<LVITEMW*>(info);
    // A row is created by its first column alone; the other cells are filled afterwards through
    // the set messages, which grow the row as needed.
    if (!it || it->iSubItem != 0)
        return -1;
    ListRow r;
    r.texts.emplace_back();
    ExchangeRow(ItemExchange{false, it->mask}, *it, r);
    // The clear check box is set before the caller's state is taken in, so a caller that passes a
    // state image of its own has the last word.
    if (lv.exStyle & LVS_EX_CHECKBOXES)
        r.state = INDEXTOSTATEIMAGEMASK(1);
    ItemExchange{false, it->mask}.State(LVIF_STATE, it->state, it->stateMask, r.state);
    // The row is built completely before it goes into the list, and its initial state is not told
    // to the parent: LVN_ITEMCHANGED is sent for later changes only. The answer is the place the
    // row really got, which can differ from the one asked for.
    return InsertAt(lv.rows, it->iItem, r);
}

LRESULT RowInfo(HWND hwnd, ListView& lv, LPARAM info, bool get)
{
    auto* it = reinterpret_cast<LVITEMW*>(info);
    ListRow* r = it ? ItemAt(lv.rows, (WPARAM)it->iItem) : nullptr;
    if (!r)
        return FALSE;
    ExchangeRow(ItemExchange{get, it->mask}, *it, *r);
    // The state is kept out of ExchangeRow because setting it has effects beyond the row:
    // SetRowState may unselect other rows and tells the parent. Text, parameter and image are
    // already stored by then, so the parent sees them in its handler.
    if (!(it->mask & LVIF_STATE))
        return TRUE;
    if (get)
        it->state = r->state & it->stateMask;
    else
        SetRowState(hwnd, lv, it->iItem, it->state, it->stateMask);
    return TRUE;
}

LRESULT RowText(ListView& lv, WPARAM row, LPARAM info, bool get)
{
    auto* it = reinterpret_cast<LVITEMW*>(info);
    ListRow* r = ItemAt(lv.rows, row);
    // A negative column is refused before Cell can be reached with it.
    if (!r || !it || it->iSubItem < 0)
        return get ? 0 : FALSE;
    if (get)
        return CopyOut(CellText(*r, it->iSubItem), it->pszText, it->cchTextMax);
    Cell(*r, it->iSubItem) = it->pszText ? it->pszText : L"";
    return TRUE;
}

// Row -1 stands for every row.
LRESULT SetRowsState(HWND hwnd, ListView& lv, WPARAM row, LPARAM info)
{
    auto* it = reinterpret_cast<const LVITEMW*>(info);
    if (!it || ((int)row != -1 && !ItemAt(lv.rows, row)))
        return FALSE;
    // With -1 on a single-selection list, each row that is selected takes the selection from the
    // one before, so the last row ends up holding it.
    for (size_t i = 0; i < lv.rows.size(); ++i)
        if ((int)row == -1 || i == row)
            SetRowState(hwnd, lv, (int)i, it->state, it->stateMask);
    return TRUE;
}

LRESULT NextRow(const ListView& lv, WPARAM after, LPARAM flags)
{
    // The search starts after the given row, so -1 starts it at row 0, and passing each answer
    // back in walks through all matches until -1. When both the selected and the focused flag are
    // wanted, a row with either one matches.
    UINT want = (UINT)LOWORD(flags);
    for (int i = (int)after + 1; i < (int)lv.rows.size(); ++i)
    {
        UINT st = lv.rows[(size_t)i].state;
        if (want == LVNI_ALL || ((want & LVNI_SELECTED) && (st & LVIS_SELECTED)) ||
            ((want & LVNI_FOCUSED) && (st & LVIS_FOCUSED)))
            return i;
    }
    return -1;
}

LRESULT SetExtendedStyle(ListView& lv, WPARAM mask, LPARAM style)
{
    DWORD old = lv.exStyle;
    // A mask of 0 means that all bits are replaced. Otherwise only the masked ones change: styles
    // 0x24 with mask 0x04 and style 0 become 0x20. The answer is the style before the change.
    DWORD m = mask ? (DWORD)mask : 0xFFFFFFFFu;
    lv.exStyle = (lv.exStyle & ~m) | ((DWORD)style & m);
    return (LRESULT)old;
}

void ListHitTest(const ListView& lv, LVHITTESTINFO& hit)
{
    hit.iItem = -1;
    hit.iSubItem = 0;
    hit.flags = LVHT_NOWHERE;
    int y = hit.pt.y - ZV_LIST_HEADER_HEIGHT;
    // The negative case must be caught before the division, which rounds towards zero and would
    // take a point in the header for row 0.
    if (y < 0 || y / ZV_LIST_ROW_HEIGHT >= (int)lv.rows.size())
        return;
    int x = 0;
    // A list without columns is treated as having one column 100 wide, so its rows can still be
    // clicked. A point to the right of the last column hits nothing, even at the height of a row.
    for (size_t c = 0; c < std::max<size_t>(lv.columns.size(), 1); ++c)
    {
        int w = lv.columns.empty() ? 100 : lv.columns[c].width;
        if (hit.pt.x >= x && hit.pt.x < x + w)
        {
            hit.iItem = y / ZV_LIST_ROW_HEIGHT;
            hit.iSubItem = (int)c;
            // The check box takes the first 16 pixels of column 0, and only while the extended
            // style asks for check boxes; otherwise the same place counts as label.
            bool check = (lv.exStyle & LVS_EX_CHECKBOXES) && c == 0 && hit.pt.x < 16;
            hit.flags = check ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
            return;
        }
        x += w;
    }
}

LRESULT HitTestRow(const ListView& lv, LPARAM info)
{
    auto* hit = reinterpret_cast<LVHITTESTINFO*>(info);
    if (!hit)
        return -1;
    ListHitTest(lv, *hit);
    return hit->iItem;
}

void ToggleRowCheck(HWND hwnd, ListView& lv, int row)
{
    UINT st = lv.rows[(size_t)row].state & LVIS_STATEIMAGEMASK;
    // A row with no state image at all (index 0) counts as clear, so its first toggle checks it.
    UINT next = st == INDEXTOSTATEIMAGEMASK(2) ? INDEXTOSTATEIMAGEMASK(1) : INDEXTOSTATEIMAGEMASK(2);
    SetRowState(hwnd, lv, row, next, LVIS_STATEIMAGEMASK);
}

void SelectOnlyRow(HWND hwnd, ListView& lv, int row)
{
    // Only lists with multiple selection need this loop; in a single-selection list SetRowState
    // unselects the others itself. The clicked row is skipped, so a row that was selected already
    // is not reported as unselected and selected again.
    if (!(StyleOf(hwnd) & LVS_SINGLESEL))
        for (size_t k = 0; k < lv.rows.size(); ++k)
            if ((int)k != row)
                SetRowState(hwnd, lv, (int)k, 0, LVIS_SELECTED | LVIS_FOCUSED);
    SetRowState(hwnd, lv, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

// A press on a row selects it, or turns its check box; then the click is told.
LRESULT ListMouse(HWND hwnd, ListView& lv, UINT msg, LPARAM lParam)
{
    if (!IsWindowEnabled(hwnd))
        return 0;
    LVHITTESTINFO hit{};
    hit.pt = MousePoint(lParam);
    ListHitTest(lv, hit);
    // A double click leaves selection and check boxes alone, and a right press on a check box
    // selects the row without turning the box.
    if (hit.iItem >= 0 && msg != WM_LBUTTONDBLCLK)
    {
        if (hit.flags == LVHT_ONITEMSTATEICON && msg == WM_LBUTTONDOWN)
            ToggleRowCheck(hwnd, lv, hit.iItem);
        else
            SelectOnlyRow(hwnd, lv, hit.iItem);
    }
    // The click is sent last, so a parent that asks for the selection in its handler gets the new
    // one. It is also sent for a click beside the rows, with iItem -1.
    NMITEMACTIVATE nm{};
    nm.iItem = hit.iItem;
    nm.iSubItem = hit.iSubItem;
    nm.ptAction = hit.pt;
    nm.hdr.code = (INT)(msg == WM_LBUTTONDOWN ? NM_CLICK : msg == WM_RBUTTONDOWN ? NM_RCLICK : NM_DBLCLK);
    NotifyParent(hwnd, nm.hdr);
    return 0;
}

LRESULT ListMessage(HWND hwnd, ListView& lv, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case LVM_INSERTCOLUMNW:
        return InsertColumn(lv, wParam, lParam);
    case LVM_DELETECOLUMN:
        return DeleteColumn(lv, wParam);
    case LVM_GETCOLUMNW:
    case LVM_SETCOLUMNW:
        return ColumnInfo(lv, wParam, lParam, msg == LVM_GETCOLUMNW);
    case LVM_GETCOLUMNCOUNT_ZV:
        return (LRESULT)lv.columns.size();
    case LVM_SETCOLUMNWIDTH:
        return SetColumnWidth(lv, wParam, lParam);
    case LVM_GETCOLUMNWIDTH:
        return ItemAt(lv.columns, wParam) ? lv.columns[wParam].width : 0;
    case LVM_INSERTITEMW:
        return InsertRow(lv, lParam);
    case LVM_GETITEMW:
    case LVM_SETITEMW:
        return RowInfo(hwnd, lv, lParam, msg == LVM_GETITEMW);
    case LVM_GETITEMTEXTW:
    case LVM_SETITEMTEXTW:
        return RowText(lv, wParam, lParam, msg == LVM_GETITEMTEXTW);
    case LVM_GETITEMCOUNT:
        return (LRESULT)lv.rows.size();
    case LVM_DELETEITEM:
        // Unlike the items of a tree, rows go without a notification, so the parent must free what
        // their parameters refer to before it deletes them.
        return EraseAt(lv.rows, wParam) ? TRUE : FALSE;
    case LVM_DELETEALLITEMS:
        lv.rows.clear();
        return TRUE;
    case LVM_SETITEMSTATE:
        return SetRowsState(hwnd, lv, wParam, lParam);
    case LVM_GETITEMSTATE:
        return ItemAt(lv.rows, wParam) ? (LRESULT)(lv.rows[wParam].state & (UINT)lParam) : 0;
    case LVM_GETNEXTITEM:
        return NextRow(lv, wParam, lParam);
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(lv.rows.begin(), lv.rows.end(),
                             [](const ListRow& r) { return r.state & LVIS_SELECTED; });
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        return SetExtendedStyle(lv, wParam, lParam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return (LRESULT)lv.exStyle;
    case LVM_ENSUREVISIBLE:
        return ItemAt(lv.rows, wParam) ? TRUE : FALSE;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
        return HitTestRow(lv, lParam);
    default:
        return IsMouseClick(msg) ? ListMouse(hwnd, lv, msg, lParam)
                                 : DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- tree view --------------------------------------------------------------------------

struct TreeNode
{
    uintptr_t parent = 0; // 0: a root item
    std::vector<uintptr_t> children;
    std::wstring text;
    UINT state = 0;
    LPARAM param = 0;
    int image = 0;
    int selImage = 0;
    int cChildren = 0;
    size_t index = 0; // its place among its siblings
};
// The handles are the node ids, counted up from 1 and not used again even after the tree is
// emptied, so an old handle cannot come to mean a new item; 0 stands for no item. nodes holds the
// items themselves, while roots and children hold ids in display order. References into a map
// survive the insertion and removal of other nodes, and DeleteNode depends on that.
struct TreeView
{
    std::map<uintptr_t, TreeNode> nodes;
    std::vector<uintptr_t> roots;
    uintptr_t next = 1;
    uintptr_t caret = 0;
    HANDLE images = nullptr;
    HANDLE stateImages = nullptr; // TVSIL_STATE: every row has room for a state image
};

HTREEITEM H(uintptr_t id)
{
    return reinterpret_cast<HTREEITEM>(id);
}
uintptr_t Id(HTREEITEM h)
{
    return reinterpret_cast<uintptr_t>(h);
}
LRESULT Answer(uintptr_t id)
{
    return reinterpret_cast<LRESULT>(H(id));
}

TreeNode* NodeOf(TreeView& tv, HTREEITEM h)
{
    auto it = tv.nodes.find(Id(h));
    return it == tv.nodes.end() ? nullptr : &it->second;
}

std::vector<uintptr_t>& Siblings(TreeView& tv, uintptr_t parent)
{
    // The parent must exist: indexing the map with an unknown id would quietly add an empty node.
    // The callers check it first or take it from a stored node.
    return parent ? tv.nodes[parent].children : tv.roots;
}

bool IsRootHandle(HTREEITEM h)
{
    return !h || h == TVI_ROOT;
}

// The places of the siblings from `from` on, after an insertion, a removal or a sort.
void Reindex(TreeView& tv, const std::vector<uintptr_t>& sib, size_t from)
{
    // Each node knows its own place, so finding a neighbour needs no search. The places before
    // from are still right, and a caller that changes the order without calling this leaves
    // Sibling answering 0 for the moved items.
    for (size_t k = from; k < sib.size(); ++k)
        tv.nodes[sib[k]].index = k;
}

// The node and everything beneath it; its siblings are the caller's to mend.
void EraseSubtree(TreeView& tv, uintptr_t id)
{
    // The stack replaces recursion, so a very deep tree does not use up the call stack. The
    // children are noted before their parent is erased, since the list of them goes with it.
    std::vector<uintptr_t> pending{id};
    while (!pending.empty())
    {
        uintptr_t n = pending.back();
        pending.pop_back();
        auto it = tv.nodes.find(n);
        if (it == tv.nodes.end())
            continue;
        pending.insert(pending.end(), it->second.children.begin(), it->second.children.end());
        // The caret is dropped without a selection notification, so that it does not point to a
        // node that is gone.
        if (tv.caret == n)
            tv.caret = 0;
        tv.nodes.erase(it);
    }
}

void DeleteNode(TreeView& tv, uintptr_t id)
{
    auto it = tv.nodes.find(id);
    if (it == tv.nodes.end())
        return;
    auto& sib = Siblings(tv, it->second.parent);
    // The place is copied before the erasure because the iterator dies with the node. sib stays
    // valid, as it belongs to the parent or to the tree itself and neither is erased here.
    const size_t at = it->second.index;
    EraseSubtree(tv, id);
    if (at < sib.size() && sib[at] == id)
    {
        sib.erase(sib.begin() + (long)at);
        Reindex(tv, sib, at);
    }
}

bool Visible(TreeView& tv, uintptr_t id)
{
    // Only the ancestors count: a collapsed item is itself visible as long as everything above it
    // is open.
    for (uintptr_t p = tv.nodes[id].parent; p; p = tv.nodes[p].parent)
        if (!(tv.nodes[p].state & TVIS_EXPANDED))
            return false;
    return true;
}

void CollectVisible(TreeView& tv, const std::vector<uintptr_t>& level, std::vector<uintptr_t>& out)
{
    // Each item comes before its children, which is the order of the rows on screen, so an index
    // in out is a row number. With A open over B and followed by C, the result is A, B, C; with A
    // closed it is A, C.
    for (uintptr_t id : level)
    {
        out.push_back(id);
        if (tv.nodes[id].state & TVIS_EXPANDED)
            CollectVisible(tv, tv.nodes[id].children, out);
    }
}

std::vector<uintptr_t> VisibleNodes(TreeView& tv)
{
    std::vector<uintptr_t> vis;
    CollectVisible(tv, tv.roots, vis);
    return vis;
}

int Depth(TreeView& tv, uintptr_t id)
{
    int d = 0;
    for (uintptr_t p = tv.nodes[id].parent; p; p = tv.nodes[p].parent)
        ++d;
    return d;
}

bool HasCheckBoxes(HWND hwnd)
{
    return (StyleOf(hwnd) & TVS_CHECKBOXES) != 0;
}

// Check boxes are state images of the control's own; a state image list of the
// owner's takes the same room before the label.
bool HasStateImages(HWND hwnd, const TreeView& tv)
{
    return HasCheckBoxes(hwnd) || tv.stateImages != nullptr;
}

// The label rectangle of a visible item (or its whole row), in client coordinates.
bool ItemRect(HWND hwnd, TreeView& tv, uintptr_t id, bool textOnly, RECT& r)
{
    std::vector<uintptr_t> vis = VisibleNodes(tv);
    // The row comes from the place in the visible list, so an item under a closed parent has no
    // rectangle and the answer is false.
    auto at = std::find(vis.begin(), vis.end(), id);
    if (at == vis.end())
        return false;
    int row = (int)(at - vis.begin());
    int left = (Depth(tv, id) + ((StyleOf(hwnd) & TVS_LINESATROOT) ? 1 : 0)) * ZV_TREE_INDENT +
               (HasStateImages(hwnd, tv) ? ZV_TREE_STATE_ICON : 0);
    // Text is measured as 8 pixels for each character plus 4, so a label of 5 characters is 44
    // wide. A whole row runs from 0 to 1000 whatever the size of the window.
    int width = (int)tv.nodes[id].text.size() * 8 + 4;
    r = RECT{textOnly ? left : 0, row * ZV_TREE_ROW_HEIGHT, textOnly ? left + width : 1000,
             (row + 1) * ZV_TREE_ROW_HEIGHT};
    return true;
}

void TreeHitTest(HWND hwnd, TreeView& tv, TVHITTESTINFO& hit)
{
    hit.hItem = nullptr;
    hit.flags = TVHT_NOWHERE;
    std::vector<uintptr_t> vis = VisibleNodes(tv);
    // The negative case is tested first because the division rounds towards zero and would take a
    // point just above the tree for row 0.
    if (hit.pt.y < 0 || (size_t)(hit.pt.y / ZV_TREE_ROW_HEIGHT) >= vis.size())
        return;
    uintptr_t id = vis[(size_t)(hit.pt.y / ZV_TREE_ROW_HEIGHT)];
    RECT label;
    ItemRect(hwnd, tv, id, true, label);
    hit.hItem = H(id);
    // The tests go from narrow to wide. The state image lies directly left of the label, so it
    // must be tested before the indent, which takes everything left of the label. All of these set
    // hItem; it stays null only outside the rows.
    if (hit.pt.x >= label.left && hit.pt.x < label.right)
        hit.flags = TVHT_ONITEMLABEL;
    else if (HasStateImages(hwnd, tv) && hit.pt.x >= label.left - ZV_TREE_STATE_ICON && hit.pt.x < label.left)
        hit.flags = TVHT_ONITEMSTATEICON;
    else if (hit.pt.x < label.left)
        hit.flags = TVHT_ONITEMINDENT;
    else
        hit.flags = TVHT_ONITEMRIGHT;
}

void ExchangeNode(const ItemExchange& x, TVITEMW& item, TreeNode& n)
{
    x.Text(TVIF_TEXT, item.pszText, item.cchTextMax, n.text);
    x.State(TVIF_STATE, item.state, item.stateMask, n.state);
    x.Field(TVIF_PARAM, item.lParam, n.param);
    x.Field(TVIF_IMAGE, item.iImage, n.image);
    x.Field(TVIF_SELECTEDIMAGE, item.iSelectedImage, n.selImage);
    // Real children win over the number the owner stored: an item that has some answers 1. Without
    // any, the stored number is given back, so an owner can announce children that it will insert
    // later.
    if (x.get && (x.mask & TVIF_CHILDREN))
        item.cChildren = n.children.empty() ? n.cChildren : 1;
    else
        x.Field(TVIF_CHILDREN, item.cChildren, n.cChildren);
}

void PlaceNode(TreeView& tv, std::vector<uintptr_t>& sib, uintptr_t id, HTREEITEM after)
{
    size_t at = sib.size(); // TVI_LAST, and an item that is no sibling
    // TVI_SORT places the item before the first sibling whose text is greater, ignoring case, and
    // so after equal ones: B between a and c gets place 1. This gives a sorted list only if the
    // siblings are sorted already.
    if (after == TVI_FIRST)
        at = 0;
    else if (after == TVI_SORT)
        at = (size_t)(std::find_if(sib.begin(), sib.end(),
                                   [&](uintptr_t o) {
                                       return _wcsicmp(tv.nodes[o].text.c_str(), tv.nodes[id].text.c_str()) >
                                              0;
                                   }) -
                      sib.begin());
    else if (TreeNode* prev = NodeOf(tv, after);
             prev && prev->index < sib.size() && sib[prev->index] == Id(after))
        at = prev->index + 1;
    sib.insert(sib.begin() + (long)at, id);
    Reindex(tv, sib, at);
}

LRESULT InsertNode(HWND hwnd, TreeView& tv, LPARAM info)
{
    auto* ins = reinterpret_cast<TVINSERTSTRUCTW*>(info);
    if (!ins)
        return 0;
    uintptr_t parent = IsRootHandle(ins->hParent) ? 0 : Id(ins->hParent);
    // An unknown parent is refused here, before Siblings would add it to the map.
    if (parent && !tv.nodes.count(parent))
        return 0;
    TreeNode n;
    n.parent = parent;
    // Every new item begins with a clear check box; this comes before the exchange so that a state
    // given by the caller can replace it.
    if (HasCheckBoxes(hwnd))
        n.state = INDEXTOSTATEIMAGEMASK(1);
    ExchangeNode(ItemExchange{false, ins->item.mask}, ins->item, n);
    uintptr_t id = tv.next++;
    // The node must be in the map before it is placed, because sorting reads its text and Reindex
    // writes its place there.
    tv.nodes[id] = n;
    PlaceNode(tv, Siblings(tv, parent), id, ins->hInsertAfter);
    return Answer(id);
}

// The parent hears of every item that goes, an item's children before it, while the
// items are still there: an owner frees what it hung on them (TVN_DELETEITEM).
void TellDeleted(HWND hwnd, TreeView& tv, const std::vector<uintptr_t>& tops)
{
    std::vector<uintptr_t> order; // children before their parents
    std::vector<std::pair<uintptr_t, bool>> pending;
    // Each item is taken from the stack twice: first it puts itself back, marked, beneath its
    // children, and the second time it joins the order. Pushing in reverse keeps siblings in
    // display order. For A with the children B and C the order is B, C, A.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        pending.push_back({*it, false});
    while (!pending.empty())
    {
        auto [id, childrenDone] = pending.back();
        pending.pop_back();
        auto node = tv.nodes.find(id);
        if (node == tv.nodes.end())
            continue;
        if (childrenDone)
        {
            order.push_back(id);
            continue;
        }
        pending.push_back({id, true});
        const auto& children = node->second.children;
        for (auto c = children.rbegin(); c != children.rend(); ++c)
            pending.push_back({*c, false});
    }
    for (uintptr_t id : order)
    {
        // The item is looked up again each time, because the parent's handler may delete items
        // while the notifications are still going out; those are skipped.
        auto node = tv.nodes.find(id);
        if (node == tv.nodes.end())
            continue;
        NMTREEVIEWW nm{};
        nm.action = TVC_UNKNOWN;
        nm.itemOld.mask = TVIF_HANDLE | TVIF_PARAM;
        nm.itemOld.hItem = H(id);
        nm.itemOld.lParam = node->second.param;
        nm.hdr.code = (INT)TVN_DELETEITEMW;
        NotifyParent(hwnd, nm.hdr);
    }
}

LRESULT DeleteNodes(HWND hwnd, TreeView& tv, LPARAM item)
{
    HTREEITEM h = reinterpret_cast<HTREEITEM>(item);
    // A null handle counts as the root as well, so it empties the whole tree.
    if (IsRootHandle(h))
    {
        const std::vector<uintptr_t> roots = tv.roots;
        TellDeleted(hwnd, tv, roots);
        tv.nodes.clear();
        tv.roots.clear();
        tv.caret = 0;
        return TRUE;
    }
    if (!NodeOf(tv, h))
        return FALSE;
    TellDeleted(hwnd, tv, {Id(h)});
    // If the handler has already deleted this item, DeleteNode finds nothing and returns quietly.
    DeleteNode(tv, Id(h));
    return TRUE;
}

LRESULT Sibling(TreeView& tv, HTREEITEM h, bool next)
{
    TreeNode* n = NodeOf(tv, h);
    if (!n)
        return 0;
    const auto& sib = Siblings(tv, n->parent);
    const size_t at = n->index;
    // A node that does not stand at its recorded place gets no neighbour, rather than a wrong one.
    if (at >= sib.size() || sib[at] != Id(h))
        return 0;
    if (next)
        return at + 1 < sib.size() ? Answer(sib[at + 1]) : 0;
    return at > 0 ? Answer(sib[at - 1]) : 0;
}

LRESULT NextVisible(TreeView& tv, HTREEITEM h)
{
    std::vector<uintptr_t> vis = VisibleNodes(tv);
    // An item hidden under a closed parent is not in the list and gets 0, as does the last visible
    // item.
    auto pos = std::find(vis.begin(), vis.end(), Id(h));
    return (pos != vis.end() && pos + 1 != vis.end()) ? Answer(*(pos + 1)) : 0;
}

LRESULT FirstChild(TreeView& tv, HTREEITEM h)
{
    if (IsRootHandle(h))
        return tv.roots.empty() ? 0 : Answer(tv.roots.front());
    TreeNode* n = NodeOf(tv, h);
    return n && !n->children.empty() ? Answer(n->children.front()) : 0;
}

LRESULT NextNode(TreeView& tv, WPARAM code, LPARAM item)
{
    HTREEITEM h = reinterpret_cast<HTREEITEM>(item);
    switch ((UINT)code)
    {
    case TVGN_ROOT:
    // The tree does not scroll, so the first visible item is the first root.
    case TVGN_FIRSTVISIBLE:
        return FirstChild(tv, nullptr);
    case TVGN_CARET:
        return Answer(tv.caret);
    case TVGN_PARENT:
        return NodeOf(tv, h) ? Answer(NodeOf(tv, h)->parent) : 0;
    case TVGN_CHILD:
        return FirstChild(tv, h);
    case TVGN_NEXT:
    case TVGN_PREVIOUS:
        return Sibling(tv, h, (UINT)code == TVGN_NEXT);
    case TVGN_NEXTVISIBLE:
        return NextVisible(tv, h);
    default:
        return 0;
    }
}

void FillItem(const TreeNode& n, uintptr_t id, TVITEMW& item)
{
    item.hItem = H(id);
    item.state = n.state;
    // The text is left out, both as a null pointer and in the mask; a parent that needs it asks
    // for it by the handle.
    item.stateMask = 0xFFFF;
    item.pszText = nullptr;
    item.lParam = n.param;
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
}

// The caret moves when the parent lets it (TVN_SELCHANGING), and the move is told.
bool SelectNode(HWND hwnd, TreeView& tv, uintptr_t id, UINT action)
{
    // Selecting the current item again succeeds without asking or telling the parent. An id of 0
    // takes the selection away.
    if (tv.caret == id)
        return true;
    NMTREEVIEWW nm{};
    nm.action = action;
    // Both items are described before the parent is asked, and the same structure serves for the
    // second notification, so the states in TVN_SELCHANGED are those from before the move.
    if (tv.caret)
        FillItem(tv.nodes[tv.caret], tv.caret, nm.itemOld);
    if (id)
        FillItem(tv.nodes[id], id, nm.itemNew);
    nm.hdr.code = (INT)TVN_SELCHANGINGW;
    // Any nonzero answer forbids the move, and nothing has been changed by then, so there is
    // nothing to undo.
    if (NotifyParent(hwnd, nm.hdr))
        return false;
    // The caret is read again after the parent has answered: if its handler deleted the old item,
    // the caret is 0 by now and there is no state to clear.
    if (tv.caret && tv.nodes.count(tv.caret))
        tv.nodes[tv.caret].state &= ~TVIS_SELECTED;
    tv.caret = id;
    if (id)
        tv.nodes[id].state |= TVIS_SELECTED;
    nm.hdr.code = (INT)TVN_SELCHANGEDW;
    NotifyParent(hwnd, nm.hdr);
    return true;
}

LRESULT SelectItem(HWND hwnd, TreeView& tv, WPARAM code, LPARAM item)
{
    HTREEITEM h = reinterpret_cast<HTREEITEM>(item);
    if (h && !NodeOf(tv, h))
        return FALSE;
    // Only the caret is acted on; the other codes are answered with TRUE for an existing or null
    // item and change nothing.
    if ((UINT)code == TVGN_CARET)
        return SelectNode(hwnd, tv, Id(h), TVC_UNKNOWN) ? TRUE : FALSE;
    return TRUE;
}

LRESULT ExpandNode(TreeView& tv, WPARAM code, LPARAM item)
{
    TreeNode* n = NodeOf(tv, reinterpret_cast<HTREEITEM>(item));
    if (!n)
        return FALSE;
    // The two low bits choose the action and further flags fall away: 0x8001 is a plain collapse.
    // A code without an action still answers TRUE. The parent is not told of an expansion.
    switch ((UINT)code & 3)
    {
    case TVE_EXPAND:
        n->state |= TVIS_EXPANDED;
        break;
    case TVE_COLLAPSE:
        n->state &= ~TVIS_EXPANDED;
        break;
    case TVE_TOGGLE:
        n->state ^= TVIS_EXPANDED;
        break;
    default:
        break;
    }
    return TRUE;
}

LRESULT EnsureNodeVisible(TreeView& tv, LPARAM item)
{
    TreeNode* n = NodeOf(tv, reinterpret_cast<HTREEITEM>(item));
    if (!n)
        return FALSE;
    // Every ancestor is opened, but not the item itself, so its own children stay as they were.
    for (uintptr_t p = n->parent; p; p = tv.nodes[p].parent)
        tv.nodes[p].state |= TVIS_EXPANDED;
    return TRUE;
}

LRESULT NodeInfo(TreeView& tv, LPARAM info, bool get)
{
    auto* item = reinterpret_cast<TVITEMW*>(info);
    TreeNode* n = item ? NodeOf(tv, item->hItem) : nullptr;
    if (!n)
        return FALSE;
    ExchangeNode(ItemExchange{get, item->mask}, *item, *n);
    return TRUE;
}

LRESULT SortChildren(TreeView& tv, LPARAM item)
{
    HTREEITEM h = reinterpret_cast<HTREEITEM>(item);
    TreeNode* n = IsRootHandle(h) ? nullptr : NodeOf(tv, h);
    auto& sib = n ? n->children : tv.roots;
    // Only this one level is sorted, ignoring case. The stable sort keeps items with equal texts
    // in the order they had.
    std::stable_sort(sib.begin(), sib.end(),
                     [&](uintptr_t a, uintptr_t b)
                     { return _wcsicmp(tv.nodes[a].text.c_str(), tv.nodes[b].text.c_str()) < 0; });
    Reindex(tv, sib, 0);
    return TRUE;
}

// The item's handle comes in the first bytes of the rectangle.
LRESULT NodeRect(HWND hwnd, TreeView& tv, WPARAM textOnly, LPARAM rect)
{
    auto* r = reinterpret_cast<RECT*>(rect);
    if (!r)
        return FALSE;
    // The handle must be copied out before ItemRect writes the answer over it. Its existence is
    // tested before Visible, which would otherwise add an empty node for an unknown id.
    uintptr_t id = Id(*reinterpret_cast<HTREEITEM*>(r));
    if (!tv.nodes.count(id) || !Visible(tv, id))
        return FALSE;
    return ItemRect(hwnd, tv, id, textOnly != 0, *r) ? TRUE : FALSE;
}

LRESULT HitTestNode(HWND hwnd, TreeView& tv, LPARAM info)
{
    auto* hit = reinterpret_cast<TVHITTESTINFO*>(info);
    if (!hit)
        return 0;
    TreeHitTest(hwnd, tv, *hit);
    return reinterpret_cast<LRESULT>(hit->hItem);
}

void ToggleNodeCheck(HWND hwnd, TreeNode& n, uintptr_t id)
{
    UINT old = n.state;
    // Image 2 is checked and becomes 1; image 1, or no image at all, becomes 2. The other state
    // bits stay. The node is changed before the notification, so the parent reads the new state
    // from the tree as well.
    UINT image = (n.state & TVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? 1 : 2;
    n.state = (n.state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(image);
    NMTVITEMCHANGE ch{};
    ch.hdr.code = (INT)TVN_ITEMCHANGEDW;
    ch.uChanged = TVIF_STATE;
    ch.hItem = H(id);
    ch.uStateNew = n.state;
    ch.uStateOld = old;
    ch.lParam = n.param;
    NotifyParent(hwnd, ch.hdr);
}

// A click on a label selects the item; the click is told, and the check box turns
// after that, unless the parent took the click. The images of a state image list of
// the owner's are the owner's to turn.
void TreeLeftClick(HWND hwnd, TreeView& tv, const TVHITTESTINFO& hit)
{
    // A click on the state image or the indent does not move the selection. The item is looked up
    // again before its box turns, because both notifications give the parent a chance to delete
    // it.
    uintptr_t id = Id(hit.hItem);
    if (id && (hit.flags & TVHT_ONITEMLABEL))
        SelectNode(hwnd, tv, id, TVC_BYMOUSE);
    NMHDR hdr{};
    hdr.code = (INT)NM_CLICK;
    LRESULT taken = NotifyParent(hwnd, hdr);
    if (!taken && id && (hit.flags & TVHT_ONITEMSTATEICON) && HasCheckBoxes(hwnd) && tv.nodes.count(id))
        ToggleNodeCheck(hwnd, tv.nodes[id], id);
}

// A double click is told; unless the parent took it, the item opens or closes.
void TreeDoubleClick(HWND hwnd, TreeView& tv, const TVHITTESTINFO& hit)
{
    uintptr_t id = Id(hit.hItem);
    NMHDR hdr{};
    hdr.code = (INT)NM_DBLCLK;
    // Only children that were really inserted count here, not a number stored through
    // TVIF_CHILDREN.
    if (!NotifyParent(hwnd, hdr) && id && tv.nodes.count(id) && !tv.nodes[id].children.empty())
        tv.nodes[id].state ^= TVIS_EXPANDED;
}

LRESULT TreeMouse(HWND hwnd, TreeView& tv, UINT msg, LPARAM lParam)
{
    if (!IsWindowEnabled(hwnd))
        return 0;
    TVHITTESTINFO hit{};
    hit.pt = MousePoint(lParam);
    TreeHitTest(hwnd, tv, hit);
    if (msg == WM_LBUTTONDOWN)
        TreeLeftClick(hwnd, tv, hit);
    else if (msg == WM_LBUTTONDBLCLK)
        TreeDoubleClick(hwnd, tv, hit);
    else
    {
        // A right click is told without moving the selection, unlike in the list view; the parent
        // finds the item by a hit test of its own.
        NMHDR hdr{};
        hdr.code = (INT)NM_RCLICK;
        NotifyParent(hwnd, hdr);
    }
    return 0;
}

LRESULT TreeMessage(HWND hwnd, TreeView& tv, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case TVM_INSERTITEMW:
        return InsertNode(hwnd, tv, lParam);
    case TVM_DELETEITEM:
        return DeleteNodes(hwnd, tv, lParam);
    case WM_DESTROY: // a tree that goes deletes its items first, as told above
        DeleteNodes(hwnd, tv, reinterpret_cast<LPARAM>(TVI_ROOT));
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    case TVM_GETCOUNT:
        return (LRESULT)tv.nodes.size();
    case TVM_GETINDENT:
        return ZV_TREE_INDENT;
    case TVM_SETIMAGELIST:
        // The answer is the handle held before. The tree only remembers it and destroys neither
        // the old list nor the new one.
        return reinterpret_cast<LRESULT>(std::exchange(wParam == TVSIL_STATE ? tv.stateImages : tv.images,
                                                       reinterpret_cast<HANDLE>(lParam)));
    case TVM_GETIMAGELIST:
        return reinterpret_cast<LRESULT>(wParam == TVSIL_STATE ? tv.stateImages : tv.images);
    case TVM_GETNEXTITEM:
        return NextNode(tv, wParam, lParam);
    case TVM_SELECTITEM:
        return SelectItem(hwnd, tv, wParam, lParam);
    case TVM_EXPAND:
        return ExpandNode(tv, wParam, lParam);
    case TVM_ENSUREVISIBLE:
        return EnsureNodeVisible(tv, lParam);
    case TVM_GETITEMW:
    case TVM_SETITEMW:
        return NodeInfo(tv, lParam, msg == TVM_GETITEMW);
    case TVM_SORTCHILDREN:
        return SortChildren(tv, lParam);
    case TVM_GETITEMRECT:
        return NodeRect(hwnd, tv, wParam, lParam);
    case TVM_HITTEST:
        return HitTestNode(hwnd, tv, lParam);
    default:
        return IsMouseClick(msg) ? TreeMouse(hwnd, tv, msg, lParam)
                                 : DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- tab control --------------------------------------------------------------------------

struct TabItem
{
    std::wstring text;
    LPARAM param = 0;
};
// cur is -1 while there are no tabs; the first tab inserted becomes the current one.
struct TabControl
{
    std::vector<TabItem> items;
    int cur = -1;
};

void ExchangeTab(const ItemExchange& x, TCITEMW& it, TabItem& t)
{
    x.Text(TCIF_TEXT, it.pszText, it.cchTextMax, t.text);
    x.Field(TCIF_PARAM, it.lParam, t.param);
}

LRESULT InsertTab(TabControl& tc, WPARAM at, LPARAM info)
{
    auto* it = reinterpret_cast<TCITEMW*>(info);
    if (!it)
        return -1;
    TabItem t;
    ExchangeTab(ItemExchange{false, it->mask}, *it, t);
    int i = InsertAt(tc.items, (int)at, t);
    // A tab inserted at or before the current one pushes it to the right, and cur follows so that
    // the same tab stays current: with cur 1, an insertion at 0 gives 2. Nothing is told, since
    // the selection has not changed.
    if (tc.cur < 0)
        tc.cur = 0;
    else if (tc.cur >= i && tc.items.size() > 1)
        ++tc.cur;
    return i;
}

LRESULT DeleteTab(TabControl& tc, WPARAM at)
{
    if (!EraseAt(tc.items, at))
        return FALSE;
    // An index beyond the end moves to the last tab, and removing the only tab gives 0 - 1 = -1,
    // the mark for none.
    if (tc.cur >= (int)tc.items.size())
        tc.cur = (int)tc.items.size() - 1;
    return TRUE;
}

LRESULT SetCurrentTab(TabControl& tc, WPARAM at)
{
    if (!ItemAt(tc.items, at))
        return -1;
    // The answer is the tab that was current before. A change by message is not told to the
    // parent; only a click sends the notifications.
    return std::exchange(tc.cur, (int)at);
}

LRESULT TabInfo(TabControl& tc, WPARAM at, LPARAM info, bool get)
{
    auto* it = reinterpret_cast<TCITEMW*>(info);
    TabItem* t = ItemAt(tc.items, at);
    if (!it || !t)
        return FALSE;
    ExchangeTab(ItemExchange{get, it->mask}, *it, *t);
    return TRUE;
}

// A click on another tab asks the parent (TCN_SELCHANGING), then moves and tells.
LRESULT TabClick(HWND hwnd, TabControl& tc, LPARAM lParam)
{
    POINT p = MousePoint(lParam);
    // Tabs all have one width, so the number is a plain division. A point below the strip gives
    // -1, which ItemAt refuses along with places past the last tab.
    int i = p.y >= 0 && p.y < ZV_TAB_HEIGHT ? p.x / ZV_TAB_WIDTH : -1;
    if (!IsWindowEnabled(hwnd) || !ItemAt(tc.items, (WPARAM)i) || i == tc.cur)
        return 0;
    NMHDR hdr{};
    hdr.code = (INT)TCN_SELCHANGING;
    // A nonzero answer keeps the old tab. cur moves between the two notifications, so a parent
    // that reads it finds the old tab in the first and the new one in the second.
    if (NotifyParent(hwnd, hdr))
        return 0;
    tc.cur = i;
    hdr.code = (INT)TCN_SELCHANGE;
    NotifyParent(hwnd, hdr);
    return 0;
}

LRESULT TabMessage(HWND hwnd, TabControl& tc, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case TCM_INSERTITEMW:
        return InsertTab(tc, wParam, lParam);
    case TCM_DELETEITEM:
        return DeleteTab(tc, wParam);
    case TCM_DELETEALLITEMS:
        tc.items.clear();
        tc.cur = -1;
        return TRUE;
    case TCM_GETITEMCOUNT:
        return (LRESULT)tc.items.size();
    case TCM_GETCURSEL:
        return tc.cur;
    case TCM_SETCURSEL:
        return SetCurrentTab(tc, wParam);
    case TCM_GETITEMW:
    case TCM_SETITEMW:
        return TabInfo(tc, wParam, lParam, msg == TCM_GETITEMW);
    case WM_LBUTTONDOWN:
        return TabClick(hwnd, tc, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- progress bar ---------------------------------------------------------------------------

struct Progress
{
    int low = 0, high = 100, pos = 0, step = 10;
};

LRESULT SetRange(Progress& p, int low, int high)
{
    LRESULT old = MAKELONG(p.low, p.high);
    p.low = low, p.high = high;
    // The limits are sorted first because std::clamp needs them in order and a caller may pass low
    // above high. Narrowing the range pulls the position in with it: 80 becomes 50 when the range
    // shrinks to 0 to 50.
    p.pos = std::clamp(p.pos, std::min(p.low, p.high), std::max(p.low, p.high));
    return old;
}

LRESULT MoveTo(Progress& p, int pos)
{
    int old = p.pos;
    // A position outside the range stops at the nearer end, and the answer is the position before
    // the move.
    p.pos = std::clamp(pos, std::min(p.low, p.high), std::max(p.low, p.high));
    return old;
}

// A step past the end wraps round, as the real bar does.
LRESULT StepIt(Progress& p)
{
    int old = p.pos;
    p.pos += p.step;
    // With the range 0 to 100 and step 10, 95 goes to 105 and wraps to 5. Landing exactly on the
    // end does not wrap, so 90 goes to 100 and only the next step gives 10.
    if (p.pos > p.high)
        p.pos = p.low + (p.pos - p.high);
    return old;
}

LRESULT ProgressMessage(HWND hwnd, Progress& p, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case PBM_SETRANGE:
        // This older message packs both limits as 16-bit words into lParam; PBM_SETRANGE32 passes
        // each one whole.
        return SetRange(p, LOWORD(lParam), HIWORD(lParam));
    case PBM_SETRANGE32:
        return SetRange(p, (int)wParam, (int)lParam);
    case PBM_GETRANGE:
        return wParam ? p.low : p.high;
    case PBM_SETPOS:
        return MoveTo(p, (int)wParam);
    case PBM_DELTAPOS:
        // Moving by a distance stops at the end where a step would wrap: 95 moved by 10 gives 100.
        return MoveTo(p, p.pos + (int)wParam);
    case PBM_SETSTEP:
        return std::exchange(p.step, (int)wParam);
    case PBM_STEPIT:
        return StepIt(p);
    case PBM_GETPOS:
        return p.pos;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}
} // namespace

void ZvCommonControlClasses(void (*add)(const wchar_t* name, WNDPROC proc))
{
    // Each class name is paired with a window procedure made from a state type and the function
    // that answers its messages, so a new control needs just those two and a line here.
    add(WC_LISTVIEWW, StatefulProc<ListView, ListMessage>);
    add(WC_TREEVIEWW, StatefulProc<TreeView, TreeMessage>);
    add(WC_TABCONTROLW, StatefulProc<TabControl, TabMessage>);
    add(PROGRESS_CLASSW, StatefulProc<Progress, ProgressMessage>);
}
