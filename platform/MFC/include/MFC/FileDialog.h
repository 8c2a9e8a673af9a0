#pragma once
// CFileDialog: the common open and save dialogs (Win32/CommDlg.h) with MFC's filter form
// ("text|pattern|...||") and the parts of the chosen path.
#include "MFC/Wnd.h"
#include "Win32/CommDlg.h"

#include <vector>

class CFileDialog
{
public:
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                         CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK when the user named a file, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    CString GetPathName() const;  // the full path
    CString GetFileName() const;  // the name with its extension
    CString GetFileTitle() const; // the name without its extension
    CString GetFileExt() const;   // the extension without the dot

    OPENFILENAMEW m_ofn;

private:
    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_file;
};
