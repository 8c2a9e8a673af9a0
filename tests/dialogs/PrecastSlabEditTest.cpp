// The edit dialog of one precast slab component, run directly as the picker runs it: its
// presets, the thirteen concrete grades, the number it requires and what it hands back.
#include "HostSession.h"
#include "ModuleGlobals.h"
#include "ScriptedUser.h"
#include "TestTexts.h"
#include "dialogs/CDialog_Yzb_Com.h"
#include "resource.h"

#include <gtest/gtest.h>

using namespace zvtest;
using Texts = std::vector<std::wstring>;

namespace
{
// Reads the controls in the same order in which Members reads the fields, so one expected list
// layout (number, name, length, width, height, volume, material) serves for both.
Texts Shown(DialogDriver& e)
{
    return {e.Text(IDC_EDIT_YZB_NUMBER),   e.Text(IDC_EDIT_YZB_NAME),   e.Text(IDC_EDIT_YZB_LENGTH),
            e.Text(IDC_EDIT_YZB_WIDTH),    e.Text(IDC_EDIT_YZB_HEIGHT), e.Text(IDC_EDIT_YZB_VOLUME),
            e.Text(IDC_COMBO_YZB_MATERIAL)};
}

// DoModal has returned and the window is gone when this is used, so it reads the dialog's fields
// instead of its controls.
Texts Members(const CDialog_Yzb_Com& dlg)
{
    return {dlg.m_strNumber.GetString(),  dlg.m_strName.GetString(),   dlg.m_strLength.GetString(),
            dlg.m_strWidth.GetString(),   dlg.m_strHeight.GetString(), dlg.m_strVolume.GetString(),
            dlg.m_strMaterial.GetString()};
}
} // namespace

class PrecastSlabEdit : public ::testing::Test
{
protected:
    HostSession host;
};

TEST_F(PrecastSlabEdit, ShowsItsPresetsAndHandsBackWhatWasEntered)
{
    ScriptedUser user;
    // The script is queued before DoModal because DoModal blocks until the dialog ends; the lambda
    // runs inside that call.
    user.ExpectDialog(
            IDD_DIALOG_YZB_COM,
            [](DialogDriver& e)
            {
                EXPECT_EQ(e.Caption(), L"修改构件");
                EXPECT_EQ(Shown(e), (Texts{L"YKB-1", L"空心板", L"2400", L"600", L"120", L"0.13", L"C30"}));
                EXPECT_EQ(e.ComboItems(IDC_COMBO_YZB_MATERIAL),
                          (Texts{L"C10", L"C15", L"C20", L"C25", L"C30", L"C35", L"C40", L"C45", L"C50",
                                 L"C20/P6", L"C25/P8", L"C30/P8", L"C35/P8"}));
                e.Type(IDC_EDIT_YZB_NUMBER, L"");
                e.PressOK(); // refused: no number
                // Reading the caption after the refused OK shows that the dialog is still open.
                EXPECT_EQ(e.Caption(), L"修改构件");
                e.Type(IDC_EDIT_YZB_NUMBER, L"YKB-1A");
                // The width is free text: it is not checked as a number and comes back unchanged
                // in the fields.
                e.Type(IDC_EDIT_YZB_WIDTH, L"宽度随意");
                e.SelectCombo(IDC_COMBO_YZB_MATERIAL, L"C35/P8");
                e.PressOK();
            })
        .ExpectMessageBox(L"编号为空!");
    // Declared before the dialog, so it is destroyed after it and spans the dialog's whole life.
    CModuleResourceScope resources;
    CDialog_Yzb_Com dlg;
    dlg.SetData(_T("修改构件"), _T("YKB-1"), _T("空心板"), _T("2400"), _T("600"), _T("120"), _T("0.13"),
                _T("C30"));
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Members(dlg), (Texts{L"YKB-1A", L"空心板", L"2400", L"宽度随意", L"120", L"0.13", L"C35/P8"}));
    ASSERT_EQ(user.MessageBoxes().size(), 1u);
    // The low four bits of a message box type hold its button set; 0 is MB_OK, a single OK button.
    EXPECT_EQ(user.MessageBoxes()[0].type & 0xF, 0u);
}

TEST_F(PrecastSlabEdit, ANewComponentStartsOnC10AndCancelKeepsThePresets)
{
    ScriptedUser user;
    user.ExpectDialog(IDD_DIALOG_YZB_COM,
                      [](DialogDriver& e)
                      {
                          EXPECT_EQ(e.Caption(), L"新建构件");
                          // The preset material is empty, yet the combo box shows C10.
                          EXPECT_EQ(Shown(e), (Texts{L"", L"", L"", L"", L"", L"", L"C10"}));
                          e.Type(IDC_EDIT_YZB_NUMBER, L"丢弃");
                          e.PressCancel();
                      });
    CModuleResourceScope resources;
    CDialog_Yzb_Com dlg;
    dlg.SetData(_T("新建构件"), _T(""), _T(""), _T(""), _T(""), _T(""), _T(""), _T(""));
    ASSERT_EQ(dlg.DoModal(), IDCANCEL);
    // Neither the typed number nor the displayed C10 reaches the fields on Cancel: the material is
    // still the empty preset.
    EXPECT_EQ(Members(dlg), (Texts{L"", L"", L"", L"", L"", L"", L""}));
}
