#include "DataSetLib/CSQLDataSet.h"

#include "DataSetData.h"
#include "SqliteDb.h"

#include <algorithm>
#include <cwctype>

using namespace DataSetLib::detail;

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

Cell ReadCell(sqlite3_stmt* s, int c, Storage storage)
{
    switch (sqlite3_column_type(s, c))
    {
    case SQLITE_INTEGER:
        return Convert(storage, Cell(sqlite3_column_int64(s, c)));
    case SQLITE_FLOAT:
        return Convert(storage, Cell(sqlite3_column_double(s, c)));
    case SQLITE_TEXT:
    {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
        return Convert(storage, Cell(FromUtf8(std::string_view(t, (size_t)sqlite3_column_bytes(s, c)))));
    }
    case SQLITE_BLOB:
    {
        auto p = static_cast<const BYTE*>(sqlite3_column_blob(s, c));
        return Convert(storage, Cell(Blob(p, p + sqlite3_column_bytes(s, c))));
    }
    default:
        return {};
    }
}

// Binds cells to ?1..?n; texts go through buffers that live until the step.
class CellBinder
{
public:
    explicit CellBinder(size_t count) : m_text(count) {}
    bool Bind(sqlite3_stmt* s, int index, const Cell& cell)
    {
        int rc;
        switch (cell.index())
        {
        case 1:
            rc = sqlite3_bind_int64(s, index, std::get<long long>(cell));
            break;
        case 2:
            rc = sqlite3_bind_double(s, index, std::get<double>(cell));
            break;
        case 3:
        {
            std::string& buf = m_text[(size_t)index - 1];
            buf.clear();
            AppendUtf8(buf, std::get<std::wstring>(cell));
            rc = sqlite3_bind_text(s, index, buf.data(), (int)buf.size(), SQLITE_STATIC);
            break;
        }
        case 4:
        {
            const Blob& b = std::get<Blob>(cell);
            rc = b.empty() ? sqlite3_bind_zeroblob(s, index, 0)
                           : sqlite3_bind_blob(s, index, b.data(), (int)b.size(), SQLITE_STATIC);
            break;
        }
        default:
            rc = sqlite3_bind_null(s, index);
        }
        return rc == SQLITE_OK;
    }

private:
    std::vector<std::string> m_text;
};
} // namespace

CSQLDataSet::CSQLDataSet(CConnect_sqlite* connect, LPCTSTR tableName) : m_connect(connect)
{
    if (tableName)
        SetTableName(tableName);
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
    if (!m_connect || !m_connect->IsOpen() || GetTableName().IsEmpty())
    {
        m_lastError = L"no connection or no table name";
        return 0;
    }
    SqliteDb& db = *m_connect->GetHandle();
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
            row->cells[(size_t)selected[i]] = ReadCell(s.get(), (int)i + 1, d.storage[(size_t)selected[i]]);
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
    if (!m_connect || !m_connect->IsOpen() || GetTableName().IsEmpty())
    {
        m_lastError = L"no connection or no table name";
        return 0;
    }
    DataSetData& d = Data();
    std::vector<Row*> inserted, modified;
    for (auto& r : d.rows)
        if (r->state == RowState::Inserted)
            inserted.push_back(r.get());
        else if (r->state == RowState::Modified)
            modified.push_back(r.get());
    if (inserted.empty() && modified.empty() && d.deleted.empty())
        return 1;

    SqliteDb& db = *m_connect->GetHandle();
    const std::wstring table = GetTableName().GetString();
    std::vector<long long> newRowids; // applied to the set only once the commit holds
    std::vector<long long> updatedRowids;
    int learnedAlias = -1;

    auto write = [&]() -> bool
    {
        std::vector<TableColumn> columns;
        if (!ReadColumns(db, table, columns))
            return false;
        // set column -> table column, in table order
        std::vector<int> setColumns;
        std::wstring names, marks, assignments;
        int aliasField = -1;
        const int alias = RowidAlias(columns);
        for (size_t i = 0; i < columns.size(); ++i)
        {
            int column = d.Column(columns[i].name.c_str());
            if (column < 0 || std::find(setColumns.begin(), setColumns.end(), column) != setColumns.end())
                continue;
            if ((int)i == alias)
                aliasField = column;
            setColumns.push_back(column);
            std::wstring n = std::to_wstring(setColumns.size());
            if (setColumns.size() > 1)
            {
                names += L", ";
                marks += L", ";
                assignments += L", ";
            }
            names += Quote(columns[i].name);
            marks += L"?" + n;
            assignments += Quote(columns[i].name) + L" = ?" + n;
        }
        const int keyIndex = (int)setColumns.size() + 1;
        CellBinder binder(setColumns.size() + 1);
        auto bindRow = [&](sqlite3_stmt* s, const Row& r)
        {
            for (size_t i = 0; i < setColumns.size(); ++i)
                if (!binder.Bind(s, (int)i + 1, r.cells[(size_t)setColumns[i]]))
                    return false;
            return true;
        };
        auto runOne = [&](sqlite3_stmt* s, bool mustChangeOne)
        {
            int rc = db.Step(s);
            sqlite3_reset(s);
            if (rc != SQLITE_DONE)
                return false;
            if (mustChangeOne && sqlite3_changes(db.db) != 1)
            {
                db.lastError = "a row of the set is no longer in the table";
                return false;
            }
            return true;
        };

        // Deletes first, so that a key given up by a deleted row can be reused.
        if (!d.deleted.empty())
        {
            Statement s = db.Prepare(ToUtf8(L"DELETE FROM " + Quote(table) + L" WHERE rowid = ?1"));
            if (!s)
                return false;
            for (auto& r : d.deleted)
                if (sqlite3_bind_int64(s.get(), 1, r->rowid) != SQLITE_OK || !runOne(s.get(), true))
                    return false;
        }
        if (!modified.empty() && !setColumns.empty())
        {
            Statement s = db.Prepare(ToUtf8(L"UPDATE " + Quote(table) + L" SET " + assignments +
                                            L" WHERE rowid = ?" + std::to_wstring(keyIndex)));
            if (!s)
                return false;
            for (Row* r : modified)
            {
                if (!bindRow(s.get(), *r) || sqlite3_bind_int64(s.get(), keyIndex, r->rowid) != SQLITE_OK ||
                    !runOne(s.get(), true))
                    return false;
                // a changed INTEGER PRIMARY KEY moves the rowid with it
                long long rowid = r->rowid;
                if (aliasField >= 0 && r->cells[(size_t)aliasField].index() == 1)
                    rowid = std::get<long long>(r->cells[(size_t)aliasField]);
                updatedRowids.push_back(rowid);
            }
        }
        if (!inserted.empty())
        {
            std::wstring sql =
                L"INSERT INTO " + Quote(table) +
                (setColumns.empty() ? L" DEFAULT VALUES" : L" (" + names + L") VALUES (" + marks + L")");
            Statement s = db.Prepare(ToUtf8(sql));
            if (!s)
                return false;
            newRowids.reserve(inserted.size());
            for (Row* r : inserted)
            {
                if (!bindRow(s.get(), *r) || !runOne(s.get(), false))
                    return false;
                newRowids.push_back(sqlite3_last_insert_rowid(db.db));
            }
        }
        learnedAlias = aliasField;
        return true;
    };

    if (!db.Begin())
    {
        m_lastError = FromUtf8(db.lastError);
        return 0;
    }
    if (!write() || !db.Commit())
    {
        m_lastError = FromUtf8(db.lastError);
        db.Rollback();
        return 0;
    }

    // Committed: the set now mirrors the table.
    d.deleted.clear();
    for (size_t i = 0; i < modified.size(); ++i)
    {
        modified[i]->state = RowState::Unchanged;
        if (i < updatedRowids.size())
            modified[i]->rowid = updatedRowids[i];
    }
    for (size_t i = 0; i < inserted.size(); ++i)
    {
        Row& r = *inserted[i];
        r.rowid = newRowids[i];
        r.state = RowState::Unchanged;
        if (learnedAlias >= 0 && r.cells[(size_t)learnedAlias].index() == 0)
            r.cells[(size_t)learnedAlias] = Convert(d.storage[(size_t)learnedAlias], Cell(r.rowid));
    }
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
