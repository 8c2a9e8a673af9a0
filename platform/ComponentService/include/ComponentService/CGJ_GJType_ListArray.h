#pragma once
// The component types of the rebar run with their naming: the quantity run's types and
// the rebar components (family 12), which the rebar run names by abbreviations of its
// own. A singleton (Instance / Release), UI thread.
#include "MFC/Afx.h"

class CGJ_GJType_ListArray
{
public:
    static CGJ_GJType_ListArray* Instance();
    static void Release();

    // 1 and the name that new components of the type are numbered after in the rebar run;
    // 0 and name untouched for a code that names no type.
    int GetComponentName(int comType, CString& name) const;

private:
    CGJ_GJType_ListArray() = default;
    ~CGJ_GJType_ListArray() = default;
    CGJ_GJType_ListArray(const CGJ_GJType_ListArray&) = delete;
    CGJ_GJType_ListArray& operator=(const CGJ_GJType_ListArray&) = delete;

    static CGJ_GJType_ListArray* m_pInstance;
};
