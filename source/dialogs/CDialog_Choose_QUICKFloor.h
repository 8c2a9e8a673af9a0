#pragma once
// The floor chooser with the check box "是否覆盖属性": the floor list of
// CDialog_Choose_Floor, with the same members and handlers of its own, and the check
// box's state taken at each click on it.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"

class CDialog_Choose_QUICKFloor : public CDialog
{
public:
    explicit CDialog_Choose_QUICKFloor(CWnd* parent = nullptr);
    ~CDialog_Choose_QUICKFloor() override;

    void GetSelectedFloors(CUIntArray& floors);
    void SetHiddenFloors(CUIntArray& floors);

    CString m_strTitle;
    CGJType_TreeCtrl m_treeFloor;
    CUIntArray m_arrFloors;       // in: the floors that start unchecked; after OK: the checked floors
    CUIntArray m_arrHiddenFloors; // floors left out of the list
    CButton m_btnOverwrite;
    int m_bOverwrite = 0; // check box "是否覆盖属性"

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnSelectNone();
    void OnOverwriteClicked();
    DECLARE_MESSAGE_MAP()
};
