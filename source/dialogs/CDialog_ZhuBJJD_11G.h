#pragma once
// The column node-diagram chooser: the catalogue's node diagrams of one component type
// and key name as thumbnails, the chosen one's hint below, and for most diagrams one more
// input: whether one more node practice is added, with its number of bars. It hands back
// the diagram's valuevectorid, with its parameters and the bar count ("JDTAGenShu")
// written into the caller's schematic parameter table.
#include "CDiagramGalleryFill.h"

#include "CommonUiLib/CParmControlEdit.h"
#include "CommonUiLib/CVectorDiagramList.h"
#include "MFC/Afx.h"

class NDataModelDataSet;

class CDialog_ZhuBJJD_11G : public CDialog
{
public:
    // The parameter that carries the bar count of the added node practice.
    static constexpr LPCTSTR RootCountParm = _T("JDTAGenShu");

    explicit CDialog_ZhuBJJD_11G(CWnd* parent = nullptr);
    ~CDialog_ZhuBJJD_11G() override;

    void SetParam(int comType, CString name, int vectorId, NDataModelDataSet* table);
    int GetVectorID() const { return m_nVectorID; }
    // 0 for the diagrams that offer no added node practice (20107 and 20110; 20118 and
    // 20120 outside rebar mode 2), else 1.
    static int IsNodeOptionAllowed(int vectorId);

    CVectorDiagramList m_listDiagram;
    CParmControlEdit m_editRoot;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnDiagramSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnDiagramAccept(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void FillGallery();
    void ShowNodeOption(int vectorId);
    // The bar count of the table's first "JDTAGenShu" row: 1 and count; 0 and count
    // untouched without a table or such a row.
    int ReadRootCount(int& count) const;
    void WriteRootCount(const CString& count);
    void ShowRootCount(int count);

    int m_nComType = -1;
    CString m_strName;
    int m_nVectorID = -1;
    NDataModelDataSet* m_pParmTable = nullptr; // the caller's
    CDiagramGalleryFill m_diagrams;            // the rows shown, owned
};
