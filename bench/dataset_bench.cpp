// Data-set XML round trip and DoSqlUpdate of 20,000 rows, each measured against the
// bare work it cannot avoid in pairs (RatioReporter.h), with the ratios printed at the end:
//   XML: pugixml building, writing and parsing the same document from ready-made
//        UTF-8 cell texts;
//   SQL: one prepared INSERT bound with the same values, in one transaction.
#include "LibraryHeaps.h"
#include "RatioReporter.h"

#include "DataSetLib/CSQLDataSet.h"
#include "Win32/Platform.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Both sides of each pair get the same generated rows, so a ratio compares two ways of handling
// equal cell values. Fill makes the rows from the row index alone, and CellTexts turns them into
// the UTF-8 texts the bare sides use. The XML pair shares one constant XmlInput, while the SQL
// pair shares a SqlInput whose Reset must give a fresh table before either side inserts. A failed
// insert only sets g_sqlFailed, which is looked at once the pairs have run.
const int kRows = 20000;

struct FieldDef
{
    const wchar_t* name;
    int type;
};
// The position here is the column index used by Fill, CellTexts and the bare INSERT, and the names
// are those of the table in Schema. Moving an entry means changing all of them.
const FieldDef kFields[] = {{L"id", ftInteger},       {L"comtype", ftInteger}, {L"comname", ftWideString},
                            {L"layer", ftWideString}, {L"volume", ftFloat},    {L"area", ftFloat},
                            {L"showid", ftInteger},   {L"bz", ftWideString}};
// Must equal the number of entries in kFields: XmlInput makes this many names, and the bare XML
// side indexes them by column.
const int kFieldCount = 8;

void AddFields(NDataModelDataSet& set)
{
    for (const FieldDef& f : kFields)
        set.AddField(f.name, f.type, 0);
}

// Rows like a project's components: Chinese names, fractional volumes.
void Fill(NDataModelDataSet& set, bool withIds)
{
    for (int i = 0; i < kRows; ++i)
    {
        int r = set.InsertRow(0);
        // Without ids the cell is left unset, and SQLite numbers the rows itself.
        if (withIds)
            set.SetAsInteger(0, r, i + 1);
        // Cycles through 100 to 999: i = 899 gives 999 and i = 900 gives 100 again.
        set.SetAsInteger(1, r, 100 + i % 900);
        set.SetAsString(2, r, (L"框架柱KZ-" + std::to_wstring(i)).c_str());
        set.SetAsString(3, r, L"ZV_柱");
        set.SetAsDouble(4, r, i * 0.37 + 0.1);
        // The + 3 keeps the divisor above zero; row 0 gets 1/3, a fraction with no short decimal
        // text.
        set.SetAsDouble(5, r, 1.0 / (i + 3));
        set.SetAsInteger(6, r, i);
        // Rows 0, 3, 6 and so on hold characters XML must escape; the others hold an empty text.
        set.SetAsString(7, r, i % 3 ? L"" : L"备注 <a> & \"b\"");
    }
}

// Every cell as the UTF-8 text the document holds.
std::vector<std::vector<std::string>> CellTexts(const NDataModelDataSet& set)
{
    std::vector<std::vector<std::string>> rows((size_t)set.GetRowCount());
    // Data-set rows count from 1 and the vector from 0, hence r - 1 below; columns count from 0 in
    // both.
    for (int r = 1; r <= set.GetRowCount(); ++r)
        for (int c = 0; c < set.GetFieldCount(); ++c)
            rows[(size_t)r - 1].push_back(Win32::ToUtf8(set.GetAsString(c, r).GetString()));
    return rows;
}

// pugixml may hand over the output in several pieces, so each is appended.
struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

// The set and the ready-made texts both sides work from.
struct XmlInput
{
    NDataModelDataSet set;
    std::vector<std::vector<std::string>> cells;
    // Attribute names c0 to c7, made beforehand so that the bare side spends no time on formatting
    // them.
    std::vector<std::string> names;
    XmlInput()
    {
        AddFields(set);
        Fill(set, true);
        cells = CellTexts(set);
        for (int c = 0; c < kFieldCount; ++c)
            names.push_back("c" + std::to_string(c));
    }
};

void DataSetXmlRoundTrip(const XmlInput& in)
{
    CString xml;
    in.set.SaveDataSetXMLBuf(xml);
    NDataModelDataSet loaded;
    loaded.LoadDataSetXMLBuf(xml, 0);
    benchmark::DoNotOptimize(loaded.GetRowCount());
}

// Writes 20,000 R elements of eight attributes each, then parses the text back and reads it.
void BarePugixmlRoundTrip(const XmlInput& in)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("DataSet");
    pugi::xml_node fields = root.append_child("Fields");
    for (const FieldDef& f : kFields)
    {
        pugi::xml_node n = fields.append_child("Field");
        n.append_attribute("name").set_value(Win32::ToUtf8(f.name).c_str());
        n.append_attribute("type").set_value(f.type);
    }
    pugi::xml_node rows = root.append_child("Rows");
    for (const auto& row : in.cells)
    {
        pugi::xml_node n = rows.append_child("R");
        for (size_t c = 0; c < row.size(); ++c)
            n.append_attribute(in.names[c].c_str()).set_value(row[c].c_str(), row[c].size());
    }
    StringWriter w;
    doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);

    pugi::xml_document parsed;
    // Parsing in place changes w.out and leaves the parsed values pointing into it, so w must
    // outlive parsed; it does, being declared first.
    parsed.load_buffer_inplace(w.out.data(), w.out.size(), pugi::parse_default, pugi::encoding_utf8);
    size_t total = 0;
    // Touches the first byte of each value; an empty value adds 0.
    for (pugi::xml_node r : parsed.child("DataSet").child("Rows").children("R"))
        for (pugi::xml_attribute a : r.attributes())
            total += a.value()[0];
    benchmark::DoNotOptimize(total);
}

void XmlAgainstPugixml(benchmark::State& state)
{
    const XmlInput in;
    zvbench::RunPairs(
        state, "XmlRoundTrip", "data-set XML save+load / bare pugixml, 20000 rows x 8 fields",
        [&] { DataSetXmlRoundTrip(in); }, [&] { BarePugixmlRoundTrip(in); });
}

// A database file in a folder of its own, removed at the end.
class BenchDatabase
{
public:
    BenchDatabase()
    {
        m_dir = fs::temp_directory_path() / ("dataset_bench_" + std::to_string(getpid()));
        fs::create_directories(m_dir);
        m_path = Win32::FromNative((m_dir / "bench.db").string());
    }
    ~BenchDatabase()
    {
        // The error_code form does not throw, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const std::wstring& Path() const { return m_path; }
    static const wchar_t* Schema()
    {
        return L"DROP TABLE IF EXISTS components; CREATE TABLE components (id INTEGER PRIMARY KEY, comtype "
               L"INTEGER, "
               L"comname TEXT, layer TEXT, volume REAL, area REAL, showid INTEGER, bz TEXT)";
    }

private:
    fs::path m_dir;
    std::wstring m_path;
};

// The set DoSqlUpdate writes, and the values the bare INSERT binds, over a fresh table.
struct SqlInput
{
    // Members are destroyed in reverse order: the set goes before the connection it was given, and
    // the connection before the folder with its file.
    BenchDatabase file;
    CConnect_sqlite db;
    std::unique_ptr<CSQLDataSet> set;
    std::vector<std::vector<std::string>> cells;
    std::vector<std::vector<double>> numbers;
    SqlInput()
    {
        db.OpenDataBase(file.Path().c_str());
        NDataModelDataSet source;
        AddFields(source);
        Fill(source, false);
        cells = CellTexts(source);
        // Kept as comtype, volume, area, showid, so numbers[i][1] is column 4.
        for (int r = 1; r <= source.GetRowCount(); ++r)
            numbers.push_back({source.GetAsDouble(1, r), source.GetAsDouble(4, r), source.GetAsDouble(5, r),
                               source.GetAsDouble(6, r)});
    }
    // A fresh table, and for DoSqlUpdate a fresh set of rows to insert (ids come from SQLite).
    void Reset(bool withSet)
    {
        // The old set is dropped before its table. Without withSet the pointer stays null, so
        // DoSqlUpdateInsert may run only after Reset(true).
        set.reset();
        db.ExecuteSQL(BenchDatabase::Schema());
        if (!withSet)
            return;
        set = std::make_unique<CSQLDataSet>(&db, L"components");
        AddFields(*set);
        Fill(*set, false);
    }
};

bool g_sqlFailed = false;

void DoSqlUpdateInsert(SqlInput& in)
{
    g_sqlFailed |= !in.set->DoSqlUpdate();
}

void BarePreparedInsert(SqlInput& in)
{
    sqlite3* raw = nullptr;
    sqlite3_open(Win32::NativePath(in.file.Path()).c_str(), &raw);
    // One transaction around the loop spares a commit for each row.
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO components (id, comtype, comname, layer, volume, area, showid, bz) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                       -1, &s, nullptr);
    for (size_t i = 0; i < in.cells.size(); ++i)
    {
        // A NULL in an INTEGER PRIMARY KEY column makes SQLite choose the id.
        sqlite3_bind_null(s, 1);
        sqlite3_bind_int64(s, 2, (long long)in.numbers[i][0]);
        // SQLITE_STATIC means SQLite keeps no copy, so in.cells must stay unchanged until the row
        // is stepped.
        sqlite3_bind_text(s, 3, in.cells[i][2].data(), (int)in.cells[i][2].size(), SQLITE_STATIC);
        sqlite3_bind_text(s, 4, in.cells[i][3].data(), (int)in.cells[i][3].size(), SQLITE_STATIC);
        sqlite3_bind_double(s, 5, in.numbers[i][1]);
        sqlite3_bind_double(s, 6, in.numbers[i][2]);
        sqlite3_bind_int64(s, 7, (long long)in.numbers[i][3]);
        sqlite3_bind_text(s, 8, in.cells[i][7].data(), (int)in.cells[i][7].size(), SQLITE_STATIC);
        g_sqlFailed |= sqlite3_step(s) != SQLITE_DONE;
        // A stepped statement has to be reset before it takes new values.
        sqlite3_reset(s);
    }
    // sqlite3_close refuses a connection that still has an open statement.
    sqlite3_finalize(s);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

void SqlAgainstPrepared(benchmark::State& state)
{
    SqlInput in;
    zvbench::RunPairs(
        state, "SqlInsert", "DoSqlUpdate of 20000 inserts / one prepared INSERT in one transaction",
        [&] { DoSqlUpdateInsert(in); }, [&] { BarePreparedInsert(in); }, [&] { in.Reset(true); },
        [&] { in.Reset(false); });
    if (g_sqlFailed)
        state.SkipWithError("an insert failed");
}

BENCHMARK(XmlAgainstPugixml)
    ->Name("XmlRoundTrip")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(31)
    ->UseManualTime();
BENCHMARK(SqlAgainstPrepared)
    ->Name("SqlInsert")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9)
    ->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    // Heap counting is set up before a document is made or a database opened; without SQLite's
    // share the run still goes on.
    zvbench::CountPugixmlHeap();
    if (!zvbench::CountSqliteHeap())
        std::printf("SQLite's own heap is not counted\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    zvbench::PrintRatios();
    benchmark::Shutdown();
    return 0;
}
