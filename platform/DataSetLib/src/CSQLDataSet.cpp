#include "DataSetLib/CSQLDataSet.h"

#include "DataSetData.h"
#include "SqliteDb.h"

#include <algorithm>
#include <cwctype>
#include <type_traits>

using namespace DataSetLib::detail;

static_assert(std::is_same_v<Cell, CZVSqlValue::Value>, "a cell binds and reads as a value of SQL does");

namespace
{
struct TableColumn
{
    std::wstring name;
    std::wstring type;
    int pk = 0;
};

std::wstring Quote(const std::wstring& name)
{
    return CConnect_sqlite::QuoteIdentifier(name.c_str()).GetString();
}

bool ReadColumns(SqliteDb& db, const std::wstring& table, std::vector<TableColumn>& out)
{
    out.clear();
    Statement s = db.Prepare(ToUtf8(L"PRAGMA table_info(" + Quote(table) + L")"));
    if (!s)
        return false;
    int rc;
    while ((rc = db.Step(s.get())) == SQLITE_ROW)
    {
        auto text = [&](int c)
        {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), c));
            return FromUtf8(t ? t : "");
        };
        out.push_back({text(1), text(2), sqlite3_column_int(s.get(), 5)});
    }
    if (rc != SQLITE_DONE)
        return false;
    if (out.empty())
    {
        db.lastError = "no such table: " + ToUtf8(table);
        return false;
    }
    return true;
}

// SQLite's column affinity rules, turned into field types.
int FieldTypeOf(const std::wstring& declared)
{
    std::wstring t;
    for (wchar_t c : declared)
        t += (wchar_t)std::towupper((wint_t)c);
    auto has = [&](const wchar_t* s) { return t.find(s) != std::wstring::npos; };
    if (has(L"INT"))
        return ftInteger;
    if (has(L"CHAR") || has(L"CLOB") || has(L"TEXT"))
        return ftWideString;
    if (t.empty() || has(L"BLOB"))
        return ftBlob;
    if (has(L"REAL") || has(L"FLOA") || has(L"DOUB"))
        return ftFloat;
    if (has(L"DATE") || has(L"TIME"))
        return ftDateTime;
    if (has(L"BOOL"))
        return ftBoolean;
    return ftFloat;
}

// The column that is the table's rowid (an INTEGER PRIMARY KEY), or -1.
int RowidAlias(const std::vector<TableColumn>& columns)
{
    int found = -1;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].pk > 0)
        {
            if (found >= 0)
                return -1; // a key of several columns is no rowid
            found = (int)i;
        }
    if (found < 0)
        return -1;
    std::wstring t;
    for (wchar_t c : columns[(size_t)found].type)
        t += (wchar_t)std::towupper((wint_t)c);
    return t == L"INTEGER" ? found : -1;
}

// ---- the steps of DoSqlUpdate ---------------------------------------------------------

// What the set has to write, in the order it is written: deletes first, so that a key
// given up by a deleted row can be reused, then changed rows, then new ones.
struct PendingChanges
{
    std::vector<Row*> inserted, modified;
    const std::vector<std::unique_ptr<Row>>* deleted = nullptr;
    bool Empty() const { return inserted.empty() && modified.empty() && deleted->empty(); }
};

PendingChanges CollectChanges(DataSetData& d)
{
    PendingChanges c;
    for (auto& r : d.rows)
        if (r->state == RowState::Inserted)
            c.inserted.push_back(r.get());
        else if (r->state == RowState::Modified)
            c.modified.push_back(r.get());
    c.deleted = &d.deleted;
    return c;
}

// The set's fields that are columns of the table, in table order, as ?1..?n, and the
// texts of the statements that write them.
struct ColumnMap
{
    std::vector<int> setColumns; // the n-th parameter's column of the set
    int aliasField = -1;         // the set's column that is the table's INTEGER PRIMARY KEY
    std::wstring names, marks, assignments;
    int KeyIndex() const { return (int)setColumns.size() + 1; } // the parameter after them: the rowid
};

bool MapColumns(SqliteDb& db, const std::wstring& table, const DataSetData& d, ColumnMap& map)
{
    std::vector<TableColumn> columns;
    if (!ReadColumns(db, table, columns))
        return false;
    const int alias = RowidAlias(columns);
    for (size_t i = 0; i < columns.size(); ++i)
    {
        int column = d.Column(columns[i].name.c_str());
        if (column < 0 ||
            std::find(map.setColumns.begin(), map.setColumns.end(), column) != map.setColumns.end())
            continue;
        if ((int)i == alias)
            map.aliasField = column;
        map.setColumns.push_back(column);
        const std::wstring n = std::to_wstring(map.setColumns.size());
        const std::wstring separator = map.setColumns.size() > 1 ? L", " : L"";
        map.names += separator + Quote(columns[i].name);
        map.marks += separator + L"?" + n;
        map.assignments += separator + Quote(columns[i].name) + L" = ?" + n;
    }
    return true;
}

// The rowids the write gave, in the order of PendingChanges; the set takes them only
// once the commit holds.
struct WrittenIds
{
    std::vector<long long> updated, inserted;
};

// Writes the pending changes of one update inside its transaction; any failure stops it
// and leaves the error in the database's lastError.
class ChangeWriter
{
public:
    ChangeWriter(SqliteDb& db, const std::wstring& table, const ColumnMap& map)
        : m_db(db), m_table(Quote(table)), m_map(map), m_text(map.setColumns.size())
    {
    }

    bool Deletes(const std::vector<std::unique_ptr<Row>>& rows)
    {
        if (rows.empty())
            return true;
        Statement s = m_db.Prepare(ToUtf8(L"DELETE FROM " + m_table + L" WHERE rowid = ?1"));
        if (!s)
            return false;
        for (auto& r : rows)
            if (sqlite3_bind_int64(s.get(), 1, r->rowid) != SQLITE_OK || !RunOnce(s.get(), true))
                return false;
        return true;
    }

    bool Updates(const std::vector<Row*>& rows, std::vector<long long>& rowids)
    {
        if (rows.empty() || m_map.setColumns.empty())
            return true;
        Statement s = m_db.Prepare(ToUtf8(L"UPDATE " + m_table + L" SET " + m_map.assignments +
                                          L" WHERE rowid = ?" + std::to_wstring(m_map.KeyIndex())));
        if (!s)
            return false;
        for (Row* r : rows)
        {
            if (!BindRow(s.get(), *r) ||
                sqlite3_bind_int64(s.get(), m_map.KeyIndex(), r->rowid) != SQLITE_OK ||
                !RunOnce(s.get(), true))
                return false;
            rowids.push_back(RowidAfterUpdate(*r));
        }
        return true;
    }

    bool Inserts(const std::vector<Row*>& rows, std::vector<long long>& rowids)
    {
        if (rows.empty())
            return true;
        Statement s = m_db.Prepare(
            ToUtf8(L"INSERT INTO " + m_table +
                   (m_map.setColumns.empty() ? L" DEFAULT VALUES"
                                             : L" (" + m_map.names + L") VALUES (" + m_map.marks + L")")));
        if (!s)
            return false;
        rowids.reserve(rows.size());
        for (Row* r : rows)
        {
            if (!BindRow(s.get(), *r) || !RunOnce(s.get(), false))
                return false;
            rowids.push_back(sqlite3_last_insert_rowid(m_db.db));
        }
        return true;
    }

private:
    // The row's cells as ?1..?n; their texts stay in buffers until the step.
    bool BindRow(sqlite3_stmt* s, const Row& r)
    {
        for (size_t i = 0; i < m_map.setColumns.size(); ++i)
            if (BindCell(s, (int)i + 1, r.cells[(size_t)m_map.setColumns[i]], m_text[i], SQLITE_STATIC) !=
                SQLITE_OK)
                return false;
        return true;
    }

    // A row of the set that the table no longer holds fails the whole update.
    bool RunOnce(sqlite3_stmt* s, bool mustChangeOne)
    {
        int rc = m_db.Step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            return false;
        if (mustChangeOne && sqlite3_changes(m_db.db) != 1)
        {
            m_db.lastError = "a row of the set is no longer in the table";
            return false;
        }
        return true;
    }

    // A changed INTEGER PRIMARY KEY moves the rowid with it.
    long long RowidAfterUpdate(const Row& r) const
    {
        if (m_map.aliasField >= 0 && r.cells[(size_t)m_map.aliasField].index() == 1)
            return std::get<long long>(r.cells[(size_t)m_map.aliasField]);
        return r.rowid;
    }

    SqliteDb& m_db;
    const std::wstring m_table;
    const ColumnMap& m_map;
    std::vector<std::string> m_text;
};

bool WriteChanges(SqliteDb& db, const std::wstring& table, const DataSetData& d,
                  const PendingChanges& changes, ColumnMap& map, WrittenIds& ids)
{
    if (!MapColumns(db, table, d, map))
        return false;
    ChangeWriter writer(db, table, map);
    return writer.Deletes(*changes.deleted) && writer.Updates(changes.modified, ids.updated) &&
           writer.Inserts(changes.inserted, ids.inserted);
}

// After the commit the set mirrors the table: nothing pending, every row with its
// rowid, and a new row's empty INTEGER PRIMARY KEY filled in from it.
void TakeCommitted(DataSetData& d, const PendingChanges& changes, const ColumnMap& map, const WrittenIds& ids)
{
    d.deleted.clear();
    for (size_t i = 0; i < changes.modified.size(); ++i)
    {
        changes.modified[i]->state = RowState::Unchanged;
        if (i < ids.updated.size())
            changes.modified[i]->rowid = ids.updated[i];
    }
    for (size_t i = 0; i < changes.inserted.size(); ++i)
    {
        Row& r = *changes.inserted[i];
        r.rowid = ids.inserted[i];
        r.state = RowState::Unchanged;
        if (map.aliasField >= 0 && r.cells[(size_t)map.aliasField].index() == 0)
            r.cells[(size_t)map.aliasField] = Convert(d.storage[(size_t)map.aliasField], Cell(r.rowid));
    }
}
} // namespace

CSQLDataSet::CSQLDataSet(CConnect_sqlite* connect, LPCTSTR tableName) : m_connect(connect)
{
    if (tableName)
        SetTableName(tableName);
}

std::shared_ptr<SqliteDb> CSQLDataSet::TableDatabase()
{
    if (!m_connect || !m_connect->IsOpen() || GetTableName().IsEmpty())
    {
        m_lastError = L"no connection or no table name";
        return nullptr;
    }
    return m_connect->GetHandle();
}

int CSQLDataSet::OpenTable()
{
    return Load(CString(), {});
}
int CSQLDataSet::OpenTable(LPCTSTR where, const std::vector<CZVSqlValue>& params)
{
    return Load(CString(where ? where : L""), params);
}

int CSQLDataSet::Load(const CString& where, const std::vector<CZVSqlValue>& params)
{
    std::shared_ptr<SqliteDb> database = TableDatabase();
    if (!database)
        return 0;
    SqliteDb& db = *database;
    const std::wstring table = GetTableName().GetString();
    std::vector<TableColumn> columns;
    if (!ReadColumns(db, table, columns))
    {
        m_lastError = FromUtf8(db.lastError);
        return 0;
    }
    if (GetFieldCount() == 0)
        InitFieldStr();
    DataSetData& d = Data();
    if (d.fields.empty())
        for (const TableColumn& c : columns)
        {
            int column = d.AddField(c.name.c_str(), FieldTypeOf(c.type), 0);
            if (column >= 0 && c.pk > 0)
                d.fields[(size_t)column]->SetPK(TRUE);
        }

    // SELECT rowid, the fields that are columns of the table
    std::vector<int> selected;
    std::wstring sql = L"SELECT rowid";
    for (const TableColumn& c : columns)
    {
        int column = d.Column(c.name.c_str());
        if (column < 0 || std::find(selected.begin(), selected.end(), column) != selected.end())
            continue;
        selected.push_back(column);
        sql += L", " + Quote(c.name);
    }
    sql += L" FROM " + Quote(table);
    if (!where.IsEmpty())
        sql += std::wstring(L" WHERE ") + where.GetString();
    Statement s = db.Prepare(ToUtf8(sql));
    if (!s)
    {
        m_lastError = FromUtf8(db.lastError);
        return 0;
    }
    for (size_t i = 0; i < params.size(); ++i)
        if (BindValue(s.get(), (int)i + 1, params[i]) != SQLITE_OK)
        {
            m_lastError = FromUtf8(sqlite3_errmsg(db.db));
            return 0;
        }
    std::vector<std::unique_ptr<Row>> rows;
    int rc;
    while ((rc = db.Step(s.get())) == SQLITE_ROW)
    {
        auto row = std::make_unique<Row>();
        row->cells.resize(d.fields.size());
        row->rowid = sqlite3_column_int64(s.get(), 0);
        row->state = RowState::Unchanged;
        for (size_t i = 0; i < selected.size(); ++i)
            row->cells[(size_t)selected[i]] =
                Convert(d.storage[(size_t)selected[i]], ColumnCell(s.get(), (int)i + 1));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
    {
        m_lastError = FromUtf8(db.lastError);
        return 0; // the set keeps what it had
    }
    d.ClearRows();
    d.rows = std::move(rows);
    return 1;
}

BOOL CSQLDataSet::IsModified() const
{
    const DataSetData& d = Data();
    if (!d.deleted.empty())
        return TRUE;
    return std::any_of(d.rows.begin(), d.rows.end(),
                       [](const auto& r) { return r->state != RowState::Unchanged; });
}

int CSQLDataSet::DoSqlUpdate()
{
    m_lastError.Empty();
    std::shared_ptr<SqliteDb> database = TableDatabase();
    if (!database)
        return 0;
    DataSetData& d = Data();
    const PendingChanges changes = CollectChanges(d);
    if (changes.Empty())
        return 1;

    SqliteDb& db = *database;
    if (!db.Begin())
    {
        m_lastError = FromUtf8(db.lastError);
        return 0;
    }
    ColumnMap map;
    WrittenIds ids;
    if (!WriteChanges(db, GetTableName().GetString(), d, changes, map, ids) || !db.Commit())
    {
        m_lastError = FromUtf8(db.lastError);
        db.Rollback();
        return 0; // the set keeps its pending changes
    }
    TakeCommitted(d, changes, map, ids);
    return 1;
}

int CSQLDataSet::GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor)
{
    cursor = nullptr;
    if (!m_connect || GetTableName().IsEmpty())
        return 0;
    return m_connect->GetSQLTableCtrl(
        CString(L"SELECT * FROM ") + CConnect_sqlite::QuoteIdentifier(GetTableName()), cursor);
}
