#pragma once
// The scripted user's eyes and hands on a schematic view (a window of the class
// "CVectorView"): the parameter texts it shows, and the double click and typing with
// which a user edits one in place. Each step is sent as the messages a click or a key
// sends, and the loop runs after it.
#include "CommonUiLib/CVectorViewParm_Parms.h"

#include <string>
#include <utility>
#include <vector>

namespace zvtest
{
class VectorViewDriver
{
public:
    explicit VectorViewDriver(HWND view) : m_view(view) {}
    CVectorView* Object() const; // fails the test when the window is no schematic view

    // What a user can see: every parameter text (labels included) as name and value, in
    // drawing order; nothing while the view shows no schematic.
    std::vector<std::pair<std::wstring, std::wstring>> ParmTexts() const;
    // The value shown by the first text of the name; fails the test when none is shown.
    std::wstring ParmText(const std::wstring& name) const;
    bool IsEditing() const; // an editor is open over a text

    // What a user can do.
    // A double click on the middle of the first text of the name; fails the test when
    // none is shown.
    void DoubleClickParm(const std::wstring& name);
    // Into the open editor: selects all, then types the text.
    void Type(const std::wstring& text);
    void PressKey(UINT key); // where the focus is
    // Double click, type, Enter: fails the test when no editor opens.
    void EditParm(const std::wstring& name, const std::wstring& text);

private:
    const CTextParm* FindParm(const std::wstring& name) const;
    HWND m_view;
};
} // namespace zvtest
