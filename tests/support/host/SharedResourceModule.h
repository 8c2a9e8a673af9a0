#pragma once
// The test stand-in of the shared resource module (the build's file name for it, with
// its own dialog 2000 captioned SharedDialogCaption), loaded in the host as an
// application for a scope.
#include "Win32/Windows.h"

namespace zvtest
{
inline constexpr const wchar_t* SharedDialogCaption = L"类型选择(共享资源)";

class SharedResourceModuleLoaded
{
public:
    SharedResourceModuleLoaded(); // fails the test when it cannot be loaded
    ~SharedResourceModuleLoaded();
    SharedResourceModuleLoaded(const SharedResourceModuleLoaded&) = delete;
    SharedResourceModuleLoaded& operator=(const SharedResourceModuleLoaded&) = delete;
    HINSTANCE Module() const { return m_module; }

private:
    HINSTANCE m_module = nullptr;
};
} // namespace zvtest
