/*
 * Fills a tree with three fixed headings and, below the region item, the rows of a directory table
 * linked by id and parentid. Each record is a heap object owned by its item through the item data.
 * It is freed when the item is deleted, when the window is destroyed, or in the destructor if the
 * window is still there. FreeRecords sets the item data to 0 as it goes, so these ways can follow
 * one another without a second delete of the same record.
 */
#include "CYZBContent_TreeCtrl.h"
#include "dialogs/CDialog_Select_YZB_GJ.h"

#include "SysDataService/CZVZjbh_MidSouthTable.h"

#include <algorithm>
#include <memory>

namespace
{
using Field = CZVZjbh_MidSouthTable::CFieldInfo;

constexpr DWORD kTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                             TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS;
} // namespace

BEGIN_MESSAGE_MAP(CYZBContent_TreeCtrl, CTreeCtrl)
ON_WM_DESTROY()
ON_NOTIFY_REFLECT(TVN_SELCHANGEDW, OnSelChanged)
ON_NOTIFY_REFLECT(TVN_DELETEITEMW, OnDeleteItem)
END_MESSAGE_MAP()

CYZBContent_TreeCtrl::CYZBContent_TreeCtrl() = default;

// A tree whose window is still there when it goes frees the records here, before the base
// takes the window down.
CYZBContent_TreeCtrl::~CYZBContent_TreeCtrl()
{
    if (::IsWindow(m_hWnd))
        FreeRecords(GetRootItem());
}

const CYZBContent_TreeCtrl::ItemData* CYZBContent_TreeCtrl::GetItemRecord(HTREEITEM item) const
{
    return item ? reinterpret_cast<const ItemData*>(GetItemData(item)) : nullptr;
}

HTREEITEM CYZBContent_TreeCtrl::InsertRecordItem(LPCTSTR text, HTREEITEM parent, int id, int kind)
{
    auto record = std::make_unique<ItemData>(ItemData{id, kind});
    HTREEITEM item = InsertItem(text, parent, TVI_LAST);
    // Ownership passes to the item only once the pointer is stored. If either step fails, the
    // unique_ptr frees the record; an item that was inserted is still returned, without a record.
    if (item && SetItemData(item, reinterpret_cast<DWORD_PTR>(record.get())))
        record.release();
    return item;
}

void CYZBContent_TreeCtrl::InitTree(NDataModelDataSet* directory)
{
    // Deleting the old items raises TVN_DELETEITEM, where OnDeleteItem frees their records.
    DeleteAllItems();
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, (LONG_PTR)kTreeStyle);
    if (directory)
    {
        // Rows are inserted in data set order, so sorting by idex fixes the order among siblings.
        directory->ResetSortField();
        directory->AddSortField(Field::idex, 1);
        directory->Sort();
    }
    // The headings have no directory row, so their kind doubles as their id.
    InsertRecordItem(_T("最近使用过"), TVI_ROOT, KIND_RECENT, KIND_RECENT);
    InsertRecordItem(_T("自定义构件"), TVI_ROOT, KIND_USERDEFINED, KIND_USERDEFINED);
    HTREEITEM system = InsertRecordItem(_T("系统库构件"), TVI_ROOT, KIND_SYSTEM, KIND_SYSTEM);
    if (directory)
    {
        // The earlier filter is dropped before the zone filter is set, and the row count is taken
        // after both.
        directory->ResetFilter(1);
        directory->SetFilter(Field::zone, _T("="), CZVZjbh_MidSouthTable::MidSouthZone);
        directory->DoFilter();
    }
    HTREEITEM region = InsertRecordItem(_T("中南地区"), system, KIND_MIDSOUTH, KIND_MIDSOUTH);
    if (!directory || !region)
        return;
    const int n = directory->GetRowCount();
    for (int i = 1; i <= n; ++i)
    {
        // A parentid of -1 marks a top row; the others are reached through their parents in
        // InsertRows.
        if (directory->GetAsInteger(Field::parentid, i) != -1)
            continue;
        const int id = directory->GetAsInteger(Field::id, i);
        HTREEITEM item = InsertRecordItem(directory->GetAsString(Field::zjmc, i), region, id, KIND_MIDSOUTH);
        if (!item)
            continue;
        // The path begins with the row's own id, so a row with that id further down is not
        // inserted beneath it.
        std::vector<int> path{id};
        InsertRows(n, *directory, id, item, KIND_MIDSOUTH, path);
    }
}

void CYZBContent_TreeCtrl::InsertChildItems(int rowCount, NDataModelDataSet* directory, int parentId,
                                            HTREEITEM parentItem, int kind)
{
    if (!directory || !parentItem)
        return;
    std::vector<int> path;
    // The caller's count is cut to the rows really there, so a larger number cannot read past the
    // end.
    InsertRows(std::min(rowCount, directory->GetRowCount()), *directory, parentId, parentItem, kind, path);
}

// Goes through the rows once for each item and descends into a match before trying the next row.
// The path holds the ids from the starting row down to the current parent.
void CYZBContent_TreeCtrl::InsertRows(int rowCount, NDataModelDataSet& directory, int parentId,
                                      HTREEITEM parentItem, int kind, std::vector<int>& path)
{
    for (int i = 1; i <= rowCount; ++i)
    {
        if (directory.GetAsInteger(Field::parentid, i) != parentId)
            continue;
        const int id = directory.GetAsInteger(Field::id, i);
        // Breaks circular links, which would otherwise recurse without end: with the path 5, 7 a
        // row with id 5 under 7 is skipped.
        if (std::find(path.begin(), path.end(), id) != path.end())
            continue;
        HTREEITEM item = InsertRecordItem(directory.GetAsString(Field::zjmc, i), parentItem, id, kind);
        if (!item)
            continue;
        path.push_back(id);
        InsertRows(rowCount, directory, id, item, kind, path);
        // Taken off again so that the id blocks only its own branch and may appear in another.
        path.pop_back();
    }
}

// The picker refills its grid; a tree in any other window tells nobody.
void CYZBContent_TreeCtrl::OnSelChanged(NMHDR*, LRESULT* result)
{
    // The cast gives null for a parent of another class and for no parent at all, so the call is
    // made only inside the picker.
    if (auto* picker = dynamic_cast<CDialog_Select_YZB_GJ*>(CWnd::FromHandle(::GetParent(m_hWnd))))
        picker->OnTreeSelChanged();
    if (result)
        *result = 0;
}

// ---- records ----

void CYZBContent_TreeCtrl::OnDeleteItem(NMHDR* hdr, LRESULT* result)
{
    // For this notification the old item carries the item data. It is 0 if FreeRecords was there
    // before, and deleting null does nothing.
    const auto* nm = reinterpret_cast<const NMTREEVIEWW*>(hdr);
    delete reinterpret_cast<ItemData*>(nm->itemOld.lParam);
    if (result)
        *result = 0;
}

// Every record from the item on (its subtree and its following siblings'), each item left
// without one.
void CYZBContent_TreeCtrl::FreeRecords(HTREEITEM from)
{
    for (HTREEITEM item = from; item; item = GetNextSiblingItem(item))
    {
        // Children go first through recursion and siblings through the loop, so the call depth
        // follows the depth of the tree, not its size.
        FreeRecords(GetChildItem(item));
        delete reinterpret_cast<ItemData*>(GetItemData(item));
        SetItemData(item, 0);
    }
}

// Told or not of every item that goes with the window, the tree frees the records itself.
void CYZBContent_TreeCtrl::OnDestroy()
{
    // Has to come before the base class call, while the items can still be reached.
    FreeRecords(GetRootItem());
    CTreeCtrl::OnDestroy();
}
