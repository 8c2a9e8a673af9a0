/*
 * Defines a family of exceptions that code throws through the AfxThrow functions and catches as
 * pointers to CException or a derived class. A handler reads the message or the kind and then ends
 * with Delete(), which frees the object or not according to the flag set at construction. File and
 * automation exceptions also carry their own details in public members.
 */
#pragma once
// MFC's exception classes. As in MFC they are thrown by pointer; the resource and
// memory exceptions are static objects that Delete() leaves alone.
#include "MFC/CString.h"

class CException
{
public:
    // Leave autoDelete TRUE only for an object made with new; one with static or automatic storage
    // needs FALSE if Delete() may be called on it.
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
    // Virtual because Delete() destroys through the base class, and derived classes hold CString
    // members that must be released.
    virtual ~CException() = default;
    void Delete()
    {
        // The object may be gone after this, so copy what is needed from it before the call and
        // call it once.
        if (m_bAutoDelete)
            delete this;
    }
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
    // Lets a handler holding a CException* learn the class name; a derived class without its own
    // override reports its parent's.
    virtual CString GetKind() const { return _T("CException"); }
    virtual int ReportError(UINT type = 0x30, UINT messageId = 0);

protected:
    BOOL m_bAutoDelete;
};

class CMemoryException : public CException
{
public:
    using CException::CException;
    CString GetKind() const override { return _T("CMemoryException"); }
};

class CResourceException : public CException
{
public:
    using CException::CException;
    CString GetKind() const override { return _T("CResourceException"); }
};

class CUserException : public CException
{
public:
    using CException::CException;
    CString GetKind() const override { return _T("CUserException"); }
};

class CNotSupportedException : public CException
{
public:
    using CException::CException;
    CString GetKind() const override { return _T("CNotSupportedException"); }
};

class CInvalidArgException : public CException
{
public:
    using CException::CException;
    CString GetKind() const override { return _T("CInvalidArgException"); }
};

class CFileException : public CException
{
public:
    // MFC's own cause numbers, counted up from 0: fileNotFound is 2 and endOfFile 14. They aren't
    // system error codes, which go in m_lOsError, and inserting a name would shift those after it.
    enum
    {
        none = 0,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };
    // Passes no flag to the base, so autoDelete is TRUE; a local one, such as the error argument
    // of CFile::Open, must not be given to Delete(). A null fileName becomes an empty string.
    CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }
    CString GetKind() const override { return _T("CFileException"); }
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Automation errors reported by a dispatch interface.
class COleDispatchException : public CException
{
public:
    // Mind the order: here the description comes first and the code last, while
    // AfxThrowOleDispatchException takes the code first.
    COleDispatchException(LPCTSTR description, UINT helpId, WORD code)
        : m_wCode(code), m_strDescription(description), m_dwHelpContext(helpId)
    {
    }
    CString GetKind() const override { return _T("COleDispatchException"); }
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const override;
    WORD m_wCode;
    CString m_strDescription;
    DWORD m_dwHelpContext;
    long m_scError = 0;
};

// These never return, so a caller needs no return statement after them and code placed there isn't
// reached.
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowInvalidArgException();
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowOleDispatchException(WORD code, LPCTSTR description, UINT helpId = 0);
