#pragma once
// CYZBContent_TreeCtrl: the catalogue tree of the precast-slab picker (control 391 of its
// dialog). Three fixed groups, the recently used components, the user's own and the
// system library, and under the system library the central-south region with the
// directory of its standard atlas. Each item carries a record {id, kind} that tells the
// picker which table to show and which of its rows; a changed selection is told to the
// picker directly, not to the parent as a notification.
//
// Records are the tree's: allocated with new as their items are inserted and freed when
// their items go (at a rebuild, when the window is destroyed).
#include "MFC/Afx.h"

#include <vector>

class NDataModelDataSet;

class CYZBContent_TreeCtrl : public CTreeCtrl
{
public:
    struct ItemData
    {
        int id;   // the fixed group's number, or the directory row's id
        int kind; // one of the kinds below
    };
    enum Kind
    {
        KIND_MIDSOUTH = -100, // the central-south standard atlas: the region item and every atlas item
        KIND_RECENT = -200,
        KIND_USERDEFINED = -300,
        KIND_SYSTEM = -400
    };

    CYZBContent_TreeCtrl();
    ~CYZBContent_TreeCtrl() override;

    // Deletes every item and builds the tree from the directory (a CZVZjbh_MidSouthTable;
    // neither owned nor kept), which is left sorted by idex and filtered on zone "-100".
    // Without a directory the tree holds the fixed items alone.
    void InitTree(NDataModelDataSet* directory);
    // Inserts under the parent item every row among the first rowCount rows whose parentid
    // equals parentId, each with its own children, in row order. A row whose id this
    // insertion has already put on the path to the parent item is passed over there: no
    // node is its own ancestor, and data whose parentid values loop cannot make the
    // insertion endless.
    void InsertChildItems(int rowCount, NDataModelDataSet* directory, int parentId, HTREEITEM parentItem,
                          int kind);

    // The record of the item, null for none.
    const ItemData* GetItemRecord(HTREEITEM item) const;

protected:
    void OnSelChanged(NMHDR* hdr, LRESULT* result);
    void OnDeleteItem(NMHDR* hdr, LRESULT* result);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    HTREEITEM InsertRecordItem(LPCTSTR text, HTREEITEM parent, int id, int kind);
    // path: the ids of the items from the top of the insertion down to the parent item.
    void InsertRows(int rowCount, NDataModelDataSet& directory, int parentId, HTREEITEM parentItem, int kind,
                    std::vector<int>& path);
    void FreeRecords(HTREEITEM from);
};
