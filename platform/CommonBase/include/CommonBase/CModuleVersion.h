#pragma once
// Reads the version resource of a module file.
#include "MFC/Afx.h"

#include <map>
#include <string>

class CModuleVersion
{
public:
    // Loads the version block of the module at the path; FALSE when the file has none.
    BOOL GetFileVersionInfo(LPCTSTR modulePath);
    // A value of the string block ("ProductVersion", "FileVersion", ...); empty when absent.
    CString GetValue(LPCTSTR name) const;

private:
    std::map<std::wstring, std::wstring> m_values;
    bool m_loaded = false;
};
