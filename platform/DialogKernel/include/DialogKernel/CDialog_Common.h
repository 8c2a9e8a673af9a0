#pragma once
// CDialog_Common: the application's common base of modal dialogs, a CDialog on a
// template of the module that runs it. It adds nothing of its own: dialogs derive from
// it so that the application's common handling has one place to go.
#include "MFC/Afx.h"

class CDialog_Common : public CDialog
{
public:
    explicit CDialog_Common(UINT templateId, CWnd* parent = nullptr);
    ~CDialog_Common() override;

protected:
    DECLARE_MESSAGE_MAP()
};
