#pragma once
// What the floor choosers share: the floor list they fill, the checked floors they hand
// back, and the floors a launcher starts unchecked.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"

#include <functional>

namespace FloorList
{
// The state a floor starts in: LEAVE_OUT, or its check state (0 or 1).
constexpr int LEAVE_OUT = -1;
using StateOf = std::function<int(UINT floorId)>;

// Fills the tree as a flat check list of the project's floors in display order
// ("showid"), each in the state that stateOf gives it. Without a floor table (no project
// open) the list is empty.
void Fill(CGJType_TreeCtrl& tree, const StateOf& stateOf);
// The same, the hidden floors left out, the unchecked ones unchecked, every other one
// checked.
void Fill(CGJType_TreeCtrl& tree, const CUIntArray& hidden, const CUIntArray& unchecked);
// Empties floors and appends the checked floors of the list, in list order.
void Checked(const CGJType_TreeCtrl& tree, CUIntArray& floors);
// Empties floors and appends every floor of the floor table, in its own order, that
// selected does not name; without a floor table it stays empty.
void NotSelected(const CUIntArray& selected, CUIntArray& floors);
} // namespace FloorList
