#pragma once
// The floor chooser: a check list of the project's floors.
#include "MFC/Afx.h"

class CDialog_Choose_Floor : public CDialog
{
public:
    explicit CDialog_Choose_Floor(CWnd* parent = nullptr);
    ~CDialog_Choose_Floor() override;

    // Empties floors and appends the floors checked when OK was pressed.
    void GetSelectedFloors(CUIntArray& floors);
    void SetHiddenFloors(CUIntArray& floors);

    CString m_strTitle;
    CTreeCtrl m_treeFloor;
    CUIntArray m_arrFloors;       // in: the floors that start unchecked; after OK: the checked floors
    CUIntArray m_arrHiddenFloors; // floors left out of the list

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnSelectNone();
    DECLARE_MESSAGE_MAP()
};
