#include "ProjectDataService/CProject_ManageVectorGraph.h"

#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CAccessSysData_VectorGraphTable.h"
#include "SysDataService/CAccessSysData_VectorGraph_GraphicsTable.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

#include <vector>

using namespace ProjectDataServiceDetail;

namespace
{
bool IsOwn(int vectorId)
{
    return vectorId >= OWN_VECTOR_ID_BASE;
}

int ProjectImage(LPCTSTR sql, int vectorId, void*& image, long& length)
{
    image = nullptr;
    length = 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(Connection(CZvDataBase::Project), sql, {vectorId});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    BYTE* data = nullptr;
    int size = 0;
    if (!cursor->GetAsBlob(_T("VectorGraph"), data, size) || !data || size <= 0)
    {
        delete[] data;
        return 0;
    }
    image = data;
    length = size;
    return 1;
}
} // namespace

int CProject_ManageVectorGraph::GetGraphicsVector(int vectorId, int& twin)
{
    if (!IsOwn(vectorId))
        return CAccessSysData_VectorGraphTable().GetGraphicsVectorID(vectorId, twin);
    int id = 0;
    if (!QueryValue(Connection(CZvDataBase::Project),
                    _T("SELECT graphicsid FROM graphmap WHERE vectorid = ?1"), {vectorId}, _T("graphicsid"),
                    id) ||
        id <= 0)
        return 0;
    twin = id;
    return 1;
}

int CProject_ManageVectorGraph::GJVectorID2SLVectorID(int gjVectorId)
{
    int id = gjVectorId;
    if (IsOwn(gjVectorId))
        QueryValue(Connection(CZvDataBase::Project),
                   _T("SELECT vectorid FROM graphmap WHERE graphicsid = ?1"), {gjVectorId}, _T("vectorid"),
                   id);
    return id;
}

int CProject_ManageVectorGraph::GetSLVectorData(int vectorId, void*& image, long& length)
{
    if (!IsOwn(vectorId))
        return CAccessSysData_VectorGraphTable().GetVectorGraph_VectorID(vectorId, image, length);
    return ProjectImage(_T("SELECT VectorGraph FROM vectorgraph WHERE vectorid = ?1"), vectorId, image,
                        length);
}

int CProject_ManageVectorGraph::GetGJVectorData(int vectorId, void*& image, long& length)
{
    if (!IsOwn(vectorId))
        return CAccessSysData_VectorGraph_GraphicsTable().GetVectorGraph_VectorID(vectorId, image, length);
    return ProjectImage(_T("SELECT VectorGraph FROM vectorgraph_graphics WHERE vectorid = ?1"), vectorId,
                        image, length);
}

int CProject_ManageVectorGraph::GetSLVectorName(int vectorId, CString& name)
{
    const int dataBase = IsOwn(vectorId) ? CZvDataBase::Project : CZvDataBase::Application;
    return QueryValue(Connection(dataBase), _T("SELECT name FROM vectorgraph WHERE vectorid = ?1"),
                      {vectorId}, _T("name"), name);
}

int CProject_ManageVectorGraph::GetGJVectorName(int vectorId, CString& name)
{
    const int dataBase = IsOwn(vectorId) ? CZvDataBase::Project : CZvDataBase::Application;
    return QueryValue(Connection(dataBase), _T("SELECT name FROM vectorgraph_graphics WHERE vectorid = ?1"),
                      {vectorId}, _T("name"), name);
}

int CProject_ManageVectorGraph::InsertVector2Project(int comType, const CString& name, CMemFile* document,
                                                     void* entityInfo, long length, const CString& extra,
                                                     int& idA, int& idB)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection || !document)
        return 0;
    const ULONGLONG position = document->GetPosition();
    std::vector<BYTE> image((size_t)document->GetLength());
    document->SeekToBegin();
    if (!image.empty())
        document->Read(image.data(), (UINT)image.size());
    document->Seek((LONGLONG)position, CFile::begin);
    const CZVSqlValue info =
        CZVSqlValue::Blob(static_cast<const BYTE*>(entityInfo), entityInfo ? (int)length : 0);

    CProjectConnectTransaction transaction;
    if (!transaction.IsActive())
        return 0;
    // Pairs: the next quantity id lies above every own id handed out, both of the pair.
    int top = 0;
    QueryValue(connection,
               _T("SELECT MAX(id) AS top FROM (SELECT MAX(vectorid) AS id FROM vectorgraph UNION ALL ")
               _T("SELECT MAX(vectorid) FROM vectorgraph_graphics)"),
               {}, _T("top"), top);
    int sl = top >= OWN_VECTOR_ID_BASE ? top + 1 : OWN_VECTOR_ID_BASE;
    if ((sl - OWN_VECTOR_ID_BASE) % 2)
        ++sl;
    const int gj = sl + 1;
    const CZVSqlValue bytes(CZVSqlValue::Bytes(image.begin(), image.end()));
    if (!connection->ExecuteSQL(
            _T("INSERT INTO vectorgraph (vectorid, comtype, name, VectorGraph, vectorinfo, extra) ")
            _T("VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
            {sl, comType, name, bytes, info, extra}) ||
        !connection->ExecuteSQL(_T("INSERT INTO vectorgraph_graphics (vectorid, comtype, name, VectorGraph) ")
                                _T("VALUES (?1, ?2, ?3, ?4)"),
                                {gj, comType, name, bytes}) ||
        !connection->ExecuteSQL(_T("INSERT INTO graphmap (vectorid, graphicsid) VALUES (?1, ?2)"), {sl, gj}))
    {
        transaction.Rollback();
        return 0;
    }
    if (!transaction.Commit())
        return 0;
    idA = sl;
    idB = gj;
    return 1;
}
