/*
 * Keeps messages in ErrLog.log through one object made on first use; the print methods differ just
 * in the code stored beside the text, by which entries read back can be told apart.
 */
#include "CadBase/CErrLog.h"

namespace ZvCls
{
namespace oth
{
CErrLog* CErrLog::m_pInstance = nullptr;

CErrLog::CErrLog() : m_file(_T("ErrLog.log")) {}

CErrLog* CErrLog::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CErrLog;
    return m_pInstance;
}

void CErrLog::Release()
{
    delete m_pInstance;
    // The reset lets the next Instance() build a new object instead of handing out the deleted
    // one.
    m_pInstance = nullptr;
}

int CErrLog::PrintErrorMsg(const CString& text, unsigned long code)
{
    return m_file.Write(text, code);
}
int CErrLog::PrintCmdMsg(const CString& text)
{
    return m_file.Write(text, kCmdMsgCode);
}
int CErrLog::PrintCurCmdMsg(const CString& text)
{
    return m_file.Write(text, kCurCmdMsgCode);
}
std::vector<zvcommon::CLogFile::Entry> CErrLog::Entries() const
{
    return m_file.Read();
}
void CErrLog::Clear()
{
    m_file.Clear();
}
} // namespace oth
} // namespace ZvCls
