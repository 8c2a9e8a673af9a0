// The components' bill/quota items, the bill result table and the customised bills.
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_QD_ResultTable.h"
#include "ProjectDataService/CAccessProject_QDXMAttTable.h"
#include "ProjectDataService/CProject_QddeCustomizeTable.h"

#include "LogicData/CProject_QDDE_UITable.h"
#include "SysDataService/CProjectConnectTransaction.h"
#include "TableAccess.h"

using namespace ProjectDataServiceDetail;
using QddeField = CProject_QDDE_UITable::CFieldInfo;

namespace
{
// How a cell is carried between the set and the database. CellValue has a branch for each kind,
// while ReadCell only tells Blob from the rest.
enum class Kind
{
    Text,
    Integer,
    Blob
};

// One entry serves both directions: the SELECT and INSERT texts and the bound values are built by
// walking kItemColumns in order. An entry's place therefore fixes its parameter number, and an
// added entry is read and written without further code.
struct ItemColumn
{
    LPCTSTR column; // of component_qdde_info
    LPCTSTR field;  // of the set
    Kind kind;
};

// component_qdde_info's columns and the set's fields they hold; the row type is kept in
// component_qdde_comid.
const ItemColumn kItemColumns[] = {
    {_T("itemid"), QddeField::id, Kind::Text},
    {_T("name"), QddeField::name, Kind::Text},
    {_T("subname"), QddeField::subname, Kind::Text},
    {_T("comtype"), QddeField::ComType, Kind::Integer},
    {_T("quantity"), QddeField::Quantity, Kind::Text},
    {_T("sections"), QddeField::Sections, Kind::Text},
    {_T("editmode"), QddeField::EditMode, Kind::Text},
    {_T("rationrow"), QddeField::RationRow, Kind::Integer},
    {_T("formulas"), QddeField::Formulas, Kind::Text},
    {_T("deid"), QddeField::DEID, Kind::Text},
    {_T("decode"), QddeField::DECode, Kind::Text},
    {_T("dename"), QddeField::DEName, Kind::Text},
    {_T("unit"), QddeField::Unit, Kind::Text},
    {_T("index_qdtable"), QddeField::Index_qdtable, Kind::Integer},
    {_T("itemcharacter"), QddeField::ItemCharacter, Kind::Blob},
    {_T("nodeid"), QddeField::NodeID, Kind::Text},
};

// The cell as a bound value; a missing field (column -1) or an empty cell is NULL, so
// that what is read back is what was stored.
CZVSqlValue CellValue(const NDataModelDataSet& set, int column, Kind kind, int row)
{
    if (column < 0 || set.IsNull(column, row))
        return CZVSqlValue();
    switch (kind)
    {
    case Kind::Integer:
        return CZVSqlValue(set.GetAsInt64(column, row));
    case Kind::Blob:
    {
        // GetAsBlob hands back an array that this function has to release. Starting from null
        // keeps the delete[] valid when no array was set.
        BYTE* data = nullptr;
        int length = 0;
        set.GetAsBlob(column, row, data, length);
        CZVSqlValue value = CZVSqlValue::Blob(data, length);
        delete[] data;
        return value;
    }
    // Text is handled here, so a kind added without a case of its own would be bound as a string.
    default:
        return CZVSqlValue(set.GetAsString(column, row));
    }
}

// The way back from CellValue: a NULL column leaves the cell as the new row had it. Integers take
// the text path too, so a stored 12 is passed to SetAsString as "12".
void ReadCell(const CZVSQLTableCtrl& cursor, LPCTSTR column, NDataModelDataSet& set, LPCTSTR field, Kind kind,
              int row)
{
    if (cursor.IsNull(column))
        return;
    if (kind == Kind::Blob)
    {
        BYTE* data = nullptr;
        int length = 0;
        cursor.GetAsBlob(column, data, length);
        set.SetAsBlob(field, row, data, length);
        delete[] data;
        return;
    }
    CString text;
    cursor.GetAsString(column, text);
    set.SetAsString(field, row, text);
}

// Whether the connection has the component, and whether it has items already: 0 when
// neither can be read.
int ReadComponentState(CConnect_sqlite* connection, int comId, bool& hasComponent, bool& hasItems)
{
    // Two EXISTS terms give exactly one row of 0s and 1s, even for an unknown component, so a
    // missing row here means that the read failed and not that the component is absent.
    std::unique_ptr<CZVSQLTableCtrl> cursor =
        Query(connection,
              _T("SELECT EXISTS (SELECT 1 FROM components WHERE id = ?1), EXISTS (SELECT 1 FROM ")
              _T("component_qdde_comid WHERE comid = ?1)"),
              {comId});
    int component = 0, items = 0;
    if (!cursor || !cursor->TableNextRow() || !cursor->GetAsInterger(0, component) ||
        !cursor->GetAsInterger(1, items))
        return 0;
    // The results are written only after both values were read, so a return of 0 leaves the
    // caller's flags alone.
    hasComponent = component != 0;
    hasItems = items != 0;
    return 1;
}

// The component's items with their features; its row need not exist.
bool RemoveItems(CConnect_sqlite& connection, int comId)
{
    // The first two statements find their rows through component_qdde_comid, so that table must be
    // emptied last; otherwise the features and items would stay behind with nothing pointing to
    // them.
    static const LPCTSTR statements[] = {
        _T("DELETE FROM component_qdde_xmtz WHERE infoid IN (SELECT id FROM component_qdde_comid WHERE ")
        _T("comid = ?1)"),
        _T("DELETE FROM component_qdde_info WHERE id IN (SELECT id FROM component_qdde_comid WHERE comid = ")
        _T("?1)"),
        _T("DELETE FROM component_qdde_comid WHERE comid = ?1"),
    };
    // A failure may leave earlier statements applied. This function opens no transaction itself,
    // and its callers roll back when it returns false.
    for (LPCTSTR sql : statements)
        if (!connection.ExecuteSQL(sql, {comId}))
            return false;
    return true;
}

// The text is put together on the first call and kept for the life of the program, so the returned
// reference stays valid.
const CString& InsertItemSQL()
{
    static const CString sql = []
    {
        CString names = _T("id"), marks = _T("?1");
        int n = 1;
        for (const ItemColumn& c : kItemColumns)
        {
            CString mark;
            // The id holds ?1, so the counter is raised before use: itemid gets ?2 and nodeid, the
            // sixteenth entry, gets ?17.
            mark.Format(_T(", ?%d"), ++n);
            names += CString(_T(", ")) + c.column;
            marks += mark;
        }
        return _T("INSERT INTO component_qdde_info (") + names + _T(") VALUES (") + marks + _T(")");
    }();
    return sql;
}
} // namespace

// Returns 1 with a set that the caller owns, 0 when the component has no items and -1 when reading
// failed. The set is null in both of the latter cases.
int CAccessProject_ComponentQDDETable::GetComID_QDDEDataSet(int comId, CProject_QDDE_UITable*& set)
{
    set = nullptr;
    CString sql = _T("SELECT c.rowtype AS rowtype");
    // Each column is given its bare name as an alias, because ReadCell looks it up in the cursor
    // by the name in kItemColumns.
    for (const ItemColumn& c : kItemColumns)
        sql += CString(_T(", i.")) + c.column + _T(" AS ") + c.column;
    // The sortid is the row number written by SetComID_NewQDDEDataSet, so the rows come back in
    // the order they were stored; the id settles ties.
    sql += _T(" FROM component_qdde_comid c JOIN component_qdde_info i ON i.id = c.id WHERE c.comid = ?1 ")
           _T("ORDER BY c.sortid, c.id");
    std::unique_ptr<CZVSQLTableCtrl> cursor = Query(Connection(m_nDataBase), sql, {comId});
    if (!cursor)
        return -1;
    auto items = std::make_unique<CProject_QDDE_UITable>();
    items->InitFieldStr();
    while (cursor->TableNextRow())
    {
        const int row = items->InsertRow(0);
        ReadCell(*cursor, _T("rowtype"), *items, QddeField::RowType, Kind::Integer, row);
        for (const ItemColumn& c : kItemColumns)
            ReadCell(*cursor, c.column, *items, c.field, c.kind, row);
    }
    // A read error ends the loop just as the last row does. Testing it before the row count keeps
    // a partial list from passing as complete, or an unread one as empty.
    if (cursor->HasError())
        return -1;
    if (items->GetRowCount() == 0)
        return 0;
    set = items.release();
    return 1;
}

// Replaces all the component's items with the rows of the set, in one transaction, so that a
// failed insert brings the old items back. A set without rows simply clears the component. The set
// stays with the caller.
int CAccessProject_ComponentQDDETable::SetComID_NewQDDEDataSet(int comId, NDataModelDataSet* set)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    bool hasComponent = false, hasItems = false;
    if (!set || !connection || !ReadComponentState(connection, comId, hasComponent, hasItems) ||
        !hasComponent)
        return 0;
    CZvConnectTransaction transaction(m_nDataBase);
    if (!transaction.IsActive())
        return 0;
    // The unit commits when it ends unless told otherwise.
    auto fail = [&]()
    {
        transaction.Rollback();
        return 0;
    };
    if (hasItems && !RemoveItems(*connection, comId))
        return fail();
    // Both statements are prepared once and bound again for each row. The link row goes in first
    // because its generated id is what the item row needs.
    std::unique_ptr<CZVSQLTableCtrl> insertLink = connection->Prepare(
        _T("INSERT INTO component_qdde_comid (comid, rowtype, sortid) VALUES (?1, ?2, ?3)"));
    std::unique_ptr<CZVSQLTableCtrl> insertItem = connection->Prepare(InsertItemSQL());
    if (!insertLink || !insertItem)
        return fail();
    // The set's columns, found once by name.
    const int rowTypeColumn = set->GetColNum(QddeField::RowType);
    int columns[std::size(kItemColumns)];
    for (size_t c = 0; c < std::size(kItemColumns); ++c)
        columns[c] = set->GetColNum(kItemColumns[c].field);
    std::vector<CZVSqlValue> values(std::size(kItemColumns) + 1);
    // Set rows count from 1 up to and including GetRowCount. The row number doubles as the sortid,
    // so the third row is stored with sortid 3.
    for (int row = 1; row <= set->GetRowCount(); ++row)
    {
        if (!insertLink->BindAll({comId, CellValue(*set, rowTypeColumn, Kind::Integer, row), row}) ||
            !insertLink->Execute())
            return fail();
        // The id must be fetched before insertItem runs, since SQLite keeps one last rowid per
        // connection and the next insert may change it. It fills slot 0 for ?1, and column c fills
        // slot c + 1 for ?(c + 2), matching InsertItemSQL.
        values[0] = CZVSqlValue(connection->GetLastInsertRowId());
        for (size_t c = 0; c < std::size(kItemColumns); ++c)
            values[c + 1] = CellValue(*set, columns[c], kItemColumns[c].kind, row);
        if (!insertItem->BindAll(values) || !insertItem->Execute())
            return fail();
    }
    return transaction.Commit();
}

// The component itself is neither checked nor touched. Having no items is not a failure, as the
// deletes then match nothing and the transaction still commits.
int CAccessProject_ComponentQDDETable::Delete_QDDEDataSet(int comId)
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return 0;
    CZvConnectTransaction transaction(m_nDataBase);
    if (!transaction.IsActive())
        return 0;
    if (!RemoveItems(*connection, comId))
    {
        transaction.Rollback();
        return 0;
    }
    return transaction.Commit();
}

// The condition 1 holds for every row and is there so that the ORDER BY can follow it.
CProjectQD_ResultTable* CAccessProject_QD_ResultTable::GetDataSet()
{
    return OpenSet<CProjectQD_ResultTable>(m_nDataBase, _T("1 ORDER BY rowid"));
}

CProjectQDXMAttTable* CAccessProject_QDXMAttTable::GetDataSet()
{
    return OpenSet<CProjectQDXMAttTable>(m_nDataBase, _T("1 ORDER BY id"));
}

// Gives null both when the set cannot be opened and when the number has no rows; an empty set is
// freed here. Otherwise the caller owns the result.
CProjectQDXMAttTable* CAccessProject_QDXMAttTable::GetQDXMTZ_Dataset(const CString& qdNumber)
{
    std::unique_ptr<CProjectQDXMAttTable> set(
        OpenSet<CProjectQDXMAttTable>(m_nDataBase, _T("qdnumber = ?1 ORDER BY id"), {qdNumber}));
    if (!set || set->GetRowCount() == 0)
        return nullptr;
    return set.release();
}

// Loads the node's rows into this object itself. The fields are set up before the connection is
// tested, so that happens even when 0 is returned for want of a connection.
int CProject_QddeCustomizeTable::OpenNode(const CString& nodeId)
{
    InitFieldStr();
    if (!GetConnect())
        return 0;
    return OpenTable(_T("nodeid = ?1 ORDER BY id"), {nodeId});
}
