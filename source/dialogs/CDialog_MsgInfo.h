#pragma once
// A message with a do-not-show-again check box. The caller reads m_bShowAgain after
// DoModal: 0 when the user left by OK or the close box with the box ticked.
#include "MFC/Afx.h"

class CDialog_MsgInfo : public CDialog
{
public:
    explicit CDialog_MsgInfo(CWnd* parent = nullptr);
    ~CDialog_MsgInfo() override;

    void SetTitleAndText(CString caption, CString text);

    int m_bShowAgain = 1;
    CString m_strCaption;
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    void ReadDontShowCheck();
};
