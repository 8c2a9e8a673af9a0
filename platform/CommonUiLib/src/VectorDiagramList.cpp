/*
 * Lays out a set of schematics as a scrolled grid of equal tiles and lets the user pick one.
 * SetVectorFiles takes over the files and opens a document for each; GetItemRect gives the tile
 * positions on which HitTest and EnsureVisible rely. A click or double click runs through PickAt,
 * which selects the tile and informs the parent window. GetCurSelItemVectorParm2DataSet then
 * copies the parameters of the selected schematic into the attached data set.
 */
#include "CommonUiLib/CVectorDiagramList.h"
#include "VectorViewLib/CDrawable.h"

#include "DataSetLib/NDataModelDataSet.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CVectorDiagramList, CWnd)

BEGIN_MESSAGE_MAP(CVectorDiagramList, CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CVectorDiagramList::CVectorDiagramList() = default;
CVectorDiagramList::~CVectorDiagramList() = default;

void CVectorDiagramList::InitDia()
{
    FreeVectorFiles();
    m_nScrollX = m_nScrollY = 0;
}

void CVectorDiagramList::SetVectorFiles(CArray<CMemFile*>& files, int keepSelection)
{
    // Saved first, because FreeVectorFiles clears the selection.
    const int selected = m_nSelItem;
    FreeVectorFiles();
    for (INT_PTR i = 0; i < files.GetSize(); ++i)
    {
        Item item;
        // The item owns the file from here on, so the caller must not delete it.
        item.file.reset(files[i]);
        if (item.file)
        {
            auto document = std::make_unique<CGraphicDocument>();
            if (document->OpenDocument(item.file.get()))
                item.document = std::move(document);
        }
        // A null file or one that fails to open still gets an item without a document, so item
        // indexes match the positions in files.
        m_items.push_back(std::move(item));
    }
    // The caller's array is emptied because its pointers now belong to the items.
    files.RemoveAll();
    m_nSelItem = keepSelection && selected >= 0 && selected < GetItemCount() ? selected : -1;
    ReSetVectorPos();
}

void CVectorDiagramList::FreeVectorFiles()
{
    m_items.clear();
    m_nSelItem = -1;
}

void CVectorDiagramList::SetSelectItem(int index)
{
    // An index out of range clears the selection.
    m_nSelItem = index >= 0 && index < GetItemCount() ? index : -1;
    RedrawVector();
}

void CVectorDiagramList::ReSetVectorPos()
{
    m_nScrollX = m_nScrollY = 0;
    RedrawVector();
}

void CVectorDiagramList::RedrawVector()
{
    if (::IsWindow(m_hWnd))
        Invalidate();
}

BOOL CVectorDiagramList::GetItemRect(int index, RECT& rect) const
{
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    // Tiles fill row by row: with 3 per row, index 7 lands in column 1 of row 2, both counted from
    // 0. The scroll offsets are subtracted, so the result is in client coordinates.
    const int column = index % m_nDiaCount;
    const int row = index / m_nDiaCount;
    rect.left = Gap + column * (m_nDiaWidth + Gap) - m_nScrollX;
    rect.top = Gap + row * (m_nDiaHeight + Gap) - m_nScrollY;
    rect.right = rect.left + m_nDiaWidth;
    rect.bottom = rect.top + m_nDiaHeight;
    return TRUE;
}

int CVectorDiagramList::HitTest(POINT client) const
{
    if (::IsWindow(m_hWnd))
    {
        RECT area{};
        GetClientRect(&area);
        if (client.x < area.left || client.y < area.top || client.x >= area.right || client.y >= area.bottom)
            return -1; // outside the window nothing is shown
    }
    for (int i = 0; i < GetItemCount(); ++i)
    {
        RECT r{};
        GetItemRect(i, r);
        // Right and bottom edges are exclusive, and a point in the gap between tiles hits nothing.
        if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)
            return i;
    }
    return -1;
}

void CVectorDiagramList::EnsureVisible(int index)
{
    RECT item{};
    if (!GetItemRect(index, item))
        return;
    // Without a window the area stays empty, so a tile lying beyond the origin is scrolled until
    // its start is at 0.
    RECT area{0, 0, 0, 0};
    if (::IsWindow(m_hWnd))
        GetClientRect(&area);
    auto scroll = [](int low, int high, int limit) -> int
    {
        // How far to move so that [low, high) lies within [0, limit): its start first.
        if (low < 0)
            return low;
        // With a limit of 200, a tile from 50 to 250 moves by 50 and just fits. One from 20 to 300
        // is too large, so it moves by 20, not 100, and its start stays in view.
        if (high > limit)
            return std::min(high - limit, low);
        return 0;
    };
    m_nScrollX += scroll(item.left, item.right, area.right);
    m_nScrollY += scroll(item.top, item.bottom, area.bottom);
    RedrawVector();
}

const CGraphicDocument* CVectorDiagramList::GetItemDocument(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[(size_t)index].document.get() : nullptr;
}

// Merges instead of refilling: rows that already carry a parameter's name get only a new
// parmvalue, and names not found are appended as new rows. Rows without a partner in the schematic
// stay as they are. Returns 0 without a set or a document for the selected item.
int CVectorDiagramList::GetCurSelItemVectorParm2DataSet()
{
    NDataModelDataSet* set = m_pSelVectorDataSet;
    const CGraphicDocument* document = GetItemDocument(m_nSelItem);
    if (!set || !document)
        return 0;
    CStringArray seen;
    for (const CDrawable* d : document->GetDrawableObjs())
    {
        if (!d || !d->IsKindOf(RUNTIME_CLASS(CTextParm)))
            continue;
        const auto* parm = static_cast<const CTextParm*>(d);
        const CString name = parm->GetParmName();
        if (!parm->IsEditable() || name.IsEmpty())
            continue; // labels are no parameters of the schematic
        // The first text of a name supplies the value; later ones with the same name are skipped.
        bool again = false;
        for (const CString& s : seen)
            again = again || s == name;
        if (again)
            continue;
        seen.Add(name);
        bool found = false;
        // The search does not stop at the first hit, so all rows of that name receive the value.
        for (int row = 1; row <= set->GetRowCount(); ++row)
            if (set->GetAsString(_T("parmname"), row) == name)
            {
                set->SetAsString(_T("parmvalue"), row, parm->GetText());
                found = true;
            }
        if (found)
            continue;
        const int row = set->InsertRow(0);
        // Fields the set lacks are passed over, so a set with fewer columns can still be filled.
        auto put = [&](LPCTSTR field, const CString& value)
        {
            if (set->GetColNum(field) >= 0)
                set->SetAsString(field, row, value);
        };
        CString number;
        // The parameter number is the number of the new row, so it continues after the rows
        // already present.
        number.Format(_T("%d"), row);
        put(_T("parmid"), number);
        put(_T("parmmode"), _T("Text"));
        CString dataType;
        dataType.Format(_T("%d"), parm->GetDataType());
        put(_T("datatype"), dataType);
        put(_T("parmname"), name);
        put(_T("parmvalue"), parm->GetText());
        put(_T("msgInfo"), parm->GetMsgInfo());
    }
    return 1;
}

int CVectorDiagramList::PickAt(CPoint point, UINT message)
{
    const int index = HitTest(POINT{point.x, point.y});
    if (index < 0)
        return -1;
    // The selection is set before the message goes out, since SendMessage waits for the parent's
    // handler, which may ask for the selected item.
    m_nSelItem = index;
    RedrawVector();
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, (WPARAM)GetDlgCtrlID(), (LPARAM)index);
    return index;
}

void CVectorDiagramList::OnLButtonDown(UINT, CPoint point)
{
    PickAt(point, WM_DIAGRAMLIST_SELECT);
}

void CVectorDiagramList::OnLButtonDblClk(UINT, CPoint point)
{
    PickAt(point, WM_DIAGRAMLIST_ACCEPT);
}
