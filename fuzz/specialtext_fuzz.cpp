// The special-schematic text on any template, read as UTF-8: the template of a schematic's
// description is read item by item with its grid texts and formulas, and computed over a
// schematic's parameters. It gives a text of as many items as the template has, or refuses
// it; a crash, a hang, undefined behaviour or memory out of proportion is a fault.
//
// The text is computed as the application computes it: for a component of a project in a
// temporary folder, whose schematic's description in the system data carries the input.
#include "FuzzTarget.h"

#include "CGJ_UIControl.h"

#include "CommonBase/ZvMfcFun.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "SysDataService/CConnectManager.h"
#include "SysDataService/CSysDataFile.h"
#include "UtilityOps/CTiming.h"
#include "VectorViewLib/CGraphicDocument.h"
#include "Win32/Platform.h"
#include "Win32/UserAgent.h"
#include "Win32/ZvText.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr int kVectorId = 40301;

// Every message box is answered at once, and none is kept.
class SilentUser : public Win32::IUserAgent
{
public:
    int OnMessageBox(const Win32::MessageBoxRecord& box) override
    {
        return Win32::DefaultMessageBoxResult(box.type);
    }
    bool OnModalDialog(HWND) override { return false; }
};

std::vector<BYTE> Schematic()
{
    CGraphicDocument document;
    const wchar_t* parms[][2] = {
        {L"L", L"3000"}, {L"B", L"200"}, {L"H", L"500"}, {L"d", L"1.5e3"}, {L"", L"7"}};
    double y = 0;
    for (const auto& p : parms)
        document.AddDrawable(new CTextParm(CGePoint2d(0, y -= 80), p[1], p[0], 60, Gdiplus::Color::Green));
    BYTE* bytes = nullptr;
    long length = 0;
    document.StoreToBuffer(bytes, length);
    std::vector<BYTE> image(bytes, bytes + length);
    delete[] bytes;
    return image;
}

// The project with one component of type 403 whose schematic is in the service's view.
struct Environment
{
    std::string folder;
    int comId = 102;
    SilentUser user;

    Environment()
    {
        char pattern[] = "/tmp/specialtext_fuzz_XXXXXX";
        if (!mkdtemp(pattern))
            throw std::runtime_error("no temporary folder");
        folder = pattern;
        Win32::SetUserAgent(&user);
        const CString project(Win32::FromNative(folder + "/project").c_str());
        const CString sysData(Win32::FromNative(folder + "/sysdata.zvdb").c_str());
        int floorId = 1;
        if (!CProjectFolder::CreateProject(project, _T("fuzz")) || !CProjectFolder::OpenProject(project) ||
            !CAccessProject_FloorTable().AddFloor(floorId, _T("1"), _T("1F.dwg"), 1) ||
            !CAccessProject_ComponentsTable().InsertGJ_ComID(comId, 403, floorId, _T("T1")) ||
            !CSysDataFile::Create(sysData) || !CSysDataFile::Connect(sysData))
            throw std::runtime_error("no project");
        CConnect_sqlite* system = CConnectManager::Instance()->GetConnectCtrl(1);
        system->ExecuteSQL(_T("PRAGMA synchronous = OFF"));
        if (!CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                _T("INSERT INTO comparmsset_comid (comid, comtype, parmname, parmvalue) VALUES (?1, 403, ")
                _T("?2, ?3)"),
                {comId, _T("VectorID"), _T("40301")}) ||
            !system->ExecuteSQL(
                _T("INSERT INTO vectorgraph (vectorid, comtype, VectorGraph) VALUES (?1, 403, ?2)"),
                {kVectorId, CZVSqlValue(Schematic())}))
            throw std::runtime_error("no schematic");
        CString info;
        CGJ_UIControl::Instance()->ReCalSpecVectorInfo(comId, _T("40301"), info);
    }
    ~Environment()
    {
        CGJ_UIControl::Release();
        CProjectFolder::CloseProject();
        CConnectManager::Release();
        Win32::SetUserAgent(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Environment& env = Env();
    const std::wstring text = Win32::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    CZVVectorEntityInfo description;
    const CString specInfo(text.c_str(), (int)text.size());
    description.SetVectorSpecInfo(specInfo);
    unsigned char* bytes = nullptr;
    long length = 0;
    description.WriteToBuffer(bytes, length);
    const int stored = CConnectManager::Instance()->GetConnectCtrl(1)->ExecuteSQL(
        _T("UPDATE vectorgraph SET vectorinfo = ?1 WHERE vectorid = ?2"),
        {CZVSqlValue::Blob(bytes, (int)length), kVectorId});
    delete[] bytes;
    if (!stored)
        __builtin_trap();

    CString info = _T("unchanged");
    const int result = CGJ_UIControl::Instance()->ReSetSpecVectorInfo(env.comId, _T("40301"), info);
    CStringArray items, computed;
    ZvMfc::Fun::SplitCString(specInfo, _T("|"), items);
    ZvMfc::Fun::SplitCString(info, _T("|"), computed);
    if (result != 0 && result != 1)
        __builtin_trap();
    if (result == 0 && info != _T("unchanged"))
        __builtin_trap(); // a refused template leaves the text as it was
    if (result == 1 && computed.GetSize() > items.GetSize())
        __builtin_trap();
    CTiming::ClearRecords();
    Win32::ClearMessageBoxLog();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Templates as the catalogue's schematics carry them, and the faults they can have.
    const char* seeds[] = {
        "钢筋长度&GJCD&0&名称\\mc\\0;长度\\cd\\L*2;宽\\kd\\0.5*B$A;-1000;-1000;",
        "面积&MJ&0&a\\a\\x;b\\b\\y$1.5;2",
        "长&C1&9&k\\k\\0;v\\v\\B-H$K;-1000|宽&C2&5&k\\k\\0;v\\v\\L+X$K;-1000;",
        "体积&TJ&0&k\\k\\0;v\\v\\(L+B)*H/1000$K;-1000",
        "数量&SL&0&k\\k\\0;a\\a\\0;b\\b\\max(d,(L))$K;16777217;-1000",
        "长度&CD&7&k\\k\\0;v\\v\\L",
        "长度&CD&7&k\\k;v\\v\\L$1;2",
        "长度&CD&7&k\\k\\0;v\\v\\L$1;-1000;9",
        "长&C&1&k\\k\\0$1|坏的&项&2",
    };
    int n = 0;
    for (const char* s : seeds)
        SaveSeed(dir, "template" + std::to_string(++n) + ".txt", s);
}
