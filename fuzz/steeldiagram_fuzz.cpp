// The rebar shape documents on any diagram image: the bytes stand as a diagram of the
// system's library and as one of the project's customised diagrams, and are loaded in both
// forms with an item's values written in. The image is opened or refused; a crash, a hang,
// a leak, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "CSteelVectorOpr.h"

#include "LogicData/CJtBase.h"
#include "ProjectDataService/CProject_CustomizeSteelDiagramTable.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "SysDataService/ZvDataBaseFile.h"
#include "VectorViewLib/CGraphicDocument.h"
#include "Win32/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace
{
const int kSystemId = 7;
const int kCustomisedId = CProject_CustomizeSteelDiagramTable::CFieldInfo::iLogIdBase + 1;

class Item : public CJtBase
{
public:
    explicit Item(int id) : m_id(id) {}
    int GetDiagramID() const override { return m_id; }
    std::map<CString, CString> GetTextParmValues() const override
    {
        return {{L"L1", L"1500"}, {L"L2", L"弯钩"}, {L"", L"empty"}};
    }

private:
    int m_id;
};

class Loader : public CSteelVectorOpr
{
public:
    Loader() : CSteelVectorOpr(10) {}
    void Load(int id)
    {
        const Item item(id);
        CGraphicDocument mine;
        GetSteelVectorDocumentV2(&item, &mine);
        CGraphicDocument* created = nullptr;
        if (GetSteelVectorDocument(&item, created))
            delete created;
    }
};

CString DataBaseIn(const std::filesystem::path& dir, const char* name)
{
    const std::string file = (dir / name).string();
    return CString(Win32::FromNative(file).c_str());
}

// The two databases the diagrams are read from, made once in a folder of their own: the
// system data on connection 1 and a project database (its diagram table only) on 0.
void Connect()
{
    static bool connected = false;
    if (connected)
        return;
    std::string base = (std::filesystem::temp_directory_path() / "steeldiagram-fuzz-XXXXXX").string();
    if (!mkdtemp(base.data()))
        throw std::runtime_error("no folder for the fuzz databases");
    const std::filesystem::path dir(base);
    if (!ZvDataBaseFile::Create(DataBaseIn(dir, "sysdata.zvdb"), CSysDataFile::GetSchemaSQL()) ||
        !CSysDataFile::Connect(DataBaseIn(dir, "sysdata.zvdb")) ||
        !ZvDataBaseFile::Create(
            DataBaseIn(dir, "project.zvdb"),
            _T("CREATE TABLE customize_steeldiagram (id INTEGER PRIMARY KEY, name TEXT, diagram BLOB);")) ||
        !CConnectManager::Instance()->ConnectDataBase(CZvDataBase::Project, DataBaseIn(dir, "project.zvdb")))
        throw std::runtime_error("the fuzz databases cannot be made");
    // Every input rewrites a row: without waiting for the disk, many more inputs run.
    for (int dataBase : {CZvDataBase::Application, CZvDataBase::Project})
        CConnectManager::Instance()->GetConnectCtrl(dataBase)->ExecuteSQL(L"PRAGMA synchronous = OFF");
    connected = true;
}

void Store(int dataBase, const wchar_t* sql, const uint8_t* data, size_t size)
{
    CConnectManager::Instance()->GetConnectCtrl(dataBase)->ExecuteSQL(sql,
                                                                      {CZVSqlValue::Blob(data, (int)size)});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Connect();
    Store(CZvDataBase::Application, L"INSERT OR REPLACE INTO steeldiagram (id, diagram) VALUES (7, ?1)", data,
          size);
    Store(CZvDataBase::Project,
          L"INSERT OR REPLACE INTO customize_steeldiagram (id, diagram) VALUES (100001, ?1)", data, size);
    Loader loader;
    loader.Load(kSystemId);
    loader.Load(kCustomisedId);
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    auto image = [](const std::function<void(CGraphicDocument&)>& draw)
    {
        CGraphicDocument doc;
        draw(doc);
        BYTE* bytes = nullptr;
        long length = 0;
        doc.StoreToBuffer(bytes, length);
        std::string out(reinterpret_cast<const char*>(bytes), (size_t)length);
        delete[] bytes;
        return out;
    };
    // A bent bar: its legs and the dimension texts of each.
    SaveSeed(dir, "bar.zvvg",
             image(
                 [](CGraphicDocument& doc)
                 {
                     doc.AddDrawable(new CLine(CGePoint2d(0, 100), CGePoint2d(0, 0), Gdiplus::Color::White));
                     doc.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(1000, 0), Gdiplus::Color::White));
                     doc.AddDrawable(new CTextParm(CGePoint2d(400, 20), L"1000", L"L1", 60,
                                                   Gdiplus::Color::Green, L"", L"长度", 1));
                     doc.AddDrawable(
                         new CTextParm(CGePoint2d(-80, 50), L"100", L"L2", 60, Gdiplus::Color::Green));
                     doc.AddDrawable(new CText(CGePoint2d(0, -80), L"L1", 40, Gdiplus::Color::White));
                 }));
    SaveSeed(dir, "hook.zvvg",
             image(
                 [](CGraphicDocument& doc)
                 {
                     doc.AddDrawable(new CArc(CGePoint2d(0, 0), 50, 0, 3.14159, Gdiplus::Color::White));
                     auto* pl = new CPLine;
                     pl->AddVertex(CGePoint2d(50, 0), 0.4, L"A1");
                     pl->AddVertex(CGePoint2d(500, 0), 0, L"A2");
                     pl->SetClosed(0);
                     doc.AddDrawable(pl);
                     doc.AddDrawable(
                         new CTextParm(CGePoint2d(200, 20), L"450", L"L1", 60, Gdiplus::Color::Green));
                 }));
    SaveSeed(dir, "empty.zvvg", image([](CGraphicDocument&) {}));
}
