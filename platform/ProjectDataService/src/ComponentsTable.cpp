/*
 * Creates, finds, lists and deletes the rows of the components table. Methods that filter or
 * insert by floor first pass it through ResolveFloor, so FLOOR_ID_NONE stands for the current
 * floor. The listing methods run a query, step through its cursor and then ask the cursor for an
 * error, because a failed step ends the loop just like the last row. Deletion reaches into several
 * tables and so runs in a transaction, while the inserts are single statements that also work out
 * the component's showid.
 */
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_Components_GJTable.h"
#include "CommonBase/zvcommon.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using Field = CProject_ComponentsTable::CFieldInfo;

namespace
{
// The current floor is asked for on every call, so the same FLOOR_ID_NONE can mean another floor
// once the user's floor has changed. Other ids pass through unchecked.
int ResolveFloor(int floorId)
{
    return floorId == FLOOR_ID_NONE ? CSLComponentManager::Instance()->GetCurFloorID() : floorId;
}
} // namespace

CProject_ComponentsTable* CAccessProject_ComponentsTable::GetDataSet()
{
    return OpenSet<CProject_ComponentsTable>(m_nDataBase);
}

// A result of 1 says that the set was opened, not that it holds rows.
int CAccessProject_ComponentsTable::GetDataSet_FloorComType(int floorId, int comType,
                                                            CProject_ComponentsTable*& set)
{
    set = OpenSet<CProject_ComponentsTable>(m_nDataBase, _T("floorid = ?1 AND comtype = ?2 ORDER BY id"),
                                            {ResolveFloor(floorId), comType});
    return set ? 1 : 0;
}

int CAccessProject_ComponentsTable::GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor)
{
    return AllComponentRows(m_nDataBase, Field::table_name, cursor);
}

int CAccessProject_Components_GJTable::GetAllRow_TableCtrl(CZVSQLTableCtrl*& cursor)
{
    return AllComponentRows(m_nDataBase, TableName, cursor);
}

// Refuses a type of 0 or below and a floor that does not exist. The new id is written to comId
// only on success.
int CAccessProject_ComponentsTable::InsertGJ(int comType, int floorId, const CString& name, int& comId)
{
    floorId = ResolveFloor(floorId);
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection || comType <= 0 || !CAccessProject_FloorTable(m_nDataBase).HasFloor(floorId))
        return 0;
    // The id comes from the table's sequence, which starts above the reserved ids.
    if (!connection->ExecuteSQL(
            _T("INSERT INTO components (comtype, comname, floorid, showid) VALUES (?1, ?2, ?3, ")
            _T("(SELECT COALESCE(MAX(showid), 0) + 1 FROM components ")
            _T("WHERE floorid = ?3 AND comtype = ?1))"),
            {comType, name, floorId}))
        return 0;
    // This has to follow the insert directly, as another insert on the same connection would
    // replace the value.
    comId = (int)connection->GetLastInsertRowId();
    return 1;
}

// Like InsertGJ, but the caller picks the id, which must be above 0. The id takes ?1 and moves the
// others up by one, so the showid subquery reads the type from ?2 and the floor from ?4.
int CAccessProject_ComponentsTable::InsertGJ_ComID(int comId, int comType, int floorId, const CString& name)
{
    floorId = ResolveFloor(floorId);
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection || comId <= 0 || comType <= 0 ||
        !CAccessProject_FloorTable(m_nDataBase).HasFloor(floorId))
        return 0;
    return connection->ExecuteSQL(_T("INSERT INTO components (id, comtype, comname, floorid, showid) VALUES ")
                                  _T("(?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(showid), 0) + 1 FROM components ")
                                  _T("WHERE floorid = ?4 AND comtype = ?2))"),
                                  {comId, comType, name, floorId});
}

// The type has to match exactly here. When several components share the name, the one with the
// lowest id is found.
int CAccessProject_ComponentsTable::FindComponent_ComName(const CString& name, int comType, int& comId,
                                                          int floorId)
{
    floorId = ResolveFloor(floorId);
    return QueryValue(Connection(m_nDataBase),
                      _T("SELECT id FROM components WHERE comname = ?1 AND comtype = ?2 AND floorid = ?3 ")
                      _T("ORDER BY id LIMIT 1"),
                      {name, comType, floorId}, Field::id, comId);
}

int CAccessProject_ComponentsTable::DeleteComponent(int comId)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    int found = 0;
    // Deletes that match no row still succeed, so an unknown id has to be caught here for the
    // method to return 0. It is done before the transaction, leaving nothing to undo.
    if (!QueryValue(connection, _T("SELECT id FROM components WHERE id = ?1"), {comId}, Field::id, found))
        return 0;
    // The component's rows of the other tables go with it, or nothing goes.
    static const LPCTSTR statements[] = {
        _T("DELETE FROM comparmsset_comid WHERE comid = ?1"),
        _T("DELETE FROM vectorparms_comid WHERE comid = ?1"),
        _T("DELETE FROM component_private WHERE comid = ?1"),
        _T("DELETE FROM component_qdde_xmtz WHERE infoid IN (SELECT id FROM component_qdde_comid WHERE ")
        _T("comid = ?1)"),
        _T("DELETE FROM component_qdde_info WHERE id IN (SELECT id FROM component_qdde_comid WHERE comid = ")
        _T("?1)"),
        _T("DELETE FROM component_qdde_comid WHERE comid = ?1"),
        _T("DELETE FROM components WHERE id = ?1"),
    };
    CZvConnectTransaction transaction(m_nDataBase);
    if (!transaction.IsActive())
        return 0;
    for (LPCTSTR sql : statements)
        if (!connection->ExecuteSQL(sql, {comId}))
        {
            transaction.Rollback();
            return 0;
        }
    return transaction.Commit();
}

// The caller's variables are set only when the row was found; with 0 they keep their values.
int CAccessProject_ComponentsTable::GetComponentInfo(int comId, int& comType, int& floorId, CString& name)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT comtype, floorid, comname FROM components WHERE id = ?1"),
              {comId});
    if (!cursor || !cursor->TableNextRow())
        return 0;
    int type = 0, floor = 0;
    CString text;
    cursor->GetAsInterger(Field::comtype, type);
    cursor->GetAsInterger(Field::floorid, floor);
    cursor->GetAsString(Field::comname, text);
    comType = type;
    floorId = floor;
    name = text;
    return 1;
}

// Joins the two arrays of the other overload into one string, each entry being the name, a
// backslash, the id and a semicolon. Components "A" with id 7 and "B" with id 9 give "A\7;B\9;",
// and no components give an empty string.
CString CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType)
{
    CUIntArray ids;
    CStringArray names;
    GetComsListData(floorId, comType, ids, names);
    CString list;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        list += names.GetAt(i) + _T("\\") + zvcommon::CStr(ids.GetAt(i)) + _T(";");
    return list;
}

// The two arrays run in parallel, so names[i] belongs to ids[i], in showid order. After a read
// error the result is 0 and the arrays hold the rows read up to then.
int CAccessProject_ComponentsTable::GetComsListData(int floorId, int comType, CUIntArray& ids,
                                                    CStringArray& names)
{
    ids.RemoveAll();
    names.RemoveAll();
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(
        Connection(m_nDataBase),
        _T("SELECT id, comname FROM components WHERE floorid = ?1 AND comtype = ?2 ORDER BY showid, id"),
        {ResolveFloor(floorId), comType});
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        int id = 0;
        CString name;
        cursor->GetAsInterger(Field::id, id);
        cursor->GetAsString(Field::comname, name);
        ids.Add((UINT)id);
        names.Add(name);
    }
    return cursor->HasError() ? 0 : 1;
}

// The names come in id order, which can differ from the showid order of GetComsListData. A read
// error empties the array, so a result of 0 never comes with a partial list.
int CAccessProject_ComponentsTable::GetComNameArr_FloorComType(int floorId, int comType, CStringArray& names)
{
    names.RemoveAll();
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase),
              _T("SELECT comname FROM components WHERE floorid = ?1 AND comtype = ?2 ORDER BY id"),
              {ResolveFloor(floorId), comType});
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        CString name;
        cursor->GetAsString(Field::comname, name);
        names.Add(name);
    }
    if (cursor->HasError())
    {
        names.RemoveAll();
        return 0;
    }
    return 1;
}

// The type plays no part, so a beam and a column of the same name on one floor count as a clash.
int CAccessProject_ComponentsTable::HasSameName_Floor(int floorId, const CString& name)
{
    int id = 0;
    return QueryValue(Connection(m_nDataBase),
                      _T("SELECT id FROM components WHERE floorid = ?1 AND comname = ?2 LIMIT 1"),
                      {ResolveFloor(floorId), name}, Field::id, id);
}

// Types are compared by their hundreds, using integer division: 301 and 315 both give 3 and clash,
// while 401 gives 4 and does not.
int CAccessProject_ComponentsTable::HasSameName_Floor_ComType(int floorId, int comType, const CString& name)
{
    int id = 0;
    return QueryValue(Connection(m_nDataBase),
                      _T("SELECT id FROM components WHERE floorid = ?1 AND comtype / 100 = ?2 / 100 ")
                      _T("AND comname = ?3 LIMIT 1"),
                      {ResolveFloor(floorId), comType, name}, Field::id, id);
}

int CAccessProject_ComponentsTable::GetAllComIDArr(CUIntArray& comIds)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT id FROM components ORDER BY id"));
    if (!cursor)
        return 0;
    // The array is cleared only once the query has started, so when it cannot run the caller's old
    // ids remain.
    comIds.RemoveAll();
    while (cursor->TableNextRow())
    {
        int id = 0;
        cursor->GetAsInterger(Field::id, id);
        comIds.Add((UINT)id);
    }
    return cursor->HasError() ? 0 : 1;
}

namespace
{
// "?a, ?a+1, ..." for the values, which are appended to the parameters.
CString Placeholders(const CUIntArray& values, std::vector<CZVSqlValue>& params, bool floors)
{
    CString list;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
    {
        const int value = (int)values.GetAt(i);
        // The value is added before the size is read, which makes the size the value's own
        // parameter number, counted from 1.
        params.emplace_back(floors ? ResolveFloor(value) : value);
        list += (i ? _T(", ?") : _T("?")) + zvcommon::CStr((int)params.size());
    }
    return list;
}
} // namespace

// Finds the components whose floor is in one list and whose type is in the other, whatever the
// pairing. A read error empties the result.
int CAccessProject_ComponentsTable::GetComponent_ComIDArr(const CUIntArray& floorIds,
                                                          const CUIntArray& comTypes, CUIntArray& comIds)
{
    comIds.RemoveAll();
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    // An empty list can match nothing, so this is a success with no ids and needs no query. A
    // missing connection has already returned 0 by then.
    if (floorIds.IsEmpty() || comTypes.IsEmpty())
        return 1;
    std::vector<CZVSqlValue> params;
    const CString floors = Placeholders(floorIds, params, true);
    const CString types = Placeholders(comTypes, params, false);
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(connection,
              _T("SELECT id FROM components WHERE floorid IN (") + floors + _T(") AND comtype IN (") + types +
                  _T(") ORDER BY showid, id"),
              params);
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        int id = 0;
        cursor->GetAsInterger(Field::id, id);
        comIds.Add((UINT)id);
    }
    if (cursor->HasError())
    {
        comIds.RemoveAll();
        return 0;
    }
    return 1;
}

// Gives each type in use on any floor once, in ascending order.
int CAccessProject_ComponentsTable::GetComType(CUIntArray& comTypes)
{
    comTypes.RemoveAll();
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(Connection(m_nDataBase), _T("SELECT DISTINCT comtype FROM components ORDER BY comtype"));
    if (!cursor)
        return 0;
    while (cursor->TableNextRow())
    {
        int type = 0;
        cursor->GetAsInterger(Field::comtype, type);
        comTypes.Add((UINT)type);
    }
    if (cursor->HasError())
    {
        comTypes.RemoveAll();
        return 0;
    }
    return 1;
}

// The cursor is handed over before its first row, and the caller owns it. Since no row has been
// read yet, the caller must step through it and check HasError itself.
int CAccessProject_ComponentsTable::GetTableCtrl_FloorComType(int floorId, int comType,
                                                              CZVSQLTableCtrl*& cursor)
{
    cursor = nullptr;
    std::unique_ptr<CZVSQLTableCtrl> rows =
        Query(Connection(m_nDataBase),
              _T("SELECT id, comtype, comname, floorid FROM components WHERE floorid = ?1 AND comtype = ?2 ")
              _T("ORDER BY id"),
              {ResolveFloor(floorId), comType});
    if (!rows)
        return 0;
    cursor = rows.release();
    return 1;
}

// The callback runs while the cursor is still open. It gets the name as a reference to a string
// that is reused for the next row, so it must copy what it wants to keep.
int CAccessProject_ComponentsTable::ForEachComponent(
    const std::function<void(int comId, int comType, int floorId, const CString& name)>& row)
{
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(
        Connection(m_nDataBase), _T("SELECT id, comtype, floorid, comname FROM components ORDER BY id"));
    if (!cursor)
        return 0;
    int comId = 0, comType = 0, floorId = 0;
    CString name;
    while (cursor->TableNextRow())
    {
        // The variables outlive the row, so they are reset to keep a value that cannot be read
        // from showing the previous component's data.
        comId = comType = floorId = 0;
        name.Empty();
        // Columns are read by position, so these numbers must follow the order of the SELECT list.
        cursor->GetAsInterger(0, comId);
        cursor->GetAsInterger(1, comType);
        cursor->GetAsInterger(2, floorId);
        cursor->GetAsString(3, name);
        row(comId, comType, floorId, name);
    }
    // A result of 0 can come after the callback has already run for some components.
    return cursor->HasError() ? 0 : 1;
}

int CAccessProject_ComponentsTable::GetComponentBz(int comId, CString& note)
{
    return QueryValue(Connection(m_nDataBase), _T("SELECT bz FROM components WHERE id = ?1"), {comId},
                      Field::bz, note);
}

int CAccessProject_ComponentsTable::SetComponentBz(int comId, const CString& note)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection ||
        !connection->ExecuteSQL(_T("UPDATE components SET bz = ?2 WHERE id = ?1"), {comId, note}))
        return 0;
    // An UPDATE that matches no row succeeds in SQLite, so the change count is what reveals an
    // unknown id. Matched rows count even if the value stays the same, so saving an identical note
    // still returns 1.
    return connection->GetChanges() > 0 ? 1 : 0;
}
