#pragma once
// The person in front of the screen. Headless, every message box and every modal
// dialog goes to the installed agent (the tests' scripted user); with no agent a
// message box takes its default button and a modal dialog ends with IDCANCEL.
#include "WinUser.h"
#include <string>
#include <vector>

namespace Win32
{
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
    // Called when a modal dialog's window is up and its loop runs. The agent acts on
    // the dialog (through its messages) until it ends; returns false when it did not
    // expect the dialog, which then ends with IDCANCEL.
    virtual bool OnModalDialog(HWND dialog) = 0;
};

void SetUserAgent(IUserAgent* agent);
IUserAgent* GetUserAgent();

// Every message box shown since the last clear, with the answer it got.
const std::vector<MessageBoxRecord>& MessageBoxLog();
void ClearMessageBoxLog();
int DefaultMessageBoxResult(UINT type);
} // namespace Win32
