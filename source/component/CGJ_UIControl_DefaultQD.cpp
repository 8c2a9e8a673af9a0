// The default bill and quota items of a new component, and the small members about bills.
#include "CGJ_UIControl.h"

#include "CommonBase/ZvMfcFun.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CAccessProject_QD_ResultTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using QddeField = CProject_QDDE_UITable::CFieldInfo;
using ResultField = CProjectQD_ResultTable::CFieldInfo;

namespace
{
// The component id of a list entry ("name\id"); an entry without "\" is an error of the
// list's maker and throws.
int EntryComId(const CString& entry)
{
    CStringArray parts;
    ZvMfc::Fun::SplitCString(entry, _T("\\"), parts);
    if (parts.GetSize() < 2)
        AfxThrowInvalidArgException();
    return _wtoi(parts.GetAt(1));
}
} // namespace

int CGJ_UIControl::OnSetDefaultQD(int comId, int comType, int floorId, int, CString list)
{
    CTiming timing(_T("CGJ_UIControl::OnSetDefaultQD"), true, _T("add component"));
    if (!CComponentsContainer::CheckComType_CanCalInSL(comType) || comId < 101)
        return 0;
    if (list.IsEmpty())
        list = CAccessProject_ComponentsTable().GetComsListData(floorId, comType);
    CStringArray entries;
    ZvMfc::Fun::SplitCString(list, _T(";"), entries);
    int source = 0;
    if (entries.GetSize() >= 2)
    {
        source = EntryComId(entries.GetAt(0));
        // A component never copies its own items.
        if (source == comId)
            source = EntryComId(entries.GetAt(1));
    }

    CTiming copy(_T("CGJ_UIControl::OnSetDefaultQD::CopyQD"), true, _T("add component"));
    CProject_QDDE_UITable* raw = nullptr;
    if (source > 0)
        CAccessProject_ComponentQDDETable().GetComID_QDDEDataSet(source, raw);
    else
    {
        // The floor has no other component of the type: the application's default one.
        ZvMfc::Fun::SplitCString(CAccessProject_ComponentsTable(1).GetComsListData(1, comType), _T(";"),
                                 entries);
        if (entries.GetSize() == 0)
            return 0;
        CStringArray parts;
        ZvMfc::Fun::SplitCString(entries.GetAt(0), _T("\\"), parts);
        if (parts.GetSize() < 2)
            return 0;
        CAccessProject_ComponentQDDETable(1).GetComID_QDDEDataSet(_wtoi(parts.GetAt(1)), raw);
    }
    std::unique_ptr<CProject_QDDE_UITable> items(raw);
    if (items)
        CAccessProject_ComponentQDDETable().SetComID_NewQDDEDataSet(comId, items.get());
    return 1;
}

int CGJ_UIControl::FindDesQD(int, CString&, CString&)
{
    return 0;
}

int CGJ_UIControl::GetQDNum(CString& code, CString& name)
{
    // The largest serial in use, wherever its bill stands in the table: continuing from
    // the last row would hand out a number again once bills are not in serial order.
    int largest = 0;
    std::unique_ptr<CProjectQD_ResultTable> table(CAccessProject_QD_ResultTable().GetDataSet());
    for (int row = 1; table && row <= table->GetRowCount(); ++row)
    {
        if (table->GetAsString(ResultField::id, row).GetLength() != 4)
            continue;
        const CString deid = table->GetAsString(ResultField::deid, row);
        if (deid.GetLength() < 3 || deid.Left(deid.GetLength() - 3) != code)
            continue;
        const int serial = _wtoi(deid.Right(3));
        if (serial > largest)
            largest = serial;
    }
    const int next = largest + 1;
    CString serial;
    serial.Format(next <= 9 ? _T("00%d") : next >= 100 ? _T("%d") : _T("0%d"), next);
    code += serial;
    name += serial;
    return 1;
}

CString CGJ_UIControl::GetCalItemName(const CString& itemCode, NDataModelDataSet* set)
{
    if (!set)
        return CString();
    int billMode = 1; // a project that does not say works in bill mode
    CAccessProject_ProjectInfoTable().GetProjectQDMode(billMode);
    const int rowType = billMode ? QddeRowType_CalItem : QddeRowType_SubItem;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsInteger(QddeField::RowType, row) == rowType &&
            set->GetAsString(QddeField::DECode, row) == itemCode)
            return set->GetAsString(QddeField::name, row);
    return CString();
}
