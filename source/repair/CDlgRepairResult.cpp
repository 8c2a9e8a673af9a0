#include "repair/CDlgRepairResult.h"
#include "resource.h"

CDlgRepairResult::CDlgRepairResult(CWnd* parent) : CAcUiDialog(IDD_DIALOG_REPAIRRESULT, parent) {}
