// The component-id refresh of every floor against the check-only pass over the same
// project, in the same run: 30 floors whose drawings hold 5,000 component entities each,
// a components table of 150,000 rows, and one entity in ten that carries the id of no
// component.
//   Refresh: CFloorDwg_Control's batch over every floor in multi-document mode, with the
//            redraw on: each floor's drawing opened as a document, its entities bound
//            again by name, and the drawing saved as the batch closes it at the end;
//   Check:   CRepairComId's interactive check over every floor (the floor choice made by
//            a derived class, as another module would), which reads each floor's drawing
//            into a side database, compares its entities with the table and shows them.
// The two run in turns, a check and then a refresh, on drawings put back as they were
// made before each pair. Printed at the end: the median of the per-pair time ratios.
#include "BenchProject.h"
#include "CFloorDwg_Control.h"
#include "CRepairComId.h"
#include "RatioReporter.h"

#include "LogicData/ZvConfig.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/HostControl.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace
{
zvbench::CBenchProject g_project;
PairedTimes g_times;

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

// The manager in multi-document mode, working in application context, with the
// all-floors drawing open as the application keeps it.
bool PrepareHost()
{
    const CString config = ZvConfig::GetConfigPath();
    ::WritePrivateProfileStringW(L"Debug", L"bOpenForMDI", L"1", config);
    CFloorDwg_Control::Release();
    CFloorDwg_Control* floors = CFloorDwg_Control::Instance();
    ArxHost::SetApplicationContext(true);
    const CString allFloor = CConnectManager::Instance()->GetFileDir(0) + _T("\\AllFloor.Dwg");
    AcDbDatabase db(true, true);
    if (db.saveAs(allFloor, false) != Acad::eOk || !ArxHost::UserOpenDocument(allFloor.GetString()))
        return false;
    CFloorDwg_Control::CUpdataInfo info;
    for (int f = 1; f <= g_project.Shape().floors; ++f)
    {
        info.m_arrFloorId.Add((UINT)f);
        info.m_arrFloorInfo.Add(CFloorDwg_Control::CUpdataFloorInfo());
    }
    info.m_bUpdateFromDb = 1;
    floors->SetUpdataAllFloorInfo(info);
    return true;
}

double Milliseconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

void RefreshAgainstCheck(benchmark::State& state)
{
    const int wrongPerFloor = g_project.Shape().perFloor / g_project.Shape().wrongIdEvery;
    for (auto _ : state)
    {
        if (!g_project.RestoreDrawings())
            state.SkipWithError("the drawings could not be put back");

        auto start = std::chrono::steady_clock::now();
        CAllFloorsCheck check;
        check.CheckComId();
        const double checkMs = Milliseconds(start);
        if (check.ErrorCount() != wrongPerFloor * g_project.Shape().floors)
            state.SkipWithError("the check did not find the wrong ids");

        start = std::chrono::steady_clock::now();
        CFloorDwg_Control::Instance()->ReFreshComIDAllFloor();
        const double refreshMs = Milliseconds(start);

        g_times.Add(refreshMs, checkMs);
        state.SetIterationTime(refreshMs / 1000.0);
        state.counters["check_ms"] = checkMs;
        state.counters["ratio"] = refreshMs / checkMs;
    }
    CAllFloorsCheck after;
    after.CheckComId();
    if (after.ErrorCount() != 0)
        state.SkipWithError("the refresh left wrong ids");
}

BENCHMARK(RefreshAgainstCheck)
    ->Name("ComIdRefresh/AllFloors")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    zvbench::ProjectShape shape;
    shape.firstNameWrong = false;
    shape.wrongIdEvery = 10;
    std::printf("making a project of %d floors x %d component entities, one in %d with a wrong id...\n",
                shape.floors, shape.perFloor, shape.wrongIdEvery);
    if (!g_project.Make("refresh-bench", shape) || !PrepareHost())
    {
        std::fprintf(stderr, "cannot make the project\n");
        CRepairComId::ReleaseDlg();
        g_project.Remove();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    g_times.PrintRatio("refresh of " + std::to_string(shape.floors) + " floors / check-only run over them");
    CRepairComId::ReleaseDlg();
    g_project.Remove();
    benchmark::Shutdown();
    return 0;
}
