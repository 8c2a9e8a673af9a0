#include "ProjectDataService/CAccessProject_OwnGangjinVectorTable.h"

#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

int CAccessProject_OwnGangjinVectorTable::GetOwnGangjinVector(int comId, void*& image, long& length)
{
    image = nullptr;
    length = 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT image FROM owngangjinvector WHERE comid = ?1"), {comId});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    BYTE* data = nullptr;
    int size = 0;
    if (!cursor->GetAsBlob(_T("image"), data, size) || !data || size <= 0)
    {
        delete[] data;
        return 0;
    }
    image = data;
    length = size;
    return 1;
}

int CAccessProject_OwnGangjinVectorTable::SetOwnGangJinVector(int comId, const void* image, long length)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    if (!image || length <= 0)
        return RemoveOwnGangJinVector(comId);
    return connection->ExecuteSQL(
        _T("INSERT OR REPLACE INTO owngangjinvector (comid, image) VALUES (?1, ?2)"),
        {comId, CZVSqlValue::Blob(static_cast<const BYTE*>(image), (int)length)});
}

int CAccessProject_OwnGangjinVectorTable::RemoveOwnGangJinVector(int comId)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    return connection->ExecuteSQL(_T("DELETE FROM owngangjinvector WHERE comid = ?1"), {comId});
}
