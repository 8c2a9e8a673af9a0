// The common controls, headless: list view, tree view (with check boxes), tab control
// and progress bar. They keep their items, answer their messages and tell their parents
// what a mouse click did, with the notifications the real ones send.
#include "Controls.h"
#include "Win32/CommCtrl.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
DWORD Style(HWND hwnd)
{
    return (DWORD)GetWindowLongPtrW(hwnd, GWL_STYLE);
}

LRESULT NotifyParent(HWND hwnd, NMHDR& hdr)
{
    hdr.hwndFrom = hwnd;
    hdr.idFrom = (UINT_PTR)GetDlgCtrlID(hwnd);
    HWND parent = GetParent(hwnd);
    return parent ? SendMessageW(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

int CopyOut(const std::wstring& s, LPWSTR buf, int max)
{
    if (!buf || max <= 0)
        return 0;
    int n = (int)std::min<size_t>(s.size(), (size_t)max - 1);
    std::wmemcpy(buf, s.data(), (size_t)n);
    buf[n] = 0;
    return n;
}

// Client point of the last mouse message.
POINT ClientMouse(HWND hwnd, LPARAM lParam)
{
    return POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)};
    (void)hwnd;
}

// ---- list view ------------------------------------------------------------------------

struct ListColumn
{
    std::wstring text;
    int width = 100;
    int fmt = LVCFMT_LEFT;
};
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
std::map<HWND, ListView>& Lists()
{
    static std::map<HWND, ListView> m;
    return m;
}

void SetRowState(HWND hwnd, ListView& lv, int i, UINT state, UINT mask)
{
    ListRow& r = lv.rows[(size_t)i];
    UINT old = r.state;
    UINT n = (old & ~mask) | (state & mask);
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (Style(hwnd) & LVS_SINGLESEL))
        for (size_t k = 0; k < lv.rows.size(); ++k)
            if ((int)k != i && (lv.rows[k].state & LVIS_SELECTED))
                SetRowState(hwnd, lv, (int)k, 0, LVIS_SELECTED);
    if (n == old)
        return;
    r.state = n;
    NMLISTVIEW nm{};
    nm.hdr.code = (INT)LVN_ITEMCHANGED;
    nm.iItem = i;
    nm.uNewState = n;
    nm.uOldState = old;
    nm.uChanged = LVIF_STATE;
    nm.lParam = r.param;
    NotifyParent(hwnd, nm.hdr);
}

void ListHitTest(const ListView& lv, LVHITTESTINFO& hit)
{
    hit.iItem = -1;
    hit.iSubItem = 0;
    hit.flags = LVHT_NOWHERE;
    int y = hit.pt.y - ZV_LIST_HEADER_HEIGHT;
    if (y < 0)
        return;
    int row = y / ZV_LIST_ROW_HEIGHT;
    if (row >= (int)lv.rows.size())
        return;
    int x = 0;
    for (size_t c = 0; c < std::max<size_t>(lv.columns.size(), 1); ++c)
    {
        int w = lv.columns.empty() ? 100 : lv.columns[c].width;
        if (hit.pt.x >= x && hit.pt.x < x + w)
        {
            hit.iItem = row;
            hit.iSubItem = (int)c;
            bool check = (lv.exStyle & LVS_EX_CHECKBOXES) && c == 0 && hit.pt.x < 16;
            hit.flags = check ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL;
            return;
        }
        x += w;
    }
}

LRESULT ListMouse(HWND hwnd, ListView& lv, UINT msg, LPARAM lParam)
{
    LVHITTESTINFO hit{};
    hit.pt = ClientMouse(hwnd, lParam);
    ListHitTest(lv, hit);
    NMITEMACTIVATE nm{};
    nm.iItem = hit.iItem;
    nm.iSubItem = hit.iSubItem;
    nm.ptAction = hit.pt;
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN)
    {
        if (hit.iItem >= 0)
        {
            if (hit.flags == LVHT_ONITEMSTATEICON && msg == WM_LBUTTONDOWN)
            {
                UINT st = lv.rows[(size_t)hit.iItem].state & LVIS_STATEIMAGEMASK;
                UINT next =
                    st == INDEXTOSTATEIMAGEMASK(2) ? INDEXTOSTATEIMAGEMASK(1) : INDEXTOSTATEIMAGEMASK(2);
                SetRowState(hwnd, lv, hit.iItem, next, LVIS_STATEIMAGEMASK);
            }
            else
            {
                if (!(Style(hwnd) & LVS_SINGLESEL))
                    for (size_t k = 0; k < lv.rows.size(); ++k)
                        if ((int)k != hit.iItem)
                            SetRowState(hwnd, lv, (int)k, 0, LVIS_SELECTED | LVIS_FOCUSED);
                SetRowState(hwnd, lv, hit.iItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            }
        }
        nm.hdr.code = (INT)(msg == WM_LBUTTONDOWN ? NM_CLICK : NM_RCLICK);
        NotifyParent(hwnd, nm.hdr);
    }
    else if (msg == WM_LBUTTONDBLCLK)
    {
        nm.hdr.code = (INT)NM_DBLCLK;
        NotifyParent(hwnd, nm.hdr);
    }
    return 0;
}

LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Lists().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    ListView& lv = Lists()[hwnd];
    auto row = [&](int i) -> ListRow*
    { return i >= 0 && (size_t)i < lv.rows.size() ? &lv.rows[(size_t)i] : nullptr; };
    switch (msg)
    {
    case LVM_INSERTCOLUMNW:
    {
        auto* c = reinterpret_cast<const LVCOLUMNW*>(lParam);
        if (!c)
            return -1;
        ListColumn col;
        if ((c->mask & LVCF_TEXT) && c->pszText)
            col.text = c->pszText;
        if (c->mask & LVCF_WIDTH)
            col.width = c->cx;
        if (c->mask & LVCF_FMT)
            col.fmt = c->fmt;
        int at = std::clamp((int)wParam, 0, (int)lv.columns.size());
        lv.columns.insert(lv.columns.begin() + at, col);
        for (auto& r : lv.rows)
            if ((int)r.texts.size() > at && at > 0)
                r.texts.insert(r.texts.begin() + at, std::wstring());
        return at;
    }
    case LVM_DELETECOLUMN:
        if ((size_t)wParam >= lv.columns.size())
            return FALSE;
        lv.columns.erase(lv.columns.begin() + (long)wParam);
        for (auto& r : lv.rows)
            if (r.texts.size() > wParam)
                r.texts.erase(r.texts.begin() + (long)wParam);
        return TRUE;
    case LVM_GETCOLUMNW:
    case LVM_SETCOLUMNW:
    {
        auto* c = reinterpret_cast<LVCOLUMNW*>(lParam);
        if (!c || (size_t)wParam >= lv.columns.size())
            return FALSE;
        ListColumn& col = lv.columns[wParam];
        if (msg == LVM_GETCOLUMNW)
        {
            if (c->mask & LVCF_TEXT)
                CopyOut(col.text, c->pszText, c->cchTextMax);
            if (c->mask & LVCF_WIDTH)
                c->cx = col.width;
            if (c->mask & LVCF_FMT)
                c->fmt = col.fmt;
        }
        else
        {
            if ((c->mask & LVCF_TEXT) && c->pszText)
                col.text = c->pszText;
            if (c->mask & LVCF_WIDTH)
                col.width = c->cx;
            if (c->mask & LVCF_FMT)
                col.fmt = c->fmt;
        }
        return TRUE;
    }
    case LVM_GETCOLUMNCOUNT_ZV:
        return (LRESULT)lv.columns.size();
    case LVM_SETCOLUMNWIDTH:
        if ((size_t)wParam >= lv.columns.size())
            return FALSE;
        lv.columns[wParam].width = (int)(short)LOWORD(lParam);
        return TRUE;
    case LVM_GETCOLUMNWIDTH:
        return (size_t)wParam < lv.columns.size() ? lv.columns[wParam].width : 0;
    case LVM_INSERTITEMW:
    {
        auto* it = reinterpret_cast<const LVITEMW*>(lParam);
        if (!it || it->iSubItem != 0)
            return -1;
        ListRow r;
        r.texts.push_back((it->mask & LVIF_TEXT) && it->pszText ? it->pszText : L"");
        if (it->mask & LVIF_PARAM)
            r.param = it->lParam;
        if (it->mask & LVIF_IMAGE)
            r.image = it->iImage;
        if (lv.exStyle & LVS_EX_CHECKBOXES)
            r.state = INDEXTOSTATEIMAGEMASK(1);
        if (it->mask & LVIF_STATE)
            r.state = (r.state & ~it->stateMask) | (it->state & it->stateMask);
        int at = std::clamp(it->iItem, 0, (int)lv.rows.size());
        lv.rows.insert(lv.rows.begin() + at, r);
        return at;
    }
    case LVM_SETITEMW:
    case LVM_GETITEMW:
    {
        auto* it = reinterpret_cast<LVITEMW*>(lParam);
        ListRow* r = it ? row(it->iItem) : nullptr;
        if (!r)
            return FALSE;
        if (msg == LVM_SETITEMW)
        {
            if ((it->mask & LVIF_TEXT) && it->pszText)
            {
                if (r->texts.size() <= (size_t)it->iSubItem)
                    r->texts.resize((size_t)it->iSubItem + 1);
                r->texts[(size_t)it->iSubItem] = it->pszText;
            }
            if (it->mask & LVIF_PARAM)
                r->param = it->lParam;
            if (it->mask & LVIF_IMAGE)
                r->image = it->iImage;
            if (it->mask & LVIF_STATE)
                SetRowState(hwnd, lv, it->iItem, it->state, it->stateMask);
        }
        else
        {
            if (it->mask & LVIF_TEXT)
                CopyOut((size_t)it->iSubItem < r->texts.size() ? r->texts[(size_t)it->iSubItem] : L"",
                        it->pszText, it->cchTextMax);
            if (it->mask & LVIF_PARAM)
                it->lParam = r->param;
            if (it->mask & LVIF_IMAGE)
                it->iImage = r->image;
            if (it->mask & LVIF_STATE)
                it->state = r->state & it->stateMask;
        }
        return TRUE;
    }
    case LVM_SETITEMTEXTW:
    {
        auto* it = reinterpret_cast<const LVITEMW*>(lParam);
        ListRow* r = row((int)wParam);
        if (!r || !it || it->iSubItem < 0)
            return FALSE;
        if (r->texts.size() <= (size_t)it->iSubItem)
            r->texts.resize((size_t)it->iSubItem + 1);
        r->texts[(size_t)it->iSubItem] = it->pszText ? it->pszText : L"";
        return TRUE;
    }
    case LVM_GETITEMTEXTW:
    {
        auto* it = reinterpret_cast<LVITEMW*>(lParam);
        ListRow* r = row((int)wParam);
        if (!r || !it)
            return 0;
        return CopyOut((size_t)it->iSubItem < r->texts.size() ? r->texts[(size_t)it->iSubItem] : L"",
                       it->pszText, it->cchTextMax);
    }
    case LVM_GETITEMCOUNT:
        return (LRESULT)lv.rows.size();
    case LVM_DELETEITEM:
        if (!row((int)wParam))
            return FALSE;
        lv.rows.erase(lv.rows.begin() + (long)wParam);
        return TRUE;
    case LVM_DELETEALLITEMS:
        lv.rows.clear();
        return TRUE;
    case LVM_SETITEMSTATE:
    {
        auto* it = reinterpret_cast<const LVITEMW*>(lParam);
        if (!it)
            return FALSE;
        if ((int)wParam == -1)
        {
            for (size_t i = 0; i < lv.rows.size(); ++i)
                SetRowState(hwnd, lv, (int)i, it->state, it->stateMask);
            return TRUE;
        }
        if (!row((int)wParam))
            return FALSE;
        SetRowState(hwnd, lv, (int)wParam, it->state, it->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
    {
        ListRow* r = row((int)wParam);
        return r ? (LRESULT)(r->state & (UINT)lParam) : 0;
    }
    case LVM_GETNEXTITEM:
    {
        UINT flags = (UINT)LOWORD(lParam);
        for (int i = (int)wParam + 1; i < (int)lv.rows.size(); ++i)
        {
            UINT st = lv.rows[(size_t)i].state;
            if (flags == LVNI_ALL || ((flags & LVNI_SELECTED) && (st & LVIS_SELECTED)) ||
                ((flags & LVNI_FOCUSED) && (st & LVIS_FOCUSED)))
                return i;
        }
        return -1;
    }
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(lv.rows.begin(), lv.rows.end(),
                             [](const ListRow& r) { return r.state & LVIS_SELECTED; });
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
    {
        DWORD old = lv.exStyle;
        DWORD mask = wParam ? (DWORD)wParam : 0xFFFFFFFFu;
        lv.exStyle = (lv.exStyle & ~mask) | ((DWORD)lParam & mask);
        return (LRESULT)old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return (LRESULT)lv.exStyle;
    case LVM_ENSUREVISIBLE:
        return row((int)wParam) ? TRUE : FALSE;
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
    {
        auto* hit = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (!hit)
            return -1;
        ListHitTest(lv, *hit);
        return hit->iItem;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsWindowEnabled(hwnd))
            return 0;
        return ListMouse(hwnd, lv, msg, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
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
};
struct TreeView
{
    std::map<uintptr_t, TreeNode> nodes;
    std::vector<uintptr_t> roots;
    uintptr_t next = 1;
    uintptr_t caret = 0;
    HANDLE images = nullptr;
};
std::map<HWND, TreeView>& Trees()
{
    static std::map<HWND, TreeView> m;
    return m;
}

HTREEITEM H(uintptr_t id)
{
    return reinterpret_cast<HTREEITEM>(id);
}
uintptr_t Id(HTREEITEM h)
{
    return reinterpret_cast<uintptr_t>(h);
}

std::vector<uintptr_t>& Siblings(TreeView& tv, uintptr_t parent)
{
    return parent ? tv.nodes[parent].children : tv.roots;
}

void DeleteNode(TreeView& tv, uintptr_t id)
{
    auto it = tv.nodes.find(id);
    if (it == tv.nodes.end())
        return;
    std::vector<uintptr_t> kids = it->second.children;
    for (uintptr_t k : kids)
        DeleteNode(tv, k);
    auto& sib = Siblings(tv, tv.nodes[id].parent);
    sib.erase(std::remove(sib.begin(), sib.end(), id), sib.end());
    if (tv.caret == id)
        tv.caret = 0;
    tv.nodes.erase(id);
}

bool Visible(TreeView& tv, uintptr_t id)
{
    for (uintptr_t p = tv.nodes[id].parent; p; p = tv.nodes[p].parent)
        if (!(tv.nodes[p].state & TVIS_EXPANDED))
            return false;
    return true;
}

void CollectVisible(TreeView& tv, const std::vector<uintptr_t>& level, std::vector<uintptr_t>& out)
{
    for (uintptr_t id : level)
    {
        out.push_back(id);
        if (tv.nodes[id].state & TVIS_EXPANDED)
            CollectVisible(tv, tv.nodes[id].children, out);
    }
}

int Depth(TreeView& tv, uintptr_t id)
{
    int d = 0;
    for (uintptr_t p = tv.nodes[id].parent; p; p = tv.nodes[p].parent)
        ++d;
    return d;
}

// The label rectangle of a visible item, in client coordinates.
bool ItemRect(HWND hwnd, TreeView& tv, uintptr_t id, bool textOnly, RECT& r)
{
    std::vector<uintptr_t> vis;
    CollectVisible(tv, tv.roots, vis);
    auto at = std::find(vis.begin(), vis.end(), id);
    if (at == vis.end())
        return false;
    int row = (int)(at - vis.begin());
    bool checks = (Style(hwnd) & TVS_CHECKBOXES) != 0;
    int left = (Depth(tv, id) + ((Style(hwnd) & TVS_LINESATROOT) ? 1 : 0)) * ZV_TREE_INDENT +
               (checks ? ZV_TREE_STATE_ICON : 0);
    int width = (int)tv.nodes[id].text.size() * 8 + 4;
    r = RECT{textOnly ? left : 0, row * ZV_TREE_ROW_HEIGHT, textOnly ? left + width : 1000,
             (row + 1) * ZV_TREE_ROW_HEIGHT};
    return true;
}

void TreeHitTest(HWND hwnd, TreeView& tv, TVHITTESTINFO& hit)
{
    hit.hItem = nullptr;
    hit.flags = TVHT_NOWHERE;
    if (hit.pt.y < 0)
        return;
    std::vector<uintptr_t> vis;
    CollectVisible(tv, tv.roots, vis);
    size_t row = (size_t)(hit.pt.y / ZV_TREE_ROW_HEIGHT);
    if (row >= vis.size())
        return;
    uintptr_t id = vis[row];
    RECT label;
    ItemRect(hwnd, tv, id, true, label);
    hit.hItem = H(id);
    bool checks = (Style(hwnd) & TVS_CHECKBOXES) != 0;
    if (hit.pt.x >= label.left && hit.pt.x < label.right)
        hit.flags = TVHT_ONITEMLABEL;
    else if (checks && hit.pt.x >= label.left - ZV_TREE_STATE_ICON && hit.pt.x < label.left)
        hit.flags = TVHT_ONITEMSTATEICON;
    else if (hit.pt.x < label.left)
        hit.flags = TVHT_ONITEMINDENT;
    else
        hit.flags = TVHT_ONITEMRIGHT;
}

void FillItem(const TreeNode& n, uintptr_t id, TVITEMW& item)
{
    item.hItem = H(id);
    item.state = n.state;
    item.stateMask = 0xFFFF;
    item.pszText = nullptr;
    item.lParam = n.param;
    item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
}

bool SelectNode(HWND hwnd, TreeView& tv, uintptr_t id, UINT action)
{
    if (tv.caret == id)
        return true;
    NMTREEVIEWW nm{};
    nm.action = action;
    if (tv.caret)
        FillItem(tv.nodes[tv.caret], tv.caret, nm.itemOld);
    if (id)
        FillItem(tv.nodes[id], id, nm.itemNew);
    nm.hdr.code = (INT)TVN_SELCHANGINGW;
    if (NotifyParent(hwnd, nm.hdr))
        return false;
    if (tv.caret && tv.nodes.count(tv.caret))
        tv.nodes[tv.caret].state &= ~TVIS_SELECTED;
    tv.caret = id;
    if (id)
        tv.nodes[id].state |= TVIS_SELECTED;
    nm.hdr.code = (INT)TVN_SELCHANGEDW;
    NotifyParent(hwnd, nm.hdr);
    return true;
}

LRESULT TreeMouse(HWND hwnd, TreeView& tv, UINT msg, LPARAM lParam)
{
    TVHITTESTINFO hit{};
    hit.pt = ClientMouse(hwnd, lParam);
    TreeHitTest(hwnd, tv, hit);
    uintptr_t id = Id(hit.hItem);
    NMHDR hdr{};
    if (msg == WM_LBUTTONDOWN)
    {
        if (id && (hit.flags & TVHT_ONITEMLABEL))
            SelectNode(hwnd, tv, id, TVC_BYMOUSE);
        hdr.code = (INT)NM_CLICK;
        LRESULT handled = NotifyParent(hwnd, hdr);
        // the check box turns after the click was told, unless the parent took the click
        if (!handled && id && (hit.flags & TVHT_ONITEMSTATEICON) && tv.nodes.count(id))
        {
            TreeNode& n = tv.nodes[id];
            UINT old = n.state;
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
    }
    else if (msg == WM_RBUTTONDOWN)
    {
        hdr.code = (INT)NM_RCLICK;
        NotifyParent(hwnd, hdr);
    }
    else if (msg == WM_LBUTTONDBLCLK)
    {
        hdr.code = (INT)NM_DBLCLK;
        if (!NotifyParent(hwnd, hdr) && id && tv.nodes.count(id) && !tv.nodes[id].children.empty())
            tv.nodes[id].state ^= TVIS_EXPANDED;
    }
    return 0;
}

LRESULT TreeProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Trees().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    TreeView& tv = Trees()[hwnd];
    auto node = [&](HTREEITEM h) -> TreeNode*
    {
        auto it = tv.nodes.find(Id(h));
        return it == tv.nodes.end() ? nullptr : &it->second;
    };
    switch (msg)
    {
    case TVM_INSERTITEMW:
    {
        auto* ins = reinterpret_cast<const TVINSERTSTRUCTW*>(lParam);
        if (!ins)
            return 0;
        uintptr_t parent = (ins->hParent == TVI_ROOT || !ins->hParent) ? 0 : Id(ins->hParent);
        if (parent && !tv.nodes.count(parent))
            return 0;
        TreeNode n;
        n.parent = parent;
        if ((ins->item.mask & TVIF_TEXT) && ins->item.pszText)
            n.text = ins->item.pszText;
        if (ins->item.mask & TVIF_PARAM)
            n.param = ins->item.lParam;
        if (ins->item.mask & TVIF_IMAGE)
            n.image = ins->item.iImage;
        if (ins->item.mask & TVIF_SELECTEDIMAGE)
            n.selImage = ins->item.iSelectedImage;
        if (ins->item.mask & TVIF_CHILDREN)
            n.cChildren = ins->item.cChildren;
        if (Style(hwnd) & TVS_CHECKBOXES)
            n.state = INDEXTOSTATEIMAGEMASK(1);
        if (ins->item.mask & TVIF_STATE)
            n.state = (n.state & ~ins->item.stateMask) | (ins->item.state & ins->item.stateMask);
        uintptr_t id = tv.next++;
        tv.nodes[id] = n;
        auto& sib = Siblings(tv, parent);
        HTREEITEM after = ins->hInsertAfter;
        if (after == TVI_FIRST)
            sib.insert(sib.begin(), id);
        else if (after == TVI_SORT)
        {
            auto pos =
                std::find_if(sib.begin(), sib.end(),
                             [&](uintptr_t o)
                             { return _wcsicmp(tv.nodes[o].text.c_str(), tv.nodes[id].text.c_str()) > 0; });
            sib.insert(pos, id);
        }
        else
        {
            auto pos = std::find(sib.begin(), sib.end(), Id(after));
            sib.insert(pos == sib.end() ? sib.end() : pos + 1, id);
        }
        return reinterpret_cast<LRESULT>(H(id));
    }
    case TVM_DELETEITEM:
    {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        if (h == TVI_ROOT || !h)
        {
            tv.nodes.clear();
            tv.roots.clear();
            tv.caret = 0;
            return TRUE;
        }
        if (!node(h))
            return FALSE;
        DeleteNode(tv, Id(h));
        return TRUE;
    }
    case TVM_GETCOUNT:
        return (LRESULT)tv.nodes.size();
    case TVM_GETINDENT:
        return ZV_TREE_INDENT;
    case TVM_SETIMAGELIST:
    {
        HANDLE old = tv.images;
        tv.images = reinterpret_cast<HANDLE>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case TVM_GETNEXTITEM:
    {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        TreeNode* n = node(h);
        switch ((UINT)wParam)
        {
        case TVGN_ROOT:
            return tv.roots.empty() ? 0 : reinterpret_cast<LRESULT>(H(tv.roots.front()));
        case TVGN_CARET:
            return reinterpret_cast<LRESULT>(H(tv.caret));
        case TVGN_PARENT:
            return n ? reinterpret_cast<LRESULT>(H(n->parent)) : 0;
        case TVGN_CHILD:
            if (!h || h == TVI_ROOT)
                return tv.roots.empty() ? 0 : reinterpret_cast<LRESULT>(H(tv.roots.front()));
            return n && !n->children.empty() ? reinterpret_cast<LRESULT>(H(n->children.front())) : 0;
        case TVGN_NEXT:
        case TVGN_PREVIOUS:
        {
            if (!n)
                return 0;
            auto& sib = Siblings(tv, n->parent);
            auto pos = std::find(sib.begin(), sib.end(), Id(h));
            if ((UINT)wParam == TVGN_NEXT)
                return (pos != sib.end() && pos + 1 != sib.end()) ? reinterpret_cast<LRESULT>(H(*(pos + 1)))
                                                                  : 0;
            return (pos != sib.begin() && pos != sib.end()) ? reinterpret_cast<LRESULT>(H(*(pos - 1))) : 0;
        }
        case TVGN_FIRSTVISIBLE:
            return tv.roots.empty() ? 0 : reinterpret_cast<LRESULT>(H(tv.roots.front()));
        case TVGN_NEXTVISIBLE:
        {
            std::vector<uintptr_t> vis;
            CollectVisible(tv, tv.roots, vis);
            auto pos = std::find(vis.begin(), vis.end(), Id(h));
            return (pos != vis.end() && pos + 1 != vis.end()) ? reinterpret_cast<LRESULT>(H(*(pos + 1))) : 0;
        }
        default:
            return 0;
        }
    }
    case TVM_SELECTITEM:
    {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        if (h && !node(h))
            return FALSE;
        if ((UINT)wParam == TVGN_CARET)
            return SelectNode(hwnd, tv, Id(h), TVC_UNKNOWN) ? TRUE : FALSE;
        return TRUE;
    }
    case TVM_EXPAND:
    {
        TreeNode* n = node(reinterpret_cast<HTREEITEM>(lParam));
        if (!n)
            return FALSE;
        UINT code = (UINT)wParam & 3;
        if (code == TVE_EXPAND)
            n->state |= TVIS_EXPANDED;
        else if (code == TVE_COLLAPSE)
            n->state &= ~TVIS_EXPANDED;
        else if (code == TVE_TOGGLE)
            n->state ^= TVIS_EXPANDED;
        return TRUE;
    }
    case TVM_ENSUREVISIBLE:
    {
        TreeNode* n = node(reinterpret_cast<HTREEITEM>(lParam));
        if (!n)
            return FALSE;
        for (uintptr_t p = n->parent; p; p = tv.nodes[p].parent)
            tv.nodes[p].state |= TVIS_EXPANDED;
        return TRUE;
    }
    case TVM_GETITEMW:
    case TVM_SETITEMW:
    {
        auto* item = reinterpret_cast<TVITEMW*>(lParam);
        TreeNode* n = item ? node(item->hItem) : nullptr;
        if (!n)
            return FALSE;
        if (msg == TVM_GETITEMW)
        {
            if (item->mask & TVIF_TEXT)
                CopyOut(n->text, item->pszText, item->cchTextMax);
            if (item->mask & TVIF_STATE)
                item->state = n->state & item->stateMask;
            if (item->mask & TVIF_PARAM)
                item->lParam = n->param;
            if (item->mask & TVIF_IMAGE)
                item->iImage = n->image;
            if (item->mask & TVIF_SELECTEDIMAGE)
                item->iSelectedImage = n->selImage;
            if (item->mask & TVIF_CHILDREN)
                item->cChildren = n->children.empty() ? n->cChildren : 1;
        }
        else
        {
            if ((item->mask & TVIF_TEXT) && item->pszText)
                n->text = item->pszText;
            if (item->mask & TVIF_STATE)
                n->state = (n->state & ~item->stateMask) | (item->state & item->stateMask);
            if (item->mask & TVIF_PARAM)
                n->param = item->lParam;
            if (item->mask & TVIF_IMAGE)
                n->image = item->iImage;
            if (item->mask & TVIF_SELECTEDIMAGE)
                n->selImage = item->iSelectedImage;
            if (item->mask & TVIF_CHILDREN)
                n->cChildren = item->cChildren;
        }
        return TRUE;
    }
    case TVM_SORTCHILDREN:
    {
        HTREEITEM h = reinterpret_cast<HTREEITEM>(lParam);
        auto& sib = (!h || h == TVI_ROOT) ? tv.roots : (node(h) ? node(h)->children : tv.roots);
        std::stable_sort(sib.begin(), sib.end(),
                         [&](uintptr_t a, uintptr_t b)
                         { return _wcsicmp(tv.nodes[a].text.c_str(), tv.nodes[b].text.c_str()) < 0; });
        return TRUE;
    }
    case TVM_GETITEMRECT:
    {
        auto* r = reinterpret_cast<RECT*>(lParam);
        if (!r)
            return FALSE;
        uintptr_t id = Id(*reinterpret_cast<HTREEITEM*>(r));
        if (!tv.nodes.count(id) || !Visible(tv, id))
            return FALSE;
        return ItemRect(hwnd, tv, id, wParam != 0, *r) ? TRUE : FALSE;
    }
    case TVM_HITTEST:
    {
        auto* hit = reinterpret_cast<TVHITTESTINFO*>(lParam);
        if (!hit)
            return 0;
        TreeHitTest(hwnd, tv, *hit);
        return reinterpret_cast<LRESULT>(hit->hItem);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsWindowEnabled(hwnd))
            return 0;
        return TreeMouse(hwnd, tv, msg, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- tab control --------------------------------------------------------------------------

struct TabItem
{
    std::wstring text;
    LPARAM param = 0;
};
struct TabControl
{
    std::vector<TabItem> items;
    int cur = -1;
};
std::map<HWND, TabControl>& Tabs()
{
    static std::map<HWND, TabControl> m;
    return m;
}

LRESULT TabProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Tabs().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    TabControl& tc = Tabs()[hwnd];
    switch (msg)
    {
    case TCM_INSERTITEMW:
    {
        auto* it = reinterpret_cast<const TCITEMW*>(lParam);
        if (!it)
            return -1;
        TabItem t;
        if ((it->mask & TCIF_TEXT) && it->pszText)
            t.text = it->pszText;
        if (it->mask & TCIF_PARAM)
            t.param = it->lParam;
        int at = std::clamp((int)wParam, 0, (int)tc.items.size());
        tc.items.insert(tc.items.begin() + at, t);
        if (tc.cur < 0)
            tc.cur = 0;
        else if (tc.cur >= at && tc.items.size() > 1)
            ++tc.cur;
        return at;
    }
    case TCM_DELETEITEM:
        if ((size_t)wParam >= tc.items.size())
            return FALSE;
        tc.items.erase(tc.items.begin() + (long)wParam);
        if (tc.cur >= (int)tc.items.size())
            tc.cur = (int)tc.items.size() - 1;
        return TRUE;
    case TCM_DELETEALLITEMS:
        tc.items.clear();
        tc.cur = -1;
        return TRUE;
    case TCM_GETITEMCOUNT:
        return (LRESULT)tc.items.size();
    case TCM_GETCURSEL:
        return tc.cur;
    case TCM_SETCURSEL:
    {
        int old = tc.cur;
        if ((size_t)wParam >= tc.items.size())
            return -1;
        tc.cur = (int)wParam;
        return old;
    }
    case TCM_GETITEMW:
    case TCM_SETITEMW:
    {
        auto* it = reinterpret_cast<TCITEMW*>(lParam);
        if (!it || (size_t)wParam >= tc.items.size())
            return FALSE;
        TabItem& t = tc.items[wParam];
        if (msg == TCM_GETITEMW)
        {
            if (it->mask & TCIF_TEXT)
                CopyOut(t.text, it->pszText, it->cchTextMax);
            if (it->mask & TCIF_PARAM)
                it->lParam = t.param;
        }
        else
        {
            if ((it->mask & TCIF_TEXT) && it->pszText)
                t.text = it->pszText;
            if (it->mask & TCIF_PARAM)
                t.param = it->lParam;
        }
        return TRUE;
    }
    case WM_LBUTTONDOWN:
    {
        POINT p = ClientMouse(hwnd, lParam);
        int i = p.y >= 0 && p.y < ZV_TAB_HEIGHT ? p.x / ZV_TAB_WIDTH : -1;
        if (!IsWindowEnabled(hwnd) || i < 0 || i >= (int)tc.items.size() || i == tc.cur)
            return 0;
        NMHDR hdr{};
        hdr.code = (INT)TCN_SELCHANGING;
        if (NotifyParent(hwnd, hdr))
            return 0;
        tc.cur = i;
        hdr.code = (INT)TCN_SELCHANGE;
        NotifyParent(hwnd, hdr);
        return 0;
    }
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- progress bar ---------------------------------------------------------------------------

struct Progress
{
    int low = 0, high = 100, pos = 0, step = 10;
};
std::map<HWND, Progress>& Bars()
{
    static std::map<HWND, Progress> m;
    return m;
}

LRESULT ProgressProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Bars().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    Progress& p = Bars()[hwnd];
    auto clampPos = [&] { p.pos = std::clamp(p.pos, std::min(p.low, p.high), std::max(p.low, p.high)); };
    switch (msg)
    {
    case PBM_SETRANGE:
    {
        LRESULT old = MAKELONG(p.low, p.high);
        p.low = LOWORD(lParam), p.high = HIWORD(lParam);
        clampPos();
        return old;
    }
    case PBM_SETRANGE32:
    {
        LRESULT old = MAKELONG(p.low, p.high);
        p.low = (int)wParam, p.high = (int)lParam;
        clampPos();
        return old;
    }
    case PBM_GETRANGE:
        return wParam ? p.low : p.high;
    case PBM_SETPOS:
    {
        int old = p.pos;
        p.pos = (int)wParam;
        clampPos();
        return old;
    }
    case PBM_DELTAPOS:
    {
        int old = p.pos;
        p.pos += (int)wParam;
        clampPos();
        return old;
    }
    case PBM_SETSTEP:
    {
        int old = p.step;
        p.step = (int)wParam;
        return old;
    }
    case PBM_STEPIT:
    {
        int old = p.pos;
        p.pos += p.step;
        if (p.pos > p.high)
            p.pos = p.low + (p.pos - p.high); // the bar wraps, as the real one does
        return old;
    }
    case PBM_GETPOS:
        return p.pos;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

} // namespace

void ZvCommonControlClasses(void (*add)(const wchar_t* name, WNDPROC proc))
{
    add(WC_LISTVIEWW, ListProc);
    add(WC_TREEVIEWW, TreeProc);
    add(WC_TABCONTROLW, TabProc);
    add(PROGRESS_CLASSW, ProgressProc);
}
