/*
 * Runs SQL on one SQLite connection and converts values between the library's variant and SQLite's
 * parameters and columns. Text without parameters is compiled and run statement by statement,
 * while Prepare makes a cursor that shares the connection, ready for binding and stepping.
 * Transactions are a stack of savepoints kept in the shared SqliteDb: begin pushes, commit and
 * rollback pop, and closing unwinds what is left. OpenDataBase has to succeed first; until then
 * statements and transactions return 0 or null.
 */
#include "DataSetLib/CConnect_sqlite.h"

#include "CursorImpl.h"
#include "SqliteDb.h"
#include "TextCodec.h"
#include "Win32/Platform.h"

using namespace DataSetLib::detail;

namespace DataSetLib::detail
{
// A SAVEPOINT outside a transaction starts one. The autocommit state is therefore read before it
// runs, to record whether this level opened the transaction. The level is pushed only once the
// statement has run, so the stack matches SQLite's.
bool SqliteDb::Begin()
{
    // Named by depth, so that the statements of each level are the same texts every time
    // and are kept: a unit around each small write costs no preparing.
    Level level{"zv_sp" + std::to_string(levels.size() + 1), sqlite3_get_autocommit(db) != 0};
    if (!RunKept(L"SAVEPOINT " + Win32::FromUtf8(level.name)))
        return false;
    levels.push_back(std::move(level));
    return true;
}

// Releasing the savepoint that opened the transaction commits it; releasing an inner one only
// merges its changes into the level around it.
bool SqliteDb::Commit()
{
    if (levels.empty())
        return false;
    if (!RunKept(L"RELEASE " + Win32::FromUtf8(levels.back().name)))
        return false; // still open: the caller rolls back
    levels.pop_back();
    return true;
}

// The level leaves the stack before any SQL runs, so even a failed rollback shortens it and the
// loop in CloseDataBase ends.
bool SqliteDb::Rollback()
{
    if (levels.empty())
        return false;
    Level level = std::move(levels.back());
    levels.pop_back();
    // SQLite may already have rolled back by itself after a serious error. ROLLBACK then fails,
    // but autocommit being on shows that nothing is left open.
    if (level.outermost)
        return Run("ROLLBACK") || sqlite3_get_autocommit(db) != 0;
    // ROLLBACK TO undoes the changes but leaves the savepoint in place, so it takes a RELEASE as
    // well to remove it.
    bool ok = Run("ROLLBACK TO " + level.name);
    return Run("RELEASE " + level.name) && ok;
}

// The cases follow the order of the variant's alternatives, so reordering those changes what is
// bound here. With a lifetime of SQLITE_STATIC, buffer and value must stay unchanged for as long
// as the statement uses them.
int BindCell(sqlite3_stmt* s, int index, const CZVSqlValue::Value& value, std::string& buffer,
             sqlite3_destructor_type lifetime)
{
    switch (value.index())
    {
    case 1:
        return sqlite3_bind_int64(s, index, std::get<long long>(value));
    case 2:
        return sqlite3_bind_double(s, index, std::get<double>(value));
    case 3:
        buffer.clear();
        AppendUtf8(buffer, std::get<std::wstring>(value));
        return sqlite3_bind_text(s, index, buffer.data(), (int)buffer.size(), lifetime);
    case 4:
    {
        const auto& b = std::get<CZVSqlValue::Bytes>(value);
        // An empty vector may have a null data pointer, which sqlite3_bind_blob would store as
        // NULL; the zeroblob keeps an empty blob distinct from NULL.
        if (b.empty())
            return sqlite3_bind_zeroblob(s, index, 0);
        return sqlite3_bind_blob(s, index, b.data(), (int)b.size(), lifetime);
    }
    default:
        return sqlite3_bind_null(s, index);
    }
}

int BindValue(sqlite3_stmt* s, int index, const CZVSqlValue& value)
{
    // SQLite copies the text: one buffer serves every bind of the thread.
    thread_local std::string buffer;
    return BindCell(s, index, value.Get(), buffer, SQLITE_TRANSIENT);
}

// Goes by the type of the value in the current row, not the column's declared type, so one column
// can give different alternatives from row to row.
CZVSqlValue::Value ColumnCell(sqlite3_stmt* s, int column)
{
    switch (sqlite3_column_type(s, column))
    {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(s, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, column);
    case SQLITE_TEXT:
    {
        // The text is fetched before its byte count, because the count must be that of the UTF-8
        // form.
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        return FromUtf8(std::string_view(t, (size_t)sqlite3_column_bytes(s, column)));
    }
    case SQLITE_BLOB:
    {
        auto p = static_cast<const BYTE*>(sqlite3_column_blob(s, column));
        return CZVSqlValue::Bytes(p, p + sqlite3_column_bytes(s, column));
    }
    default:
        return {};
    }
}
} // namespace DataSetLib::detail

CConnect_sqlite::CConnect_sqlite() = default;
CConnect_sqlite::~CConnect_sqlite()
{
    CloseDataBase();
}

// The old database closes before the path is checked, so a failed open leaves the connection
// closed. The members are set only after success.
int CConnect_sqlite::OpenDataBase(LPCTSTR path, int create)
{
    CloseDataBase();
    if (!path || !*path)
        return 0;
    auto db = std::make_shared<SqliteDb>();
    // A connection is used on the host's one thread: SQLite need not lock it for each call.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    std::wstring p = path;
    std::string native = p == L":memory:" ? std::string(":memory:") : Win32::NativePath(p);
    if (sqlite3_open_v2(native.c_str(), &db->db, flags, nullptr) != SQLITE_OK)
        return 0; // the handle, if any, closes with db
    // Waits up to 5 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db->db, 5000);
    sqlite3_extended_result_codes(db->db, 1);
    m_db = std::move(db);
    m_path = path;
    return 1;
}

// Cursors may still share the SqliteDb and keep its handle open after the reset, so transactions
// are rolled back explicitly rather than left to SQLite's close.
void CConnect_sqlite::CloseDataBase()
{
    if (m_db)
    {
        // An open transaction of ours ends undone, as SQLite does at close.
        while (!m_db->levels.empty())
            m_db->Rollback();
    }
    m_db.reset();
    m_path.Empty();
}

BOOL CConnect_sqlite::IsOpen() const
{
    return m_db != nullptr;
}

int CConnect_sqlite::ExecuteSQL(LPCTSTR sql)
{
    if (!m_db || !sql)
        return 0;
    std::string text = ToUtf8(sql);
    const char* p = text.c_str();
    // Each statement is compiled only after the ones before it have run, so it can use a table
    // they created. When one fails, the earlier ones keep their effect unless a transaction around
    // them is rolled back.
    while (*p)
    {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(m_db->db, p, -1, &raw, &tail) != SQLITE_OK)
        {
            m_db->lastError = sqlite3_errmsg(m_db->db);
            sqlite3_finalize(raw);
            return 0;
        }
        Statement s(raw);
        if (!tail || tail == p)
            break;
        p = tail;
        if (!s)
            continue; // blanks or a comment
        if (!m_db->RunToEnd(s.get()))
            return 0;
    }
    return 1;
}

int CConnect_sqlite::ExecuteSQL(LPCTSTR sql, const std::vector<CZVSqlValue>& params)
{
    std::unique_ptr<CZVSQLTableCtrl> s = Prepare(sql);
    if (!s || !s->BindAll(params))
        return 0;
    return s->Execute();
}

int CConnect_sqlite::GetSQLTableCtrl(LPCTSTR sql, CZVSQLTableCtrl*& cursor)
{
    return GetSQLTableCtrl(sql, {}, cursor);
}

int CConnect_sqlite::GetSQLTableCtrl(LPCTSTR sql, const std::vector<CZVSqlValue>& params,
                                     CZVSQLTableCtrl*& cursor)
{
    // Cleared first, so that the caller holds null after every failure.
    cursor = nullptr;
    std::unique_ptr<CZVSQLTableCtrl> s = Prepare(sql);
    if (!s || !s->BindAll(params))
        return 0;
    cursor = s.release(); // the caller's from here on
    return 1;
}

std::unique_ptr<CZVSQLTableCtrl> CConnect_sqlite::Prepare(LPCTSTR sql)
{
    if (!m_db || !sql)
        return nullptr;
    Statement s = m_db->PrepareKept(sql);
    if (!s)
        return nullptr;
    auto impl = std::make_unique<CZVSQLTableCtrl::Impl>(m_db, std::move(s));
    // The cursor's constructor is private and open to this class as a friend; std::make_unique
    // could not call it.
    return std::unique_ptr<CZVSQLTableCtrl>(new CZVSQLTableCtrl(std::move(impl)));
}

int CConnect_sqlite::BeginTransaction()
{
    return m_db && m_db->Begin();
}
int CConnect_sqlite::CommitTransaction()
{
    return m_db && m_db->Commit();
}
int CConnect_sqlite::RollbackTransaction()
{
    return m_db && m_db->Rollback();
}
int CConnect_sqlite::GetTransactionDepth() const
{
    return m_db ? (int)m_db->levels.size() : 0;
}

// Finds tables only, not views. A null name is bound as NULL, which equals nothing, so the result
// is 0.
BOOL CConnect_sqlite::TableExists(LPCTSTR table)
{
    std::unique_ptr<CZVSQLTableCtrl> s =
        Prepare(L"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    return s && s->Bind(1, table) && s->TableNextRow();
}

long long CConnect_sqlite::GetLastInsertRowId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db->db) : 0;
}
int CConnect_sqlite::GetChanges() const
{
    return m_db ? sqlite3_changes(m_db->db) : 0;
}
CString CConnect_sqlite::GetLastErrorText() const
{
    return m_db ? CString(FromUtf8(m_db->lastError)) : CString(L"not open");
}

// For example, a"b becomes "a""b", and a null name gives a pair of quotes with nothing between
// them.
CString CConnect_sqlite::QuoteIdentifier(LPCTSTR name)
{
    std::wstring out = L"\"";
    for (const wchar_t* p = name ? name : L""; *p; ++p)
    {
        if (*p == L'"')
            out += L'"';
        out += *p;
    }
    out += L'"';
    return CString(out);
}

// Turns the relative count into an absolute step number: after 10 steps, n = 1 marks step 11. Zero
// or a negative n clears the mark.
void CConnect_sqlite::FailAtStep(long long n)
{
    if (m_db)
        m_db->failAt = n > 0 ? m_db->steps + n : 0;
}

long long CConnect_sqlite::GetStepCount() const
{
    return m_db ? m_db->steps : 0;
}
