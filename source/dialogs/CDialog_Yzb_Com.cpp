/*
 * Edits seven text values of a component in a modal dialog. The caller presets the public strings
 * through SetData, OnInitDialog moves them into the controls, and OnOK reads the controls back
 * into the same strings. The strings outlive the window, so the caller can read them after DoModal
 * has returned.
 */
#include "CDialog_Yzb_Com.h"
#include "resource.h"

#include "LogicData/UIFunction.h"

namespace
{
// Thirteen concrete grades, each shown as it is stored.
constexpr LPCTSTR kMaterials =
    _T("C10\\C10;C15\\C15;C20\\C20;C25\\C25;C30\\C30;C35\\C35;C40\\C40;C45\\C45;C50\\C50;")
    _T("C20/P6\\C20/P6;C25/P8\\C25/P8;C30/P8\\C30/P8;C35/P8\\C35/P8;");
// Stands in for an empty material when the dialog opens, so a new component starts with a grade
// selected.
constexpr LPCTSTR kDefaultMaterial = _T("C10");
} // namespace

BEGIN_MESSAGE_MAP(CDialog_Yzb_Com, CDialog)
END_MESSAGE_MAP()

CDialog_Yzb_Com::CDialog_Yzb_Com(CWnd* parent) : CDialog(IDD_DIALOG_YZB_COM, parent) {}

CDialog_Yzb_Com::~CDialog_Yzb_Com() = default;

// Call it before DoModal: the strings are copied into the controls once, in OnInitDialog.
void CDialog_Yzb_Com::SetData(CString caption, CString number, CString name, CString length, CString width,
                              CString height, CString volume, CString material)
{
    m_strCaption = caption;
    m_strNumber = number;
    m_strName = name;
    m_strLength = length;
    m_strWidth = width;
    m_strHeight = height;
    m_strVolume = volume;
    m_strMaterial = material;
}

void CDialog_Yzb_Com::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_EDIT_YZB_WIDTH, m_editWidth);
    DDX_Control(dx, IDC_EDIT_YZB_VOLUME, m_editVolume);
    DDX_Control(dx, IDC_EDIT_YZB_NAME, m_editName);
    DDX_Control(dx, IDC_EDIT_YZB_NUMBER, m_editNumber);
    DDX_Control(dx, IDC_EDIT_YZB_LENGTH, m_editLength);
    DDX_Control(dx, IDC_EDIT_YZB_HEIGHT, m_editHeight);
    DDX_Control(dx, IDC_COMBO_YZB_MATERIAL, m_comboMaterial);
}

BOOL CDialog_Yzb_Com::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_editNumber.SetWindowText(m_strNumber);
    m_editName.SetWindowText(m_strName);
    m_editLength.SetWindowText(m_strLength);
    m_editWidth.SetWindowText(m_strWidth);
    m_editHeight.SetWindowText(m_strHeight);
    m_editVolume.SetWindowText(m_strVolume);
    m_comboMaterial.SetDataList(kMaterials);
    m_comboMaterial.SetValue(m_strMaterial.IsEmpty() ? CString(kDefaultMaterial) : m_strMaterial);
    return TRUE;
}

// Only the number is required; sizes, volume and material are taken as typed.
void CDialog_Yzb_Com::OnOK()
{
    // The strings are overwritten before the number is checked, so a refused OK followed by Cancel
    // leaves typed text in them. They count as a result only after IDOK.
    m_editNumber.GetWindowText(m_strNumber);
    m_editName.GetWindowText(m_strName);
    m_editLength.GetWindowText(m_strLength);
    m_editWidth.GetWindowText(m_strWidth);
    m_editHeight.GetWindowText(m_strHeight);
    m_editVolume.GetWindowText(m_strVolume);
    m_strMaterial = m_comboMaterial.GetValue();
    if (m_strNumber.IsEmpty())
    {
        UIFunction::ZVMessageBox(_T("编号为空!"), _T(""), 0);
        // Leaving without the base call keeps the dialog open with the user's input still in the
        // controls.
        return;
    }
    CDialog::OnOK();
}
