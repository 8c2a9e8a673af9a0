/*
 * Stores named groups of component ids in the project database's public_gj table, one row per id,
 * keyed by component type and name. Writing replaces a whole group inside a transaction, and
 * reading hands a group only to a component that belongs to it. Both go through the Project helper
 * and give 0 when the project database is not open.
 */
#include "ComponentService/CPublicGJManager.h"

#include "DataSetLib/CZVSQLTableCtrl.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CProjectConnectTransaction.h"

#include <memory>

CPublicGJManager* CPublicGJManager::m_pInstance = nullptr;

namespace
{
CConnect_sqlite* Project()
{
    CConnect_sqlite* connection = CConnectManager::Instance()->GetConnectCtrl(CZvDataBase::Project);
    return connection && connection->IsOpen() ? connection : nullptr;
}
} // namespace

CPublicGJManager* CPublicGJManager::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CPublicGJManager;
    return m_pInstance;
}

void CPublicGJManager::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// An empty comIds deletes the group and inserts nothing, which is how a group is removed.
int CPublicGJManager::InsertPublicGJ(int comType, CString name, CUIntArray& comIds)
{
    CConnect_sqlite* connection = Project();
    if (!connection)
        return 0;
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive() ||
        !connection->ExecuteSQL(_T("DELETE FROM public_gj WHERE comtype = ?1 AND comname = ?2"),
                                {comType, name}))
        return 0;
    for (INT_PTR i = 0; i < comIds.GetSize(); ++i)
        if (!connection->ExecuteSQL(_T("INSERT INTO public_gj (comtype, comname, comid) VALUES (?1, ?2, ?3)"),
                                    {comType, name, (int)comIds.GetAt(i)}))
        {
            // A half-written group must not replace the old one, so the delete is undone too.
            transaction.Rollback();
            return 0;
        }
    return transaction.Commit();
}

// With a stored group 5, 7, 9, asking for component 7 returns 1 and all three ids; asking for 8
// returns 0 and an empty array.
int CPublicGJManager::GetRelation_ComID(int comId, int comType, CString name, CUIntArray& comIds)
{
    comIds.RemoveAll();
    CConnect_sqlite* connection = Project();
    CZVSQLTableCtrl* raw = nullptr;
    if (!connection || !connection->GetSQLTableCtrl(
                           _T("SELECT comid FROM public_gj WHERE comtype = ?1 AND comname = ?2 ORDER BY id"),
                           {comType, name}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    bool member = false;
    while (cursor->TableNextRow())
    {
        int id = 0;
        cursor->GetAsInterger(_T("comid"), id);
        member = member || id == comId;
        comIds.Add((UINT)id);
    }
    // The loop also ends on a read error, so the ids gathered by then may be incomplete and are
    // dropped.
    if (!member || cursor->HasError())
    {
        comIds.RemoveAll();
        return 0;
    }
    return 1;
}
