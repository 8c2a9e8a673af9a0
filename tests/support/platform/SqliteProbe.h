#pragma once
// Reads a database file through SQLite itself, apart from the connections under test:
// what any other program would see on disk.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zvtest
{
using Rows = std::vector<std::vector<std::string>>;

// Every row of the query, each cell as text ("" for NULL); empty when the file or the
// query cannot be read.
inline Rows ReadRows(const std::filesystem::path& file, const std::string& sql)
{
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(s) == SQLITE_ROW)
            {
                std::vector<std::string> row;
                for (int c = 0; c < sqlite3_column_count(s); ++c)
                {
                    const unsigned char* t = sqlite3_column_text(s, c);
                    row.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
                }
                rows.push_back(std::move(row));
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return rows;
}

// True when SQLite can prepare the statement against the file's schema (it is not run).
inline bool Prepares(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    bool ok = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK;
    sqlite3_finalize(s);
    sqlite3_close(db);
    return ok;
}

// A database file with the statements run on it, made through SQLite itself.
inline bool MakeDataBase(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.string().c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}
} // namespace zvtest
