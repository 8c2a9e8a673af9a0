// The resource script reader, dialogs built from its templates, message maps and
// data exchange, driven by the scripted user.
#include "ScriptedUser.h"
#include "TempDir.h"
#include "mfc_tests_ids.h"

#include "MFC/Afx.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <climits>

using namespace zvtest;

namespace
{
// Its own address lies inside the test binary, so the module found from it is the one whose
// resources these tests read.
HINSTANCE TestModule()
{
    return Win32::ModuleFromAddress(reinterpret_cast<const void*>(&TestModule));
}

class SampleDialog : public CDialog
{
public:
    SampleDialog() : CDialog(IDD_SAMPLE) {}
    // The starting values differ from what the scripted user enters, so a member that the exchange
    // missed shows up: 1 becomes 0 for the check, -1 becomes 1 for the combo, 3 becomes 12 for the
    // count.
    CString m_name = _T("初始");
    int m_all = 1;
    int m_kind = -1;
    int m_count = 3;
    int m_allClicks = 0;
    int m_kindChanges = 0;
    // OnInitDialog appends 1 and OnOK appends 2, so {1, 2} proves that each ran once and in that
    // order.
    std::vector<int> m_order;

protected:
    // The same four calls serve both directions: they fill the controls from the members when the
    // dialog opens and the members from the controls when OK is pressed. A cancelled dialog never
    // reaches the second direction.
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_NAME, m_name);
        DDX_Check(dx, IDC_ALL, m_all);
        DDX_CBIndex(dx, IDC_KIND, m_kind);
        DDX_Text(dx, IDC_COUNT, m_count);
    }
    BOOL OnInitDialog() override
    {
        // The base class runs the first data exchange here. Without this call the controls would
        // open without the members' values.
        CDialog::OnInitDialog();
        m_order.push_back(1);
        return TRUE;
    }
    void OnOK() override
    {
        // Recorded before the base call, so a press of OK counts even if the exchange then refuses
        // a field and the dialog stays open.
        m_order.push_back(2);
        CDialog::OnOK();
    }
    void OnAll() { ++m_allClicks; }
    void OnKind() { ++m_kindChanges; }
    DECLARE_MESSAGE_MAP()
};

// Routes the click of IDC_ALL and the selection change of IDC_KIND to the two counters. These
// notifications are separate from the data exchange, which reads the controls' state itself.
BEGIN_MESSAGE_MAP(SampleDialog, CDialog)
ON_BN_CLICKED(IDC_ALL, OnAll)
ON_CBN_SELCHANGE(IDC_KIND, OnKind)
END_MESSAGE_MAP()

class Resources : public ::testing::Test
{
protected:
    // Lookups by id alone, such as CString::LoadString and the template of a CDialog, go through
    // this handle. TearDown resets it so that later tests don't inherit it.
    void SetUp() override { AfxSetResourceHandle(TestModule()); }
    void TearDown() override { AfxSetResourceHandle(nullptr); }
};
} // namespace

TEST_F(Resources, ScriptGivesStringsDialogsAndComboItems)
{
    auto rc = MFC::ResourcesOf(TestModule());
    ASSERT_TRUE(rc);
    ASSERT_NE(rc->String(IDS_GREETING), nullptr);
    EXPECT_EQ(*rc->String(IDS_GREETING), L"你好,\"世界\"\n");
    CString s;
    EXPECT_TRUE(s.LoadString(IDS_SECOND));
    EXPECT_EQ(std::wstring(s), L"second");
    EXPECT_FALSE(s.LoadString(999));

    const MFC::DialogTemplate* d = rc->Dialog(IDD_SAMPLE);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->caption, L"示例对话框");
    EXPECT_EQ(d->fontName, L"宋体");
    ASSERT_EQ(d->items.size(), 7u);
    EXPECT_EQ(d->items[0].className, L"Button");
    // The low four bits of a button's style hold its kind; the mask drops the window style bits
    // above them.
    EXPECT_EQ(d->items[0].style & 0xF, (DWORD)BS_DEFPUSHBUTTON);
    EXPECT_EQ(d->items[3].className, L"Button");
    EXPECT_EQ(d->items[3].id, IDC_ALL);
    EXPECT_EQ(d->items[5].id, -1);
    EXPECT_EQ(d->items[5].style & WS_GROUP, 0u); // NOT takes the default bit away
    EXPECT_EQ(d->items[4].cx, 100);
    auto* init = rc->DialogInit(IDD_SAMPLE);
    ASSERT_NE(init, nullptr);
    // The combo's entries come from the DLGINIT resource with the dialog's id, keyed there by
    // control id, and not from the template.
    EXPECT_EQ(init->at(IDC_KIND), (std::vector<std::wstring>{L"方形", L"圆形"}));
}

TEST_F(Resources, ABrokenScriptIsRefusedWithItsLine)
{
    TempDir dir("zvrc");
    WriteText(dir.path() / "x.rc", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  NO_SUCH_ID \"b\"\nEND\n");
    try
    {
        MFC::ResourceScript::Load(dir.wpath() + L"/x.rc");
        // FAIL returns from the test and doesn't throw, so the handler below can't take it for the
        // reader's error.
        FAIL() << "no error";
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_NE(std::string(e.what()).find(":4:"), std::string::npos) << e.what();
    }
}

TEST_F(Resources, ModalDialogIsDrivenByTheUserAndExchangesItsData)
{
    SampleDialog dlg;
    ScriptedUser user;
    // The script must be queued before DoModal, which blocks until the dialog ends; the lambda
    // runs inside that call, while the locals it captures are still alive.
    user.ExpectDialog(IDD_SAMPLE,
                      [&](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"示例对话框");
                          EXPECT_EQ(d.Text(IDC_NAME), L"初始");
                          EXPECT_TRUE(d.IsChecked(IDC_ALL));
                          EXPECT_EQ(d.ComboItems(IDC_KIND), (std::vector<std::wstring>{L"方形", L"圆形"}));
                          d.Type(IDC_NAME, L"KZ-1");
                          d.SetCheck(IDC_ALL, false);
                          d.SelectCombo(IDC_KIND, L"圆形");
                          d.Type(IDC_COUNT, L"12x"); // the number field takes digits only
                          d.PressOK();
                      });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::wstring(dlg.m_name), L"KZ-1");
    EXPECT_EQ(dlg.m_all, 0);
    // The index counts from zero, and 圆形 is the second entry.
    EXPECT_EQ(dlg.m_kind, 1);
    EXPECT_EQ(dlg.m_count, 12);
    // One click comes from the user's SetCheck. The exchange that set the box on opening must not
    // count as a click, and the same holds for the combo's selection below.
    EXPECT_EQ(dlg.m_allClicks, 1);
    EXPECT_EQ(dlg.m_kindChanges, 1);
    EXPECT_EQ(dlg.m_order, (std::vector<int>{1, 2}));
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Resources, CloseBoxAndNoUserBothCancel)
{
    {
        // The inner block ends the scripted user's life, so the second DoModal below runs with
        // nobody to answer it.
        SampleDialog dlg;
        ScriptedUser user;
        user.ExpectDialog(IDD_SAMPLE,
                          [](DialogDriver& d)
                          {
                              d.Type(IDC_NAME, L"changed");
                              d.Close();
                          });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(std::wstring(dlg.m_name), L"初始"); // cancel stores nothing
    }
    SampleDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL); // no user at all
}

TEST_F(Resources, ADialogWithoutTemplateDoesNotOpen)
{
    CDialog dlg(4242);
    ScriptedUser user;
    // -1 means that no dialog was created, which a caller can tell apart from IDCANCEL. Shown must
    // stay empty because no window ever reached the user.
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(user.Shown().empty());
}

// A number field refuses a value beyond its type's range as it refuses any other text;
// GetDlgItemInt gives 0 and FALSE beyond INT_MAX (signed) or UINT_MAX (unsigned).
TEST_F(Resources, NumberFieldsRefuseValuesOutOfTheirRange)
{
    SampleDialog dlg;
    ScriptedUser user;
    // The first is INT_MAX + 1; the second doesn't fit in 64 bits either, so a parser that merely
    // widens its integer would still be caught.
    const std::vector<std::wstring> refused = {L"2147483648", L"99999999999999999999"};
    user.ExpectDialog(IDD_SAMPLE,
                      [&](DialogDriver& d)
                      {
                          struct Case
                          {
                              const wchar_t* text;
                              BOOL isSigned;
                              UINT value;
                              BOOL translated;
                          };
                          // GetDlgItemInt returns a UINT even for signed reads, so negative
                          // results are listed as their bit patterns: -42 is 4294967254 and
                          // INT_MIN is 0x80000000.
                          const Case cases[] = {
                              {L"  42 ", TRUE, 42, TRUE},
                              {L"-42", TRUE, (UINT)-42, TRUE},
                              {L"-42", FALSE, 0, FALSE}, // unsigned: no minus sign
                              {L"2147483647", TRUE, 2147483647u, TRUE},
                              {L"2147483648", TRUE, 0, FALSE},
                              {L"-2147483648", TRUE, 0x80000000u, TRUE},
                              {L"-2147483649", TRUE, 0, FALSE},
                              {L"4294967295", FALSE, 4294967295u, TRUE},
                              {L"4294967296", FALSE, 0, FALSE},
                              {L"12x", TRUE, 0, FALSE},
                              {L"", TRUE, 0, FALSE},
                          };
                          for (const auto& c : cases)
                          {
                              // The texts go into the name field because the count field takes
                              // digits only and would lose the minus signs, blanks and letters
                              // under test.
                              dlg.SetDlgItemText(IDC_NAME, c.text);
                              // 7 is neither TRUE nor FALSE, so a call that leaves the flag
                              // unwritten fails the comparison.
                              BOOL translated = 7;
                              EXPECT_EQ(dlg.GetDlgItemInt(IDC_NAME, &translated, c.isSigned), c.value)
                                  << Utf8(std::wstring(c.text));
                              EXPECT_EQ(translated, c.translated) << Utf8(std::wstring(c.text));
                          }
                          for (const auto& text : refused)
                          {
                              d.Type(IDC_COUNT, text);
                              d.PressOK(); // refused: the dialog stays
                          }
                          d.Type(IDC_COUNT, L"2147483647");
                          d.PressOK();
                      });
    // Each refused OK raises one message box from within PressOK, so the answers have to be queued
    // before DoModal starts.
    for (size_t i = 0; i < refused.size(); ++i)
        user.ExpectMessageBox(L"请输入一个数字");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_count, INT_MAX);
    // Equal counts show that the last entry, INT_MAX itself, was accepted without a box.
    EXPECT_EQ(user.MessageBoxes().size(), refused.size());
}
