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
// Before each run the project's items are removed (not timed). Printed at the end: the
// time ratio of the medians.
#include "CZvAutoSetQdde.h"
#include "RatioReporter.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "ObjectARX/Host.h"
#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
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
const int kFloors = 30;
const int kPerFloor = 5000;
const int kFirstComId = 102;
const int kTypes[] = {201, 302, 401, 501, 601};
const int kYxEvery = 10; // every tenth column has an own-drawn section

fs::path MakeTempFolder(const char* prefix)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? fs::path(buf.data()) : fs::path();
}

CString Text(const fs::path& p)
{
    return CString(Win32::FromNative(p.string()).c_str());
}

struct Project
{
    fs::path app;
    fs::path folder;
    HINSTANCE module = nullptr;
} g_project;

fs::path ProjectFile()
{
    return g_project.folder / "project.zvdb";
}
fs::path BaseFile()
{
    return g_project.folder / "project.zvzf";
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

// The components, and the section of every column, in one transaction.
bool WriteComponents()
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(ProjectFile().string().c_str(), &db) == SQLITE_OK && Exec(db, "BEGIN");
    sqlite3_stmt* component = nullptr;
    sqlite3_stmt* section = nullptr;
    ok = ok &&
         sqlite3_prepare_v2(
             db, "INSERT INTO components (id, comtype, comname, floorid, showid) VALUES (?,?,?,?,?)", -1,
             &component, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?,?,?)",
                            -1, &section, nullptr) == SQLITE_OK;
    const std::string vectorId = Win32::ToUtf8(CComParmsSet_ParmName::VectorID);
    for (int f = 1; ok && f <= kFloors; ++f)
        for (int i = 0; ok && i < kPerFloor; ++i)
        {
            const int comId = kFirstComId + (f - 1) * kPerFloor + i;
            const int type = kTypes[i % 5];
            const std::string name = "C" + std::to_string(comId);
            sqlite3_bind_int(component, 1, comId);
            sqlite3_bind_int(component, 2, type);
            sqlite3_bind_text(component, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(component, 4, f);
            sqlite3_bind_int(component, 5, i);
            ok = sqlite3_step(component) == SQLITE_DONE;
            sqlite3_reset(component);
            if (ok && type == 201)
            {
                sqlite3_bind_int(section, 1, comId);
                sqlite3_bind_text(section, 2, vectorId.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(section, 3, (i / 5) % kYxEvery == 0 ? 10000000 + 2 * i : 20101);
                ok = sqlite3_step(section) == SQLITE_DONE;
                sqlite3_reset(section);
            }
        }
    sqlite3_finalize(component);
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
    g_project.app = MakeTempFolder("autoqdde-bench-app");
    g_project.folder = MakeTempFolder("autoqdde-bench-project");
    if (g_project.app.empty() || g_project.folder.empty())
        return false;
    fs::create_directories(g_project.app / "SysData");
    fs::create_directories(g_project.app / "Log");
    ArxHost::Options options;
    options.applicationFolder = Win32::FromNative(g_project.app.string());
    ArxHost::Start(options);
    std::error_code ec;
    const fs::path module = fs::read_symlink("/proc/self/exe", ec).parent_path() / "libSLUIControl.so";
    std::wstring error;
    g_project.module = ArxHost::LoadApplication(Win32::FromNative(module.string()), &error);
    if (!g_project.module)
    {
        std::fprintf(stderr, "cannot load %s: %s\n", module.c_str(), Win32::ToUtf8(error).c_str());
        return false;
    }
    const CString folder = Text(g_project.folder);
    if (!CProjectFolder::CreateProject(folder, _T("套用基准工程")))
        return false;
    if (!WriteComponents() || !WriteBase() || !CProjectFolder::OpenProject(folder))
        return false;
    for (int f = 1; f <= kFloors; ++f)
    {
        int floorId = f;
        if (!CAccessProject_FloorTable().AddFloor(floorId, (std::to_wstring(f) + L"层").c_str(),
                                                  (std::to_wstring(f) + L"F.dwg").c_str(), f))
            return false;
    }
    return true;
}

void RemoveProject()
{
    CProjectFolder::CloseProject();
    if (g_project.module)
        ArxHost::UnloadApplication(g_project.module);
    ArxHost::Stop();
    std::error_code ec;
    fs::remove_all(g_project.folder, ec);
    fs::remove_all(g_project.app, ec);
}

// Takes every item off the project's components, outside the timed part.
void RemoveItems(benchmark::State& state)
{
    state.PauseTiming();
    if (!CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
            _T("DELETE FROM component_qdde_xmtz; DELETE FROM component_qdde_info; DELETE FROM ")
            _T("component_qdde_comid;")))
        state.SkipWithError("the items did not go");
    state.ResumeTiming();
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

void Assign(benchmark::State& state)
{
    for (auto _ : state)
    {
        RemoveItems(state);
        CZvAutoSetQdde assign;
        if (!assign.SetQdde(0))
            state.SkipWithError("the assignment failed");
    }
    if (ItemRows() != kExpectedItems)
        state.SkipWithError(("the assignment wrote " + std::to_string(ItemRows()) + " items").c_str());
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

void Bare(benchmark::State& state)
{
    for (auto _ : state)
    {
        RemoveItems(state);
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
        if (!ok)
            state.SkipWithError("the bare copy failed");
    }
    if (ItemRows() != kExpectedItems)
        state.SkipWithError(("the bare copy wrote " + std::to_string(ItemRows()) + " items").c_str());
}

BENCHMARK(Assign)
    ->Name("AutoSetQdde/Assign")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(Bare)
    ->Name("AutoSetQdde/Bare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("making a project of %d floors x %d components and its construction-method base...\n",
                kFloors, kPerFloor);
    if (!MakeProject())
    {
        std::fprintf(stderr, "cannot make the project\n");
        RemoveProject();
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("assignment over " + std::to_string(kFloors) + " floors and " +
                            std::to_string(kFloors * kPerFloor) +
                            " components / bare copy of the same item rows in one transaction",
                        "AutoSetQdde/Assign", "AutoSetQdde/Bare");
    RemoveProject();
    benchmark::Shutdown();
    return 0;
}
