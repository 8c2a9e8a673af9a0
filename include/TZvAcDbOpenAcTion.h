#pragma once
// A scoped open of a drawing object that must be a T (an entity class of the
// application): it holds at most one object, from a successful Open to the next Open,
// Close or its end.
#include "CadBase/CZvAcDbOpenAction.h"
#include "MFC/Afx.h"
#include "ObjectARX/AcDb.h"

template <class T> class TZvAcDbOpenAcTion
{
public:
    TZvAcDbOpenAcTion() = default;
    virtual ~TZvAcDbOpenAcTion() { Close(); }
    TZvAcDbOpenAcTion(const TZvAcDbOpenAcTion&) = delete;
    TZvAcDbOpenAcTion& operator=(const TZvAcDbOpenAcTion&) = delete;

    // Closes what it held, then opens the object. The open's status when it fails (out
    // untouched); 46 (eWrongObjectType) with nothing left open when the object is no T.
    // file and line name the caller's place for the log of failed opens.
    Acad::ErrorStatus Open(T*& out, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                           const CString& file, int line)
    {
        m_action.CloseAction();
        AcDbObject* obj = nullptr;
        Acad::ErrorStatus es = m_action.OpenObject(obj, id, mode, openErased, file, line);
        if (es != Acad::eOk)
            return es;
        if (obj->isKindOf(T::desc()))
        {
            out = static_cast<T*>(obj);
            return Acad::eOk;
        }
        m_action.CloseAction();
        return Acad::eWrongObjectType;
    }
    void Close() { m_action.CloseAction(); }

private:
    CZvAcDbOpenAction m_action;
};
