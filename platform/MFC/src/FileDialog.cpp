/*
 * Wraps the Win32 open and save dialogs. The constructor fills m_ofn with pointers into the
 * object's own buffers, DoModal lets the system dialog write the chosen path there, and the
 * getters cut their parts out of it.
 */
#include "MFC/FileDialog.h"

#include <cwchar>

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : m_bOpenFileDialog(openFileDialog), m_strDefExt(defExt ? defExt : _T("")), m_file(MAX_PATH * 4, L'\0')
{
    if (filter)
    {
        // MFC's "|" separators become the NULs the dialog reads; "||" ends the list.
        for (const wchar_t* p = filter; *p; ++p)
            m_filter.push_back(*p == L'|' ? L'\0' : *p);
        // Ends the list even when the filter lacks its closing "||": "Text|*.txt" becomes Text,
        // NUL, *.txt, NUL, NUL.
        m_filter.push_back(L'\0');
        m_filter.push_back(L'\0');
    }
    // The last element is left out of the copy and stays zero, so a long name is cut but still
    // terminated.
    if (fileName)
        std::wcsncpy(m_file.data(), fileName, m_file.size() - 1);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    // Taken only once m_filter is complete, since push_back may move its storage.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrFile = m_file.data();
    m_ofn.nMaxFile = (DWORD)m_file.size();
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString();
}

INT_PTR CFileDialog::DoModal()
{
    const BOOL ok = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    // A dialog that fails to open also gives IDCANCEL.
    return ok ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : L"");
}

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    // The offsets index the full path: for "C:\dir\plan.dwg" the name starts at 7 and the
    // extension at 12.
    return path.Mid(m_ofn.nFileOffset);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const
{
    return m_ofn.nFileExtension ? GetPathName().Mid(m_ofn.nFileExtension) : CString();
}
