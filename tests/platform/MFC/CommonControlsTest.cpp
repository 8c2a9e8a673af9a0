// The common controls in a dialog: what a click on a tree's check box, a list row or a
// tab tells the dialog, and in which order.
#include "ScriptedUser.h"
#include "mfc_tests_ids.h"

#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
// Passes its own address, so the module found is the one this code is linked into, where the
// dialog templates are looked up.
HINSTANCE TestModule()
{
    return Win32::ModuleFromAddress(reinterpret_cast<const void*>(&TestModule));
}

// Each handler appends to m_events as its notification arrives, so the vector holds the order
// across all the controls as well as what came.
class ControlsDialog : public CDialog
{
public:
    ControlsDialog() : CDialog(IDD_CONTROLS) {}
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CTabCtrl m_tab;
    CProgressCtrl m_progress;
    HTREEITEM m_floor1 = nullptr, m_floor2 = nullptr, m_root = nullptr;
    std::vector<std::wstring> m_events;
    // One entry for each click that lands on a check box, read inside the click's handler. A click
    // on a label adds none, so three tree clicks leave two entries.
    std::vector<int> m_checkedAtClick;

protected:
    // CDialog::OnInitDialog brings this about; until then the members have no window behind them.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_TREE, m_tree);
        DDX_Control(dx, IDC_LIST, m_list);
        DDX_Control(dx, IDC_TAB, m_tab);
        DDX_Control(dx, IDC_PROGRESS, m_progress);
    }
    BOOL OnInitDialog() override
    {
        // Must come first: it attaches the control members that the lines below fill.
        CDialog::OnInitDialog();
        m_root = m_tree.InsertItem(_T("全部楼层"));
        m_floor1 = m_tree.InsertItem(_T("首层"), m_root);
        m_floor2 = m_tree.InsertItem(_T("2层"), m_root);
        m_tree.SetCheck(m_floor2, TRUE);
        // While the root is collapsed neither floor is shown, and the script clicks on both.
        m_tree.Expand(m_root, TVE_EXPAND);
        m_list.InsertColumn(0, _T("楼层"), LVCFMT_LEFT, 60);
        m_list.InsertColumn(1, _T("错误"), LVCFMT_LEFT, 90);
        for (int i = 0; i < 3; ++i)
        {
            CString n;
            n.Format(_T("%d"), i + 1);
            m_list.InsertItem(i, n);
            // Row i shows i + 1 in both columns, so row 2 reads "3" and "错误3".
            m_list.SetItemText(i, 1, CString(_T("错误")) + n);
        }
        m_tab.InsertItem(0, _T("一"));
        m_tab.InsertItem(1, _T("二"));
        m_progress.SetRange(0, 10);
        m_progress.SetPos(4);
        return TRUE;
    }
    void OnTreeClick(NMHDR*, LRESULT* result)
    {
        // the check box has not turned yet when the click is told
        DWORD pos = ::GetMessagePos();
        // Screen coordinates can be negative on a monitor left of or above the main one. The cast
        // to short keeps the sign: 0xFFF6 becomes -10 and not 65526.
        CPoint p((short)LOWORD(pos), (short)HIWORD(pos));
        m_tree.ScreenToClient(&p);
        UINT flags = 0;
        HTREEITEM hit = m_tree.HitTest(p, &flags);
        // A label also gives a hit item; only the state-icon flag tells that the point is on the
        // check box.
        if (hit && (flags & TVHT_ONITEMSTATEICON))
            m_checkedAtClick.push_back(m_tree.GetCheck(hit));
        m_events.push_back(L"tree click");
        *result = 0;
    }
    void OnTreeSelChanged(NMHDR*, LRESULT*) { m_events.push_back(L"tree selection"); }
    void OnListChanged(NMHDR* hdr, LRESULT*)
    {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
        // The list also reports rows that lose their selection or change otherwise, as row 1 does
        // when row 2 is chosen; those are left out of the log.
        if (nm->uNewState & LVIS_SELECTED)
            m_events.push_back(L"row " + std::to_wstring(nm->iItem) + L" selected");
    }
    void OnListDblClk(NMHDR* hdr, LRESULT*)
    {
        m_events.push_back(L"row " + std::to_wstring(reinterpret_cast<NMITEMACTIVATE*>(hdr)->iItem) +
                           L" opened");
    }
    // This notification comes after the change, so GetCurSel already gives the new tab.
    void OnTabChanged(NMHDR*, LRESULT*) { m_events.push_back(L"tab " + std::to_wstring(m_tab.GetCurSel())); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ControlsDialog, CDialog)
ON_NOTIFY(NM_CLICK, IDC_TREE, OnTreeClick)
ON_NOTIFY(TVN_SELCHANGEDW, IDC_TREE, OnTreeSelChanged)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnListChanged)
ON_NOTIFY(NM_DBLCLK, IDC_LIST, OnListDblClk)
ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnTabChanged)
END_MESSAGE_MAP()
} // namespace

TEST(CommonControls, ClicksReachTheDialogAsTheirNotifications)
{
    // Set before DoModal, which loads the template through this handle.
    AfxSetResourceHandle(TestModule());
    ControlsDialog dlg;
    ScriptedUser user;
    // Only queues the script; it runs inside DoModal below, while dlg is open.
    user.ExpectDialog(
        IDD_CONTROLS,
        [&](DialogDriver& d)
        {
            EXPECT_EQ(d.TreeTexts(IDC_TREE), (std::vector<std::wstring>{L"全部楼层", L"  首层", L"  2层"}));
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE), (std::vector<std::wstring>{L"2层"}));
            d.TreeClickCheckBox(IDC_TREE, d.TreeItem(IDC_TREE, {L"全部楼层", L"首层"}));
            d.TreeClickCheckBox(IDC_TREE, d.TreeItem(IDC_TREE, {L"全部楼层", L"2层"}));
            d.TreeClick(IDC_TREE, d.TreeItem(IDC_TREE, {L"全部楼层", L"2层"}));
            // The first box was turned on and the second off; the third click, on the label,
            // changed neither.
            EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE), (std::vector<std::wstring>{L"首层"}));

            EXPECT_EQ(d.ListColumns(IDC_LIST), (std::vector<std::wstring>{L"楼层", L"错误"}));
            EXPECT_EQ(d.ListRows(IDC_LIST)[2], (std::vector<std::wstring>{L"3", L"错误3"}));
            d.ListClick(IDC_LIST, 1, 1);
            d.ListDoubleClick(IDC_LIST, 2);
            d.SelectTab(IDC_TAB, 1);
            d.PressOK();
        });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The states before each turn: 首层 was still off, 2层 still on.
    EXPECT_EQ(dlg.m_checkedAtClick, (std::vector<int>{0, 1}));
    // Three tree clicks bring a single selection change, and the double click selects its row
    // before it opens it.
    EXPECT_EQ(dlg.m_events,
              (std::vector<std::wstring>{L"tree click", L"tree click", L"tree selection", L"tree click",
                                         L"row 1 selected", L"row 2 selected", L"row 2 opened", L"tab 1"}));
    AfxSetResourceHandle(nullptr);
}

// A combo box's prefix search starts after the item it is given, wraps round to the top
// and ends at that item; the item it starts after is thus found last.
TEST(CommonControls, AComboPrefixSearchStartsAfterTheItemAndWrapsRound)
{
    CWnd window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, L"combo", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CComboBox combo;
    // There is no CBS_SORT, so the indices follow the order of adding: "10" is 3 and "aB2" is 5.
    ASSERT_TRUE(combo.Create(WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST,
                             RECT{10, 10, 200, 100}, &window, 100));
    for (const wchar_t* item : {L"2", L"3", L"4", L"10", L"Ab", L"aB2"})
        combo.AddString(item);
    struct Case
    {
        int start;
        const wchar_t* text;
        int found;
    };
    // From 0, "1" passes items 1 and 2 and finds "10" at 3. From 3 it goes through 4, 5, 0, 1 and
    // 2 before it comes back to 3. A start of -1 begins at the top, and an empty text matches
    // whatever item comes next: 1 after 0, and 0 after 5.
    const Case cases[] = {
        {0, L"1", 3},       {0, L"2", 0},  {-1, L"2", 0}, {3, L"1", 3},  {0, L"10", 3},
        {0, L"11", CB_ERR}, {0, L"ab", 4}, {4, L"AB", 5}, {5, L"ab", 4}, {-1, L"", 0},
        {0, L"", 1},        {5, L"", 0},   {0, L"4", 2},  {2, L"4", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(combo.FindString(c.start, c.text), c.found)
            << "start " << c.start << " text " << Utf8(std::wstring(c.text));
}
