#pragma once
// What the host and the tests set and inspect of the Win32 stand-in; not part of
// the Windows API.
#include "WinBase.h"
#include "WinUser.h"
#include "ZvText.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Win32
{
// Texts with "\" become native paths ("/") at the file-system boundary.
std::string NativePath(const wchar_t* path);
std::string NativePath(const std::wstring& path);
std::wstring FromNative(const std::string& path);

// Local time: the machine's clock unless a fixed time is set.
void SetLocalTimeOverride(std::optional<SYSTEMTIME> time);

// The folder of the running application (what the exe's folder is on Windows).
void SetApplicationFolder(const std::wstring& folder);
std::wstring GetApplicationFolder();

// Modules: a loaded shared library gets its HINSTANCE from any address inside it.
HINSTANCE ModuleFromAddress(const void* address);
std::wstring ModulePath(HINSTANCE module);
void ForgetModule(HINSTANCE module); // when the library is unloaded

// Window bookkeeping that tests read.
int InvalidateCount(HWND hwnd); // how often InvalidateRect reached the window
std::vector<HWND> TopLevelWindows();
void DestroyAllWindows(); // at host shut-down

// Messages waiting in the queue, and delivering them.
size_t PendingMessages();
void ClearMessageQueue();
// The host installs its window-message filters here: a filter that returns true
// swallows a queued message before it is dispatched.
typedef bool (*MessageFilter)(MSG* msg);
void SetMessageFilter(MessageFilter filter);
// Dispatches queued messages and due timers (through the filter) until none is left:
// what a message loop does while the user does nothing and no time passes.
int PumpMessages();

// Lets ms pass on the clock that timers and GetTickCount see, with the loop running:
// each timer fires when it falls due, and what it posts is dispatched before the next.
void AdvanceTimers(DWORD ms);
// The same, stopping at the first moment done() holds; false when ms passed first.
bool AdvanceTimersUntil(const std::function<bool()>& done, DWORD ms);

// Called with a new window's handle before it receives its first message, so that a
// framework can attach its window object (what a CBT hook does on Windows).
typedef void (*CreateHook)(HWND hwnd, void* context);
void SetCreateHook(CreateHook hook, void* context);

// The next registration of a class of this name fails (once); for failure tests.
void InjectRegisterClassFailure(const std::wstring& className);
} // namespace Win32

namespace Win32
{
// A dialog ended by EndDialog, and the result it was given.
bool DialogEnded(HWND dialog, INT_PTR* result);
void ResetDialogEnd(HWND dialog);
} // namespace Win32

namespace Win32
{
// Replaces the window procedure of a system control class (list views, trees, ...).
void RegisterSystemControlClass(const wchar_t* name, WNDPROC proc);
} // namespace Win32

namespace Win32
{
// Forgets every registered class but the system classes, and pending injected
// failures (when the host process would end).
void ResetWindowClasses();
} // namespace Win32
