#include "MFC/CommonControls.h"

#include <vector>

BOOL CImageList::Create(int cx, int cy, UINT, int, int)
{
    m_cx = cx, m_cy = cy, m_count = 0;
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
    m_hImageList = nullptr;
    m_count = 0;
    return TRUE;
}

// ---- list ----

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    LVCOLUMNW c{};
    c.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0) | (subItem >= 0 ? LVCF_SUBITEM : 0);
    c.pszText = const_cast<LPWSTR>(heading);
    c.fmt = format;
    c.cx = width;
    c.iSubItem = subItem;
    return (int)SendMessage(LVM_INSERTCOLUMNW, (WPARAM)column, reinterpret_cast<LPARAM>(&c));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl()
{
    m_header = CHeaderCtrl(m_hWnd);
    return &m_header;
}

int CListCtrl::InsertItem(int item, LPCTSTR text)
{
    LVITEMW it{};
    it.mask = LVIF_TEXT;
    it.iItem = item;
    it.pszText = const_cast<LPWSTR>(text);
    return InsertItem(&it);
}

int CListCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    LVITEMW it{};
    it.mask = LVIF_TEXT | LVIF_IMAGE;
    it.iItem = item;
    it.pszText = const_cast<LPWSTR>(text);
    it.iImage = image;
    return InsertItem(&it);
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    LVITEMW it{};
    it.iSubItem = subItem;
    it.pszText = const_cast<LPWSTR>(text);
    return (BOOL)SendMessage(LVM_SETITEMTEXTW, (WPARAM)item, reinterpret_cast<LPARAM>(&it));
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    std::vector<wchar_t> buf(1024);
    while (true)
    {
        LVITEMW it{};
        it.iSubItem = subItem;
        it.pszText = buf.data();
        it.cchTextMax = (int)buf.size();
        int n = (int)SendMessage(LVM_GETITEMTEXTW, (WPARAM)item, reinterpret_cast<LPARAM>(&it));
        if (n < (int)buf.size() - 1)
            return CString(buf.data(), n);
        buf.resize(buf.size() * 4);
    }
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEMW it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    it.lParam = (LPARAM)data;
    return (BOOL)SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEMW it{};
    it.mask = LVIF_PARAM;
    it.iItem = item;
    SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    return (DWORD_PTR)it.lParam;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEMW it{};
    it.state = state;
    it.stateMask = mask;
    return (BOOL)SendMessage(LVM_SETITEMSTATE, (WPARAM)item, reinterpret_cast<LPARAM>(&it));
}

BOOL CListCtrl::GetCheck(int item) const
{
    return ((GetItemState(item, LVIS_STATEIMAGEMASK) >> 12) == 2) ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int i = GetNextItem(-1, LVNI_SELECTED);
    return i < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)(i + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int i = (int)reinterpret_cast<INT_PTR>(pos) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)(next + 1));
    return i;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    LVHITTESTINFO hit{};
    hit.pt = point;
    int i = HitTest(&hit);
    if (flags)
        *flags = hit.flags;
    return i;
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
    TVITEMW it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    it.pszText = buf.data();
    it.cchTextMax = (int)buf.size();
    if (!SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it)))
        return CString();
    return CString(buf.data());
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text)
{
    TVITEMW it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    it.pszText = const_cast<LPWSTR>(text);
    return (BOOL)SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    TVITEMW it{};
    it.mask = TVIF_PARAM | TVIF_HANDLE;
    it.hItem = item;
    SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    return (DWORD_PTR)it.lParam;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    TVITEMW it{};
    it.mask = TVIF_PARAM | TVIF_HANDLE;
    it.hItem = item;
    it.lParam = (LPARAM)data;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    TVITEMW it{};
    it.mask = TVIF_STATE | TVIF_HANDLE;
    it.hItem = item;
    it.stateMask = mask;
    SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    return it.state & mask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    TVITEMW it{};
    it.mask = TVIF_STATE | TVIF_HANDLE;
    it.hItem = item;
    it.state = state;
    it.stateMask = mask;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    TVITEMW it{};
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    it.hItem = item;
    BOOL ok = (BOOL)SendMessage(TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    image = it.iImage;
    selectedImage = it.iSelectedImage;
    return ok;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    TVITEMW it{};
    it.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    it.hItem = item;
    it.iImage = image;
    it.iSelectedImage = selectedImage;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&it));
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const
{
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2 ? TRUE : FALSE;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    *reinterpret_cast<HTREEITEM*>(rect) = item;
    return (BOOL)SendMessage(TVM_GETITEMRECT, (WPARAM)textOnly, reinterpret_cast<LPARAM>(rect));
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TVHITTESTINFO hit{};
    hit.pt = point;
    HTREEITEM h = HitTest(&hit);
    if (flags)
        *flags = hit.flags;
    return h;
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
