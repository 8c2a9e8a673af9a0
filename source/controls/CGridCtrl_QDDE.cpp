#include "CGridCtrl_QDDE.h"

#include "ModuleConstants.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/CProject_QDDE_FJCCTable.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CQDDE_FJCC_Controler.h"

#include <algorithm>
#include <memory>

using QddeField = CProject_QDDE_UITable::CFieldInfo;

BEGIN_MESSAGE_MAP(CGridCtrl_QDDE, CGridCtrlForDataSet)
END_MESSAGE_MAP()

namespace
{
constexpr unsigned long kLogCode = 101;

bool IsCalItemRow(int rowType)
{
    return rowType == QddeRowType_CalItem || rowType == QddeRowType_SubItem;
}

bool IsField(const CString& field, LPCTSTR name)
{
    return field.CompareNoCase(name) == 0;
}
} // namespace

CGridCtrl_QDDE::CGridCtrl_QDDE() : m_strUnitList(QDDE_UNIT_LIST) {}
CGridCtrl_QDDE::~CGridCtrl_QDDE() = default;

CString CGridCtrl_QDDE::FixedCellText(const CGridCell& cell)
{
    NDataModelDataSet* set = GetDataSet(1);
    const int row = cell.Row + 1;
    if (!set || row < 1 || row > set->GetRowCount())
        return CString();
    const CString id = set->GetAsString(QddeField::id, row);
    const int rowType = set->GetAsInteger(QddeField::RowType, row);
    const CString field = GetFieldName(cell.Col);
    if (IsField(field, QddeField::subname))
    {
        if (rowType == QddeRowType_QD)
            return _T("项目特征");
    }
    else if (IsField(field, QddeField::name))
    {
        if (id.GetLength() != 2)
            return CString();
    }
    else if (IsField(field, QddeField::Quantity))
    {
        if (IsCalItemRow(rowType))
            return CString();
        const CString mode = set->GetAsString(QddeField::EditMode, row);
        return mode == _T("0|0|0|0|0|0|0|0|0") || mode == _T("0") ? _T("计算规则") : _T("自定义");
    }
    else if (IsField(field, QddeField::Sections))
    {
        if (IsCalItemRow(rowType) || set->GetAsString(QddeField::Sections, row).IsEmpty())
            return CString();
        return _T("附加尺寸");
    }
    else if (IsField(field, QddeField::Formulas))
    {
        if (IsCalItemRow(rowType))
            return CString();
    }
    return CGridCtrl_ParmsValue::GetCellText(cell);
}

CString CGridCtrl_QDDE::GetCellText(const CGridCell& cell)
{
    try
    {
        return FixedCellText(cell);
    }
    catch (...)
    {
        ZVERROR::PrintInfo(_T("CGridCtrl_QDDE::GetCellText error"), kLogCode);
        return CString();
    }
}

CString CGridCtrl_QDDE::GetEditText(const CGridCell& cell)
{
    try
    {
        NDataModelDataSet* set = GetDataSet(1);
        if (!set)
            return CString();
        const CGridColumn* column = GetColumn(cell.Col);
        const CString field = column ? column->GetCaption() : CString();
        if (field == QddeField::Unit)
        {
            if (cell.Row < 0 || cell.Row >= set->GetRowCount() || set->GetColNum(field) < 0)
                return CString();
            return set->GetAsString(field, cell.Row + 1);
        }
        return CGridCtrl_ParmsValue::GetCellText(cell);
    }
    catch (...)
    {
        ZVERROR::PrintInfo(_T("CGridCtrl_QDDE::GetEditText error"), kLogCode);
        return CString();
    }
}

void CGridCtrl_QDDE::SetEditText(const CGridCell& cell, CString& text)
{
    try
    {
        CGridCtrl_ParmsValue::SetEditText(cell, text);
    }
    catch (...)
    {
        ZVERROR::PrintInfo(_T("CGridCtrl_QDDE::SetEditText error"), kLogCode);
    }
}

bool CGridCtrl_QDDE::SectionsChanged(int row)
{
    NDataModelDataSet* set = GetDataSet(1);
    const CString key = CString(std::to_wstring(_wtoi(set->GetAsString(QddeField::ComType, row))).c_str()) +
                        set->GetAsString(QddeField::name, row);
    auto table = std::make_unique<CProject_QDDE_FJCCTable>();
    table->InitFieldStr();
    CQDDE_FJCC_Controler* controler = CQDDE_FJCC_Controler::Instance();
    controler->GetFJCCInfo(key, CString(), table.get());
    CString standard;
    controler->GetFJCC_String(table.get(), standard);
    return set->GetAsString(QddeField::Sections, row) != standard;
}

void CGridCtrl_QDDE::GetCellColors(const CGridCell& cell, CDC* dc)
{
    CGridCtrl_ParmsValue::GetCellColors(cell, dc);
    if (cell.Row == GetRow())
        dc->SetBkColor(CurrentRowColor);
    dc->SetTextColor(cell == GetCellFocused() ? FocusedTextColor : 0x000000);
    const CGridColumn* column = GetColumn(cell.Col);
    if (column && column->GetCaption() == _T("sections") && !GetCellText(cell).IsEmpty() &&
        SectionsChanged(cell.Row + 1))
        dc->SetBkColor(ChangedSectionsColor);
}

void CGridCtrl_QDDE::CellClick(const CGridCell& cell, UINT flags, int x, int y)
{
    CGridCtrlForDataSet::CellClick(cell, flags, x, y);
}

void CGridCtrl_QDDE::SetDataSet(NDataModelDataSet* dataSet)
{
    const CGridCell focused = GetCellFocused();
    CGridCtrlForDataSet::SetDataSet(dataSet);
    if (!dataSet || dataSet->GetRowCount() < 1)
        return;
    SetCellFocused(CGridCell(focused.Col, std::min(focused.Row, dataSet->GetRowCount() - 1)));
}

void CGridCtrl_QDDE::InitUnitArray()
{
    NDataModelDataSet* set = GetDataSet(1);
    if (!set)
        return;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        m_arrUnitList.Add(m_strUnitList);
}

CString CGridCtrl_QDDE::GetUnitArray(int row)
{
    NDataModelDataSet* set = GetDataSet(1);
    if (!set || row < 0 || set->GetRowCount() < row + 1)
        return CString();
    return m_strUnitList;
}
