// The system control classes: buttons, statics, edits, combo boxes and list boxes keep
// their state here and tell their parents what the user did, as the real ones do:
// a notification comes from the control while it handles the click or the key, and
// a program that sets a control's state (BM_SETCHECK, CB_SETCURSEL, LB_SETCURSEL, ...)
// is told nothing.
#include "Controls.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <climits>
#include <cwctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ZvControls
{
DWORD StyleOf(HWND hwnd)
{
    return (DWORD)GetWindowLongPtrW(hwnd, GWL_STYLE);
}

// Sends rather than posts, so the parent's handler has run to its end before this returns. It may
// send messages back to the control meanwhile, so callers settle their state before they notify. A
// control without a parent tells nobody.
void NotifyCommand(HWND control, UINT code)
{
    if (HWND parent = GetParent(control))
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                     reinterpret_cast<LPARAM>(control));
}

// Fills in the sender fields of the header; the code and any extra data must already be set by the
// caller. Returns the parent's answer, or 0 when there is no parent.
LRESULT NotifyParent(HWND control, NMHDR& hdr)
{
    hdr.hwndFrom = control;
    hdr.idFrom = (UINT_PTR)GetDlgCtrlID(control);
    HWND parent = GetParent(control);
    return parent ? SendMessageW(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

POINT MousePoint(LPARAM lParam)
{
    // The casts to short keep the sign: a mouse position left of or above the client area packs as
    // 0xFFFF for -1, which would otherwise read as 65535.
    return POINT{(short)LOWORD(lParam), (short)HIWORD(lParam)};
}

// Cuts the text to fit and ends it with a null; the count returned leaves the null out. "hello"
// with max 4 stores "hel" and returns 3.
int CopyOut(const std::wstring& text, LPWSTR buffer, int max)
{
    if (!buffer || max <= 0)
        return 0;
    int n = (int)std::min<size_t>(text.size(), (size_t)max - 1);
    std::wmemcpy(buffer, text.data(), (size_t)n);
    buffer[n] = 0;
    return n;
}
} // namespace ZvControls

using namespace ZvControls;

namespace
{
// Asks DefWindowProcW directly, where the controls here keep their text, so the control's own
// message handler is not entered again.
std::wstring TextOf(HWND hwnd)
{
    int n = (int)DefWindowProcW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::vector<wchar_t> buf((size_t)n + 1);
    DefWindowProcW(hwnd, WM_GETTEXT, (WPARAM)(n + 1), reinterpret_cast<LPARAM>(buf.data()));
    return std::wstring(buf.data(), (size_t)n);
}

const wchar_t* TextParam(LPARAM lParam)
{
    return lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
}

// ---- buttons ----

struct Button
{
    // Holds a BST_ value: 0 unchecked, 1 checked, 2 indeterminate.
    int check = BST_UNCHECKED;
    // True between an accepted press and its release; a release counts as a click only while this
    // is set.
    bool pushed = false;
};

bool IsRadio(HWND hwnd)
{
    // The button type is a number in the low style bits, not a set of flags, so it has to be
    // masked and compared whole.
    DWORD type = StyleOf(hwnd) & BS_TYPEMASK;
    return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
}

// The group: from the last WS_GROUP item at or before the button to the next one.
std::vector<HWND> RadioGroup(HWND button)
{
    // The child windows of the parent in z-order, which is the order that defines groups. With A
    // (WS_GROUP), B, C, D (WS_GROUP), the group of C is A, B, C.
    std::vector<HWND> siblings;
    if (HWND parent = GetParent(button))
        for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            siblings.push_back(c);
    auto at = std::find(siblings.begin(), siblings.end(), button);
    // A button with no parent is not found among siblings; the empty group means a click on it
    // unchecks no one else.
    if (at == siblings.end())
        return {};
    auto first = at;
    // If no item before the button has WS_GROUP, the group begins at the first sibling.
    while (first != siblings.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
    // The search for the end starts one past the first item, because that item usually has
    // WS_GROUP itself and would end the group at once.
    auto last = first + 1;
    while (last != siblings.end() && !(StyleOf(*last) & WS_GROUP))
        ++last;
    return std::vector<HWND>(first, last);
}

// Changes the check state first and notifies last, so a parent that sends BM_GETCHECK while
// handling BN_CLICKED reads the new state. Types without an automatic style keep their check as it
// is, and the program sets it.
void ClickButton(HWND hwnd, Button& b)
{
    switch (StyleOf(hwnd) & BS_TYPEMASK)
    {
    case BS_AUTOCHECKBOX:
        b.check = b.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        break;
    case BS_AUTO3STATE:
        // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        b.check = (b.check + 1) % 3;
        break;
    case BS_AUTORADIOBUTTON:
        // The other radio buttons are unchecked directly in their stored state, so the parent
        // hears one BN_CLICKED, from the clicked button alone.
        for (HWND other : RadioGroup(hwnd))
            if (other != hwnd && IsRadio(other))
                States<Button>()[other].check = BST_UNCHECKED;
        b.check = BST_CHECKED;
        break;
    default:
        break;
    }
    NotifyCommand(hwnd, BN_CLICKED);
}

LRESULT ButtonMessage(HWND hwnd, Button& b, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case BM_GETCHECK:
        return b.check;
    case BM_SETCHECK:
        b.check = (int)wParam;
        return 0;
    case BM_GETSTATE:
        // The check value takes the low two bits and BST_PUSHED is 4, so a checked button held
        // down answers 5.
        return b.check | (b.pushed ? BST_PUSHED : 0);
    case BM_SETSTATE:
        b.pushed = wParam != 0;
        return 0;
    case BM_CLICK: // what a click of the mouse does
        // Going through the two mouse messages keeps their checks: on a disabled or hidden button
        // the press is refused, pushed is not set by it, and the release then does not click.
        SendMessageW(hwnd, WM_LBUTTONDOWN, 0, 0);
        SendMessageW(hwnd, WM_LBUTTONUP, 0, 0);
        return 0;
    case WM_LBUTTONDOWN:
        if (!IsWindowEnabled(hwnd) || !IsWindowVisible(hwnd))
            return 0;
        b.pushed = true;
        SetFocus(hwnd);
        return 0;
    case WM_LBUTTONUP:
        if (b.pushed)
        {
            // Cleared before the click is told, so a handler that asks for the state sees the
            // button up, and a release sent from inside the handler does not click again.
            b.pushed = false;
            ClickButton(hwnd, b);
        }
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- edits ----

struct Edit
{
    // Character positions; equal ones mean a plain caret. The start may lie after the end, so code
    // that edits the text sorts the two first.
    int selStart = 0;
    int selEnd = 0;
    // The longest text, in characters, that typing or EM_REPLACESEL may produce; WM_SETTEXT is not
    // held to it.
    int limit = 0x7FFFFFFE;
};

bool Multiline(HWND hwnd)
{
    return (StyleOf(hwnd) & ES_MULTILINE) != 0;
}

void TellChanged(HWND hwnd)
{
    NotifyCommand(hwnd, EN_UPDATE);
    NotifyCommand(hwnd, EN_CHANGE);
}

// Puts the new text in place of the selection and leaves the caret after it. In "hello" with 1 to
// 3 selected, "X" gives "hXlo" with the caret at 2. An empty string deletes the selection.
bool ReplaceSelection(HWND hwnd, Edit& e, const std::wstring& with)
{
    std::wstring text = TextOf(hwnd);
    int a = std::clamp(std::min(e.selStart, e.selEnd), 0, (int)text.size());
    int b = std::clamp(std::max(e.selStart, e.selEnd), 0, (int)text.size());
    std::wstring n = text.substr(0, (size_t)a) + with + text.substr((size_t)b);
    // A result over the limit is refused whole rather than cut: the text stays as it was, and the
    // parent is not told.
    if ((int)n.size() > e.limit)
        return false;
    // Stored through DefWindowProcW, because a WM_SETTEXT sent to the window would come back
    // through EditMessage, which moves the caret to 0 and notifies on its own.
    DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(n.c_str()));
    // The caret is set before the parent is told, so a handler that moves the caret or sets new
    // text has the last word.
    e.selStart = e.selEnd = a + (int)with.size();
    TellChanged(hwnd);
    return true;
}

// Start -1 drops the selection and puts the caret at the end; end -1 means the end of the text.
// With five characters, (0, -1) selects 0 to 5 and (7, 9) becomes a caret at 5.
LRESULT SetSelection(HWND hwnd, Edit& e, int a, int b)
{
    int len = (int)TextOf(hwnd).size();
    if (a == -1)
    {
        e.selStart = e.selEnd = len;
        return 0;
    }
    // The -1 must be replaced before the clamp below, which would turn it into 0.
    if (b == -1 || b > len)
        b = len;
    e.selStart = std::clamp(a, 0, len);
    e.selEnd = std::clamp(b, 0, len);
    return 0;
}

// A typed character: backspace takes the selection or the character before the caret.
void TypeCharacter(HWND hwnd, Edit& e, wchar_t c)
{
    if (!IsWindowEnabled(hwnd) || (StyleOf(hwnd) & ES_READONLY))
        return;
    if (c == 8)
    {
        // With only a caret, the selection is widened by one character to the left, so that
        // replacing it with nothing deletes that character.
        if (e.selStart == e.selEnd && e.selStart > 0)
            --e.selStart;
        ReplaceSelection(hwnd, e, L"");
        return;
    }
    // Control characters (Escape, Tab, Enter in a single line) type nothing.
    if (c < 0x20 && !(Multiline(hwnd) && (c == L'\r' || c == L'\t')))
        return;
    // Limits typed characters only; EM_REPLACESEL and WM_SETTEXT do not pass here. Backspace was
    // handled above, so it still works in a number field.
    if ((StyleOf(hwnd) & ES_NUMBER) && !(c >= L'0' && c <= L'9'))
        return;
    // Enter is stored as a single line feed, the character EM_GETLINECOUNT counts.
    ReplaceSelection(hwnd, e, std::wstring(1, c == L'\r' ? L'\n' : c));
}

LRESULT EditMessage(HWND hwnd, Edit& e, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_SETTEXT:
    {
        // The text is stored before the parent is told, so it reads the new one when handling
        // EN_CHANGE.
        LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
        e.selStart = e.selEnd = 0;
        if (!Multiline(hwnd)) // a multiline edit does not tell a WM_SETTEXT
            TellChanged(hwnd);
        return r;
    }
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = (DWORD)e.selStart;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = (DWORD)e.selEnd;
        // The packed answer holds 16 bits for each position; past 65535 only the values written
        // through the pointers are whole. Either pointer may be null.
        return MAKELONG(e.selStart, e.selEnd);
    case EM_SETSEL:
        return SetSelection(hwnd, e, (int)(INT_PTR)wParam, (int)lParam);
    case EM_REPLACESEL:
        ReplaceSelection(hwnd, e, TextParam(lParam));
        return 0;
    case EM_LIMITTEXT:
        // Zero asks for the default limit, not for a field that takes nothing.
        e.limit = wParam ? (int)wParam : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return e.limit;
    case EM_SETREADONLY:
    {
        DWORD s = StyleOf(hwnd);
        // The style bit is the one place where the read-only state is kept, and TypeCharacter
        // looks there. It stops typing, while EM_REPLACESEL still changes the text.
        SetWindowLongPtrW(hwnd, GWL_STYLE, (LONG_PTR)(wParam ? (s | ES_READONLY) : (s & ~ES_READONLY)));
        return TRUE;
    }
    case EM_GETLINECOUNT:
    {
        std::wstring t = TextOf(hwnd);
        // Empty text is one line, and a line feed at the end starts another: "a\n" counts 2. A
        // "\r\n" pair counts once.
        return 1 + std::count(t.begin(), t.end(), L'\n');
    }
    case WM_CHAR:
        TypeCharacter(hwnd, e, (wchar_t)wParam);
        return 0;
    case WM_SETFOCUS:
        NotifyCommand(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        NotifyCommand(hwnd, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- the items of list boxes and combo boxes ----

// Headless geometry: every item is on the screen, one under the other.
constexpr int kItemHeight = 16;
// The field of a combo box lies above its list: y 0 to 19 is the field, 20 to 35 the first item,
// 36 to 51 the second.
constexpr int kComboFieldHeight = 20;

struct ListItem
{
    std::wstring text;
    // A value belonging to the program, kept with the item and handed back unread.
    LPARAM data = 0;
    // Used by list boxes only; a combo box goes by the current index alone.
    bool selected = false;
};
struct ListState
{
    std::vector<ListItem> items;
    // Index of the current item, or -1 for none. Insertions and deletions shift it so that it
    // stays on the same item.
    int cur = -1;
    bool dropped = false; // a combo box's list is open
};
struct ComboBox : ListState
{
    // The selection in the field of a box the user can type in (not a drop-down list).
    int selStart = 0;
    int selEnd = 0;
};
struct ListBox : ListState
{
    bool pressed = false;     // the mouse went down on an item and is not yet up
    int horizontalExtent = 0; // pixels the lines can be scrolled across
};

bool LessNoCase(const std::wstring& a, const std::wstring& b)
{
    return _wcsicmp(a.c_str(), b.c_str()) < 0;
}

// The index is read as an int, so a -1 passed through WPARAM is refused instead of becoming a huge
// index.
bool InRange(const ListState& st, WPARAM i)
{
    return (int)i >= 0 && (size_t)i < st.items.size();
}

// A combo box's messages that mean what a list box's do.
UINT AsListMessage(UINT msg)
{
    // The two families have different message numbers; translating them lets ListCommon serve both
    // with one switch.
    static const std::pair<UINT, UINT> same[] = {{CB_ADDSTRING, LB_ADDSTRING},
                                                 {CB_INSERTSTRING, LB_INSERTSTRING},
                                                 {CB_DELETESTRING, LB_DELETESTRING},
                                                 {CB_RESETCONTENT, LB_RESETCONTENT},
                                                 {CB_GETCOUNT, LB_GETCOUNT},
                                                 {CB_GETCURSEL, LB_GETCURSEL},
                                                 {CB_SETCURSEL, LB_SETCURSEL},
                                                 {CB_GETLBTEXT, LB_GETTEXT},
                                                 {CB_GETLBTEXTLEN, LB_GETTEXTLEN},
                                                 {CB_FINDSTRING, LB_FINDSTRING},
                                                 {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
                                                 {CB_SELECTSTRING, LB_SELECTSTRING},
                                                 {CB_GETITEMDATA, LB_GETITEMDATA},
                                                 {CB_SETITEMDATA, LB_SETITEMDATA}};
    for (const auto& [cb, lb] : same)
        if (cb == msg)
            return lb;
    // No case in ListCommon's switch is 0, so an untranslated message reaches its default and goes
    // back to the combo box.
    return 0;
}

// A combo box shows its current item's text.
void ShowCurrent(HWND hwnd, const ListState& st, bool combo)
{
    if (combo)
        DefWindowProcW(hwnd, WM_SETTEXT, 0,
                       reinterpret_cast<LPARAM>(st.cur >= 0 ? st.items[(size_t)st.cur].text.c_str() : L""));
}

// A sorted insert ignores the position asked for and expects the items to be in order already.
// Equal texts go after the existing ones: "APPLE" added to "apple", "Pear" lands at 1. Returns the
// index used.
int AddItem(ListState& st, const std::wstring& text, bool sorted, int at)
{
    ListItem item{text, 0, false};
    if (sorted)
        at = (int)(std::upper_bound(st.items.begin(), st.items.end(), item,
                                    [](const ListItem& a, const ListItem& b)
                                    { return LessNoCase(a.text, b.text); }) -
                   st.items.begin());
    else if (at < 0 || at > (int)st.items.size())
        at = (int)st.items.size();
    st.items.insert(st.items.begin() + at, item);
    // An item inserted at or before the current one pushes it down: current 2 and an insert at 1
    // gives 3. With no current item, -1 is below any position and stays.
    if (st.cur >= at)
        ++st.cur;
    return at;
}

LRESULT InsertItem(ListState& st, WPARAM at, LPARAM text)
{
    // A position equal to the count is still good and appends; one beyond it is refused.
    if ((int)at > (int)st.items.size())
        return LB_ERR;
    return AddItem(st, TextParam(text), false, (int)at);
}

// Answers with the number of items left. If the current item goes, nothing is current and a combo
// box's field is emptied; if an earlier one goes, the index moves down, so current 3 becomes 2
// when item 1 is deleted.
LRESULT DeleteItem(HWND hwnd, ListState& st, WPARAM i, bool combo)
{
    if (!InRange(st, i))
        return LB_ERR;
    st.items.erase(st.items.begin() + (long)i);
    if (st.cur == (int)i)
    {
        st.cur = -1;
        ShowCurrent(hwnd, st, combo);
    }
    else if (st.cur > (int)i)
        --st.cur;
    return (LRESULT)st.items.size();
}

LRESULT ResetItems(HWND hwnd, ListState& st, bool combo)
{
    st.items.clear();
    // Must come before ShowCurrent, which would otherwise look up the old index in the emptied
    // list.
    st.cur = -1;
    ShowCurrent(hwnd, st, combo);
    return 0;
}

// Makes item i (or none, -1) the current one; in a list box it is then the only one
// selected. -1 answers LB_ERR, as Windows does, although nothing failed.
LRESULT SetCurrent(HWND hwnd, ListState& st, int i, bool combo)
{
    if (i != -1 && !InRange(st, (WPARAM)i))
        return LB_ERR;
    st.cur = i;
    // With i at -1 no index matches, so this loop also clears the whole selection.
    if (!combo)
        for (size_t k = 0; k < st.items.size(); ++k)
            st.items[k].selected = (int)k == i;
    ShowCurrent(hwnd, st, combo);
    return i == -1 ? LB_ERR : i;
}

// Looks at the items after start, wraps round, and tries start itself last: with three items and
// start 1 the order is 2, 0, 1. A negative start begins at the top. On an empty list the loop does
// not run, so the remainder is not taken by zero.
int FindItem(const ListState& st, int start, const wchar_t* text, bool exact)
{
    if (!text)
        return LB_ERR;
    const int n = (int)st.items.size();
    const size_t len = std::wcslen(text);
    for (int k = 0; k < n; ++k)
    {
        int i = start < 0 ? k : (start + 1 + k) % n;
        const std::wstring& s = st.items[(size_t)i].text;
        // Case is ignored both ways. Without exact, the text need only be the beginning of an
        // item, so an empty text matches the first item tried.
        bool hit = exact ? _wcsicmp(s.c_str(), text) == 0
                         : (s.size() >= len && _wcsnicmp(s.c_str(), text, len) == 0);
        if (hit)
            return i;
    }
    return LB_ERR;
}

LRESULT SelectString(HWND hwnd, ListState& st, WPARAM start, LPARAM text, bool combo)
{
    // Matches by beginning, not by whole text; when nothing matches, the current item stays as it
    // was.
    int i = FindItem(st, (int)start, reinterpret_cast<LPCWSTR>(text), false);
    return i < 0 ? LB_ERR : SetCurrent(hwnd, st, i, combo);
}

LRESULT ItemText(const ListState& st, WPARAM i, LPARAM buffer)
{
    if (!InRange(st, i))
        return LB_ERR;
    if (!buffer) // the caller's buffer holds the whole text: it asked for the length first
        return LB_ERR;
    const std::wstring& text = st.items[i].text;
    // Room for the whole text and its null is assumed, so nothing is cut; the answer is the length
    // without the null.
    return CopyOut(text, reinterpret_cast<LPWSTR>(buffer), (int)text.size() + 1);
}

LRESULT SetItemData(ListState& st, WPARAM i, LPARAM data)
{
    if (!InRange(st, i))
        return LB_ERR;
    st.items[i].data = data;
    return 0;
}

LRESULT SetSelected(ListState& st, WPARAM select, LPARAM i)
{
    // An index of -1 selects or clears the whole list and leaves the current item alone.
    if ((int)i == -1)
    {
        for (auto& it : st.items)
            it.selected = select != 0;
        return 0;
    }
    if (!InRange(st, (WPARAM)i))
        return LB_ERR;
    st.items[(size_t)i].selected = select != 0;
    // Selecting an item also makes it current; clearing one does not move the current item.
    if (select)
        st.cur = (int)i;
    return 0;
}

LRESULT SelectedItems(const ListState& st, WPARAM max, LPARAM out)
{
    auto* items = reinterpret_cast<int*>(out);
    int n = 0;
    // Stops once max indexes are written, so a buffer of that size is not overrun; they come out
    // in ascending order.
    for (size_t i = 0; i < st.items.size() && n < (int)max; ++i)
        if (st.items[i].selected)
            items[n++] = (int)i;
    return n;
}

// The selection of several items, which only list boxes have.
std::optional<LRESULT> MultipleSelection(ListState& st, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case LB_SETSEL:
        // Here wParam is the on/off flag and lParam the index, the other way round from LB_GETSEL,
        // which takes its index in wParam.
        return SetSelected(st, wParam, lParam);
    case LB_GETSEL:
        return InRange(st, wParam) ? (st.items[wParam].selected ? 1 : 0) : LB_ERR;
    case LB_GETSELCOUNT:
        return std::count_if(st.items.begin(), st.items.end(), [](const ListItem& i) { return i.selected; });
    case LB_GETSELITEMS:
        return SelectedItems(st, wParam, lParam);
    default:
        return std::nullopt;
    }
}

// The item messages that list boxes and combo boxes share; nothing when msg is none.
std::optional<LRESULT> ListCommon(HWND hwnd, ListState& st, UINT msg, WPARAM wParam, LPARAM lParam,
                                  bool combo)
{
    // The sort flag is a different bit in each class, so the style has to be read by the kind of
    // control.
    const bool sorted = (StyleOf(hwnd) & (combo ? CBS_SORT : LBS_SORT)) != 0;
    switch (combo ? AsListMessage(msg) : msg)
    {
    case LB_ADDSTRING:
        return AddItem(st, TextParam(lParam), sorted, -1);
    case LB_INSERTSTRING:
        return InsertItem(st, wParam, lParam);
    case LB_DELETESTRING:
        return DeleteItem(hwnd, st, wParam, combo);
    case LB_RESETCONTENT:
        return ResetItems(hwnd, st, combo);
    case LB_GETCOUNT:
        return (LRESULT)st.items.size();
    case LB_GETCURSEL:
        return st.cur;
    case LB_SETCURSEL:
        return SetCurrent(hwnd, st, (int)wParam, combo);
    case LB_GETTEXT:
        return ItemText(st, wParam, lParam);
    case LB_GETTEXTLEN:
        return InRange(st, wParam) ? (LRESULT)st.items[wParam].text.size() : LB_ERR;
    case LB_FINDSTRING:
        return FindItem(st, (int)wParam, reinterpret_cast<LPCWSTR>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return FindItem(st, (int)wParam, reinterpret_cast<LPCWSTR>(lParam), true);
    case LB_SELECTSTRING:
        return SelectString(hwnd, st, wParam, lParam, combo);
    case LB_GETITEMDATA:
        return InRange(st, wParam) ? st.items[wParam].data : LB_ERR;
    case LB_SETITEMDATA:
        return SetItemData(st, wParam, lParam);
    default:
        // An empty answer tells the caller to go on with its own switch. LB_ERR is an answer like
        // the others and ends the message there.
        return combo ? std::nullopt : MultipleSelection(st, msg, wParam, lParam);
    }
}

// ---- combo boxes: the user opens the list with a click and clicks an item in it ----

void OpenList(HWND hwnd, ComboBox& cb)
{
    if (cb.dropped)
        return;
    // Told before the list counts as open, so a parent can fill the list in its handler;
    // CB_GETDROPPEDSTATE still answers FALSE at that point.
    NotifyCommand(hwnd, CBN_DROPDOWN);
    cb.dropped = true;
}

void CloseList(HWND hwnd, ComboBox& cb, bool chosen)
{
    if (!cb.dropped)
        return;
    // Cleared before the notifications, so a handler that closes the list again or takes the focus
    // away causes no second round of them.
    cb.dropped = false;
    NotifyCommand(hwnd, chosen ? CBN_SELENDOK : CBN_SELENDCANCEL);
    NotifyCommand(hwnd, CBN_CLOSEUP);
}

void ChooseItem(HWND hwnd, ComboBox& cb, int i)
{
    // Choosing the item that is already current sends no CBN_SELCHANGE, yet the list still closes
    // as chosen. For a new item the parent hears CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, in that
    // order.
    if (i != cb.cur)
    {
        SetCurrent(hwnd, cb, i, true);
        NotifyCommand(hwnd, CBN_SELCHANGE);
    }
    CloseList(hwnd, cb, true);
}

void ComboClick(HWND hwnd, ComboBox& cb, POINT p)
{
    if (!IsWindowEnabled(hwnd))
        return;
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    // A click at y 52 gives (52 - 20) / 16 = 2, the third item. The field gives -1, which is never
    // in range, so clicking it while the list is open closes the list without a choice.
    int i = p.y < kComboFieldHeight ? -1 : (p.y - kComboFieldHeight) / kItemHeight;
    if (!cb.dropped)
        OpenList(hwnd, cb);
    else if (InRange(cb, (WPARAM)i))
        ChooseItem(hwnd, cb, i);
    else
        CloseList(hwnd, cb, false);
}

bool TypedInto(HWND hwnd)
{
    // CBS_DROPDOWNLIST is 3, the bits of CBS_SIMPLE and CBS_DROPDOWN together, so the whole value
    // must match; a nonzero test would also catch those two.
    return (StyleOf(hwnd) & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST;
}

// The field's selection: a start of -1 selects nothing (the caret at the end); an end of -1
// or past the text runs to the end.
LRESULT SetComboSelection(HWND hwnd, ComboBox& cb, int a, int b)
{
    const int len = (int)TextOf(hwnd).size();
    if (a == -1)
        a = b = len;
    if (b == -1 || b > len)
        b = len;
    cb.selStart = std::clamp(a, 0, len);
    cb.selEnd = std::clamp(b, 0, len);
    return TRUE;
}

// A character typed into the field replaces its selection (backspace takes it, or the
// character before the caret); the text typed is no item: nothing is current then.
void TypeIntoCombo(HWND hwnd, ComboBox& cb, wchar_t c)
{
    if (!IsWindowEnabled(hwnd) || !TypedInto(hwnd) || (c < 0x20 && c != 8))
        return;
    std::wstring text = TextOf(hwnd);
    // The stored selection may reach past the text, since choosing an item replaces the field's
    // text without touching it.
    int a = std::clamp(std::min(cb.selStart, cb.selEnd), 0, (int)text.size());
    const int b = std::clamp(std::max(cb.selStart, cb.selEnd), 0, (int)text.size());
    if (c == 8 && a == b && a > 0)
        --a;
    const std::wstring with = c == 8 ? std::wstring() : std::wstring(1, c);
    text = text.substr(0, (size_t)a) + with + text.substr((size_t)b);
    DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    cb.selStart = cb.selEnd = a + (int)with.size();
    // Set directly, because SetCurrent with -1 would also blank the text just typed.
    cb.cur = -1;
    NotifyCommand(hwnd, CBN_EDITUPDATE);
    NotifyCommand(hwnd, CBN_EDITCHANGE);
}

LRESULT ComboMessage(HWND hwnd, ComboBox& cb, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (std::optional<LRESULT> r = ListCommon(hwnd, cb, msg, wParam, lParam, true))
        return *r;
    switch (msg)
    {
    case CB_GETDROPPEDSTATE:
        return cb.dropped ? TRUE : FALSE;
    case CB_SHOWDROPDOWN:
        if (wParam)
            OpenList(hwnd, cb);
        else
            CloseList(hwnd, cb, false);
        return TRUE;
    case CB_GETITEMHEIGHT:
        // An index of -1 asks for the height of the field instead of that of an item.
        return (int)wParam == -1 ? kComboFieldHeight : kItemHeight;
    case CB_LIMITTEXT:
    case CB_GETEDITSEL:
        return TRUE;
    case CB_SETEDITSEL:
        // The halves are read as signed, so 0xFFFF arrives as the -1 that SetComboSelection gives
        // a meaning to.
        return SetComboSelection(hwnd, cb, (short)LOWORD(lParam), (short)HIWORD(lParam));
    case EM_SETSEL: // the field as the edit it stands for
        return SetComboSelection(hwnd, cb, (int)(INT_PTR)wParam, (int)lParam);
    case WM_CHAR:
        TypeIntoCombo(hwnd, cb, (wchar_t)wParam);
        return 0;
    case WM_LBUTTONDOWN:
        ComboClick(hwnd, cb, MousePoint(lParam));
        return 0;
    case WM_SETFOCUS:
        NotifyCommand(hwnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus closes an open list as cancelled, and those notifications come before
        // CBN_KILLFOCUS.
        CloseList(hwnd, cb, false);
        NotifyCommand(hwnd, CBN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

// ---- list boxes: a press selects the item under the mouse, the release tells ----

void ListBoxPress(HWND hwnd, ListBox& lb, POINT p)
{
    if (!IsWindowEnabled(hwnd))
        return;
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    int i = p.y / kItemHeight;
    if (!InRange(lb, (WPARAM)i))
        return;
    // With multiple selection a click flips this item and leaves the others; otherwise it becomes
    // the only one selected.
    if (StyleOf(hwnd) & LBS_MULTIPLESEL)
        SetSelected(lb, !lb.items[(size_t)i].selected, i);
    else
        SetCurrent(hwnd, lb, i, false);
    // Reached only when an item was hit, so pressing below the last item leads to no notification
    // on release.
    lb.pressed = true;
}

void ListBoxRelease(HWND hwnd, ListBox& lb)
{
    // Reads and clears the flag in one step: a release without a press on an item tells nothing,
    // and the flag is already down when the parent is notified.
    if (!std::exchange(lb.pressed, false))
        return;
    if (StyleOf(hwnd) & LBS_NOTIFY)
        NotifyCommand(hwnd, LBN_SELCHANGE);
}

LRESULT ListBoxMessage(HWND hwnd, ListBox& lb, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (std::optional<LRESULT> r = ListCommon(hwnd, lb, msg, wParam, lParam, false))
        return *r;
    switch (msg)
    {
    case LB_GETITEMHEIGHT:
        return kItemHeight;
    case LB_SETHORIZONTALEXTENT:
        lb.horizontalExtent = std::max(0, (int)wParam);
        return 0;
    case LB_GETHORIZONTALEXTENT:
        return lb.horizontalExtent;
    case WM_LBUTTONDOWN:
        ListBoxPress(hwnd, lb, MousePoint(lParam));
        return 0;
    case WM_LBUTTONUP:
        ListBoxRelease(hwnd, lb);
        return 0;
    case WM_LBUTTONDBLCLK:
        // Only notifies: the item was selected by the press before. As pressed is not set here,
        // the release that follows sends no further LBN_SELCHANGE.
        if (IsWindowEnabled(hwnd) && (StyleOf(hwnd) & LBS_NOTIFY) &&
            InRange(lb, (WPARAM)(MousePoint(lParam).y / kItemHeight)))
            NotifyCommand(hwnd, LBN_DBLCLK);
        return 0;
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}
} // namespace

LRESULT ZvButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StatefulProc<Button, ButtonMessage>(hwnd, msg, wParam, lParam);
}

// A static has no state of its own; its text is held by the default handling.
LRESULT ZvStaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StatefulProc<Edit, EditMessage>(hwnd, msg, wParam, lParam);
}

LRESULT ZvComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StatefulProc<ComboBox, ComboMessage>(hwnd, msg, wParam, lParam);
}

LRESULT ZvListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StatefulProc<ListBox, ListBoxMessage>(hwnd, msg, wParam, lParam);
}

// ---- dialogs ----
namespace
{
// Results of dialogs that EndDialog was called on. An entry stays until ResetDialogEnd or the
// window's WM_NCDESTROY removes it.
std::map<HWND, INT_PTR>& Ended()
{
    static std::map<HWND, INT_PTR> m;
    return m;
}

bool IsDefPushButton(HWND w)
{
    wchar_t cls[16] = {};
    GetClassNameW(w, cls, 16);
    // The class has to be checked too, as the same low style bits mean other things elsewhere: 1
    // is BS_DEFPUSHBUTTON on a button but SS_CENTER on a static.
    return _wcsicmp(cls, L"Button") == 0 && (StyleOf(w) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The template's default push button: when it has several, the last one counts, as the
// dialog manager sets the default as it creates each.
int TemplateDefId(HWND dialog)
{
    int id = 0;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsDefPushButton(c))
            id = GetDlgCtrlID(c);
    return id;
}
} // namespace

LRESULT DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_CLOSE:
        // Closing is passed on as a press of Cancel, with a null handle if there is no such
        // button. Nothing is ended or destroyed here; that is left to whoever handles the command.
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
    {
        const int id = TemplateDefId(hwnd);
        return id ? MAKELONG(id, DC_HASDEFID) : 0;
    }
    case WM_NCDESTROY:
        // Window handles can be reused, so a leftover entry would make a later dialog with the
        // same handle look ended already.
        Ended().erase(hwnd);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProcW(hwnd, msg, wParam, lParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    if (!IsWindow(dialog))
        return FALSE;
    // Only records the result and hides the window, which goes on existing; DialogEnded reports
    // the entry. It is stored before hiding, as ShowWindow can send messages whose handlers may
    // ask. A second call replaces the result.
    Ended()[dialog] = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND b = GetDlgItem(dialog, id);
    if (!b)
        return FALSE;
    // Sets the check without a BN_CLICKED, and does not uncheck other radio buttons of the group.
    SendMessageW(b, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return (UINT)SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
}

namespace Win32
{
// Leaves result untouched when the dialog has not ended, and accepts null when the caller only
// wants to know whether it has. The entry is kept, so asking again gives the same answer.
bool DialogEnded(HWND dialog, INT_PTR* result)
{
    auto it = Ended().find(dialog);
    if (it == Ended().end())
        return false;
    if (result)
        *result = it->second;
    return true;
}
// Forgets an earlier end so that the same handle counts as running again; without an entry it does
// nothing.
void ResetDialogEnd(HWND dialog)
{
    Ended().erase(dialog);
}
} // namespace Win32
