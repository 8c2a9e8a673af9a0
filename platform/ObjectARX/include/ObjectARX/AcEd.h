#pragma once
// The editor: the host's frame and application object, window-message filters and
// the command line.
#include "MFC/Wnd.h"
#include "ObjectARX/AdsDefs.h"
#include "ObjectARX/AcadStatus.h"

struct IDispatch;
class AcDbViewTableRecord;
class AcDbViewport;

typedef BOOL (*AcedFilterWinMsgFn)(MSG*);

// The host's application object; its automation object (ObjectARX/AcadAutomation.h)
// comes from GetIDispatch, AddRef'd when asked.
class CAcadWinApp : public CWinApp
{
public:
    IDispatch* GetIDispatch(BOOL bAddRef);
};

CMDIFrameWnd* acedGetAcadFrame();
CAcadWinApp* acedGetAcadWinApp();
// Filters see every queued message before it is dispatched; one that returns
// nonzero swallows it.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);

// Resource handles of the host's own resources.
HINSTANCE acedGetAcadResourceInstance();

// Puts text on the current command line as if typed ("\x1b" cancels a running command).
bool acedPostCommand(const ACHAR* text);
// Prints on the command line, formatted as CString::Format does ("\n" begins a new line).
// RTNORM.
int acutPrintf(const ACHAR* format, ...);
// The host's alert box: the message with the host's name as caption, a warning icon and
// an OK button, shown as a message box (the user's answer is not reported). RTNORM.
int acedAlert(const ACHAR* message);
// Opens a drawing at once: in single-document mode ("SDI" not 0) in place of the current
// document (the host asks whether to save a modified one), otherwise as a new document.
// eFileNotFound and the statuses of AcDbDatabase::readDwgFile.
Acad::ErrorStatus acedSyncFileOpen(const ACHAR* fileName, const wchar_t* password = nullptr);

// The views the editor shows. The display of the working database's active viewport is
// copied into its record "*Active" (acedVports2VportTableRecords) and taken back from
// it (acedVportTableRecords2Vports); either fails with the status of opening the
// viewport table or the record (eNoDatabase without a working database).
Acad::ErrorStatus acedVports2VportTableRecords();
Acad::ErrorStatus acedVportTableRecords2Vports();
// Shows the view in the active viewport (a paper-space viewport is not known: vp must be
// null); the records are left as they are. eInvalidInput for no view or a viewport,
// eNoDatabase without a working database.
Acad::ErrorStatus acedSetCurrentView(AcDbViewTableRecord* view, AcDbViewport* vp);
