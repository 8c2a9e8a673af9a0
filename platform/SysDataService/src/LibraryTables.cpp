// The tables of the bill and quota libraries and the special variables of the system data.
#include "SysDataService/CAccessDEData_RationTable.h"
#include "SysDataService/CAccessQDData_BillTable.h"
#include "SysDataService/CAccessQDData_DefaultQdValueTable.h"
#include "SysDataService/CAccessQDData_QDAttTable.h"
#include "SysDataService/CAccessQDData_RuleIndex_mTable.h"
#include "SysDataService/CAccessSysData_SpecialVariableTable.h"
#include "SysDataService/CZvSpecialDataSetOpr.h"
#include "SysTableAccess.h"

using namespace SysDataServiceDetail;

namespace
{
// Null means no connection or a statement that could not be started. A query that merely matches
// nothing gives a cursor whose first TableNextRow fails, so callers must test both.
std::unique_ptr<CZVSQLTableCtrl> Query(int dataBase, LPCTSTR sql, const std::vector<CZVSqlValue>& params)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection || !connection->GetSQLTableCtrl(sql, params, raw))
        return nullptr;
    return std::unique_ptr<CZVSQLTableCtrl>(raw);
}

// Every row's texts of the fields, in the query's order: 1, or 0 when the query failed.
int ReadTexts(int dataBase, LPCTSTR sql, const std::vector<CZVSqlValue>& params,
              const std::vector<std::pair<LPCTSTR, CStringArray*>>& columns)
{
    // Clearing before the query means that a failed query leaves empty arrays rather than the
    // results of an earlier call.
    for (const auto& c : columns)
        c.second->RemoveAll();
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(dataBase, sql, params);
    if (!cursor)
        return 0;
    // Each row adds one text to every array, so the arrays keep equal lengths and index i means
    // the same row in all of them.
    while (cursor->TableNextRow())
        for (const auto& c : columns)
        {
            // Declared inside the loop so that each cell starts from an empty text and cannot
            // inherit the one before it.
            CString text;
            cursor->GetAsString(c.first, text);
            c.second->Add(text);
        }
    // An error partway through returns 0 but leaves the rows read so far in the arrays, so callers
    // should check the result before using them.
    return cursor->HasError() ? 0 : 1;
}
} // namespace

void CQDAttTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::m_id, ftInteger, 0), 1);
    AddField(CFieldInfo::m_qdnumber, ftWideString, 0);
    AddField(CFieldInfo::m_parmname, ftWideString, 0);
    AddField(CFieldInfo::m_parmvalue, ftWideString, 0);
}

void CQDBillTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::qdnumber, ftWideString, 0);
    AddField(CFieldInfo::name, ftWideString, 0);
    AddField(CFieldInfo::unit, ftWideString, 0);
}

// Every row of the library's table in id order, as a new set bound to the connection.
template <class TSet> TSet* OpenWhole(int dataBase)
{
    // TSet needs a constructor taking the connection and an InitFieldStr that adds an id field,
    // since the rows are ordered by it. The condition "1" holds for every row. Null means no
    // connection or a failed open, while an empty table still gives a set.
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection)
        return nullptr;
    auto set = std::make_unique<TSet>(connection);
    set->InitFieldStr();
    if (!set->OpenTable(_T("1 ORDER BY id"), {}))
        return nullptr;
    return set.release();
}

CQDBillTable* CAccessQDData_BillTable::GetDataSet()
{
    // The set stays bound to the library's connection, unlike the detached copy from
    // GetDataSet_QDNumber, and the caller owns it.
    return OpenWhole<CQDBillTable>(m_nDataBase);
}

CQDRuleIndex_mTable* CAccessQDData_RuleIndex_mTable::GetDataSet()
{
    return OpenWhole<CQDRuleIndex_mTable>(m_nDataBase);
}

CDERationTable* CAccessDEData_RationTable::GetDataSet()
{
    return OpenWhole<CDERationTable>(m_nDataBase);
}

void CQDRuleIndex_mTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    // Holds a bill number as text, despite the name: IsIn compares it with qdNumber.
    AddField(CFieldInfo::qdid, ftWideString, 0);
    AddField(CFieldInfo::nodeid, ftWideString, 0);
    AddField(CFieldInfo::comtype, ftInteger, 0);
}

void CDERationTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::denumber, ftWideString, 0);
    AddField(CFieldInfo::name, ftWideString, 0);
    AddField(CFieldInfo::unit, ftWideString, 0);
}

int CAccessQDData_QDAttTable::GetDataSet_QDNumber(const CString& qdNumber, CQDAttTable*& set)
{
    // Cleared first, so that every return of 0 leaves the caller with null and not an old pointer.
    set = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    // Read through a bound set, kept as a copy of its own: changing it must not reach the library.
    CQDAttTable table(connection);
    table.InitFieldStr();
    // A bill number without attributes counts as a failure here, so a set that is handed out has
    // at least one row.
    if (!table.OpenTable(_T("qdnumber = ?1 ORDER BY id"), {qdNumber}) || table.GetRowCount() == 0)
        return 0;
    auto copy = std::make_unique<CQDAttTable>();
    copy->InitFieldStr();
    if (!copy->CopyDataSet(&table, DATASET_LOAD_REPLACE))
        return 0;
    set = copy.release();
    return 1;
}

int CAccessQDData_RuleIndex_mTable::IsIn(const CString& qdNumber, int comType)
{
    // Only the existence of a row matters, so LIMIT 1 stops at the first match. A query that fails
    // is reported as 0, the same as no match.
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(m_nDataBase, _T("SELECT id FROM qd_ruleindex_m WHERE qdid = ?1 AND comtype = ?2 LIMIT 1"),
              {qdNumber, comType});
    return cursor && cursor->TableNextRow() ? 1 : 0;
}

int CAccessQDData_RuleIndex_mTable::GetQdInfo(const CString& qdNumber, CString& code, CString& name,
                                              CString& unit)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(m_nDataBase, _T("SELECT qdnumber, name, unit FROM qd_bill WHERE qdnumber = ?1"), {qdNumber});
    // code, name and unit are written only once a row is found; on 0 they keep the caller's
    // values.
    if (!cursor || !cursor->TableNextRow())
        return 0;
    cursor->GetAsString(_T("qdnumber"), code);
    cursor->GetAsString(_T("name"), name);
    cursor->GetAsString(_T("unit"), unit);
    return 1;
}

int CAccessQDData_DefaultQdValueTable::GetQdValue(const CString& comType, CDefaultValue& value)
{
    // The component type arrives as text while the column is compared with an integer: _wtoi turns
    // "302" into 302, and text without a leading number into 0. The three arrays are filled in
    // step, so entry i of each describes the same item.
    return ReadTexts(
        m_nDataBase,
        _T("SELECT itemname, qdkey, itemnames FROM qd_defaultvalue WHERE comtype = ?1 ORDER BY id"),
        {_wtoi(comType)},
        {{_T("itemname"), &value.m_arrItemName},
         {_T("qdkey"), &value.m_arrQdKey},
         {_T("itemnames"), &value.m_arrItemList}});
}

int CAccessDEData_RationTable::GetTableCtrl_DeNumber(const CString& deNumber, CZVSQLTableCtrl*& cursor)
{
    cursor = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    // Returns 1 even when no ration has the number; the caller finds out from the first
    // TableNextRow. The cursor is handed over to the caller, as in Query, where a unique_ptr takes
    // it.
    if (!connection ||
        !connection->GetSQLTableCtrl(_T("SELECT id, denumber, name, unit FROM de_ration WHERE denumber = ?1 ")
                                     _T("ORDER BY id"),
                                     {deNumber}, cursor))
    {
        cursor = nullptr;
        return 0;
    }
    return 1;
}

int CAccessSysData_SpecialVariableTable::GetVariables(int comType, CStringArray& variables)
{
    return ReadTexts(m_nDataBase, _T("SELECT varname FROM specialvariable WHERE comtype = ?1 ORDER BY id"),
                     {comType}, {{_T("varname"), &variables}});
}

int CZvSpecialDataSetOpr::CopyComParmsDataSet(const NDataModelDataSet* src, NDataModelDataSet* dst)
{
    // Copying goes row by row by position, so the sets must line up completely. All rows are
    // compared before anything is written, which keeps dst untouched on a mismatch: if rows 1 and
    // 2 agree but row 3 names another parameter, nothing is copied.
    if (!src || !dst || src->GetRowCount() != dst->GetRowCount())
        return 0;
    for (int row = 1; row <= src->GetRowCount(); ++row)
        if (src->GetAsString(_T("parmname"), row) != dst->GetAsString(_T("parmname"), row) ||
            src->GetAsInteger(_T("SubComType"), row) != dst->GetAsInteger(_T("SubComType"), row))
            return 0;
    // Fields are counted from 0 and rows from 1; mixing the two up would skip the first field or
    // read past the last row.
    for (int c = 0; c < src->GetFieldCount(); ++c)
    {
        const CString field = src->GetFieldName(c);
        // id and comtype say which record and component type a row belongs to, so dst keeps its
        // own. A field that dst lacks is skipped rather than added.
        if (field.CompareNoCase(_T("id")) == 0 || field.CompareNoCase(_T("comtype")) == 0 ||
            dst->GetColNum(field) < 0)
            continue;
        // Values travel as text whatever the field's type. Column c belongs to src only; dst is
        // addressed by name because its fields may stand in another order.
        for (int row = 1; row <= src->GetRowCount(); ++row)
            dst->SetAsString(field, row, src->GetAsString(c, row));
    }
    return 1;
}

CZV_StorageDataSet* CZvSpecialDataSetOpr::RowsCopy(const NDataModelDataSet* source)
{
    if (!source)
        return nullptr;
    auto copy = std::make_unique<CZV_StorageDataSet>();
    // The copy is made without a connection, so the result does not depend on the source's
    // database staying open.
    if (!copy->CopyDataSet(source, DATASET_LOAD_REPLACE))
        return nullptr;
    return copy.release();
}
