// Bill and quota item sets: the codes of the calculation rules, the calculation items of a
// component type, the default bills of a new component and the insertion of a bill with
// its items (and, for a customised bill, its quotas).
#include "CGJ_UIControl.h"
#include "ModuleConstants.h"
#include "SL_UIFunction.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "ComponentService/CComsService.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CProject_QDDE_XMAttTable.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CProject_QddeCustomizeTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessDEData_RationTable.h"
#include "SysDataService/CAccessQDData_DefaultQdValueTable.h"
#include "SysDataService/CAccessQDData_QDAttTable.h"
#include "SysDataService/CAccessQDData_RuleIndex_mTable.h"
#include "SysDataService/CAccessSysData_SpecialVariableTable.h"
#include "SysDataService/CZvSpecialDataSetOpr.h"
#include "UtilityOps/CTiming.h"

#include <memory>

using QddeField = CProject_QDDE_UITable::CFieldInfo;
using CustomField = CProject_QddeCustomizeTable::CFieldInfo;

namespace
{
// The width is a minimum: 7 gives "07", but 100 gives "100". Codes are cut apart by position
// elsewhere, so numbers should stay below 100.
CString TwoDigits(int n)
{
    CString text;
    text.Format(_T("%02d"), n);
    return text;
}

// The features as the byte buffer of a storage set (DataSet2Buffer); null for none.
std::unique_ptr<BYTE[]> FeatureBuffer(const NDataModelDataSet* features, int& length)
{
    // Set first, so that the early return reports no bytes along with the null buffer.
    length = 0;
    std::unique_ptr<CZV_StorageDataSet> copy(CZvSpecialDataSetOpr::RowsCopy(features));
    if (!copy)
        return nullptr;
    BYTE* buffer = nullptr;
    copy->DataSet2Buffer(buffer, length);
    // The array form of unique_ptr matches the buffer's release with delete[].
    return std::unique_ptr<BYTE[]>(buffer);
}

// The row that the caller inserted for a bill goes again when nothing was written into it.
void RemoveBlankRow(NDataModelDataSet* set, int row)
{
    // The callers come here after their own checks have failed, so the set may be null and the row
    // may lie outside it. Both are tolerated.
    if (!set || row < 1 || row > set->GetRowCount())
        return;
    // Columns count from 0 here, while rows count from 1. A single filled cell is enough to keep
    // the row.
    for (int column = 0; column < set->GetFieldCount(); ++column)
        if (!set->IsNull(column, row))
            return;
    set->DeleteRow(row);
}

bool BillPreconditions(NDataModelDataSet* set, int itemRow, int billRow)
{
    // Rows count from 1. The two must differ, because filling the bill row reads from the item row
    // while writing.
    return set && itemRow >= 1 && itemRow <= set->GetRowCount() && billRow >= 1 &&
           billRow <= set->GetRowCount() && billRow != itemRow;
}

// The cells that bills, their items and quotas have in common. It sets RationRow to -1, so a
// quota's own value must be written after this call.
void WriteRuleCells(NDataModelDataSet* set, int row, const CString& quantity, const CString& sections)
{
    set->SetAsString(QddeField::Quantity, row, quantity);
    set->SetAsString(QddeField::Sections, row, sections);
    set->SetAsString(QddeField::EditMode, row, _T("0"));
    set->SetAsString(QddeField::Formulas, row, _T("A"));
    set->SetAsInteger(QddeField::RationRow, row, -1);
    set->SetAsInteger(QddeField::Index_qdtable, row, -1);
}

// The first calculation item (row type 1) of the set with that name, or 0.
int FindCalItem(NDataModelDataSet* set, const CString& name)
{
    // The row type is tested as well as the name, because rows below a bill use the name column
    // for an item code.
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsInteger(QddeField::RowType, row) == QddeRowType_CalItem &&
            set->GetAsString(QddeField::name, row) == name)
            return row;
    return 0;
}

// The quota's id in the quota library, 0 when the library does not have it.
int RationId(const CString& deNumber)
{
    CZVSQLTableCtrl* raw = nullptr;
    if (!CAccessDEData_RationTable().GetTableCtrl_DeNumber(deNumber, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    int id = 0;
    // A cursor without a row, or an id that cannot be read, is reported like an unknown quota.
    if (!cursor->TableNextRow() || !cursor->GetAsInterger(CDERationTable::CFieldInfo::id, id))
        return 0;
    return id;
}
} // namespace

// ---- codes of the calculation rules ----

int CGJ_UIControl::IsComType5(const CString& code)
{
    // Judged by length alone: a type of three or four digits plus a two-digit item, such as
    // "31902" or "130105".
    return code.GetLength() == 5 || code.GetLength() == 6 ? 1 : 0;
}

int CGJ_UIControl::IsComType7(const CString& code)
{
    // Two more digits than an item code, for example "3190201" for the first sub-item of item
    // "31902".
    return code.GetLength() == 7 || code.GetLength() == 8 ? 1 : 0;
}

int CGJ_UIControl::Is4ComType(const CString& code)
{
    // The prefix decides, so "1301" and "130105" both match.
    return code.GetLength() >= 4 && code.Left(4) == _T("1301") ? 1 : 0;
}

CString CGJ_UIControl::GetComType5(const CString& code)
{
    // Drops the item number: "31902" gives "319" and "130105" gives "1301". Meant for codes that
    // IsComType5 has accepted.
    return code.Left(code.GetLength() - 2);
}

CString CGJ_UIControl::GetComType3(const CString& code)
{
    // The type is three digits unless the code starts with "1301": "31902" gives "319", and
    // "130105" gives "1301".
    return Is4ComType(code) ? code.Left(4) : code.Left(3);
}

int CGJ_UIControl::CheckComType(int comType)
{
    // These four types get no calculation items; AppendCalItems returns 0 for them without
    // searching the rules.
    return comType == 407 || comType == 701 || comType == 818 || comType == 1302 ? 0 : 1;
}

int CGJ_UIControl::IsNeedBombox(const CString& comType)
{
    // Text that does not start with a number converts to 0, matches none of the three types and so
    // yields 1.
    const int type = _wtoi(comType);
    return type == 319 || type == 410 || type == 610 ? 0 : 1;
}

// ---- calculation items ----

int CGJ_UIControl::AppendCalItems(int comType, NDataModelDataSet* set, int rowType, int billRules,
                                  bool withIndex)
{
    // The result has three values: 0 for an excluded type, -1 when the rules lack the type's first
    // item, 1 when rows were appended. Callers compare with -1, so an excluded type causes no
    // message.
    if (!CheckComType(comType))
        return 0;
    // The first item of a type has the id type * 100 + 1, so type 319 starts at 31901.
    const int first = UIFunction::FindInt_DataSet(m_pJSGZDataSet, _T("id"), comType * 100 + 1, 0);
    if (first == -1)
        return -1;
    const CString type = zvcommon::CStr(comType);
    // Reads on from the first item until another type begins, which requires the items of one type
    // to be stored together in the rule set.
    for (int rule = first; rule <= m_pJSGZDataSet->GetRowCount(); ++rule)
    {
        const CString parmId = m_pJSGZDataSet->GetAsString(_T("parmid"), rule);
        if (!IsComType5(parmId))
            continue; // the type's own row and the sub-items
        if (GetComType5(parmId) != type)
            break; // the first item of another type
        // The last two digits serve as both id and code of the new row: "31902" gives "02". Bills
        // later join the type and this code again to find the rule texts.
        const CString code = parmId.Right(2);
        const int row = set->InsertRow(0);
        set->SetAsString(QddeField::id, row, code);
        set->SetAsString(QddeField::DECode, row, code);
        set->SetAsString(QddeField::name, row, m_pJSGZDataSet->GetAsString(_T("parmname"), rule));
        set->SetAsInteger(QddeField::ComType, row, comType);
        // The full code selects the rule. The last argument is 1 for the bill variants and 0 for
        // the quota variant.
        set->SetAsString(QddeField::Quantity, row, GetJSGZDataSet_String(type, parmId, billRules));
        set->SetAsString(QddeField::Sections, row, GetFJCCDataSet_String(type, parmId));
        set->SetAsString(QddeField::EditMode, row, _T("0"));
        set->SetAsInteger(QddeField::RationRow, row, -1);
        set->SetAsString(QddeField::Formulas, row, _T("A"));
        set->SetAsInteger(QddeField::RowType, row, rowType);
        if (withIndex)
            set->SetAsInteger(QddeField::Index_qdtable, row, -1);
    }
    return 1;
}

void CGJ_UIControl::AddNewQdCalItemNoQdComType(int comType, NDataModelDataSet* set)
{
    if (!set)
        return;
    // Rows are appended to whatever the set already holds. Missing rules are written to the
    // project log here, whereas the methods for quota items and for a component's stored set show
    // a message box.
    if (AppendCalItems(comType, set, QddeRowType_CalItem, 1, true) == -1)
    {
        CString line;
        line.Format(_T("%d : 没有找到计算规则"), comType * 100 + 1);
        SL_UIFunction::PrintProjectLog(line);
    }
}

void CGJ_UIControl::AddNewQdCalItem_NoQd(int comId, NDataModelDataSet* set)
{
    AddNewQdCalItemNoQdComType(CSLComponentManager::Instance()->GetComType(comId), set);
}

void CGJ_UIControl::AddNewDeCalItemComType(int comType, NDataModelDataSet* set)
{
    // Fills an empty set only, so existing rows are never doubled.
    if (!set || set->GetRowCount() > 0)
        return;
    // The items are entered as sub-items with rule texts of kind 0, unlike the bill variants,
    // which use calculation item rows and kind 1.
    if (AppendCalItems(comType, set, QddeRowType_SubItem, 0, true) == -1)
        UIFunction::ZVMessageBox(_T("查找计算规则出错!"), _T(""), 0);
}

void CGJ_UIControl::AddNewDeCalItem(int comId, NDataModelDataSet* set)
{
    AddNewDeCalItemComType(CSLComponentManager::Instance()->GetComType(comId), set);
}

void CGJ_UIControl::AddNewQdCalItem(int comId)
{
    CTiming timing(_T("AddNewQdCalItem"), true, _T("AddNewQdDe"));
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    // Excluded types leave before the component's set is loaded.
    if (!CheckComType(comType))
        return;
    std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(comId));
    // A component that already has rows keeps them; the defaults are meant for an empty set.
    if (!set || set->GetRowCount() > 0)
        return;
    // When the rules are missing the method returns without storing, so the component's set stays
    // empty.
    if (AppendCalItems(comType, set.get(), QddeRowType_CalItem, 1, false) == -1)
    {
        UIFunction::ZVMessageBox(_T("查找计算规则出错!"), _T(""), 0);
        return;
    }
    {
        CTiming defaults(_T("AddNewQdCalItem::默认"), true, _T("AddNewQdDe"));
        // Must follow AppendCalItems, since the default bills are matched against the names of the
        // items just added.
        AddDefaultQDs(comType, set.get());
    }
    // Stored once, after both items and bills are complete.
    CComsService::Instance()->SetQDDEData(comId, set.get());
}

// The default bills of the type under the calculation items that the set holds. Rows are
// visited from the last up, so that inserting after a row leaves the earlier rows in place.
void CGJ_UIControl::AddDefaultQDs(int comType, NDataModelDataSet* set)
{
    CAccessQDData_DefaultQdValueTable::CDefaultValue defaults;
    CAccessQDData_DefaultQdValueTable().GetQdValue(zvcommon::CStr(comType), defaults);
    // Taken before any insertion, so it still identifies the last calculation item after the set
    // has grown.
    const int items = set->GetRowCount();
    for (int row = items; row >= 1; --row)
    {
        const CString name = set->GetAsString(QddeField::name, row);
        const CString itemId = set->GetAsString(QddeField::id, row);
        // Restarts at 1 for every item. The second bill of item "03" gets the id "03" + "02", that
        // is "0302".
        int serial = 1;
        for (INT_PTR d = 0; d < defaults.m_arrItemName.GetSize(); ++d)
        {
            // Defaults for other items are passed over, as are those without a bill key. Neither
            // uses up a serial number.
            if (defaults.m_arrItemName.GetAt(d) != name || defaults.m_arrQdKey.GetAt(d).IsEmpty())
                continue;
            // The bills of the last item go to the end in their order; a further bill of an
            // earlier item goes directly after the item, before the ones inserted for it.
            const int billRow = set->InsertRow(row == items ? 0 : row + 1);
            CStringArray itemNames;
            // The item list is one text split at "|", so "a|b" yields two rows under the bill.
            ZvMfc::Fun::SplitCString(defaults.m_arrItemList.GetAt(d), _T("|"), itemNames);
            Insert2QdDataSet(set, defaults.m_arrQdKey.GetAt(d), row, billRow, itemNames,
                             itemId + TwoDigits(serial));
            ++serial;
        }
    }
}

// ---- bills ----

void CGJ_UIControl::Insert2QdDataSet(NDataModelDataSet* set, CString billKey, int itemRow, int billRow,
                                     const CStringArray& itemNames, CString billId)
{
    CTiming timing(_T("Insert2QdDataSet"), true, _T("AddNewQdDe"));
    if (!BillPreconditions(set, itemRow, billRow))
    {
        // The caller has already inserted the bill's row. Without this removal a refused bill
        // would leave an empty row in the set.
        RemoveBlankRow(set, billRow);
        return;
    }
    const CString type = set->GetAsString(QddeField::ComType, itemRow);
    CQDAttTable* rawFeatures = nullptr;
    // A bill key that the library does not know ends here, before any cell of the bill row is
    // written.
    if (!CAccessQDData_QDAttTable().GetDataSet_QDNumber(billKey, rawFeatures))
    {
        RemoveBlankRow(set, billRow);
        return;
    }
    std::unique_ptr<CQDAttTable> features(rawFeatures);

    // A bill of the rule index keeps the values that are the type's special variables, for
    // the application to fill in; every other example value of the library goes.
    if (CAccessQDData_RuleIndex_mTable().IsIn(billKey, _wtoi(type)))
    {
        CStringArray variables;
        CAccessSysData_SpecialVariableTable().GetVariables(_wtoi(type), variables);
        // A value survives only if it equals one of the type's variables exactly; all others are
        // emptied while their feature rows remain.
        for (int row = 1; row <= features->GetRowCount(); ++row)
            if (!IsStringInArray(features->GetAsString(CProject_QDDE_XMAttTable::CFieldInfo::ParmValue, row),
                                 variables))
                features->SetAsString(CProject_QDDE_XMAttTable::CFieldInfo::ParmValue, row, _T(""));
    }
    else
        for (int row = 1; row <= features->GetRowCount(); ++row)
            features->SetAsString(CQDAttTable::CFieldInfo::m_parmvalue, row, _T(""));
    int length = 0;
    std::unique_ptr<BYTE[]> buffer = FeatureBuffer(features.get(), length);
    // The features now exist as bytes in the buffer, so the data set can be released early.
    features.reset();

    CString code, name, unit;
    CAccessQDData_RuleIndex_mTable().GetQdInfo(billKey, code, name, unit);
    // The library's unit takes precedence; the rules are searched only when it is empty.
    if (unit.IsEmpty())
        unit = UnitFromRules(type, billId);
    FillBillRow(set, itemRow, billRow, billId, billKey, code, name, unit, buffer.get(), length);
    // The null argument marks a library bill, so no quotas are inserted below its items.
    InsertBillItems(set, billRow, itemNames, billId, nullptr);
}

void CGJ_UIControl::Insert2QdDataSet(NDataModelDataSet* set, CString nodeId, int itemRow, int billRow,
                                     const CStringArray& itemNames, CString billId,
                                     NDataModelDataSet* customBill)
{
    CTiming timing(_T("Insert2QdDataSet"), true, _T("AddNewQdDe"));
    // Row 1 of the customised set describes the bill itself, hence the demand for at least one
    // row; a set with exactly one row is a bill without quotas.
    if (!BillPreconditions(set, itemRow, billRow) || !customBill || customBill->GetRowCount() < 1)
    {
        RemoveBlankRow(set, billRow);
        return;
    }
    CQDAttTable features;
    features.InitFieldStr();
    // The features arrive as XML text. Appending to a table that has just been initialised leaves
    // exactly the loaded rows.
    features.LoadDataSetXMLBuf(customBill->GetAsString(CustomField::qdde_att_content, 1),
                               DATASET_LOAD_APPEND);
    BYTE* raw = nullptr;
    int length = 0;
    features.DataSet2Buffer(raw, length);
    std::unique_ptr<BYTE[]> buffer(raw);

    // Here the caller's node id is stored where a library bill stores its key; code, name and unit
    // come from row 1.
    FillBillRow(set, itemRow, billRow, billId, nodeId, customBill->GetAsString(CustomField::qdde_code, 1),
                customBill->GetAsString(CustomField::qdde_name, 1),
                customBill->GetAsString(CustomField::qdde_unit, 1), buffer.get(), length);
    InsertBillItems(set, billRow, itemNames, billId, customBill);
}

// The unit of the first sub-item of the bill's calculation item ("initype" up to its
// first "\"), for a bill whose library gives none.
CString CGJ_UIControl::UnitFromRules(const CString& comType, const CString& billId)
{
    // Type "319" and bill "0302" give "319" + "03" + "01" = "3190301", the first sub-item of the
    // item to which the bill belongs.
    const CString subItem = comType + billId.Left(2) + _T("01");
    for (int rule = 1; rule <= m_pJSGZDataSet->GetRowCount(); ++rule)
    {
        if (m_pJSGZDataSet->GetAsString(_T("parmid"), rule) != subItem)
            continue;
        CStringArray entries;
        ZvMfc::Fun::SplitCString(m_pJSGZDataSet->GetAsString(_T("initype"), rule), _T("\\"), entries);
        // The first matching rule decides, even if its text is empty; an empty result then leaves
        // the bill without a unit.
        return entries.GetSize() > 0 ? entries.GetAt(0) : CString();
    }
    return CString();
}

int CGJ_UIControl::FillBillRow(NDataModelDataSet* set, int itemRow, int billRow, const CString& billId,
                               const CString& node, const CString& code, const CString& name,
                               const CString& unit, const BYTE* features, int featuresLength)
{
    // The type and item code come from the calculation item's row, so that row must be filled
    // before a bill is put under it.
    const CString type = set->GetAsString(QddeField::ComType, itemRow);
    const CString item = set->GetAsString(QddeField::DECode, itemRow);
    set->SetAsString(QddeField::id, billRow, billId);
    set->SetAsString(QddeField::ComType, billRow, type);
    // Type "319" and item "03" form the rule code "31903". The bill takes the texts of kind 1, and
    // its items below take kind 0.
    WriteRuleCells(set, billRow, GetJSGZDataSet_String(type, type + item, 1),
                   GetFJCCDataSet_String(type, type + item));
    set->SetAsString(QddeField::DEID, billRow, code);
    set->SetAsString(QddeField::DEName, billRow, name);
    set->SetAsString(QddeField::Unit, billRow, unit);
    set->SetAsString(QddeField::subname, billRow, _T("项目特征"));
    set->SetAsBlob(QddeField::ItemCharacter, billRow, features, featuresLength);
    set->SetAsString(QddeField::NodeID, billRow, node);
    set->SetAsInteger(QddeField::RowType, billRow, QddeRowType_QD);
    // The bill id is the item code followed by the serial, so "0302" gives "02" here, while the
    // item code "03" goes into the name column.
    set->SetAsString(QddeField::DECode, billRow, billId.Mid(2, 2));
    set->SetAsString(QddeField::name, billRow, item);
    return 1;
}

// One row under the bill for each item name, with the rule texts of the calculation item
// of that name when the set has one. The quotas of a customised bill go directly under the
// first item, when its calculation item was found. Returns the position after the last
// row inserted.
int CGJ_UIControl::InsertBillItems(NDataModelDataSet* set, int billRow, const CStringArray& itemNames,
                                   const CString& billId, NDataModelDataSet* customBill)
{
    // Read from the bill row, so FillBillRow has to run first.
    const CString type = set->GetAsString(QddeField::ComType, billRow);
    int position = billRow + 1;
    for (INT_PTR k = 0; k < itemNames.GetSize(); ++k)
    {
        // A position past the last row is turned into 0, the value that asks InsertRow to append.
        if (position > set->GetRowCount())
            position = 0;
        const int row = set->InsertRow(position);
        // Follows the row actually returned, since after appending the requested position was 0
        // and tells nothing.
        position = row + 1;
        const CString code = TwoDigits((int)k + 1);
        set->SetAsString(QddeField::subname, row, itemNames.GetAt(k));
        set->SetAsInteger(QddeField::RowType, row, QddeRowType_SubItem);
        set->SetAsString(QddeField::DECode, row, code);
        // Ids grow by two digits per level: bill "0302" and the first item give "030201".
        set->SetAsString(QddeField::id, row, billId + code);
        set->SetAsString(QddeField::ComType, row, type);
        // An item name without a calculation item still keeps its row, with name, code and id but
        // without rule texts.
        const int calItem = FindCalItem(set, itemNames.GetAt(k));
        if (calItem == 0)
            continue;
        const CString itemId = set->GetAsString(QddeField::id, calItem);
        WriteRuleCells(set, row, GetJSGZDataSet_String(type, type + itemId, 0),
                       GetFJCCDataSet_String(type, type + itemId));
        // Replaces the readable name with the calculation item's code; the readable one remains in
        // the subname column.
        set->SetAsString(QddeField::name, row, itemId);
        // The returned position lies behind the quotas, so the second item is placed after them
        // instead of between them and the first.
        if (k == 0 && customBill)
            position = InsertCustomQuotas(set, row, position, customBill);
    }
    return position;
}

// The quotas of a customised bill (its rows from 2 on) under the item row, from position
// on; returns the position after the last.
int CGJ_UIControl::InsertCustomQuotas(NDataModelDataSet* set, int itemRow, int position,
                                      NDataModelDataSet* customBill)
{
    const CString itemId = set->GetAsString(QddeField::id, itemRow);
    // A customised set of three rows yields two quotas, numbered "01" and "02". With only the bill
    // row the loop does not run, and the position is returned unchanged.
    for (int quota = 2; quota <= customBill->GetRowCount(); ++quota)
    {
        if (position > set->GetRowCount())
            position = 0;
        const int row = set->InsertRow(position);
        position = row + 1;
        const CString code = TwoDigits(quota - 1);
        const CString deNumber = customBill->GetAsString(CustomField::qdde_code, quota);
        // Adds one more level to the id: item "030201" and its first quota give "03020101".
        set->SetAsString(QddeField::id, row, itemId + code);
        set->SetAsString(QddeField::DECode, row, code);
        set->SetAsString(QddeField::ComType, row, set->GetAsString(QddeField::ComType, itemRow));
        set->SetAsString(QddeField::DEID, row, deNumber);
        set->SetAsString(QddeField::DEName, row, customBill->GetAsString(CustomField::qdde_name, quota));
        set->SetAsString(QddeField::Unit, row, customBill->GetAsString(CustomField::qdde_unit, quota));
        // The quota takes over the item's texts as they stand in the set, so the item row must
        // have received its rule cells before.
        WriteRuleCells(set, row, set->GetAsString(QddeField::Quantity, itemRow),
                       set->GetAsString(QddeField::Sections, itemRow));
        // Has to come after WriteRuleCells, which puts -1 in this cell. A quota number missing
        // from the library is kept in the set with 0 here.
        set->SetAsInteger(QddeField::RationRow, row, RationId(deNumber));
        set->SetAsString(QddeField::name, row, set->GetAsString(QddeField::name, itemRow));
        set->SetAsInteger(QddeField::RowType, row, QddeRowType_DE);
    }
    return position;
}
