/*
 * Shows the display text of a pick-list value while the stored value stays in the data set.
 * GetCellText translates from value to text, and SetEditText translates back through
 * GetParmListValue before the base class stores the result. Columns with another edit style pass
 * through unchanged.
 */
#include "CommonUiLib/CGridCtrl_ParmsValue.h"

IMPLEMENT_DYNAMIC(CGridCtrl_ParmsValue, CGridCtrlForDataSet)

CGridCtrl_ParmsValue::CGridCtrl_ParmsValue() = default;
CGridCtrl_ParmsValue::~CGridCtrl_ParmsValue() = default;

namespace
{
bool IsPickList(const CGridColumn* column)
{
    return column && column->GetEditStyle() == gePickList;
}
} // namespace

CString CGridCtrl_ParmsValue::GetCellText(const CGridCell& cell)
{
    const CString stored = CGridCtrlForDataSet::GetCellText(cell);
    // The two arrays run in parallel, so the index of a value is also the index of its text; a
    // value that is not listed is shown as stored.
    if (IsPickList(GetColumn(cell.Col)))
        for (INT_PTR i = 0; i < m_arrListValue.GetSize(); ++i)
            if (m_arrListValue.GetAt(i) == stored)
                return m_arrListText.GetAt(i);
    return stored;
}

void CGridCtrl_ParmsValue::SetEditText(const CGridCell& cell, CString& text)
{
    if (IsPickList(GetColumn(cell.Col)))
    {
        CString value;
        GetParmListValue(cell, text, m_strListData, value);
        text = value;
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
}

int CGridCtrl_ParmsValue::GetParmListValue(CGridCell cell, CString value, CString list, CString& out)
{
    out = value;
    if (list.IsEmpty())
        return 1;
    // The list must be loaded before GetListValue can look the text up in it.
    SetListValue(list);
    out = GetListValue(value);
    return 1;
}

void CGridCtrl_ParmsValue::GetCellColors(const CGridCell& cell, CDC* dc)
{
    CGridCtrlForDataSet::GetCellColors(cell, dc);
}

void CGridCtrl_ParmsValue::SetChooseColor(COLORREF textColour, COLORREF background)
{
    m_crChooseFro = textColour;
    m_crChooseBak = background;
}
