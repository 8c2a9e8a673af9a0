#pragma once
// The schematic parameter chooser: one schematic with the parameter values written into
// it, which the user edits in place, and the exchange of the schematic for another of its
// family through the gallery chooser.
#include "CVectorViewParm_SLParms.h"

#include "LogicData/CProject_VectorParmsTable.h"
#include "MFC/Afx.h"

#include <memory>

class CDialog_Choose_VectorGraph : public CDialog
{
public:
    explicit CDialog_Choose_VectorGraph(CWnd* parent = nullptr);
    ~CDialog_Choose_VectorGraph() override;

    void SetParam(int comType, CString name, int vectorId, CString xml);
    // After OK: the schematic and its parameter table as data-set XML.
    void GetResult(int& vectorId, CString& xml) const;

    CVectorViewParm_SLParms m_viewParm;
    int m_nComType = 0;
    CString m_strName; // the key name of the schematic family
    int m_nVectorID = 0;
    CString m_strXml; // the values between the steps; the table is reloaded from it
    // The values the view shows and gives back. The dialog owns it for its whole life, so
    // that it is freed once however the dialog ends.
    std::unique_ptr<CProject_VectorParmsTable> m_pParmTable;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChangeVector();
    DECLARE_MESSAGE_MAP()

private:
    void ShowSchematic();
    void PullShownValues();
    int m_bViewIsCurrent = 0; // the view shows the picture of m_nVectorID
};
