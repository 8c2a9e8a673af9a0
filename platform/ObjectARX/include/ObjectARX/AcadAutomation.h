#pragma once
// The host's automation interface, as its COM interface offers it to C++ callers:
// the application object and its documents. Objects are reference counted; every
// pointer handed out is AddRef'd and its holder Releases it.
//
// The COM basics it needs (GUID, VARIANT, IUnknown, IDispatch) are declared here as far
// as the interface uses them.
#include "Win32/WinDef.h"

#include <cstdint>

#ifndef ZV_COM_BASICS_DEFINED
#define ZV_COM_BASICS_DEFINED
struct GUID
{
    unsigned int Data1;
    unsigned short Data2;
    unsigned short Data3;
    unsigned char Data4[8];
};
typedef GUID IID;
typedef const IID& REFIID;
inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i])
            return false;
    return true;
}

typedef short VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)
typedef unsigned short VARTYPE;
typedef HRESULT SCODE;
typedef wchar_t* BSTR;
enum VARENUM
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_BSTR = 8,
    VT_ERROR = 10,
    VT_BOOL = 11
};
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union
    {
        long lVal;
        short iVal;
        VARIANT_BOOL boolVal;
        SCODE scode;
        BSTR bstrVal;
    };
    VARIANT() : lVal(0) {}
};
inline void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->lVal = 0;
}

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};
struct IDispatch : IUnknown
{
};
typedef IDispatch* LPDISPATCH;

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
#endif

// {2959C1CC-8577-4EDB-ADDC-6EBBAB147926}
extern const IID IID_IAcadApplication;
extern const IID IID_IAcadDocument;

enum AcActiveSpace
{
    acPaperSpace = 0,
    acModelSpace = 1
};

struct IAcadDocument : IDispatch
{
    // The drawing's path, a new text the caller frees with delete[].
    virtual HRESULT get_FullName(BSTR* name) = 0;
    virtual HRESULT get_ActiveSpace(AcActiveSpace* space) = 0;
    virtual HRESULT put_ActiveSpace(AcActiveSpace space) = 0;
    // Saves the drawing to its file.
    virtual HRESULT Save() = 0;
    // Closes the document. SaveChanges: VT_BOOL, VARIANT_TRUE saves first (a failed save
    // keeps the document open); FileName: VT_BSTR to save under another name, or VT_ERROR
    // DISP_E_PARAMNOTFOUND when not given.
    virtual HRESULT Close(VARIANT SaveChanges, VARIANT FileName) = 0;
};

struct IAcadApplication : IDispatch
{
    // The active document; S_OK with an AddRef'd pointer, or E_FAIL and null when no
    // document is open.
    virtual HRESULT get_ActiveDocument(IAcadDocument** doc) = 0;
};
