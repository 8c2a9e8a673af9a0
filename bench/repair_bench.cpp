// The component-id check of a whole project in check-only mode against the bare work it
// cannot avoid, in the same run: a project of 30 floors whose drawings hold 5,000
// component entities each, and a components table of 150,000 rows.
//   Check: CRepairComId's interactive check over every floor (the floor choice made by a
//          derived class, as another module would), which reads each floor's drawing
//          into a side database, compares its entities with the table and shows the
//          result;
//   Bare:  reading the same 30 drawings one after another and the components table,
//          and nothing else.
// The two run in pairs (RatioReporter.h): printed at the end are the median of the per-pair
// time ratios, the peaks of live heap, and the most drawing databases alive at once in each;
// and, for comparison, what holding all 30 drawings at once takes.
#include "CRepairComId.h"
#include "LibraryHeaps.h"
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

// The most drawing databases alive at once during each kind of run.
int g_checkDatabases = 0, g_bareDatabases = 0;

// Runs the work and keeps the most databases it had alive at once above those before it.
template <class F> void WithDatabaseCount(int& most, F&& work)
{
    const int before = ArxHost::LiveDatabases();
    ArxHost::ResetPeakLiveDatabases();
    work();
    most = std::max(most, ArxHost::PeakLiveDatabases() - before);
}

bool g_checkFailed = false, g_bareFailed = false;

void Check()
{
    WithDatabaseCount(g_checkDatabases,
                      []
                      {
                          CAllFloorsCheck check;
                          check.CheckComId();
                          g_checkFailed |= check.ErrorCount() != kFloors;
                      });
}

void BareReading()
{
    WithDatabaseCount(g_bareDatabases,
                      []
                      {
                          for (const CString& path : g_project.drawings)
                          {
                              AcDbDatabase db(false, true);
                              g_bareFailed |= db.readDwgFile(path, _SH_DENYNO) != Acad::eOk;
                              benchmark::DoNotOptimize(db.approxNumObjects());
                          }
                          std::unique_ptr<CProject_ComponentsTable> components(
                              CAccessProject_ComponentsTable().GetDataSet());
                          benchmark::DoNotOptimize(components->GetRowCount());
                      });
}

void CheckAgainstBare(benchmark::State& state)
{
    zvbench::RunPairs(state, "ComIdCheck",
                      "check-only run over " + std::to_string(kFloors) +
                          " floors / bare reading of the drawings and the table",
                      Check, BareReading);
    if (g_checkFailed)
        state.SkipWithError("the check did not find the one error of each floor");
    if (g_bareFailed)
        state.SkipWithError("a drawing did not read");
}

BENCHMARK(CheckAgainstBare)
    ->Name("ComIdCheck")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7)
    ->UseManualTime();

// For comparison only: what holding every drawing at once costs.
double AllDrawingsHeldMB()
{
    zvbench::CHeapPass pass;
    std::vector<std::unique_ptr<AcDbDatabase>> held;
    for (const CString& path : g_project.drawings)
    {
        held.push_back(std::make_unique<AcDbDatabase>(false, true));
        held.back()->readDwgFile(path, _SH_DENYNO);
    }
    return pass.PeakMB();
}
} // namespace

int main(int argc, char** argv)
{
    zvbench::CountPugixmlHeap();
    if (!zvbench::CountSqliteHeap())
        std::printf("SQLite's own heap is not counted\n");
    benchmark::Initialize(&argc, argv);
    std::printf("making a project of %d floors x %d component entities, %d components...\n", kFloors,
                kPerFloor, kFloors * kPerFloor);
    if (!MakeProject())
    {
        std::fprintf(stderr, "cannot make the project\n");
        RemoveProject();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    zvbench::PrintRatios();
    if (!zvbench::Counting())
        std::printf("drawing databases alive at once: at most %d in the check, %d in the bare reading; "
                    "all %d drawings held at once take %.1f MB\n",
                    g_checkDatabases, g_bareDatabases, kFloors, AllDrawingsHeldMB());
    RemoveProject();
    benchmark::Shutdown();
    return 0;
}
