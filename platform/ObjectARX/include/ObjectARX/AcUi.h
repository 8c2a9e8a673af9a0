#pragma once
// The host's MFC extension support: the extension-module record of an ObjectARX
// application and the UI library start-up.
#include "MFC/Module.h"

class CAcExtensionModule
{
public:
    CAcExtensionModule() = default;
    BOOL Attached() const { return m_bAttached; }
    HINSTANCE DefaultResourceInstance() const { return m_hDefaultResource; }
    HINSTANCE ModuleResourceInstance() const { return m_hModuleResource; }
    AFX_EXTENSION_MODULE& ModuleRecord() { return m_module; }
    // When not yet attached: AfxInitExtensionModule, and on success remembers MFC's
    // current resource handle and the instance and puts the module on MFC's resource
    // chain. Returns the attached flag.
    BOOL AttachInstance(HINSTANCE instance);
    void DetachInstance();

private:
    BOOL m_bAttached = FALSE;
    HINSTANCE m_hDefaultResource = nullptr;
    HINSTANCE m_hModuleResource = nullptr;
    AFX_EXTENSION_MODULE m_module;
};

// Starts the host's UI library for the calling module.
void InitAcUiDLL();
int AcUiInitCount(); // how often InitAcUiDLL ran; for tests
