/*
 * Builds and tears down, on disk, the project that the benchmarks run on. Make creates the
 * temporary folders, starts the host and loads the module before it uses the project classes, then
 * writes one drawing per floor with a spare copy of each, and last the layer and component tables.
 * The drawings and the components table are written separately and agree because both take type,
 * name and id from KindOf, NameOf and ComId. RestoreDrawings brings the spare copies back between
 * runs, and Remove undoes Make in reverse.
 */
#include "BenchProject.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CAccessProject_LayerInfoTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <sqlite3.h>

#include <cstdio>
#include <unistd.h>

namespace fs = std::filesystem;

namespace zvbench
{
namespace
{
// The component types of the entities, each drawn with its class on its layer.
struct Kind
{
    int comType;
    const wchar_t* prefix;
    const wchar_t* layer;
};
// The order fixes which type an index gets, and the 5 in KindOf is this table's length: a new row
// needs both changed.
const Kind kKinds[] = {
    {201, L"KZ", L"柱"}, {302, L"KL", L"梁"}, {401, L"Q", L"墙"}, {501, L"B", L"板"}, {601, L"M", L"门"}};

const Kind& KindOf(int i)
{
    return kKinds[i % 5];
}
// Floor 2's component 7 is of kind 7 % 5 = 2, so it is named Q200007. Names stay distinct between
// floors while perFloor is at most 100000.
std::wstring NameOf(int floor, int i)
{
    return KindOf(i).prefix + std::to_wstring(floor * 100000 + i);
}

fs::path MakeTempFolder(const std::string& prefix)
{
    // mkdtemp writes the folder's final name over the X's, so it needs a writable, null-terminated
    // buffer. An empty path reports failure; Make tests for it and Remove skips it.
    std::string pattern = (fs::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? fs::path(buf.data()) : fs::path();
}

CString Text(const fs::path& p)
{
    return CString(Win32::FromNative(p.string()).c_str());
}

} // namespace

// A failure partway leaves what was already made in place, so the caller runs Remove after a false
// result too.
bool CBenchProject::Make(const char* name, const ProjectShape& shape)
{
    // Kept first, since ComId and the writers below read the shape from the member.
    m_shape = shape;
    m_app = MakeTempFolder(std::string(name) + "-app");
    m_folder = MakeTempFolder(std::string(name) + "-project");
    m_originals = MakeTempFolder(std::string(name) + "-drawings");
    if (m_app.empty() || m_folder.empty() || m_originals.empty())
        return false;
    fs::create_directories(m_app / "SysData");
    fs::create_directories(m_app / "Log");
    ArxHost::Options options;
    options.applicationFolder = Win32::FromNative(m_app.string());
    ArxHost::Start(options);
    std::error_code ec;
    // The module is looked for beside the running program, whatever the working directory is.
    const fs::path module = fs::read_symlink("/proc/self/exe", ec).parent_path() / "libSLUIControl.so";
    std::wstring error;
    m_module = ArxHost::LoadApplication(Win32::FromNative(module.string()), &error);
    if (!m_module)
    {
        std::fprintf(stderr, "cannot load %s: %s\n", module.c_str(), Win32::ToUtf8(error).c_str());
        return false;
    }
    const CString folder = Text(m_folder);
    if (!CProjectFolder::CreateProject(folder, _T("基准工程")) || !CProjectFolder::OpenProject(folder))
        return false;
    for (int f = 1; f <= m_shape.floors; ++f)
    {
        int floorId = f;
        const std::wstring dwg = std::to_wstring(f) + L"F.dwg";
        if (!CAccessProject_FloorTable().AddFloor(floorId, (std::to_wstring(f) + L"层").c_str(), dwg.c_str(),
                                                  f) ||
            !WriteDrawing(m_folder / Win32::NativePath(dwg), f))
            return false;
        // The spare copy is taken before any run can change the drawing.
        fs::copy_file(m_folder / Win32::NativePath(dwg), m_originals / Win32::NativePath(dwg), ec);
        if (ec)
            return false;
        m_drawings.push_back(CConnectManager::Instance()->GetFileDir(0) + _T("\\") + dwg.c_str());
    }
    return WriteLayers() && WriteComponents();
}

void CBenchProject::Remove()
{
    // The project is closed while the module is still loaded and the host still runs; the folders
    // go last, when nothing works in them any more.
    CProjectFolder::CloseProject();
    if (m_module)
        ArxHost::UnloadApplication(m_module);
    m_module = nullptr;
    ArxHost::Stop();
    std::error_code ec;
    for (const fs::path& p : {m_folder, m_app, m_originals})
        if (!p.empty())
            fs::remove_all(p, ec);
}

bool CBenchProject::RestoreDrawings() const
{
    std::error_code ec;
    // If the folder cannot be read, the loop body never runs and ec carries the error to the final
    // return.
    for (const auto& entry : fs::directory_iterator(m_originals, ec))
    {
        fs::copy_file(entry.path(), m_folder / entry.path().filename(), fs::copy_options::overwrite_existing,
                      ec);
        if (ec)
            return false;
    }
    return !ec;
}

bool CBenchProject::WriteLayers() const
{
    for (const Kind& kind : kKinds)
    {
        CAccessProject_LayerInfoTable::CLayerInfo info;
        // The layers are entered under floor 1 only, though every floor's drawing uses them.
        info.m_nFloorID = 1;
        info.m_nComType = kind.comType;
        info.m_strLayer = kind.layer;
        if (!CAccessProject_LayerInfoTable().AddLayerInfo(info))
            return false;
    }
    return true;
}

// The components table in one transaction, through SQLite itself.
bool CBenchProject::WriteComponents() const
{
    const fs::path database = m_folder / Win32::NativePath(CProjectFolder::DataBaseFileName);
    sqlite3* db = nullptr;
    if (sqlite3_open(database.string().c_str(), &db) != SQLITE_OK)
        return false;
    sqlite3_stmt* s = nullptr;
    // A single transaction spares a commit per row. After any failure COMMIT is skipped, and
    // closing the connection rolls the rows back.
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(
                  db, "INSERT INTO components (id, comtype, comname, floorid, showid) VALUES (?,?,?,?,?)", -1,
                  &s, nullptr) == SQLITE_OK;
    for (int f = 1; ok && f <= m_shape.floors; ++f)
        for (int i = 0; ok && i < m_shape.perFloor; ++i)
        {
            const std::string name = Win32::ToUtf8(NameOf(f, i));
            sqlite3_bind_int(s, 1, ComId(f, i));
            sqlite3_bind_int(s, 2, KindOf(i).comType);
            sqlite3_bind_text(s, 3, name.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 4, f);
            sqlite3_bind_int(s, 5, i);
            ok = sqlite3_step(s) == SQLITE_DONE;
            // A stepped statement must be reset before it takes new values.
            sqlite3_reset(s);
        }
    // Finalized before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(s);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

bool CBenchProject::WriteDrawing(const fs::path& file, int floor) const
{
    AcDbDatabase db(true, true);
    AcDbLayerTable* layers = nullptr;
    if (db.getLayerTable(layers, AcDb::kForWrite) != Acad::eOk)
        return false;
    for (const Kind& kind : kKinds)
    {
        auto* layer = new AcDbLayerTableRecord;
        layer->setName(kind.layer);
        // Once added, the record belongs to the database and is only closed; a refused one is
        // still ours to delete. The entities below follow the same rule.
        if (layers->add(layer) == Acad::eOk)
            layer->close();
        else
            delete layer;
    }
    layers->close();
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (db.getBlockTable(blocks, AcDb::kForRead) != Acad::eOk)
        return false;
    Acad::ErrorStatus es = blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    // The block table only serves to find model space, so it is closed before the result is looked
    // at.
    blocks->close();
    if (es != Acad::eOk)
        return false;
    for (int i = 0; i < m_shape.perFloor; ++i)
    {
        const Kind& kind = KindOf(i);
        const CString name =
            i == 0 && m_shape.firstNameWrong ? CString(_T("错名")) : CString(NameOf(floor, i).c_str());
        // The hundreds digit picks the class: 302 gives a CZvAcLiang, 601 a CZvAcDwhEnt, and 201,
        // 401 and 501 the plain CZvAcEntity.
        CZvAcEntity* ent = kind.comType / 100 == 3   ? new CZvAcLiang(kind.comType, name)
                           : kind.comType / 100 == 6 ? new CZvAcDwhEnt(kind.comType, name)
                                                     : new CZvAcEntity(kind.comType, name);
        // With wrongIdEvery 4, entities 3, 7, 11 and so on are chosen. The test for zero comes
        // first, as it also guards the remainder.
        const bool wrongId = m_shape.wrongIdEvery > 0 && i % m_shape.wrongIdEvery == m_shape.wrongIdEvery - 1;
        // The default shape's ids run from 102 to 150101, so the added 100000000 lands far beyond
        // them.
        ent->SetComId(wrongId ? ComId(floor, i) + 100000000 : ComId(floor, i));
        ent->setLayer(kind.layer);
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

} // namespace zvbench
