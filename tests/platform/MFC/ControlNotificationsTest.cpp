// What the user does to a control, the control itself tells its dialog, while it
// handles the click or the key; what a program sets in a control is told to nobody
// (but a single-line edit's new text, as on Windows).
#include "ControlSpy.h"
#include "ScriptedUser.h"
#include "mfc_tests_ids.h"

#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;

namespace
{
HINSTANCE TestModule()
{
    return Win32::ModuleFromAddress(reinterpret_cast<const void*>(&TestModule));
}

// One WM_COMMAND as the dialog received it. The defaulted comparison includes byControl, so
// comparing whole records also checks who sent them.
struct Told
{
    int id;
    UINT code;
    bool byControl; // sent from inside the control's own procedure, about itself
    bool operator==(const Told&) const = default;
};

// m_told collects from the moment the dialog opens, so a test clears it before the step it wants
// to look at.
class NotifyDialog : public CDialog
{
public:
    NotifyDialog() : CDialog(IDD_NOTIFY) {}
    std::vector<Told> m_told;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Three equal texts in each list: the scripts pick by index, up to 2, and the texts could
        // not tell the items apart.
        for (int i = 0; i < 3; ++i)
        {
            SendDlgItemMessage(IDC_ITEMS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"项"));
            SendDlgItemMessage(IDC_PICKS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"选"));
        }
        // The controls must exist before they can be watched. One missing from this list would be
        // recorded with byControl false, since the spy counts only calls that pass through its own
        // procedure.
        for (int id : {IDC_PUSH, IDC_CHECK, IDC_TEXT, IDC_CHOICE, IDC_ITEMS, IDC_PICKS})
            ControlSpy::Watch(::GetDlgItem(m_hWnd, id));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        HWND from = reinterpret_cast<HWND>(lParam);
        int id = LOWORD(wParam);
        // Menus and accelerators send WM_COMMAND without a window handle; only what names a
        // control is recorded. The id and the handle must also belong to the same control.
        if (from)
            m_told.push_back(
                Told{id, HIWORD(wParam), from == ::GetDlgItem(m_hWnd, id) && ControlSpy::Inside(from)});
        // The base class still has to see the command, or OK would not close the dialog.
        return CDialog::OnCommand(wParam, lParam);
    }
};
} // namespace

TEST(ControlNotifications, EachControlTellsWhatTheUserDidItself)
{
    AfxSetResourceHandle(TestModule());
    // Each step, and what the dialog is told, in order: the focus moves with the
    // clicks, and the control that loses it says so too.
    struct Case
    {
        const char* what;
        std::function<void(DialogDriver&)> act;
        std::vector<std::pair<int, UINT>> told;
    };
    // The steps share one dialog and run in this order, and each starts with the focus where the
    // last one left it: "choose" opens with EN_KILLFOCUS because "type" left the focus in the
    // edit. Typing "ab" gives one EN_SETFOCUS, then an EN_UPDATE and EN_CHANGE pair for each
    // letter, five in all. Moving or removing a step changes what its neighbours are told.
    const std::vector<Case> cases = {
        {"click", [](DialogDriver& d) { d.Click(IDC_PUSH); }, {{IDC_PUSH, BN_CLICKED}}},
        {"check", [](DialogDriver& d) { d.SetCheck(IDC_CHECK, true); }, {{IDC_CHECK, BN_CLICKED}}},
        {"type",
         [](DialogDriver& d) { d.Type(IDC_TEXT, L"ab"); },
         {{IDC_TEXT, EN_SETFOCUS},
          {IDC_TEXT, EN_UPDATE},
          {IDC_TEXT, EN_CHANGE},
          {IDC_TEXT, EN_UPDATE},
          {IDC_TEXT, EN_CHANGE}}},
        {"choose",
         [](DialogDriver& d) { d.SelectCombo(IDC_CHOICE, 1); },
         {{IDC_TEXT, EN_KILLFOCUS},
          {IDC_CHOICE, CBN_SETFOCUS},
          {IDC_CHOICE, CBN_DROPDOWN},
          {IDC_CHOICE, CBN_SELCHANGE},
          {IDC_CHOICE, CBN_SELENDOK},
          {IDC_CHOICE, CBN_CLOSEUP}}},
        {"pick",
         [](DialogDriver& d) { d.SelectList(IDC_ITEMS, 2); },
         {{IDC_CHOICE, CBN_KILLFOCUS}, {IDC_ITEMS, LBN_SELCHANGE}}},
        {"pick among several",
         [](DialogDriver& d) { d.SelectList(IDC_PICKS, 1); },
         {{IDC_PICKS, LBN_SELCHANGE}}},
    };
    NotifyDialog dlg;
    ScriptedUser user;
    user.ExpectDialog(IDD_NOTIFY,
                      [&](DialogDriver& d)
                      {
                          for (const auto& c : cases)
                          {
                              // Drops what opening the dialog or the step before has left.
                              dlg.m_told.clear();
                              c.act(d);
                              std::vector<std::pair<int, UINT>> told;
                              // The sender is checked for each record, so a failure names the code
                              // and the control; the order is then compared without it.
                              for (const auto& t : dlg.m_told)
                              {
                                  told.emplace_back(t.id, t.code);
                                  EXPECT_TRUE(t.byControl) << c.what << ": code " << t.code << " of " << t.id;
                              }
                              EXPECT_EQ(told, c.told) << c.what;
                          }
                          // The notifications must go with real changes, so the state the steps
                          // have built up is read back from the controls.
                          EXPECT_EQ(::SendMessageW(d.Control(IDC_CHOICE), CB_GETCURSEL, 0, 0), 1);
                          EXPECT_EQ(d.Text(IDC_CHOICE), L"圆形");
                          EXPECT_EQ(::SendMessageW(d.Control(IDC_ITEMS), LB_GETCURSEL, 0, 0), 2);
                          // This list allows several selections, so the item is asked for its own
                          // state; LB_GETCURSEL would give the focused item there.
                          EXPECT_EQ(::SendMessageW(d.Control(IDC_PICKS), LB_GETSEL, 1, 0), 1);
                          EXPECT_TRUE(d.IsChecked(IDC_CHECK));
                          d.PressOK();
                      });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The spy keeps its maps in statics keyed by window handle. A later window with a reused
    // handle would look watched already and not be hooked. This must wait until DoModal has
    // returned: while the controls live, the spy's procedure needs the saved originals to pass
    // messages on.
    ControlSpy::Forget();
    AfxSetResourceHandle(nullptr);
}

TEST(ControlNotifications, WhatAProgramSetsIsToldToNobody)
{
    AfxSetResourceHandle(TestModule());
    // A raw message for one control, sent just as a program would send it.
    struct Case
    {
        int id;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // A search start of -1 covers the list from its top. The later combo search for "方" replaces
    // the choice made by CB_SETCURSEL, so the text read afterwards is 方形. For LB_SETSEL the index
    // is in lParam, and EM_SETSEL from 0 to -1 selects the whole text.
    const Case cases[] = {
        {IDC_CHECK, BM_SETCHECK, BST_CHECKED, 0},
        {IDC_CHOICE, CB_SETCURSEL, 1, 0},
        {IDC_CHOICE, CB_SELECTSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>(L"方")},
        {IDC_CHOICE, CB_SHOWDROPDOWN, FALSE, 0},
        {IDC_ITEMS, LB_SETCURSEL, 1, 0},
        {IDC_ITEMS, LB_SELECTSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>(L"项")},
        {IDC_PICKS, LB_SETSEL, TRUE, 2},
        {IDC_TEXT, EM_SETSEL, 0, -1},
    };
    NotifyDialog dlg;
    ScriptedUser user;
    user.ExpectDialog(IDD_NOTIFY,
                      [&](DialogDriver& d)
                      {
                          dlg.m_told.clear();
                          for (const auto& c : cases)
                              ::SendMessageW(d.Control(c.id), c.message, c.wParam, c.lParam);
                          EXPECT_TRUE(dlg.m_told.empty());
                          // Shows that the messages took effect, so the silence is not that of
                          // messages that did nothing.
                          EXPECT_EQ(d.Text(IDC_CHOICE), L"方形");
                          ::SetWindowTextW(d.Control(IDC_TEXT), L"新");
                          // The new text is handled inside the edit's own procedure, so byControl
                          // is true although a program asked for it.
                          EXPECT_EQ(dlg.m_told, (std::vector<Told>{{IDC_TEXT, EN_UPDATE, true},
                                                                   {IDC_TEXT, EN_CHANGE, true}}));
                          d.PressOK();
                      });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ControlSpy::Forget();
    AfxSetResourceHandle(nullptr);
}
