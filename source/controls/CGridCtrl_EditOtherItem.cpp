#include "CGridCtrl_EditOtherItem.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CGridFaceManager.h"
#include "ProjectDataService/CProject_EditOtherItemTable.h"

using Item = CProject_EditOtherItemTable::CFieldInfo;

namespace
{
const LPCTSTR kYesNoList = _T("是\\1;否\\0");

CString CalItemNames()
{
    return CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::CalItemNameListData);
}
} // namespace

CGridCtrl_EditOtherItem::CGridCtrl_EditOtherItem() = default;
CGridCtrl_EditOtherItem::~CGridCtrl_EditOtherItem() = default;

void CGridCtrl_EditOtherItem::SetDataSet(NDataModelDataSet* dataSet)
{
    const CGridCell focused = GetCellFocused();
    CGridCtrlForDataSet::SetDataSet(dataSet);
    CVirtualGridCtrl::SetCellFocused(focused);
    InitInputMode();
}

void CGridCtrl_EditOtherItem::SetUpPickList(CGridColumn* column, const CString& list)
{
    column->SetEditStyle(gePickList);
    SetListValue(list);
    column->SetPickList(m_arrListText);
}

void CGridCtrl_EditOtherItem::InitInputMode()
{
    if (GetRowCount() < 1)
        return;
    for (int c = 0; c < GetColCount(); ++c)
    {
        CGridColumn* column = GetColumn(c);
        const CString field = column->GetFieldName();
        if (field == Item::calitemname)
        {
            const CString list = CalItemNames();
            if (!list.IsEmpty())
                SetUpPickList(column, list);
            CancelEdit();
        }
        else if (field == Item::transformula)
        {
            column->SetEditStyle(geEllipsis);
            CancelEdit();
        }
        else if (field == Item::mainmode)
        {
            SetUpPickList(column, kYesNoList);
            CancelEdit();
        }
    }
}

bool CGridCtrl_EditOtherItem::HasRow(const CGridCell& cell) const
{
    return m_pDataSet && m_pDataSet->GetRowCount() > 0 && cell.Row >= 0 &&
           cell.Row < m_pDataSet->GetRowCount();
}

CString CGridCtrl_EditOtherItem::ListDisplay(const CString& list, const CString& stored, bool lastWhenMissing)
{
    SetListValue(list);
    for (INT_PTR i = 0; i < m_arrListValue.GetSize(); ++i)
        if (m_arrListValue.GetAt(i) == stored)
            return m_arrListText.GetAt(i);
    if (lastWhenMissing && m_arrListText.GetSize() > 0)
        return m_arrListText.GetAt(m_arrListText.GetSize() - 1);
    return stored;
}

CString CGridCtrl_EditOtherItem::CellOrEditText(const CGridCell& cell, bool forEdit)
{
    if (!HasRow(cell))
        return CString();
    const CGridColumn* column = GetColumn(cell.Col);
    const CString caption = column ? column->GetCaption() : CString();
    if (!forEdit && caption == Item::itemcharacter)
        return m_pDataSet->GetAsString(Item::mainmode, cell.Row + 1) == _T("1") ? _T("项目特征") : _T("");
    const CString stored = CGridCtrlForDataSet::GetCellText(cell);
    if (caption == Item::calitemname)
        return ListDisplay(CalItemNames(), stored, false);
    if (caption == Item::mainmode)
        return ListDisplay(kYesNoList, stored, true);
    return stored;
}

CString CGridCtrl_EditOtherItem::GetCellText(const CGridCell& cell)
{
    return CellOrEditText(cell, false);
}

CString CGridCtrl_EditOtherItem::GetEditText(const CGridCell& cell)
{
    return CellOrEditText(cell, true);
}

void CGridCtrl_EditOtherItem::SetEditText(const CGridCell& cell, CString& text)
{
    if (!HasRow(cell))
        return;
    const CString field = GetFieldName(cell.Col);
    if (field == Item::calitemname)
    {
        SetListValue(CalItemNames());
        text = GetListValue(text);
    }
    else if (field == Item::mainmode)
    {
        SetListValue(kYesNoList);
        text = GetListValue(text);
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
}

void CGridCtrl_EditOtherItem::GetCellColors(const CGridCell& cell, CDC* dc)
{
    if (!HasRow(cell))
        return;
    CGridCtrlForDataSet::GetCellColors(cell, dc);
    if (cell.Row == GetRow())
        dc->SetBkColor(CurrentRowColor);
    dc->SetTextColor(cell == GetCellFocused() ? FocusedTextColor : TextColor);
}

void CGridCtrl_EditOtherItem::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}
