#pragma once
// CSQLDataSet: a data set bound to a table of a CConnect_sqlite connection.
//
// OpenTable reads the table's rows (all, or those of a WHERE clause whose values are
// bound parameters). The set then tracks what changes: rows inserted, cells set,
// rows deleted. DoSqlUpdate writes all of it in one transaction (a savepoint when
// the connection is already in one), or nothing: on any failure the table is as it
// was, the set keeps its pending changes and DoSqlUpdate returns 0; on success it
// returns 1 and the set is clean. Rows go to the database whatever the filter shows.
//
// - Fields: those the set has (from a subclass's InitFieldStr); a set without fields
//   takes the table's columns when it opens. Fields that are not columns of the table
//   live only in memory.
// - Rows are found again by SQLite's rowid, so the table must have one (no WITHOUT
//   ROWID). An inserted row whose INTEGER PRIMARY KEY (such as "id", AUTOINCREMENT or
//   not) is empty gets its id from SQLite, and the set learns it.
// - Reset() and OpenTable() forget the rows and pending changes without touching the
//   table; DeleteRow deletes.
// - A set without a connection is a plain in-memory set of the table's fields.
#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/NDbDataSet.h"

#include <vector>

class CSQLDataSet : public NDbDataSet
{
public:
    CSQLDataSet() = default;
    explicit CSQLDataSet(CConnect_sqlite* connect, LPCTSTR tableName = nullptr);

    void SetConnect(CConnect_sqlite* connect) { m_connect = connect; } // not owned
    CConnect_sqlite* GetConnect() const { return m_connect; }

    int OpenTable();
    // where: the text after WHERE (and an ORDER BY if wanted), with ?1..?n for values.
    int OpenTable(LPCTSTR where, const std::vector<CZVSqlValue>& params);
    int DoSqlUpdate();
    BOOL IsModified() const; // changes wait for DoSqlUpdate

    // A new cursor over every row of the table, which the caller deletes.
    int GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor);

    CString GetLastErrorText() const { return m_lastError; }

private:
    int Load(const CString& where, const std::vector<CZVSqlValue>& params);
    // The open database of the set's table, or null with the error said.
    std::shared_ptr<DataSetLib::detail::SqliteDb> TableDatabase();
    CConnect_sqlite* m_connect = nullptr;
    CString m_lastError;
};
