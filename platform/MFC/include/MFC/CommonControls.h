/*
 * Turns method calls on list, tree, tab and progress controls into the window messages of those
 * controls, sent through CWnd's SendMessage. The items, selection and positions live in the
 * control and not in these objects, so a wrapper needs an attached window before its methods mean
 * anything. Structures passed by pointer travel in the LPARAM and are filled or read during the
 * call. The image list and the header wrapper stand apart: neither is a CWnd.
 */
#pragma once
// MFC's wrappers of the common controls: list, tree, tab, progress and image lists.
#include "MFC/Wnd.h"
#include "Win32/CommCtrl.h"

// The struct is only declared, so a POSITION can be stored, tested for null and handed back, but
// not dereferenced.
struct __POSITION;
typedef __POSITION* POSITION;

class CImageList
{
public:
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    int Add(HICON icon);
    int Add(void* bitmap, COLORREF mask);
    // Answered from the member and not by a message, so m_count has to be kept in step wherever
    // images are added or the list is deleted.
    int GetImageCount() const { return m_count; }
    BOOL DeleteImageList();
    HANDLE m_hImageList = nullptr;

private:
    int m_count = 0;
    int m_cx = 16, m_cy = 16;
};

// Keeps the handle of the list control, not of a header window, and puts its question to the list.
// It doesn't own the handle.
class CHeaderCtrl
{
public:
    explicit CHeaderCtrl(HWND list = nullptr) : m_hList(list) {}
    int GetItemCount() const { return (int)::SendMessageW(m_hList, LVM_GETCOLUMNCOUNT_ZV, 0, 0); }

private:
    HWND m_hList;
};

// Items and columns are addressed by zero-based index. Inserting or deleting an item shifts those
// behind it, so indexes kept across such calls go stale.
class CListCtrl : public CWnd
{
public:
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column) { return (BOOL)SendMessage(LVM_DELETECOLUMN, (WPARAM)column); }
    int GetColumnWidth(int column) const { return (int)SendMessage(LVM_GETCOLUMNWIDTH, (WPARAM)column); }
    BOOL SetColumnWidth(int column, int cx)
    {
        // Only the low 16 bits of cx travel. The special width -1 (LVSCW_AUTOSIZE) arrives as
        // 0xFFFF in the low word, so the receiver has to read that word as signed.
        return (BOOL)SendMessage(LVM_SETCOLUMNWIDTH, (WPARAM)column, MAKELPARAM(cx, 0));
    }
    CHeaderCtrl* GetHeaderCtrl();

    int InsertItem(int item, LPCTSTR text);
    int InsertItem(int item, LPCTSTR text, int image);
    // The position comes from item->iItem, hence the zero WPARAM. Use the returned index for later
    // calls, as a sorting list may place the item elsewhere; -1 means failure.
    int InsertItem(const LVITEMW* item)
    {
        return (int)SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item));
    }
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemCount() const { return (int)SendMessage(LVM_GETITEMCOUNT); }
    BOOL DeleteItem(int item) { return (BOOL)SendMessage(LVM_DELETEITEM, (WPARAM)item); }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(LVM_DELETEALLITEMS); }
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const
    {
        // Only the state bits named in mask are reported, so one flag can be tested by passing it
        // as the mask.
        return (UINT)SendMessage(LVM_GETITEMSTATE, (WPARAM)item, (LPARAM)mask);
    }
    BOOL GetCheck(int item) const;
    BOOL SetCheck(int item, BOOL check = TRUE);
    DWORD SetExtendedStyle(DWORD style)
    {
        // A WPARAM of 0 means no mask: the whole set of extended styles is replaced. To add one
        // style, combine it with GetExtendedStyle() first.
        return (DWORD)SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, (LPARAM)style);
    }
    DWORD GetExtendedStyle() const { return (DWORD)SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE); }
    // The search starts after item, so -1 includes the first one, and -1 comes back when nothing
    // more matches. With items 1 and 3 selected, LVNI_SELECTED gives -1 → 1 → 3 → -1.
    int GetNextItem(int item, int flags) const
    {
        return (int)SendMessage(LVM_GETNEXTITEM, (WPARAM)item, MAKELPARAM(flags, 0));
    }
    UINT GetSelectedCount() const { return (UINT)SendMessage(LVM_GETSELECTEDCOUNT); }
    POSITION GetFirstSelectedItemPosition() const;
    // Returns the item at pos and moves pos on to the next selected one, so test pos for null
    // before each call.
    int GetNextSelectedItem(POSITION& pos) const;
    BOOL EnsureVisible(int item, BOOL partialOK)
    {
        return (BOOL)SendMessage(LVM_ENSUREVISIBLE, (WPARAM)item, partialOK);
    }
    // The caller sets info->pt in client coordinates; the control fills in the rest. The result is
    // -1 when the point is on no item.
    int HitTest(LVHITTESTINFO* info) const
    {
        return (int)SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info));
    }
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* info)
    {
        return (int)SendMessage(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info));
    }

private:
    // Starts with a null list handle, from the default argument of its constructor.
    CHeaderCtrl m_header;
};

// Items are named by handles the control gives out. A handle dies with its item, so drop saved
// ones after deleting the item or an ancestor.
class CTreeCtrl : public CWnd
{
public:
    HTREEITEM InsertItem(const TVINSERTSTRUCTW* insert);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM param, HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    // The control removes the item's whole subtree with it; DeleteAllItems uses this by naming
    // TVI_ROOT.
    BOOL DeleteItem(HTREEITEM item)
    {
        return (BOOL)SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item));
    }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)); }
    UINT GetCount() const { return (UINT)SendMessage(TVM_GETCOUNT); }
    // The navigation methods below all come here; code picks the relation and null means there is
    // no such item. For a root A with children B and C: GetRootItem gives A, GetChildItem(A) gives
    // B, GetNextSiblingItem(B) gives C, and then null.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const
    {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXTVISIBLE); }
    // Passing null leaves the tree with no selected item.
    BOOL SelectItem(HTREEITEM item)
    {
        return (BOOL)SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    }
    BOOL Expand(HTREEITEM item, UINT code)
    {
        return (BOOL)SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item));
    }
    BOOL EnsureVisible(HTREEITEM item)
    {
        return (BOOL)SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    }
    // The zero WPARAM limits sorting to the direct children of item; deeper levels keep their
    // order.
    BOOL SortChildren(HTREEITEM item)
    {
        return (BOOL)SendMessage(TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(item));
    }
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);
    // Looks for a real first child, so an item merely flagged as having children, with none
    // inserted yet, gives FALSE.
    BOOL ItemHasChildren(HTREEITEM item) const { return GetChildItem(item) != nullptr; }
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* info) const
    {
        return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    CImageList* SetImageList(CImageList* list, int kind);
};

// Tabs are addressed by zero-based index, and GetCurSel gives -1 when none is selected.
class CTabCtrl : public CWnd
{
public:
    LONG InsertItem(int item, LPCTSTR text);
    BOOL DeleteItem(int item) { return (BOOL)SendMessage(TCM_DELETEITEM, (WPARAM)item); }
    BOOL DeleteAllItems() { return (BOOL)SendMessage(TCM_DELETEALLITEMS); }
    int GetItemCount() const { return (int)SendMessage(TCM_GETITEMCOUNT); }
    int GetCurSel() const { return (int)SendMessage(TCM_GETCURSEL); }
    // Returns the earlier selection. The control sends no TCN_SELCHANGE for a change made by
    // message, so the caller must switch the page itself.
    int SetCurSel(int item) { return (int)SendMessage(TCM_SETCURSEL, (WPARAM)item); }
    // Set info->mask before the call to say which fields are wanted; for the text, also supply
    // pszText and its capacity in cchTextMax.
    BOOL GetItem(int item, TCITEMW* info) const
    {
        return (BOOL)SendMessage(TCM_GETITEMW, (WPARAM)item, reinterpret_cast<LPARAM>(info));
    }
    BOOL SetItem(int item, TCITEMW* info)
    {
        return (BOOL)SendMessage(TCM_SETITEMW, (WPARAM)item, reinterpret_cast<LPARAM>(info));
    }
};

class CProgressCtrl : public CWnd
{
public:
    // Both limits share one LPARAM as 16-bit words; ranges beyond that size need SetRange32.
    void SetRange(short lower, short upper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(lower, upper)); }
    void SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, (WPARAM)lower, upper); }
    void GetRange(int& lower, int& upper) const
    {
        // The WPARAM chooses the limit: TRUE asks for the lower one, FALSE for the upper.
        lower = (int)SendMessage(PBM_GETRANGE, TRUE);
        upper = (int)SendMessage(PBM_GETRANGE, FALSE);
    }
    int GetPos() const { return (int)SendMessage(PBM_GETPOS); }
    // Returns the position before the change, as OffsetPos and StepIt do.
    int SetPos(int pos) { return (int)SendMessage(PBM_SETPOS, (WPARAM)pos); }
    int OffsetPos(int pos) { return (int)SendMessage(PBM_DELTAPOS, (WPARAM)pos); }
    int SetStep(int step) { return (int)SendMessage(PBM_SETSTEP, (WPARAM)step); }
    int StepIt() { return (int)SendMessage(PBM_STEPIT); }
};

// Flags for CImageList::Create: a colour depth, optionally combined with ILC_MASK, as in
// ILC_COLOR32 | ILC_MASK = 0x0021.
#define ILC_COLOR 0x0000
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILC_MASK 0x0001
// The kind argument of CTreeCtrl::SetImageList: the items' ordinary icons or their state images,
// which are separate lists.
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2
