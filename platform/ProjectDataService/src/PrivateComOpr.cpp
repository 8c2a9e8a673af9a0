#include "ProjectDataService/CPrivateComOpr.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

namespace
{
bool Write(CConnect_sqlite* connection, int comId, const CString& name, const CString& value)
{
    return connection->ExecuteSQL(
               _T("INSERT OR REPLACE INTO component_private (comid, name, value) VALUES (?1, ?2, ?3)"),
               {comId, name, value}) != 0;
}
} // namespace

int CPrivateComOpr::GetPrivateComInfo(int comId, std::vector<CPrivateComInfo>& infos,
                                      CZvDataBase::DataBaseName db)
{
    infos.clear();
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(db), _T("SELECT name, value FROM component_private WHERE comid = ?1 ORDER BY name"),
              {comId});
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        CPrivateComInfo info(comId);
        cursor->GetAsString(_T("name"), info.m_strName);
        cursor->GetAsString(_T("value"), info.m_strValue);
        infos.push_back(info);
    }
    return 1;
}

int CPrivateComOpr::SetPrivateComInfo(const CPrivateComInfo& info, CZvDataBase::DataBaseName db)
{
    CConnect_sqlite* connection = Connection(db);
    return connection && Write(connection, info.m_nComId, info.m_strName, info.m_strValue) ? 1 : 0;
}

int CPrivateComOpr::CopyPrivateComInfo(const CPrivateComInfoMap& attributes, CZvDataBase::DataBaseName db)
{
    CConnect_sqlite* connection = Connection(db);
    if (!connection)
        return 0;
    CZvConnectTransaction transaction(db);
    if (!transaction.IsActive())
        return 0;
    for (const auto& [component, records] : attributes)
        for (const CPrivateComInfo* record : records)
            if (record && !Write(connection, component.m_nComId, record->m_strName, record->m_strValue))
            {
                transaction.Rollback();
                return 0;
            }
    return transaction.Commit();
}

void CPrivateComOpr::DelPrivateComInfo(CPrivateComInfoMap& attributes)
{
    for (auto& [component, records] : attributes)
        for (CPrivateComInfo* record : records)
            delete record;
    attributes.clear();
}
