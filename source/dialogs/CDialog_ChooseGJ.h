#pragma once
// The component chooser: the type tree of the run with every component of one table hung
// under its type, everything checked at the start; after OK the ids of the checked
// components.
#include "CGJ_TreeCtrl.h"

#include "MFC/Afx.h"

class CZVSQLTableCtrl;

class CDialog_ChooseGJ : public CDialog
{
public:
    explicit CDialog_ChooseGJ(CWnd* parent = nullptr);
    ~CDialog_ChooseGJ() override;

    // Where the components come from.
    enum Source
    {
        SOURCE_PROJECT = 0, // the project's components table (the rebar run's with m_nTreeMode 0)
        SOURCE_PUBLIC = 1   // the public-component file's
    };

    CGJ_TreeCtrl m_treeGJ;
    int m_nTreeMode = 1; // nonzero: the quantity run's type tree; 0: the rebar run's
    int m_nSource = SOURCE_PROJECT;
    CString m_strTitle;
    CUIntArray m_arrIds; // after OK: the checked components, in display order

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    DECLARE_MESSAGE_MAP()

private:
    void HangComponents(CZVSQLTableCtrl& cursor, LPCTSTR table);
};
