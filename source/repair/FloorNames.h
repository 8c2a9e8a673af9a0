#pragma once
// The floors of the open project by id, with their names ("lcmc"), for the texts of the
// component-id check and its result dialog.
#include "MFC/Afx.h"

#include <map>

void ReadFloorNames(std::map<int, CString>& names);
