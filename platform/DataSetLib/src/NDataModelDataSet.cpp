/*
 * Keeps an in-memory table of typed cells and gives access to it by field and row, with sorting,
 * filtering, searching and merging. The detail helpers turn values into a column's storage class
 * on the way in and into the requested type on the way out, so the accessors mainly find a cell
 * and convert. Columns count from 0 and rows from 1. Rows are owned by one list; while a filter
 * hides some of them, a second list of plain pointers gives the visible order, and code that adds,
 * removes or reorders rows must keep the two in step. Sort keys and filter conditions are
 * collected first and take effect only when Sort or DoFilter runs.
 */
#include "DataSetLib/NDataModelDataSet.h"
#include "MFC/Exceptions.h"

#include "DataSetData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace DataSetLib::detail
{
// Types not listed here, unknown ones included, are kept as text, so a new numeric or binary type
// needs its own case.
Storage StorageOf(int fieldType)
{
    switch (fieldType)
    {
    case ftSmallint:
    case ftInteger:
    case ftBoolean:
    case ftAutoInc:
    case ftLargeint:
        return Storage::Integer;
    case ftFloat:
        return Storage::Real;
    case ftBlob:
        return Storage::Bytes;
    default:
        return Storage::Text;
    }
}

// Tries the spelling as given first and folds case only when that misses. A null or unknown name
// gives -1, which the cell accessors then treat as a column out of range.
int DataSetData::Column(LPCTSTR name) const
{
    if (!name)
        return -1;
    if (auto exact = byExactName.find(std::wstring_view(name)); exact != byExactName.end())
        return exact->second;
    auto it = byName.find(FoldCase(name));
    return it == byName.end() ? -1 : it->second;
}

// Returns the column index, or -1 for a null or empty name. A name that differs only by case from
// an existing field returns that field's column, and the new type and size are ignored.
int DataSetData::AddField(LPCTSTR name, int type, int size)
{
    if (!name || !*name)
        return -1;
    std::wstring key = FoldCase(name);
    if (auto it = byName.find(key); it != byName.end())
    {
        // Remembers this spelling as well, so the next lookup with it is found without folding.
        byExactName.emplace(name, it->second);
        return it->second;
    }
    int column = (int)fields.size();
    // Each field is a separate heap object, so pointers handed out by GetField stay valid when the
    // vector grows.
    fields.push_back(std::make_unique<NDataField>(name, type, size));
    storage.push_back(StorageOf(type));
    byName.emplace(std::move(key), column);
    byExactName.emplace(name, column);
    // Every row must have one cell per field, because the accessors index cells by column without
    // checking the row's own size. Existing rows get an empty cell for the new column.
    for (auto& r : rows)
        r->cells.emplace_back();
    // Deleted rows are widened too, so that they keep matching the field list.
    for (auto& r : deleted)
        r->cells.emplace_back();
    return column;
}

// The view is filled only when at least one row is hidden. Otherwise it stays empty and filtered
// is false, so code must test filtered before it uses the view.
void DataSetData::RebuildView()
{
    filtered = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r->hidden; });
    view.clear();
    if (!filtered)
        return;
    view.reserve(rows.size());
    for (auto& r : rows)
        if (!r->hidden)
            view.push_back(r.get());
}

// Fields, sort keys and filter conditions survive; the list of deleted rows does not.
void DataSetData::ClearRows()
{
    rows.clear();
    view.clear();
    deleted.clear();
    filtered = false;
}

// Empty text becomes an empty cell in a number column, but in a text column it stays an empty
// string and in a bytes column an empty blob, neither of which counts as null.
Cell CellFromText(Storage s, const std::wstring& text)
{
    switch (s)
    {
    case Storage::Integer:
        if (text.empty())
            return {};
        return LenientInt(text);
    case Storage::Real:
        if (text.empty())
            return {};
        return LenientDouble(text);
    case Storage::Bytes:
    {
        std::string u = ToUtf8(text);
        return Blob(u.begin(), u.end());
    }
    case Storage::Text:
        break;
    }
    return text;
}

// The case numbers are positions in the Cell variant: 0 empty, 1 integer, 2 real, 3 text, 4 bytes.
// Reordering its alternatives would break every switch on index() here. Bytes are read as UTF-8.
std::wstring CellText(const Cell& cell)
{
    switch (cell.index())
    {
    case 1:
        return IntText(std::get<long long>(cell));
    case 2:
        return DoubleText(std::get<double>(cell));
    case 3:
        return std::get<std::wstring>(cell);
    case 4:
    {
        const Blob& b = std::get<Blob>(cell);
        return FromUtf8(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    }
    default:
        return {};
    }
}

// Reals are cut toward zero, so -2.7 gives -2. Empty cells and NaN give 0.
long long CellInt(const Cell& cell)
{
    switch (cell.index())
    {
    case 1:
        return std::get<long long>(cell);
    case 2:
    {
        double d = std::get<double>(cell);
        if (std::isnan(d))
            return 0;
        // The limit is 2 to the 63rd, one more than the largest long long, which a double cannot
        // hold exactly. Clamping comes before the cast because casting a double outside the range
        // is undefined behaviour.
        if (d >= 9.2233720368547758e18)
            return std::numeric_limits<long long>::max();
        if (d <= -9.2233720368547758e18)
            return std::numeric_limits<long long>::min();
        return (long long)d;
    }
    case 3:
        return LenientInt(std::get<std::wstring>(cell));
    case 4:
        return LenientInt(CellText(cell));
    default:
        return 0;
    }
}

double CellDouble(const Cell& cell)
{
    switch (cell.index())
    {
    case 1:
        return (double)std::get<long long>(cell);
    case 2:
        return std::get<double>(cell);
    case 3:
        return LenientDouble(std::get<std::wstring>(cell));
    case 4:
        return LenientDouble(CellText(cell));
    default:
        return 0.0;
    }
}

// A cell that is not a blob yields the UTF-8 form of its text, not the binary image of the number.
Blob CellBytes(const Cell& cell)
{
    if (cell.index() == 4)
        return std::get<Blob>(cell);
    if (cell.index() == 0)
        return {};
    std::string u = ToUtf8(CellText(cell));
    return Blob(u.begin(), u.end());
}

Cell CellFromInt(Storage s, long long value)
{
    switch (s)
    {
    case Storage::Integer:
        return value;
    case Storage::Real:
        return (double)value;
    case Storage::Text:
        return IntText(value);
    case Storage::Bytes:
        break;
    }
    std::string u;
    AppendInt(u, value);
    return Blob(u.begin(), u.end());
}

Cell CellFromDouble(Storage s, double value)
{
    switch (s)
    {
    case Storage::Integer:
        // Goes through CellInt to share its cutting and clamping: 2.9 is stored as 2, and 1e30 as
        // the largest long long.
        return CellInt(Cell(value));
    case Storage::Real:
        return value;
    case Storage::Text:
        return DoubleText(value);
    case Storage::Bytes:
        break;
    }
    std::string u;
    AppendDouble(u, value);
    return Blob(u.begin(), u.end());
}

// For columns of other classes the bytes are decoded as UTF-8 text and then parsed, so zero bytes
// written to a number column leave an empty cell.
Cell CellFromBytes(Storage s, const BYTE* data, size_t length)
{
    if (s == Storage::Bytes)
        return Blob(data, data + length);
    Blob b(data, data + length);
    return CellFromText(s, CellText(Cell(std::move(b))));
}

// An empty cell stays empty whatever the target class, and a cell already in that class passes
// unchanged.
Cell Convert(Storage s, Cell cell)
{
    switch (cell.index())
    {
    case 0:
        return cell;
    case 1:
        return s == Storage::Integer ? cell : CellFromInt(s, std::get<long long>(cell));
    case 2:
        return s == Storage::Real ? cell : CellFromDouble(s, std::get<double>(cell));
    case 3:
        return s == Storage::Text ? cell : CellFromText(s, std::get<std::wstring>(cell));
    default:
        return s == Storage::Bytes ? cell : CellFromText(s, CellText(cell));
    }
}

namespace
{
// Uses only the less-than operator and reports 0 when neither side is smaller. NaN would therefore
// look equal to every number, which is why CompareCells handles it before calling this.
template <class T> int Order(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}
} // namespace

int CompareCells(const Cell& a, const Cell& b)
{
    if (a.index() != b.index())
    {
        // Empty cells first; cells of different classes do not meet in one column
        // except through a caller's search value, which is converted beforehand.
        return a.index() < b.index() ? -1 : 1;
    }
    switch (a.index())
    {
    case 1:
        return Order(std::get<long long>(a), std::get<long long>(b));
    case 2:
    {
        double x = std::get<double>(a), y = std::get<double>(b);
        // NaN ranks after all numbers and equal to another NaN. Sorting needs such a consistent
        // order.
        bool nx = std::isnan(x), ny = std::isnan(y);
        if (nx || ny)
            return nx == ny ? 0 : nx ? 1 : -1;
        return Order(x, y);
    }
    case 3:
    {
        // Compares code units, so case matters and "Z" comes before "a".
        int c = std::get<std::wstring>(a).compare(std::get<std::wstring>(b));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    case 4:
    {
        const Blob& x = std::get<Blob>(a);
        const Blob& y = std::get<Blob>(b);
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end()) ? -1 : (x == y ? 0 : 1);
    }
    default:
        return 0;
    }
}

// Takes ownership of the rows; source supplies only the field list and storage classes that
// describe their cells. Any flag other than DATASET_LOAD_REPLACE appends.
void MergeInto(DataSetData& target, const DataSetData& source, std::vector<std::unique_ptr<Row>> rows,
               int flag)
{
    const bool replace = flag == DATASET_LOAD_REPLACE;
    if (replace)
        target.ClearRows();
    // Replacing adds the source fields that are missing but keeps the target's existing columns
    // and their types. Appending to a target that already has fields adds none, so source columns
    // without a matching name are dropped.
    if (target.fields.empty() || replace)
        for (const auto& f : source.fields)
        {
            const size_t before = target.fields.size();
            int c = target.AddField(f->GetFieldName(), f->GetFieldDataType(), f->GetFieldSize());
            // Only a column that was really added takes over the key mark; an existing one keeps
            // its own.
            if (target.fields.size() > before)
                target.fields[(size_t)c]->SetPK(f->IsPK());
        }
    // source column -> target column (-1: passed over)
    std::vector<int> map(source.fields.size(), -1);
    // True when both sides have the same columns in the same positions with the same storage
    // classes. The cells can then be kept as they are.
    bool identity = source.fields.size() == target.fields.size();
    for (size_t i = 0; i < source.fields.size(); ++i)
    {
        map[i] = target.Column(source.fields[i]->GetFieldName());
        identity = identity && map[i] == (int)i && source.storage[i] == target.storage[i];
    }
    const size_t width = target.fields.size();
    target.rows.reserve(target.rows.size() + rows.size());
    if (target.filtered)
        target.view.reserve(target.view.size() + rows.size());
    for (auto& r : rows)
    {
        // Merged rows count as new here, whatever state they had in the source.
        r->state = RowState::Inserted;
        r->rowid = 0;
        r->hidden = false;
        if (!identity)
        {
            // With target fields A, B and source fields B, C the map is 1, -1: the first source
            // cell is converted into B, the second is dropped, and A stays empty.
            std::vector<Cell> cells(width);
            for (size_t i = 0; i < map.size() && i < r->cells.size(); ++i)
                if (map[i] >= 0)
                    cells[(size_t)map[i]] = Convert(target.storage[(size_t)map[i]], std::move(r->cells[i]));
            r->cells = std::move(cells);
        }
        // The pointer must be taken before the row is moved into the list below. Merged rows are
        // shown without being tested against the filter conditions until DoFilter runs again.
        if (target.filtered)
            target.view.push_back(r.get());
        target.rows.push_back(std::move(r));
    }
}
} // namespace DataSetLib::detail

using namespace DataSetLib::detail;

namespace
{
// Spaces are removed first, so "< =" is read as "<=". On failure out is left unset.
bool ParseOp(const std::wstring& op, FilterOp& out)
{
    std::wstring o = op;
    o.erase(std::remove(o.begin(), o.end(), L' '), o.end());
    if (o == L"=" || o == L"==")
        out = FilterOp::Eq;
    else if (o == L"<>" || o == L"!=")
        out = FilterOp::Ne;
    else if (o == L"<")
        out = FilterOp::Lt;
    else if (o == L">")
        out = FilterOp::Gt;
    else if (o == L"<=")
        out = FilterOp::Le;
    else if (o == L">=")
        out = FilterOp::Ge;
    else
        return false;
    return true;
}

// The order is the sign of cell compared with filter value, negative when the cell is smaller.
bool Holds(int order, FilterOp op)
{
    switch (op)
    {
    case FilterOp::Eq:
        return order == 0;
    case FilterOp::Ne:
        return order != 0;
    case FilterOp::Lt:
        return order < 0;
    case FilterOp::Gt:
        return order > 0;
    case FilterOp::Le:
        return order <= 0;
    case FilterOp::Ge:
        return order >= 0;
    }
    return false;
}

// A filter compares what a caller reads: numbers for number fields (empty = 0),
// text for the others (empty = "").
int FilterOrder(Storage s, const Cell& cell, const std::wstring& value)
{
    if (s == Storage::Integer)
    {
        long long a = CellInt(cell);
        double dv = LenientDouble(value);
        long long iv = LenientInt(value);
        // A whole-number value is compared as integers, since doubles cannot tell 9007199254740992
        // from 9007199254740993. A value such as 2.5 fails this test and is compared as a double,
        // so a cell of 2 is below it and a cell of 3 above.
        if ((double)iv == dv)
            return a < iv ? -1 : a > iv ? 1 : 0;
        double da = (double)a;
        return da < dv ? -1 : da > dv ? 1 : 0;
    }
    if (s == Storage::Real)
    {
        double a = CellDouble(cell), b = LenientDouble(value);
        // Goes through CompareCells so that NaN gets the same rank as in sorting.
        return CompareCells(Cell(a), Cell(b));
    }
    std::wstring a = CellText(cell);
    int c = a.compare(value);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}
} // namespace

NDataModelDataSet::NDataModelDataSet() : m_data(std::make_unique<DataSetData>()) {}
// Defined here because destroying the unique_ptr needs the complete DataSetData type.
NDataModelDataSet::~NDataModelDataSet() = default;

int NDataModelDataSet::AddField(LPCTSTR name, int type, int size)
{
    return m_data->AddField(name, type, size);
}
int NDataModelDataSet::GetFieldCount() const
{
    return (int)m_data->fields.size();
}

// Gives null for a column out of range. The data set keeps ownership of the field.
NDataField* NDataModelDataSet::GetField(int column)
{
    return column >= 0 && column < GetFieldCount() ? m_data->fields[(size_t)column].get() : nullptr;
}
const NDataField* NDataModelDataSet::GetField(int column) const
{
    return column >= 0 && column < GetFieldCount() ? m_data->fields[(size_t)column].get() : nullptr;
}
NDataField* NDataModelDataSet::GetField(LPCTSTR name)
{
    return GetField(m_data->Column(name));
}
const NDataField* NDataModelDataSet::GetField(LPCTSTR name) const
{
    return GetField(m_data->Column(name));
}
int NDataModelDataSet::GetColNum(LPCTSTR name) const
{
    return m_data->Column(name);
}

CString NDataModelDataSet::GetFieldName(int column) const
{
    const NDataField* f = GetField(column);
    return f ? f->GetFieldName() : CString();
}

int NDataModelDataSet::GetFieldDataType(int column) const
{
    const NDataField* f = GetField(column);
    return f ? f->GetFieldDataType() : ftUnknown;
}

int NDataModelDataSet::SetFieldPK(int column, int isPK)
{
    NDataField* f = GetField(column);
    if (!f)
        return 0;
    f->SetPK(isPK != 0);
    return 1;
}

// Drops everything, not just the fields: sort keys and filter conditions refer to columns by index
// and would be meaningless without them. Field pointers obtained earlier become invalid.
void NDataModelDataSet::ResetFields()
{
    *m_data = DataSetData();
}

int NDataModelDataSet::GetRowCount() const
{
    return m_data->RowCount();
}

namespace
{
// Countdown shared by all data sets; 0 means it is off.
long long g_throwAtInsertRow = 0;
}

// Makes the n-th following InsertRow call throw: with 3, two calls work normally, the third
// throws, and later ones work again. Zero or a negative number turns it off.
void NDataModelDataSet::ThrowAtInsertRow(long long n)
{
    g_throwAtInsertRow = n > 0 ? n : 0;
}

// Positions count visible rows. 0 or count + 1 appends, 1 to count inserts before that row, and
// anything else returns 0. The result is the new row's number.
int NDataModelDataSet::InsertRow(int position)
{
    // Thrown before anything is changed, so the data set stays as it was. The exception is a
    // pointer in the MFC manner and must be caught as one.
    if (g_throwAtInsertRow > 0 && --g_throwAtInsertRow == 0)
        throw new CMemoryException;
    DataSetData& d = *m_data;
    const int count = d.RowCount();
    if (position < 0 || position > count + 1)
        return 0;
    auto row = std::make_unique<Row>();
    row->cells.resize(d.fields.size());
    // Kept because row is empty once it has been moved into the list, while the view still needs
    // the address.
    Row* raw = row.get();
    if (position == 0 || position == count + 1)
    {
        d.rows.push_back(std::move(row));
        if (d.filtered)
            d.view.push_back(raw);
        return count + 1;
    }
    if (!d.filtered)
    {
        d.rows.insert(d.rows.begin() + (position - 1), std::move(row));
        return position;
    }
    // Before the row that is now row p, both in the set and in what it shows.
    Row* before = d.view[(size_t)position - 1];
    // A visible position is not an index into the full list while rows are hidden. With rows A, B,
    // C and B hidden, inserting at 2 gives A, B, new, C in the set and A, new, C in the view.
    auto it =
        std::find_if(d.rows.begin(), d.rows.end(), [before](const auto& r) { return r.get() == before; });
    d.rows.insert(it, std::move(row));
    d.view.insert(d.view.begin() + (position - 1), raw);
    return position;
}

int NDataModelDataSet::DeleteRow(int row)
{
    DataSetData& d = *m_data;
    Row* target = d.RowAt(row);
    if (!target)
        return 0;
    auto it =
        std::find_if(d.rows.begin(), d.rows.end(), [target](const auto& r) { return r.get() == target; });
    // Moved out before the erase, which would otherwise destroy the row while its state is still
    // needed.
    std::unique_ptr<Row> taken = std::move(*it);
    d.rows.erase(it);
    // The view holds plain pointers, so the entry must go before the row can be freed at the end
    // of this method.
    if (d.filtered)
        d.view.erase(d.view.begin() + (row - 1));
    // A row still marked as inserted is not recorded and is simply freed.
    if (taken->state != RowState::Inserted)
        d.deleted.push_back(std::move(taken)); // the database still holds it
    return 1;
}

void NDataModelDataSet::Reset()
{
    m_data->ClearRows();
}

// Cells -------------------------------------------------------------------------------

namespace
{
struct CellRef
{
    Row* row = nullptr;
    int column = -1;
    explicit operator bool() const { return row != nullptr; }
};

// Checks column and row together; the result tests false when either is out of range. Readers and
// writers both rely on it before they index cells.
CellRef Find(const DataSetData& d, int column, int row)
{
    if (column < 0 || column >= (int)d.fields.size())
        return {};
    Row* r = d.RowAt(row);
    return r ? CellRef{r, column} : CellRef{};
}
} // namespace

CString NDataModelDataSet::GetAsString(LPCTSTR field, int row) const
{
    return GetAsString(m_data->Column(field), row);
}
CString NDataModelDataSet::GetAsString(int column, int row) const
{
    CellRef c = Find(*m_data, column, row);
    return c ? CString(CellText(c.row->cells[(size_t)column])) : CString();
}

int NDataModelDataSet::SetAsString(LPCTSTR field, int row, LPCTSTR value)
{
    return SetAsString(m_data->Column(field), row, value);
}
int NDataModelDataSet::SetAsString(int column, int row, LPCTSTR value)
{
    CellRef c = Find(*m_data, column, row);
    if (!c)
        return 0;
    // A null value is treated as empty text, so it clears a number cell but stores an empty string
    // in a text column.
    c.row->cells[(size_t)column] = CellFromText(m_data->storage[(size_t)column], value ? value : L"");
    // Each setter calls Touch after a successful write, and a new one should do the same. When the
    // cell is not found they return 0 and change nothing.
    m_data->Touch(*c.row);
    return 1;
}

int NDataModelDataSet::GetAsInteger(LPCTSTR field, int row) const
{
    // Reads through the 64-bit path and narrows only at the end, so conversion rules live in one
    // place.
    return SaturatedInt(GetAsInt64(field, row));
}
int NDataModelDataSet::GetAsInteger(int column, int row) const
{
    return SaturatedInt(GetAsInt64(column, row));
}
int NDataModelDataSet::SetAsInteger(LPCTSTR field, int row, int value)
{
    return SetAsInt64(field, row, value);
}
int NDataModelDataSet::SetAsInteger(int column, int row, int value)
{
    return SetAsInt64(column, row, value);
}

long long NDataModelDataSet::GetAsInt64(LPCTSTR field, int row) const
{
    return GetAsInt64(m_data->Column(field), row);
}
long long NDataModelDataSet::GetAsInt64(int column, int row) const
{
    CellRef c = Find(*m_data, column, row);
    return c ? CellInt(c.row->cells[(size_t)column]) : 0;
}
int NDataModelDataSet::SetAsInt64(LPCTSTR field, int row, long long value)
{
    return SetAsInt64(m_data->Column(field), row, value);
}
int NDataModelDataSet::SetAsInt64(int column, int row, long long value)
{
    CellRef c = Find(*m_data, column, row);
    if (!c)
        return 0;
    c.row->cells[(size_t)column] = CellFromInt(m_data->storage[(size_t)column], value);
    m_data->Touch(*c.row);
    return 1;
}

double NDataModelDataSet::GetAsDouble(LPCTSTR field, int row) const
{
    return GetAsDouble(m_data->Column(field), row);
}
double NDataModelDataSet::GetAsDouble(int column, int row) const
{
    CellRef c = Find(*m_data, column, row);
    return c ? CellDouble(c.row->cells[(size_t)column]) : 0.0;
}
int NDataModelDataSet::SetAsDouble(LPCTSTR field, int row, double value)
{
    return SetAsDouble(m_data->Column(field), row, value);
}
int NDataModelDataSet::SetAsDouble(int column, int row, double value)
{
    CellRef c = Find(*m_data, column, row);
    if (!c)
        return 0;
    c.row->cells[(size_t)column] = CellFromDouble(m_data->storage[(size_t)column], value);
    m_data->Touch(*c.row);
    return 1;
}

int NDataModelDataSet::GetAsBlob(LPCTSTR field, int row, BYTE*& data, int& length) const
{
    return GetAsBlob(m_data->Column(field), row, data, length);
}
// On success with content, data is a new array that the caller must free with delete[]. An empty
// cell also returns 1, but with null data and length 0.
int NDataModelDataSet::GetAsBlob(int column, int row, BYTE*& data, int& length) const
{
    data = nullptr;
    length = 0;
    CellRef c = Find(*m_data, column, row);
    if (!c)
        return 0;
    const Cell& cell = c.row->cells[(size_t)column];
    Blob converted;
    // Points at the stored blob when there is one, which avoids a second copy; other cells are
    // converted into the local buffer first.
    const Blob* bytes = &converted;
    if (cell.index() == 4)
        bytes = &std::get<Blob>(cell);
    else
        converted = CellBytes(cell);
    if (!bytes->empty())
    {
        data = new BYTE[bytes->size()];
        std::memcpy(data, bytes->data(), bytes->size());
        length = (int)bytes->size();
    }
    return 1;
}

int NDataModelDataSet::SetAsBlob(LPCTSTR field, int row, const BYTE* data, int length)
{
    return SetAsBlob(m_data->Column(field), row, data, length);
}
int NDataModelDataSet::SetAsBlob(int column, int row, const BYTE* data, int length)
{
    CellRef c = Find(*m_data, column, row);
    if (!c || length < 0 || (!data && length > 0))
        return 0;
    // Stands in for a null pointer when the length is 0, so CellFromBytes gets a valid address
    // though no byte is read from it.
    static const BYTE none = 0;
    c.row->cells[(size_t)column] =
        CellFromBytes(m_data->storage[(size_t)column], data ? data : &none, (size_t)length);
    m_data->Touch(*c.row);
    return 1;
}

BOOL NDataModelDataSet::IsNull(LPCTSTR field, int row) const
{
    return IsNull(m_data->Column(field), row);
}
// Also true when the field or row does not exist, so a true result does not prove that the cell is
// there.
BOOL NDataModelDataSet::IsNull(int column, int row) const
{
    CellRef c = Find(*m_data, column, row);
    return !c || c.row->cells[(size_t)column].index() == 0;
}
int NDataModelDataSet::SetNull(LPCTSTR field, int row)
{
    return SetNull(m_data->Column(field), row);
}
int NDataModelDataSet::SetNull(int column, int row)
{
    CellRef c = Find(*m_data, column, row);
    if (!c)
        return 0;
    c.row->cells[(size_t)column] = std::monostate();
    m_data->Touch(*c.row);
    return 1;
}

// Sorting and filtering ---------------------------------------------------------------

void NDataModelDataSet::ResetSortField()
{
    m_data->sortKeys.clear();
}

// Keys apply in the order they are added; a later one only decides ties left by the earlier ones.
int NDataModelDataSet::AddSortField(LPCTSTR field, int ascending)
{
    int column = m_data->Column(field);
    if (column < 0)
        return 0;
    m_data->sortKeys.push_back({column, ascending != 0});
    return 1;
}

int NDataModelDataSet::Sort()
{
    DataSetData& d = *m_data;
    if (d.sortKeys.empty())
        return 1;
    const auto& keys = d.sortKeys;
    // Sorts hidden rows too, and rows equal on every key keep their order. Only the owning
    // pointers move, so Row addresses stay valid. Empty cells come first when ascending and last
    // when descending.
    std::stable_sort(d.rows.begin(), d.rows.end(),
                     [&keys](const auto& a, const auto& b)
                     {
                         for (const SortKey& k : keys)
                         {
                             int c = CompareCells(a->cells[(size_t)k.column], b->cells[(size_t)k.column]);
                             if (c != 0)
                                 return k.ascending ? c < 0 : c > 0;
                         }
                         return false;
                     });
    // The view still has the old order after the sort and must be rebuilt from the rows.
    if (d.filtered)
        d.RebuildView();
    return 1;
}

// With showAll 0 only the conditions are dropped, and rows already hidden stay hidden until a
// later call shows or refilters them.
void NDataModelDataSet::ResetFilter(int showAll)
{
    DataSetData& d = *m_data;
    d.filters.clear();
    if (showAll)
    {
        for (auto& r : d.rows)
            r->hidden = false;
        d.RebuildView();
    }
}

// Adds a condition that must hold together with the earlier ones. No row is hidden until DoFilter.
int NDataModelDataSet::SetFilter(LPCTSTR field, LPCTSTR op, LPCTSTR value)
{
    int column = m_data->Column(field);
    FilterOp o;
    if (column < 0 || !op || !ParseOp(op, o))
        return 0;
    m_data->filters.push_back({column, o, value ? value : L""});
    return 1;
}

// Tests every row afresh, including hidden ones, so a row can reappear. Without conditions all
// rows pass. Later cell changes are not tested until the next call.
int NDataModelDataSet::DoFilter()
{
    DataSetData& d = *m_data;
    for (auto& r : d.rows)
    {
        bool pass = true;
        for (const FilterCondition& f : d.filters)
            if (!Holds(FilterOrder(d.storage[(size_t)f.column], r->cells[(size_t)f.column], f.value), f.op))
            {
                pass = false;
                break;
            }
        r->hidden = !pass;
    }
    d.RebuildView();
    return 1;
}

// Returns a 0-based index, unlike the row numbers elsewhere, so add 1 before passing it to an
// accessor. The visible rows must already be ordered by this field. An unknown field gives -1
// whatever the flag.
int NDataModelDataSet::Bisearch(LPCTSTR value, LPCTSTR field, int flag) const
{
    const DataSetData& d = *m_data;
    int column = d.Column(field);
    if (column < 0)
        return -1;
    Cell key = CellFromText(d.storage[(size_t)column], value ? value : L"");
    // The direction is taken from the first sort key, and only if that key is this field;
    // otherwise ascending order is assumed.
    bool descending =
        !d.sortKeys.empty() && d.sortKeys.front().column == column && !d.sortKeys.front().ascending;
    auto before = [&](int index) { // row index (0-based) comes before the key
        int c = CompareCells(d.RowAt(index + 1)->cells[(size_t)column], key);
        return descending ? c > 0 : c < 0;
    };
    int lo = 0, hi = d.RowCount();
    while (lo < hi)
    {
        // Narrows to the first row not before the key. For 10, 20, 20, 30 and key 20 the steps
        // test indexes 2, 1 and 0 and end at 1, the first of the equal rows.
        int mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    // A non-zero flag asks for the insertion point even without a match: key 25 in that example
    // gives 3. The result equals the row count when all rows come before the key.
    if (flag != 0)
        return lo;
    if (lo < d.RowCount() && CompareCells(d.RowAt(lo + 1)->cells[(size_t)column], key) == 0)
        return lo;
    return -1;
}

// Scans the visible rows in turn, so no order is needed. Returns a 1-based row number or 0. The
// start row is included, so continue a search from the last hit plus 1.
int NDataModelDataSet::Locate(LPCTSTR field, LPCTSTR value, int startRow) const
{
    const DataSetData& d = *m_data;
    int column = d.Column(field);
    if (column < 0)
        return 0;
    // Converted to the column's class first, because cells of different classes never compare
    // equal. Empty text on a number column therefore finds its empty cells.
    Cell key = CellFromText(d.storage[(size_t)column], value ? value : L"");
    for (int r = std::max(startRow, 1); r <= d.RowCount(); ++r)
        if (CompareCells(d.RowAt(r)->cells[(size_t)column], key) == 0)
            return r;
    return 0;
}

// Copies only the rows the source currently shows; hidden and deleted ones are left out.
int NDataModelDataSet::CopyDataSet(const NDataModelDataSet* source, int flag)
{
    if (!source)
        return 0;
    const DataSetData& s = *source->m_data;
    std::vector<std::unique_ptr<Row>> rows;
    rows.reserve((size_t)s.RowCount());
    for (int r = 1; r <= s.RowCount(); ++r)
    {
        auto copy = std::make_unique<Row>();
        // The cells are copied before MergeInto may clear the target, so a data set can also be
        // its own source.
        copy->cells = s.RowAt(r)->cells;
        rows.push_back(std::move(copy));
    }
    MergeInto(*m_data, s, std::move(rows), flag);
    return 1;
}
