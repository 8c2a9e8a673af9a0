#pragma once
// Functions of the user-interface library that every module shares.
#include "MFC/Afx.h"

namespace Globel_Function
{
// Connects the bill library (connection 4) again to the library the open project names
// (its setting "QDName": CQDDataFile::GetLibraryPath of the name), or the quota library
// (connection 3) to the one named by "DEName" (CDEDataFile::GetLibraryPath). 1 connected; 0
// without a project or a setting, for a setting that is no plain file name (it is
// refused and logged), or when the file cannot be connected (the old connection stays).
int ReConnectQDDataBase();
int ReConnectDEDataBase();
// The logic library's message box: an empty caption shows the short product name, a type
// without an icon gets the warning icon. The button chosen.
int ZVMessageBox(const CString& text, const CString& caption, UINT type);
} // namespace Globel_Function
