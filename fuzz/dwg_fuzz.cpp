// The drawing-file reader on any bytes: it reads them or refuses them. The last four bytes are
// replaced by the checksum of those before them, so that the fuzzer reaches the records
// behind it (the checksum's own check is a plain comparison). What it reads takes
// a new entity and saves back into a file that it reads again; a crash, a hang, undefined
// behaviour, memory out of proportion or a drawing that cannot be read back is a fault.
#include "FuzzTarget.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/HostControl.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// A folder of the process for the files of the runs, removed at its exit.
const fs::path& WorkFolder()
{
    static const fs::path dir = []
    {
        // In memory where the machine has it: every run's write flushes to disk.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "dwg-fuzz-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data()))
            std::abort();
        std::atexit(
            []
            {
                std::error_code ec;
                fs::remove_all(WorkFolder(), ec);
            });
        return fs::path(buf.data());
    }();
    return dir;
}

std::wstring Text(const fs::path& p)
{
    return Win32::FromNative(p.string());
}

void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// Model space of the drawing, open for write; null when the drawing has none.
AcDbBlockTableRecord* ModelSpace(AcDbDatabase& db)
{
    AcDbBlockTable* blocks = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    AcDbBlockTableRecord* model = nullptr;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    blocks->close();
    return es == Acad::eOk ? model : nullptr;
}

// A new entity in model space (or beside it when the drawing has none): it gets a handle
// of its own, or is refused.
void AppendEntity(AcDbDatabase& db)
{
    auto* ent = new CZvAcEntity(201, L"KZ-new");
    ent->SetComId(1000);
    Acad::ErrorStatus es;
    AcDbObjectId id;
    if (AcDbBlockTableRecord* model = ModelSpace(db))
    {
        es = model->appendAcDbEntity(id, ent);
        model->close();
    }
    else
        es = db.addAcDbObject(id, ent);
    if (es != Acad::eOk)
    {
        delete ent;
        return;
    }
    if (id.handle().isNull())
        Fail("a new entity got the null handle");
    ent->close();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path in = WorkFolder() / "in.dwg", out = WorkFolder() / "out.dwg";
    {
        std::string bytes(reinterpret_cast<const char*>(data), size);
        if (size >= 4)
        {
            Win32::ByteWriter crc;
            crc.U32(Win32::Crc32(data, size - 4));
            bytes.replace(size - 4, 4, crc.Bytes());
        }
        std::ofstream file(in, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), (std::streamsize)bytes.size());
    }
    ArxHost::ClearDwgReads();
    AcDbDatabase db(false, true);
    if (db.readDwgFile(Text(in).c_str(), _SH_DENYNO) != Acad::eOk)
        return 0;
    AppendEntity(db);
    AppendEntity(db);
    if (db.saveAs(Text(out).c_str(), false, AcDb::kDHL_CURRENT) != Acad::eOk)
        Fail("a drawing that was read does not save");
    AcDbDatabase again(false, true);
    if (again.readDwgFile(Text(out).c_str(), _SH_DENYNO) != Acad::eOk)
        Fail("a drawing that was read saved into a file that does not read");
    ArxHost::ClearDwgReads();
    return 0;
}

namespace
{
// A drawing as the module's floors hold them: layers, component entities of each class.
std::string FloorDrawing(const fs::path& file, bool paperSpace)
{
    AcDbDatabase db(true, true);
    {
        AcDbLayerTable* layers = nullptr;
        db.getLayerTable(layers, AcDb::kForWrite);
        for (const wchar_t* name : {L"KZ", L"LIANG", CZvAcLiangZZ::LIANGZZ_NAME})
        {
            auto* rec = new AcDbLayerTableRecord;
            rec->setName(name);
            rec->setColorIndex(3);
            if (layers->add(rec) != Acad::eOk)
                delete rec;
            else
                rec->close();
        }
        layers->close();
    }
    AcDbBlockTableRecord* model = ModelSpace(db);
    auto append = [&](CZvAcEntity* ent, int comId, const wchar_t* layer)
    {
        ent->SetComId(comId);
        ent->setLayer(layer);
        if (model->appendAcDbEntity(ent) == Acad::eOk)
            ent->close();
        else
            delete ent;
    };
    auto* column = new CZvAcEntity(201, L"KZ1");
    column->SetBasePoint(AcGePoint3d(1.5, -2.25, 3));
    append(column, 501, L"KZ");
    auto* beam = new CZvAcLiang(302, L"KL1(2)");
    beam->SetAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    beam->SetSection(300, 600);
    beam->SetLeftWidth(100);
    append(beam, 502, L"LIANG");
    auto* support = new CZvAcLiangZZ(302, L"KL1(2) 支座");
    support->SetWidth(400);
    append(support, 502, CZvAcLiangZZ::LIANGZZ_NAME);
    auto* door = new CZvAcDoor(601, L"M1021");
    door->SetSize(1000, 2100);
    door->SetDwhType(1);
    door->SetHostComId(504);
    append(door, 503, L"0");
    auto* slab = new CZvAcPole(501, L"B1");
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    for (auto [x, y, b] : {std::tuple{0.0, 0.0, 0.0}, {4000.0, 0.0, 0.5}, {4000.0, 3000.0, 0.0}})
    {
        pts.append(AcGePoint3d(x, y, 0));
        bulges.append(b);
    }
    slab->SetOutline(pts, bulges);
    append(slab, 504, L"0");
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    if (model->appendAcDbEntity(line) == Acad::eOk)
        line->close();
    else
        delete line;
    model->close();
    if (paperSpace)
        db.setTilemode(false);
    if (db.saveAs(Text(file).c_str(), false, AcDb::kDHL_CURRENT) != Acad::eOk)
        throw std::runtime_error("cannot save the seed drawing");
    std::ifstream bytes(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(bytes), {});
}
// The same drawing with the symbol tables a drawing makes when asked for: linetypes, text
// and dimension styles, the viewport table with its active viewport and a named view.
std::string FloorDrawingWithViews(const fs::path& file)
{
    AcDbDatabase db(false, true);
    FloorDrawing(file, false);
    if (db.readDwgFile(Text(file).c_str()) != Acad::eOk)
        throw std::runtime_error("cannot read the seed drawing");
    AcDbLinetypeTable* linetypes = nullptr;
    AcDbTextStyleTable* textStyles = nullptr;
    AcDbDimStyleTable* dimStyles = nullptr;
    AcDbViewportTable* vports = nullptr;
    AcDbViewTable* views = nullptr;
    if (db.getLinetypeTable(linetypes, AcDb::kForRead) != Acad::eOk ||
        db.getTextStyleTable(textStyles, AcDb::kForRead) != Acad::eOk ||
        db.getDimStyleTable(dimStyles, AcDb::kForRead) != Acad::eOk ||
        db.getViewportTable(vports, AcDb::kForRead) != Acad::eOk ||
        db.getViewTable(views, AcDb::kForWrite) != Acad::eOk)
        throw std::runtime_error("cannot make the seed drawing's tables");
    linetypes->close();
    textStyles->close();
    dimStyles->close();
    AcDbViewportTableRecord* active = nullptr;
    if (vports->getAt(L"*Active", active, AcDb::kForWrite) == Acad::eOk)
    {
        active->setViewTwist(0.5);
        active->setCenterPoint(AcGePoint2d(3000, 1500));
        active->close();
    }
    vports->close();
    auto* view = new AcDbViewTableRecord;
    view->setName(L"平面");
    view->setUcs(AcGePoint3d(), AcGeVector3d(-1, 0, 0), AcGeVector3d(0, 1, 0));
    if (views->add(view) == Acad::eOk)
        view->close();
    else
        delete view;
    views->close();
    if (db.saveAs(Text(file).c_str(), false, AcDb::kDHL_CURRENT) != Acad::eOk)
        throw std::runtime_error("cannot save the seed drawing");
    std::ifstream bytes(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(bytes), {});
}
} // namespace

void zvfuzz::WriteSeeds(const fs::path& dir)
{
    const fs::path file = WorkFolder() / "seed.dwg";
    SaveSeed(dir, "floor.dwg", FloorDrawing(file, false));
    SaveSeed(dir, "floor_paper_space.dwg", FloorDrawing(file, true));
    SaveSeed(dir, "floor_views.dwg", FloorDrawingWithViews(file));
    {
        AcDbDatabase empty(true, true);
        if (empty.saveAs(Text(file).c_str(), false, AcDb::kDHL_CURRENT) != Acad::eOk)
            throw std::runtime_error("cannot save the seed drawing");
        std::ifstream bytes(file, std::ios::binary);
        SaveSeed(dir, "empty.dwg", std::string(std::istreambuf_iterator<char>(bytes), {}));
    }
}
