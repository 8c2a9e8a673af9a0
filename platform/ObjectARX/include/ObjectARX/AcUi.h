#pragma once
// The host's MFC extension support: the extension-module record of an ObjectARX
// application and the UI library start-up.
#include "MFC/Dialog.h"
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

// Sent by the host to a modeless window to ask whether it keeps the focus; a nonzero
// answer keeps it.
#define WM_ACAD_KEEPFOCUS (WM_USER + 0x6D01)

// The host's dialog classes: MFC dialogs that may carry their own resource instance.
// CAdUiBaseDialog is the root of them; its PreTranslateMessage is the dialog manager's
// key handling.
class CAdUiBaseDialog : public CDialog
{
    DECLARE_DYNAMIC(CAdUiBaseDialog)
public:
    explicit CAdUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resource = nullptr)
        : CDialog(templateId, parent), m_hDialogResource(resource)
    {
    }
    INT_PTR DoModal() override;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // The dialog steps aside for work in the editor: it is hidden until the command is
    // completed (shown again when restore is set) or cancelled (shown again).
    void BeginEditorCommand();
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    void CancelEditorCommand();
    // Editor commands begun and not yet completed or cancelled.
    int EditorCommandDepth() const { return m_nEditorCommands; }

protected:
    HINSTANCE m_hDialogResource;
    int m_nEditorCommands = 0;
};

class CAdUiDialog : public CAdUiBaseDialog
{
    DECLARE_DYNAMIC(CAdUiDialog)
public:
    explicit CAdUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resource = nullptr)
        : CAdUiBaseDialog(templateId, parent, resource)
    {
    }
};

class CAcUiDialog : public CAdUiDialog
{
    DECLARE_DYNAMIC(CAcUiDialog)
public:
    explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resource = nullptr)
        : CAdUiDialog(templateId, parent, resource)
    {
    }
};
