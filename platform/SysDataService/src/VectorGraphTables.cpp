/*
 * Reads pictures, names, messages and parameter defaults from the system data, with fixed SQL
 * whose values are bound to ?1, ?2 and so on. A lookup first takes the connection of m_nDataBase
 * and gives 0 or null when that is absent or closed. Cursors come back as raw pointers and go
 * straight into a unique_ptr, so that early returns free them too. Pictures pass through
 * QueryImage, whose new[] array the caller must delete[]. Where the SQL says ORDER BY id LIMIT 1,
 * several rows may match and the lowest id wins.
 */
#include "DataSetLib/NDataModelDataSet.h"
#include "SysDataService/CAccessSysData_ComParamsSetTable.h"
#include "SysDataService/CAccessSysData_CsfvectordiagramTable.h"
#include "SysDataService/CAccessSysData_SteelDiagramTable.h"
#include "SysDataService/CAccessSysData_VectorGraphTable.h"
#include "SysDataService/CAccessSysData_VectorGraph_GraphicsTable.h"
#include "SysDataService/CSysCsfvectordiagramTable.h"
#include "SysTableAccess.h"

#include <algorithm>

using namespace SysDataServiceDetail;

int CAccessSysData_VectorGraphTable::GetVectorGraph_VectorID(int vectorId, void*& image, long& length)
{
    return QueryImage(m_nDataBase, _T("SELECT VectorGraph FROM vectorgraph WHERE vectorid = ?1"), {vectorId},
                      _T("VectorGraph"), image, length);
}

int CAccessSysData_VectorGraphTable::GetVectorInfo_VectorID(int vectorId, void*& info, long& length)
{
    return QueryImage(m_nDataBase, _T("SELECT vectorinfo FROM vectorgraph WHERE vectorid = ?1"), {vectorId},
                      _T("vectorinfo"), info, length);
}

// The result is 1 only when a usable id was found; in every other case it is 0 and twin keeps the
// value the caller gave it.
int CAccessSysData_VectorGraphTable::GetGraphicsVectorID(int vectorId, int& twin)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection || !connection->GetSQLTableCtrl(
                           _T("SELECT graphicsid FROM vectorgraph WHERE vectorid = ?1"), {vectorId}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    int id = 0;
    // A graphicsid of 0 or less counts as no twin: 0 in the row gives the result 0, while 57 sets
    // twin to 57 and gives 1.
    if (!cursor->TableNextRow() || !cursor->GetAsInterger(_T("graphicsid"), id) || id <= 0)
        return 0;
    twin = id;
    return 1;
}

int CAccessSysData_VectorGraph_GraphicsTable::GetVectorGraph_VectorID(int vectorId, void*& image,
                                                                      long& length)
{
    return QueryImage(m_nDataBase, _T("SELECT VectorGraph FROM vectorgraph_graphics WHERE vectorid = ?1"),
                      {vectorId}, _T("VectorGraph"), image, length);
}

int CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int comType, int vectorId, const CString& kind,
                                                         void*& image, long& length)
{
    return QueryImage(
        m_nDataBase,
        _T("SELECT VectorGraph FROM csfvectordiagram WHERE comtype = ?1 AND valuevectorid = ?2 ")
        _T("AND vectortype = ?3 ORDER BY id LIMIT 1"),
        {comType, vectorId, kind}, _T("VectorGraph"), image, length);
}

// Declares the fields of the set, with id as the primary key. The readers below call it on a new
// set before they open, copy or fill it, because the fields must exist by then.
void CSysCsfvectordiagramTable::InitFieldStr()
{
    SetFieldPK(AddField(CFieldInfo::id, ftInteger, 0), 1);
    AddField(CFieldInfo::comtype, ftInteger, 0);
    AddField(CFieldInfo::parmName, ftWideString, 0);
    AddField(CFieldInfo::valuevectorid, ftInteger, 0);
    AddField(CFieldInfo::viewtext, ftWideString, 0);
    AddField(CFieldInfo::gangjin_mode, ftInteger, 0);
    AddField(CFieldInfo::vectortype, ftWideString, 0);
    AddField(CFieldInfo::Msg, ftWideString, 0);
    AddField(CFieldInfo::VectorGraph, ftBlob, 0);
}

// The caller owns the returned set. Null means that there was no open connection or that the read
// or the copy failed; a table without rows is not treated as a failure here.
CSysCsfvectordiagramTable* CAccessSysData_CsfvectordiagramTable::GetDataSet()
{
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection)
        return nullptr;
    // Read through a bound set, handed out as a copy of its own: what the caller changes
    // must not reach the catalogue.
    CSysCsfvectordiagramTable table(connection);
    table.InitFieldStr();
    // The condition 1 = 1 holds for every row; it is there to carry the ORDER BY, which travels in
    // the same text.
    if (!table.OpenTable(_T("1 = 1 ORDER BY id"), {}))
        return nullptr;
    // The copy is made without a connection, unlike the set it is filled from, and stays in a
    // unique_ptr until the copying has succeeded.
    auto copy = std::make_unique<CSysCsfvectordiagramTable>();
    copy->InitFieldStr();
    if (!copy->CopyDataSet(&table, DATASET_LOAD_REPLACE))
        return nullptr;
    return copy.release();
}

namespace
{
// The text field of the query's first row: 1 and text; 0 and text untouched without one.
int QueryText(int dataBase, LPCTSTR sql, const std::vector<CZVSqlValue>& params, LPCTSTR field, CString& text)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection || !connection->GetSQLTableCtrl(sql, params, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    // The field is read into a local first, so that a failed read cannot disturb the caller's
    // text.
    CString value;
    if (!cursor->TableNextRow() || !cursor->GetAsString(field, value))
        return 0;
    text = value;
    return 1;
}
} // namespace

// The values are bound in the order of the SQL, vectorId before gangjinMode, which is the reverse
// of the parameters. Both are int, so a swap would compile and quietly look up the wrong row.
int CAccessSysData_CsfvectordiagramTable::GetVectorName(int gangjinMode, int vectorId, CString& name)
{
    return QueryText(m_nDataBase,
                     _T("SELECT viewtext FROM csfvectordiagram WHERE valuevectorid = ?1 ")
                     _T("AND gangjin_mode = ?2 ORDER BY id LIMIT 1"),
                     {vectorId, gangjinMode}, _T("viewtext"), name);
}

// The second argument is ignored: the message comes from the row with the lowest id for the
// vector, whatever its mode or comtype.
int CAccessSysData_CsfvectordiagramTable::GetMsg(int vectorId, int, CString& text)
{
    return QueryText(m_nDataBase,
                     _T("SELECT Msg FROM csfvectordiagram WHERE valuevectorid = ?1 ORDER BY id LIMIT 1"),
                     {vectorId}, _T("Msg"), text);
}

int CAccessSysData_CsfvectordiagramTable::GetVectorGraph_VectorID(int gangjinMode, int comType, int vectorId,
                                                                  void*& image, int& length)
{
    // QueryImage needs a long&, which cannot bind to the caller's int, hence the local. It is set
    // to 0 on failure, so length is then 0 as well.
    long size = 0;
    const int found = QueryImage(m_nDataBase,
                                 _T("SELECT VectorGraph FROM csfvectordiagram WHERE comtype = ?1 AND ")
                                 _T("valuevectorid = ?2 AND gangjin_mode = ?3 ORDER BY id LIMIT 1"),
                                 {comType, vectorId, gangjinMode}, _T("VectorGraph"), image, size);
    length = (int)size;
    return found;
}

int CAccessSysData_SteelDiagramTable::GetSteeldiagram(int id, BYTE*& image, long& length)
{
    // A BYTE* cannot bind to the void*& of QueryImage, so the pointer goes through a local. On
    // failure that local is null, and so is image.
    void* data = nullptr;
    const int found = QueryImage(m_nDataBase, _T("SELECT diagram FROM steeldiagram WHERE id = ?1"), {id},
                                 _T("diagram"), data, length);
    image = static_cast<BYTE*>(data);
    return found;
}

// Adds the matching rows to the caller's set without clearing what it already holds. No matching
// row still gives 1; 0 means a null set, no connection or a failed query.
int CAccessSysData_ComParamsSetTable::GetComTypeParms(int comType, int gangjinMode, NDataModelDataSet* set)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!set || !connection ||
        !connection->GetSQLTableCtrl(
            _T("SELECT * FROM comparamsset WHERE comtype = ?1 AND gangjin_mode = ?2 ")
            _T("ORDER BY id"),
            {comType, gangjinMode}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    while (cursor->TableNextRow())
    {
        const int row = set->InsertRow(0);
        for (int c = 0; c < cursor->GetFieldCount(); ++c)
        {
            const CString field = cursor->GetFieldName(c);
            // The query selects all columns, but the set decides which it takes: a column it has
            // no field for is skipped.
            if (set->GetColNum(field) < 0)
                continue;
            CString value;
            cursor->GetAsString(c, value);
            set->SetAsString(field, row, value);
        }
    }
    // The loop also ends when reading fails, and only HasError tells that from the end of the
    // rows. Rows added before the error stay in the set.
    return cursor->HasError() ? 0 : 1;
}

namespace
{
// The default of the parameter in the rows of the mode: 1 and its text, else 0.
int DefaultValue(int dataBase, int gangjinMode, int comType, int subComType, const CString& parmName,
                 CString& value)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(dataBase);
    if (!connection || !connection->GetSQLTableCtrl(
                           _T("SELECT parmvalue FROM comparamsset WHERE comtype = ?1 AND ")
                           _T("SubComType = ?2 AND parmname = ?3 AND gangjin_mode = ?4 ORDER BY id LIMIT 1"),
                           {comType, subComType, parmName, gangjinMode}, raw))
        return 0;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    if (!cursor->TableNextRow())
        return 0;
    cursor->GetAsString(0, value);
    return 1;
}
} // namespace

// The result 0 has two meanings: the value equals the default, or there is no default to compare
// with. The comparison is of texts, so a default of "8" and a value of "8.0" count as changed.
int CAccessSysData_ComParamsSetTable::CheckValueHasChange(int gangjinMode, int comType, int subComType,
                                                          const CString& parmName, const CString& value)
{
    CString defaultValue;
    if (!DefaultValue(m_nDataBase, gangjinMode, comType, subComType, parmName, defaultValue))
        return 0;
    return defaultValue == value ? 0 : 1;
}

// Looks for the default in the given mode first and falls back to mode 0. If mode 2 has no row and
// mode 0 holds "10", the value "12" gives 1 and "10" gives 0.
int CAccessSysData_ComParamsSetTable::CheckValueHasChangeNew(int rebarMode, int comType, int subComType,
                                                             const CString& parmName, const CString& value)
{
    CString defaultValue;
    // The test for mode 0 spares a second run of the same query when the first lookup already was
    // for mode 0.
    if (!DefaultValue(m_nDataBase, rebarMode, comType, subComType, parmName, defaultValue) &&
        (rebarMode == 0 || !DefaultValue(m_nDataBase, 0, comType, subComType, parmName, defaultValue)))
        return 0;
    return defaultValue == value ? 0 : 1;
}

namespace
{
// The numbers a gallery filter names; false when the filter names none (it is not empty
// but no piece of it is a whole number).
bool FilterIds(const CString& filter, std::vector<int>& ids)
{
    CString piece;
    // Ends the piece collected so far and keeps it if it is a number. The early return needs no
    // clearing, since the piece is already empty. The filter " 12; 7,ab" yields 12 and 7.
    auto flush = [&]
    {
        piece.Trim();
        if (piece.IsEmpty())
            return;
        bool digits = true;
        // A minus sign is accepted only as the first character, so "-5" passes and "5-7" is
        // dropped whole.
        for (int i = 0; i < piece.GetLength(); ++i)
            digits = digits && ((piece[i] >= L'0' && piece[i] <= L'9') || (i == 0 && piece[i] == L'-'));
        if (digits && piece != L"-" && piece.GetLength() <= 10)
            ids.push_back(_wtoi(piece));
        piece.Empty();
    };
    for (int i = 0; i < filter.GetLength(); ++i)
    {
        if (filter[i] == L',' || filter[i] == L';')
            flush();
        else
            piece += filter[i];
    }
    // The last piece has no separator after it and would be lost without this call.
    flush();
    return !ids.empty();
}
} // namespace

// Lists the matching rows without their pictures: VectorGraph is not selected, and a picture can
// be fetched by the row's id with GetVectorGraph. The caller owns the set.
CSysCsfvectordiagramTable*
CAccessSysData_CsfvectordiagramTable::GetCSFVectorDiagramDataSet(int comType, const CString& name,
                                                                 const CString& filter, int gangjinMode)
{
    CZVSQLTableCtrl* raw = nullptr;
    CConnect_sqlite* connection = Connection(m_nDataBase);
    if (!connection ||
        !connection->GetSQLTableCtrl(
            _T("SELECT id, comtype, parmName, valuevectorid, viewtext, gangjin_mode, vectortype, ")
            _T("Msg FROM csfvectordiagram WHERE comtype = ?1 AND parmName = ?2 AND ")
            _T("gangjin_mode = ?3 ORDER BY id"),
            {comType, name, gangjinMode}, raw))
        return nullptr;
    std::unique_ptr<CZVSQLTableCtrl> cursor(raw);
    std::vector<int> ids;
    CString trimmed = filter;
    trimmed.Trim();
    const bool filtered = !trimmed.IsEmpty();
    // The result is not needed, because filtered alone decides whether ids applies. A blank filter
    // lets every row through, while one such as "ab" leaves ids empty and gives a set without
    // rows, not null.
    FilterIds(trimmed, ids);
    auto set = std::make_unique<CSysCsfvectordiagramTable>();
    set->InitFieldStr();
    while (cursor->TableNextRow())
    {
        int vectorId = 0;
        cursor->GetAsInterger(_T("valuevectorid"), vectorId);
        if (filtered && std::find(ids.begin(), ids.end(), vectorId) == ids.end())
            continue;
        const int row = set->InsertRow(0);
        for (int c = 0; c < cursor->GetFieldCount(); ++c)
        {
            CString value;
            cursor->GetAsString(c, value);
            set->SetAsString(cursor->GetFieldName(c), row, value);
        }
    }
    // A partly read list is not handed out; the unique_ptr frees it.
    if (cursor->HasError())
        return nullptr;
    return set.release();
}

// The id alone picks the row; the last two arguments are ignored.
int CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int id, void*& image, long& length, int, int)
{
    return QueryImage(m_nDataBase, _T("SELECT VectorGraph FROM csfvectordiagram WHERE id = ?1"), {id},
                      _T("VectorGraph"), image, length);
}

// A comType of -1 matches any comtype; ?2 appears twice in the SQL but is bound once. The mode
// must match in either case: id 7 with mode 1 finds nothing if row 7 has mode 2.
int CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int id, int comType, int gangjinMode, void*& image,
                                                         long& length)
{
    return QueryImage(
        m_nDataBase,
        _T("SELECT VectorGraph FROM csfvectordiagram WHERE id = ?1 AND (?2 = -1 OR comtype = ?2) ")
        _T("AND gangjin_mode = ?3"),
        {id, comType, gangjinMode}, _T("VectorGraph"), image, length);
}
