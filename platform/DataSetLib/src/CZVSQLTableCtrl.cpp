#include "DataSetLib/CZVSQLTableCtrl.h"

#include "CursorImpl.h"
#include "DataSetData.h"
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
    return name ? CString(FromUtf8(name)) : CString();
}

namespace
{
// 1 when the column's name (UTF-8) is the field's without regard to case, 0 when it is
// not, -1 when either is not ASCII and cannot be told so.
int AsciiNameIs(const char* column, const wchar_t* field)
{
    for (;; ++column, ++field)
    {
        unsigned char a = (unsigned char)*column;
        wchar_t b = *field;
        if (a >= 0x80 || b >= 0x80)
            return -1;
        if (a >= 'A' && a <= 'Z')
            a = (unsigned char)(a - 'A' + 'a');
        if (b >= L'A' && b <= L'Z')
            b = (wchar_t)(b - L'A' + L'a');
        if (a != b)
            return 0;
        if (!a)
            return 1;
    }
}
} // namespace

int CZVSQLTableCtrl::GetColNum(LPCTSTR field) const
{
    Impl& m = *m_impl;
    if (!field)
        return -1;
    // Field names are ASCII as a rule: they are compared in place, the first of equal
    // names winning, without building the map.
    bool allAscii = true;
    const int count = GetFieldCount();
    for (int c = 0; c < count; ++c)
    {
        const char* name = sqlite3_column_name(m.stmt.get(), c);
        const int is = name ? AsciiNameIs(name, field) : -1;
        if (is == 1)
            return c;
        if (is < 0)
            allAscii = false;
    }
    if (allAscii)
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

// Reads a column of the current row as the data sets read a cell: numbers as their
// shortest exact texts, texts as numbers the way _wtoi64 and _wtof read them.
template <class T, class Read> int ReadColumn(const CZVSQLTableCtrl::Impl& m, int column, T& value, Read read)
{
    if (!Valid(m, column))
        return 0;
    value = read(ColumnCell(m.stmt.get(), column));
    return 1;
}
} // namespace

int CZVSQLTableCtrl::GetAsString(int column, CString& value) const
{
    return ReadColumn(*m_impl, column, value, [](const Cell& c) { return CString(CellText(c)); });
}

int CZVSQLTableCtrl::GetAsInt64(int column, long long& value) const
{
    return ReadColumn(*m_impl, column, value, CellInt);
}

int CZVSQLTableCtrl::GetAsInterger(int column, int& value) const
{
    return ReadColumn(*m_impl, column, value, [](const Cell& c) { return SaturatedInt(CellInt(c)); });
}

int CZVSQLTableCtrl::GetAsDouble(int column, double& value) const
{
    return ReadColumn(*m_impl, column, value, CellDouble);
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
    return CString(FromUtf8(m_impl->error));
}
