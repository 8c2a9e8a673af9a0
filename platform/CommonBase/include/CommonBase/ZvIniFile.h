#pragma once
// Typed reads and writes of ini files over the profile functions.
#include "MFC/Afx.h"

namespace ZvFile
{
class CIniFile
{
public:
    CIniFile() = default;
    explicit CIniFile(const CString& path) : m_strPath(path) {}
    void SetPath(const CString& path) { m_strPath = path; }
    CString GetPath() const { return m_strPath; }

    CString GetValueS(const CString& section, const CString& key, const CString& def = _T("")) const;
    int GetValueI(const CString& section, const CString& key, int def = 0) const;
    double GetValueD(const CString& section, const CString& key, double def = 0.0) const;
    // "1", "true", "yes" (any case) are true, "0", "false", "no" false; anything else the default.
    bool GetValueB(const CString& section, const CString& key, bool def = false) const;
    BOOL SetValueS(const CString& section, const CString& key, const CString& value) const;
    BOOL SetValueI(const CString& section, const CString& key, int value) const;
    BOOL SetValueB(const CString& section, const CString& key, bool value) const;
    BOOL HasKey(const CString& section, const CString& key) const;

private:
    CString m_strPath;
};
} // namespace ZvFile
