#include "CGridCtrl_FloorManager.h"

#include "SL_UIFunction.h"

#include "CommonBase/ZvRegex.h"
#include "CommonUiLib/CBgLimitOpr.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CProject_FloorGJXXInfoTable.h"
#include "ProjectDataService/CProject_FloorTable.h"
#include "ProjectDataService/CZVTransSLTQD2GJTQD.h"
#include "ProjectDataService/CZvComParamsOpr.h"
#include "RebarNotationLib/CZvRegOpr.h"

#include <cmath>
#include <initializer_list>

using Floor = CProject_FloorTable::CFieldInfo;
using FloorGJ = CProject_FloorGJXXInfoTable::CFieldInfo;

BEGIN_MESSAGE_MAP(CGridCtrl_FloorManager, CGridCtrlForDataSet)
END_MESSAGE_MAP()

namespace
{
const LPCTSTR kRefused = _T("输入不符合输入规则");
const LPCTSTR kFloorNamePattern = _T("^\\-?\\d*([~]\\-?\\d*)?$|^0$|^1$|^\\-1$|^\\-?\\d*(([/]\\-?\\d*)?)*$");
// Every "~" and "/" stands between two numbers, and a name names at least one floor.
const LPCTSTR kFloorNameWhole = _T("-?\\d+(~-?\\d+)?|-?\\d+(/-?\\d+)*");
const LPCTSTR kElevationPattern = _T("^\\-?((\\d\\.?\\d*)|([1-9]\\d*\\.?\\d*))$");

bool IsOneOf(const CString& value, std::initializer_list<LPCTSTR> values)
{
    for (LPCTSTR v : values)
        if (value == v)
            return true;
    return false;
}

bool IsOneOfNoCase(const CString& value, std::initializer_list<LPCTSTR> values)
{
    for (LPCTSTR v : values)
        if (value.CompareNoCase(v) == 0)
            return true;
    return false;
}

// The list string the project keeps for the field; "" for a field without one.
CString ListOf(const CString& field)
{
    struct Getter
    {
        LPCTSTR field;
        CString (*get)();
    };
    static const Getter getters[] = {
        {Floor::lcxz, &CZvComParamsOpr::Getlcxz},   {Floor::cg, &CZvComParamsOpr::GetCG},
        {Floor::tqd, &CZvComParamsOpr::GetTQD},     {Floor::zdj, &CZvComParamsOpr::GetZDJ},
        {Floor::sjdj, &CZvComParamsOpr::GetSJDJ},   {FloorGJ::bhc, &CZvComParamsOpr::Getbhc},
        {FloorGJ::bfl, &CZvComParamsOpr::Getbfl},   {FloorGJ::kzdj, &CZvComParamsOpr::GetKZDJ},
        {FloorGJ::gjlx, &CZvComParamsOpr::GetGJLX}, {FloorGJ::jdff, &CZvComParamsOpr::GetJDFF},
    };
    for (const Getter& g : getters)
        if (field.CompareNoCase(g.field) == 0)
            return g.get();
    return CString();
}

// The columns whose stored values are list values, shown and entered as display texts.
bool IsTranslating(const CString& field)
{
    return IsOneOf(field, {Floor::lcxz, Floor::zdj, Floor::sjdj, FloorGJ::bhc, FloorGJ::bfl, FloorGJ::kzdj,
                           FloorGJ::gjlx});
}

CString Metres(const CString& stored)
{
    CString text;
    text.Format(_T("%.3f"), _wtof(stored) / 1000.0);
    return text;
}
} // namespace

CGridCtrl_FloorManager::CGridCtrl_FloorManager() = default;
CGridCtrl_FloorManager::~CGridCtrl_FloorManager() = default;

void CGridCtrl_FloorManager::SetDataSet(NDataModelDataSet* dataSet)
{
    const CGridCell focused = GetCellFocused();
    CGridCtrlForDataSet::SetDataSet(dataSet);
    SetCellFocused(focused);
    InitInputMode();
}

void CGridCtrl_FloorManager::InitInputMode()
{
    if (GetRowCount() < 1)
        return;
    for (int col = 0; col < GetColCount(); ++col)
    {
        CGridColumn* column = GetColumn(col);
        const CString field = GetFieldName(col);
        if (IsOneOfNoCase(field, {Floor::lcxz, Floor::tqd}))
        {
            const CString list = ListOf(field);
            if (!list.IsEmpty())
            {
                column->SetEditStyle(gePickList);
                SetListValue(list);
                column->SetPickList(m_arrListText);
            }
            CancelEdit();
        }
        else if (IsOneOfNoCase(field, {Floor::zdj, Floor::sjdj, FloorGJ::jdff, FloorGJ::bhc, FloorGJ::bfl,
                                       FloorGJ::kzdj, FloorGJ::gjlx, Floor::cg}))
        {
            const CString list = ListOf(field);
            if (!list.IsEmpty())
            {
                SetListValue(list);
                column->SetEditStyle(gePickList);
                column->SetPickList(m_arrListText);
            }
        }
        else if (field.CompareNoCase(Floor::filename) == 0)
            column->SetEditStyle(geEllipsis);
    }
}

CString CGridCtrl_FloorManager::StoredText(const CGridCell& cell) const
{
    if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return CString();
    const CString field = GetFieldName(cell.Col);
    if (field.IsEmpty() || m_pDataSet->GetColNum(field) < 0)
        return CString();
    return m_pDataSet->GetAsString(field, cell.Row + 1);
}

CString CGridCtrl_FloorManager::ListDisplay(const CString& field, const CString& stored)
{
    SetListValue(ListOf(field));
    for (INT_PTR i = 0; i < m_arrListValue.GetSize(); ++i)
        if (m_arrListValue.GetAt(i) == stored)
            return m_arrListText.GetAt(i);
    return stored;
}

CString CGridCtrl_FloorManager::GetCellText(const CGridCell& cell)
{
    const CGridColumn* column = GetColumn(cell.Col);
    if (!column || !m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return CGridCtrlForDataSet::GetCellText(cell);
    const CString& caption = column->GetCaption();
    const CString stored = StoredText(cell);
    if (IsTranslating(caption) || caption == Floor::cg)
        return ListDisplay(caption, stored);
    if (caption == Floor::ldmbg)
        return Metres(stored);
    if (caption == FloorGJ::jdff)
    {
        // Its list is loaded as the others are, but the text passes through unchanged.
        SetListValue(ListOf(caption));
        return stored;
    }
    return CGridCtrlForDataSet::GetCellText(cell);
}

CString CGridCtrl_FloorManager::GetEditText(const CGridCell& cell)
{
    if (!m_pDataSet)
        return CString();
    const CGridColumn* column = GetColumn(cell.Col);
    if (column && column->GetCaption() == Floor::cg)
        return StoredText(cell);
    return GetCellText(cell);
}

CString CGridCtrl_FloorManager::GetListValue(CString display)
{
    return CGridCtrlForDataSet::GetListValue(display);
}

void CGridCtrl_FloorManager::Refuse(const CString& editText, const CString& message)
{
    SetFocusedEditText(editText);
    UIFunction::ZVMessageBox(message, _T(""), 0);
}

bool CGridCtrl_FloorManager::TranslateInput(const CGridCell& cell, const CString& field, CString& text)
{
    SetListValue(ListOf(field));
    if (m_arrListText.GetSize() == 0)
        return true;
    for (INT_PTR i = 0; i < m_arrListText.GetSize(); ++i)
        if (m_arrListText.GetAt(i) == text)
        {
            text = m_arrListValue.GetAt(i);
            return true;
        }
    // A stored value the list lacks shows as stored: left as it opened, it stays.
    const CString stored = StoredText(cell);
    if (text == stored)
        return true;
    Refuse(GetEditText(cell), kRefused);
    return false;
}

bool CGridCtrl_FloorManager::CheckFloorName(const CGridCell& cell, CString& text)
{
    text.Replace(_T(","), _T("~"));
    if (text == _T("0") || text == _T("1"))
    {
        Refuse(text, _T("不能设置0层与1层!"));
        return false;
    }
    if (!SL_UIFunction::CheckRegex_RegName(text, kFloorNamePattern) || text == _T("-") ||
        zvcommon::RegexFullMatch(kFloorNameWhole, text) != 1)
    {
        Refuse(StoredText(cell), kRefused);
        return false;
    }
    return true;
}

bool CGridCtrl_FloorManager::CheckElevation(const CGridCell& cell, CString& text)
{
    if (text.IsEmpty() || !SL_UIFunction::CheckRegex_RegName(text, kElevationPattern))
    {
        Refuse(Metres(StoredText(cell)), _T("请输入数字"));
        return false;
    }
    CBgLimitOpr* limit = CBgLimitOpr::GetInstance();
    if (!limit->CheckstrBgM(text))
    {
        Refuse(text, limit->GetHintMsg());
        return false;
    }
    // Millimetres, rounded: 1.001 m is 1001 mm although 1.001 * 1000 falls just short.
    text.Format(_T("%lld"), std::llround(_wtof(text) * 1000.0));
    return true;
}

void CGridCtrl_FloorManager::SetEditText(const CGridCell& cell, CString& text)
{
    if (!m_pDataSet || cell.Row < 0 || cell.Row >= m_pDataSet->GetRowCount())
        return;
    const CString field = GetFieldName(cell.Col);
    if (IsTranslating(field))
    {
        if (!TranslateInput(cell, field, text))
            return;
    }
    else if (field == Floor::tqd)
    {
        if (!CZVTransSLTQD2GJTQD::CheckTQDIsOk(text))
        {
            Refuse(text, _T("砼强度输入不符合输入规则"));
            return;
        }
    }
    else if (field == FloorGJ::jdff)
        SetListValue(ListOf(field));
    else if (field == Floor::lcmc)
    {
        if (!CheckFloorName(cell, text))
            return;
    }
    else if (field == Floor::cg)
    {
        if (!CZvRegOpr::CheckValue(text, 2))
        {
            Refuse(text, _T("请输入正整数！"));
            return;
        }
    }
    else if (field == Floor::ldmbg)
    {
        if (!CheckElevation(cell, text))
            return;
    }
    CGridCtrlForDataSet::SetEditText(cell, text);
}

void CGridCtrl_FloorManager::GetCellColors(const CGridCell& cell, CDC* dc)
{
    CGridCtrlForDataSet::GetCellColors(cell, dc);
    const CGridColumn* column = GetColumn(cell.Col);
    if (!column)
        return;
    const CString& caption = column->GetCaption();
    bool grey = false;
    if (caption == Floor::lcmc)
    {
        const CString text = GetCellText(cell);
        grey = text == _T("0") || text == _T("1");
    }
    else if (caption == Floor::cs)
        grey = true;
    else if (caption == Floor::ldmbg)
        grey = m_pDataSet && cell.Row >= 0 && cell.Row < m_pDataSet->GetRowCount() &&
               m_pDataSet->GetAsString(Floor::id, cell.Row + 1) != _T("1");
    if (grey)
        dc->SetBkColor(GreyColor);
}

void CGridCtrl_FloorManager::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    CVirtualGridCtrl::CellClick(cell, flags, x, y);
}
