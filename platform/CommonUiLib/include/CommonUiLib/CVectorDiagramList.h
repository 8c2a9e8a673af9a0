#pragma once
// CVectorDiagramList: the schematic gallery, a window of the class "CVectorView" that
// shows pictures (schematic document images) as thumbnails of one size, a given number
// to a row, and lets the user pick one. A click on a thumbnail selects it and sends the
// parent WM_DIAGRAMLIST_SELECT, a double click also WM_DIAGRAMLIST_ACCEPT; wParam is the
// gallery's control id, lParam the thumbnail's zero-based index. A click beside every
// thumbnail sends nothing and keeps the selection.
//
// Thumbnail i lies in column i % count and row i / count, 10 pixels apart and from the
// edges; the gallery scrolls when they do not fit (EnsureVisible brings one into view,
// as the user scrolls to it).
#include "MFC/Afx.h"
#include "VectorViewLib/CGraphicDocument.h"

#include <memory>
#include <vector>

class NDataModelDataSet;

#define WM_DIAGRAMLIST_SELECT (WM_USER + 11)
#define WM_DIAGRAMLIST_ACCEPT (WM_USER + 12)

class CVectorDiagramList : public CWnd
{
    DECLARE_DYNCREATE(CVectorDiagramList)
public:
    static constexpr int Gap = 10; // pixels between thumbnails and from the edges

    CVectorDiagramList();
    ~CVectorDiagramList() override;

    // The thumbnail size in pixels and how many go to a row (at least 1).
    void SetDiaWidth(int width) { m_nDiaWidth = width > 0 ? width : 1; }
    void SetDiaHeight(int height) { m_nDiaHeight = height > 0 ? height : 1; }
    void SetDiaCount(int count) { m_nDiaCount = count > 0 ? count : 1; }
    int GetDiaWidth() const { return m_nDiaWidth; }
    int GetDiaHeight() const { return m_nDiaHeight; }
    int GetDiaCount() const { return m_nDiaCount; }
    // Starts the gallery empty: its pictures freed, nothing selected, scrolled home.
    void InitDia();

    // The schematic parameter set that GetCurSelItemVectorParm2DataSet writes; not owned.
    void SetSelVectorDataSet(NDataModelDataSet* set) { m_pSelVectorDataSet = set; }
    NDataModelDataSet* GetSelVectorDataSet() const { return m_pSelVectorDataSet; }

    // Shows the files' pictures, one thumbnail per file in list order, and takes the
    // files: the gallery deletes them (FreeVectorFiles, the next SetVectorFiles, its
    // destructor) and the list is emptied. A file that holds no readable picture still
    // takes its place and shows nothing. keepSelection nonzero keeps the selected index
    // when the new list has it; 0 selects nothing.
    void SetVectorFiles(CArray<CMemFile*>& files, int keepSelection);
    // Deletes the files and their thumbnails; nothing is selected afterwards.
    void FreeVectorFiles();
    int GetItemCount() const { return (int)m_items.size(); }

    // Selects thumbnail index (an index outside the thumbnails selects none) without
    // telling the parent.
    void SetSelectItem(int index);
    // The selected thumbnail's index, below 0 when none is.
    int GetSelItem() const { return m_nSelItem; }

    // Lays the thumbnails out anew from the top; RedrawVector repaints them.
    void ReSetVectorPos();
    void RedrawVector();

    // Writes the selected thumbnail's schematic parameters (its editable parameter texts,
    // the first of each name in drawing order) into the set given by
    // SetSelVectorDataSet, by name: every row whose parmname is the parameter's takes
    // its value; a parameter without a row is appended (parmid its row, parmmode "Text",
    // datatype, parmname, parmvalue, msgInfo; fields the set lacks are passed over).
    // Other rows stay as they are. 1 written; 0 without a selection, a set or a readable
    // picture.
    int GetCurSelItemVectorParm2DataSet();

    // Where thumbnail index lies, in client coordinates as now scrolled: FALSE when there
    // is no such thumbnail.
    BOOL GetItemRect(int index, RECT& rect) const;
    // The thumbnail under the client point, -1 when none is.
    int HitTest(POINT client) const;
    // Scrolls until the whole thumbnail (or as much as the client area holds) is shown.
    void EnsureVisible(int index);
    // The picture of thumbnail index; null when there is none or it holds no picture.
    const CGraphicDocument* GetItemDocument(int index) const;

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct Item
    {
        std::unique_ptr<CMemFile> file;
        std::unique_ptr<CGraphicDocument> document; // null when the file holds no picture
    };
    // Selects the thumbnail under the point and tells the parent; -1 when none is there.
    int PickAt(CPoint point, UINT message);

    int m_nDiaWidth = 100;
    int m_nDiaHeight = 100;
    int m_nDiaCount = 1;
    int m_nSelItem = -1;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    NDataModelDataSet* m_pSelVectorDataSet = nullptr;
    std::vector<Item> m_items;
};
