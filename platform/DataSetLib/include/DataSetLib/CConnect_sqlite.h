#pragma once
// CConnect_sqlite: a connection to one SQLite database file.
//
// SQL text given to ExecuteSQL and GetSQLTableCtrl is run as it is: it is for
// statements the code writes itself. Values from outside go in as bound parameters
// (the overloads taking CZVSqlValue, ?1..?n in the text), and names of tables and
// columns through QuoteIdentifier.
//
// Transactions nest: the outermost BeginTransaction starts one, inner ones are
// savepoints, and each RollbackTransaction undoes only its own level.
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "DataSetLib/CZVSqlValue.h"

#include <memory>
#include <vector>

class CConnect_sqlite
{
public:
    CConnect_sqlite();
    virtual ~CConnect_sqlite();
    CConnect_sqlite(const CConnect_sqlite&) = delete;
    CConnect_sqlite& operator=(const CConnect_sqlite&) = delete;

    // path: a file ("\"-separators allowed) or ":memory:". create 0 refuses a file
    // that does not exist. Closes the database open before. 1 opened, 0 failed.
    int OpenDataBase(LPCTSTR path, int create = 1);
    void CloseDataBase();
    BOOL IsOpen() const;
    const CString& GetDataBasePath() const { return m_path; }

    // Every statement of the text in turn, rows passed over; 1 when all ran.
    int ExecuteSQL(LPCTSTR sql);
    // One statement with bound values; 1 when it ran.
    int ExecuteSQL(LPCTSTR sql, const std::vector<CZVSqlValue>& params);

    // A new cursor over the statement's rows that the caller deletes: 1 and the
    // cursor, or 0 and null when the statement cannot be prepared.
    int GetSQLTableCtrl(LPCTSTR sql, CZVSQLTableCtrl*& cursor);
    int GetSQLTableCtrl(LPCTSTR sql, const std::vector<CZVSqlValue>& params, CZVSQLTableCtrl*& cursor);
    // A prepared statement to run many times (Bind, Execute / TableNextRow, Reset).
    std::unique_ptr<CZVSQLTableCtrl> Prepare(LPCTSTR sql);

    int BeginTransaction();
    int CommitTransaction();
    int RollbackTransaction();
    int GetTransactionDepth() const;

    BOOL TableExists(LPCTSTR table);
    long long GetLastInsertRowId() const;
    int GetChanges() const; // rows changed by the last statement
    CString GetLastErrorText() const;

    // "name" with inner quotes doubled: an identifier that stays one identifier.
    static CString QuoteIdentifier(LPCTSTR name);

    // Test hooks, after SQLite's own fault injection: the nth SQL step from now on
    // (1 = the next) fails once as an I/O error would, without running; 0 clears it.
    // A step is one execution step of a statement: BEGIN, each row of a query, each
    // INSERT, COMMIT. GetStepCount counts the steps since the connection was made.
    void FailAtStep(long long n);
    long long GetStepCount() const;

    // The connection's SQLite handle and step counter, for the data sets of this library.
    std::shared_ptr<DataSetLib::detail::SqliteDb> GetHandle() const { return m_db; }

private:
    std::shared_ptr<DataSetLib::detail::SqliteDb> m_db;
    CString m_path;
};
