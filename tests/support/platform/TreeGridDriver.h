#pragma once
// The scripted user's hands on a tree grid: what it shows and the clicks a user makes on
// it, sent as the messages a click sends (the loop runs after each).
#include "TreeGridLib/CTreeGridCtrl.h"

#include <string>
#include <vector>

namespace zvtest
{
class TreeGridDriver
{
public:
    explicit TreeGridDriver(HWND grid) : m_grid(grid) {}
    CTreeGridCtrl* Object() const; // fails the test when the window is no tree grid

    // What a user can see (as the last paint left it).
    std::wstring CellText(int row, int col) const;
    COLORREF CellBackground(int row, int col) const;
    // The cell's button is drawn ticked; false for a cell without buttons.
    bool IsTicked(int row, int col, int button = 0) const;
    bool IsListDropped() const;
    std::vector<std::wstring> ListItems() const;

    // What a user can do.
    void Click(int row, int col);
    void DoubleClick(int row, int col);
    // A click on the middle of the cell's button (a check box ticks or clears).
    void ClickButton(int row, int col, int button = 0);
    // Drops the cell's list with its arrow and clicks the item.
    void PickFromCombo(int row, int col, const std::wstring& item);
    // A key pressed and released where the focus is (arrows, Enter, Escape, F2).
    void PressKey(UINT key);
    // Into the window with the focus (an open editor): selects all, then types the text.
    void Type(const std::wstring& text);

private:
    HWND m_grid;
};
} // namespace zvtest
