#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFloorOpr.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_FloorTable::CFieldInfo;

CProject_FloorTable* CAccessProject_FloorTable::GetDataSet()
{
    return OpenSet<CProject_FloorTable>(m_nDataBase);
}

CProject_FloorTable* CAccessProject_FloorTable::GetSortDataSet()
{
    CProject_FloorTable* set = GetDataSet();
    if (set)
    {
        // Rows come in id order and the sort is stable: equal "showid"s keep id order.
        set->ResetSortField();
        set->AddSortField(Field::showid, 1);
        set->Sort();
    }
    return set;
}

int CAccessProject_FloorTable::HasFloor(int floorId)
{
    int found = 0;
    return QueryValue(Connection(m_nDataBase), _T("SELECT id FROM floor WHERE id = ?1"), {floorId}, Field::id,
                      found);
}

int CAccessProject_FloorTable::GetFloorDwgName(int floorId, CString& name)
{
    CString stored;
    if (!QueryValue(Connection(m_nDataBase), _T("SELECT filename FROM floor WHERE id = ?1"), {floorId},
                    Field::filename, stored) ||
        stored.IsEmpty())
        return 0;
    name = stored;
    return 1;
}

int CAccessProject_FloorTable::GetFloorInfo_FloorID_LCMC(CUIntArray& ids, CStringArray& names)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT id, lcmc FROM floor ORDER BY showid, id"));
    if (!cursor)
        return 0;
    ids.RemoveAll();
    names.RemoveAll();
    while (cursor->TableNextRow())
    {
        int id = 0;
        CString name;
        cursor->GetAsInterger(Field::id, id);
        cursor->GetAsString(Field::lcmc, name);
        ids.Add((UINT)id);
        names.Add(name);
    }
    return cursor->HasError() ? 0 : 1;
}

int CAccessProject_FloorTable::GetFloorIdAry(CUIntArray& ids)
{
    CStringArray names;
    return GetFloorInfo_FloorID_LCMC(ids, names);
}

int CAccessProject_FloorTable::IsUnderBaseFloor(int floorId)
{
    if (floorId == FLOOR_ID_NONE)
        floorId = CSLComponentManager::Instance()->GetCurFloorID();
    if (floorId == FLOOR_ID_NONE)
        return 0;
    int under = 0;
    QueryValue(Connection(m_nDataBase), _T("SELECT ldmbg < 0 AS under FROM floor WHERE id = ?1"), {floorId},
               _T("under"), under);
    return under ? 1 : 0;
}

int CAccessProject_FloorTable::CheckIsAllFloorDWG(const CString& fileName)
{
    return FileNameOf(fileName).CompareNoCase(CProjectFolder::AllFloorDwgName) == 0 ? 1 : 0;
}

int CAccessProject_FloorTable::GetFloorIdByFloorDwg(int& floorId, const CString& fileName)
{
    const CString name = FileNameOf(fileName);
    if (name.IsEmpty() || CheckIsAllFloorDWG(name))
        return 0;
    // File names compare as Windows compares them, without regard to case, which SQL's
    // NOCASE does for ASCII only: the few floor rows are compared here.
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT id, filename FROM floor ORDER BY id"));
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        CString stored;
        cursor->GetAsString(Field::filename, stored);
        if (!stored.IsEmpty() && stored.CompareNoCase(name) == 0)
        {
            int id = 0;
            cursor->GetAsInterger(Field::id, id);
            floorId = id;
            return 1;
        }
    }
    return 0;
}

int CAccessProject_FloorTable::AddFloor(int& floorId, const CString& name, const CString& fileName,
                                        int showId)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    int id = floorId;
    if (id == FLOOR_ID_NONE)
    {
        id = 0;
        QueryValue(connection, _T("SELECT COALESCE(MAX(id), 0) AS id FROM floor"), {}, Field::id, id);
        id = id < 1 ? 1 : id + 1;
    }
    if (!connection->ExecuteSQL(_T("INSERT INTO floor (id, lcmc, filename, showid) VALUES (?1, ?2, ?3, ?4)"),
                                {id, name, fileName, showId}))
        return 0;
    floorId = id;
    return 1;
}

int CProjectFloorOpr::GetFloorDwgName(int floorId, CString& name)
{
    if (floorId == FLOOR_ID_NONE)
        floorId = CSLComponentManager::Instance()->GetCurFloorID();
    if (floorId == FLOOR_ID_NONE)
        return 0;
    return CAccessProject_FloorTable().GetFloorDwgName(floorId, name);
}

CProject_FloorTable* CProjectFloorOpr::GetSortDataSet()
{
    return CAccessProject_FloorTable().GetSortDataSet();
}
