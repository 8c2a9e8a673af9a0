#pragma once
// The modeless back-lookup dialog.
#include "ObjectARX/AcUi.h"

class CDlgCheck : public CAcUiDialog
{
public:
    explicit CDlgCheck(UINT templateId, CWnd* parent = nullptr) : CAcUiDialog(templateId, parent) {}
};
