/*
 * Turns typed calls on list, tree and tab controls into window messages. Most item calls build a
 * zeroed structure with ListItem or TreeItem, fill in the fields that its mask announces, and send
 * it with SendItem; reading calls take the answer out of the same structure. The richer insert
 * overloads end in one that sends a caller's structure. The image list keeps no pictures here,
 * only its size, a count and a handle that marks it as created.
 */
#include "MFC/CommonControls.h"

#include <vector>

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    m_cx = cx, m_cy = cy, m_count = 0;
    // The object's own address serves as a handle that is not null, which is what both Add
    // overloads test before they give out the next index from 0 on.
    m_hImageList = reinterpret_cast<HANDLE>(this);
    return TRUE;
}
int CImageList::Add(HICON)
{
    return m_hImageList ? m_count++ : -1;
}
int CImageList::Add(void*, COLORREF)
{
    return m_hImageList ? m_count++ : -1;
}
BOOL CImageList::DeleteImageList()
{
    // Clearing the handle makes Add answer -1 until Create is called again.
    m_hImageList = nullptr;
    m_count = 0;
    return TRUE;
}

namespace
{
// What a point hits, with the hit's flags when the caller asks for them.
template <class Info, class Control> auto HitTestAt(const Control& control, CPoint point, UINT* flags)
{
    Info hit{};
    hit.pt = point;
    // Passing a pointer to Info selects the control's message-sending overload, so the wrappers
    // below do not call themselves. The result is an index for a list and an item handle for a
    // tree.
    auto found = control.HitTest(&hit);
    if (flags)
        *flags = hit.flags;
    return found;
}

// A message that carries an item structure, and its answer.
template <class Item> BOOL SendItem(const CWnd& control, UINT message, Item& item, WPARAM wParam = 0)
{
    // The item is taken by reference because the control writes its answers into it. wParam stays
    // 0 for messages that find the item inside the structure. The result may also be a count, as
    // GetItemText uses it.
    return (BOOL)control.SendMessage(message, wParam, reinterpret_cast<LPARAM>(&item));
}

LVITEMW ListItem(int item, UINT mask)
{
    LVITEMW it{};
    it.mask = mask;
    it.iItem = item;
    return it;
}

TVITEMW TreeItem(HTREEITEM item, UINT mask)
{
    TVITEMW it{};
    it.mask = mask | TVIF_HANDLE;
    it.hItem = item;
    return it;
}
} // namespace

// ---- list ----

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    LVCOLUMNW c{};
    // A negative width or subItem leaves its bit out of the mask, so the control ignores that
    // field and the -1 stored in it does no harm.
    c.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    c.pszText = const_cast<LPWSTR>(heading);
    c.fmt = format;
    c.cx = width;
    c.iSubItem = subItem;
    return (int)SendMessage(LVM_INSERTCOLUMNW, (WPARAM)column, reinterpret_cast<LPARAM>(&c));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    // The wrapper is rebuilt on each call so that it follows the current m_hWnd. The pointer
    // refers to a member of the list, so the caller must not delete it.
    m_header = CHeaderCtrl(m_hWnd);
    return &m_header;
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    LVITEMW it = ListItem(item, LVIF_TEXT);
    it.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&it);
}

int CListCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    LVITEMW it = ListItem(item, LVIF_TEXT | LVIF_IMAGE);
    it.pszText = const_cast<LPWSTR>(text);
    it.iImage = image;
    return InsertItem(&it);
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    // The mask can stay 0 because this message takes the row from wParam and uses just the subitem
    // and the text.
    LVITEMW it = ListItem(item, 0);
    it.iSubItem = subItem;
    it.pszText = const_cast<LPWSTR>(text);
    return SendItem(*this, LVM_SETITEMTEXTW, it, (WPARAM)item);
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    std::vector<wchar_t> buf(1024);
    while (true)
    {
        // Built anew in each round, since resizing the vector can move the buffer.
        LVITEMW it = ListItem(item, 0);
        it.iSubItem = subItem;
        it.pszText = buf.data();
        it.cchTextMax = (int)buf.size();
        int n = (int)SendItem(*this, LVM_GETITEMTEXTW, it, (WPARAM)item);
        // A count of size - 1 may mean that the text was cut, so it is read again with four times
        // the room: 1023 characters in the first buffer of 1024 lead to one of 4096.
        if (n < (int)buf.size() - 1)
            return CString(buf.data(), n);
        buf.resize(buf.size() * 4);
    }
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEMW it = ListItem(item, LVIF_PARAM);
    it.lParam = (LPARAM)data;
    return SendItem(*this, LVM_SETITEMW, it);
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    // lParam starts at zero, so a message that writes nothing yields 0, which looks the same as a
    // stored 0.
    LVITEMW it = ListItem(item, LVIF_PARAM);
    SendItem(*this, LVM_GETITEMW, it);
    return (DWORD_PTR)it.lParam;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEMW it = ListItem(item, LVIF_STATE);
    it.state = state;
    it.stateMask = mask;
    return SendItem(*this, LVM_SETITEMSTATE, it, (WPARAM)item);
}

BOOL CListCtrl::GetCheck(int item) const
{
    // Bits 12 to 15 of the state hold the state image's number: 1 is an empty check box, 2 a
    // ticked one. 0x2000 shifted by 12 gives 2.
    return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) == 2) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int i = GetNextItem(-1, LVNI_SELECTED);
    // A position is the index plus one, so that row 0 does not become the null that ends the walk.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)(i + 1));
}

// Returns the row held in pos and moves pos to the next selected one. With rows 0 and 3 selected,
// pos goes from 1 to 4 while 0 is returned, then to null while 3 is returned. Deleting the
// returned row shifts the later ones and makes pos point one too far.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int i = (int)reinterpret_cast<INT_PTR>(pos) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)(next + 1));
    return i;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    return HitTestAt<LVHITTESTINFO>(*this, point, flags);
}

// ---- tree ----

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTW* insert)
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                                UINT stateMask, LPARAM param, HTREEITEM parent, HTREEITEM after)
{
    TVINSERTSTRUCTW ins{};
    ins.hParent = parent;
    ins.hInsertAfter = after;
    ins.item.mask = mask;
    ins.item.pszText = const_cast<LPWSTR>(text);
    ins.item.iImage = image;
    ins.item.iSelectedImage = selectedImage;
    ins.item.state = state;
    ins.item.stateMask = stateMask;
    ins.item.lParam = param;
    return InsertItem(&ins);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after)
{
    // The mask names only the text, so the zeros passed for the other fields are ignored.
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0,
                      parent, after);
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    std::vector<wchar_t> buf(1024);
    TVITEMW it = TreeItem(item, TVIF_TEXT);
    it.pszText = buf.data();
    it.cchTextMax = (int)buf.size();
    if (!SendItem(*this, TVM_GETITEMW, it))
        return CString();
    // This message answers only yes or no, unlike the list's count, so the end of the text is
    // found by its terminator.
    return CString(buf.data());
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    TVITEMW it = TreeItem(item, TVIF_TEXT);
    it.pszText = const_cast<LPWSTR>(text);
    return SendItem(*this, TVM_SETITEMW, it);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEMW it = TreeItem(item, TVIF_PARAM);
    SendItem(*this, TVM_GETITEMW, it);
    return (DWORD_PTR)it.lParam;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TVITEMW it = TreeItem(item, TVIF_PARAM);
    it.lParam = (LPARAM)data;
    return SendItem(*this, TVM_SETITEMW, it);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    TVITEMW it = TreeItem(item, TVIF_STATE);
    it.stateMask = mask;
    SendItem(*this, TVM_GETITEMW, it);
    // Masked again so that no bits other than those asked for reach the caller.
    return it.state & mask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    TVITEMW it = TreeItem(item, TVIF_STATE);
    it.state = state;
    it.stateMask = mask;
    return SendItem(*this, TVM_SETITEMW, it);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    TVITEMW it = TreeItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    BOOL ok = SendItem(*this, TVM_GETITEMW, it);
    // Both outputs are written even when the message fails, so the return value has to be checked
    // before they are used.
    image = it.iImage;
    selectedImage = it.iSelectedImage;
    return ok;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TVITEMW it = TreeItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    it.iImage = image;
    it.iSelectedImage = selectedImage;
    return SendItem(*this, TVM_SETITEMW, it);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const
{
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

// The message expects the item's handle in the first bytes of the rectangle that it then
// overwrites with the answer, so rect must not be null.
BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return (BOOL)SendMessage(TVM_GETITEMRECT, (WPARAM)textOnly, reinterpret_cast<LPARAM>(rect));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    return HitTestAt<TVHITTESTINFO>(*this, point, flags);
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind)
{
    SendMessage(TVM_SETIMAGELIST, (WPARAM)kind,
                reinterpret_cast<LPARAM>(list ? list->m_hImageList : nullptr));
    return nullptr;
}

// ---- tab ----

LONG CTabCtrl::InsertItem(int item, LPCTSTR text)
{
    TCITEMW it{};
    it.mask = TCIF_TEXT;
    it.pszText = const_cast<LPWSTR>(text);
    return (LONG)SendMessage(TCM_INSERTITEMW, (WPARAM)item, reinterpret_cast<LPARAM>(&it));
}
