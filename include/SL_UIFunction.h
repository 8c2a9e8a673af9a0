#pragma once
// The module's exported free functions for the application's other modules.
#include "MFC/Afx.h"
#include "ObjectARX/AcadStatus.h"

class NDataModelDataSet;

namespace SL_UIFunction
{
// ---- logs, messages and version texts ----
// Writes text with its code to CadBase's error log; returns what the log returns.
int sendErrorMsg(CString text, unsigned long code);
// Logs text + ",错误代号:" + the host's name of the status, with code 1111.
int PrintCADError(CString text, Acad::ErrorStatus es);
// Appends a dated line to "\prject.log" in the open project's folder; 1 when written,
// 0 when no project is open or the file cannot be created or opened.
int PrintProjectLog(CString text);
// An empty caption shows the short product name; a type without an icon gets the
// warning icon. Returns the button chosen.
int ZVMessageBox(CString text, CString caption, UINT type);
CString GetFullSoftName();
CString GetSimSoftName();
// "major.minor" and "a.b.c.d" from the module's "ProductVersion".
CString GetSoftVersion(int kind = 0);
CString GetFullSoftVersion(int kind = 0);
// A tracing hook for data sets; it has no observable effect.
void TraceDataSet(NDataModelDataSet* dataSet);
} // namespace SL_UIFunction
