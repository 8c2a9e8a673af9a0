#pragma once
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "SqliteDb.h"

#include <string>
#include <unordered_map>

struct CZVSQLTableCtrl::Impl
{
    Impl(std::shared_ptr<DataSetLib::detail::SqliteDb> database, DataSetLib::detail::Statement statement)
        : db(std::move(database)), stmt(std::move(statement))
    {
    }
    // In this order: a kept statement goes back to its connection, which must outlive it.
    std::shared_ptr<DataSetLib::detail::SqliteDb> db;
    DataSetLib::detail::Statement stmt;
    bool onRow = false;
    bool atEnd = false;
    bool failed = false;
    std::string error;
    mutable std::unordered_map<std::wstring, int> columns; // folded name -> column, built on first use
    mutable bool columnsRead = false;
};
