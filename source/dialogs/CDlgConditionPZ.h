#pragma once
// The condition table editor: a rule text of "condition$value" entries joined by ";"
// (the tie-bar rule's form: a condition on the width B and the rebar that applies), one
// grid row per entry, every typed entry checked, the edited text handed back.
#include "DataSetLib/NDbDataSet.h"
#include "DialogKernel/CDialog_Common.h"
#include "GridControlLib/CGridCtrlForDataSet.h"

class CDlgConditionPZ : public CDialog_Common
{
    DECLARE_DYNAMIC(CDlgConditionPZ)
public:
    explicit CDlgConditionPZ(CWnd* parent = nullptr);
    ~CDlgConditionPZ() override;

    int m_nRowCount = 0; // entries of the rule text at opening
    int m_nColCount = 0;
    NDbDataSet m_dataSet;
    CString m_strDefinition;
    CString m_strValues; // the rule text, in, and out after OK
    CString m_strPattern;
    CString m_strPickList; // the value column's pick list, a list string
    CString m_strCondList; // the condition column's pick list, items at ";"
    CString m_strTitle = _T("拉筋配置");
    CGridCtrlForDataSet m_grid; // control 10012
    CStringArray m_arrColNames;
    CStringArray m_arrDefRows;
    CStringArray m_arrValueTexts;
    CString m_strIntSample;
    CString m_strSpecSample;
    CString m_strHint; // static 246

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAddRow();
    void OnDeleteRow();
    void OnValidateEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool ValueIsValid(const CString& text) const;
    bool ConditionIsValid(const CString& text) const;
    CStringArray m_arrKeptEntries; // the "&&" entries at opening, written back as they came
};
