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
// The two run in pairs (RatioReporter.h), each on drawings put back as they were made.
// Printed at the end: the median of the per-pair time ratios and the peaks of live heap.
#include "BenchProject.h"
#include "CFloorDwg_Control.h"
#include "CRepairComId.h"
#include "LibraryHeaps.h"
#include "RatioReporter.h"

#include "LogicData/ZvConfig.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/HostControl.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

bool g_restoreFailed = false, g_checkFailed = false;

void Restore()
{
    g_restoreFailed |= !g_project.RestoreDrawings();
}

void RefreshAgainstCheck(benchmark::State& state)
{
    const int wrongPerFloor = g_project.Shape().perFloor / g_project.Shape().wrongIdEvery;
    zvbench::RunPairs(
        state, "ComIdRefresh",
        "refresh of " + std::to_string(g_project.Shape().floors) + " floors / check-only run over them",
        [] { CFloorDwg_Control::Instance()->ReFreshComIDAllFloor(); },
        [&]
        {
            CAllFloorsCheck check;
            check.CheckComId();
            g_checkFailed |= check.ErrorCount() != wrongPerFloor * g_project.Shape().floors;
        },
        Restore, Restore);
    if (g_restoreFailed)
        state.SkipWithError("the drawings could not be put back");
    if (g_checkFailed)
        state.SkipWithError("the check did not find the wrong ids");
    Restore();
    CFloorDwg_Control::Instance()->ReFreshComIDAllFloor();
    CAllFloorsCheck after;
    after.CheckComId();
    if (after.ErrorCount() != 0)
        state.SkipWithError("the refresh left wrong ids");
}

BENCHMARK(RefreshAgainstCheck)
    ->Name("ComIdRefresh/AllFloors")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7)
    ->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    zvbench::CountPugixmlHeap();
    if (!zvbench::CountSqliteHeap())
        std::printf("SQLite's own heap is not counted\n");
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
    zvbench::PrintRatios();
    CRepairComId::ReleaseDlg();
    g_project.Remove();
    benchmark::Shutdown();
    return 0;
}
