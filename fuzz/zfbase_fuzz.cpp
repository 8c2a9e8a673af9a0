// A project template of any bytes, as the construction-method base meets one in the
// application's "工程模板库": it is built into the base, its settings compared with the
// project's, the project's components given their items from it and the missing types
// added to it. A template that is no database, or not the project's kind, may build no
// base; a crash, a hang, undefined behaviour or memory out of proportion is a fault, and
// so is connection 8 left connected.
#include "FuzzTarget.h"

#include "CZfBaseOpr.h"
#include "CZvAutoSetQdde.h"

#include "LogicData/CComParmsSet_ParmName.h"
#include "LogicData/CProject_QDDE_UITable.h"
#include "ProjectDataService/CAccessProject_ComponentQDDETable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
const wchar_t* const kTemplateName = L"模板.zvdb";

fs::path MakeTempFolder(const char* prefix)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return fs::path(buf.data());
}

CString Text(const fs::path& p)
{
    return CString(Win32::FromNative(p.string()).c_str());
}

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// Items of a component of the open project or of connection n's file: a bill and a quota.
void GiveItems(int n, int comId, const wchar_t* bill)
{
    CProject_QDDE_UITable items;
    items.InitFieldStr();
    const int qd = items.InsertRow(0);
    items.SetAsInteger(CProject_QDDE_UITable::CFieldInfo::RowType, qd, QddeRowType_QD);
    items.SetAsString(CProject_QDDE_UITable::CFieldInfo::DEID, qd, bill);
    const int de = items.InsertRow(0);
    items.SetAsInteger(CProject_QDDE_UITable::CFieldInfo::RowType, de, QddeRowType_DE);
    items.SetAsString(CProject_QDDE_UITable::CFieldInfo::DEID, de, L"5-11");
    Check(CAccessProject_ComponentQDDETable(n).SetComID_NewQDDEDataSet(comId, &items) == 1, "items");
}

// A project of two floors, open, with a column of each kind of section, a beam and a
// door; and the application folder with its template folder. Made once per process.
struct Environment
{
    fs::path app, project;

    Environment()
    {
        app = MakeTempFolder("zfbase-fuzz-app");
        project = MakeTempFolder("zfbase-fuzz-project");
        fs::create_directories(app / "SysData");
        fs::create_directories(app / "Log");
        fs::create_directories(app / Win32::NativePath(L"工程模板库"));
        Win32::SetApplicationFolder(Win32::FromNative(app.string()));
        Check(CProjectFolder::CreateProject(Text(project), _T("模糊测试工程")) &&
                  CProjectFolder::OpenProject(Text(project)),
              "project");
        for (int f = 1; f <= 2; ++f)
        {
            int floorId = f;
            Check(CAccessProject_FloorTable().AddFloor(floorId, (std::to_wstring(f) + L"层").c_str(),
                                                       (std::to_wstring(f) + L"F.dwg").c_str(), f),
                  "floor");
        }
        struct Component
        {
            int id, type, floor, vectorId;
        };
        const Component components[] = {{200, 201, 1, 20101},
                                        {201, 201, 2, 10000000},
                                        {202, 104, 1, 10000002},
                                        {203, 302, 1, 0},
                                        {204, 601, 2, 0}};
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
        for (const Component& c : components)
        {
            Check(CAccessProject_ComponentsTable().InsertGJ_ComID(c.id, c.type, c.floor,
                                                                  (L"C" + std::to_wstring(c.id)).c_str()),
                  "component");
            if (c.vectorId)
                Check(
                    db->ExecuteSQL(
                        _T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue) VALUES (?1, ?2, ?3)"),
                        {c.id, CString(CComParmsSet_ParmName::VectorID), c.vectorId}),
                    "section");
            GiveItems(0, c.id, L"010502001");
        }
        ::WritePrivateProfileStringW(L"Project", L"TemplateName", kTemplateName,
                                     CConnectManager::Instance()->GetIniPath(0));
    }
    ~Environment()
    {
        CProjectFolder::CloseProject();
        std::error_code ec;
        fs::remove_all(project, ec);
        fs::remove_all(app, ec);
    }
    fs::path TemplateFile() const
    {
        return app / Win32::NativePath(L"工程模板库") / Win32::NativePath(kTemplateName);
    }
    fs::path BaseFile() const { return project / "project.zvzf"; }
};

Environment& Env()
{
    static Environment env;
    return env;
}

// The file's bytes, rewritten first with small pages, so that the fuzzer mutates a file of
// some kilobytes rather than of many empty pages.
std::string SeedBytes(const fs::path& file)
{
    sqlite3* db = nullptr;
    const bool ok =
        sqlite3_open(file.string().c_str(), &db) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA page_size = 512; VACUUM;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    Check(ok, "vacuum");
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Environment& env = Env();
    {
        std::ofstream out(env.TemplateFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), (std::streamsize)size);
    }
    std::error_code ec;
    fs::remove(env.BaseFile(), ec);
    CConnectManager* manager = CConnectManager::Instance();
    CZfBaseOpr opr;
    if (opr.CheckZfBase())
    {
        opr.CheckProjectInfo(CZvAutoSetQdde::GetZfBasePath());
        CZvAutoSetQdde assign;
        assign.SetQdde(0);
        if (manager->ConnectDataBase(8, CZvAutoSetQdde::GetZfBasePath()))
        {
            assign.InsertComponent();
            manager->DisConnectDataBase(8);
        }
    }
    if (manager->IsConnected(8))
    {
        std::fprintf(stderr, "connection 8 was left connected\n");
        std::abort();
    }
    return 0;
}

void zvfuzz::WriteSeeds(const fs::path& dir)
{
    Environment& env = Env();
    // The project itself, as a template is made from a project.
    SaveSeed(dir, "project.zvdb", SeedBytes(env.project / "project.zvdb"));
    // The base built from it, with the special-shaped rows and the types added.
    fs::remove(env.TemplateFile());
    Check(CZfBaseOpr().BuildZfBase(_T("")) == 1, "base");
    Check(CConnectManager::Instance()->ConnectDataBase(8, CZvAutoSetQdde::GetZfBasePath()) == 1, "connect");
    CZvAutoSetQdde().InsertComponent();
    std::map<int, int> templates;
    CZvAutoSetQdde::GetComTypeComIdMap(templates);
    GiveItems(8, templates.at(201000), L"010502002");
    CConnectManager::Instance()->DisConnectDataBase(8);
    SaveSeed(dir, "base.zvzf", SeedBytes(env.BaseFile()));
}
