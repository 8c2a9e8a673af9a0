#pragma once
// The person in front of the screen, scripted: an ordered list of the dialogs, message
// boxes and command-line prompts a test expects and what the user does in each. An
// unexpected one, or an expectation left unmet at the end, fails the test; everything
// shown is recorded. The user acts on the real dialog by sending the messages a click or
// a keystroke sends, and answers a prompt as the host's command line takes it.
#include "MFC/Afx.h"
#include "ObjectARX/UserInput.h"
#include "Win32/CommCtrl.h"
#include "Win32/UserAgent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zvtest
{
class DialogDriver
{
public:
    explicit DialogDriver(HWND dialog) : m_dialog(dialog) {}
    HWND Handle() const { return m_dialog; }
    CDialog* Object() const;
    int TemplateId() const;
    std::wstring Caption() const;
    HWND Control(int id) const; // fails the test when the dialog has no such control

    // What a user can see
    std::wstring Text(int id) const;
    bool IsChecked(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    std::vector<std::wstring> ComboItems(int id) const;
    std::vector<std::wstring> ListItems(int id) const;

    // What a user can do, by the input a click or a key makes; each refuses (fails the
    // test) on a hidden or disabled control or a dialog that has closed. After each
    // step the loop runs: what the step caused is dispatched before the next.
    void Click(int id);
    void SetCheck(int id, bool checked);         // clicks when the state differs
    void Type(int id, const std::wstring& text); // selects all, then types the text
    void SelectCombo(int id, int index);
    void SelectCombo(int id, const std::wstring& text);
    void SelectList(int id, int index);
    void PressOK() { Click(IDOK); }

    // Trees: an item is found by the texts of its path from a root item.
    HTREEITEM TreeItem(int id, const std::vector<std::wstring>& path) const; // fails the test when absent
    std::vector<std::wstring>
    TreeTexts(int id) const; // every item, depth first, indented by two blanks a level
    bool IsTreeChecked(int id, HTREEITEM item) const;
    std::vector<std::wstring> TreeCheckedTexts(int id) const;
    void TreeClickCheckBox(int id, HTREEITEM item);
    void TreeClick(int id, HTREEITEM item);
    void TreeDoubleClick(int id, HTREEITEM item);
    void TreeRightClick(int id, HTREEITEM item);

    // List views: rows of cell texts, and clicks on a cell.
    std::vector<std::wstring> ListColumns(int id) const;
    std::vector<std::vector<std::wstring>> ListRows(int id) const;
    void ListClick(int id, int row, int column = 0);
    void ListDoubleClick(int id, int row, int column = 0);
    void ListRightClick(int id, int row, int column = 0);

    void SelectTab(int id, int index);
    void PressCancel() { Click(IDCANCEL); }
    void Close(); // the close box

    // The user waits: the clock moves on by ms and the loop runs what falls due.
    void Wait(DWORD ms);
    // The user waits until ready() holds, at most limit ms, else the test fails with
    // what was waited for; true when it came.
    bool WaitUntil(const std::function<bool()>& ready, const std::string& what, DWORD limit = 60000);
    bool WaitUntilEnabled(int id, DWORD limit = 60000);

private:
    HWND RequireUsable(int id, const char* action) const; // the control, when the user can act on it
    void MouseAt(HWND control, POINT client, UINT message);
    void Post(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
    POINT TreePoint(HWND tree, HTREEITEM item, bool checkBox) const;
    POINT ListPoint(HWND list, int row, int column) const;
    HWND m_dialog;
};

struct ShownRecord
{
    enum Kind
    {
        MessageBox,
        Dialog,
        Prompt
    } kind;
    std::wstring caption;
    std::wstring text; // message text; for a dialog its template id; a prompt's text
    UINT type = 0;
    int templateId = 0;
    int answer = 0; // for a prompt, the status it returned
};

class ScriptedUser : public Win32::IUserAgent, public ArxHost::IPromptAgent
{
public:
    using DialogAction = std::function<void(DialogDriver&)>;
    using PromptAction = std::function<ArxHost::PromptReply(const ArxHost::PromptRecord&)>;

    ScriptedUser();
    ~ScriptedUser() override; // fails the test when an expectation is left

    // "message box whose text contains ...: answer ..."
    ScriptedUser& ExpectMessageBox(const std::wstring& textContains, int answer = IDOK);
    // "dialog <template id>: do ..."
    ScriptedUser& ExpectDialog(int templateId, DialogAction action);
    // "prompt whose text contains ...: answer ..." (ArxHost::PromptReply: type a text or
    // Enter, pick a point, select entities, or Esc); the action form sees the prompt,
    // and what held while it waited, before it answers.
    ScriptedUser& ExpectPrompt(const std::wstring& promptContains, const ArxHost::PromptReply& reply);
    ScriptedUser& ExpectPrompt(const std::wstring& promptContains, PromptAction action);
    // Message boxes that no expectation names are answered with their default button
    // instead of failing the test.
    ScriptedUser& TolerateMessageBoxes(bool tolerate = true);

    const std::vector<ShownRecord>& Shown() const { return m_shown; }
    std::vector<ShownRecord> MessageBoxes() const;
    std::vector<ShownRecord> Prompts() const;
    size_t Pending() const { return m_expected.size(); }

    int OnMessageBox(const Win32::MessageBoxRecord& box) override;
    bool OnModalDialog(HWND dialog) override;
    // An unexpected prompt fails the test and is cancelled.
    ArxHost::PromptReply OnPrompt(const ArxHost::PromptRecord& prompt) override;

private:
    struct Expectation
    {
        bool isDialog = false;
        std::wstring text;
        int answer = IDOK;
        int templateId = 0;
        DialogAction action;
        bool isPrompt = false;
        PromptAction promptAction;
    };
    std::vector<Expectation> m_expected;
    std::vector<ShownRecord> m_shown;
    bool m_tolerate = false;
    Win32::IUserAgent* m_previous = nullptr;
    ArxHost::IPromptAgent* m_previousPrompt = nullptr;
};

std::string Utf8(const std::wstring& text);
std::string Utf8(const CString& text);
} // namespace zvtest
