// The components' parameter sets and schematic parameter sets, the rebar note and the
// room refresh.
#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "LogicData/CSysComParamsSetTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_ProjectInfoTable.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CAccessSysData_ComParamsSetTable.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

#include <vector>

using namespace ProjectDataServiceDetail;
using ParmField = CSysComParamsSetTable::CFieldInfo;
using VectorField = CProject_VectorParmsTable::CFieldInfo;

namespace
{
// Describes one column for both reading and writing. The text flag decides whether WriteRows binds
// a cell as a string or as an integer, and whether a missing cell becomes "" or 0.
struct Column
{
    LPCTSTR name;
    bool text;
};

// The stored columns of a component's parameter row, as the set names them.
const std::vector<Column> kParmColumns = {
    {ParmField::comtype, false},   {ParmField::SubComType, false}, {ParmField::ParmID, false},
    {ParmField::parmname, true},   {ParmField::parmvalue, true},   {ParmField::parmtype, false},
    {ParmField::InputMode, false}, {ParmField::DataType, false},   {ParmField::InvalidMsg, true},
    {ParmField::ListData, true},   {ParmField::Hide, false},       {ParmField::gangjin_mode, false},
    {ParmField::TreeNode, true},
};

// Each name must be both a column of the table and a field of the set. The columns id and comid
// are left out on purpose: the first is given by the table, the second is bound by WriteRows
// itself.
const std::vector<Column> kVectorColumns = {
    {VectorField::parmid, false},   {VectorField::vectorid, false}, {VectorField::parmmode, true},
    {VectorField::datatype, false}, {VectorField::parmname, true},  {VectorField::parmvalue, true},
    {VectorField::msgInfo, true},
};

// Lets the callers tell a component without rows, which is valid and gives an empty set, from one
// that does not exist.
bool ComponentExists(CConnect_sqlite* connection, int comId)
{
    int id = 0;
    return QueryValue(connection, _T("SELECT id FROM components WHERE id = ?1"), {comId}, _T("id"), id) != 0;
}

// Column names are this file's constants and stay unquoted: SQLite would read a quoted
// name that is no column as a text, and a damaged table must fail instead.

// The rows of the component into a new set of the class, ordered by the table's id.
template <class TSet>
TSet* ReadRows(int comId, LPCTSTR table, const std::vector<Column>& columns, LPCTSTR idColumn)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection || !ComponentExists(connection, comId))
        return nullptr;
    CString sql = _T("SELECT ");
    // The id is selected only for a set that has a field for it; the rows are ordered by it either
    // way.
    if (idColumn)
        sql += CString(idColumn) + _T(", ");
    for (size_t i = 0; i < columns.size(); ++i)
        sql += (i ? _T(", ") : _T("")) + CString(columns[i].name);
    sql += _T(" FROM ") + CConnect_sqlite::QuoteIdentifier(table) + _T(" WHERE comid = ?1 ORDER BY id");
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(connection, sql, {comId});
    if (!cursor)
        return nullptr;
    auto set = std::make_unique<TSet>();
    set->InitFieldStr();
    while (cursor->TableNextRow())
    {
        // Cells are placed by column name, not by position, so the order of the column list does
        // not matter for reading.
        const int row = set->InsertRow(0);
        for (int c = 0; c < cursor->GetFieldCount(); ++c)
        {
            CString value;
            cursor->GetAsString(c, value);
            set->SetAsString(cursor->GetFieldName(c), row, value);
        }
    }
    // The loop ends both at the last row and at a read error. Without this check a set cut short
    // would look complete, and storing it again through WriteRows would delete the rows it lacks.
    if (cursor->HasError())
        return nullptr;
    // From here the caller owns the set; on the earlier returns it is freed here.
    return set.release();
}

// Deletes the component's rows and inserts those of the set in one transaction, so a failed insert
// brings the old rows back. The id is not among the inserted columns, so stored rows get new ids,
// and since they are inserted in set order, reading by id returns that order.
int WriteRows(int comId, NDataModelDataSet* set, LPCTSTR table, const std::vector<Column>& columns)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!set || !connection || !ComponentExists(connection, comId))
        return 0;
    CString names = _T("comid"), marks = _T("?1");
    for (size_t i = 0; i < columns.size(); ++i)
    {
        CString mark;
        // Mark ?1 is the component's id, so column i takes mark i + 2: the first column is ?2, and
        // the last of the 13 parameter columns is ?14.
        mark.Format(_T(", ?%d"), (int)i + 2);
        names += _T(", ") + CString(columns[i].name);
        marks += mark;
    }
    const CString quoted = CConnect_sqlite::QuoteIdentifier(table);
    CProjectConnectTransaction transaction;
    if (!transaction.IsActive() ||
        !connection->ExecuteSQL(_T("DELETE FROM ") + quoted + _T(" WHERE comid = ?1"), {comId}))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> insert = connection->Prepare(_T("INSERT INTO ") + quoted + _T(" (") +
                                                                  names + _T(") VALUES (") + marks + _T(")"));
    if (!insert)
    {
        transaction.Rollback();
        return 0;
    }
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        // The values must follow the order of the marks: the component's id first, then the
        // columns as listed.
        std::vector<CZVSqlValue> values{comId};
        for (const Column& c : columns)
        {
            // A field that the set does not have is treated like a null cell, so a set with fewer
            // fields can be stored as well. Nulls do not survive: they read back as "" or 0.
            if (set->GetColNum(c.name) < 0 || set->IsNull(c.name, row))
                values.emplace_back(c.text ? CZVSqlValue(_T("")) : CZVSqlValue(0));
            else if (c.text)
                values.emplace_back(set->GetAsString(c.name, row));
            else
                values.emplace_back(set->GetAsInteger(c.name, row));
        }
        if (!insert->BindAll(values) || !insert->Execute())
        {
            transaction.Rollback();
            return 0;
        }
    }
    return transaction.Commit();
}
} // namespace

// The ids in the set are those of the rows at this moment; SetComParmDataSet replaces the rows, so
// they must not be kept across a store.
int CSLComponentManager::GetComParmDataSet(int comId, NDataModelDataSet*& set)
{
    set = ReadRows<CSysComParamsSetTable>(comId, _T("comparmsset_comid"), kParmColumns, ParmField::id);
    return set ? 1 : 0;
}

int CSLComponentManager::SetComParmDataSet(int comId, NDataModelDataSet* set)
{
    return WriteRows(comId, set, _T("comparmsset_comid"), kParmColumns);
}

// Passes no id column, so the set's rows carry no stored id, though they still come in id order.
int CSLComponentManager::GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& set)
{
    set = ReadRows<CProject_VectorParmsTable>(comId, VectorField::table_name, kVectorColumns, nullptr);
    return set ? 1 : 0;
}

int CSLComponentManager::SetVectorParmDataSet(int comId, NDataModelDataSet* set)
{
    return WriteRows(comId, set, VectorField::table_name, kVectorColumns);
}

int CSLComponentManager::GetVectorParmValue(int comId, const CString& name, CString& value)
{
    return CComponentsContainer::GetVectorParm_ParmValue(comId, name, value);
}

// Tries the update first and inserts only when there was nothing to update, so repeated calls do
// not pile up rows of one name. An added row has just the component, name and value; its other
// columns are left to the table's defaults.
int CSLComponentManager::SetVectorParm(int comId, const CString& name, const CString& value)
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    if (!connection || GetComType(comId) <= 0)
        return 0;
    if (!connection->ExecuteSQL(
            _T("UPDATE vectorparms_comid SET parmvalue = ?3 WHERE id = (SELECT id FROM ")
            _T("vectorparms_comid WHERE comid = ?1 AND parmname = ?2 ORDER BY id LIMIT 1)"),
            {comId, name, value}))
        return 0;
    // No change here means that the component has no row of this name, since a failed statement
    // has already returned.
    if (connection->GetChanges() > 0)
        return 1;
    return connection->ExecuteSQL(
               _T("INSERT INTO vectorparms_comid (comid, parmname, parmvalue) VALUES (?1, ?2, ?3)"),
               {comId, name, value})
               ? 1
               : 0;
}

// ReadRows works on the project connection whatever database this object was made for. For another
// database the answer is therefore null and 0, not the project's rows.
int CAccessProject_ComponentsTable::GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& set)
{
    set = m_nDataBase == CZvDataBase::Project
              ? ReadRows<CProject_VectorParmsTable>(comId, VectorField::table_name, kVectorColumns, nullptr)
              : nullptr;
    return set ? 1 : 0;
}

// A default counts as present when both sub-type and name agree, so the same name under another
// sub-type is still added. The set is changed in memory only, and neither the component's id nor
// the floor is read.
int CSLComponentManager::SetDefaultComParmValue(int comId, int comType, int floorId, NDataModelDataSet* set)
{
    if (!set)
        return 0;
    CSysComParamsSetTable defaults;
    defaults.InitFieldStr();
    if (!CAccessSysData_ComParamsSetTable().GetComTypeParms(comType, GetProjectGangJinMode(), &defaults))
        return 0;
    // Taken before anything is appended, so defaults are compared only with the rows the caller
    // brought. Two defaults with the same sub-type and name would both be added.
    const int have = set->GetRowCount();
    for (int d = 1; d <= defaults.GetRowCount(); ++d)
    {
        const int sub = defaults.GetAsInteger(ParmField::SubComType, d);
        const CString name = defaults.GetAsString(ParmField::parmname, d);
        bool present = false;
        for (int r = 1; r <= have && !present; ++r)
            present = set->GetAsInteger(ParmField::SubComType, r) == sub &&
                      set->GetAsString(ParmField::parmname, r) == name;
        if (present)
            continue;
        const int row = set->InsertRow(0);
        for (int c = 0; c < defaults.GetFieldCount(); ++c)
        {
            const CString field = defaults.GetFieldName(c);
            // The id belongs to the row of the system data and would be wrong in the component's
            // set. Null cells are left as InsertRow made them.
            if (field.CompareNoCase(ParmField::id) != 0 && !defaults.IsNull(c, d))
                set->SetAsString(field, row, defaults.GetAsString(c, d));
        }
        // The row is filed under the type asked for, whatever type was copied from the default.
        set->SetAsInteger(ParmField::comtype, row, comType);
    }
    return 1;
}

int CSLComponentManager::GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& set)
{
    // Cleared first, so the caller finds null on failure; the new set is handed over only once it
    // has been filled.
    set = nullptr;
    auto defaults = std::make_unique<CSysComParamsSetTable>();
    defaults->InitFieldStr();
    if (!CAccessSysData_ComParamsSetTable().GetComTypeParms(comType, GetProjectGangJinMode(), defaults.get()))
        return 0;
    set = defaults.release();
    return 1;
}

int CSLComponentManager::SaveProject()
{
    CConnect_sqlite* connection = Connection(CZvDataBase::Project);
    // Nothing is written here. A call made inside a transaction gets 0, because its changes could
    // still be rolled back.
    return connection && connection->GetTransactionDepth() == 0 ? 1 : 0;
}

int CSLComponentManager::GetProjectGangJinMode()
{
    CString value;
    if (!CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(ProjectGangJinModeParm, value))
        return 0;
    // Text that does not begin with a number converts to 0, so it reads the same as a mode that is
    // not set.
    return _wtoi(value);
}

// Tells from the schematic's id where it comes from: 0 for the project's own-drawn ones, 1 for the
// catalogue's. An id of 10000005 gives 0 and 3512 gives 1. Without a usable id the result is 0 and
// mode is left untouched, so the return value must be checked before mode is read.
int CComponentsContainer::CheckVectorMode(int comId, int& mode)
{
    CString text;
    if (!QueryValue(
            Connection(CZvDataBase::Project),
            _T("SELECT parmvalue FROM comparmsset_comid WHERE comid = ?1 AND parmname = ?2 ORDER BY id ")
            _T("LIMIT 1"),
            {comId, CString(CComParmsSet_ParmName::VectorID)}, ParmField::parmvalue, text))
        return 0;
    const long long vectorId = _wtoi64(text);
    if (vectorId <= 0)
        return 0;
    mode = vectorId >= OWN_VECTOR_ID_BASE ? 0 : 1;
    return 1;
}

// Joins the schematic parameters that have a value into one text, in stored order. Rows b = 300, h
// blank and n = 4 give "b$300;n$4". When all are blank the note becomes "", and it is left alone
// only when the set cannot be read.
int CComponentsContainer::ReSumGJBz_VectorInfo(int comId, CString& note)
{
    CProject_VectorParmsTable* raw = nullptr;
    if (!CAccessProject_ComponentsTable().GetVectorParmDataSet(comId, raw))
        return 0;
    std::unique_ptr<CProject_VectorParmsTable> set(raw);
    CString sum;
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        const CString value = set->GetAsString(VectorField::parmvalue, row);
        if (value.IsEmpty())
            continue;
        // The separator goes in front of each entry but the first; testing the sum rather than the
        // row number keeps skipped blank rows from leaving a stray one.
        if (!sum.IsEmpty())
            sum += _T(";");
        sum += set->GetAsString(VectorField::parmname, row) + _T("$") + value;
    }
    note = sum;
    return 1;
}

// Loads the whole parameter set to find one row. The result is 0 for a missing component, a
// missing row and a value that is no number alike.
int CComponentsContainer::GetComParms_VectorID(int comId)
{
    NDataModelDataSet* raw = nullptr;
    if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw) || !raw)
        return 0;
    std::unique_ptr<NDataModelDataSet> set(raw);
    const int row = set->Locate(ParmField::parmname, _T("VectorID"));
    return row > 0 ? _wtoi(set->GetAsString(ParmField::parmvalue, row)) : 0;
}

namespace
{
// Clears the references to missing components; true when a row changed.
bool ClearLostReferences(NDataModelDataSet* parms)
{
    bool changed = false;
    for (int row = 1; row <= parms->GetRowCount(); ++row)
    {
        // Only in rows of this data type is the value taken as a component's id; numbers in other
        // rows are left alone.
        if (parms->GetAsInteger(ParmField::DataType, row) != 7)
            continue;
        const int id = _wtoi(parms->GetAsString(ParmField::parmvalue, row));
        // A value that is 0 or below refers to no component and stays as it is. For the rest, a
        // type of 0 means that the project no longer has the component.
        if (id > 0 && CSLComponentManager::Instance()->GetComType(id) <= 0)
        {
            parms->SetAsString(ParmField::parmvalue, row, _T("0"));
            changed = true;
        }
    }
    return changed;
}
} // namespace

// Refreshes the stored parameters of a room: reads them, clears lost references and stores the set
// again. A component of another type gives 0.
int CComponentsContainer::ReFreshFangJianComParms_ComID(int comId)
{
    if (CSLComponentManager::Instance()->GetComType(comId) != RoomComType)
        return 0;
    NDataModelDataSet* raw = nullptr;
    if (!CSLComponentManager::Instance()->GetComParmDataSet(comId, raw))
        return 0;
    std::unique_ptr<NDataModelDataSet> parms(raw);
    // Storing replaces all of the room's rows and gives them new ids, so it is done only when a
    // reference was cleared.
    if (ClearLostReferences(parms.get()))
        return CSLComponentManager::Instance()->SetComParmDataSet(comId, parms.get());
    return 1;
}

// Does the same on a set the caller holds and does not store it. The id serves only to check that
// the component is a room.
int CComponentsContainer::ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* parms)
{
    if (!parms || CSLComponentManager::Instance()->GetComType(comId) != RoomComType)
        return 0;
    ClearLostReferences(parms);
    return 1;
}
