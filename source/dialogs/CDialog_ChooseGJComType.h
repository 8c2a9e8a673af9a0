#pragma once
// The component-type chooser: the quantity or the rebar run's type tree, every type
// checked at the start, without the removed codes (and without the group 500 unless the
// current floor lies under the base floor), the unchecked codes unchecked.
#include "CGJType_TreeCtrl.h"

#include "MFC/Afx.h"

class CDialog_ChooseGJComType : public CDialog
{
public:
    explicit CDialog_ChooseGJComType(CWnd* parent = nullptr);
    ~CDialog_ChooseGJComType() override;

    void SetTitle(CString title) { m_strTitle = title; }
    void SetRemovedTypes(CUIntArray& types); // empties the removed codes and appends types

    CGJType_TreeCtrl m_treeType;
    int m_bGJTree = 0;              // 1: the rebar tree "GJ_GJTypeTree"; 0: the quantity tree "GJTypeTree"
    CUIntArray m_arrTypes;          // after OK: the checked leaf codes, in tree order
    CUIntArray m_arrRemovedTypes;   // codes whose items are taken out of the tree
    CUIntArray m_arrUncheckedTypes; // codes whose items start unchecked
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
};
