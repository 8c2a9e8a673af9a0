#pragma once
// The module's instance and resource handles, set when the process attaches the module.
#include "Win32/Windows.h"

extern HINSTANCE g_hInstance;       // the module's instance handle
extern HINSTANCE g_hModuleResource; // the resource handle of the module's MFC extension module
// 1 while the failure of an own rebar schematic's copy is shown; 0 after the user asked
// not to see it again, until the module is loaded again.
extern int g_bShowOwnGangJinCopyMsg;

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
