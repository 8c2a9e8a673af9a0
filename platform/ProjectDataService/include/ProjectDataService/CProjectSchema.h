#pragma once
// The project database's schema, sql/project.sql of this library, compiled in.
#include "DataSetLib/CConnect_sqlite.h"

class CProjectSchema
{
public:
    // The schema version that the text sets (PRAGMA user_version).
    static constexpr int Version = 1;

    static CString GetSQL();
    // Runs the schema on a connection in one transaction; it may run again on a database
    // that has the tables, and then adds only what it lacks. 1 done, 0 failed (nothing changed).
    static int Apply(CConnect_sqlite& connection);
};
