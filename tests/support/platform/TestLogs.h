#pragma once
// What the application's two logs hold, read back for assertions: DialogKernel's trace log
// (ZVERROR::PrintInfo) and CadBase's error log (sendErrorMsg, PrintCADError and kin).
// Inline, so that the harness links neither library for the tests that read no log.
#include "CadBase/CErrLog.h"
#include "CommonBase/ZvLogFile.h"
#include "DialogKernel/ZVERROR.h"

#include <optional>
#include <string>
#include <vector>

namespace zvtest
{
using LogEntries = std::vector<zvcommon::CLogFile::Entry>;

// An entry with exactly this text and code (and style, when one is given).
inline bool HasEntry(const LogEntries& entries, const CString& text, unsigned long code,
                     std::optional<int> style = std::nullopt)
{
    for (const auto& e : entries)
        if (e.text == text && e.code == code && (!style || e.style == *style))
            return true;
    return false;
}

// The texts of the entries with this code, in their order.
inline std::vector<std::wstring> TextsWithCode(const LogEntries& entries, unsigned long code)
{
    std::vector<std::wstring> out;
    for (const auto& e : entries)
        if (e.code == code)
            out.push_back(e.text.GetString());
    return out;
}

// The trace log; traces of the floor documents carry code 1001.
inline bool Traced(const CString& text, unsigned long code = 1001, std::optional<int> style = std::nullopt)
{
    return HasEntry(ZVERROR::Entries(), text, code, style);
}

// The error log.
inline bool Logged(const CString& text, unsigned long code)
{
    return HasEntry(ZvCls::oth::CErrLog::Instance()->Entries(), text, code);
}
inline std::vector<std::wstring> LoggedTexts(unsigned long code)
{
    return TextsWithCode(ZvCls::oth::CErrLog::Instance()->Entries(), code);
}
} // namespace zvtest
