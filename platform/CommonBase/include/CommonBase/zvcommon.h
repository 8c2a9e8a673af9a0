#pragma once
// CommonBase's zvcommon helpers: number texts, whole-file texts and the module tracker.
#include "MFC/Afx.h"

#include <vector>

namespace zvcommon
{
// Decimal texts of numbers.
CString CStr(int value);
CString CStr(unsigned int value);
CString CStr(long long value);
CString CStr(double value);

// Whole-file text in UTF-8 (unless a byte-order mark says otherwise); the save replaces the file
// whole, or leaves it as it was. 1 on success.
int GetFileContent(const CString& path, CString& text);
int SaveFileContent(const CString& path, const CString& text);

// A scoped object that brackets a step of a module's life (load, unload, detach) so
// that the application can tell which module was doing what when something failed.
class CModuleTracker
{
public:
    struct Record
    {
        CString modulePath;
        unsigned long code;
        bool end; // false when the step began, true when it ended
    };
    CModuleTracker(HINSTANCE module, unsigned long code);
    ~CModuleTracker();
    CModuleTracker(const CModuleTracker&) = delete;
    CModuleTracker& operator=(const CModuleTracker&) = delete;
    static std::vector<Record> Records();
    static void ClearRecords();

private:
    CString m_path;
    unsigned long m_code;
};
} // namespace zvcommon
