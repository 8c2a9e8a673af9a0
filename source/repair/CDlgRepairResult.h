#pragma once
// The modeless dialog that shows the outcome of a component-id check.
#include "ObjectARX/AcUi.h"

class CDlgRepairResult : public CAcUiDialog
{
public:
    explicit CDlgRepairResult(CWnd* parent = nullptr);
};
