#pragma once
// The person in front of the screen, scripted: an ordered list of the dialogs, message
// boxes and command-line prompts a test expects and what the user does in each. An
// unexpected one, or an expectation left unmet at the end, fails the test; everything
// shown is recorded. The user acts on the real dialog by sending the messages a click or
// a keystroke sends, and answers a prompt as the host's command line takes it.
#include "GalleryDriver.h"
#include "GridControlLib/CVirtualGridCtrl.h"
#include "MFC/Afx.h"
#include "ObjectARX/UserInput.h"
#include "Win32/CommCtrl.h"
#include "Win32/CommDlg.h"
#include "Win32/UserAgent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zvtest
{
// The system's mouse: the button message (and its release) goes to the window under the
// cursor, or to the window that holds the capture, and the loop runs after each.
void UserMouse(HWND control, POINT client, UINT message);
// The keyboard into an edit window: selects all, then types the text (an empty text
// deletes); the loop runs after it.
void UserTypeInto(HWND edit, const std::wstring& text);

// A grid ("CGridCtrl") as the user sees and works it, inside a dialog or any window.
// What is read of its cells is what a paint shows: each read repaints the grid first.
class GridDriver
{
public:
    explicit GridDriver(HWND grid) : m_grid(grid) {}
    HWND Handle() const { return m_grid; }
    CVirtualGridCtrl* Object() const; // fails the test when the window is no grid

    // What a user can see
    std::wstring CellText(int col, int row) const;
    COLORREF CellBackground(int col, int row) const;
    COLORREF CellTextColor(int col, int row) const;
    std::vector<std::vector<std::wstring>> Texts() const; // every row's cell texts
    bool IsEditing() const;
    CGridCell EditCell() const;
    std::wstring EditText() const; // the open editor's text
    bool IsListDropped() const;
    std::vector<std::wstring> ListItems() const; // the dropped list's items

    // What a user can do, by the messages a click or a key sends; the loop runs after
    // each step.
    void Click(int col, int row);
    void DoubleClick(int col, int row);
    void RightClick(int col, int row);
    // Clicks the cell until its editor is open (a second click on the focused cell);
    // fails the test when it does not open.
    void StartEdit(int col, int row);
    // Into the open editor: selects all, then types the text (an empty text deletes).
    void Type(const std::wstring& text);
    void Edit(int col, int row, const std::wstring& text) { StartEdit(col, row), Type(text); }
    void ClickEditButton(); // the button at the right end of the open editor
    // Drops the open editor's list and clicks the item.
    void PickFromList(const std::wstring& item);
    void Pick(int col, int row, const std::wstring& item) { StartEdit(col, row), PickFromList(item); }
    // A key pressed and released where the focus is (Enter, Escape, Tab, arrows, F2).
    void PressKey(UINT key);
    void PressEnter() { PressKey(VK_RETURN); }
    void PressEscape() { PressKey(VK_ESCAPE); }
    // A click on another window (its middle), as a user leaves the grid for it.
    void ClickOn(HWND other);
    // A key (Ctrl, Shift) held down until released; its press and release go where the
    // focus is.
    void HoldKey(UINT key);
    void ReleaseKey(UINT key);

private:
    GridCellPaint Painted(int col, int row) const;
    POINT CellPoint(int col, int row) const;
    HWND m_grid;
};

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
    // A grid control of the dialog.
    GridDriver Grid(int id) const { return GridDriver(Control(id)); }
    // A schematic gallery of the dialog.
    GalleryDriver Gallery(int id) const { return GalleryDriver(Control(id)); }
    void PressCancel() { Click(IDCANCEL); }
    void Close(); // the close box
    // The Esc key where the focus is: the modal loop offers it to the windows' own
    // PreTranslateMessage from the focus up to the dialog (the dialog's makes it the
    // Cancel command, with no WM_CLOSE); a key no window takes goes to the focus.
    void PressEscape() { PressDialogKey(VK_ESCAPE); }
    // The Enter key where the focus is: the dialog makes it its default button's command.
    void PressEnter() { PressDialogKey(VK_RETURN); }
    void PressDialogKey(UINT key);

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
        Prompt,
        FileDialog, // text: the initial folder; caption: "open" or "save"
        ColorDialog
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
    // The name or path the user gives a file dialog ("" cancels it).
    using FileAction = std::function<std::wstring(const Win32::FileDialogRecord&)>;
    using ColorAction = std::function<ArxHost::ColorDialogReply(const ArxHost::ColorDialogRecord&)>;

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
    // "file dialog: give the name ... (or cancel with "")"; the action form sees the
    // dialog (open or save, filter, folder, flags) before it answers.
    ScriptedUser& ExpectFileDialog(const std::wstring& name);
    ScriptedUser& ExpectFileDialog(FileAction action);
    // "colour dialog: pick ... (or cancel)".
    ScriptedUser& ExpectColorDialog(const ArxHost::ColorDialogReply& reply);
    ScriptedUser& ExpectColorDialog(ColorAction action);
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
    // An unexpected file or colour dialog fails the test and is cancelled.
    bool OnFileDialog(Win32::FileDialogRecord& dialog) override;
    ArxHost::ColorDialogReply OnColorDialog(const ArxHost::ColorDialogRecord& dialog) override;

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
        bool isFileDialog = false;
        FileAction fileAction;
        bool isColorDialog = false;
        ColorAction colorAction;
        bool IsMessageBox() const { return !isDialog && !isPrompt && !isFileDialog && !isColorDialog; }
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
