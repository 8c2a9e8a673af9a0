#pragma once
// How every launcher of the module puts its question: the module's resources are made
// current on the host's document manager (so that the dialog's template is found in the
// module), the dialog is built on the launcher's stack with no parent, preset, and run
// modally; only after OK are the results copied out. However the launcher is left, by
// its return or by an exception from the dialog, the dialog is destroyed first and the
// resource handle popped after it: the members below are made and unmade in that order.
//
//     TModalLauncher<CDialog_X> launcher;
//     CDialog_X& dlg = launcher.Dialog();
//     dlg.m_strTitle = title;                 // presets
//     if (!launcher.Run())
//         return 0;                           // cancelled: no output touched
//     out.RemoveAll(); out.Append(dlg.m_arr); // copy-out
//     return 1;
#include "ModuleGlobals.h"

#include "MFC/Afx.h"

#include <utility>

template <class TDialog> class TModalLauncher
{
public:
    // The dialog's constructor arguments after the parent, which is always none.
    template <class... Args>
    explicit TModalLauncher(Args&&... args) : m_resources(), m_dialog(nullptr, std::forward<Args>(args)...)
    {
    }
    TModalLauncher(const TModalLauncher&) = delete;
    TModalLauncher& operator=(const TModalLauncher&) = delete;

    TDialog& Dialog() { return m_dialog; }
    // Runs the dialog modally: 1 when it ended with OK; 0 for Cancel, the close box or a
    // dialog that could not be shown.
    int Run() { return m_dialog.DoModal() == IDOK ? 1 : 0; }

private:
    CModuleResourceScope m_resources;
    TDialog m_dialog;
};
