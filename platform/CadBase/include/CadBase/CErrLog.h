#pragma once
// CadBase's error log: the application's file of internal failures and traces, each
// entry with a numeric code, and the command messages the module hands it.
#include "CommonBase/ZvLogFile.h"

namespace ZvCls
{
namespace oth
{
class CErrLog
{
public:
    static CErrLog* Instance();
    static void Release();
    // Writes text with its code; 1 when the entry was written.
    int PrintErrorMsg(const CString& text, unsigned long code);
    int PrintCmdMsg(const CString& text);
    int PrintCurCmdMsg(const CString& text);
    // What the log holds, oldest first (the file "ErrLog.log" of the log folder).
    std::vector<zvcommon::CLogFile::Entry> Entries() const;
    void Clear();

    // Command messages are logged with these codes.
    static const unsigned long kCmdMsgCode = 9001;
    static const unsigned long kCurCmdMsgCode = 9002;

private:
    CErrLog();
    zvcommon::CLogFile m_file;
    static CErrLog* m_pInstance;
};
} // namespace oth
} // namespace ZvCls
