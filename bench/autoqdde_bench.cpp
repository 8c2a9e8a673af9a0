// The automatic bill and quota assignment of a whole project against the bare work it
// cannot avoid, in the same run: a project of 30 floors with 150,000 components of five
// types (a tenth of the columns special-shaped) and a construction-method base with one
// template per type, of two or three items, and the columns' special-shaped variant.
//   Assign: CZvAutoSetQdde::SetQdde over every floor and type of the project, which reads
//           the templates' items from the base, walks each floor's components of a type,
//           tells the columns' sections apart and gives every component its items;
//   Bare:   the same item rows written into the project's two item tables through SQLite
//           itself, one prepared statement per table, in one transaction, with the rows
//           of each template read once beforehand.
// The two run in pairs (RatioReporter.h), seven of them, each from a project without items
// (the removal is not timed). Printed at the end: the median of the per-pair time ratios
// and the peaks of live heap.
#include "BenchProject.h"
#include "CZvAutoSetQdde.h"
#include "LibraryHeaps.h"
#include "RatioReporter.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "ProjectDataService/CProjectSchema.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const int kTypes[] = {201, 302, 401, 501, 601}; // those of the benchmark project, in turn
const int kYxEvery = 10;                        // every tenth column has an own-drawn section

zvbench::CBenchProject g_project;

fs::path ProjectFile()
{
    return g_project.Folder() / "project.zvdb";
}
fs::path BaseFile()
{
    return g_project.Folder() / "project.zvzf";
}

bool Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "%s: %s\n", sql.substr(0, 80).c_str(), error ? error : "");
    sqlite3_free(error);
    return false;
}

// The section of every column, in one transaction.
bool WriteSections()
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(ProjectFile().string().c_str(), &db) == SQLITE_OK && Exec(db, "BEGIN");
    sqlite3_stmt* section = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(db, "INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?,?,?)",
                            -1, &section, nullptr) == SQLITE_OK;
    const std::string vectorId = Win32::ToUtf8(CComParmsSet_ParmName::VectorID);
    const zvbench::ProjectShape& shape = g_project.Shape();
    for (int f = 1; ok && f <= shape.floors; ++f)
        for (int i = 0; ok && i < shape.perFloor; i += 5)
        {
            sqlite3_bind_int(section, 1, g_project.ComId(f, i));
            sqlite3_bind_text(section, 2, vectorId.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(section, 3, (i / 5) % kYxEvery == 0 ? 10000000 + 2 * i : 20101);
            ok = sqlite3_step(section) == SQLITE_DONE;
            sqlite3_reset(section);
        }
    sqlite3_finalize(section);
    ok = ok && Exec(db, "COMMIT");
    sqlite3_close(db);
    return ok;
}

// The base: a template per type and the columns' variant, with their items.
bool WriteBase()
{
    std::string sql = Win32::ToUtf8(CProjectSchema::GetSQL().GetString());
    int itemId = 1;
    auto items = [&](int comId, int count, const char* code)
    {
        for (int k = 1; k <= count; ++k, ++itemId)
        {
            const std::string id = std::to_string(itemId);
            const int rowType = k == 1 ? 2 : 4;
            sql += "INSERT INTO component_qdde_comid (id, comid, rowtype, sortid) VALUES (" + id + ", " +
                   std::to_string(comId) + ", " + std::to_string(rowType) + ", " + std::to_string(k) + ");";
            sql += "INSERT INTO component_qdde_info (id, itemid, name, comtype, quantity, deid, dename, "
                   "unit) VALUES (" +
                   id + ", '0" + std::to_string(k) + "', '体积', 0, 'TJ', '" + code + std::to_string(k) +
                   "', '项目名称', 'm3');";
        }
    };
    int comId = 10;
    for (int type : kTypes)
    {
        sql += "INSERT INTO components (id, comtype, comname, floorid) VALUES (" + std::to_string(comId) +
               ", " + std::to_string(type) + ", 'T', 1);";
        items(comId++, type == 201 ? 3 : 2, "0105");
        if (type == 201)
        {
            sql += "INSERT INTO components (id, comtype, comname, floorid) VALUES (" + std::to_string(comId) +
                   ", 201000, 'T', 1);";
            items(comId++, 2, "0106");
        }
    }
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(BaseFile().string().c_str(), &db) == SQLITE_OK && Exec(db, sql);
    sqlite3_close(db);
    return ok;
}

bool MakeProject()
{
    zvbench::ProjectShape shape;
    shape.firstNameWrong = false;
    return g_project.Make("autoqdde-bench", shape) && WriteSections() && WriteBase();
}

// Takes every item off the project's components, between the timed parts.
bool RemoveItems()
{
    return CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
               _T("DELETE FROM component_qdde_xmtz; DELETE FROM component_qdde_info; DELETE FROM ")
               _T("component_qdde_comid;")) != 0;
}

long long ItemRows()
{
    long long n = -1;
    sqlite3* db = nullptr;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(ProjectFile().string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT count(*) FROM component_qdde_info", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(db);
    return n;
}

// 150,000 components: 30,000 columns with three items, or two for the special-shaped,
// and 120,000 others with two.
const long long kExpectedItems = 27000LL * 3 + 3000LL * 2 + 120000LL * 2;

bool Assign()
{
    CZvAutoSetQdde assign;
    return assign.SetQdde(0) == 1;
}

// The base's template component of each type; 11 is the columns' variant.
const std::map<int, int> kTemplateOf{{201, 10}, {302, 12}, {401, 13}, {501, 14}, {601, 15}};

// The template rows of one base component, each as its item columns' values.
struct TemplateRow
{
    int rowType;
    int sortId;
    std::vector<sqlite3_value*> info; // every column of component_qdde_info after id
};

bool Bare()
{
    {
        sqlite3* db = nullptr;
        sqlite3* base = nullptr;
        bool ok =
            sqlite3_open(ProjectFile().string().c_str(), &db) == SQLITE_OK &&
            sqlite3_open_v2(BaseFile().string().c_str(), &base, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
        // The templates' rows, read once.
        std::map<int, std::vector<TemplateRow>> templates; // by base component id
        sqlite3_stmt* read = nullptr;
        ok = ok &&
             sqlite3_prepare_v2(base,
                                "SELECT c.comid, c.rowtype, c.sortid, i.* FROM component_qdde_comid c JOIN "
                                "component_qdde_info i ON i.id = c.id ORDER BY c.comid, c.sortid",
                                -1, &read, nullptr) == SQLITE_OK;
        int infoColumns = 0;
        while (ok && sqlite3_step(read) == SQLITE_ROW)
        {
            TemplateRow row{sqlite3_column_int(read, 1), sqlite3_column_int(read, 2), {}};
            infoColumns = sqlite3_column_count(read) - 4;
            for (int c = 4; c < sqlite3_column_count(read); ++c)
                row.info.push_back(sqlite3_value_dup(sqlite3_column_value(read, c)));
            templates[sqlite3_column_int(read, 0)].push_back(std::move(row));
        }
        sqlite3_finalize(read);

        std::string marks;
        for (int c = 0; c < infoColumns; ++c)
            marks += ", ?";
        sqlite3_stmt* components = nullptr;
        sqlite3_stmt* link = nullptr;
        sqlite3_stmt* info = nullptr;
        ok =
            ok && Exec(db, "BEGIN") &&
            sqlite3_prepare_v2(
                db,
                "SELECT c.id, c.comtype, p.parmvalue FROM components c LEFT JOIN comparmsset_comid p ON "
                "p.comid = c.id AND p.parmname = 'VectorID'",
                -1, &components, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "INSERT INTO component_qdde_comid (comid, rowtype, sortid) VALUES (?,?,?)",
                               -1, &link, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, ("INSERT INTO component_qdde_info VALUES (?" + marks + ")").c_str(), -1,
                               &info, nullptr) == SQLITE_OK;
        while (ok && sqlite3_step(components) == SQLITE_ROW)
        {
            const int comId = sqlite3_column_int(components, 0);
            const int type = sqlite3_column_int(components, 1);
            const bool yx = type == 201 && sqlite3_column_int(components, 2) >= 10000000;
            const int source = yx ? 11 : kTemplateOf.at(type);
            for (const TemplateRow& row : templates[source])
            {
                sqlite3_bind_int(link, 1, comId);
                sqlite3_bind_int(link, 2, row.rowType);
                sqlite3_bind_int(link, 3, row.sortId);
                ok = sqlite3_step(link) == SQLITE_DONE;
                sqlite3_reset(link);
                sqlite3_bind_int64(info, 1, sqlite3_last_insert_rowid(db));
                for (int c = 0; c < (int)row.info.size(); ++c)
                    sqlite3_bind_value(info, c + 2, row.info[c]);
                ok = ok && sqlite3_step(info) == SQLITE_DONE;
                sqlite3_reset(info);
            }
        }
        sqlite3_finalize(components);
        sqlite3_finalize(link);
        sqlite3_finalize(info);
        ok = ok && Exec(db, "COMMIT");
        for (auto& [id, rows] : templates)
            for (TemplateRow& row : rows)
                for (sqlite3_value* v : row.info)
                    sqlite3_value_free(v);
        sqlite3_close(base);
        sqlite3_close(db);
        return ok;
    }
}

bool g_removeFailed = false, g_assignFailed = false, g_bareFailed = false;

void Remove()
{
    g_removeFailed |= !RemoveItems();
}

// The assignment and the bare copy in pairs (RatioReporter.h), each from a project without
// items; then each once more, to see that both wrote every item row.
void AssignAgainstBare(benchmark::State& state)
{
    const zvbench::ProjectShape& shape = g_project.Shape();
    zvbench::RunPairs(
        state, "AutoSetQdde",
        "assignment over " + std::to_string(shape.floors) + " floors and " +
            std::to_string(shape.floors * shape.perFloor) +
            " components / bare copy of the same item rows in one transaction",
        [] { g_assignFailed |= !Assign(); }, [] { g_bareFailed |= !Bare(); }, Remove, Remove);
    if (g_removeFailed)
        state.SkipWithError("the items did not go");
    if (g_assignFailed)
        state.SkipWithError("the assignment failed");
    if (g_bareFailed)
        state.SkipWithError("the bare copy failed");
    for (auto [what, run] : {std::pair{"the assignment", &Assign}, std::pair{"the bare copy", &Bare}})
    {
        Remove();
        run();
        if (ItemRows() != kExpectedItems)
            state.SkipWithError(
                (std::string(what) + " wrote " + std::to_string(ItemRows()) + " items").c_str());
    }
}

BENCHMARK(AssignAgainstBare)
    ->Name("AutoSetQdde/AllFloors")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
} // namespace

int main(int argc, char** argv)
{
    if (!zvbench::CountSqliteHeap())
        std::printf("SQLite's own heap is not counted\n");
    benchmark::Initialize(&argc, argv);
    const zvbench::ProjectShape shape;
    std::printf("making a project of %d floors x %d components and its construction-method base...\n",
                shape.floors, shape.perFloor);
    if (!MakeProject())
    {
        std::fprintf(stderr, "cannot make the project\n");
        g_project.Remove();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    zvbench::PrintRatios();
    g_project.Remove();
    benchmark::Shutdown();
    return 0;
}
