#pragma once
// The calculation-setting table editor for coded values: each cell after the key holds
// a code of the caller's code list, shown by its display text and picked from the list.
#include "DataSetLib/NDbDataSet.h"
#include "GridControlLib/CGridCtrlForDataSet.h"
#include "MFC/Afx.h"

class CDialog_BJJSSZ_List : public CDialog
{
public:
    explicit CDialog_BJJSSZ_List(CWnd* parent = nullptr);
    ~CDialog_BJJSSZ_List() override;

    // m_strCodePairs into m_arrDisplay and m_arrCode: 1 when it is a code list (every pair
    // a display text and a code, one pair at least), else 0 and both empty.
    int ParseCodePairs();

    NDbDataSet m_dataSet;
    CGridCtrlForDataSet m_grid; // control 10012
    CStringArray m_arrColNames;
    CStringArray m_arrDefRows;
    CStringArray m_arrValueRows;
    CString m_strDefinition;
    CString m_strValues; // in, and out after OK
    CString m_strCodePairs;
    CStringArray m_arrDisplay;
    CStringArray m_arrCode;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnValidateEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
