#pragma once
// The components of one floor and one type (or of every type of the run's type groups)
// as a flat check list, everything checked at the start; after OK the ids of the checked
// ones.
#include "CGJType_TreeCtrl.h"

#include "DialogKernel/CDialog_Common.h"

class CDialog_MultiChoose_GJ : public CDialog_Common
{
public:
    explicit CDialog_MultiChoose_GJ(CWnd* parent = nullptr);
    ~CDialog_MultiChoose_GJ() override;

    CGJType_TreeCtrl m_treeComponents;
    CString m_strTitle;
    int m_nComType = 0;  // the type listed; 0 lists every type of the type groups
    int m_nFloorId = 0;  // the floor whose components are listed
    CUIntArray m_arrIds; // after OK: the checked components, in list order

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnSelectNone();
    DECLARE_MESSAGE_MAP()

private:
    void ListedTypes(CUIntArray& types) const;
};
