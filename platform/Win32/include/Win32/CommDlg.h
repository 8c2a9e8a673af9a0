#pragma once
// The common file dialogs (GetOpenFileNameW, GetSaveFileNameW). Headless, the user is
// the user agent (Win32/UserAgent.h): it sees what the dialog shows and names a file or
// cancels; every dialog is recorded with its answer.
#include "Win32/WinUser.h"

#include <string>
#include <vector>

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

struct OPENFILENAMEW
{
    DWORD lStructSize = sizeof(OPENFILENAMEW);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    LPCWSTR lpstrFilter = nullptr; // pairs of texts each ended by a NUL, the list by a second
    LPWSTR lpstrCustomFilter = nullptr;
    DWORD nMaxCustFilter = 0;
    DWORD nFilterIndex = 0;
    LPWSTR lpstrFile = nullptr; // in: the initial name; out: the full path chosen
    DWORD nMaxFile = 0;
    LPWSTR lpstrFileTitle = nullptr;
    DWORD nMaxFileTitle = 0;
    LPCWSTR lpstrInitialDir = nullptr;
    LPCWSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;    // where the name begins in lpstrFile
    WORD nFileExtension = 0; // where the extension begins (after the dot); 0 without one
    LPCWSTR lpstrDefExt = nullptr;
    LPARAM lCustData = 0;
    void* lpfnHook = nullptr;
    LPCWSTR lpTemplateName = nullptr;
};
typedef OPENFILENAMEW* LPOPENFILENAMEW;

// TRUE when the user named a file (it is then in lpstrFile); FALSE on cancel, or when the
// path does not fit nMaxFile.
BOOL GetOpenFileNameW(LPOPENFILENAMEW ofn);
BOOL GetSaveFileNameW(LPOPENFILENAMEW ofn);

namespace Win32
{
struct FileDialogRecord
{
    bool open = true; // an open dialog, else a save dialog
    std::wstring title;
    std::wstring filter; // as given, "|" standing for each NUL
    std::wstring initialDir;
    std::wstring defaultExt;
    std::wstring initialName;
    DWORD flags = 0;
    // The answer: the name or path the user typed or picked; empty for cancel. A name
    // without a folder lies in initialDir; one without an extension gets defaultExt.
    std::wstring chosen;
    std::wstring result; // the full path handed back; empty for cancel
};
const std::vector<FileDialogRecord>& FileDialogLog();
void ClearFileDialogLog();
} // namespace Win32
