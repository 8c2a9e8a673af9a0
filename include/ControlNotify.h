#pragma once
// What the module's trees and grids tell the windows that hold them: the notification
// codes of their WM_NOTIFY messages, and the record a tree click carries.
#include "MFC/Afx.h"

#define GRIDN_MULTICHOOSE_CLICK (-194)
#define GRIDN_MULTICHOOSE_RCLICK (-193)
#define GRIDN_PARM_ENDEDIT (-185)
#define TREEN_GJTYPE_CLICK (-163) // the component-type tree
#define TREEN_GJTREE_CLICK (-164) // the component tree

// The block of a tree click: the header (the tree's window, its control id, the code)
// and the item hit. It belongs to the tree and is overwritten at the next click.
struct TreeNotifyInfo
{
    NMHDR hdr;
    HTREEITEM hItem;
};
