#pragma once
// The schematic gallery chooser with the two cantilever options: for the family "xtl",
// whether the second row of cantilever rebar is judged by the flat-method rules
// ("useXT16G", "1" or "0") and the bend value used with it ("wzcd16G"), which travel as
// two rows of the schematic parameter table. The family is always read in the project's
// rebar mode.
#include "CDiagramChooser.h"

#include "CommonUiLib/CVectorDiagramList.h"
#include "MFC/Afx.h"

class NDataModelDataSet;

class CDialog_ChooseSimVectorExtra : public CDialog
{
    DECLARE_DYNAMIC(CDialog_ChooseSimVectorExtra)
public:
    static constexpr LPCTSTR UseXT16G = _T("useXT16G");
    static constexpr LPCTSTR Wzcd16G = _T("wzcd16G");
    static constexpr LPCTSTR DefaultWzcd16G = _T("12*d");

    explicit CDialog_ChooseSimVectorExtra(CWnd* parent = nullptr);
    ~CDialog_ChooseSimVectorExtra() override;

    void SetParmTable(NDataModelDataSet* table) { m_pParmTable = table; } // not owned
    void SetParam(int followTree, int comType, CString name, int vectorId)
    {
        m_chooser.SetParam(followTree, comType, name, vectorId);
    }
    int GetVectorID() const { return m_chooser.GetVectorID(); }
    // The options into the table after OK: the row of each name that the dialog read
    // takes its value (the first of that name); when the table has neither, both are
    // appended with datatype 2; when it has one, the other is not added. An empty bend is
    // never written: the bend read at opening stays (the default when that was empty).
    void WriteOptions(NDataModelDataSet* table);

    CTreeCtrl m_treeLib;
    CVectorDiagramList m_listDiagram;
    CButton m_btnUseXT16G;
    CEdit m_editWzcd16G;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnLibClick(NMHDR* hdr, LRESULT* result);
    LRESULT OnDiagramSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnDiagramAccept(WPARAM wParam, LPARAM lParam);
    void OnChoose();
    void OnClose();
    void OnUseXT16G();
    void OnWzcd16GChange();
    DECLARE_MESSAGE_MAP()

private:
    // Reads the options from the table whatever the family (a value the table lacks
    // keeps its default, 1 and "12*d") and shows them for "xtl" only, where text 206 goes.
    void InitOptions();

    NDataModelDataSet* m_pParmTable = nullptr;
    CDiagramChooser m_chooser;
    int m_bUseXT16G = 1;
    CString m_strWzcd16G = DefaultWzcd16G;
    CString m_strReadWzcd16G = DefaultWzcd16G; // the bend as read at opening
};
