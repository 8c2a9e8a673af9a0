#pragma once
// The small input dialogs of the user-interface library.
#include "MFC/Afx.h"

namespace UIFunction
{
// Asks the user for a text (a name) under the caption, the edit starting with text:
// IDOK and text the edited text; IDCANCEL and text untouched.
int GetSimTextDlg(CString& text, const CString& caption);
} // namespace UIFunction
