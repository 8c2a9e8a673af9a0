#pragma once
// The naming abbreviations that both runs' type lists share.
#include "MFC/Afx.h"

namespace ComponentServiceDetail
{
// 1 and the abbreviation new components of the type are numbered after; 0 without one.
int NamePrefix(int comType, CString& name);
} // namespace ComponentServiceDetail
