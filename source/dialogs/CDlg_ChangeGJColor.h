#pragma once
// The modeless component-colour dialog.
#include "ObjectARX/AcUi.h"

class CDlg_ChangeGJColor : public CAcUiDialog
{
public:
    explicit CDlg_ChangeGJColor(UINT templateId, CWnd* parent = nullptr) : CAcUiDialog(templateId, parent) {}
};
