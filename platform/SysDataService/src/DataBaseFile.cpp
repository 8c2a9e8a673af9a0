/*
 * Runs schema texts inside a transaction, either on a connection the caller has open (ApplySchema)
 * or on a new file (Create). Create works on path plus ".creating" and gives the file its real
 * name only after the commit and the close.
 */
#include "SysDataService/ZvDataBaseFile.h"

#include "CommonBase/ZvMfcFun.h"

namespace ZvDataBaseFile
{
int ApplySchema(CConnect_sqlite& connection, const CString& schema)
{
    if (!connection.BeginTransaction())
        return 0;
    if (!connection.ExecuteSQL(schema))
    {
        connection.RollbackTransaction();
        return 0;
    }
    return connection.CommitTransaction();
}

int Create(const CString& path, const CString& schema, const std::function<int(CConnect_sqlite&)>& fill)
{
    if (path.IsEmpty() || ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES)
        return 0;
    const CString building = path + _T(".creating");
    ::DeleteFileW(building); // the remains of a creation that was interrupted
    bool complete = false;
    {
        CConnect_sqlite connection;
        if (connection.OpenDataBase(building, 1) && connection.BeginTransaction())
        {
            // The && chain fixes the order: the schema first, so that fill finds its tables, and
            // the commit only when both succeeded.
            complete = connection.ExecuteSQL(schema) && (!fill || fill(connection)) &&
                       connection.CommitTransaction();
            if (!complete && connection.GetTransactionDepth() > 0)
                connection.RollbackTransaction();
        }
        connection.CloseDataBase();
    }
    // The connection is closed by now, since Windows does not rename a file held open without
    // delete sharing. Flags of 0 make the move fail if path has appeared meanwhile, so it is not
    // overwritten.
    if (complete && ::MoveFileExW(building, path, 0))
        return 1;
    ::DeleteFileW(building);
    ::DeleteFileW(building + _T("-journal"));
    return 0;
}
} // namespace ZvDataBaseFile
