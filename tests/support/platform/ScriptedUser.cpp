/*
 * Plays the user of a test: it finds windows and controls, reads what they show and works them
 * with posted mouse and key messages. The drivers turn an item, row or cell into a client point,
 * and UserMouse delivers the press and release there, running the message loop after each.
 * ScriptedUser installs itself as the agent for windows and prompts, and answers what appears from
 * one ordered queue, m_expected, while m_shown keeps a record. A step that cannot be done adds a
 * test failure and mostly returns a neutral value, so the test runs on.
 */
#include "ScriptedUser.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

namespace zvtest
{
std::string Utf8(const std::wstring& text)
{
    return Win32::ToUtf8(text);
}
std::string Utf8(const CString& text)
{
    return Win32::ToUtf8(text.GetString());
}

namespace
{
std::wstring WindowText(HWND h)
{
    int n = ::GetWindowTextLengthW(h);
    // One more than the length, for the terminator that GetWindowTextW writes.
    std::vector<wchar_t> buf((size_t)n + 1);
    ::GetWindowTextW(h, buf.data(), n + 1);
    return std::wstring(buf.data(), (size_t)n);
}

// Combos and list boxes number their messages differently but use them alike, so the caller passes
// the three message codes.
std::vector<std::wstring> Items(HWND h, UINT count, UINT len, UINT get)
{
    std::vector<std::wstring> out;
    int n = (int)::SendMessageW(h, count, 0, 0);
    for (int i = 0; i < n; ++i)
    {
        int l = (int)::SendMessageW(h, len, (WPARAM)i, 0);
        // An error comes back as a negative length; it is raised to 0 so that the buffer still has
        // room for a terminator.
        std::vector<wchar_t> buf((size_t)std::max(l, 0) + 1);
        ::SendMessageW(h, get, (WPARAM)i, reinterpret_cast<LPARAM>(buf.data()));
        out.emplace_back(buf.data());
    }
    return out;
}
} // namespace

// ---- DialogDriver -------------------------------------------------------------------

CDialog* DialogDriver::Object() const
{
    // Null without a test failure when the window has no attached dialog object, unlike
    // GridDriver::Object.
    return dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(m_dialog));
}

int DialogDriver::TemplateId() const
{
    CDialog* d = Object();
    return d ? (int)d->GetTemplateId() : 0;
}

std::wstring DialogDriver::Caption() const
{
    return WindowText(m_dialog);
}

HWND DialogDriver::Control(int id) const
{
    HWND h = ::GetDlgItem(m_dialog, id);
    // The failure is added here once; callers just test for null and return an empty or false
    // value.
    if (!h)
        ADD_FAILURE() << "dialog " << TemplateId() << " has no control " << id;
    return h;
}

std::wstring DialogDriver::Text(int id) const
{
    HWND h = Control(id);
    return h ? WindowText(h) : std::wstring();
}

bool DialogDriver::IsChecked(int id) const
{
    HWND h = Control(id);
    // An undetermined three-state box is not BST_CHECKED and so reads as unchecked.
    return h && ::SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool DialogDriver::IsEnabled(int id) const
{
    HWND h = Control(id);
    return h && ::IsWindowEnabled(h);
}

bool DialogDriver::IsVisible(int id) const
{
    HWND h = Control(id);
    return h && ::IsWindowVisible(h);
}

std::vector<std::wstring> DialogDriver::ComboItems(int id) const
{
    HWND h = Control(id);
    return h ? Items(h, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT) : std::vector<std::wstring>{};
}

std::vector<std::wstring> DialogDriver::ListItems(int id) const
{
    HWND h = Control(id);
    return h ? Items(h, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT) : std::vector<std::wstring>{};
}

HWND DialogDriver::RequireUsable(int id, const char* action) const
{
    // A dialog that has been ended can still have its window for a while, so IsWindow alone would
    // let input through to it.
    if (!::IsWindow(m_dialog) || Win32::DialogEnded(m_dialog, nullptr))
    {
        ADD_FAILURE() << "the user cannot " << action << " control " << id << ": the dialog has closed";
        return nullptr;
    }
    HWND h = Control(id);
    // A null handle skips this test, since Control has already reported the missing id.
    if (h && (!::IsWindowEnabled(h) || !::IsWindowVisible(h)))
    {
        // Visibility decides the wording: a control both hidden and disabled is reported as
        // hidden.
        ADD_FAILURE() << "the user cannot " << action << " control " << id << " of dialog " << TemplateId()
                      << ": it is " << (::IsWindowVisible(h) ? "disabled" : "hidden");
        return nullptr;
    }
    return h;
}

// Input goes through the queue, as the system delivers it, and the loop then runs.
void DialogDriver::Post(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    ::PostMessageW(control, message, wParam, lParam);
    // Handlers have run by the time Post returns, so the test's next line sees their effect.
    Win32::PumpMessages();
}

void DialogDriver::Click(int id)
{
    if (HWND h = RequireUsable(id, "click"))
    {
        RECT r{};
        ::GetClientRect(h, &r);
        // A client rectangle starts at (0, 0), so half of right and bottom is the middle: a button
        // of 80 by 20 is pressed at (40, 10).
        MouseAt(h, POINT{r.right / 2, r.bottom / 2}, WM_LBUTTONDOWN);
    }
}

void DialogDriver::SetCheck(int id, bool checked)
{
    // A click toggles the box, so one that is already in the wanted state must not be clicked.
    if (IsChecked(id) != checked)
        Click(id);
}

void DialogDriver::Type(int id, const std::wstring& text)
{
    // Old text is selected first, so the first character typed replaces it. For an empty text
    // there is no such character, and a backspace (8) deletes the selection instead.
    HWND h = RequireUsable(id, "type into");
    if (!h)
        return;
    ::SetFocus(h);
    ::SendMessageW(h, EM_SETSEL, 0, -1);
    if (text.empty())
        Post(h, WM_CHAR, 8, 0);
    for (wchar_t c : text)
        Post(h, WM_CHAR, (WPARAM)c, 0);
}

// A click opens the list, a click on the item chooses it.
void DialogDriver::SelectCombo(int id, int index)
{
    HWND h = RequireUsable(id, "choose in");
    if (!h)
        return;
    // Checked before the list is opened, so a bad index leaves the combo untouched.
    if (index < 0 || index >= (int)::SendMessageW(h, CB_GETCOUNT, 0, 0))
    {
        ADD_FAILURE() << "combo " << id << " has no item " << index;
        return;
    }
    // With -1 the combo gives the height of its closed field, with 0 that of an item in its list.
    int field = (int)::SendMessageW(h, CB_GETITEMHEIGHT, (WPARAM)-1, 0);
    int item = (int)::SendMessageW(h, CB_GETITEMHEIGHT, 0, 0);
    MouseAt(h, POINT{4, field / 2}, WM_LBUTTONDOWN);
    // The list lies below the field, and the point is still counted from the combo's top: with a
    // field of 20, items of 16 and index 2 it is 20 + 32 + 8 = 60. If the open list holds the
    // capture, UserMouse converts the point to its coordinates.
    MouseAt(h, POINT{4, field + index * item + item / 2}, WM_LBUTTONDOWN);
}

void DialogDriver::SelectCombo(int id, const std::wstring& text)
{
    // Control is enough for the search; the overload called at the end checks that the user can
    // reach the combo.
    HWND h = Control(id);
    if (!h)
        return;
    // Starting after -1 searches the whole list. The match is of the full text but ignores case.
    int i = (int)::SendMessageW(h, CB_FINDSTRINGEXACT, (WPARAM)-1, reinterpret_cast<LPARAM>(text.c_str()));
    if (i < 0)
    {
        ADD_FAILURE() << "combo " << id << " has no item " << Utf8(text);
        return;
    }
    SelectCombo(id, i);
}

void DialogDriver::SelectList(int id, int index)
{
    HWND h = RequireUsable(id, "choose in");
    if (!h)
        return;
    if (index < 0 || index >= (int)::SendMessageW(h, LB_GETCOUNT, 0, 0))
    {
        ADD_FAILURE() << "list " << id << " has no item " << index;
        return;
    }
    int item = (int)::SendMessageW(h, LB_GETITEMHEIGHT, 0, 0);
    // The middle of the item, counted from the first one: items of 16 put index 3 at 48 + 8 = 56.
    // This holds while the list is not scrolled.
    MouseAt(h, POINT{4, index * item + item / 2}, WM_LBUTTONDOWN);
}

void DialogDriver::Close()
{
    // The command that the close button in the title bar sends, so the dialog's own closing code
    // runs.
    Post(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogDriver::PressDialogKey(UINT key)
{
    if (!::IsWindow(m_dialog) || Win32::DialogEnded(m_dialog, nullptr))
    {
        ADD_FAILURE() << "the user cannot press key " << key << ": the dialog has closed";
        return;
    }
    HWND target = ::GetFocus();
    // Climbs from the focused window to see whether it lies in this dialog. If not, or if nothing
    // has the focus, the key goes to the dialog itself.
    HWND w = target;
    while (w && w != m_dialog)
        w = ::GetParent(w);
    if (!w)
        target = m_dialog;
    MSG msg{};
    msg.hwnd = target;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    // As in MFC's message loop, the windows from the target up to the dialog may take the key
    // before it is dispatched. The first whose PreTranslateMessage returns true ends it, and
    // nothing is posted then. Posting straight away would skip the dialog's handling of keys such
    // as Enter and Escape.
    for (HWND h = target; h; h = ::GetParent(h))
    {
        CWnd* wnd = CWnd::FromHandlePermanent(h);
        if (wnd && wnd->PreTranslateMessage(&msg))
        {
            Win32::PumpMessages();
            return;
        }
        // The walk ends at the dialog, so its owner is not offered the key.
        if (h == m_dialog)
            break;
    }
    ::PostMessageW(target, WM_KEYDOWN, key, 0);
    ::PostMessageW(target, WM_KEYUP, key, 0);
    Win32::PumpMessages();
}

void DialogDriver::Wait(DWORD ms)
{
    Win32::AdvanceTimers(ms);
}

bool DialogDriver::WaitUntil(const std::function<bool()>& ready, const std::string& what, DWORD limit)
{
    if (Win32::AdvanceTimersUntil(ready, limit))
        return true;
    // The condition did not hold within the limit; what completes the sentence in the failure
    // text.
    ADD_FAILURE() << "dialog " << TemplateId() << ": waited " << limit << " ms for " << what << " in vain";
    return false;
}

bool DialogDriver::WaitUntilEnabled(int id, DWORD limit)
{
    HWND h = Control(id);
    // A missing control returns false at once, without waiting. The handle is captured by value,
    // so the condition does not look the control up again.
    return h && WaitUntil([h] { return ::IsWindowEnabled(h) != FALSE; },
                          "control " + std::to_string(id) + " to be enabled", limit);
}

// ---- trees, lists and tabs ----------------------------------------------------------

namespace
{
std::wstring TreeText(HWND tree, HTREEITEM item)
{
    wchar_t buf[512] = L"";
    TVITEMW it{};
    it.mask = TVIF_TEXT | TVIF_HANDLE;
    it.hItem = item;
    it.pszText = buf;
    // The size includes the terminator, so a text longer than 511 characters is cut.
    it.cchTextMax = 512;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    return buf;
}

HTREEITEM TreeNext(HWND tree, HTREEITEM item, UINT code)
{
    return reinterpret_cast<HTREEITEM>(
        ::SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// Depth first, in the order shown on screen: a parent, then its children one level deeper, then
// its next sibling. The next sibling is asked for after the visit, so visit must not delete the
// item it is given.
void WalkTree(HWND tree, HTREEITEM first, int depth, const std::function<void(HTREEITEM, int)>& visit)
{
    for (HTREEITEM h = first; h; h = TreeNext(tree, h, TVGN_NEXT))
    {
        visit(h, depth);
        WalkTree(tree, TreeNext(tree, h, TVGN_CHILD), depth + 1, visit);
    }
}

bool Checked(HWND tree, HTREEITEM item)
{
    TVITEMW it{};
    it.mask = TVIF_STATE | TVIF_HANDLE;
    it.hItem = item;
    it.stateMask = TVIS_STATEIMAGEMASK;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&it));
    // The state image index starts at bit 12. With the standard check boxes 1 is unchecked and 2
    // is checked, so a state of 0x2000 gives 2.
    return (it.state >> 12) == 2;
}
} // namespace

// Follows path one level at a time from the roots. Among siblings with the same text the first is
// taken. An empty path finds nothing and fails like a wrong one.
HTREEITEM DialogDriver::TreeItem(int id, const std::vector<std::wstring>& path) const
{
    HWND tree = Control(id);
    HTREEITEM level = tree ? TreeNext(tree, nullptr, TVGN_ROOT) : nullptr;
    HTREEITEM found = nullptr;
    for (const auto& text : path)
    {
        // Cleared at every level, or a missing child would return the parent found before it.
        found = nullptr;
        for (HTREEITEM h = level; h; h = TreeNext(tree, h, TVGN_NEXT))
            if (TreeText(tree, h) == text)
            {
                found = h;
                break;
            }
        if (!found)
            break;
        level = TreeNext(tree, found, TVGN_CHILD);
    }
    if (!found)
    {
        std::wstring joined;
        for (const auto& p : path)
            joined += L"/" + p;
        ADD_FAILURE() << "tree " << id << " has no item " << Utf8(joined);
    }
    return found;
}

std::vector<std::wstring> DialogDriver::TreeTexts(int id) const
{
    std::vector<std::wstring> out;
    HWND tree = Control(id);
    if (tree)
        WalkTree(tree, TreeNext(tree, nullptr, TVGN_ROOT), 0,
                 [&](HTREEITEM h, int depth)
                 { out.push_back(std::wstring((size_t)depth * 2, L' ') + TreeText(tree, h)); });
    return out;
}

bool DialogDriver::IsTreeChecked(int id, HTREEITEM item) const
{
    HWND tree = Control(id);
    return tree && item && Checked(tree, item);
}

std::vector<std::wstring> DialogDriver::TreeCheckedTexts(int id) const
{
    std::vector<std::wstring> out;
    HWND tree = Control(id);
    if (tree)
        WalkTree(tree, TreeNext(tree, nullptr, TVGN_ROOT), 0,
                 [&](HTREEITEM h, int)
                 {
                     if (Checked(tree, h))
                         out.push_back(TreeText(tree, h));
                 });
    return out;
}

// The item is scrolled into view first, because a rectangle exists just for items that are shown.
POINT DialogDriver::TreePoint(HWND tree, HTREEITEM item, bool checkBox) const
{
    ::SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    // TVM_GETITEMRECT reads the item's handle from the start of the same RECT that it then fills.
    RECT r{};
    *reinterpret_cast<HTREEITEM*>(&r) = item;
    if (!::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)))
        ADD_FAILURE() << "the tree item is not on the screen";
    // TRUE asked for the rectangle of the text alone, so the check box lies to the left of r.left
    // and the label begins at it.
    return checkBox ? POINT{r.left - ZV_TREE_STATE_ICON / 2, (r.top + r.bottom) / 2}
                    : POINT{r.left + 2, (r.top + r.bottom) / 2};
}

void DialogDriver::MouseAt(HWND control, POINT client, UINT message)
{
    UserMouse(control, client, message);
}

// The system's mouse: the button goes to the window under the cursor, or to the window
// that holds the capture, with the point in that window's client coordinates.
void UserMouse(HWND control, POINT client, UINT message)
{
    // Kept in screen coordinates, since press and release may go to different windows and each
    // needs the point in its own.
    POINT screen = client;
    CWnd::FromHandle(control)->ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    auto send = [&](UINT msg)
    {
        // Looked up at every send: a control that captures the mouse on the press must get the
        // release as well, even when another window was clicked.
        HWND target = ::GetCapture() ? ::GetCapture() : control;
        POINT at = screen;
        CWnd::FromHandle(target)->ScreenToClient(&at);
        ::PostMessageW(target, msg, 0, MAKELPARAM(at.x, at.y));
        Win32::PumpMessages();
    };
    send(message);
    // The two button presses bring their own release. A double-click message goes alone, which is
    // why callers send a full click before it.
    if (message == WM_LBUTTONDOWN)
        send(WM_LBUTTONUP);
    else if (message == WM_RBUTTONDOWN)
        send(WM_RBUTTONUP);
}

void DialogDriver::TreeClickCheckBox(int id, HTREEITEM item)
{
    if (HWND tree = RequireUsable(id, "click"))
        MouseAt(tree, TreePoint(tree, item, true), WM_LBUTTONDOWN);
}

void DialogDriver::TreeClick(int id, HTREEITEM item)
{
    if (HWND tree = RequireUsable(id, "click"))
        MouseAt(tree, TreePoint(tree, item, false), WM_LBUTTONDOWN);
}

void DialogDriver::TreeDoubleClick(int id, HTREEITEM item)
{
    if (HWND tree = RequireUsable(id, "double-click"))
    {
        // One point serves both messages, as the mouse does not move within a double click.
        POINT p = TreePoint(tree, item, false);
        MouseAt(tree, p, WM_LBUTTONDOWN);
        MouseAt(tree, p, WM_LBUTTONDBLCLK);
    }
}

void DialogDriver::TreeRightClick(int id, HTREEITEM item)
{
    if (HWND tree = RequireUsable(id, "right-click"))
        MouseAt(tree, TreePoint(tree, item, false), WM_RBUTTONDOWN);
}

std::vector<std::wstring> DialogDriver::ListColumns(int id) const
{
    std::vector<std::wstring> out;
    HWND list = Control(id);
    // Without a list the count is 0 and the result is empty.
    int n = list ? (int)::SendMessageW(list, LVM_GETCOLUMNCOUNT_ZV, 0, 0) : 0;
    for (int c = 0; c < n; ++c)
    {
        wchar_t buf[256] = L"";
        LVCOLUMNW col{};
        col.mask = LVCF_TEXT;
        col.pszText = buf;
        col.cchTextMax = 256;
        ::SendMessageW(list, LVM_GETCOLUMNW, (WPARAM)c, reinterpret_cast<LPARAM>(&col));
        out.emplace_back(buf);
    }
    return out;
}

std::vector<std::vector<std::wstring>> DialogDriver::ListRows(int id) const
{
    std::vector<std::vector<std::wstring>> out;
    HWND list = Control(id);
    if (!list)
        return out;
    int rows = (int)::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0);
    // A list without columns still has item texts, so at least column 0 is read.
    int cols = std::max(1, (int)::SendMessageW(list, LVM_GETCOLUMNCOUNT_ZV, 0, 0));
    for (int r = 0; r < rows; ++r)
    {
        std::vector<std::wstring> row;
        for (int c = 0; c < cols; ++c)
        {
            // A new zeroed buffer for every cell, so one the list leaves unanswered reads as ""
            // and not as its neighbour's text.
            std::vector<wchar_t> buf(4096);
            LVITEMW it{};
            it.iSubItem = c;
            it.pszText = buf.data();
            it.cchTextMax = (int)buf.size();
            ::SendMessageW(list, LVM_GETITEMTEXTW, (WPARAM)r, reinterpret_cast<LPARAM>(&it));
            row.emplace_back(buf.data());
        }
        out.push_back(row);
    }
    return out;
}

POINT DialogDriver::ListPoint(HWND list, int row, int column) const
{
    // The widths of the columns before the wanted one are added up: with widths 50 and 80, column
    // 2 is clicked at x = 150. Rows of equal height follow the header, so row 0 is hit half a row
    // below it. The point is right while the list is not scrolled.
    int x = 0;
    for (int c = 0; c < column; ++c)
        x += (int)::SendMessageW(list, LVM_GETCOLUMNWIDTH, (WPARAM)c, 0);
    return POINT{x + 20, ZV_LIST_HEADER_HEIGHT + row * ZV_LIST_ROW_HEIGHT + ZV_LIST_ROW_HEIGHT / 2};
}

void DialogDriver::ListClick(int id, int row, int column)
{
    if (HWND list = RequireUsable(id, "click"))
        MouseAt(list, ListPoint(list, row, column), WM_LBUTTONDOWN);
}

void DialogDriver::ListDoubleClick(int id, int row, int column)
{
    if (HWND list = RequireUsable(id, "double-click"))
    {
        POINT p = ListPoint(list, row, column);
        MouseAt(list, p, WM_LBUTTONDOWN);
        MouseAt(list, p, WM_LBUTTONDBLCLK);
    }
}

void DialogDriver::ListRightClick(int id, int row, int column)
{
    if (HWND list = RequireUsable(id, "right-click"))
        MouseAt(list, ListPoint(list, row, column), WM_RBUTTONDOWN);
}

void DialogDriver::SelectTab(int id, int index)
{
    // Tabs are taken to be equally wide, so index 2 is pressed at two and a half widths.
    if (HWND tab = RequireUsable(id, "choose in"))
        MouseAt(tab, POINT{index * ZV_TAB_WIDTH + ZV_TAB_WIDTH / 2, ZV_TAB_HEIGHT / 2}, WM_LBUTTONDOWN);
}

// ---- grids --------------------------------------------------------------------------

CVirtualGridCtrl* GridDriver::Object() const
{
    auto* grid = dynamic_cast<CVirtualGridCtrl*>(CWnd::FromHandlePermanent(m_grid));
    if (!grid)
        ADD_FAILURE() << "window " << m_grid << " is no grid";
    return grid;
}

GridCellPaint GridDriver::Painted(int col, int row) const
{
    // The grid is made to paint before it is asked, so the cell is read after a paint of its
    // present state. On a failure the caller gets a default GridCellPaint.
    GridCellPaint paint;
    if (CVirtualGridCtrl* grid = Object())
    {
        ::SendMessageW(m_grid, WM_PAINT, 0, 0);
        if (!grid->GetCellPaint(CGridCell(col, row), paint))
            ADD_FAILURE() << "the grid shows no cell (" << col << ", " << row << ")";
    }
    return paint;
}

std::wstring GridDriver::CellText(int col, int row) const
{
    return Painted(col, row).strText.GetString();
}

COLORREF GridDriver::CellBackground(int col, int row) const
{
    return Painted(col, row).crBk;
}

COLORREF GridDriver::CellTextColor(int col, int row) const
{
    return Painted(col, row).crText;
}

std::vector<std::vector<std::wstring>> GridDriver::Texts() const
{
    std::vector<std::vector<std::wstring>> out;
    CVirtualGridCtrl* grid = Object();
    if (!grid)
        return out;
    ::SendMessageW(m_grid, WM_PAINT, 0, 0);
    for (int r = 0; r < grid->GetRowCount(); ++r)
    {
        std::vector<std::wstring> row;
        for (int c = 0; c < grid->GetColCount(); ++c)
        {
            GridCellPaint paint;
            // The result is not tested here, unlike in Painted: a cell the grid does not give
            // becomes an empty string without a test failure.
            grid->GetCellPaint(CGridCell(c, r), paint);
            row.emplace_back(paint.strText.GetString());
        }
        out.push_back(row);
    }
    return out;
}

bool GridDriver::IsEditing() const
{
    CVirtualGridCtrl* grid = Object();
    // The edit window can exist while hidden, so its presence alone does not mean that an edit is
    // open.
    return grid && grid->GetEditing() && grid->GetEditWnd() && grid->GetEditWnd()->IsWindowVisible();
}

CGridCell GridDriver::EditCell() const
{
    CVirtualGridCtrl* grid = Object();
    // (-1, -1) stands for no edit, so comparing it with a real cell is false.
    return grid && grid->GetEditing() ? grid->GetEditCell() : CGridCell(-1, -1);
}

std::wstring GridDriver::EditText() const
{
    CVirtualGridCtrl* grid = Object();
    // Asks for the edit window alone, not for an open edit; IsEditing tells the two apart.
    return grid && grid->GetEditWnd() ? WindowText(grid->GetEditWnd()->m_hWnd) : std::wstring();
}

bool GridDriver::IsListDropped() const
{
    CVirtualGridCtrl* grid = Object();
    return grid && grid->GetDropListWnd() && grid->GetDropListWnd()->IsWindowVisible();
}

std::vector<std::wstring> GridDriver::ListItems() const
{
    if (!IsListDropped())
        return {};
    // IsListDropped has just shown that the grid and its list window exist, so neither is tested
    // again.
    return Items(Object()->GetDropListWnd()->m_hWnd, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

POINT GridDriver::CellPoint(int col, int row) const
{
    CVirtualGridCtrl* grid = Object();
    CRect r = grid ? grid->GetCellRect(CGridCell(col, row)) : CRect();
    if (r.IsRectEmpty())
        ADD_FAILURE() << "the grid has no cell (" << col << ", " << row << ")";
    // Near the left edge at half height: a cell from (100, 40) to (180, 60) is clicked at (104,
    // 50).
    return POINT{r.left + 4, (r.top + r.bottom) / 2};
}

void GridDriver::Click(int col, int row)
{
    UserMouse(m_grid, CellPoint(col, row), WM_LBUTTONDOWN);
}

void GridDriver::DoubleClick(int col, int row)
{
    POINT p = CellPoint(col, row);
    UserMouse(m_grid, p, WM_LBUTTONDOWN);
    UserMouse(m_grid, p, WM_LBUTTONDBLCLK);
}

void GridDriver::RightClick(int col, int row)
{
    UserMouse(m_grid, CellPoint(col, row), WM_RBUTTONDOWN);
}

void GridDriver::StartEdit(int col, int row)
{
    const CGridCell cell(col, row);
    // One click may just select the cell and a second open its editor, so up to two are made. None
    // is made when the editor is already open on this cell, as a further click could disturb it.
    for (int clicks = 0; clicks < 2 && !(IsEditing() && EditCell() == cell); ++clicks)
        Click(col, row);
    if (!(IsEditing() && EditCell() == cell))
        ADD_FAILURE() << "the grid opens no editor on cell (" << col << ", " << row << ")";
}

void UserTypeInto(HWND edit, const std::wstring& text)
{
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    // Replaces the old text as DialogDriver::Type does, but queues all characters first and runs
    // the loop once at the end.
    if (text.empty())
        ::PostMessageW(edit, WM_CHAR, 8, 0);
    for (wchar_t c : text)
        ::PostMessageW(edit, WM_CHAR, (WPARAM)c, 0);
    Win32::PumpMessages();
}

void GridDriver::Type(const std::wstring& text)
{
    if (!IsEditing())
    {
        ADD_FAILURE() << "the user cannot type into the grid: no editor is open";
        return;
    }
    UserTypeInto(Object()->GetEditWnd()->m_hWnd, text);
}

void GridDriver::ClickEditButton()
{
    if (!IsEditing())
    {
        ADD_FAILURE() << "the user cannot press the editor's button: no editor is open";
        return;
    }
    HWND edit = Object()->GetEditWnd()->m_hWnd;
    RECT r{};
    ::GetClientRect(edit, &r);
    // The button is the strip at the right end of the edit window, so the click falls half its
    // width in from that edge.
    UserMouse(edit, POINT{r.right - ZV_GRID_EDIT_BUTTON_WIDTH / 2, r.bottom / 2}, WM_LBUTTONDOWN);
}

void GridDriver::PickFromList(const std::wstring& item)
{
    // A list that is already open is used as it is; pressing the button again might close it.
    if (!IsListDropped())
        ClickEditButton();
    if (!IsListDropped())
    {
        ADD_FAILURE() << "the grid's editor drops no list";
        return;
    }
    HWND list = Object()->GetDropListWnd()->m_hWnd;
    int i = (int)::SendMessageW(list, LB_FINDSTRINGEXACT, (WPARAM)-1, reinterpret_cast<LPARAM>(item.c_str()));
    if (i < 0)
    {
        ADD_FAILURE() << "the grid's list has no item " << Utf8(item);
        return;
    }
    int height = (int)::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    // Counted from the list's top: items of 16 put index 1 at 16 + 8 = 24.
    UserMouse(list, POINT{4, i * height + height / 2}, WM_LBUTTONDOWN);
}

void GridDriver::PressKey(UINT key)
{
    // The key goes to the window with the focus, which may be the open editor and not the grid.
    HWND target = ::GetFocus();
    if (!target)
    {
        ADD_FAILURE() << "no window has the focus for the key " << key;
        return;
    }
    ::PostMessageW(target, WM_KEYDOWN, key, 0);
    // What TranslateMessage makes of the keys that have a character
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB || key == VK_BACK)
        ::PostMessageW(target, WM_CHAR, key, 0);
    ::PostMessageW(target, WM_KEYUP, key, 0);
    Win32::PumpMessages();
}

// Changes the keyboard state, which a posted WM_KEYDOWN does not, so clicks that follow see the
// key as held. ReleaseKey must be called afterwards, or the key stays down for later input.
void GridDriver::HoldKey(UINT key)
{
    ::keybd_event((BYTE)key, 0, 0, 0);
    Win32::PumpMessages();
}

void GridDriver::ReleaseKey(UINT key)
{
    ::keybd_event((BYTE)key, 0, KEYEVENTF_KEYUP, 0);
    Win32::PumpMessages();
}

void GridDriver::ClickOn(HWND other)
{
    RECT r{};
    ::GetClientRect(other, &r);
    UserMouse(other, POINT{r.right / 2, r.bottom / 2}, WM_LBUTTONDOWN);
}

// ---- ScriptedUser -------------------------------------------------------------------

ScriptedUser::ScriptedUser() : m_previous(Win32::GetUserAgent()), m_previousPrompt(ArxHost::GetPromptAgent())
{
    // The previous agents were read in the initialiser list, before they are replaced here. Nested
    // users must end in reverse order for the right ones to come back.
    Win32::SetUserAgent(this);
    ArxHost::SetPromptAgent(this);
}

ScriptedUser::~ScriptedUser()
{
    Win32::SetUserAgent(m_previous);
    ArxHost::SetPromptAgent(m_previousPrompt);
    // Whatever is still queued never happened, and each leftover is a failure of its own. An
    // expectation with none of the four flags is a message box.
    for (const auto& e : m_expected)
    {
        if (e.isPrompt)
            ADD_FAILURE() << "expected prompt \"" << Utf8(e.text) << "\" never appeared";
        else if (e.isDialog)
            ADD_FAILURE() << "expected dialog " << e.templateId << " never appeared";
        else if (e.isFileDialog)
            ADD_FAILURE() << "expected file dialog never appeared";
        else if (e.isColorDialog)
            ADD_FAILURE() << "expected colour dialog never appeared";
        else
            ADD_FAILURE() << "expected message box \"" << Utf8(e.text) << "\" never appeared";
    }
}

ScriptedUser& ScriptedUser::ExpectMessageBox(const std::wstring& textContains, int answer)
{
    // No flag is set, which is what marks a message box among the expectations.
    Expectation e;
    e.text = textContains;
    e.answer = answer;
    m_expected.push_back(e);
    return *this;
}

ScriptedUser& ScriptedUser::ExpectDialog(int templateId, DialogAction action)
{
    Expectation e;
    e.isDialog = true;
    e.templateId = templateId;
    e.action = std::move(action);
    m_expected.push_back(e);
    return *this;
}

ScriptedUser& ScriptedUser::TolerateMessageBoxes(bool tolerate)
{
    // Silences unexpected boxes alone; a box that matches the front expectation still uses it up.
    m_tolerate = tolerate;
    return *this;
}

std::vector<ShownRecord> ScriptedUser::MessageBoxes() const
{
    std::vector<ShownRecord> out;
    for (const auto& s : m_shown)
        if (s.kind == ShownRecord::MessageBox)
            out.push_back(s);
    return out;
}

int ScriptedUser::OnMessageBox(const Win32::MessageBoxRecord& box)
{
    ShownRecord rec{ShownRecord::MessageBox, box.caption, box.text, box.type, 0, 0};
    // The answer of a box nobody scripted, tolerated or not, so the code that showed it can go on.
    int answer = Win32::DefaultMessageBoxResult(box.type);
    // Boxes must come in the scripted order, since just the front is compared. An expectation that
    // does not match stays in the queue for a later box.
    if (!m_expected.empty() && m_expected.front().IsMessageBox() &&
        box.text.find(m_expected.front().text) != std::wstring::npos)
    {
        answer = m_expected.front().answer;
        m_expected.erase(m_expected.begin());
    }
    else if (!m_tolerate)
    {
        ADD_FAILURE() << "unexpected message box \"" << Utf8(box.caption) << "\": " << Utf8(box.text);
    }
    rec.answer = answer;
    m_shown.push_back(rec);
    return answer;
}

bool ScriptedUser::OnModalDialog(HWND dialog)
{
    DialogDriver driver(dialog);
    ShownRecord rec{ShownRecord::Dialog,
                    driver.Caption(),
                    std::to_wstring(driver.TemplateId()),
                    0,
                    driver.TemplateId(),
                    0};
    // Recorded before the action runs, so boxes and dialogs that the action brings up come after
    // this one in m_shown.
    m_shown.push_back(rec);
    if (m_expected.empty() || !m_expected.front().isDialog ||
        m_expected.front().templateId != driver.TemplateId())
    {
        ADD_FAILURE() << "unexpected dialog " << driver.TemplateId() << " \"" << Utf8(driver.Caption())
                      << "\"";
        return false;
    }
    // Copied and removed before it runs: the action may open another dialog, which must meet the
    // next expectation, and the queue may change meanwhile.
    DialogAction action = m_expected.front().action;
    m_expected.erase(m_expected.begin());
    // Without an action the dialog counts as expected but is left untouched.
    if (action)
        action(driver);
    return true;
}
} // namespace zvtest
