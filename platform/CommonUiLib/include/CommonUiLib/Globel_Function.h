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
} // namespace Globel_Function
