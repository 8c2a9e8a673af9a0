/*
 * Shows a parameter table in a grid whose value column changes its editor and its text row by row,
 * following the row's input mode. GetCellText and GetEditText both go through ValueText, which
 * turns a stored value into the text of its list entry; SetEditText goes the other way, checks the
 * result and writes it to the data set. Grid cells count rows from 0 and the data set from 1, so
 * one is added on the way in. m_arrListText and m_arrListValue are scratch arrays shared by these
 * paths, so SetListValue has to run right before they are read.
 */
#include "CGridCtrl_SearchInfo.h"
#include "SL_UIFunction.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CZvComParamsOpr.h"

using Field = CSysComParamsSetTable::CFieldInfo;

namespace
{
constexpr int kOperatorCol = 1;
constexpr int kValueCol = 2;
const LPCTSTR kInputMode = _T("inputmode");
const LPCTSTR kCheckReg = _T("checkreg");
const LPCTSTR kDataType = _T("datatype");
const LPCTSTR kParmValue = _T("parmvalue");
const LPCTSTR kRefused = _T("输入不符合输入规则");

void Log(const CString& text)
{
    ZVERROR::PrintInfo(text, 101);
}
} // namespace

CGridCtrl_SearchInfo::CGridCtrl_SearchInfo() = default;
CGridCtrl_SearchInfo::~CGridCtrl_SearchInfo() = default;

namespace
{
int InputModeOf(const NDataModelDataSet* set, int row)
{
    return _wtoi(set->GetAsString(kInputMode, row));
}

CString ListOf(const NDataModelDataSet* set, int row)
{
    return CZvComParamsOpr::GetListData(set->GetAsInteger(Field::comtype, row),
                                        set->GetAsString(Field::parmname, row),
                                        set->GetAsString(Field::SubComType, row));
}
} // namespace

void CGridCtrl_SearchInfo::SetInputMode()
{
    if (!m_pDataSet || m_pDataSet->GetRowCount() < 1 || !GetColumn(kValueCol))
        return;
    // Grid row 0 is data set row 1, so a current grid row of 4 reads row 5 here.
    const int row = GetRow() + 1;
    const int mode = InputModeOf(m_pDataSet, row);
    const CString list = ListOf(m_pDataSet, row);
    CGridColumn* value = GetColumn(kValueCol);
    switch (mode)
    {
    case 1:
        value->SetEditStyle(geSimple);
        break;
    case 2:
    case 3:
        value->SetEditStyle(gePickList);
        SetListValue(list);
        // The texts must be handed over here, because the operator list below refills the same
        // array.
        value->SetPickList(m_arrListText);
        break;
    case 4:
    case 5:
        value->SetEditStyle(geEllipsis);
        break;
    // The edit style belongs to the column, not to the cell, so with another mode the editor
    // chosen for an earlier row stays in place.
    default:
        break;
    }
    CGridColumn* op = GetColumn(kOperatorCol);
    SetListValue(OperatorList);
    op->SetEditStyle(gePickList);
    op->SetPickList(m_arrListText);
}

// Takes a data set row, counted from 1. For modes 2 and 3 the two list arrays run in parallel: a
// stored value found at index 1 of the values returns the text at index 1. A value that is not in
// the list, or a row without a list, shows the stored value itself.
CString CGridCtrl_SearchInfo::ValueText(int row, const CString& stored, bool forEdit)
{
    const int mode = InputModeOf(m_pDataSet, row);
    switch (mode)
    {
    case 1:
        return stored;
    case 2:
    case 3:
    {
        const CString list = ListOf(m_pDataSet, row);
        if (list.IsEmpty())
            return stored;
        SetListValue(list);
        for (INT_PTR i = 0; i < m_arrListValue.GetSize(); ++i)
            if (m_arrListValue.GetAt(i) == stored)
                return m_arrListText.GetAt(i);
        return stored;
    }
    case 4:
        // Mode 4 shows this fixed text whatever is stored; SetEditText in turn never writes such a
        // row.
        return _T("按规范计算");
    default:
        // For editing, the caller has already fetched the base class text and passed it as the
        // stored value; for display it is fetched here, with the row turned back to the 0-based
        // count.
        return forEdit ? stored : CGridCtrlForDataSet::GetCellText(CGridCell(kValueCol, row - 1));
    }
}

CString CGridCtrl_SearchInfo::GetCellText(const CGridCell& cell)
{
    try
    {
        if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
            return CString();
        if (cell.Col != kValueCol)
            return CGridCtrlForDataSet::GetCellText(cell);
        return ValueText(cell.Row + 1, m_pDataSet->GetAsString(kParmValue, cell.Row + 1), false);
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:CGridCtrl_SearchInfo::GetCellText%d,%d"), cell.Col, cell.Row);
        Log(message);
        // A failure while reading the row is logged, and the cell falls back to the base class
        // text.
        return CGridCtrlForDataSet::GetCellText(cell);
    }
}

CString CGridCtrl_SearchInfo::GetEditText(const CGridCell& cell)
{
    CString text;
    try
    {
        if (!m_pDataSet || cell.Row < 0 || cell.Col < 0 || cell.Row >= m_pDataSet->GetRowCount())
            return text;
        const CString bound = CGridCtrlForDataSet::GetCellText(cell);
        // The value column starts from the text the base class gives for the cell, where
        // GetCellText reads the parmvalue field directly.
        text = cell.Col == kValueCol ? ValueText(cell.Row + 1, bound, true) : bound;
        return text;
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:CGridCtrl_SearchInfo::GetEditText%d,%d,%s"), cell.Col, cell.Row,
                       text.GetString());
        Log(message);
        // Still empty if the failure came before the assignment above was done.
        return text;
    }
}

// The order matters: upper-casing, then list text to value, then the input rule, then the write.
// The text is passed by reference, so the caller sees the converted value afterwards.
void CGridCtrl_SearchInfo::SetEditText(const CGridCell& cell, CString& text)
{
    try
    {
        if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
            return;
        if (cell.Col != kValueCol)
        {
            CGridCtrlForDataSet::SetEditText(cell, text);
            return;
        }
        const int row = cell.Row + 1;
        const int mode = InputModeOf(m_pDataSet, row);
        const CString checkReg = m_pDataSet->GetAsString(kCheckReg, row);
        const int dataType = m_pDataSet->GetAsInteger(kDataType, row);
        const CString list = ListOf(m_pDataSet, row);
        const int column = m_pDataSet->GetColNum(GetFieldName(kValueCol));
        // Done before the switch, so both the list lookup and the input rule work on the
        // upper-case form.
        if (dataType == 1)
            text.MakeUpper();
        switch (mode)
        {
        case 2:
            if (list.IsEmpty())
                return;
            SetListValue(list);
            // Mode 2 drops the edit when the list yields no entries; mode 3 goes on to
            // GetListValue without this test.
            if (m_arrListText.GetSize() == 0)
                return;
            text = GetListValue(text);
            break;
        case 3:
            if (list.IsEmpty())
                return;
            SetListValue(list);
            text = GetListValue(text);
            break;
        default:
            break;
        }
        // The rule is tested against the converted value, not the text picked from the list. An
        // empty value or an empty rule passes.
        if (!text.IsEmpty() && !checkReg.IsEmpty() && !SL_UIFunction::CheckRegex_RegName(text, checkReg))
        {
            // The stored value goes back into the editor before the message appears, and the data
            // set is left as it was.
            SetFocusedEditText(m_pDataSet->GetAsString(kParmValue, row));
            UIFunction::ZVMessageBox(kRefused, _T(""), 0);
            return;
        }
        if (mode == 4)
            return;
        m_pDataSet->SetAsString(column, row, text);
        CGridCtrlForDataSet::SetEditText(cell, text);
    }
    catch (...)
    {
        CString message;
        message.Format(_T("Error:CGridCtrl_SearchInfo::SetEditText%d,%d,%s"), cell.Col, cell.Row,
                       text.GetString());
        Log(message);
    }
}
