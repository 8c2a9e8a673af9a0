#pragma once
// The module's instance and resource handles, set when the process attaches the module.
#include "Win32/Windows.h"

extern HINSTANCE g_hInstance;       // the module's instance handle
extern HINSTANCE g_hModuleResource; // the resource handle of the module's MFC extension module

// Makes the module's resources current on the host's document manager for a scope.
class CModuleResourceScope
{
public:
    CModuleResourceScope();
    ~CModuleResourceScope();
    CModuleResourceScope(const CModuleResourceScope&) = delete;
    CModuleResourceScope& operator=(const CModuleResourceScope&) = delete;

private:
    bool m_pushed;
};
