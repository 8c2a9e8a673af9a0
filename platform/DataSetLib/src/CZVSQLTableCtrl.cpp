#include "DataSetLib/CZVSQLTableCtrl.h"

#include "CursorImpl.h"
#include "TextCodec.h"

#include <cstring>

using namespace DataSetLib::detail;

CZVSQLTableCtrl::CZVSQLTableCtrl(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
CZVSQLTableCtrl::~CZVSQLTableCtrl() = default;

int CZVSQLTableCtrl::TableNextRow()
{
    Impl& m = *m_impl;
    if (m.atEnd)
        return 0;
    int rc = m.db->Step(m.stmt.get());
    m.onRow = rc == SQLITE_ROW;
    if (!m.onRow)
    {
        m.atEnd = true;
        m.failed = rc != SQLITE_DONE;
        if (m.failed)
            m.error = m.db->lastError;
    }
    return m.onRow ? 1 : 0;
}

int CZVSQLTableCtrl::GetFieldCount() const
{
    return sqlite3_column_count(m_impl->stmt.get());
}

CString CZVSQLTableCtrl::GetFieldName(int column) const
{
    const char* name =
        column >= 0 && column < GetFieldCount() ? sqlite3_column_name(m_impl->stmt.get(), column) : nullptr;
    return name ? CString(ToWide(name)) : CString();
}

int CZVSQLTableCtrl::GetColNum(LPCTSTR field) const
{
    Impl& m = *m_impl;
    if (!field)
        return -1;
    if (!m.columnsRead)
    {
        for (int c = GetFieldCount() - 1; c >= 0; --c) // the first of equal names wins
            m.columns[FoldCase(GetFieldName(c).GetString())] = c;
        m.columnsRead = true;
    }
    auto it = m.columns.find(FoldCase(field));
    return it == m.columns.end() ? -1 : it->second;
}

namespace
{
bool Valid(const CZVSQLTableCtrl::Impl& m, int column)
{
    return m.onRow && column >= 0 && column < sqlite3_column_count(m.stmt.get());
}
} // namespace

int CZVSQLTableCtrl::GetAsString(int column, CString& value) const
{
    if (!Valid(*m_impl, column))
        return 0;
    sqlite3_stmt* s = m_impl->stmt.get();
    if (sqlite3_column_type(s, column) == SQLITE_FLOAT)
    {
        value = CString(DoubleText(sqlite3_column_double(s, column))); // exactly, unlike SQLite's %.15g
        return 1;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    int bytes = sqlite3_column_bytes(s, column);
    value = CString(ToWide(std::string_view(text ? text : "", text ? (size_t)bytes : 0)));
    return 1;
}

int CZVSQLTableCtrl::GetAsInt64(int column, long long& value) const
{
    if (!Valid(*m_impl, column))
        return 0;
    sqlite3_stmt* s = m_impl->stmt.get();
    int type = sqlite3_column_type(s, column);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB)
    {
        CString text;
        GetAsString(column, text);
        value = LenientInt(text.GetString());
    }
    else
        value = sqlite3_column_int64(s, column);
    return 1;
}

int CZVSQLTableCtrl::GetAsInterger(int column, int& value) const
{
    long long v;
    if (!GetAsInt64(column, v))
        return 0;
    value = SaturatedInt(v);
    return 1;
}

int CZVSQLTableCtrl::GetAsDouble(int column, double& value) const
{
    if (!Valid(*m_impl, column))
        return 0;
    sqlite3_stmt* s = m_impl->stmt.get();
    int type = sqlite3_column_type(s, column);
    if (type == SQLITE_TEXT || type == SQLITE_BLOB)
    {
        CString text;
        GetAsString(column, text);
        value = LenientDouble(text.GetString());
    }
    else
        value = sqlite3_column_double(s, column);
    return 1;
}

int CZVSQLTableCtrl::GetAsString(LPCTSTR field, CString& value) const
{
    return GetAsString(GetColNum(field), value);
}
int CZVSQLTableCtrl::GetAsInterger(LPCTSTR field, int& value) const
{
    return GetAsInterger(GetColNum(field), value);
}
int CZVSQLTableCtrl::GetAsInt64(LPCTSTR field, long long& value) const
{
    return GetAsInt64(GetColNum(field), value);
}
int CZVSQLTableCtrl::GetAsDouble(LPCTSTR field, double& value) const
{
    return GetAsDouble(GetColNum(field), value);
}

int CZVSQLTableCtrl::GetAsBlob(LPCTSTR field, BYTE*& data, int& length) const
{
    data = nullptr;
    length = 0;
    int column = GetColNum(field);
    if (!Valid(*m_impl, column))
        return 0;
    sqlite3_stmt* s = m_impl->stmt.get();
    const void* bytes = sqlite3_column_blob(s, column);
    int n = sqlite3_column_bytes(s, column);
    if (bytes && n > 0)
    {
        data = new BYTE[(size_t)n];
        std::memcpy(data, bytes, (size_t)n);
        length = n;
    }
    return 1;
}

BOOL CZVSQLTableCtrl::IsNull(LPCTSTR field) const
{
    int column = GetColNum(field);
    return !Valid(*m_impl, column) || sqlite3_column_type(m_impl->stmt.get(), column) == SQLITE_NULL;
}

int CZVSQLTableCtrl::Bind(int index, const CZVSqlValue& value)
{
    if (BindValue(m_impl->stmt.get(), index, value) != SQLITE_OK)
    {
        m_impl->error = sqlite3_errmsg(m_impl->db->db);
        return 0;
    }
    return 1;
}

int CZVSQLTableCtrl::BindAll(const std::vector<CZVSqlValue>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        if (!Bind((int)i + 1, values[i]))
            return 0;
    return 1;
}

int CZVSQLTableCtrl::Execute()
{
    Reset();
    while (TableNextRow())
    {
    }
    bool ok = !m_impl->failed;
    Reset();
    return ok ? 1 : 0;
}

void CZVSQLTableCtrl::Reset()
{
    sqlite3_reset(m_impl->stmt.get());
    m_impl->onRow = m_impl->atEnd = m_impl->failed = false;
}

BOOL CZVSQLTableCtrl::HasError() const
{
    return m_impl->failed;
}
CString CZVSQLTableCtrl::GetLastErrorText() const
{
    return CString(ToWide(m_impl->error));
}
