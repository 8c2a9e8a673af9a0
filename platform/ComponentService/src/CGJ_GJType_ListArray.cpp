/*
 * Names component types for the rebar run: its own abbreviations come first, then those shared
 * with the quantity run, then the display name.
 */
#include "ComponentService/CGJ_GJType_ListArray.h"

#include "ComponentService/CGJType_ListArray.h"
#include "TypeNames.h"

CGJ_GJType_ListArray* CGJ_GJType_ListArray::m_pInstance = nullptr;

CGJ_GJType_ListArray* CGJ_GJType_ListArray::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CGJ_GJType_ListArray;
    return m_pInstance;
}

void CGJ_GJType_ListArray::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CGJ_GJType_ListArray::GetComponentName(int comType, CString& name) const
{
    // The rebar components are drawn with abbreviations of the rebar run's own.
    static const struct
    {
        int comType;
        const wchar_t* name;
    } kRebar[] = {{1201, L"BJ"}, {1206, L"ZDYGJ"}};
    // Searched first, so that 1201 gives "BJ" and not its display name.
    for (const auto& r : kRebar)
        if (r.comType == comType)
        {
            name = r.name;
            return 1;
        }
    // The local string keeps name untouched for an unknown code and serves as the fallback for a
    // type without an abbreviation, such as 103.
    CString display;
    if (!CGJType_ListArray::Instance()->GetComTypeName(comType, display))
        return 0;
    if (!ComponentServiceDetail::NamePrefix(comType, name))
        name = display;
    return 1;
}
