#pragma once
// The editor: the host's frame and application object, window-message filters and
// the command line.
#include "MFC/Wnd.h"
#include "ObjectARX/AdsDefs.h"
#include "ObjectARX/AcadStatus.h"

typedef BOOL (*AcedFilterWinMsgFn)(MSG*);

CMDIFrameWnd* acedGetAcadFrame();
CWinApp* acedGetAcadWinApp();
// Filters see every queued message before it is dispatched; one that returns
// nonzero swallows it.
bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter);
bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter);

// Resource handles of the host's own resources.
HINSTANCE acedGetAcadResourceInstance();
