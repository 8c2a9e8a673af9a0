/*
 * Reads deleted components from components_del and puts them back into components under their old
 * ids.
 */
#include "ProjectDataService/CAccessProject_ComponentsDelTable.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;

int CAccessProject_ComponentsDelTable::GetDataSet_ComID(int comId, CSQLDataSet*& set)
{
    set = OpenSet<CProject_ComponentsDelTable>(CZvDataBase::Project, _T("id = ?1 ORDER BY rowid"), {comId});
    return set ? 1 : 0;
}

// A trailing "_del" is cut from the name, so "A1_del" returns as "A1". Of several rows with the id
// the one with the lowest rowid is taken, and the row in components_del stays.
int CAccessProject_ComponentsDelTable::CopyComponentsdelComIdToComponents(int comId)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection ||
        !connection->ExecuteSQL(
            _T("INSERT INTO components (id, comtype, comname, floorid, volume, comparms, qddedata, ")
            _T("vectorparms, showid, bz, editmode) SELECT id, comtype, CASE WHEN substr(comname, -4) = ")
            _T("'_del' ")
            _T("THEN substr(comname, 1, length(comname) - 4) ELSE comname END, floorid, volume, comparms, ")
            _T("qddedata, vectorparms, showid, bz, editmode FROM components_del WHERE id = ?1 AND NOT ")
            _T("EXISTS ")
            _T("(SELECT 1 FROM components WHERE id = ?1) ORDER BY rowid LIMIT 1"),
            {comId}))
        return 0;
    // An id already in use, or not found, inserts nothing without an SQL error; only the change
    // count shows it.
    return connection->GetChanges() > 0 ? 1 : 0;
}
