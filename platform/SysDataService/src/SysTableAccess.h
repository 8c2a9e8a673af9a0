#pragma once
// Reading the system data (connection 1) with bound values only.
#include "DataSetLib/CConnect_sqlite.h"
#include "DataSetLib/NDataModelDataSet.h"
#include "SysDataService/CConnectManager.h"

#include <memory>
#include <vector>

namespace SysDataServiceDetail
{
inline CConnect_sqlite* Connection(int dataBase)
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(dataBase);
    return connection && connection->IsOpen() ? connection : nullptr;
}

// The blob of the query's first row as a new[] array that the caller delete[]s: 1 with a
// non-empty image; 0 with image null and length 0 when there is no row or no bytes.
inline int QueryImage(int dataBase, LPCTSTR sql, const std::vector<CZVSqlValue>& params, LPCTSTR field,
                      void*& image, long& length)
{
    image = nullptr;
    length = 0;
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection || !connection->GetSQLTableCtrl(sql, params, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    if (!cursor->TableNextRow())
        return 0;
    BYTE* data = nullptr;
    int size = 0;
    if (!cursor->GetAsBlob(field, data, size) || !data || size <= 0)
    {
        delete[] data;
        return 0;
    }
    image = data;
    length = size;
    return 1;
}
// The rows read through a bound set, handed out as a copy of its own: what the caller
// changes must not reach the system data. The set's fields are TSet's, or the table's columns
// for a set without any.
template <class TSet, class... TableName> TSet* ReadCopy(int dataBase, LPCTSTR where, TableName... tableName)
{
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection)
        return nullptr;
    TSet table(connection, tableName...);
    table.InitFieldStr();
    if (!table.OpenTable(where, {}))
        return nullptr;
    auto copy = std::make_unique<TSet>(nullptr, tableName...);
    copy->InitFieldStr();
    if (!copy->CopyDataSet(&table, DATASET_LOAD_REPLACE))
        return nullptr;
    return copy.release();
}
} // namespace SysDataServiceDetail
