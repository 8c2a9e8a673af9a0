#pragma once
// MFC's run-time class information: GetRuntimeClass, IsKindOf and creation by class.
// CObject is the root; a class takes part with DECLARE_DYNAMIC (or DECLARE_DYNCREATE,
// which adds creation by class) in its declaration and the IMPLEMENT_ form in one source.
#include "Win32/WinDef.h"

class CObject;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // null for a class that cannot be made by class
    CRuntimeClass* (*m_pfnGetBaseClass)();

    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    // The classes known by name, as MFC's class list knows them: a class is made known
    // with Register (once is enough); FromName gives the first of that name, or null.
    static void Register(CRuntimeClass* runtimeClass);
    static CRuntimeClass* FromName(LPCSTR className);
    BOOL IsDerivedFrom(const CRuntimeClass* base) const
    {
        for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
            if (c == base)
                return TRUE;
        return FALSE;
    }
};

#define RUNTIME_CLASS(theClass) (theClass::GetThisClass())

#define DECLARE_DYNAMIC(theClass)                                                                            \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    static CRuntimeClass* _GetBaseClass();                                                                   \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(theClass)                                                                          \
    DECLARE_DYNAMIC(theClass)                                                                                \
    static CObject* CreateObject();

#define ZV_IMPLEMENT_RUNTIMECLASS(theClass, baseGetter, creator)                                             \
    CRuntimeClass* theClass::_GetBaseClass()                                                                 \
    {                                                                                                        \
        return baseGetter;                                                                                   \
    }                                                                                                        \
    CRuntimeClass* theClass::GetThisClass()                                                                  \
    {                                                                                                        \
        static CRuntimeClass rc = {#theClass, (int)sizeof(theClass), creator, &theClass::_GetBaseClass};     \
        return &rc;                                                                                          \
    }                                                                                                        \
    CRuntimeClass* theClass::GetRuntimeClass() const                                                         \
    {                                                                                                        \
        return theClass::GetThisClass();                                                                     \
    }

#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                                               \
    ZV_IMPLEMENT_RUNTIMECLASS(theClass, RUNTIME_CLASS(baseClass), nullptr)
#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                                             \
    CObject* theClass::CreateObject()                                                                        \
    {                                                                                                        \
        return new theClass;                                                                                 \
    }                                                                                                        \
    ZV_IMPLEMENT_RUNTIMECLASS(theClass, RUNTIME_CLASS(baseClass), &theClass::CreateObject)
