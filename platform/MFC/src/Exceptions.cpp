/*
 * Turns exceptions into message text and raises them as pointers, so handlers must catch them by
 * pointer. ReportError gets its text from GetErrorMessage, whose versions here fill the caller's
 * buffer through CopyMessage. The AfxThrow functions do not return: two throw the address of a
 * static object, the others an object made with new.
 */
#include "MFC/Exceptions.h"
#include "MFC/Module.h"

#include <algorithm>

namespace
{
BOOL CopyMessage(const CString& text, LPTSTR buffer, UINT maxChars)
{
    if (!buffer || maxChars == 0)
        return FALSE;
    // One place is kept for the terminator. Longer text is cut and still counts as success: with
    // maxChars 4, "error" becomes "err".
    UINT n = std::min<UINT>((UINT)text.GetLength(), maxChars - 1);
    std::wmemcpy(buffer, text.GetString(), n);
    buffer[n] = 0;
    return TRUE;
}
} // namespace

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT*) const
{
    return CopyMessage(GetKind(), buffer, maxChars);
}

int CException::ReportError(UINT type, UINT)
{
    wchar_t text[512];
    GetErrorMessage(text, 512);
    return AfxMessageBox(text, type);
}

BOOL CFileException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT*) const
{
    CString t;
    t.Format(_T("file error %d (%ld): %s"), m_cause, (long)m_lOsError, m_strFileName.GetString());
    return CopyMessage(t, buffer, maxChars);
}

BOOL COleDispatchException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT*) const
{
    return CopyMessage(m_strDescription, buffer, maxChars);
}

void AfxThrowResourceException()
{
    static CResourceException simple(FALSE);
    throw &simple;
}
void AfxThrowMemoryException()
{
    // Being static, the object needs no new heap block at the moment memory has run out.
    static CMemoryException simple(FALSE);
    throw &simple;
}
void AfxThrowUserException()
{
    throw new CUserException;
}
void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}
void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}
void AfxThrowOleDispatchException(WORD code, LPCTSTR description, UINT helpId)
{
    throw new COleDispatchException(description, helpId, code);
}
