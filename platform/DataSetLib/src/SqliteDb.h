#pragma once
// The SQLite handle of a connection, shared with the cursors it handed out so that
// the database closes only when the last of them is gone.
#include "DataSetLib/CZVSqlValue.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DataSetLib::detail
{
struct StatementDeleter
{
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct SqliteDb
{
    sqlite3* db = nullptr;
    long long steps = 0;
    long long failAt = 0; // the step number that fails; 0 for none
    std::string lastError;

    struct Level
    {
        std::string name;
        bool outermost; // began the transaction (no BEGIN of the caller around it)
    };
    std::vector<Level> levels;
    int nextSavepoint = 0;

    SqliteDb() = default;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb() { sqlite3_close_v2(db); }

    // Every step of the library goes through here, so that tests can make any of them fail.
    int Step(sqlite3_stmt* s)
    {
        if (++steps == failAt)
        {
            failAt = 0;
            lastError = "injected I/O failure";
            return SQLITE_IOERR;
        }
        int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            lastError = sqlite3_errmsg(db);
        return rc;
    }

    Statement Prepare(std::string_view sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.data(), (int)sql.size(), &s, nullptr) != SQLITE_OK)
        {
            lastError = sqlite3_errmsg(db);
            sqlite3_finalize(s);
            return nullptr;
        }
        return Statement(s);
    }

    // Steps a statement to its end, past any rows it gives.
    bool RunToEnd(sqlite3_stmt* s)
    {
        int rc;
        while ((rc = Step(s)) == SQLITE_ROW)
        {
        }
        return rc == SQLITE_DONE;
    }
    bool Run(std::string_view sql)
    {
        Statement s = Prepare(sql);
        return s && RunToEnd(s.get());
    }

    bool Begin();
    bool Commit();
    bool Rollback();
};

// Binds a value to parameter index (from 1). With SQLITE_STATIC a text goes through
// buffer as UTF-8, and buffer and a blob must both live until the statement has run;
// with SQLITE_TRANSIENT SQLite copies them.
int BindCell(sqlite3_stmt* s, int index, const CZVSqlValue::Value& value, std::string& buffer,
             sqlite3_destructor_type lifetime);
// Binds a copy of the value.
int BindValue(sqlite3_stmt* s, int index, const CZVSqlValue& value);
// The value of a column of the current row, as SQLite holds it.
CZVSqlValue::Value ColumnCell(sqlite3_stmt* s, int column);
} // namespace DataSetLib::detail
