#pragma once
// The component types of the quantity-takeoff run with their display names: the family
// headings (multiples of 100) and the types within them. A singleton (Instance /
// Release), UI thread.
#include "MFC/Afx.h"

#include <map>

class CGJType_ListArray
{
public:
    static CGJType_ListArray* Instance();
    static void Release();

    // 1 and the type's display name; 0 and name untouched for a code that names no type.
    int GetComTypeName(int comType, CString& name) const;
    // 1 and the name that new components of the type are numbered after (the drawing's
    // abbreviation, "KZ" for the frame column; the display name for a type without one);
    // 0 and name untouched for a code that names no type.
    int GetComponentName(int comType, CString& name) const;
    // Every entry of the list, family headings included, in list order, as the type code
    // and the display name joined by "|" ("201|框架柱"); the array is emptied first.
    void GetAllComTypeArray(CStringArray& types) const;
    // Appends the types of the code's family (its hundreds), headings left out, in
    // ascending order; nothing for a family the list does not hold.
    void GetFamilyTypes(int comType, CUIntArray& types) const;
    // Appends the family headings of the list (multiples of 100), ascending.
    void GetFamilies(CUIntArray& families) const;

private:
    CGJType_ListArray();
    ~CGJType_ListArray() = default;
    CGJType_ListArray(const CGJType_ListArray&) = delete;
    CGJType_ListArray& operator=(const CGJType_ListArray&) = delete;

    std::map<int, CString> m_mapName;
    static CGJType_ListArray* m_pInstance;
};
