/*
 * Reads rule rows for a component key from the application database into a memory table, and turns
 * such a table into one line of text. GetFJCCInfo comes first and fills the table, GetFJCC_String
 * then joins its rows. The controller keeps no data between calls; the result lives in the
 * caller's table.
 */
#include "LogicData/CQDDE_FJCC_Controler.h"
#include "LogicData/CProject_QDDE_FJCCTable.h"

#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CZvDataBase.h"

#include <memory>

using Field = CProject_QDDE_FJCCTable::CFieldInfo;

void CProject_QDDE_FJCCTable::InitFieldStr()
{
    AddField(Field::id, ftInteger, 0);
    AddField(Field::comtype, ftWideString, 0);
    AddField(Field::parmdisplayname, ftWideString, 0);
    AddField(Field::parmvalue, ftWideString, 0);
}

CQDDE_FJCC_Controler* CQDDE_FJCC_Controler::Instance()
{
    static CQDDE_FJCC_Controler instance;
    return &instance;
}

int CQDDE_FJCC_Controler::GetFJCCInfo(const CString& key, const CString& ruleTable,
                                      CProject_QDDE_FJCCTable* table)
{
    if (!table)
        return 0;
    // Emptied before the checks, so that a refused call does not leave the rows of an earlier one
    // behind.
    table->Reset();
    // The table name goes into the statement: only the two rule tables are taken.
    const CString name = ruleTable.IsEmpty() ? CString(_T("QDDE_FJCC")) : ruleTable;
    if (key.IsEmpty() || (name != _T("QDDE_FJCC") && name != _T("Swl_QDDE_FJCC")))
        return 0;
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Application);
    if (!connection || !connection->IsOpen() || !connection->TableExists(name))
        return 0;
    // Takes the rows whose comtype begins with the key but is longer: key "12" finds "1201" but
    // neither "12" itself nor "312". The key is bound as a parameter and not pasted into the
    // statement.
    const CString sql = _T("SELECT id, comtype, parmdisplayname, parmvalue FROM \"") + name +
                        _T("\" WHERE substr(comtype, 1, length(?1)) = ?1 AND comtype <> ?1 ORDER BY id");
    CZVSQLTableCtrl* raw = nullptr;
    if (!connection->GetSQLTableCtrl(sql, {key}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        const int row = table->InsertRow(0);
        CString text;
        for (LPCTSTR field : {Field::id, Field::comtype, Field::parmdisplayname, Field::parmvalue})
        {
            // Without this, a read that leaves the text untouched would pass on the value of the
            // previous field.
            text.Empty();
            cursor->GetAsString(field, text);
            table->SetAsString(field, row, text);
        }
    }
    // The loop also ends when reading fails. The rows read so far are then dropped, so the caller
    // gets the complete result or an empty table. Finding no row at all still counts as success.
    if (cursor->HasError())
    {
        table->Reset();
        return 0;
    }
    return 1;
}

int CQDDE_FJCC_Controler::GetFJCC_String(CProject_QDDE_FJCCTable* table, CString& text)
{
    text.Empty();
    if (!table)
        return 0;
    // Rows count from 1. Two rows A = 1 and B = 2 give "A\1;B\2;", with a ";" after the last entry
    // too; a table without rows gives an empty text and still 1.
    for (int row = 1; row <= table->GetRowCount(); ++row)
        text += table->GetAsString(Field::parmdisplayname, row) + _T("\\") +
                table->GetAsString(Field::parmvalue, row) + _T(";");
    return 1;
}
