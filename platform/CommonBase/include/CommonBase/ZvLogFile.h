#pragma once
// The application's log files: one line per entry, "time<TAB>code<TAB>style<TAB>text",
// UTF-8, in the application's log folder ("<application folder>\Log"). Readable back by
// the tools (and the tests) through Read.
#include "MFC/Afx.h"

#include <vector>

namespace zvcommon
{
class CLogFile
{
public:
    struct Entry
    {
        CString time;
        unsigned long code = 0;
        int style = 0;
        CString text;
    };
    explicit CLogFile(const CString& fileName); // a file name inside the log folder
    // Appends an entry; 1 when written, 0 when there is no log folder or it cannot be written.
    int Write(const CString& text, unsigned long code, int style = 0) const;
    std::vector<Entry> Read() const;
    CString GetPath() const; // empty when the application folder is unknown
    void Clear() const;

private:
    CString m_fileName;
};
} // namespace zvcommon
