// The project's own schematic pairs, table by table: the quantity images, the rebar
// twins' images and the ties between them.
#include "ProjectDataService/CAccessProject_GraphMapTable.h"
#include "ProjectDataService/CAccessProject_VectorGraphGraphicsTable.h"
#include "ProjectDataService/CAccessProject_VectorGraphTable.h"

#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

namespace
{
// Writes the image into the row of the id; 1 only when the row was there and was written.
int WriteImage(int dataBase, LPCTSTR sql, int vectorId, const void* image, long length)
{
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection || !image || length <= 0)
        return 0;
    if (!connection->ExecuteSQL(sql,
                                {vectorId, CZVSqlValue::Blob(static_cast<const BYTE*>(image), (int)length)}))
        return 0;
    return connection->GetChanges() > 0 ? 1 : 0;
}
} // namespace

int CAccessProject_VectorGraphTable::SetVectorGraph_VectorID(int vectorId, const void* image, long length)
{
    return WriteImage(m_nDataBase, _T("UPDATE vectorgraph SET VectorGraph = ?2 WHERE vectorid = ?1"),
                      vectorId, image, length);
}

int CAccessProject_VectorGraphGraphicsTable::SetVectorGraph_VectorID(int vectorId, const void* image,
                                                                     long length)
{
    const int twin = CAccessProject_GraphMapTable(m_nDataBase).GetGraphicsVectorID(vectorId);
    if (twin <= 0)
        return 0;
    return WriteImage(m_nDataBase, _T("UPDATE vectorgraph_graphics SET VectorGraph = ?2 WHERE vectorid = ?1"),
                      twin, image, length);
}

int CAccessProject_GraphMapTable::GetGraphicsVectorID(int vectorId)
{
    int twin = 0;
    if (!QueryValue(Connection(m_nDataBase), _T("SELECT graphicsid FROM graphmap WHERE vectorid = ?1"),
                    {vectorId}, _T("graphicsid"), twin))
        return 0;
    return twin;
}
