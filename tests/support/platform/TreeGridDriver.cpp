/*
 * Reads and operates a tree grid through its window handle. Object turns the handle into the
 * control, and the reading methods ask that control for painted cells, button states and the drop
 * list. The acting methods take a rectangle from the control, pick a point in it and send mouse
 * messages there, or send keys to the window with the focus. Failures are recorded without ending
 * the test, so after one the methods return an empty or default result or do nothing more.
 */
#include "TreeGridDriver.h"

#include "ScriptedUser.h"

#include "TreeGridLib/CGridBtnCellBase.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zvtest
{
CTreeGridCtrl* TreeGridDriver::Object() const
{
    // The permanent map holds just the windows attached to a CWnd object. An unknown handle gives
    // null, the cast keeps it null, and both cases end in the failure below.
    auto* grid = dynamic_cast<CTreeGridCtrl*>(CWnd::FromHandlePermanent(m_grid));
    if (!grid)
        ADD_FAILURE() << "the window is no tree grid";
    return grid;
}

// Sends WM_PAINT before asking for the cell, so the text comes from a paint made now and not from
// one before the latest change.
std::wstring TreeGridDriver::CellText(int row, int col) const
{
    CTreeGridCtrl* grid = Object();
    if (!grid)
        return {};
    ::SendMessageW(m_grid, WM_PAINT, 0, 0);
    CTreeGridCtrl::CellPaint paint;
    if (!grid->GetCellPaint(row, col, paint))
    {
        ADD_FAILURE() << "the tree grid has no cell (" << row << ", " << col << ")";
        return {};
    }
    return paint.strText.GetString();
}

COLORREF TreeGridDriver::CellBackground(int row, int col) const
{
    CTreeGridCtrl* grid = Object();
    if (!grid)
        return 0;
    ::SendMessageW(m_grid, WM_PAINT, 0, 0);
    CTreeGridCtrl::CellPaint paint;
    if (!grid->GetCellPaint(row, col, paint))
        ADD_FAILURE() << "the tree grid has no cell (" << row << ", " << col << ")";
    return paint.crBk;
}

bool TreeGridDriver::IsTicked(int row, int col, int button) const
{
    CTreeGridCtrl* grid = Object();
    auto* cell = grid ? dynamic_cast<CGridBtnCellBase*>(grid->GetCell(row, col)) : nullptr;
    // A button with no width counts as not ticked, whatever its state says. The state is a set of
    // flags, hence the mask.
    return cell && cell->GetBtnRect(button, grid->GetCellRect(row, col)).Width() > 0 &&
           (cell->GetDrawCtlState(button) & DFCS_CHECKED) != 0;
}

bool TreeGridDriver::IsListDropped() const
{
    CTreeGridCtrl* grid = Object();
    return grid && grid->GetDropList() && grid->GetDropList()->IsWindowVisible();
}

std::vector<std::wstring> TreeGridDriver::ListItems() const
{
    std::vector<std::wstring> items;
    if (!IsListDropped())
        return items;
    CListBox* list = Object()->GetDropList();
    for (int i = 0; i < list->GetCount(); ++i)
    {
        CString text;
        list->GetText(i, text);
        items.emplace_back(text.GetString());
    }
    return items;
}

void TreeGridDriver::Click(int row, int col)
{
    CTreeGridCtrl* grid = Object();
    // Without a grid the rectangle stays empty, so a missing grid and a missing cell leave through
    // the same check.
    const CRect r = grid ? grid->GetCellRect(row, col) : CRect();
    if (r.IsRectEmpty())
    {
        ADD_FAILURE() << "the tree grid has no cell (" << row << ", " << col << ")";
        return;
    }
    // Two pixels in from the left edge, at half height: a cell from (10, 20) to (90, 40) is
    // pressed at (12, 30).
    UserMouse(m_grid, POINT{r.left + 2, (r.top + r.bottom) / 2}, WM_LBUTTONDOWN);
}

void TreeGridDriver::DoubleClick(int row, int col)
{
    CTreeGridCtrl* grid = Object();
    const CRect r = grid ? grid->GetCellRect(row, col) : CRect();
    if (r.IsRectEmpty())
    {
        ADD_FAILURE() << "the tree grid has no cell (" << row << ", " << col << ")";
        return;
    }
    const POINT p{r.left + 2, (r.top + r.bottom) / 2};
    UserMouse(m_grid, p, WM_LBUTTONDOWN);
    // Windows reports the second press of a double click as this message in place of another
    // button-down, so the plain press has to come first.
    UserMouse(m_grid, p, WM_LBUTTONDBLCLK);
}

void TreeGridDriver::ClickButton(int row, int col, int button)
{
    CTreeGridCtrl* grid = Object();
    auto* cell = grid ? dynamic_cast<CGridBtnCellBase*>(grid->GetCell(row, col)) : nullptr;
    const CRect r = cell ? cell->GetBtnRect(button, grid->GetCellRect(row, col)) : CRect();
    if (r.IsRectEmpty())
    {
        ADD_FAILURE() << "cell (" << row << ", " << col << ") has no button " << button;
        return;
    }
    UserMouse(m_grid, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}, WM_LBUTTONDOWN);
}

void TreeGridDriver::PressKey(UINT key)
{
    ::keybd_event((BYTE)key, 0, 0, 0);
    ::keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0);
    // The key events above are just queued as input; running the loop delivers them, so their
    // effect can be checked on return.
    Win32::PumpMessages();
}

void TreeGridDriver::Type(const std::wstring& text)
{
    HWND target = ::GetFocus();
    if (!target)
    {
        ADD_FAILURE() << "no window has the focus to type into";
        return;
    }
    UserTypeInto(target, text);
}

void TreeGridDriver::PickFromCombo(int row, int col, const std::wstring& item)
{
    ClickButton(row, col, 0);
    if (!IsListDropped())
    {
        ADD_FAILURE() << "cell (" << row << ", " << col << ") drops no list";
        return;
    }
    HWND list = Object()->GetDropList()->m_hWnd;
    // Starting at -1 searches the whole list from its first item. The match takes the full text
    // but ignores case; LB_ERR, when nothing matches, is negative.
    const int i =
        (int)::SendMessageW(list, LB_FINDSTRINGEXACT, (WPARAM)-1, reinterpret_cast<LPARAM>(item.c_str()));
    if (i < 0)
    {
        ADD_FAILURE() << "the list has no item " << Utf8(item);
        return;
    }
    const int height = (int)::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    // The middle of the item's row, counted from the top of the list: item 2 at height 16 is
    // clicked at y = 40. This relies on rows of equal height and on a list that is not scrolled.
    UserMouse(list, POINT{4, i * height + height / 2}, WM_LBUTTONDOWN);
}
} // namespace zvtest
