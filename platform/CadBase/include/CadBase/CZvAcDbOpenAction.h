#pragma once
// An open of a drawing object that closes itself: it holds at most one object, the one
// it opened last, and closes it on the next open, on CloseAction or when it ends.
// Failed opens go to the error log with the caller's source position.
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

class CZvAcDbOpenAction
{
public:
    CZvAcDbOpenAction() = default;
    ~CZvAcDbOpenAction();
    CZvAcDbOpenAction(const CZvAcDbOpenAction&) = delete;
    CZvAcDbOpenAction& operator=(const CZvAcDbOpenAction&) = delete;

    // Closes what it held, then opens the object of id. The status of the open; on
    // failure obj is left as it was and the log gets "file(line): ..." with the status.
    Acad::ErrorStatus OpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false, const CString& file = _T(""), int line = 0);
    // Closes the object it holds, if any.
    void CloseAction();
    AcDbObject* GetObject() const { return m_pObject; }

    // Failed opens are logged with this code.
    static const unsigned long kOpenFailedCode = 1000;

private:
    AcDbObject* m_pObject = nullptr;
};
