/*
 * Turns the module name given by the build into a wide string and, while a scope object lives,
 * points MFC's resource lookup at that module if the process has it loaded.
 */
#include "SharedResourceModule.h"

#include "MFC/Afx.h"

#ifndef ZV_SHARED_RESOURCE_MODULE
#error "the build names the shared resource module (ZV_SHARED_RESOURCE_MODULE)"
#endif

#define ZV_WIDEN2(text) L##text
// The extra step expands the argument first; pasting L directly would join it to the macro's name.
#define ZV_WIDEN(text) ZV_WIDEN2(text)

const LPCTSTR SharedResourceModule = ZV_WIDEN(ZV_SHARED_RESOURCE_MODULE);

CSharedResourceScope::CSharedResourceScope() : m_hPrevious(AfxGetResourceHandle()), m_bSet(false)
{
    if (HMODULE shared = ::GetModuleHandleW(SharedResourceModule))
    {
        AfxSetResourceHandle(shared);
        m_bSet = true;
    }
}

CSharedResourceScope::~CSharedResourceScope()
{
    if (m_bSet)
        AfxSetResourceHandle(m_hPrevious);
}
