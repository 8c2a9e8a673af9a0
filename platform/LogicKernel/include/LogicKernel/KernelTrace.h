#pragma once
// What the kernel's operators were asked to do, in order: each look-up of an operator by
// kind ("GetMe 27") and each after-copy step ("AfterCopyFloor 27: 4"). Not part of the
// kernel's interface: the tests read it.
#include "MFC/Afx.h"

#include <vector>

namespace LogicKernelTrace
{
const std::vector<CString>& Lines();
void Clear();
} // namespace LogicKernelTrace
