// The scripted user in the common file dialogs and the host's colour dialog.
#include "ScriptedUser.h"

#include <gtest/gtest.h>

namespace zvtest
{
ScriptedUser& ScriptedUser::ExpectFileDialog(const std::wstring& name)
{
    // The fixed name becomes an action that ignores the dialog. An empty name acts as Cancel.
    return ExpectFileDialog([name](const Win32::FileDialogRecord&) { return name; });
}

ScriptedUser& ScriptedUser::ExpectFileDialog(FileAction action)
{
    Expectation e;
    e.isFileDialog = true;
    e.fileAction = std::move(action);
    m_expected.push_back(e);
    return *this;
}

ScriptedUser& ScriptedUser::ExpectColorDialog(const ArxHost::ColorDialogReply& reply)
{
    return ExpectColorDialog([reply](const ArxHost::ColorDialogRecord&) { return reply; });
}

ScriptedUser& ScriptedUser::ExpectColorDialog(ColorAction action)
{
    Expectation e;
    e.isColorDialog = true;
    e.colorAction = std::move(action);
    m_expected.push_back(e);
    return *this;
}

bool ScriptedUser::OnFileDialog(Win32::FileDialogRecord& dialog)
{
    // Recorded before the check against the script, so an unexpected dialog is listed too, with
    // its answer left at 0.
    m_shown.push_back(
        ShownRecord{ShownRecord::FileDialog, dialog.open ? L"open" : L"save", dialog.initialDir, 0, 0, 0});
    if (m_expected.empty() || !m_expected.front().isFileDialog)
    {
        ADD_FAILURE() << "unexpected " << (dialog.open ? "open" : "save") << " file dialog in \""
                      << Utf8(dialog.initialDir) << "\"";
        return false;
    }
    // The action is copied out and its expectation removed before it runs, so a dialog the action
    // itself brings up is compared with the next expectation.
    FileAction action = m_expected.front().fileAction;
    m_expected.erase(m_expected.begin());
    // An expectation without an action chooses nothing, which the next lines turn into IDCANCEL
    // and a false result.
    dialog.chosen = action ? action(dialog) : std::wstring();
    m_shown.back().answer = dialog.chosen.empty() ? IDCANCEL : IDOK;
    return !dialog.chosen.empty();
}

ArxHost::ColorDialogReply ScriptedUser::OnColorDialog(const ArxHost::ColorDialogRecord& dialog)
{
    m_shown.push_back(
        ShownRecord{ShownRecord::ColorDialog, L"", std::to_wstring(dialog.initial.color()), 0, 0, 0});
    // Just the front expectation counts, so dialogs must come in the scripted order. On a mismatch
    // it stays queued.
    if (m_expected.empty() || !m_expected.front().isColorDialog)
    {
        ADD_FAILURE() << "unexpected colour dialog";
        return ArxHost::ColorDialogReply::Cancel();
    }
    ColorAction action = m_expected.front().colorAction;
    m_expected.erase(m_expected.begin());
    // An empty action cancels, as an unexpected dialog does.
    ArxHost::ColorDialogReply reply = action ? action(dialog) : ArxHost::ColorDialogReply::Cancel();
    m_shown.back().answer = reply.ok ? IDOK : IDCANCEL;
    return reply;
}
} // namespace zvtest
