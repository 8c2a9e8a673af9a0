#pragma once
// The floor chooser: the project's floors as a check list in display order. Before it
// runs, m_arrFloors names the floors that start unchecked (every other listed floor starts
// checked) and m_arrHiddenFloors those left out; after OK, m_arrFloors holds the checked
// floors in list order.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"

class CDialog_Choose_Floor : public CDialog
{
public:
    explicit CDialog_Choose_Floor(CWnd* parent = nullptr);
    ~CDialog_Choose_Floor() override;

    // Empties floors and appends m_arrFloors.
    void GetSelectedFloors(CUIntArray& floors);
    // Empties m_arrHiddenFloors and appends floors.
    void SetHiddenFloors(CUIntArray& floors);

    CString m_strTitle;
    CGJType_TreeCtrl m_treeFloor;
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
