#pragma once
// Runs work on a thread whose stack holds a few hundred frames at most: a walk that
// takes a frame per item of a long list overflows it, one that loops does not.
#include <functional>

namespace zvtest
{
void OnSmallStack(std::function<void()> work);
} // namespace zvtest
