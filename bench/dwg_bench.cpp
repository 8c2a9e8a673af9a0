// Reading a floor's drawing file of 5,000 component entities against the bare work it cannot
// avoid, in pairs (RatioReporter.h):
//   Read: readDwgFile into a new database (made, and the previous one deleted, untimed);
//   Bare: reading the file's bytes whole and their CRC-32, which the reader checks.
#include "RatioReporter.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"
#include "Win32/ZvFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const int kEntities = 5000;
const int kWarmUps = 16;

// A floor's drawing as the module draws it: columns, beams, walls, slabs and openings, each
// with its component id and name.
bool WriteDrawing(const fs::path& file)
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
    for (int i = 0; i < kEntities; ++i)
    {
        const int comType[] = {201, 302, 401, 501, 601};
        const int type = comType[i % 5];
        const CString name = CString(L"KZ") + CString(std::to_wstring(100000 + i).c_str());
        CZvAcEntity* ent = type / 100 == 3   ? new CZvAcLiang(type, name)
                           : type / 100 == 6 ? new CZvAcDwhEnt(type, name)
                                             : new CZvAcEntity(type, name);
        ent->SetComId(102 + i);
        if (model->appendAcDbEntity(ent) != Acad::eOk)
        {
            delete ent;
            model->close();
            return false;
        }
        ent->close();
    }
    model->close();
    return db.saveAs(Win32::FromNative(file.string()).c_str(), false, AcDb::kDHL_CURRENT) == Acad::eOk;
}

fs::path g_folder, g_file;
std::wstring g_path;
std::unique_ptr<AcDbDatabase> g_db;
bool g_failed = false;

void ReadBytes()
{
    std::string bytes;
    g_failed |= !Win32::ReadWholeFile(g_file.string(), bytes);
    benchmark::DoNotOptimize(Win32::Crc32(bytes.data(), bytes.size()));
}

void ReadDrawing()
{
    g_failed |= g_db->readDwgFile(g_path.c_str(), _SH_DENYNO) != Acad::eOk;
}

void ReadAgainstBytes(benchmark::State& state)
{
    // A process's first reads take their memory from the system page by page, until the heap
    // holds what a drawing needs: both sides are run a few times, untimed, first.
    for (int i = 0; i < kWarmUps; ++i)
    {
        g_db = std::make_unique<AcDbDatabase>(false, true);
        ReadDrawing();
        g_db.reset();
        ReadBytes();
    }
    zvbench::RunPairs(
        state, "DwgRead",
        "reading a drawing of " + std::to_string(kEntities) +
            " component entities / its bytes and their CRC-32",
        ReadDrawing, ReadBytes, [] { g_db = std::make_unique<AcDbDatabase>(false, true); },
        [] { g_db.reset(); });
    g_db.reset();
    if (g_failed)
        state.SkipWithError("the drawing did not read");
}

// A pair takes about 1 ms: 201 of them keep the median steady on a loaded machine.
BENCHMARK(ReadAgainstBytes)->Name("DwgRead")->Unit(benchmark::kMillisecond)->Iterations(201)->UseManualTime();
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::string pattern = (fs::temp_directory_path() / "dwg-bench-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return 1;
    g_folder = buf.data();
    g_file = g_folder / "1F.dwg";
    g_path = Win32::FromNative(g_file.string());
    int status = 0;
    if (WriteDrawing(g_file))
    {
        std::printf("a drawing of %d component entities, %ju bytes\n", kEntities,
                    (std::uintmax_t)fs::file_size(g_file));
        benchmark::RunSpecifiedBenchmarks();
        zvbench::PrintRatios();
    }
    else
    {
        std::fprintf(stderr, "cannot write the drawing\n");
        status = 1;
    }
    std::error_code ec;
    fs::remove_all(g_folder, ec);
    benchmark::Shutdown();
    return status;
}
