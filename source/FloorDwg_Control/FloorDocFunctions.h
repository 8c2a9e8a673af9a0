#pragma once
// The floor-drawing manager's own functions over host documents.
#include "MFC/Afx.h"
#include "ObjectARX/AcadStatus.h"
#include "ObjectARX/AdsDefs.h"

class AcApDocument;

// Closes a document through the host's automation interface, with the direct close as
// fallback; 1 when done (a close that failed both ways has been reported), 0 when the
// automation interface had no document or raised an error.
int CloseDoc(AcApDocument* pDocToClose, BOOL i_bSave);
// The direct close in application context; 1 when closed.
int CloseDocDirect(AcApDocument* doc, int save);
// Activates the document and makes model space its active space; 1 when done.
int SetDocModelSpace(AcApDocument* doc);
// Saves the document through the automation interface; 1 when saved, 0 when there was
// no document, the save failed (logged; the file on disk is as it was) or the interface
// raised an error.
int SaveDocByAutomation(AcApDocument* doc);

// A drawing the host refused to read: its path, the host's status and the reader's reason
// go to the error log with code 1000.
void LogDwgReadRefused(const CString& path, Acad::ErrorStatus es);

// The drawing version the module saves floor drawings in (the AutoCAD 2010 format).
const int kFloorDwgVersion = 29;

// The drawing-name match: the upper-cased name is the document's path, its file name, or
// its file name without the four characters of its extension. An empty name names no
// drawing.
int MatchDocName(AcApDocument* doc, const CString& upperName);
// The first open document the name matches, or null.
AcApDocument* FindDoc(const CString& name);

// An integer host variable; writing keeps the type the host reports for it.
int GetHostIntVar(LPCTSTR name);
void SetHostIntVar(LPCTSTR name, int value);

// An integer host variable set to a value for a scope and restored, as it was read, when
// the scope ends (or at Restore). A variable the host does not know is left alone.
class CHostVarScope
{
public:
    CHostVarScope(LPCTSTR name, int value);
    ~CHostVarScope() { Restore(); }
    CHostVarScope(const CHostVarScope&) = delete;
    CHostVarScope& operator=(const CHostVarScope&) = delete;
    void Restore();

private:
    CString m_strName;
    resbuf m_saved;
    bool m_bSaved;
};
