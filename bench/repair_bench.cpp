// The component-id check of a whole project in check-only mode against the bare work it
// cannot avoid, in the same run: a project of 30 floors whose drawings hold 5,000
// component entities each, and a components table of 150,000 rows.
//   Check: CRepairComId's interactive check over every floor (the floor choice made by a
//          derived class, as another module would), which reads each floor's drawing
//          into a side database, compares its entities with the table and shows the
//          result;
//   Bare:  reading the same 30 drawings one after another and the components table,
//          and nothing else.
// Printed at the end: the time ratio of the medians, and for each run the peak resident
// memory above what the process held before it and the most drawing databases alive at
// once. A third run holds all 30 drawings at once, for comparison.
#include "CRepairComId.h"
#include "RatioReporter.h"

#include "ObjectARX/Host.h"
#include "ObjectARX/HostControl.h"
#include "CustomEntities/CZvAcEntity.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const int kFloors = 30;
const int kPerFloor = 5000;
const int kFirstComId = 102;

// The component types of the entities, each drawn with its class.
struct Kind
{
    int comType;
    const wchar_t* prefix;
};
const Kind kKinds[] = {{201, L"KZ"}, {302, L"KL"}, {401, L"Q"}, {501, L"B"}, {601, L"M"}};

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

int ComId(int floor, int i)
{
    return kFirstComId + (floor - 1) * kPerFloor + i;
}
const Kind& KindOf(int i)
{
    return kKinds[i % 5];
}
std::wstring NameOf(int floor, int i)
{
    return KindOf(i).prefix + std::to_wstring(floor * 100000 + i);
}

// The components table in one transaction, through SQLite itself.
bool WriteComponents(const fs::path& database)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(database.string().c_str(), &db) != SQLITE_OK)
        return false;
    sqlite3_stmt* s = nullptr;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(
                  db, "INSERT INTO components (id, comtype, comname, floorid, showid) VALUES (?,?,?,?,?)", -1,
                  &s, nullptr) == SQLITE_OK;
    for (int f = 1; ok && f <= kFloors; ++f)
        for (int i = 0; ok && i < kPerFloor; ++i)
        {
            const std::string name = Win32::ToUtf8(NameOf(f, i));
            sqlite3_bind_int(s, 1, ComId(f, i));
            sqlite3_bind_int(s, 2, KindOf(i).comType);
            sqlite3_bind_text(s, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 4, f);
            sqlite3_bind_int(s, 5, i);
            ok = sqlite3_step(s) == SQLITE_DONE;
            sqlite3_reset(s);
        }
    sqlite3_finalize(s);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One floor's drawing: an entity for each of its components, the first of them with a
// name its row does not have, so that every floor has one error to list.
bool WriteDrawing(const fs::path& file, int floor)
{
    AcDbDatabase db(true, true);
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return false;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    if (es != Acad::eOk)
        return false;
    for (int i = 0; i < kPerFloor; ++i)
    {
        const Kind& kind = KindOf(i);
        const CString name = i == 0 ? CString(_T("错名")) : CString(NameOf(floor, i).c_str());
        CZvAcEntity* ent = kind.comType / 100 == 3   ? new CZvAcLiang(kind.comType, name)
                           : kind.comType / 100 == 6 ? new CZvAcDwhEnt(kind.comType, name)
                                                     : new CZvAcEntity(kind.comType, name);
        ent->SetComId(ComId(floor, i));
        if (model->appendAcDbEntity(ent) != Acad::eOk)
        {
            delete ent;
            model->close();
            return false;
        }
        ent->close();
    }
    model->close();
    return db.saveAs(Text(file), false, AcDb::kDHL_CURRENT) == Acad::eOk;
}

struct Project
{
    fs::path app;
    fs::path folder;
    HINSTANCE module = nullptr;
    std::vector<CString> drawings; // the floor drawings' paths, as the module builds them
} g_project;

bool MakeProject()
{
    g_project.app = MakeTempFolder("repair-bench-app");
    g_project.folder = MakeTempFolder("repair-bench-project");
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
    if (!CProjectFolder::CreateProject(folder, _T("检测基准工程")) || !CProjectFolder::OpenProject(folder))
        return false;
    for (int f = 1; f <= kFloors; ++f)
    {
        int floorId = f;
        const std::wstring dwg = std::to_wstring(f) + L"F.dwg";
        if (!CAccessProject_FloorTable().AddFloor(floorId, (std::to_wstring(f) + L"层").c_str(), dwg.c_str(),
                                                  f) ||
            !WriteDrawing(g_project.folder / Win32::NativePath(dwg), f))
            return false;
        g_project.drawings.push_back(CConnectManager::Instance()->GetFileDir(0) + _T("\\") + dwg.c_str());
    }
    return WriteComponents(g_project.folder / Win32::NativePath(CProjectFolder::DataBaseFileName));
}

void RemoveProject()
{
    CRepairComId::ReleaseDlg();
    CProjectFolder::CloseProject();
    if (g_project.module)
        ArxHost::UnloadApplication(g_project.module);
    ArxHost::Stop();
    std::error_code ec;
    fs::remove_all(g_project.folder, ec);
    fs::remove_all(g_project.app, ec);
}

// The resident-memory high-water mark of the process, in kB; clearing it makes it the
// resident size of the moment (Linux: /proc/self/clear_refs).
long ReadKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}
void ClearPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Memory
{
    long peakAboveStartKb = 0;
    int peakDatabases = 0;
};
std::map<std::string, Memory> g_memory;

// Around a benchmark's loop: the peak memory above the start and the most databases alive.
class CMemoryProbe
{
public:
    explicit CMemoryProbe(std::string name) : m_name(std::move(name))
    {
        // What earlier runs freed goes back to the system first, so that it is not counted
        // as this run's start, nor reused unseen.
        malloc_trim(0);
        ClearPeak();
        m_startKb = ReadKb("VmRSS");
        m_databases = ArxHost::LiveDatabases();
        ArxHost::ResetPeakLiveDatabases();
    }
    ~CMemoryProbe()
    {
        Memory& m = g_memory[m_name];
        m.peakAboveStartKb = std::max(m.peakAboveStartKb, ReadKb("VmHWM") - m_startKb);
        m.peakDatabases = std::max(m.peakDatabases, ArxHost::PeakLiveDatabases() - m_databases);
    }

private:
    std::string m_name;
    long m_startKb = 0;
    int m_databases = 0;
};

// Every floor of the project, chosen without asking.
class CAllFloorsCheck : public CRepairComId
{
public:
    int DoUI() override
    {
        for (int f = 1; f <= kFloors; ++f)
            m_aFloorId.append(f);
        return 1;
    }
    int ErrorCount() const { return (int)m_arrError.GetSize(); }
};

void CheckAllFloors(benchmark::State& state)
{
    CMemoryProbe probe("Check");
    int errors = 0;
    for (auto _ : state)
    {
        CAllFloorsCheck check;
        check.CheckComId();
        errors = check.ErrorCount();
    }
    if (errors != kFloors)
        state.SkipWithError("the check did not find the one error of each floor");
}

void BareReading(benchmark::State& state)
{
    CMemoryProbe probe("Bare");
    for (auto _ : state)
    {
        for (const CString& path : g_project.drawings)
        {
            AcDbDatabase db(false, true);
            if (db.readDwgFile(path, _SH_DENYNO) != Acad::eOk)
                state.SkipWithError("a drawing did not read");
            benchmark::DoNotOptimize(db.approxNumObjects());
        }
        std::unique_ptr<CProject_ComponentsTable> components(CAccessProject_ComponentsTable().GetDataSet());
        benchmark::DoNotOptimize(components->GetRowCount());
    }
}

// For comparison only: what holding every drawing at once costs.
void AllDrawingsHeld(benchmark::State& state)
{
    CMemoryProbe probe("AllHeld");
    for (auto _ : state)
    {
        std::vector<std::unique_ptr<AcDbDatabase>> held;
        for (const CString& path : g_project.drawings)
        {
            held.push_back(std::make_unique<AcDbDatabase>(false, true));
            held.back()->readDwgFile(path, _SH_DENYNO);
        }
        benchmark::DoNotOptimize(held.size());
    }
}

BENCHMARK(CheckAllFloors)
    ->Name("ComIdCheck/Check")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BareReading)
    ->Name("ComIdCheck/Bare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(AllDrawingsHeld)
    ->Name("ComIdCheck/AllHeld")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("making a project of %d floors x %d component entities, %d components...\n", kFloors,
                kPerFloor, kFloors * kPerFloor);
    if (!MakeProject())
    {
        std::fprintf(stderr, "cannot make the project\n");
        RemoveProject();
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("check-only run over " + std::to_string(kFloors) +
                            " floors / bare reading of the drawings and the table",
                        "ComIdCheck/Check", "ComIdCheck/Bare");
    for (const auto& [name, mem] : g_memory)
        std::printf(
            "memory %-8s peak %.1f MB above the start, at most %d drawing database(s) alive at once\n",
            name.c_str(), mem.peakAboveStartKb / 1024.0, mem.peakDatabases);
    RemoveProject();
    benchmark::Shutdown();
    return 0;
}
