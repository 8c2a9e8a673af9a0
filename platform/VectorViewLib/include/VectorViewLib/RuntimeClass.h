/*
 * Gives each class one static record holding its name, size, creator and a way to its base class's
 * record, so that code can ask an object for its class and test descent at run time. The declaring
 * macros go inside the class body and the matching implementing macros in one source file. A call
 * of IsKindOf goes through the virtual GetRuntimeClass to the record of the object's real class,
 * and IsDerivedFrom then walks from there towards the root. Records are compared by address, which
 * works because each class has a single one.
 */
#pragma once
// MFC's run-time class information, for the classes of the schematic view and its
// drawables: GetRuntimeClass, IsKindOf and creation by class. The MFC stand-in has no
// CRuntimeClass of its own; this is the same model, kept to what these classes use.
#include "MFC/Afx.h"

// The implementing macro fills this struct with a brace list, so the order of the four fields must
// match the order of the values there.
struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    CObject* (*m_pfnCreateObject)(); // null for a class that cannot be made by class
    // A function rather than a stored pointer, so the base's record is fetched only when asked for
    // and no start-up order between source files matters. It may answer null, which ends the
    // chain.
    CRuntimeClass* (*m_pfnGetBaseClass)();

    // The creators made by IMPLEMENT_DYNCREATE use new, so the caller owns the object that comes
    // back.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    BOOL IsDerivedFrom(const CRuntimeClass* base) const
    {
        // The walk starts at the class itself, so a class counts as derived from itself. Asked
        // whether CArc derives from CCircle, the first step compares CArc, the second finds
        // CCircle and answers TRUE. A null argument matches nothing, since the loop stops before
        // comparing null.
        for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
            if (c == base)
                return TRUE;
        return FALSE;
    }
};

// A class without a declaring macro of its own would inherit its base's GetThisClass and yield the
// base's record.
#define RUNTIME_CLASS(theClass) (theClass::GetThisClass())

// The root of a hierarchy declares the virtual itself; ZV_DECLARE_DYNAMIC is for the
// classes below it.
#define ZV_DECLARE_DYNAMIC_ROOT(theClass)                                                                    \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    static CRuntimeClass* _GetBaseClass();                                                                   \
    virtual CRuntimeClass* GetRuntimeClass() const;                                                          \
    BOOL IsKindOf(const CRuntimeClass* c) const                                                              \
    {                                                                                                        \
        return GetRuntimeClass()->IsDerivedFrom(c);                                                          \
    }

// The override needs a base that already declares GetRuntimeClass as virtual. The macro leaves the
// access at public, so members after it need their own access specifier.
#define DECLARE_DYNAMIC(theClass)                                                                            \
public:                                                                                                      \
    static CRuntimeClass* GetThisClass();                                                                    \
    static CRuntimeClass* _GetBaseClass();                                                                   \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(theClass)                                                                          \
    DECLARE_DYNAMIC(theClass)                                                                                \
    static CObject* CreateObject();

// The record is a local static, built on the first call. The baseGetter expression is evaluated
// inside _GetBaseClass at each call, not when the record is built.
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

// A root class's base getter answers null.
#define ZV_IMPLEMENT_DYNAMIC_ROOT(theClass) ZV_IMPLEMENT_RUNTIMECLASS(theClass, nullptr, nullptr)
// The null creator makes CreateObject answer null, so this form also suits a class that cannot be
// instantiated.
#define IMPLEMENT_DYNAMIC(theClass, baseClass)                                                               \
    ZV_IMPLEMENT_RUNTIMECLASS(theClass, RUNTIME_CLASS(baseClass), nullptr)
// The class needs a default constructor, because the creator passes no arguments.
#define IMPLEMENT_DYNCREATE(theClass, baseClass)                                                             \
    CObject* theClass::CreateObject()                                                                        \
    {                                                                                                        \
        return new theClass;                                                                                 \
    }                                                                                                        \
    ZV_IMPLEMENT_RUNTIMECLASS(theClass, RUNTIME_CLASS(baseClass), &theClass::CreateObject)
