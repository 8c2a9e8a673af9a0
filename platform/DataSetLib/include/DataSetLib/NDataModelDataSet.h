#pragma once
// NDataModelDataSet: a table in memory with named fields and numbered rows.
//
// - Fields are found by name without regard to case; GetColNum gives the 0-based
//   column or -1. AddField with a name the set already has gives that column back.
// - Rows are numbered 1..GetRowCount(). InsertRow(0) appends; InsertRow(p) inserts so
//   that the new row is row p (p = GetRowCount()+1 appends too). Both return the new
//   row's number, 0 when p is out of range.
// - Sort() (stable; numbers sort as numbers, texts by code point, empty cells first)
//   and DoFilter() change which rows the numbers address. Rows the filter hides stay
//   in the set: they come back with ResetFilter(1) or the next DoFilter. A row
//   inserted while a filter is on is shown until the next DoFilter.
// - Every cell is empty (missing) or holds a value of its field's storage class (see
//   FieldType.h). Reading converts: an empty cell reads as "" or 0; a number reads as
//   its shortest decimal text, from which it parses back exactly. Writing text into a
//   number field parses it as _wtoi64/_wtof do, and the empty text empties the cell.
//   A blob read as text is its bytes taken as UTF-8, and a text written into a blob
//   field is stored as UTF-8 bytes.
// - Getters that hand out memory (GetAsBlob) give the caller a new[] array to delete[].
// - Out-of-range rows and unknown fields make setters return 0 and getters "" or 0.
//
// XML text (SaveDataSetXMLBuf / LoadDataSetXMLBuf):
//   <DataSet version="1"><Fields><Field name="id" type="3" size="0" pk="1"/>...</Fields>
//   <Rows><R c0="1" c1="首层" c3=""/>...</Rows></DataSet>
// A cell is the attribute "c<column>" of its row; an absent attribute is an empty
// (missing) cell, c<n>="" an empty text or blob. Integers are decimal, doubles the
// shortest decimal text that reads back bit for bit ("nan", "inf" included), blobs
// base64, texts themselves. The empty text stands for a set without rows.
//
// Load flags (LoadDataSetXMLBuf, CZV_StorageDataSet::Buffer2DataSet, CopyDataSet):
//   DATASET_LOAD_APPEND (0): the set keeps its own fields and its rows; the source's
//     rows are appended, cells matched to fields by name; source fields the set lacks
//     are passed over. A set without any field first takes the source's fields.
//   DATASET_LOAD_REPLACE (1): the set's rows are emptied first, and the source's
//     fields that the set lacks are added, so that nothing of the source is lost.
// A load that fails (bad text or bytes) returns 0 and leaves the set as it was.
#include "DataSetLib/NDataField.h"
#include "MFC/CString.h"

#include <memory>

namespace DataSetLib::detail
{
struct DataSetData;
}

enum
{
    DATASET_LOAD_APPEND = 0,
    DATASET_LOAD_REPLACE = 1,
};

class NDataModelDataSet
{
public:
    NDataModelDataSet();
    virtual ~NDataModelDataSet();
    NDataModelDataSet(const NDataModelDataSet&) = delete;
    NDataModelDataSet& operator=(const NDataModelDataSet&) = delete;

    // Fields
    int AddField(LPCTSTR name, int type, int size); // the new column, -1 for an empty name
    int GetFieldCount() const;
    NDataField* GetField(int column);
    const NDataField* GetField(int column) const;
    NDataField* GetField(LPCTSTR name);
    const NDataField* GetField(LPCTSTR name) const;
    int GetColNum(LPCTSTR name) const;
    CString GetFieldName(int column) const;
    int GetFieldDataType(int column) const; // ftUnknown for a column out of range
    int SetFieldPK(int column, int isPK);
    void ResetFields(); // drops every field, row, sort field and filter

    // Rows
    int GetRowCount() const;
    int InsertRow(int position);
    // Test hook: the nth InsertRow from now on, of any set (1 = the next), throws
    // CMemoryException as a failed allocation would, once; 0 clears it.
    static void ThrowAtInsertRow(long long n);
    int DeleteRow(int row);
    void Reset(); // empties the rows; fields, sort fields and filter stay

    // Cells, by field name or by 0-based column; rows from 1
    CString GetAsString(LPCTSTR field, int row) const;
    CString GetAsString(int column, int row) const;
    int SetAsString(LPCTSTR field, int row, LPCTSTR value);
    int SetAsString(int column, int row, LPCTSTR value);
    int GetAsInteger(LPCTSTR field, int row) const;
    int GetAsInteger(int column, int row) const;
    int SetAsInteger(LPCTSTR field, int row, int value);
    int SetAsInteger(int column, int row, int value);
    long long GetAsInt64(LPCTSTR field, int row) const;
    long long GetAsInt64(int column, int row) const;
    int SetAsInt64(LPCTSTR field, int row, long long value);
    int SetAsInt64(int column, int row, long long value);
    double GetAsDouble(LPCTSTR field, int row) const;
    double GetAsDouble(int column, int row) const;
    int SetAsDouble(LPCTSTR field, int row, double value);
    int SetAsDouble(int column, int row, double value);
    // A copy of the cell's bytes in a new[] array that the caller delete[]s; data is
    // null when length is 0. Returns 0 (and null, 0) for a bad row or field.
    int GetAsBlob(LPCTSTR field, int row, BYTE*& data, int& length) const;
    int GetAsBlob(int column, int row, BYTE*& data, int& length) const;
    // Copies length bytes; the caller keeps its buffer. A null buffer with length 0
    // stores an empty blob.
    int SetAsBlob(LPCTSTR field, int row, const BYTE* data, int length);
    int SetAsBlob(int column, int row, const BYTE* data, int length);
    BOOL IsNull(LPCTSTR field, int row) const; // the cell is missing (never set, or emptied)
    BOOL IsNull(int column, int row) const;
    int SetNull(LPCTSTR field, int row);
    int SetNull(int column, int row);

    // Sorting: ascending is 1 for ascending, 0 for descending. Sort() orders every row
    // of the set by the sort fields in the order they were added.
    void ResetSortField();
    int AddSortField(LPCTSTR field, int ascending);
    int Sort();

    // Filtering: SetFilter adds a condition (ops "=", "<>", "!=", "<", ">", "<=", ">="),
    // conditions combine with AND, DoFilter applies them. A number field compares as a
    // number (an empty cell counts as 0), other fields compare their text.
    // ResetFilter drops the conditions; with showAll 1 every row is shown again at once,
    // with 0 the rows stay as filtered until the next DoFilter.
    void ResetFilter(int showAll);
    int SetFilter(LPCTSTR field, LPCTSTR op, LPCTSTR value);
    int DoFilter();

    // Binary search of rows 1..GetRowCount() of a set sorted by the field (descending
    // when the set's first sort field is this one, descending). The value is text,
    // compared as the field's type. flag 0: the 0-based index of the first row equal
    // to the value, or -1. flag 1: the 0-based index of the first row not before the
    // value (GetRowCount() when the value comes after every row).
    int Bisearch(LPCTSTR value, LPCTSTR field, int flag) const;
    // Linear search: the number of the first row from startRow on whose cell equals
    // the value (compared as Bisearch does), or 0.
    int Locate(LPCTSTR field, LPCTSTR value, int startRow = 1) const;

    // XML text: SaveDataSetXMLBuf writes the rows the set addresses now (the filter
    // applied), in their order; SaveDataSetXMLBuf_NoDelete leaves no row out: rows the
    // filter hides are written too, in their place. Both return 1.
    int SaveDataSetXMLBuf(CString& xml) const;
    int SaveDataSetXMLBuf_NoDelete(CString& xml) const;
    int LoadDataSetXMLBuf(const CString& xml, int flag);

    // Copies the rows that the source addresses (with the load flags above).
    int CopyDataSet(const NDataModelDataSet* source, int flag);

protected:
    DataSetLib::detail::DataSetData& Data() { return *m_data; }
    const DataSetLib::detail::DataSetData& Data() const { return *m_data; }

private:
    std::unique_ptr<DataSetLib::detail::DataSetData> m_data;
};
