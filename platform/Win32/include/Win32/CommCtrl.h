/*
 * Gives the constants, message numbers and structures through which code talks to the common
 * controls. Requests go to a control as messages, often with a pointer to an item structure whose
 * mask says which fields count; events come back to the parent as notifications whose structures
 * begin with an NMHDR. Numbers and field order are an interface shared by sender and receiver, so
 * neither can change on one side alone. The ZV_ macros add one message and the fixed pixel layout
 * of the headless controls.
 */
#pragma once
// The common controls: list view, tree view, tab control, progress bar; the styles of
// the up-down control and the trackbar, and the class names of all.
#include "WinUser.h"

// Window classes of the system and common controls
#define WC_BUTTONW L"Button"
#define WC_STATICW L"Static"
#define WC_EDITW L"Edit"
#define WC_LISTBOXW L"ListBox"
#define WC_COMBOBOXW L"ComboBox"
#define WC_SCROLLBARW L"ScrollBar"
#define WC_HEADERW L"SysHeader32"
#define WC_COMBOBOXEXW L"ComboBoxEx32"
#define WC_IPADDRESSW L"SysIPAddress32"
#define WC_PAGESCROLLERW L"SysPager"
#define WC_NATIVEFONTCTLW L"NativeFontCtl"
#define WC_LINK L"SysLink"
#define UPDOWN_CLASSW L"msctls_updown32"
#define TRACKBAR_CLASSW L"msctls_trackbar32"
#define HOTKEY_CLASSW L"msctls_hotkey32"
#define ANIMATE_CLASSW L"SysAnimate32"
#define MONTHCAL_CLASSW L"SysMonthCal32"
#define DATETIMEPICK_CLASSW L"SysDateTimePick32"
#define STATUSCLASSNAMEW L"msctls_statusbar32"
#define TOOLBARCLASSNAMEW L"ToolbarWindow32"
#define REBARCLASSNAMEW L"ReBarWindow32"
#define TOOLTIPS_CLASSW L"tooltips_class32"

// Common notification codes
#define NM_FIRST 0U
// Notification codes count down from an unsigned base and wrap: 0U - 2 is 0xFFFFFFFE. Each control
// family has its own base, so one parent handler can tell them apart.
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)

// ---- list view ----
#define WC_LISTVIEWW L"SysListView32"
#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
// The four views are values of a two-bit field, not flags. Compare (style & LVS_TYPEMASK) with the
// view: a plain test for LVS_REPORT (1) is also true for LVS_LIST (3).
#define LVS_TYPEMASK 0x0003
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_ALIGNMASK 0x0C00
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000
#define LVS_TYPESTYLEMASK 0xFC00
// Extended styles are a separate set, sent with LVM_SETEXTENDEDLISTVIEWSTYLE. Put among the window
// styles they would collide: LVS_EX_GRIDLINES has the same value as LVS_REPORT.
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
// Four bits hold an image number counted from 1, with 0 for no image. With check boxes, 0x1000 is
// unchecked and 0x2000 checked.
#define LVIS_STATEIMAGEMASK 0xF000
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
// Adds up to 0x000E; test hit flags against it with &, since a hit reports the single part that
// was met.
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)

// One structure for both setting and getting: mask selects the fields by LVIF_ bits, and the
// others are ignored.
struct LVITEMW
{
    UINT mask;
    int iItem;
    // 0 means the item itself; further columns count from 1.
    int iSubItem;
    UINT state;
    // Names the bits of state that take part. To clear the selection, set LVIS_SELECTED here and
    // leave state 0; bits not named keep their value.
    UINT stateMask;
    LPWSTR pszText;
    // Size of the caller's pszText buffer in characters, not bytes, with room for the closing NUL;
    // it matters when text is fetched.
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};
// Works like LVITEMW, but its mask takes the LVCF_ bits.
struct LVCOLUMNW
{
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
};
// The caller fills pt in client coordinates; the control answers in the other fields, with iItem
// -1 when no item is hit.
struct LVHITTESTINFO
{
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};
struct NMLISTVIEW
{
    // Has to stay first: a WM_NOTIFY handler gets an NMHDR pointer and casts it to this type after
    // checking the code.
    NMHDR hdr;
    int iItem;
    int iSubItem;
    // Comparing the two states shows what happened: LVIS_SELECTED in the new but not in the old
    // means the item was just selected.
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
// Begins with the same fields in the same order as NMLISTVIEW and adds the keys held down, so the
// shared part can be read through either type.
struct NMITEMACTIVATE
{
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
#define LVM_FIRST 0x1000
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)
// the number of columns (what the list's header reports)
#define LVM_GETCOLUMNCOUNT_ZV (LVM_FIRST + 200)
#define LVN_FIRST (0U - 100U)
// Sent before the change, and a handler can refuse it by returning TRUE; LVN_ITEMCHANGED follows
// once the change is made.
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)

// ---- tree view ----
#define WC_TREEVIEWW L"SysTreeView32"
#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000
#define TVS_NOHSCROLL 0x8000

// Declared but not defined here, so an HTREEITEM is an opaque handle to pass back to the tree, not
// to look into.
struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
// These four are marker values, not items. The negative number is widened with its sign, so on 64
// bits TVI_ROOT is 0xFFFFFFFFFFFF0000. TVI_ROOT serves as a parent, the others as a place among
// siblings.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIS_SELECTED 0x0002
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_STATEIMAGEMASK 0xF000
// Moves an image number into the state bits: 2 becomes 0x2000. Numbers above 15 fall outside
// TVIS_STATEIMAGEMASK.
#define INDEXTOSTATEIMAGEMASK(i) ((UINT)(i) << 12)
#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
// A value of its own, though its bits equal collapse and expand together; compare these codes for
// equality.
#define TVE_TOGGLE 0x0003
#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
// The selected item. The same code serves to ask for it with TVM_GETNEXTITEM and to set it with
// TVM_SELECTITEM.
#define TVGN_CARET 0x0009
#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
// Covers icon, label and state icon, 0x0046 in all; the indent, the button and the space right of
// the label do not count as on the item.
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)

// As with LVITEMW, mask selects the fields, here by TVIF_ bits, and stateMask selects the bits of
// state.
struct TVITEMW
{
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
};
// hParent and hInsertAfter take either a real handle or one of the TVI_ markers.
struct TVINSERTSTRUCTW
{
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEMW item;
};
struct TVHITTESTINFO
{
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
};
struct NMTREEVIEWW
{
    NMHDR hdr;
    // For selection changes this holds a TVC_ code, which tells a mouse or keyboard choice from
    // one made by the program.
    UINT action;
    TVITEMW itemOld;
    TVITEMW itemNew;
    POINT ptDrag;
};
struct NMTVITEMCHANGE
{
    NMHDR hdr;
    UINT uChanged;
    HTREEITEM hItem;
    UINT uStateNew;
    UINT uStateOld;
    LPARAM lParam;
};
#define TV_FIRST 0x1100
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
// The state list (TVSIL_STATE) supplies the images numbered by TVIS_STATEIMAGEMASK; the normal
// list supplies iImage and iSelectedImage.
#define TVSIL_NORMAL 0
#define TVSIL_STATE 2
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_HITTEST (TV_FIRST + 17)
#define TVM_SORTCHILDREN (TV_FIRST + 19)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_INSERTITEMW (TV_FIRST + 50)
#define TVM_GETITEMW (TV_FIRST + 62)
#define TVM_SETITEMW (TV_FIRST + 63)
#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGINGW (TVN_FIRST - 50)
#define TVN_SELCHANGEDW (TVN_FIRST - 51)
#define TVN_DELETEITEMW (TVN_FIRST - 58)
#define TVN_ITEMEXPANDINGW (TVN_FIRST - 54)
#define TVN_ITEMEXPANDEDW (TVN_FIRST - 55)
#define TVN_KEYDOWN (TVN_FIRST - 12)
#define TVN_ITEMCHANGINGW (TVN_FIRST - 17)
#define TVN_ITEMCHANGEDW (TVN_FIRST - 19)
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002
// Layout of the headless tree: the visible items one row each, from the top; an item's
// row holds its indent, the state icon (a check box, or an image of the state image
// list) and then its label.
#define ZV_TREE_ROW_HEIGHT 16
#define ZV_TREE_INDENT 19
// Rows are 16 pixels high from the top, so y = 35 lies in the third visible row (35 / 16 = 2,
// counted from 0).
#define ZV_TREE_STATE_ICON 16

// ---- tab control ----
#define WC_TABCONTROLW L"SysTabControl32"
#define TCS_SCROLLOPPOSITE 0x0001
#define TCS_BOTTOM 0x0002
// Shares its bit with TCS_BOTTOM; TCS_VERTICAL decides which of the two is meant.
#define TCS_RIGHT 0x0002
#define TCS_MULTISELECT 0x0004
#define TCS_FLATBUTTONS 0x0008
#define TCS_FORCEICONLEFT 0x0010
#define TCS_FORCELABELLEFT 0x0020
#define TCS_HOTTRACK 0x0040
#define TCS_VERTICAL 0x0080
// Styles of value 0 name the default and cannot be tested with &; check that the opposite bit,
// here TCS_BUTTONS, is absent.
#define TCS_TABS 0x0000
#define TCS_BUTTONS 0x0100
#define TCS_SINGLELINE 0x0000
#define TCS_MULTILINE 0x0200
#define TCS_RIGHTJUSTIFY 0x0000
#define TCS_FIXEDWIDTH 0x0400
#define TCS_RAGGEDRIGHT 0x0800
#define TCS_FOCUSONBUTTONDOWN 0x1000
#define TCS_OWNERDRAWFIXED 0x2000
#define TCS_TOOLTIPS 0x4000
#define TCS_FOCUSNEVER 0x8000
#define TCIF_TEXT 0x0001
#define TCIF_PARAM 0x0008
// Its mask takes the TCIF_ bits; the text buffer follows the same rule as in LVITEMW.
struct TCITEMW
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_GETITEMW (TCM_FIRST + 60)
#define TCM_SETITEMW (TCM_FIRST + 61)
#define TCM_INSERTITEMW (TCM_FIRST + 62)
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
// Comes before the switch, while TCM_GETCURSEL still gives the old tab, and returning TRUE keeps
// that tab. TCN_SELCHANGE comes after it.
#define TCN_SELCHANGING (TCN_FIRST - 2)

// ---- progress bar ----
#define PROGRESS_CLASSW L"msctls_progress32"
#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04
#define PBS_MARQUEE 0x08
#define PBS_SMOOTHREVERSE 0x10
// Numbers from WM_USER up belong to the window class, so the same value means something else to
// another control. This one packs both limits into 16-bit halves of lParam; PBM_SETRANGE32 takes
// full integers.
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)

// ---- up-down control ----
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080
#define UDS_HOTTRACK 0x0100

// ---- trackbar ----
#define TBS_AUTOTICKS 0x0001
#define TBS_VERT 0x0002
#define TBS_HORZ 0x0000
// The same bit as TBS_LEFT: the side depends on whether TBS_VERT is set.
#define TBS_TOP 0x0004
#define TBS_BOTTOM 0x0000
#define TBS_LEFT 0x0004
#define TBS_RIGHT 0x0000
#define TBS_BOTH 0x0008
#define TBS_NOTICKS 0x0010
#define TBS_ENABLESELRANGE 0x0020
#define TBS_FIXEDLENGTH 0x0040
#define TBS_NOTHUMB 0x0080
#define TBS_TOOLTIPS 0x0100
#define TBS_REVERSED 0x0200
#define TBS_DOWNISLEFT 0x0400
#define TBS_NOTIFYBEFOREMOVE 0x0800
#define TBS_TRANSPARENTBKGND 0x1000

// Layout of the headless list view: a header row, then one row per item; columns side
// by side with their widths. Tabs: 80 pixels wide each, in a row at the top.
#define ZV_LIST_HEADER_HEIGHT 20
// Item i starts at 20 + 16 * i while the list is not scrolled: item 3 at y = 68, and y = 70 leads
// back to (70 - 20) / 16 = 3.
#define ZV_LIST_ROW_HEIGHT 16
// Dividing x by the width gives the tab: x = 170 is in tab 2, which spans 160 to 239.
#define ZV_TAB_WIDTH 80
#define ZV_TAB_HEIGHT 20
