// Own schematics carried into a public-component file.
#include "ProjectDataService/CProject_ManageVectorGraph.h"

#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

#include <vector>

using namespace ProjectDataServiceDetail;

namespace
{
// What is carried from the project to the public file: the schematic's row and the image of its
// rebar twin. The twin has no type or name here, since its new row takes those of the schematic.
struct CStoredPair
{
    int comType = 0;
    CString name, extra;
    std::vector<BYTE> image, info, twinImage;
};

std::vector<BYTE> Blob(CZVSQLTableCtrl& cursor, LPCTSTR field)
{
    BYTE* data = nullptr;
    int size = 0;
    cursor.GetAsBlob(field, data, size);
    // With null data the range is empty, so a missing blob becomes an empty vector. The bytes are
    // copied before the cursor's buffer, which this function has to free, is deleted.
    std::vector<BYTE> bytes(data, data + (data ? size : 0));
    delete[] data;
    return bytes;
}

bool ReadPair(CConnect_sqlite* connection, int vectorId, int twinId, CStoredPair& pair)
{
    std::unique_ptr<CZVSQLTableCtrl> sl =
        Query(connection,
              _T("SELECT comtype, name, VectorGraph, vectorinfo, extra FROM vectorgraph WHERE vectorid = ?1"),
              {vectorId});
    if (!sl || !sl->TableNextRow())
        return false;
    sl->GetAsInterger(_T("comtype"), pair.comType);
    sl->GetAsString(_T("name"), pair.name);
    sl->GetAsString(_T("extra"), pair.extra);
    pair.image = Blob(*sl, _T("VectorGraph"));
    pair.info = Blob(*sl, _T("vectorinfo"));
    std::unique_ptr<CZVSQLTableCtrl> gj =
        Query(connection, _T("SELECT VectorGraph FROM vectorgraph_graphics WHERE vectorid = ?1"), {twinId});
    // The twin is optional: without its row the pair still counts as read, and an empty image is
    // stored for it.
    if (gj && gj->TableNextRow())
        pair.twinImage = Blob(*gj, _T("VectorGraph"));
    return true;
}
} // namespace

// Copies a schematic and its twin under new ids and returns those through the arguments. A
// schematic id that the file already holds gives 1 with both ids unchanged; on 0 they are
// unchanged too, because they are assigned after the commit.
int CProject_ManageVectorGraph::OperatePublicComponent(int& vectorId, int& vectorIdGj)
{
    CConnect_sqlite* file = Connection(CZvDataBase::PublicComponent);
    if (!file)
        return 0;
    int held = 0;
    if (QueryValue(file, _T("SELECT vectorid FROM vectorgraph WHERE vectorid = ?1"), {vectorId},
                   _T("vectorid"), held))
        return 1;
    CStoredPair pair;
    if (!ReadPair(Connection(CZvDataBase::Project), vectorId, vectorIdGj, pair))
        return 0;

    CZvConnectTransaction transaction(CZvDataBase::PublicComponent);
    if (!transaction.IsActive())
        return 0;
    int top = 0;
    QueryValue(file,
               _T("SELECT MAX(id) AS top FROM (SELECT MAX(vectorid) AS id FROM vectorgraph UNION ALL ")
               _T("SELECT MAX(vectorid) FROM vectorgraph_graphics)"),
               {}, _T("top"), top);
    // The schematic takes an even offset from the base and its twin the next odd one. With a
    // highest id of base+3 the pair is base+4 and base+5; with base+4, the candidate base+5 is odd
    // and moves up, giving base+6 and base+7. The maximum covers both tables, so neither new id is
    // taken in either.
    int sl = top >= OWN_VECTOR_ID_BASE ? top + 1 : OWN_VECTOR_ID_BASE;
    if ((sl - OWN_VECTOR_ID_BASE) % 2)
        ++sl;
    const int gj = sl + 1;
    if (!file->ExecuteSQL(
            _T("INSERT INTO vectorgraph (vectorid, comtype, name, VectorGraph, vectorinfo, extra) ")
            _T("VALUES (?1, ?2, ?3, ?4, ?5, ?6)"),
            {sl, pair.comType, pair.name, CZVSqlValue::Bytes(pair.image.begin(), pair.image.end()),
             CZVSqlValue::Bytes(pair.info.begin(), pair.info.end()), pair.extra}) ||
        !file->ExecuteSQL(_T("INSERT INTO vectorgraph_graphics (vectorid, comtype, name, VectorGraph) ")
                          _T("VALUES (?1, ?2, ?3, ?4)"),
                          {gj, pair.comType, pair.name,
                           CZVSqlValue::Bytes(pair.twinImage.begin(), pair.twinImage.end())}) ||
        !file->ExecuteSQL(_T("INSERT INTO graphmap (vectorid, graphicsid) VALUES (?1, ?2)"), {sl, gj}) ||
        !transaction.Commit())
    {
        transaction.Rollback();
        return 0;
    }
    vectorId = sl;
    vectorIdGj = gj;
    return 1;
}
