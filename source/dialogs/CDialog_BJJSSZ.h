#pragma once
// The calculation-setting table editor: the caller's definition (column names, then the
// rows with their default cells) and values text shown as one grid row per defined row,
// every entry checked, and the edited values handed back in the same form. A definition
// row holding "&&" adds one yes/no setting, shown as check box 228.
#include "DataSetLib/NDbDataSet.h"
#include "DialogKernel/CDialog_Common.h"
#include "GridControlLib/CGridCtrlForDataSet.h"

class CDialog_BJJSSZ : public CDialog_Common
{
public:
    explicit CDialog_BJJSSZ(CWnd* parent = nullptr);
    ~CDialog_BJJSSZ() override;

    int m_nRowCount = 0; // definition rows after the header
    int m_nColCount = 0;
    NDbDataSet m_dataSet;
    CGridCtrlForDataSet m_grid; // control 10012
    CStringArray m_arrColNames;
    CStringArray m_arrDefRows;
    CStringArray m_arrValueRows; // the values rows at opening: they give the written keys
    CString m_strDefinition;
    CString m_strValues; // in, and out after OK
    CString m_strMode;   // passed to the special-value test; "dtsz" adds the notation check
    CString m_strPickList;
    int m_bSpecConstCheck = 1; // 1: the key column is fixed and every value must be special

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnValidateEdit(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool DefinitionHasCheckRow() const;
};
