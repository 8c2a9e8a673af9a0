/*
 * Binds grid columns to data set fields by name: cell texts are read from the data set when asked
 * for, and edited texts are written back into it. Columns come from parallel arrays or an XML
 * layout, and both ways rebuild them before cell (0, 0) is focused, which needs a column to exist.
 * Grid rows count from 0 and data set rows from 1, hence the + 1 where a row is passed on.
 */
#include "GridControlLib/CGridCtrlForDataSet.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "Win32/Platform.h"

#include <pugixml.hpp>

#include <vector>

IMPLEMENT_DYNAMIC(CGridCtrlForDataSet, CVirtualGridCtrl)

BEGIN_MESSAGE_MAP(CGridCtrlForDataSet, CVirtualGridCtrl)
ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CGridCtrlForDataSet::CGridCtrlForDataSet() = default;
CGridCtrlForDataSet::~CGridCtrlForDataSet() = default;

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet)
{
    // The open edit is dropped unapplied before the pointer changes, so its text cannot land in
    // the new data set.
    CancelEdit();
    m_pDataSet = dataSet;
    SetRowCount(dataSet ? dataSet->GetRowCount() : 0);
    SetCellFocused(CGridCell(0, 0));
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* dataSet, const CStringArray& fieldNames,
                                     const CStringArray& captions, const CUIntArray& widths)
{
    CancelEdit();
    SetColCount(0);
    // Captions and widths may be shorter than the names: with 3 names, 1 caption and 2 widths, the
    // third column shows its field name and is 64 pixels wide.
    for (INT_PTR i = 0; i < fieldNames.GetSize(); ++i)
        AddColumn(i < captions.GetSize() ? captions[i] : fieldNames[i],
                  i < widths.GetSize() ? (int)widths[i] : ZV_GRID_DEFAULT_COL_WIDTH, fieldNames[i]);
    SetDataSet(dataSet);
}

// Asks the data set afresh, so rows added after binding count without another SetRowCount; the
// base's number serves while nothing is bound.
int CGridCtrlForDataSet::GetRowCount() const
{
    return m_pDataSet ? m_pDataSet->GetRowCount() : CVirtualGridCtrl::GetRowCount();
}

CString CGridCtrlForDataSet::GetFieldName(int col) const
{
    const CGridColumn* column = GetColumn(col);
    return column ? column->GetFieldName() : CString();
}

// ---- the layout -----------------------------------------------------------------------

namespace
{
CString Attribute(const pugi::xml_node& node, const char* name)
{
    const std::wstring text = Win32::FromUtf8(node.attribute(name).as_string());
    return CString(text.c_str(), (int)text.size());
}

BOOL IsTrue(const CString& text)
{
    return text.CompareNoCase(_T("TRUE")) == 0 || text == _T("1") ? TRUE : FALSE;
}

GridAlignment AlignmentOf(const CString& text)
{
    if (text.CompareNoCase(_T("center")) == 0)
        return gaCenter;
    if (text.CompareNoCase(_T("right")) == 0)
        return gaRight;
    return gaLeft;
}

// The columns a layout names; false when the text is no layout.
bool ReadLayout(const CString& layout, std::vector<CGridColumn>& columns)
{
    pugi::xml_document doc;
    const std::string utf8 = Win32::ToUtf8(std::wstring_view(layout.GetString(), (size_t)layout.GetLength()));
    if (!doc.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8))
        return false;
    // A missing GridSet gives pugixml's null node, whose child is null as well, so one test covers
    // both levels.
    pugi::xml_node face = doc.child("GridSet").child("GridHeaderFace");
    if (!face)
        return false;
    for (pugi::xml_node section = face.child("Section"); section; section = section.next_sibling("Section"))
    {
        CGridColumn column;
        column.SetCaption(Attribute(section, "Caption"));
        column.SetFieldName(Attribute(section, "ColumnName"));
        const CString width = Attribute(section, "Width");
        if (!width.IsEmpty())
            column.SetWidth(_wtoi(width));
        column.SetAlignment(AlignmentOf(Attribute(section, "Alignment")));
        column.SetReadOnly(IsTrue(Attribute(section, "DisEnable")));
        columns.push_back(column);
    }
    return true;
}
} // namespace

int CGridCtrlForDataSet::LoadGridSet(const CString& layout)
{
    std::vector<CGridColumn> columns;
    // The layout is read in full before the grid is touched: a bad one returns 0 and leaves
    // columns and edit as they were, while an empty one clears the columns and returns 1.
    if (!layout.IsEmpty() && !ReadLayout(layout, columns))
        return 0;
    CancelEdit();
    SetColCount(0);
    for (const CGridColumn& read : columns)
    {
        const int col = AddColumn(read.GetCaption(), read.GetWidth(), read.GetFieldName());
        GetColumn(col)->SetAlignment(read.GetAlignment());
        GetColumn(col)->SetReadOnly(read.GetReadOnly());
    }
    SetCellFocused(CGridCell(0, 0));
    return 1;
}

// ---- pick lists -----------------------------------------------------------------------

void CGridCtrlForDataSet::SplitListValue(const CString& list, CStringArray& texts, CStringArray& values)
{
    // Appends to both arrays in step: "A\1;;B" adds texts A, B and values 1, B. An item without a
    // backslash is its own value.
    int start = 0;
    while (start < list.GetLength())
    {
        int end = list.Find(_T(';'), start);
        if (end < 0)
            end = list.GetLength();
        const CString item = list.Mid(start, end - start);
        start = end + 1;
        if (item.IsEmpty())
            continue;
        const int sep = item.Find(_T('\\'));
        texts.Add(sep < 0 ? item : item.Left(sep));
        values.Add(sep < 0 ? item : item.Mid(sep + 1));
    }
}

void CGridCtrlForDataSet::SetListValue(CString list)
{
    // Needed first, since SplitListValue appends and old entries would stay in front.
    FreeGridList();
    m_strListData = list;
    SplitListValue(list, m_arrListText, m_arrListValue);
}

// The first equal text wins, case counts, and a text not in the list comes back unchanged.
CString CGridCtrlForDataSet::GetListValue(CString display)
{
    for (INT_PTR i = 0; i < m_arrListText.GetSize(); ++i)
        if (m_arrListText.GetAt(i) == display)
            return m_arrListValue.GetAt(i);
    return display;
}

void CGridCtrlForDataSet::FreeGridList()
{
    m_arrListText.RemoveAll();
    m_arrListValue.RemoveAll();
    m_strListData.Empty();
}

// ---- texts and edits ------------------------------------------------------------------

CString CGridCtrlForDataSet::GetCellText(const CGridCell& cell)
{
    if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return CString();
    const CString field = GetFieldName(cell.Col);
    if (field.IsEmpty() || m_pDataSet->GetColNum(field) < 0)
        return CString();
    return m_pDataSet->GetAsString(field, cell.Row + 1);
}

// The qualified call bypasses an override in a derived class, so the editor starts from the data
// set's text even where the cell shows another.
CString CGridCtrlForDataSet::GetEditText(const CGridCell& cell)
{
    return CGridCtrlForDataSet::GetCellText(cell);
}

void CGridCtrlForDataSet::SetEditText(const CGridCell& cell, CString& text)
{
    if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return;
    const CString field = GetFieldName(cell.Col);
    if (!field.IsEmpty())
        m_pDataSet->SetAsString(field, cell.Row + 1, text);
    if (m_hWnd)
        Invalidate(FALSE);
}

void CGridCtrlForDataSet::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
    // Opens the editor on the first click, where the base waits for a click on the already focused
    // cell. OnLButtonDown has focused this cell before the call.
    if (!GetEditing() && CanEditCell(cell))
        SetEditing(TRUE);
}

void CGridCtrlForDataSet::FinishEditing()
{
    if (GetEditing())
        ApplyEdit();
}

// Judges by the state left behind: a refused text keeps the editor open and gives FALSE.
BOOL CGridCtrlForDataSet::EndEdit()
{
    FinishEditing();
    return !GetEditing();
}

void CGridCtrlForDataSet::OnRButtonUp(UINT flags, CPoint point)
{
    RButtonClick();
}
