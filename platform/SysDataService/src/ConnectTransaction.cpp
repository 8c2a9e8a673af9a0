#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"

#include <exception>

CZvConnectTransaction::CZvConnectTransaction(int n) : m_nUncaught(std::uncaught_exceptions())
{
    std::shared_ptr<CConnect_sqlite> connect = CConnectManager::Instance()->GetConnectShared(n);
    if (connect && connect->BeginTransaction())
    {
        m_connect = std::move(connect);
        m_nDepth = m_connect->GetTransactionDepth();
    }
}

CZvConnectTransaction::~CZvConnectTransaction()
{
    End(std::uncaught_exceptions() <= m_nUncaught);
}

BOOL CZvConnectTransaction::IsActive() const
{
    return m_connect ? TRUE : FALSE;
}

int CZvConnectTransaction::Commit()
{
    return End(true);
}

int CZvConnectTransaction::Rollback()
{
    return End(false);
}

int CZvConnectTransaction::End(bool commit)
{
    if (!m_connect)
        return 0;
    std::shared_ptr<CConnect_sqlite> connect = std::move(m_connect);
    // Levels that work inside the unit began and left open end with the unit, the same
    // way; a level that was already ended (by its owner) is not ended twice.
    int result = 1;
    while (connect->GetTransactionDepth() >= m_nDepth && connect->GetTransactionDepth() > 0)
    {
        int before = connect->GetTransactionDepth();
        int done = commit ? connect->CommitTransaction() : connect->RollbackTransaction();
        if (!done)
            result = 0;
        // A level whose commit failed stays open: it is undone, and so is the rest of the
        // unit, so that no part of it stays and the connection is not left inside it.
        if (!done && commit && connect->GetTransactionDepth() >= before)
        {
            commit = false;
            done = connect->RollbackTransaction();
        }
        if (connect->GetTransactionDepth() >= before)
            break; // the connection could not end the level: stop rather than loop
    }
    return result;
}
