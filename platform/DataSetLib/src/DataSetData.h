#pragma once
// Inside of NDataModelDataSet, shared by the data-set classes of this library.
#include "DataSetLib/NDataField.h"
#include "TextCodec.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace DataSetLib::detail
{
using Blob = std::vector<BYTE>;
// monostate is the empty (missing) cell; a set cell holds its field's storage class.
using Cell = std::variant<std::monostate, long long, double, std::wstring, Blob>;

enum class Storage : unsigned char
{
    Integer,
    Real,
    Text,
    Bytes,
};
Storage StorageOf(int fieldType);

// What the database knows of a row: Inserted rows are not in it yet, Unchanged rows
// are as read, Modified rows were read and changed since.
enum class RowState : unsigned char
{
    Inserted,
    Unchanged,
    Modified,
};

struct Row
{
    std::vector<Cell> cells;
    long long rowid = 0; // the database's rowid once the row is stored there
    RowState state = RowState::Inserted;
    bool hidden = false; // taken out by the filter
};

enum class FilterOp : unsigned char
{
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
};

struct SortKey
{
    int column;
    bool ascending;
};

struct FilterCondition
{
    int column;
    FilterOp op;
    std::wstring value;
};

struct DataSetData
{
    std::vector<std::unique_ptr<NDataField>> fields;
    std::vector<Storage> storage;                 // per column
    std::unordered_map<std::wstring, int> byName; // folded name -> column
    // The names as they were added (and asked for), found without folding: callers
    // mostly ask by the very name of the field.
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::wstring_view name) const { return std::hash<std::wstring_view>()(name); }
    };
    std::unordered_map<std::wstring, int, NameHash, std::equal_to<>> byExactName;

    std::vector<std::unique_ptr<Row>> rows; // every live row, in the set's order
    std::vector<Row*> view;                 // rows 1..n while some rows are hidden
    bool filtered = false;
    std::vector<std::unique_ptr<Row>> deleted; // rows to delete from the database

    std::vector<SortKey> sortKeys;
    std::vector<FilterCondition> filters;

    int RowCount() const { return (int)(filtered ? view.size() : rows.size()); }
    Row* RowAt(int row) const // row from 1; null when out of range
    {
        if (row < 1 || row > RowCount())
            return nullptr;
        return filtered ? view[(size_t)row - 1] : rows[(size_t)row - 1].get();
    }
    int Column(LPCTSTR name) const;
    int AddField(LPCTSTR name, int type, int size);
    void RebuildView();
    void ClearRows();
    void Touch(Row& row) const
    {
        if (row.state == RowState::Unchanged)
            row.state = RowState::Modified;
    }
};

// Conversions between cells and what callers read and write.
Cell CellFromText(Storage s, const std::wstring& text);
std::wstring CellText(const Cell& cell);
long long CellInt(const Cell& cell);
double CellDouble(const Cell& cell);
Blob CellBytes(const Cell& cell);
Cell CellFromInt(Storage s, long long value);
Cell CellFromDouble(Storage s, double value);
Cell CellFromBytes(Storage s, const BYTE* data, size_t length);
// Converts a cell of any class into storage s (for cells from another set or a file).
Cell Convert(Storage s, Cell cell);

// Total order of the cells of one column: empty first, NaN after every number.
int CompareCells(const Cell& a, const Cell& b);

// Takes the rows of source (rows given in order) into target by the load flags.
void MergeInto(DataSetData& target, const DataSetData& sourceFields, std::vector<std::unique_ptr<Row>> rows,
               int flag);
} // namespace DataSetLib::detail
