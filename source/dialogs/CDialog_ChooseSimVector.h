#pragma once
// The schematic gallery chooser: the catalogue's schematics of one component type and
// key name as thumbnails, the family's libraries as a tree beside them (or the gallery
// alone when there are none) and the chosen schematic's hint below. It hands back the
// chosen schematic's valuevectorid, with its parameters written into the caller's
// schematic parameter table.
#include "CDiagramChooser.h"

#include "CommonUiLib/CVectorDiagramList.h"
#include "MFC/Afx.h"

class NDataModelDataSet;

class CDialog_ChooseSimVector : public CDialog
{
public:
    explicit CDialog_ChooseSimVector(CWnd* parent = nullptr);
    ~CDialog_ChooseSimVector() override;

    void SetParmTable(NDataModelDataSet* table) { m_pParmTable = table; } // not owned
    // With a filter the gallery shows the schematics it names, read in rebar mode 0.
    void SetFilter(const CString& filter) { m_chooser.SetFilter(filter); }
    void SetParam(int followTree, int comType, CString name, int vectorId)
    {
        m_chooser.SetParam(followTree, comType, name, vectorId);
    }
    int GetVectorID() const { return m_chooser.GetVectorID(); }

    CTreeCtrl m_treeLib;
    CVectorDiagramList m_listDiagram;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnLibClick(NMHDR* hdr, LRESULT* result);
    LRESULT OnDiagramSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnDiagramAccept(WPARAM wParam, LPARAM lParam);
    void OnChoose();
    void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    NDataModelDataSet* m_pParmTable = nullptr;
    CDiagramChooser m_chooser;
};
