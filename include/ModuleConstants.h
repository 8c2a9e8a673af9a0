#pragma once
// Module-wide texts, built when the module loads and released when it unloads, and the
// pick-list membership test of the grid cell validators.
#include "MFC/Afx.h"

// The units of bill and quota items, joined by "\": "m\m2\m3\mm\mm*mm\吨\...\扇" (20 units).
extern const CString QDDE_UNIT_LIST;
// The column layout (grid XML) of the component-colour grid: "构件类型" (comtypename,
// width 202, left) and "二维颜色" (colorshow, width 396, centred), both read-only.
extern const CString GJCOLOR_GRID_HEADER;
// The schematic parameter that holds the elevation of a section's insertion point.
extern const CString INSERT_PT_BG_PARMNAME;

// The path of a settings file of the system-data folder, named as the application names
// it: "\SysData\GridCtrlInfo.ini" is the file GridCtrlInfo.ini in the folder that
// ZvMfc::Fun::GetSysDataPath gives for the module, the leading "\SysData" being that
// folder itself; a name without it ("\QDDEConfig.ini") lies there too.
CString SysDataFilePath(const CString& name);

// 1 when an element of the list equals the text (exactly, letter case included), else 0.
int IsStringInArray(CString text, const CStringArray& list);
