#pragma once
// Scoped transactions on a numbered connection.
//
// A CZvConnectTransaction on the stack makes the work on its connection between its
// construction and its end one unit: the outermost one begins an SQLite transaction and
// commits it when it ends; one inside another (or inside a data set's update) is a
// savepoint whose work commits with the outer transaction. When it ends because an
// exception leaves its scope, its own work is rolled back instead. On a slot that is not
// connected it does nothing. It keeps its connection alive until it ends, so that a
// disconnect inside the unit does not lose the unit's work.
//
// CProjectConnectTransaction is the one on the project (connection 0). Holding one around
// many small writes (one statement each) also makes them one disk commit instead of many.
#include "DataSetLib/CConnect_sqlite.h"
#include "SysDataService/CZvDataBase.h"

#include <memory>

class CZvConnectTransaction
{
public:
    explicit CZvConnectTransaction(int n);
    ~CZvConnectTransaction();
    CZvConnectTransaction(const CZvConnectTransaction&) = delete;
    CZvConnectTransaction& operator=(const CZvConnectTransaction&) = delete;

    // The unit is open: the slot was connected and its transaction began.
    BOOL IsActive() const;
    // End the unit before the scope does: keep its work, or undo it. 1 done, 0 when the
    // unit was not open or its work could not be kept (a failed commit undoes the unit).
    int Commit();
    int Rollback();

private:
    int End(bool commit);

    std::shared_ptr<CConnect_sqlite> m_connect;
    int m_nDepth = 0;    // the connection's transaction depth with this unit open
    int m_nUncaught = 0; // exceptions in flight when the unit began
};

class CProjectConnectTransaction : public CZvConnectTransaction
{
public:
    CProjectConnectTransaction() : CZvConnectTransaction(CZvDataBase::Project) {}
};
