#pragma once
// Making a database file from a schema text.
#include "DataSetLib/CConnect_sqlite.h"

#include <functional>

namespace ZvDataBaseFile
{
// Runs the schema (statements separated by ";") on the connection in one transaction.
// 1 when every statement ran; otherwise 0 and nothing of it stays.
int ApplySchema(CConnect_sqlite& connection, const CString& schema);

// Creates the database file at path from the schema, then lets fill write its first rows
// (in the same transaction; 0 from fill fails the creation). The file is built under a
// temporary name in the same folder and renamed into place when complete, so that a
// failed creation leaves no file behind. 0 when a file exists at path already.
int Create(const CString& path, const CString& schema,
           const std::function<int(CConnect_sqlite&)>& fill = nullptr);
} // namespace ZvDataBaseFile
