#pragma once
// The lap-joint form editor: a component type's lap-joint forms (data-set XML of the
// floor lap-joint table) edited in a grid; button 217 replaces them with the forms the
// project stores for the type.
#include "CommonUiLib/CGridCtrl_Djxs.h"
#include "DialogKernel/CDialog_Common.h"

class CDialogDjxsSz : public CDialog_Common
{
public:
    explicit CDialogDjxsSz(CWnd* parent = nullptr);
    ~CDialogDjxsSz() override;

    void SetXml(const CString& xml) { m_strXml = xml; }
    CString GetXml() const { return m_strXml; }
    void SetComType(int comType) { m_nComType = comType; }

    CGridCtrl_Djxs m_grid; // control 10012
    CString m_strXml;      // in, and out after OK
    int m_nComType = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFetchStored();
    DECLARE_MESSAGE_MAP()
};
