/*
 * Sends trace entries to one log file object, created on first use and shared by writing, reading
 * and clearing; an entry without a style gets ErrorStyle_None.
 */
#include "DialogKernel/ZVERROR.h"

namespace ZVERROR
{
namespace
{
const zvcommon::CLogFile& File()
{
    static zvcommon::CLogFile file(_T("DialogKernel.log"));
    return file;
}
} // namespace

int PrintInfo(const CString& text, unsigned long code)
{
    return File().Write(text, code, ErrorStyle_None);
}
int PrintInfo(const CString& text, unsigned long code, ErrorStyle style)
{
    return File().Write(text, code, style);
}
std::vector<zvcommon::CLogFile::Entry> Entries()
{
    return File().Read();
}
void Clear()
{
    File().Clear();
}
} // namespace ZVERROR
