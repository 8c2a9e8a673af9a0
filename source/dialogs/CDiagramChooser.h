#pragma once
// What the two schematic gallery choosers (with and without the cantilever options) run
// alike: the family's libraries in the tree or the dialog narrowed to the gallery, the
// fill, the index and id that the gallery last reported, the hint in text 206, and the
// choice, in which the gallery writes the chosen schematic's parameters into the table.
#include "CDiagramGalleryFill.h"

#include "CommonUiLib/CLeftIncludeTree.h"
#include "MFC/Afx.h"

#include <memory>

class CVectorDiagramList;
class NDataModelDataSet;

class CDiagramChooser
{
public:
    // The dialog's tree, gallery, OK button and hint text, which outlive the chooser.
    CDiagramChooser(CDialog& dialog, CTreeCtrl& tree, CVectorDiagramList& gallery, int okId, int textId);
    ~CDiagramChooser();

    void SetParam(int followTree, int comType, CString name, int vectorId);
    // With a filter the family is read in rebar mode 0; without, in the project's.
    void SetFilter(const CString& filter);
    // Whether the preset's hint is shown at opening (it always is on a selection).
    void SetShowPresetHint(bool show) { m_bShowPresetHint = show; }
    int GetVectorID() const { return m_nVectorID; }
    const CString& GetName() const { return m_strName; }

    // After the base OnInitDialog: libraries or the narrowed layout, the gallery set up
    // for the table (when one is given), and the first fill.
    void Open(NDataModelDataSet* parmTable);
    // NM_CLICK on the tree: a click on a library item fills the gallery anew.
    void OnLibClick();
    // WM_DIAGRAMLIST_SELECT: a thumbnail's id becomes the choice and its hint is shown.
    void OnSelect(int index);
    // WM_DIAGRAMLIST_ACCEPT: as a selection; true when the index is a thumbnail, and the
    // dialog then chooses as OK does.
    bool OnAccept(int index);
    // Button 217: the gallery writes the selected schematic's parameters; true when the
    // dialog may end with OK.
    bool Choose();
    // WM_CLOSE and PostNcDestroy: the rows and the gallery's files go.
    void Free();

private:
    void Fill(const CString& libCode);

    CDialog& m_dialog;
    CTreeCtrl& m_treeLib;
    CVectorDiagramList& m_listDiagram;
    int m_nOkId;
    int m_nTextId;
    std::unique_ptr<CLeftIncludeTree> m_pLibTree;
    int m_bFilter = 0;
    CString m_strFilter;
    bool m_bShowPresetHint = true;
    int m_nCurIndex = -1;
    int m_bFollowTree = 1;
    int m_nComType = -1;
    CString m_strName;
    int m_nVectorID = -1;
    CDiagramGalleryFill m_diagrams;
    CString m_strLibCode; // the library code of the last fill, which does not narrow it
};
