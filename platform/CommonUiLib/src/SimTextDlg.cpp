// The text dialog of the library, on the template of the library's own resource script
// (libCommonUiLib.rc beside the library).
#include "CommonUiLib/UIFunction_Dlg.h"

#include "Win32/Platform.h"

namespace
{
constexpr UINT IDD_SIMTEXT = 100;
constexpr int IDC_EDIT_SIMTEXT = 1001;

class CDialog_SimText : public CDialog
{
public:
    CDialog_SimText(const CString& caption, const CString& text)
        : CDialog(IDD_SIMTEXT, nullptr), m_strCaption(caption), m_strText(text)
    {
    }
    CString m_strCaption;
    CString m_strText;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(m_strCaption);
        SetDlgItemText(IDC_EDIT_SIMTEXT, m_strText);
        return TRUE;
    }
    void OnOK() override
    {
        GetDlgItemText(IDC_EDIT_SIMTEXT, m_strText);
        CDialog::OnOK();
    }
};

// The library's resources current for a scope.
class CLibraryResources
{
public:
    CLibraryResources() : m_previous(AfxGetResourceHandle())
    {
        AfxSetResourceHandle(
            Win32::ModuleFromAddress(reinterpret_cast<const void*>(&UIFunction::GetSimTextDlg)));
    }
    ~CLibraryResources() { AfxSetResourceHandle(m_previous); }

private:
    HINSTANCE m_previous;
};
} // namespace

namespace UIFunction
{
int GetSimTextDlg(CString& text, const CString& caption)
{
    CLibraryResources resources;
    CDialog_SimText dlg(caption, text);
    if (dlg.DoModal() != IDOK)
        return IDCANCEL;
    text = dlg.m_strText;
    return IDOK;
}
} // namespace UIFunction
