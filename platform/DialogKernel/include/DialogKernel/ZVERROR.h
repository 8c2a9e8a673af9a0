#pragma once
// DialogKernel's trace log ("DialogKernel.log" of the log folder).
#include "CommonBase/ZvLogFile.h"

namespace ZVERROR
{
enum ErrorStyle
{
    ErrorStyle_None = 0,
    ErrorStyle_Begin = 1, // opens a bracketed run of entries
    ErrorStyle_End = 2    // closes it
};

int PrintInfo(const CString& text, unsigned long code);
int PrintInfo(const CString& text, unsigned long code, ErrorStyle style);
std::vector<zvcommon::CLogFile::Entry> Entries();
void Clear();
} // namespace ZVERROR
