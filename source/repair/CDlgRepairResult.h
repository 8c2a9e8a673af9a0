#pragma once
// The modeless dialog in which the component-id check shows the entities it found wrong,
// with what differed and how each was repaired. The check creates it once and hands it
// the error list on every later run.
#include "CRepairComId.h"

#include "MFC/Afx.h"
#include "ObjectARX/AcUi.h"

#include <map>

class CDlgRepairResult : public CAcUiDialog
{
public:
    explicit CDlgRepairResult(CWnd* parent = nullptr);
    ~CDlgRepairResult() override;

    // Always FALSE; a mouse move over a dialog that lost the focus activates it again.
    BOOL PreTranslateMessage(MSG* msg) override;
    // Copies the records, counts them and their repairs, and fills the list.
    void SetGjInfoArray(const CArray<CRepairComId::GjInfo>& records);
    // The list and the summary from m_arrGjInfo.
    void RefreshList();

    int m_iErrorCount;
    int m_iRepairCount;
    CListCtrl m_listCtrl;
    CArray<CRepairComId::GjInfo> m_arrGjInfo;
    std::map<int, CString> m_mapFloorName;
    CStatic m_staticInfo;
    int m_bKeepFocus; // whether the mouse was over the dialog at the host's last focus query

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // The host asks whether the dialog keeps the keyboard focus.
    LRESULT OnAcadKeepFocus(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
