#pragma once
// The tidy passes of a whole building's tidy: one box per bit of the mask. Only OK
// changes the mask; there is no cancel button, and Esc or the close box keep it.
#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

class CDialog_Rectify_Option : public CAcUiDialog
{
    DECLARE_DYNAMIC(CDialog_Rectify_Option)
public:
    explicit CDialog_Rectify_Option(CWnd* parent = nullptr);
    ~CDialog_Rectify_Option() override;

    int GetOptions() const { return m_nOptions; }
    void SetOptions(int options) { m_nOptions = options; }

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnSelectAll();
    void OnSelectNone();
    void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

private:
    void CheckAll(BOOL checked);
    // The boxes in bit order: 0x01 first.
    CButton m_chkClearShort;
    CButton m_chkRebuildAttach;
    CButton m_chkMatchGraphics;
    CButton m_chkCorners;
    CButton m_chkAxisGrid;
    CButton m_chkDeleteDuplicate;
    int m_nOptions = 0;
};
