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
#include "BenchProject.h"
#include "CRepairComId.h"
#include "RatioReporter.h"

#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
zvbench::CBenchProject g_project;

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
        for (int f = 1; f <= g_project.Shape().floors; ++f)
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
    if (errors != g_project.Shape().floors)
        state.SkipWithError("the check did not find the one error of each floor");
}

void BareReading(benchmark::State& state)
{
    CMemoryProbe probe("Bare");
    for (auto _ : state)
    {
        for (const CString& path : g_project.Drawings())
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
        for (const CString& path : g_project.Drawings())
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
    const zvbench::ProjectShape shape;
    std::printf("making a project of %d floors x %d component entities, %d components...\n", shape.floors,
                shape.perFloor, shape.floors * shape.perFloor);
    if (!g_project.Make("repair-bench", shape))
    {
        std::fprintf(stderr, "cannot make the project\n");
        g_project.Remove();
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("check-only run over " + std::to_string(shape.floors) +
                            " floors / bare reading of the drawings and the table",
                        "ComIdCheck/Check", "ComIdCheck/Bare");
    for (const auto& [name, mem] : g_memory)
        std::printf(
            "memory %-8s peak %.1f MB above the start, at most %d drawing database(s) alive at once\n",
            name.c_str(), mem.peakAboveStartKb / 1024.0, mem.peakDatabases);
    CRepairComId::ReleaseDlg();
    g_project.Remove();
    benchmark::Shutdown();
    return 0;
}
