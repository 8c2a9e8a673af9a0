#pragma once
// The fill that the schematic galleries share: the catalogue rows of one schematic
// family (a component type and a key name) with their pictures, one thumbnail per row
// that has a picture. A row without a picture takes no thumbnail, so the thumbnails are
// mapped to their rows here: thumbnail i shows RowOfItem(i), and the id a dialog hands
// back for a thumbnail is the id of the schematic it showed.
#include "MFC/Afx.h"

#include <memory>

class CVectorDiagramList;
class NDataModelDataSet;

class CDiagramGalleryFill
{
public:
    struct Query
    {
        int comType = -1;
        CString name;
        // With a filter the catalogue is read in rebar mode 0 and the pictures are
        // fetched by row id alone; without one, in the rebar mode given and the pictures
        // of that type and mode.
        bool byFilter = false;
        CString filter;
        int gangjinMode = 0;
    };

    CDiagramGalleryFill();
    ~CDiagramGalleryFill();
    CDiagramGalleryFill(const CDiagramGalleryFill&) = delete;
    CDiagramGalleryFill& operator=(const CDiagramGalleryFill&) = delete;

    // Drops the previous rows, reads the family's rows and hands the gallery a picture
    // per row that has one (SetVectorFiles(list, 1)); the last row with a picture whose
    // valuevectorid is presetVectorId is selected in the gallery and becomes the preset.
    // The gallery is neither laid out nor redrawn here. Returns the thumbnail count.
    int Fill(CVectorDiagramList& gallery, const Query& query, int presetVectorId);
    // Deletes the rows (the gallery's files are the gallery's to free).
    void Free();

    // The rows now shown (null before a fill, after Free, or without the system data).
    NDataModelDataSet* GetDiagramSet() const { return m_pDiagramSet.get(); }
    int GetItemCount() const { return (int)m_arrItemRows.GetSize(); }
    // The row (from 1) that thumbnail index shows; 0 for an index outside the thumbnails.
    int RowOfItem(int index) const;
    // The thumbnail and row of the preset schematic; -1 and 0 when it is not shown.
    int GetPresetItem() const { return m_nPresetItem; }
    int GetPresetRow() const { return RowOfItem(m_nPresetItem); }

    // Fields of the row that thumbnail index shows; "" / 0 for an index outside them.
    int GetVectorId(int index) const; // _wtoi of its valuevectorid text
    CString GetMsg(int index) const;

private:
    std::unique_ptr<NDataModelDataSet> m_pDiagramSet;
    CArray<int> m_arrItemRows;
    int m_nPresetItem = -1;
};

class CLeftIncludeTree;
class CProject_VectorParmsTable;

// What the two schematic gallery choosers (with and without the cantilever options)
// share besides the fill.
namespace DiagramChooser
{
// The caller's schematic parameter XML as a table, and the table back as the caller gets
// it: the empty text for a table without rows.
std::unique_ptr<CProject_VectorParmsTable> ParmTable(const CString& xml);
CString TableXml(const NDataModelDataSet& table);
// The gallery as they show it: thumbnails of 300 x 220 pixels, four to a row, writing
// the chosen schematic's parameters into the table (when one is given).
void SetUpGallery(CVectorDiagramList& gallery, NDataModelDataSet* parmTable);
// The libraries of the family in the tree, through the returned builder; without any,
// the tree is hidden and the dialog narrowed to the gallery (null is returned).
std::unique_ptr<CLeftIncludeTree> ShowLibraries(CDialog& dialog, CTreeCtrl& tree, CWnd& gallery, int okId,
                                                int textId, int comType, const CString& name);
// The library item under the cursor, hit on its label, icon or state icon: true and its
// code; false when the click hit no item.
bool LibraryUnderCursor(const CTreeCtrl& tree, const CLeftIncludeTree* libTree, CString& code);
// The library code of the fill at opening: the selected item's when the tree is followed
// and has one, else "-1".
CString OpeningLibraryCode(const CTreeCtrl& tree, const CLeftIncludeTree* libTree, int followTree);
// Hints: one of four or more characters that begins with "##" is never shown; at opening
// a hint is shown only from four characters on.
bool HintShownAtOpening(const CString& hint);
bool HintShownOnSelection(const CString& hint);
} // namespace DiagramChooser
