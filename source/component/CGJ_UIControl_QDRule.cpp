// Bills added to a component from the calculation rules, copied from the project's bill
// result table or built from the bill configuration file, and the result table itself.
#include "CGJ_UIControl.h"
#include "ModuleConstants.h"
#include "ModuleGlobals.h"

#include "CommonBase/ZvMfcFun.h"
#include "CommonBase/zvcommon.h"
#include "ComponentService/CComsService.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "LogicData/CQDDE_JSGZ_Controler.h"
#include "LogicData/UIFunction.h"
#include "ProjectDataService/CAccessProject_QDXMAttTable.h"
#include "ProjectDataService/CAccessProject_QD_ResultTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessQDData_BillTable.h"
#include "SysDataService/CAccessQDData_QDAttTable.h"

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using ResultField = CProjectQD_ResultTable::CFieldInfo;

namespace
{
// Shared by AppendRuleRow and AddNewQDRule_Run, which fills its rows itself, so that rows from
// either way start with the same edit mode.
constexpr LPCTSTR kEditModeByRule = _T("0|0|0|0|0|0|0|0|0");

// The cells that every row of the bill operations carries besides its own.
struct RuleRow
{
    // Four characters for a bill, such as "0012". An item under it appends two more, as in
    // "001203", and rows below an item have longer ids that start with the item's.
    CString id;
    int comType = 0;
    CString name;
    CString deid, dename, decode, unit;
    CString quantity, sections;
    // Stays -1 for a copied bill and for rows built from the rules. Copied child rows take the
    // stored number, and AddNewItemQDRule_Run sets 0.
    int rationRow = -1;
};

// Adds one row behind the existing ones and returns its number. Call it for the bill first and
// then for its items: readers such as CheckQD_Result look for the items directly below their bill.
int AppendRuleRow(NDataModelDataSet* set, const RuleRow& r)
{
    const int row = set->InsertRow(0);
    set->SetAsString(_T("id"), row, r.id);
    set->SetAsInteger(_T("comtype"), row, r.comType);
    set->SetAsString(_T("name"), row, r.name);
    set->SetAsString(_T("deid"), row, r.deid);
    set->SetAsString(_T("dename"), row, r.dename);
    set->SetAsString(_T("decode"), row, r.decode);
    set->SetAsString(_T("unit"), row, r.unit);
    set->SetAsString(_T("quantity"), row, r.quantity);
    set->SetAsString(_T("sections"), row, r.sections);
    set->SetAsString(_T("editmode"), row, kEditModeByRule);
    set->SetAsInteger(_T("rationrow"), row, r.rationRow);
    set->SetAsString(_T("formulas"), row, _T("A"));
    return row;
}

// Four digits with leading zeros; ids from 10000 on take the digits they need.
CString FormatBillId(int id)
{
    CString text;
    // 7 gives "0007", 42 gives "0042" and 345 gives "0345". The padding matters because other
    // methods cut the bill part out of an id by position, not by a separator.
    text.Format(id <= 9 ? _T("000%d") : id <= 99 ? _T("00%d") : id <= 999 ? _T("0%d") : _T("%d"), id);
    return text;
}

void ShowError(const CString& text)
{
    UIFunction::ZVMessageBox(text, _T(""), 0);
}

CString QDDEConfigFile()
{
    return SysDataFilePath(_T("\\SysData\\QDDEConfig.ini"));
}
} // namespace

// Gives the text the rule loops compare with a component type to see where that type's rules end.
// A code that is nothing but the type comes back unchanged, so the bill's own rule also counts as
// part of its type.
CString CGJ_UIControl::RuleTypePart(const CString& code)
{
    // An empty part equals no type number. Loops therefore have to skip these codes before they
    // compare, or the first one would end the walk too early.
    if (IsComType7(code))
        return CString();
    return IsComType5(code) ? GetComType5(code) : code;
}

// ---- the next bill id ----

CString CGJ_UIControl::GetMaxQDID()
{
    // The largest id in use, wherever it stands: a replaced bill moves to the end of the
    // table, so its last row need not carry the largest id.
    int largest = 0;
    // The data set belongs to the caller and is released with this pointer. Without a table the
    // loop does not run and the result is "0001".
    std::unique_ptr<CProjectQD_ResultTable> table(CAccessProject_QD_ResultTable().GetDataSet());
    for (int row = 1; table && row <= table->GetRowCount(); ++row)
    {
        // Item rows count through their bill part: "001203" is read as 12. Text that does not
        // start with a number gives 0 and cannot raise the maximum.
        const int id = _wtoi(table->GetAsString(ResultField::id, row).Left(4));
        if (id > largest)
            largest = id;
    }
    // The id is computed, not reserved: two calls with no save between them return the same one.
    return FormatBillId(largest + 1);
}

// ---- the bill library and the project's features ----

int CGJ_UIControl::GetQDInfo(CString qdNumber, CString& name, CString& unit)
{
    // Takes the first row whose number matches exactly, so callers cut the bill code to nine
    // characters first. When nothing matches, name and unit keep what the caller had in them,
    // which is empty text for the callers here.
    std::unique_ptr<CQDBillTable> bills(CAccessQDData_BillTable().GetDataSet());
    for (int row = 1; bills && row <= bills->GetRowCount(); ++row)
    {
        if (bills->GetAsString(CQDBillTable::CFieldInfo::qdnumber, row) != qdNumber)
            continue;
        name = bills->GetAsString(CQDBillTable::CFieldInfo::name, row);
        unit = bills->GetAsString(CQDBillTable::CFieldInfo::unit, row);
        return 1;
    }
    return 0;
}

// Gives a bill code its own copy of the library's features, found by the first nine characters of
// the code and stored under the full code. A code that already has features in the project is left
// alone, so calling this again does not duplicate rows.
int CGJ_UIControl::AddNewXMTZDataSet(CString billCode)
{
    CAccessProject_QDXMAttTable access;
    if (std::unique_ptr<CProjectQDXMAttTable> kept(access.GetQDXMTZ_Dataset(billCode)); kept)
        return 0; // the project keeps its own features for the code
    // Nine characters name the library entry, and the copy needs at least one more to be a code of
    // the project. "010502001001" passes and is looked up as "010502001".
    if (billCode.GetLength() < 10)
        return 0;
    CQDAttTable* rawLibrary = nullptr;
    CAccessQDData_QDAttTable().GetDataSet_QDNumber(billCode.Left(9), rawLibrary);
    // Takes ownership of the set handed out through the raw pointer. It may be null, which the
    // copy loop checks on each turn.
    std::unique_ptr<CQDAttTable> library(rawLibrary);
    std::unique_ptr<CProjectQDXMAttTable> project(access.GetDataSet());
    if (!project)
        return 0;
    // Ids go on above the largest in use: after a deletion the row count would name a
    // row that is still there.
    int largest = 0;
    for (int row = 1; row <= project->GetRowCount(); ++row)
        largest = std::max(largest, project->GetAsInteger(CProjectQDXMAttTable::CFieldInfo::id, row));
    for (int from = 1; library && from <= library->GetRowCount(); ++from)
    {
        const int row = project->InsertRow(0);
        // Columns count from 0 while rows count from 1. Values are matched by position, so the
        // leading columns of both tables must keep the same order and types; the shorter table
        // sets the limit.
        for (int column = 0; column < library->GetFieldCount() && column < project->GetFieldCount(); ++column)
        {
            const int type = library->GetFieldDataType(column);
            if (type == ftString || type == ftWideString)
                project->SetAsString(column, row, library->GetAsString(column, from));
            else
                project->SetAsInteger(column, row, library->GetAsInteger(column, from));
        }
        // Has to follow the column loop, which has just filled these two fields with the library's
        // values. With 12 as the largest id in use, the copied rows get 13, 14 and so on.
        project->SetAsInteger(CProjectQDXMAttTable::CFieldInfo::id, row, ++largest);
        project->SetAsString(CProjectQDXMAttTable::CFieldInfo::qdnumber, row, billCode);
    }
    // Writes the rows together after the loop; until then they exist in memory alone.
    project->DoSqlUpdate();
    return 1;
}

// ---- the bill result table ----

void CGJ_UIControl::SaveToQDResult(NDataModelDataSet* set)
{
    if (!set)
        return;
    // Collects the bills to be replaced. A bill row is known by its four-character id; the longer
    // ids of items and their children are passed over.
    std::set<CString> bills;
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(_T("id"), row).GetLength() == 4)
            bills.insert(set->GetAsString(_T("id"), row));
    std::unique_ptr<CProjectQD_ResultTable> table(CAccessProject_QD_ResultTable().GetDataSet());
    if (!table)
        return;
    // No step in the loop header: after a deletion the next row moves up to the same number, and
    // stepping on would skip it.
    for (int row = 1; row <= table->GetRowCount();)
    {
        const CString id = table->GetAsString(ResultField::id, row);
        // Compares the whole id, so an item row never matches here; items go together with their
        // bill in the loop further down.
        if (bills.count(id) == 0)
        {
            ++row;
            continue;
        }
        table->DeleteRow(row);
        // Removes the rows directly behind the bill that share its first four characters. For
        // "0012" that takes "001201" and "001203" and stops at "0013". It relies on a bill and its
        // rows standing together.
        while (row <= table->GetRowCount() && table->GetAsString(ResultField::id, row).Left(4) == id)
            table->DeleteRow(row);
    }
    // Appends the rows in the order of the set, which keeps each item below its bill if the set
    // has them that way.
    for (int from = 1; from <= set->GetRowCount(); ++from)
    {
        const int row = table->InsertRow(0);
        // The same field names are used to read the set and to write the table, so both must agree
        // on them. Quantity and sections are not stored, which is why a copy fetches them from the
        // rules again.
        for (LPCTSTR field : {ResultField::id, ResultField::name, ResultField::deid, ResultField::dename,
                              ResultField::decode, ResultField::unit})
            table->SetAsString(field, row, set->GetAsString(field, from));
        table->SetAsInteger(ResultField::comtype, row, set->GetAsInteger(ResultField::comtype, from));
        table->SetAsInteger(ResultField::rationrow, row, set->GetAsInteger(ResultField::rationrow, from));
    }
    // Deletions and new rows go to the database in one update, after both are complete in memory.
    table->DoSqlUpdate();
}

// Checks the row's unit against the units its calculation rule allows for the current quantity
// text. Call it after the quantity has been set, since the rule lookup takes that text as input.
void CGJ_UIControl::ReSetQDDECurRow_Unit(int comType, NDataModelDataSet* set, int row)
{
    if (!set || row < 1 || row > set->GetRowCount())
        return;
    // The item's number: characters 5 and 6 of an item row's id, a bill row's name.
    CString number = set->GetAsString(_T("id"), row).Mid(4, 2);
    // A bill id has no characters 5 and 6, so the number is empty and the name, such as "01", is
    // used. Item number "00" is treated in the same way.
    if (number.GetLength() < 2 || number == _T("00"))
        number = set->GetAsString(_T("name"), row);
    // Rule ids are the type times 100 plus the number: type 5 with item id "001203" gives 503.
    const int ruleId = comType * 100 + _wtoi(number);

    auto rules = std::make_unique<CQDDE_JSGZ_Com>();
    rules->InitFieldStr();
    // Borrowed from the rules object, which must therefore outlive every use of this pointer; it
    // is not released here.
    NDataModelDataSet* info = rules->GetDataSet();
    CQDDE_JSGZ_Controler::Instance()->GetJSGZInfo(ruleId, set->GetAsString(_T("quantity"), row), info);
    CStringArray units;
    for (int r = 1; r <= info->GetRowCount(); ++r)
    {
        const CString code = info->GetAsString(_T("parmid"), r);
        // The unit choices sit in the entry with a type 7 code ending in "01". Its initype lists
        // them separated by backslashes, and the first such entry is the one used.
        if (IsComType7(code) && code.Right(2) == _T("01"))
        {
            ZvMfc::Fun::SplitCString(info->GetAsString(_T("initype"), r), _T("\\"), units);
            break;
        }
    }
    // Without a unit entry the row keeps its unit.
    const CString unit = set->GetAsString(_T("unit"), row);
    // A unit that the rule still allows is kept, even when it is not the first in the list.
    for (const CString& entry : units)
        if (entry == unit)
            return;
    // Otherwise the first choice wins: with the choices m3 and m2, a row in t changes to m3.
    if (!units.IsEmpty())
        set->SetAsString(_T("unit"), row, units[0]);
}

// Tells whether the stored bill has as many items as the rules now define, which decides if a copy
// can take the stored rows. It compares counts, not the items themselves. The caller must pass a
// valid ruleRow, as this is not tested here.
int CGJ_UIControl::CheckQD_Result(NDataModelDataSet* result, int row, int ruleRow)
{
    if (!result || row < 1 || row > result->GetRowCount())
        return 0;
    const CString id = result->GetAsString(ResultField::id, row);
    int items = 0;
    for (int r = row + 1; r <= result->GetRowCount(); ++r)
    {
        const CString child = result->GetAsString(ResultField::id, r);
        // Child rows stand directly behind the bill and start with its id. The first row that does
        // not, or a row with the same id, ends the count.
        if (child.Left(id.GetLength()) != id || child == id)
            break;
        // Longer ids belong to rows below an item and have no calculation rule of their own to be
        // counted against.
        if (child.GetLength() == 6)
            ++items;
    }
    int rules = 0;
    const CString type = RuleTypePart(m_pJSGZDataSet->GetAsString(_T("parmid"), ruleRow));
    // Starts at the row passed in and runs to the end of its type. AddCopyQDRule_Run passes the
    // rule numbered 2, so the bill's own rule is not counted among the items.
    for (int r = ruleRow; r <= m_pJSGZDataSet->GetRowCount(); ++r)
    {
        const CString code = m_pJSGZDataSet->GetAsString(_T("parmid"), r);
        if (IsComType7(code))
            continue;
        if (RuleTypePart(code) != type)
            break;
        ++rules;
    }
    // Three items "001201" to "001203" against three rules give 1; a fourth rule added since then
    // gives 0.
    return items == rules ? 1 : 0;
}

// ---- the add operations ----

void CGJ_UIControl::AddNewQDRule(int comId, CString billDeid, CString billCode, CString copyMode, int copyArg,
                                 int sourceRow, int withBill)
{
    // Passed on by reference and advanced along the way, so that the message in a catch block
    // shows how far the work had come.
    CString step = _T("1");
    try
    {
        const CString newId = GetMaxQDID();
        // The mode text means "do not copy"; any other text leads to a copy of the result row
        // sourceRow. The copy always brings its bill row, so withBill has no effect there.
        if (copyMode != _T("不复制"))
        {
            AddCopyQDRule(comId, billDeid, billCode, sourceRow, copyArg, newId);
            return;
        }
        AddNewQDRule_Run(comId, billDeid, billCode, withBill, newId, step);
    }
    catch (CException* e)
    {
        // MFC exceptions are caught by pointer and have to be released through Delete().
        e->Delete();
        ShowError(_T("添加新清单错误!") + step);
    }
    catch (...)
    {
        ShowError(_T("添加新清单错误!") + step);
    }
}

// Turns each rule of the component's type into a row, the rule with the empty name becoming the
// bill. With withBill at 0 the bare-type rule is left out and the item rows alone are added. The
// component changes only at the final SetQDDEData, so the early returns leave it as it was.
void CGJ_UIControl::AddNewQDRule_Run(int comId, const CString& billDeid, const CString& billCode,
                                     int withBill, const CString& newId, CString& step)
{
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return; // no such component
    const CString type = zvcommon::CStr(comType);
    step = _T("1.5");
    std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(comId));
    if (!set)
        return;
    // newId was derived from the result table, while the component may hold rows that are not
    // stored there. A clash would merge two bills under one id.
    for (int row = 1; row <= set->GetRowCount(); ++row)
        if (set->GetAsString(_T("id"), row) == newId)
        {
            ShowError(_T("清单编号异常! 请重新选择清单"));
            return;
        }
    step = _T("2");
    // The rules of a type are numbered from type times 100 plus 1, so type 5 starts at 501. A
    // result below 1 means not found.
    const int first = UIFunction::FindInt_DataSet(m_pJSGZDataSet, _T("id"), comType * 100 + 1, 0);
    if (first < 1)
    {
        ShowError(_T("查找计算规则出错!"));
        return;
    }
    step = _T("3");
    for (int rule = first; rule <= m_pJSGZDataSet->GetRowCount(); ++rule)
    {
        CString code = m_pJSGZDataSet->GetAsString(_T("parmid"), rule);
        // Must come before the type comparison, because RuleTypePart gives empty text for these
        // codes and the loop would stop.
        if (IsComType7(code))
            continue;
        if (RuleTypePart(code) != type)
            break;
        if (code == type && withBill == 0)
            continue;
        // Inserted before the checks below, so each error exit has to delete this row again to
        // avoid storing a half-filled one.
        const int row = set->InsertRow(0);
        CString name = m_pJSGZDataSet->GetAsString(_T("parmname"), rule);
        CString id;
        int billRules = 0;
        if (name.IsEmpty() && withBill)
        {
            set->SetAsString(_T("deid"), row, billDeid);
            set->SetAsString(_T("decode"), row, billCode);
            // The bill library is searched by the first nine characters, so a shorter code cannot
            // name a bill.
            if (billCode.GetLength() < 9)
            {
                // The row just appended holds nothing of a bill: it goes, the rows before stay.
                set->DeleteRow(row);
                ShowError(_T("清单编号出错!") + billCode);
                break;
            }
            CString dename, unit;
            GetQDInfo(billCode.Left(9), dename, unit);
            set->SetAsString(_T("dename"), row, dename);
            set->SetAsString(_T("unit"), row, unit);
            step = _T("4");
            id = newId;
            AddNewXMTZDataSet(billCode);
            name = _T("01");
            billRules = 1;
            // The bill rule's code is the bare type. Adding "01" turns "5" into "501", a code with
            // an item number, which the calls below look up.
            code += _T("01");
        }
        step = _T("6");
        if (code.GetLength() < 2)
        {
            set->DeleteRow(row);
            ShowError(_T("清单ID出错!") + code);
            break;
        }
        // The bill already has its id. Items append the last two digits of their code: bill "0012"
        // and code "503" give "001203".
        if (id.IsEmpty())
            id = newId + code.Right(2);
        set->SetAsString(_T("id"), row, id);
        set->SetAsString(_T("name"), row, name);
        set->SetAsInteger(_T("comtype"), row, comType);
        set->SetAsString(_T("quantity"), row, GetJSGZDataSet_String(type, code, billRules));
        step = _T("7");
        set->SetAsString(_T("sections"), row, GetFJCCDataSet_String(type, code));
        set->SetAsString(_T("editmode"), row, kEditModeByRule);
        set->SetAsInteger(_T("rationrow"), row, -1);
        set->SetAsString(_T("formulas"), row, _T("A"));
        step = _T("8");
    }
    // Also reached after a break on an error, so the rows completed before it are kept.
    CComsService::Instance()->SetQDDEData(comId, set.get());
}

// Catches its own exceptions, so a failed copy is reported here once and does not reach the
// handler in AddNewQDRule.
void CGJ_UIControl::AddCopyQDRule(int comId, CString billDeid, CString billCode, int sourceRow, int,
                                  CString newId)
{
    CString step = _T("1");
    try
    {
        AddCopyQDRule_Run(comId, billDeid, billCode, sourceRow, newId, step);
    }
    catch (CException* e)
    {
        e->Delete();
        ShowError(_T("复制清单出错!") + step);
    }
    catch (...)
    {
        ShowError(_T("复制清单出错!") + step);
    }
}

// Puts a copy of a stored bill into the component under a new id. Items are copied from the stored
// rows if type and item count still fit, and are otherwise built from the rules. Quantity and
// sections come from the current rules in both cases.
void CGJ_UIControl::AddCopyQDRule_Run(int comId, const CString& billDeid, const CString& billCode,
                                      int sourceRow, const CString& newId, CString& step)
{
    std::unique_ptr<CProjectQD_ResultTable> result(CAccessProject_QD_ResultTable().GetDataSet());
    // A missing table counts as empty, so any source row is then reported as out of range.
    const int count = result ? result->GetRowCount() : 0;
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return; // no such component
    std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(comId));
    if (!set || sourceRow < 1)
        return;
    if (sourceRow > count)
    {
        CString text;
        text.Format(_T("清单、定额记录越界: %d,%d"), sourceRow, count);
        ShowError(text);
        return;
    }
    const CString type = zvcommon::CStr(comType);
    // Number 2 is the first rule behind the bill's own: 502 for type 5.
    const int ruleRow = UIFunction::FindInt_DataSet(m_pJSGZDataSet, _T("id"), comType * 100 + 2, 0);
    if (ruleRow < 1)
    {
        ShowError(_T("查找计算规则出错!"));
        return;
    }
    const int same = CheckQD_Result(result.get(), sourceRow, ruleRow);

    const CString oldId = result->GetAsString(ResultField::id, sourceRow);
    CString name = result->GetAsString(ResultField::name, sourceRow);
    // The name of a bill doubles as its item number in the rule lookup, so text without a positive
    // number falls back to the first.
    if (name.IsEmpty() || _wtoi(name) < 1)
        name = _T("01");
    const int sourceType = result->GetAsInteger(ResultField::comtype, sourceRow);
    // Without a new id the copy goes by the id of its source.
    const CString billId = newId.IsEmpty() ? oldId : newId;
    // A number chosen among another type's rules does not apply to this type, so the lookup starts
    // again from the first.
    if (sourceType != comType)
        name = _T("01");
    step = _T("2");
    RuleRow bill;
    bill.id = billId;
    bill.comType = sourceType;
    bill.name = name;
    bill.deid = billDeid;
    bill.dename = result->GetAsString(ResultField::dename, sourceRow);
    bill.unit = result->GetAsString(ResultField::unit, sourceRow);
    bill.decode = billCode;
    bill.quantity = GetJSGZDataSet_String(type, type + name, 1);
    step = _T("3");
    bill.sections = GetFJCCDataSet_String(type, type + name);
    AppendRuleRow(set.get(), bill);

    if (same == 1 && sourceType == comType)
    {
        step = _T("4");
        // Lives outside the loop on purpose: rows below an item have longer ids and reuse the code
        // of the item row last passed.
        CString itemCode;
        for (int r = sourceRow + 1; r <= count; ++r)
        {
            const CString id = result->GetAsString(ResultField::id, r);
            // Skips other bills without stopping, so the search runs to the end of the table. The
            // second test leaves out rows with the bill's own id when the source id is reused.
            if (id.Left(oldId.GetLength()) != oldId || id == billId)
                continue;
            if (id.GetLength() < 2)
            {
                ShowError(_T("清单ID出错!") + id);
                break;
            }
            // For type 5, item id "001203" gives rule code "503".
            if (id.GetLength() == 6)
                itemCode = type + id.Right(2);
            RuleRow item;
            // Swaps the bill part and keeps the rest: "001203" copied to bill "0015" becomes
            // "001503".
            item.id = billId + id.Mid(4);
            item.comType = result->GetAsInteger(ResultField::comtype, r);
            item.name = result->GetAsString(ResultField::name, r);
            item.deid = result->GetAsString(ResultField::deid, r);
            item.dename = result->GetAsString(ResultField::dename, r);
            item.decode = result->GetAsString(ResultField::decode, r);
            item.unit = result->GetAsString(ResultField::unit, r);
            item.rationRow = result->GetAsInteger(ResultField::rationrow, r);
            item.quantity = GetJSGZDataSet_String(type, itemCode, 0);
            step = _T("5");
            item.sections = GetFJCCDataSet_String(type, itemCode);
            AppendRuleRow(set.get(), item);
        }
    }
    else
    {
        step = _T("6");
        // The stored items do not fit, so fresh ones are made, one for each rule from number 2 to
        // the end of the type. Names come from the rules, and the deid and decode cells stay
        // empty.
        for (int rule = ruleRow; rule <= m_pJSGZDataSet->GetRowCount(); ++rule)
        {
            const CString code = m_pJSGZDataSet->GetAsString(_T("parmid"), rule);
            if (IsComType7(code))
                continue;
            if (RuleTypePart(code) != type)
                break;
            RuleRow item;
            item.id = billId + code.Right(2);
            item.comType = comType;
            item.name = m_pJSGZDataSet->GetAsString(_T("parmname"), rule);
            item.quantity = GetJSGZDataSet_String(type, code, 0);
            step = _T("8");
            item.sections = GetFJCCDataSet_String(type, code);
            AppendRuleRow(set.get(), item);
        }
    }
    CComsService::Instance()->SetQDDEData(comId, set.get());
}

int CGJ_UIControl::AddNewItemQDRule(int comId, CString itemCode, CString billDeid, CString billCode, CString,
                                    int, int, int)
{
    std::vector<wchar_t> buffer(4096);
    // The return value is the number of characters read. Text longer than the buffer is cut off by
    // the system call, so the buffer size limits how many item codes an entry can hold.
    const DWORD n = ::GetPrivateProfileStringW(_T("JSSMTQD"), itemCode, _T(""), buffer.data(),
                                               (DWORD)buffer.size(), QDDEConfigFile());
    // No entry for this item code, or an empty one: the caller gets 0 and the component is not
    // touched.
    if (n == 0)
        return 0;
    const CString items(buffer.data(), (int)n);
    CString step = _T("1");
    try
    {
        return AddNewItemQDRule_Run(comId, itemCode, billDeid, billCode, items, step);
    }
    catch (CException* e)
    {
        e->Delete();
        ShowError(_T("添加新清单错误!") + step);
    }
    catch (...)
    {
        ShowError(_T("添加新清单错误!") + step);
    }
    return 0;
}

// Builds a bill from itemCode and one item for each code in the configured list. Returns 1 after
// the rows are handed to the component, even if the list gave no items.
int CGJ_UIControl::AddNewItemQDRule_Run(int comId, const CString& itemCode, const CString& billDeid,
                                        const CString& billCode, const CString& items, CString& step)
{
    const CString newId = GetMaxQDID();
    const int comType = CSLComponentManager::Instance()->GetComType(comId);
    if (comType <= 0)
        return 0; // no such component
    const CString type = zvcommon::CStr(comType);
    step = _T("1.5");
    std::unique_ptr<CProject_QDDE_UITable> set(CComsService::Instance()->GetQDDEData(comId));
    if (!set)
        return 0;
    step = _T("2");
    RuleRow bill;
    GetQDInfo(billCode.Left(9), bill.dename, bill.unit);
    step = _T("3");
    bill.id = newId;
    bill.comType = comType;
    // "502" gives the name "02", the number that ReSetQDDECurRow_Unit later reads from a bill row.
    bill.name = itemCode.Right(2);
    bill.deid = billDeid;
    bill.decode = billCode;
    bill.quantity = GetJSGZDataSet_String(type, itemCode, 1);
    bill.sections = GetFJCCDataSet_String(type, itemCode);
    bill.rationRow = 0;
    AppendRuleRow(set.get(), bill);
    step = _T("4");
    CStringArray codes;
    ZvMfc::Fun::SplitCString(items, _T(";"), codes);
    for (INT_PTR k = 0; k < codes.GetSize(); ++k)
    {
        const CString code = codes.GetAt(k);
        // Two separators in a row or one at the end of the list must not create an item without a
        // code.
        if (code.IsEmpty())
            continue;
        RuleRow item;
        item.id = newId + code.Right(2);
        item.comType = comType;
        // For a code that is not among the rules the name stays empty, and the row is added all
        // the same.
        GetJSGZItemName(code, item.name);
        item.quantity = GetJSGZDataSet_String(type, code, 1);
        item.sections = GetFJCCDataSet_String(type, code);
        item.rationRow = 0;
        AppendRuleRow(set.get(), item);
    }
    CComsService::Instance()->SetQDDEData(comId, set.get());
    return 1;
}

// Looks up the rule name of an item code. On 0 the caller's name is unchanged.
int CGJ_UIControl::GetJSGZItemName(CString itemCode, CString& name)
{
    // A code of the types 1301.. carries a four-digit type part.
    const int type = _wtoi(GetComType3(itemCode));
    if (type < 1)
        return 0;
    // Finds where the type begins, 501 for type 5, so that the rows before it are not searched.
    const int first = UIFunction::FindInt_DataSet(m_pJSGZDataSet, _T("id"), type * 100 + 1, 0);
    if (first < 1)
        return 0;
    // Needs no check for the end of the type, since the full code has to match; an unknown code
    // costs a walk to the end of the table.
    for (int rule = first; rule <= m_pJSGZDataSet->GetRowCount(); ++rule)
        if (m_pJSGZDataSet->GetAsString(_T("parmid"), rule) == itemCode)
        {
            name = m_pJSGZDataSet->GetAsString(_T("parmname"), rule);
            return 1;
        }
    return 0;
}
