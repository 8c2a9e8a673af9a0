/*
 * Answers the open and save file dialogs without showing a window. Both entry points go through
 * RunFileDialog, which copies the request into a record, lets the user agent choose a path,
 * completes that path and writes it back into the caller's structure. Each request that comes with
 * a structure ends in one log, refused ones included, and the accessors at the end hand that log
 * out and clear it.
 */
#include "Win32/CommDlg.h"
#include "Win32/UserAgent.h"

#include <cwchar>

namespace
{
std::vector<Win32::FileDialogRecord>& Log()
{
    static std::vector<Win32::FileDialogRecord> log;
    return log;
}

// "a\0b\0\0" as "a|b|".
std::wstring FilterText(LPCWSTR filter)
{
    std::wstring text;
    if (!filter)
        return text;
    for (const wchar_t* p = filter; *p; p += std::wcslen(p) + 1)
        text += std::wstring(p) + L"|";
    return text;
}

BOOL RunFileDialog(LPOPENFILENAMEW ofn, bool open)
{
    if (!ofn)
        return FALSE;
    Win32::FileDialogRecord rec;
    rec.open = open;
    rec.title = ofn->lpstrTitle ? ofn->lpstrTitle : L"";
    rec.filter = FilterText(ofn->lpstrFilter);
    rec.initialDir = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : L"";
    rec.defaultExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : L"";
    rec.initialName = ofn->lpstrFile ? ofn->lpstrFile : L"";
    rec.flags = ofn->Flags;
    Win32::IUserAgent* agent = Win32::GetUserAgent();
    if (agent && agent->OnFileDialog(rec) && !rec.chosen.empty())
    {
        std::wstring path = rec.chosen;
        const size_t sep = path.find_last_of(L"\\/");
        // A bare name is put in the initial folder: plan.dwg with C:\work gives C:\work\plan.dwg.
        if (sep == std::wstring::npos && !rec.initialDir.empty())
            path = rec.initialDir + L"\\" + path;
        const size_t nameAt =
            path.find_last_of(L"\\/") == std::wstring::npos ? 0 : path.find_last_of(L"\\/") + 1;
        // A dot before nameAt belongs to a folder, so v1.2\plan still gets the default extension.
        size_t dot = path.find_last_of(L'.');
        if ((dot == std::wstring::npos || dot < nameAt) && !rec.defaultExt.empty())
        {
            path += L"." + rec.defaultExt;
            dot = path.find_last_of(L'.');
        }
        // The strict comparison leaves room for the terminator. A path that does not fit leaves
        // rec.result empty, so the call answers FALSE.
        if (ofn->lpstrFile && path.size() < ofn->nMaxFile)
        {
            std::wmemcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
            ofn->nFileOffset = (WORD)nameAt;
            ofn->nFileExtension = dot != std::wstring::npos && dot >= nameAt ? (WORD)(dot + 1) : 0;
            rec.result = path;
        }
    }
    Log().push_back(rec);
    return rec.result.empty() ? FALSE : TRUE;
}
} // namespace

BOOL GetOpenFileNameW(LPOPENFILENAMEW ofn)
{
    return RunFileDialog(ofn, true);
}

BOOL GetSaveFileNameW(LPOPENFILENAMEW ofn)
{
    return RunFileDialog(ofn, false);
}

namespace Win32
{
const std::vector<FileDialogRecord>& FileDialogLog()
{
    return Log();
}
void ClearFileDialogLog()
{
    Log().clear();
}
} // namespace Win32
