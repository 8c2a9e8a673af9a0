#pragma once
// The floor-drawing manager's own functions over host documents.
#include "MFC/Afx.h"

class AcApDocument;

// Closes a document through the host's automation interface, with the direct close as
// fallback; 1 when done (a close that failed both ways has been reported), 0 when the
// automation interface had no document or raised an error.
int CloseDoc(AcApDocument* pDocToClose, BOOL i_bSave);
// The direct close in application context; 1 when closed.
int CloseDocDirect(AcApDocument* doc, int save);
// Activates the document and makes model space its active space; 1 when done.
int SetDocModelSpace(AcApDocument* doc);
// Saves the document through the automation interface; 1 when asked (a failed save is
// logged), 0 when there was no document or the interface raised an error.
int SaveDocByAutomation(AcApDocument* doc);

// An integer host variable; writing keeps the type the host reports for it.
int GetHostIntVar(LPCTSTR name);
void SetHostIntVar(LPCTSTR name, int value);
