#pragma once
// The floor/component-type chooser: a check list of the project's floors beside the
// component-type tree. Its launchers preset the members, run it and read the results
// after OK.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"

// While the chooser waits for the calculation process, this timer asks whether it is ready.
#define WAIT_CALC_TIMER_ID 12223

class CDialog_Choose_Floor_ComType : public CDialog
{
public:
    explicit CDialog_Choose_Floor_ComType(CWnd* parent = nullptr);
    ~CDialog_Choose_Floor_ComType() override;

    int m_bSLMode = 1;    // 1: the quantity (SL) chooser; 0: the rebar (GJ) chooser
    int m_bPreselect = 1; // the current floor and the current component's type group start checked
    int m_nApplyPrivateShow = SW_HIDE; // how check box "应用到私有属性" is shown
    CString m_strTitle;                // the caption; it also decides whether "按施工段计算" is shown
    CGJType_TreeCtrl m_treeFloor;
    CGJType_TreeCtrl m_treeType;
    int m_bWaitCalc = 0;            // OK stays disabled until the calculation process is ready
    CUIntArray m_arrUncheckedTypes; // type codes whose items start unchecked
    CUIntArray m_arrRemovedTypes;   // type codes whose items are taken out of the tree
    CUIntArray m_arrFloors;         // after OK: the checked floors, in list order
    CUIntArray m_arrTypes;          // after OK: the checked leaf type codes, in tree order
    int m_bByStage = 0;             // check box "按施工段计算"
    int m_bApplyPrivate = 0;        // check box "应用到私有属性"

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAllFloors();
    void OnSelectNoFloors();
    void OnTimer(UINT_PTR id);
    DECLARE_MESSAGE_MAP()

private:
    void ShowCheckBoxes();
    int FillFloorList();
    void FillTypeTree(int curFloor);
    void StartWaitingForCalculation();
};
