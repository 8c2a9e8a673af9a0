#pragma once
// The host module whose resources hold the template of the floor and graphic-type
// chooser (dialog 2000). Its file name is a setting of the build; the module is looked
// up among those loaded, never loaded from here.
#include "Win32/Windows.h"

extern const LPCTSTR SharedResourceModule;

// Makes the shared module's resources current for a scope and puts back the handle that
// was current before, however the scope is left. Without the module loaded the handle is
// left as it is, so that the template is found by the usual search.
class CSharedResourceScope
{
public:
    CSharedResourceScope();
    ~CSharedResourceScope();
    CSharedResourceScope(const CSharedResourceScope&) = delete;
    CSharedResourceScope& operator=(const CSharedResourceScope&) = delete;

private:
    HINSTANCE m_hPrevious;
    bool m_bSet;
};
