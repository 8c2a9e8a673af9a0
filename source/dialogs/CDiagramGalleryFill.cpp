/*
 * Turns catalogue rows into gallery thumbnails and holds the layout, library and hint rules of the
 * choosers. Fill keeps the row set and, beside it, an array giving each thumbnail's row, and
 * lookups by thumbnail go through RowOfItem into that set. The two are replaced and dropped
 * together, so an index is good only until the next Fill or Free. The DiagramChooser functions
 * keep no state and work on the windows and tables passed in.
 */
#include "CDiagramGalleryFill.h"

#include "CommonUiLib/CLeftIncludeTree.h"
#include "CommonUiLib/CVectorDiagramList.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "SysDataService/CAccessSysData_CsflibTable.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "SysDataService/CSysCsflibTable.h"

using Diagram = CSysCsfvectordiagramTable::CFieldInfo;

CDiagramGalleryFill::CDiagramGalleryFill() = default;
CDiagramGalleryFill::~CDiagramGalleryFill() = default;

void CDiagramGalleryFill::Free()
{
    m_pDiagramSet.reset();
    m_arrItemRows.RemoveAll();
    m_nPresetItem = -1;
}

int CDiagramGalleryFill::Fill(CVectorDiagramList& gallery, const Query& query, int presetVectorId)
{
    // Clearing first also resets the preset to -1, so a fill without a match cannot keep the old
    // one.
    Free();
    CAccessSysData_CsfvectordiagramTable catalogue;
    m_pDiagramSet.reset(
        query.byFilter
            ? catalogue.GetCSFVectorDiagramDataSet(query.comType, query.name, query.filter, 0)
            : catalogue.GetCSFVectorDiagramDataSet(query.comType, query.name, CString(), query.gangjinMode));
    CArray<CMemFile*> files;
    const int rows = m_pDiagramSet ? m_pDiagramSet->GetRowCount() : 0;
    for (int row = 1; row <= rows; ++row)
    {
        const int id = m_pDiagramSet->GetAsInteger(Diagram::id, row);
        const int comType = m_pDiagramSet->GetAsInteger(Diagram::comtype, row);
        void* data = nullptr;
        long length = 0;
        const int found = query.byFilter
                              ? catalogue.GetVectorGraph(id, data, length, 0, 0)
                              : catalogue.GetVectorGraph(id, comType, query.gangjinMode, data, length);
        if (!found || !data || length <= 0)
        {
            // Bytes may have come with a failed result or a length of 0, and delete[] accepts
            // null, so one release covers each case.
            delete[] static_cast<BYTE*>(data);
            continue; // no picture, no thumbnail
        }
        // The gallery keeps a file of its own; the fetched bytes go when copied.
        auto file = std::make_unique<CMemFile>(1024);
        file->Write(data, (UINT)length);
        // Writing leaves the position at the end; a reader has to find it at the start.
        file->SeekToBegin();
        delete[] static_cast<BYTE*>(data);
        files.Add(file.release());
        // Grows in step with files: if row 2 of three has no picture, thumbnails 0 and 1 map to
        // rows 1 and 3.
        m_arrItemRows.Add(row);
        if (_wtoi(m_pDiagramSet->GetAsString(Diagram::valuevectorid, row)) == presetVectorId)
            m_nPresetItem = (int)files.GetSize() - 1;
    }
    // The files must be in the gallery before an item can be selected; an empty list is handed
    // over too.
    gallery.SetVectorFiles(files, 1);
    if (m_nPresetItem >= 0)
        gallery.SetSelectItem(m_nPresetItem);
    return GetItemCount();
}

int CDiagramGalleryFill::RowOfItem(int index) const
{
    // Rows count from 1, so 0 is free to mean no row, and the field getters test for it before
    // touching the set, which is null after Free.
    return index >= 0 && index < GetItemCount() ? m_arrItemRows[index] : 0;
}

int CDiagramGalleryFill::GetVectorId(int index) const
{
    const int row = RowOfItem(index);
    return row ? _wtoi(m_pDiagramSet->GetAsString(Diagram::valuevectorid, row)) : 0;
}

CString CDiagramGalleryFill::GetMsg(int index) const
{
    const int row = RowOfItem(index);
    return row ? m_pDiagramSet->GetAsString(Diagram::Msg, row) : CString();
}

namespace DiagramChooser
{
std::unique_ptr<CProject_VectorParmsTable> ParmTable(const CString& xml)
{
    auto table = std::make_unique<CProject_VectorParmsTable>();
    table->InitFieldStr();
    table->LoadDataSetXMLBuf(xml, 1);
    return table;
}

CString TableXml(const NDataModelDataSet& table)
{
    CString xml;
    if (table.GetRowCount() > 0)
        table.SaveDataSetXMLBuf_NoDelete(xml);
    return xml;
}

void SetUpGallery(CVectorDiagramList& gallery, NDataModelDataSet* parmTable)
{
    gallery.SetDiaWidth(300);
    gallery.SetDiaHeight(220);
    gallery.SetDiaCount(4);
    gallery.InitDia();
    // Choosing writes into this table later, so it has to outlive the gallery's use of it.
    if (parmTable)
        gallery.SetSelVectorDataSet(parmTable);
}

namespace
{
CSize WindowSize(const CWnd& wnd)
{
    CRect r;
    wnd.GetWindowRect(&r);
    return CSize(r.Width(), r.Height());
}

// The gallery alone: it moves to the top left, the dialog shrinks around it and the
// buttons and the hint move beneath it. Every size is taken before anything moves.
void NarrowToGallery(CDialog& dialog, CWnd& gallery, int okId, int textId)
{
    CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
    CWnd* ok = dialog.GetDlgItem(okId);
    CWnd* text = dialog.GetDlgItem(textId);
    // With any of the three controls absent the layout stays untouched, not half moved.
    if (!cancel || !ok || !text)
        return;
    CRect client;
    gallery.GetClientRect(&client);
    const int w = client.Width();
    const int h = client.Height();
    const CSize galleryWindow = WindowSize(gallery);
    const int d = WindowSize(dialog).cy;
    const CSize cancelSize = WindowSize(*cancel);
    const CSize okSize = WindowSize(*ok);
    const CSize textSize = WindowSize(*text);
    gallery.MoveWindow(10, 10, galleryWindow.cx, galleryWindow.cy);
    dialog.MoveWindow(100, 100, w + 40, d);
    // With w 400 and both buttons 80 wide, Cancel starts at 320 and OK at 400 - 80 - 80 - 20 =
    // 220, which leaves 20 between them.
    cancel->MoveWindow(w - cancelSize.cx, d - cancelSize.cy - 40, cancelSize.cx, cancelSize.cy);
    ok->MoveWindow(w - okSize.cx - cancelSize.cx - 20, d - okSize.cy - 40, okSize.cx, okSize.cy);
    text->MoveWindow(10, h + 10, textSize.cx, textSize.cy - 2);
}
} // namespace

std::unique_ptr<CLeftIncludeTree> ShowLibraries(CDialog& dialog, CTreeCtrl& tree, CWnd& gallery, int okId,
                                                int textId, int comType, const CString& name)
{
    using Lib = CSysCsflibTable::CFieldInfo;
    std::unique_ptr<CSysCsflibTable> libs(CAccessSysData_CsflibTable().GetLibDataSet(comType, name));
    std::unique_ptr<CLeftIncludeTree> builder;
    if (libs && libs->GetRowCount() > 0)
    {
        builder = std::make_unique<CLeftIncludeTree>(Lib::libcode, Lib::des, 0);
        builder->BuildTree(libs.get(), &tree);
    }
    else
    {
        tree.ShowWindow(SW_HIDE);
        NarrowToGallery(dialog, gallery, okId, textId);
    }
    return builder;
}

bool LibraryUnderCursor(const CTreeCtrl& tree, const CLeftIncludeTree* libTree, CString& code)
{
    CPoint point;
    ::GetCursorPos(&point);
    tree.ScreenToClient(&point);
    UINT flags = 0;
    HTREEITEM item = tree.HitTest(point, &flags);
    if (!item || !(flags & TVHT_ONITEM))
        return false;
    // Without a builder the click still counts, with an empty code.
    code = libTree ? libTree->GetNodeCode(tree.GetItemData(item)) : CString();
    return true;
}

CString OpeningLibraryCode(const CTreeCtrl& tree, const CLeftIncludeTree* libTree, int followTree)
{
    // The window test keeps GetSelectedItem from being called on a tree control that has no
    // window.
    HTREEITEM selected = ::IsWindow(tree.m_hWnd) ? tree.GetSelectedItem() : nullptr;
    if (followTree && selected && libTree)
        return libTree->GetNodeCode(tree.GetItemData(selected));
    return _T("-1");
}

bool HintShownAtOpening(const CString& hint)
{
    // "abc" fails here but passes on selection; "##ab" fails in both.
    return hint.GetLength() >= 4 && hint.Left(2) != _T("##");
}

bool HintShownOnSelection(const CString& hint)
{
    // An empty hint passes, so selecting a schematic without one clears the previous text; "##a"
    // passes too, being only three characters long.
    return !(hint.GetLength() > 3 && hint.Left(2) == _T("##"));
}
} // namespace DiagramChooser
