// The component-id check of a whole project in check-only mode against the bare work it
// cannot avoid, in the same run: a project of 30 floors whose drawings hold 5,000
// component entities each, and a components table of 150,000 rows (BenchProject.h).
//   Check: CRepairComId's interactive check over every floor (the floor choice made by a
//          derived class, as another module would), which reads each floor's drawing
//          into a side database, compares its entities with the table and shows the
//          result;
//   Bare:  reading the same 30 drawings one after another and the components table,
//          and nothing else.
// The two run in pairs (RatioReporter.h): printed at the end are the median of the per-pair
// time ratios, the peaks of live heap, and the most drawing databases alive at once in each;
// and, for comparison, what holding all 30 drawings at once takes.
#include "BenchProject.h"
#include "CRepairComId.h"
#include "LibraryHeaps.h"
#include "RatioReporter.h"

#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
zvbench::CBenchProject g_project;

// Every floor of the project, chosen without asking.
class CAllFloorsCheck : public CRepairComId
{
public:
    int DoUI() override
    {
        for (int f = 1; f <= g_project.Shape().floors; ++f)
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
                          g_checkFailed |= check.ErrorCount() != g_project.Shape().floors;
                      });
}

void BareReading()
{
    WithDatabaseCount(g_bareDatabases,
                      []
                      {
                          for (const CString& path : g_project.Drawings())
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
                      "check-only run over " + std::to_string(g_project.Shape().floors) +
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
    for (const CString& path : g_project.Drawings())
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
    const zvbench::ProjectShape shape;
    std::printf("making a project of %d floors x %d component entities, %d components...\n", shape.floors,
                shape.perFloor, shape.floors * shape.perFloor);
    if (!g_project.Make("repair-bench", shape))
    {
        std::fprintf(stderr, "cannot make the project\n");
        g_project.Remove();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    zvbench::PrintRatios();
    if (!zvbench::Counting())
        std::printf("drawing databases alive at once: at most %d in the check, %d in the bare reading; "
                    "all %d drawings held at once take %.1f MB\n",
                    g_checkDatabases, g_bareDatabases, shape.floors, AllDrawingsHeldMB());
    CRepairComId::ReleaseDlg();
    g_project.Remove();
    benchmark::Shutdown();
    return 0;
}
