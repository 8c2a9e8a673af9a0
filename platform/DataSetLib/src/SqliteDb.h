#pragma once
// The SQLite handle of a connection, shared with the cursors it handed out so that
// the database closes only when the last of them is gone.
#include "DataSetLib/CZVSqlValue.h"
#include "Win32/ZvText.h"

#include <sqlite3.h>

#include <cctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

namespace DataSetLib::detail
{
struct SqliteDb;
// Finalizes a statement, or hands one of a connection's kept statements back to it.
struct StatementDeleter
{
    SqliteDb* owner = nullptr;
    std::vector<sqlite3_stmt*>* pool = nullptr; // where a kept statement goes back
    void operator()(sqlite3_stmt* s) const;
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

    // Statements kept for the next use of the same text: preparing is most of the cost of
    // a small query. A kept statement is reset, with its bindings cleared.
    struct TextHash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
    };
    std::unordered_map<std::wstring, std::vector<sqlite3_stmt*>, TextHash, std::equal_to<>>
        kept; // by the text
    size_t keptCount = 0;
    static constexpr size_t kMaxKept = 256;

    SqliteDb() = default;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;
    ~SqliteDb()
    {
        for (auto& [text, statements] : kept)
            for (sqlite3_stmt* s : statements)
                sqlite3_finalize(s);
        sqlite3_close_v2(db);
    }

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

    // As Prepare, for a text of one statement that is prepared again and again: the
    // statement comes from the kept ones when one is free, and goes back there at its end.
    Statement PrepareKept(std::wstring_view text)
    {
        auto it = kept.find(text);
        if (it == kept.end())
            it = kept.emplace(std::wstring(text), std::vector<sqlite3_stmt*>()).first;
        if (!it->second.empty())
        {
            sqlite3_stmt* s = it->second.back();
            it->second.pop_back();
            --keptCount;
            return Statement(s, StatementDeleter{this, &it->second});
        }
        const std::string sql = Win32::ToUtf8(text);
        sqlite3_stmt* s = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v3(db, sql.data(), (int)sql.size(), SQLITE_PREPARE_PERSISTENT, &s, &tail) !=
            SQLITE_OK)
        {
            lastError = sqlite3_errmsg(db);
            sqlite3_finalize(s);
            return nullptr;
        }
        // A text of several statements runs only its first, and is not kept.
        bool single = true;
        for (const char* p = tail; p && *p; ++p)
            if (!std::isspace((unsigned char)*p))
                single = false;
        return single ? Statement(s, StatementDeleter{this, &it->second}) : Statement(s);
    }
    void Keep(std::vector<sqlite3_stmt*>& pool, sqlite3_stmt* s)
    {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        if (keptCount >= kMaxKept)
        {
            sqlite3_finalize(s);
            return;
        }
        pool.push_back(s);
        ++keptCount;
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
    bool RunKept(std::wstring_view sql)
    {
        Statement s = PrepareKept(sql);
        return s && RunToEnd(s.get());
    }

    bool Begin();
    bool Commit();
    bool Rollback();
};

inline void StatementDeleter::operator()(sqlite3_stmt* s) const
{
    if (owner && pool)
        owner->Keep(*pool, s);
    else
        sqlite3_finalize(s);
}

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
