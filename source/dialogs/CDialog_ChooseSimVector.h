#pragma once
// The schematic gallery chooser: the catalogue's schematics of one component type and
// key name as thumbnails, the family's libraries as a tree beside them (or the gallery
// alone when there are none) and the chosen schematic's hint below. It hands back the
// chosen schematic's valuevectorid, with its parameters written into the caller's
// schematic parameter table.
#include "CDiagramGalleryFill.h"

#include "CommonUiLib/CLeftIncludeTree.h"
#include "CommonUiLib/CVectorDiagramList.h"
#include "MFC/Afx.h"

#include <memory>

class NDataModelDataSet;

class CDialog_ChooseSimVector : public CDialog
{
public:
    explicit CDialog_ChooseSimVector(CWnd* parent = nullptr);
    ~CDialog_ChooseSimVector() override;

    void SetParmTable(NDataModelDataSet* table) { m_pParmTable = table; } // not owned
    // With a filter the gallery shows the schematics it names, read in rebar mode 0.
    void SetFilter(const CString& filter);
    void SetParam(int followTree, int comType, CString name, int vectorId);
    int GetVectorID() const { return m_nVectorID; }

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
    // The gallery refilled for a library code (which does not narrow what is shown).
    void FillGallery(const CString& libCode);
    void FreeGallery();

    std::unique_ptr<CLeftIncludeTree> m_pLibTree;
    int m_bFilter = 0;
    CString m_strFilter;
    int m_nCurIndex = -1;
    int m_bFollowTree = 1;
    int m_nComType = -1;
    CString m_strName;
    int m_nVectorID = -1;
    NDataModelDataSet* m_pParmTable = nullptr;
    CDiagramGalleryFill m_diagrams;
    CString m_strLibCode; // the library code of the last fill
};
