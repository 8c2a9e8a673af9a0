#pragma once
// CZvMutiTreeCtrl: a tree whose items carry one of three check states: unchecked, checked,
// and partly checked (an item some, but not all, of whose items beneath are checked).
//
// Multi-check is on when m_bMutiCheck is set and SetMutiTreeState has applied it: every
// item then shows its state as a state image, and a click on that image turns it (a
// checked item becomes unchecked, any other checked). A state set on an item reaches every
// item beneath it, and each item above it then shows whether all, some or none of its
// items are checked. The states are kept as the items' state images: 1 unchecked, 2
// checked, 3 partly checked (an item inserted with no state image counts as unchecked).
#include "MFC/Afx.h"

class CZvMutiTreeCtrl : public CTreeCtrl
{
public:
    enum MutiState
    {
        MUTI_UNCHECKED = 0,
        MUTI_CHECKED = 1,
        MUTI_PARTCHECKED = 2
    };

    CZvMutiTreeCtrl();
    ~CZvMutiTreeCtrl() override;

    // Applies m_bMutiCheck: on, the state images are shown and every item starts
    // unchecked; off, the tree shows none and clicks turn nothing.
    void SetMutiTreeState();
    // MUTI_UNCHECKED, MUTI_CHECKED or MUTI_PARTCHECKED; MUTI_UNCHECKED for a null item.
    int GetMutiTreeItemState(HTREEITEM item) const;
    // Sets the item and every item beneath it, checked for any nonzero state, and sums
    // the items above it up again; 1, or 0 for a null or unknown item.
    int SetItemSelect(HTREEITEM item, int state);
    // Sets every item of the tree, checked for any nonzero state.
    void SelectAllItems(int state);
    // An item with the text and data, image 0, inserted after `after` among the parent's
    // children (null or TVI_ROOT: the top level). With multi-check on it starts
    // unchecked, and the items above it show their states again. Null when the parent is
    // no item of the tree.
    HTREEITEM InsertOwnItem(LPCTSTR text, DWORD_PTR data, HTREEITEM parent = TVI_ROOT,
                            HTREEITEM after = TVI_LAST);

    int m_bMutiCheck = 0;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    BOOL SetOwnState(HTREEITEM item, int state);
    void SetSubtreeState(HTREEITEM item, int state);
    void SumUpParents(HTREEITEM item);
    CImageList m_imgState;
};
