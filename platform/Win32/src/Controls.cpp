// The system control classes: buttons, statics, edits, combo boxes and list boxes keep
// their state here and tell their parents what the user did, as the real ones do.
#include "Controls.h"
#include "Win32/Platform.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

namespace
{
void Notify(HWND hwnd, UINT code)
{
    HWND parent = GetParent(hwnd);
    if (parent)
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                     reinterpret_cast<LPARAM>(hwnd));
}

DWORD Style(HWND hwnd)
{
    return (DWORD)GetWindowLongPtrW(hwnd, GWL_STYLE);
}

int CopyText(const std::wstring& text, LPARAM buffer)
{
    auto* buf = reinterpret_cast<LPWSTR>(buffer);
    if (!buf)
        return -1;
    std::wmemcpy(buf, text.c_str(), text.size() + 1);
    return (int)text.size();
}

bool LessNoCase(const std::wstring& a, const std::wstring& b)
{
    return _wcsicmp(a.c_str(), b.c_str()) < 0;
}

// ---- buttons ----
std::map<HWND, int>& Checks()
{
    static std::map<HWND, int> m;
    return m;
}

void UncheckRadioGroup(HWND button)
{
    HWND parent = GetParent(button);
    if (!parent)
        return;
    // the group: from the last WS_GROUP item at or before the button to the next WS_GROUP item
    std::vector<HWND> siblings;
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        siblings.push_back(c);
    auto at = std::find(siblings.begin(), siblings.end(), button);
    if (at == siblings.end())
        return;
    size_t i = (size_t)(at - siblings.begin());
    size_t first = i;
    while (first > 0 && !(Style(siblings[first]) & WS_GROUP))
        --first;
    for (size_t k = first; k < siblings.size(); ++k)
    {
        if (k > first && (Style(siblings[k]) & WS_GROUP))
            break;
        DWORD t = Style(siblings[k]) & BS_TYPEMASK;
        if (siblings[k] != button && (t == BS_AUTORADIOBUTTON || t == BS_RADIOBUTTON))
            Checks()[siblings[k]] = BST_UNCHECKED;
    }
}

// ---- edits ----
struct EditState
{
    int selStart = 0;
    int selEnd = 0;
    int limit = 0x7FFFFFFE;
};
std::map<HWND, EditState>& Edits()
{
    static std::map<HWND, EditState> m;
    return m;
}

std::wstring TextOf(HWND hwnd)
{
    int n = (int)DefWindowProcW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring s((size_t)n, L'\0');
    std::vector<wchar_t> buf((size_t)n + 1);
    DefWindowProcW(hwnd, WM_GETTEXT, (WPARAM)(n + 1), reinterpret_cast<LPARAM>(buf.data()));
    return std::wstring(buf.data(), (size_t)n);
}

// ---- lists ----
struct ListItem
{
    std::wstring text;
    LPARAM data = 0;
    bool selected = false;
};
struct ListState
{
    std::vector<ListItem> items;
    int cur = -1;
};
std::map<HWND, ListState>& Lists()
{
    static std::map<HWND, ListState> m;
    return m;
}

int AddItem(ListState& st, const std::wstring& text, bool sorted, int at)
{
    ListItem item{text, 0, false};
    if (sorted)
    {
        auto pos =
            std::upper_bound(st.items.begin(), st.items.end(), item,
                             [](const ListItem& a, const ListItem& b) { return LessNoCase(a.text, b.text); });
        int idx = (int)(pos - st.items.begin());
        st.items.insert(pos, item);
        if (st.cur >= idx)
            ++st.cur;
        return idx;
    }
    if (at < 0 || at > (int)st.items.size())
        at = (int)st.items.size();
    st.items.insert(st.items.begin() + at, item);
    if (st.cur >= at)
        ++st.cur;
    return at;
}

int FindItem(const ListState& st, int start, const wchar_t* text, bool exact)
{
    if (!text)
        return -1;
    size_t n = st.items.size();
    std::wstring t = text;
    for (size_t k = 0; k < n; ++k)
    {
        size_t i = (size_t)((start + 1 + (int)k) % (int)n);
        if (start < 0)
            i = k;
        const std::wstring& s = st.items[i].text;
        bool hit = exact ? _wcsicmp(s.c_str(), t.c_str()) == 0
                         : (s.size() >= t.size() && _wcsnicmp(s.c_str(), t.c_str(), t.size()) == 0);
        if (hit)
            return (int)i;
    }
    return -1;
}

LRESULT ListCommon(HWND hwnd, ListState& st, UINT msg, WPARAM wParam, LPARAM lParam, bool combo,
                   bool& handled)
{
    handled = true;
    bool sorted = (Style(hwnd) & (combo ? CBS_SORT : LBS_SORT)) != 0;
    const LRESULT err = -1;
    auto inRange = [&](WPARAM i) { return (int)i >= 0 && (size_t)i < st.items.size(); };
    UINT m = msg;
    if (combo)
    {
        switch (msg)
        {
        case CB_ADDSTRING:
            m = LB_ADDSTRING;
            break;
        case CB_INSERTSTRING:
            m = LB_INSERTSTRING;
            break;
        case CB_DELETESTRING:
            m = LB_DELETESTRING;
            break;
        case CB_RESETCONTENT:
            m = LB_RESETCONTENT;
            break;
        case CB_GETCOUNT:
            m = LB_GETCOUNT;
            break;
        case CB_GETCURSEL:
            m = LB_GETCURSEL;
            break;
        case CB_SETCURSEL:
            m = LB_SETCURSEL;
            break;
        case CB_GETLBTEXT:
            m = LB_GETTEXT;
            break;
        case CB_GETLBTEXTLEN:
            m = LB_GETTEXTLEN;
            break;
        case CB_FINDSTRING:
            m = 0x018F; // LB_FINDSTRING
            break;
        case CB_FINDSTRINGEXACT:
            m = LB_FINDSTRINGEXACT;
            break;
        case CB_SELECTSTRING:
            m = LB_SELECTSTRING;
            break;
        case CB_GETITEMDATA:
            m = LB_GETITEMDATA;
            break;
        case CB_SETITEMDATA:
            m = LB_SETITEMDATA;
            break;
        default:
            break;
        }
    }
    auto syncText = [&]()
    {
        if (combo)
            DefWindowProcW(
                hwnd, WM_SETTEXT, 0,
                reinterpret_cast<LPARAM>(st.cur >= 0 ? st.items[(size_t)st.cur].text.c_str() : L""));
    };
    switch (m)
    {
    case LB_ADDSTRING:
        return AddItem(st, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"", sorted, -1);
    case LB_INSERTSTRING:
        if ((int)wParam > (int)st.items.size())
            return err;
        return AddItem(st, lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"", false, (int)wParam);
    case LB_DELETESTRING:
        if (!inRange(wParam))
            return err;
        st.items.erase(st.items.begin() + (long)wParam);
        if (st.cur == (int)wParam)
        {
            st.cur = -1;
            syncText();
        }
        else if (st.cur > (int)wParam)
            --st.cur;
        return (LRESULT)st.items.size();
    case LB_RESETCONTENT:
        st.items.clear();
        st.cur = -1;
        syncText();
        return 0;
    case LB_GETCOUNT:
        return (LRESULT)st.items.size();
    case LB_GETCURSEL:
        return st.cur;
    case LB_SETCURSEL:
        if ((int)wParam == -1)
        {
            st.cur = -1;
            syncText();
            return combo ? err : 0;
        }
        if (!inRange(wParam))
            return err;
        st.cur = (int)wParam;
        if (!combo)
            for (size_t i = 0; i < st.items.size(); ++i)
                st.items[i].selected = (int)i == st.cur;
        syncText();
        return st.cur;
    case LB_GETTEXT:
        if (!inRange(wParam))
            return err;
        return CopyText(st.items[wParam].text, lParam);
    case LB_GETTEXTLEN:
        if (!inRange(wParam))
            return err;
        return (LRESULT)st.items[wParam].text.size();
    case 0x018F:
        return FindItem(st, (int)wParam, reinterpret_cast<LPCWSTR>(lParam), false);
    case LB_FINDSTRINGEXACT:
        return FindItem(st, (int)wParam, reinterpret_cast<LPCWSTR>(lParam), true);
    case LB_SELECTSTRING:
    {
        int i = FindItem(st, (int)wParam, reinterpret_cast<LPCWSTR>(lParam), false);
        if (i < 0)
            return err;
        st.cur = i;
        syncText();
        return i;
    }
    case LB_GETITEMDATA:
        if (!inRange(wParam))
            return err;
        return st.items[wParam].data;
    case LB_SETITEMDATA:
        if (!inRange(wParam))
            return err;
        st.items[wParam].data = lParam;
        return 0;
    default:
        break;
    }
    if (!combo)
    {
        switch (msg)
        {
        case LB_SETSEL:
            if ((int)lParam == -1)
            {
                for (auto& it : st.items)
                    it.selected = wParam != 0;
                return 0;
            }
            if ((int)lParam < 0 || (size_t)lParam >= st.items.size())
                return err;
            st.items[(size_t)lParam].selected = wParam != 0;
            if (wParam)
                st.cur = (int)lParam;
            return 0;
        case LB_GETSEL:
            if (!inRange(wParam))
                return err;
            return st.items[wParam].selected ? 1 : 0;
        case LB_GETSELCOUNT:
            return std::count_if(st.items.begin(), st.items.end(),
                                 [](const ListItem& i) { return i.selected; });
        case LB_GETSELITEMS:
        {
            auto* out = reinterpret_cast<int*>(lParam);
            int n = 0;
            for (size_t i = 0; i < st.items.size() && n < (int)wParam; ++i)
                if (st.items[i].selected)
                    out[n++] = (int)i;
            return n;
        }
        default:
            break;
        }
    }
    handled = false;
    return 0;
}
} // namespace

LRESULT ZvButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case BM_GETCHECK:
        return Checks()[hwnd];
    case BM_SETCHECK:
        Checks()[hwnd] = (int)wParam;
        return 0;
    case BM_GETSTATE:
        return Checks()[hwnd];
    case BM_CLICK:
    {
        if (!IsWindowEnabled(hwnd) || !IsWindowVisible(hwnd))
            return 0;
        DWORD type = Style(hwnd) & BS_TYPEMASK;
        int& c = Checks()[hwnd];
        if (type == BS_AUTOCHECKBOX)
            c = c == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        else if (type == BS_AUTO3STATE)
            c = (c + 1) % 3;
        else if (type == BS_AUTORADIOBUTTON)
        {
            UncheckRadioGroup(hwnd);
            c = BST_CHECKED;
        }
        Notify(hwnd, 0 /*BN_CLICKED*/);
        return 0;
    }
    case WM_NCDESTROY:
        Checks().erase(hwnd);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvStaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    EditState& st = Edits()[hwnd];
    bool multiline = (Style(hwnd) & ES_MULTILINE) != 0;
    auto replaceSelection = [&](const std::wstring& with) -> bool
    {
        std::wstring text = TextOf(hwnd);
        int a = std::clamp(std::min(st.selStart, st.selEnd), 0, (int)text.size());
        int b = std::clamp(std::max(st.selStart, st.selEnd), 0, (int)text.size());
        std::wstring n = text.substr(0, (size_t)a) + with + text.substr((size_t)b);
        if ((int)n.size() > st.limit)
            return false;
        DefWindowProcW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(n.c_str()));
        st.selStart = st.selEnd = a + (int)with.size();
        Notify(hwnd, 0x0400 /*EN_UPDATE*/);
        Notify(hwnd, 0x0300 /*EN_CHANGE*/);
        return true;
    };
    switch (msg)
    {
    case WM_SETTEXT:
    {
        LRESULT r = DefWindowProcW(hwnd, msg, wParam, lParam);
        st.selStart = st.selEnd = 0;
        if (!multiline)
        {
            Notify(hwnd, 0x0400);
            Notify(hwnd, 0x0300);
        }
        return r;
    }
    case EM_GETSEL:
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = (DWORD)st.selStart;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = (DWORD)st.selEnd;
        return MAKELONG(st.selStart, st.selEnd);
    case EM_SETSEL:
    {
        int len = (int)TextOf(hwnd).size();
        int a = (int)(INT_PTR)wParam, b = (int)lParam;
        if (a == -1)
        {
            st.selStart = st.selEnd = len;
            return 0;
        }
        if (b == -1 || b > len)
            b = len;
        st.selStart = std::clamp(a, 0, len);
        st.selEnd = std::clamp(b, 0, len);
        return 0;
    }
    case EM_REPLACESEL:
        replaceSelection(lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"");
        return 0;
    case EM_LIMITTEXT:
        st.limit = wParam ? (int)wParam : 0x7FFFFFFE;
        return 0;
    case EM_GETLIMITTEXT:
        return st.limit;
    case EM_SETREADONLY:
    {
        DWORD s = Style(hwnd);
        SetWindowLongPtrW(hwnd, GWL_STYLE, (LONG_PTR)(wParam ? (s | ES_READONLY) : (s & ~ES_READONLY)));
        return TRUE;
    }
    case EM_GETLINECOUNT:
    {
        std::wstring t = TextOf(hwnd);
        return 1 + std::count(t.begin(), t.end(), L'\n');
    }
    case WM_CHAR:
    {
        if (!IsWindowEnabled(hwnd) || (Style(hwnd) & ES_READONLY))
            return 0;
        wchar_t c = (wchar_t)wParam;
        if (c == 8)
        {
            if (st.selStart == st.selEnd && st.selStart > 0)
                --st.selStart;
            replaceSelection(L"");
            return 0;
        }
        if (c == L'\r' && !multiline)
            return 0;
        if ((Style(hwnd) & ES_NUMBER) && !(c >= L'0' && c <= L'9'))
            return 0;
        replaceSelection(std::wstring(1, c == L'\r' ? L'\n' : c));
        return 0;
    }
    case WM_NCDESTROY:
        Edits().erase(hwnd);
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvComboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Lists().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    bool handled = false;
    LRESULT r = ListCommon(hwnd, Lists()[hwnd], msg, wParam, lParam, true, handled);
    if (handled)
        return r;
    if (msg == CB_GETDROPPEDSTATE)
        return FALSE;
    if (msg == CB_SHOWDROPDOWN || msg == CB_LIMITTEXT || msg == CB_SETEDITSEL || msg == CB_GETEDITSEL)
        return TRUE;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT ZvListBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCDESTROY)
    {
        Lists().erase(hwnd);
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    bool handled = false;
    LRESULT r = ListCommon(hwnd, Lists()[hwnd], msg, wParam, lParam, false, handled);
    if (handled)
        return r;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// ---- dialogs ----
namespace
{
std::map<HWND, INT_PTR>& Ended()
{
    static std::map<HWND, INT_PTR> m;
    return m;
}
} // namespace

LRESULT DefDlgProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg)
    {
    case WM_CLOSE:
        SendMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
        return 0;
    case DM_GETDEFID:
        return MAKELONG(IDOK, 0x534B /*DC_HASDEFID*/);
    case WM_NCDESTROY:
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
    Ended()[dialog] = result;
    ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    HWND b = GetDlgItem(dialog, id);
    if (!b)
        return FALSE;
    SendMessageW(b, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return (UINT)SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
}

namespace Win32
{
bool DialogEnded(HWND dialog, INT_PTR* result)
{
    auto it = Ended().find(dialog);
    if (it == Ended().end())
        return false;
    if (result)
        *result = it->second;
    return true;
}
void ResetDialogEnd(HWND dialog)
{
    Ended().erase(dialog);
}
} // namespace Win32
