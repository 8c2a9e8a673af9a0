#pragma once
// The person in front of the screen. Headless, every message box and every modal
// dialog goes to the installed agent (the tests' scripted user); with no agent a
// message box takes its default button and a modal dialog ends with IDCANCEL.
#include "WinUser.h"
#include <string>
#include <vector>

namespace Win32
{
struct FileDialogRecord; // Win32/CommDlg.h

struct MessageBoxRecord
{
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
    int result = 0;
};

class IUserAgent
{
public:
    virtual ~IUserAgent() = default;
    // Returns the button chosen (IDOK, IDYES, ...).
    virtual int OnMessageBox(const MessageBoxRecord& box) = 0;
    // The user's turn in a modal dialog's loop: the dialog is up and what was queued
    // has been dispatched. The agent acts on it as a user would, by posting the input
    // a click or a key makes; after each step it lets the loop dispatch what the step
    // caused (PumpMessages), and it lets time pass for timers (AdvanceTimers). A dialog
    // still open when the agent returns ends with the Escape key. Returns false when
    // the agent did not expect the dialog.
    virtual bool OnModalDialog(HWND dialog) = 0;
    // A common file dialog is up (Win32/CommDlg.h): the agent puts the name the user
    // gives into dialog.chosen and returns true, or returns false to cancel. An agent that
    // does not answer it cancels it.
    virtual bool OnFileDialog(FileDialogRecord& dialog) { return (void)dialog, false; }
};

void SetUserAgent(IUserAgent* agent);
IUserAgent* GetUserAgent();

// Every message box shown since the last clear, with the answer it got.
const std::vector<MessageBoxRecord>& MessageBoxLog();
void ClearMessageBoxLog();
int DefaultMessageBoxResult(UINT type);
} // namespace Win32
