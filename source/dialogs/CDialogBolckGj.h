#pragma once
// The block-component dialog: a list of block names, a preview and buttons to make and
// delete blocks. Nothing of the module runs it yet; it keeps its template's place.
#include "MFC/Afx.h"

class CDialogBolckGj : public CDialog
{
    DECLARE_DYNAMIC(CDialogBolckGj)
public:
    explicit CDialogBolckGj(CWnd* parent = nullptr);
    ~CDialogBolckGj() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    DECLARE_MESSAGE_MAP()
};
