#pragma once
// The module's modeless dialogs, held until their next show or the module's unload.
class CDlg_ChangeGJColor;
class CDlgCheck;

extern CDlg_ChangeGJColor* g_pChangeGjColorDlg; // the component-colour dialog, null when none
extern CDlgCheck* g_pCheckDlg;                  // the back-lookup dialog, null when none

// Destroys the back-lookup dialog's window, deletes it and clears the pointer.
void DestroyCheckDlg();
