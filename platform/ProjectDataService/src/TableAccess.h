#pragma once
// What the table-access classes share: their connection, data sets opened on it, and
// one-value queries. Values always go in as bound parameters.
#include "DataSetLib/CConnect_sqlite.h"
#include "SysDataService/CConnectManager.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace ProjectDataServiceDetail
{
inline CConnect_sqlite* Connection(int dataBase)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(dataBase);
    return connection && connection->IsOpen() ? connection : nullptr;
}

// A new set of the table class over the rows of the WHERE clause (all rows without one),
// or null without the connection or when the table cannot be read.
template <class TSet>
TSet* OpenSet(int dataBase, LPCTSTR where = nullptr, const std::vector<CZVSqlValue>& params = {})
{
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection)
        return nullptr;
    auto set = std::make_unique<TSet>(connection);
    set->InitFieldStr();
    if (!(where ? set->OpenTable(where, params) : set->OpenTable()))
        return nullptr;
    return set.release();
}

inline std::unique_ptr<CZVSQLTableCtrl> Query(CConnect_sqlite* connection, LPCTSTR sql,
                                              const std::vector<CZVSqlValue>& params = {})
{
    CZVSQLTableCtrl* cursor = nullptr;
    if (!connection || !connection->GetSQLTableCtrl(sql, params, cursor))
        return nullptr;
    return std::unique_ptr<CZVSQLTableCtrl>(cursor);
}

// A new cursor over every row of a components table (the project's, its rebar run's, a
// public-component file's), in id order, with the fields the choosers read: 1 and the
// cursor, 0 and null when the table cannot be read.
inline int AllComponentRows(int dataBase, LPCTSTR table, CZVSQLTableCtrl*& cursor)
{
    CString sql;
    sql.Format(_T("SELECT id, comtype, comname, floorid FROM \"%s\" ORDER BY id"), table);
    cursor = Query(Connection(dataBase), sql).release();
    return cursor ? 1 : 0;
}

// The first row's value of the field: 1 and value, 0 (value untouched) without a row.
template <class T>
int QueryValue(CConnect_sqlite* connection, LPCTSTR sql, const std::vector<CZVSqlValue>& params,
               LPCTSTR field, T& value)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(connection, sql, params);
    if (!cursor || !cursor->TableNextRow())
        return 0;
    T read{};
    if constexpr (std::is_same_v<T, CString>)
    {
        if (!cursor->GetAsString(field, read))
            return 0;
    }
    else
    {
        if (!cursor->GetAsInterger(field, read))
            return 0;
    }
    value = read;
    return 1;
}

// The file-name part of a name or path: what follows the last "\" or "/".
inline CString FileNameOf(const CString& path)
{
    int sep = path.ReverseFind(L'\\');
    int slash = path.ReverseFind(L'/');
    return path.Mid((sep > slash ? sep : slash) + 1);
}
} // namespace ProjectDataServiceDetail
