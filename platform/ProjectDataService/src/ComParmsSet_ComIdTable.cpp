/*
 * Checks the table of the components' parameters step by step: connection, table, columns, then a
 * count of its rows. The first step that fails ends the check with 0 and its reason in the text; a
 * full pass gives 1 and the counts. The text begins with a comma in each case.
 */
#include "ProjectDataService/CAccessProject_ComParmsSet_ComIdTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_ComParmsSet_ComIdTable::CFieldInfo;

int CAccessProject_ComParmsSet_ComIdTable::CheckTable(CString& text)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
    {
        text = _T(",工程数据库未连接");
        return 0;
    }
    if (!connection->TableExists(Field::table_name))
    {
        text = _T(",表不存在");
        return 0;
    }
    // Every field of the table class must be a column, or reading the sets would lose it.
    std::unique_ptr<CZVSQLTableCtrl> columns =
        Query(connection, _T("PRAGMA table_info(\"comparmsset_comid\")"));
    // When the column list cannot be read this stays empty, and every field is then reported as
    // missing.
    CStringArray have;
    while (columns && columns->TableNextRow())
    {
        CString name;
        columns->GetAsString(_T("name"), name);
        have.Add(name);
    }
    CProject_ComParmsSet_ComIdTable fields;
    fields.InitFieldStr();
    CString missing;
    for (int c = 0; c < fields.GetFieldCount(); ++c)
    {
        const CString field = fields.GetFieldName(c);
        bool found = false;
        // SQLite ignores case in column names, so the comparison does too.
        for (INT_PTR i = 0; i < have.GetSize() && !found; ++i)
            found = have[i].CompareNoCase(field) == 0;
        if (!found)
            missing += (missing.IsEmpty() ? _T("") : _T(",")) + field;
    }
    if (!missing.IsEmpty())
    {
        text = _T(",缺少字段:") + missing;
        return 0;
    }
    // A null comid is tested by itself because NULL NOT IN (...) yields NULL, which SUM skips.
    // Over an empty table SUM is NULL, hence the COALESCE to 0. Rows without a component are only
    // reported; they do not fail the check.
    std::unique_ptr<CZVSQLTableCtrl> counts =
        Query(connection,
              _T("SELECT count(*) AS total, ")
              _T("COALESCE(SUM(comid IS NULL OR comid NOT IN (SELECT id FROM components)), 0) AS orphans ")
              _T("FROM comparmsset_comid"));
    int total = 0, orphans = 0;
    if (!counts || !counts->TableNextRow() || !counts->GetAsInterger(_T("total"), total) ||
        !counts->GetAsInterger(_T("orphans"), orphans))
    {
        text = _T(",") + connection->GetLastErrorText();
        return 0;
    }
    text.Format(_T(",记录:%d,无构件记录:%d"), total, orphans);
    return 1;
}
