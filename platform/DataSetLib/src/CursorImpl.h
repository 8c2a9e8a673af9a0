#pragma once
#include "DataSetLib/CZVSQLTableCtrl.h"
#include "SqliteDb.h"

#include <functional>
#include <string>
#include <string_view>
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
    // Names asked for before, as they were asked: a field read row after row is found
    // without folding its name again.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>()(name); }
    };
    mutable std::unordered_map<std::wstring, int, NameHash, std::equal_to<>> asked;
    mutable bool columnsRead = false;
};
