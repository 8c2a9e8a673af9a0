// Data-set XML round trip and DoSqlUpdate of 20,000 rows, each measured against the
// bare work it cannot avoid, with the ratio printed at the end:
//   XML: pugixml building, writing and parsing the same document from ready-made
//        UTF-8 cell texts;
//   SQL: one prepared INSERT bound with the same values, in one transaction.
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
const int kRows = 20000;

struct FieldDef
{
    const wchar_t* name;
    int type;
};
const FieldDef kFields[] = {{L"id", ftInteger},       {L"comtype", ftInteger}, {L"comname", ftWideString},
                            {L"layer", ftWideString}, {L"volume", ftFloat},    {L"area", ftFloat},
                            {L"showid", ftInteger},   {L"bz", ftWideString}};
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
        if (withIds)
            set.SetAsInteger(0, r, i + 1);
        set.SetAsInteger(1, r, 100 + i % 900);
        set.SetAsString(2, r, (L"框架柱KZ-" + std::to_wstring(i)).c_str());
        set.SetAsString(3, r, L"ZV_柱");
        set.SetAsDouble(4, r, i * 0.37 + 0.1);
        set.SetAsDouble(5, r, 1.0 / (i + 3));
        set.SetAsInteger(6, r, i);
        set.SetAsString(7, r, i % 3 ? L"" : L"备注 <a> & \"b\"");
    }
}

// Every cell as the UTF-8 text the document holds.
std::vector<std::vector<std::string>> CellTexts(const NDataModelDataSet& set)
{
    std::vector<std::vector<std::string>> rows((size_t)set.GetRowCount());
    for (int r = 1; r <= set.GetRowCount(); ++r)
        for (int c = 0; c < set.GetFieldCount(); ++c)
            rows[(size_t)r - 1].push_back(Win32::ToUtf8(set.GetAsString(c, r).GetString()));
    return rows;
}

struct StringWriter : pugi::xml_writer
{
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void DataSetXmlRoundTrip(benchmark::State& state)
{
    NDataModelDataSet set;
    AddFields(set);
    Fill(set, true);
    for (auto _ : state)
    {
        CString xml;
        set.SaveDataSetXMLBuf(xml);
        NDataModelDataSet loaded;
        loaded.LoadDataSetXMLBuf(xml, 0);
        benchmark::DoNotOptimize(loaded.GetRowCount());
    }
}

void BarePugixmlRoundTrip(benchmark::State& state)
{
    NDataModelDataSet set;
    AddFields(set);
    Fill(set, true);
    const auto cells = CellTexts(set);
    std::vector<std::string> names;
    for (int c = 0; c < kFieldCount; ++c)
        names.push_back("c" + std::to_string(c));
    for (auto _ : state)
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
        for (const auto& row : cells)
        {
            pugi::xml_node n = rows.append_child("R");
            for (size_t c = 0; c < row.size(); ++c)
                n.append_attribute(names[c].c_str()).set_value(row[c].c_str(), row[c].size());
        }
        StringWriter w;
        doc.save(w, "", pugi::format_raw, pugi::encoding_utf8);

        pugi::xml_document parsed;
        parsed.load_buffer_inplace(w.out.data(), w.out.size(), pugi::parse_default, pugi::encoding_utf8);
        size_t total = 0;
        for (pugi::xml_node r : parsed.child("DataSet").child("Rows").children("R"))
            for (pugi::xml_attribute a : r.attributes())
                total += a.value()[0];
        benchmark::DoNotOptimize(total);
    }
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

void DoSqlUpdateInsert(benchmark::State& state)
{
    BenchDatabase file;
    CConnect_sqlite db;
    db.OpenDataBase(file.Path().c_str());
    for (auto _ : state)
    {
        state.PauseTiming();
        db.ExecuteSQL(BenchDatabase::Schema());
        auto set = std::make_unique<CSQLDataSet>(&db, L"components");
        AddFields(*set);
        Fill(*set, false); // ids come from SQLite
        state.ResumeTiming();
        if (!set->DoSqlUpdate())
            state.SkipWithError("DoSqlUpdate failed");
        state.PauseTiming();
        set.reset(); // freeing the rows is not part of the update
        state.ResumeTiming();
    }
}

void BarePreparedInsert(benchmark::State& state)
{
    BenchDatabase file;
    CConnect_sqlite db;
    db.OpenDataBase(file.Path().c_str());
    NDataModelDataSet set;
    AddFields(set);
    Fill(set, false);
    const auto cells = CellTexts(set);
    std::vector<std::vector<double>> numbers;
    for (int r = 1; r <= set.GetRowCount(); ++r)
        numbers.push_back(
            {set.GetAsDouble(1, r), set.GetAsDouble(4, r), set.GetAsDouble(5, r), set.GetAsDouble(6, r)});
    sqlite3* raw = nullptr;
    for (auto _ : state)
    {
        state.PauseTiming();
        db.ExecuteSQL(BenchDatabase::Schema());
        sqlite3_open(Win32::NativePath(file.Path()).c_str(), &raw);
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw,
                           "INSERT INTO components (id, comtype, comname, layer, volume, area, showid, bz) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                           -1, &s, nullptr);
        for (size_t i = 0; i < cells.size(); ++i)
        {
            sqlite3_bind_null(s, 1);
            sqlite3_bind_int64(s, 2, (long long)numbers[i][0]);
            sqlite3_bind_text(s, 3, cells[i][2].data(), (int)cells[i][2].size(), SQLITE_STATIC);
            sqlite3_bind_text(s, 4, cells[i][3].data(), (int)cells[i][3].size(), SQLITE_STATIC);
            sqlite3_bind_double(s, 5, numbers[i][1]);
            sqlite3_bind_double(s, 6, numbers[i][2]);
            sqlite3_bind_int64(s, 7, (long long)numbers[i][3]);
            sqlite3_bind_text(s, 8, cells[i][7].data(), (int)cells[i][7].size(), SQLITE_STATIC);
            if (sqlite3_step(s) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(raw);
        state.ResumeTiming();
    }
}

BENCHMARK(DataSetXmlRoundTrip)
    ->Name("XmlRoundTrip/DataSet")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BarePugixmlRoundTrip)
    ->Name("XmlRoundTrip/BarePugixml")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(DoSqlUpdateInsert)
    ->Name("SqlInsert/DoSqlUpdate")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BarePreparedInsert)
    ->Name("SqlInsert/BarePrepared")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("data-set XML save+load / bare pugixml, 20000 rows x 8 fields",
                        "XmlRoundTrip/DataSet", "XmlRoundTrip/BarePugixml");
    reporter.PrintRatio("DoSqlUpdate of 20000 inserts / one prepared INSERT in one transaction",
                        "SqlInsert/DoSqlUpdate", "SqlInsert/BarePrepared");
    benchmark::Shutdown();
    return 0;
}
