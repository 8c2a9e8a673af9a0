// The insertion-point elevation linkage on any stored message, heights and entered value:
// the input's lines are the InsertPtBgMsgInfo of the component's "Insert_Pt_Bg" row, the
// value the user enters, and the values of its height rows H1 and H2, as a project of
// another version or a damaged one may hold them. Every triggering edit of the component
// types is applied; a crash, a hang, undefined behaviour or memory out of proportion is a
// fault, and so is an edit that loses or adds rows of the schematic parameter set.
#include "FuzzTarget.h"

#include "CGridEditLinkageBg.h"
#include "COwnDrawVectorofInsertPt.h"

#include "CommonUiLib/CVectorViewParm_Parms.h"
#include "LogicData/CProject_VectorParmsTable.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace
{
void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(what);
}

// One component of each way the linkage recomputes, and the edit that triggers it.
struct Trigger
{
    int comId, comType;
    const wchar_t* parmName;
};
const Trigger kTriggers[] = {
    {301, 101, L"dbg"}, {302, 601, L"dibg"}, {303, 502, L"jdibg"}, {304, 104, L"jcdbg"}, {305, 104, L"jdbg"},
};

// A project with one floor in elevation mode 1 for every type, open, made once per process.
struct Environment
{
    fs::path app, project;

    Environment()
    {
        app = MakeFolder("insertptbg-fuzz-app");
        project = MakeFolder("insertptbg-fuzz-project");
        fs::create_directories(app / "SysData");
        fs::create_directories(app / "Log");
        Win32::SetApplicationFolder(Win32::FromNative(app.string()));
        const CString folder(Win32::FromNative(project.string()).c_str());
        Check(CProjectFolder::CreateProject(folder, _T("模糊测试工程")) &&
                  CProjectFolder::OpenProject(folder),
              "project");
        int floorId = 1;
        Check(CAccessProject_FloorTable().AddFloor(floorId, _T("首层"), _T("1F.dwg"), 1), "floor");
        CConnect_sqlite* db = CConnectManager::Instance()->GetConnectCtrl(0);
        // The fuzzer writes the set thousands of times: the disk need not keep each write.
        Check(db->ExecuteSQL(_T("PRAGMA synchronous = OFF")) &&
                  db->ExecuteSQL(_T("UPDATE floor SET ldmbg = 1500")),
              "floor levels");
        for (const Trigger& t : kTriggers)
        {
            Check(CAccessProject_ComponentsTable().InsertGJ_ComID(t.comId, t.comType, floorId, _T("C")),
                  "component");
            Check(db->ExecuteSQL(_T("INSERT INTO floor_bgmode (floorid, comtype, bgmode) VALUES (?1, ?2, 1)"),
                                 {floorId, t.comType}),
                  "mode");
        }
    }
    ~Environment()
    {
        CProjectFolder::CloseProject();
        std::error_code ec;
        fs::remove_all(project, ec);
        fs::remove_all(app, ec);
    }
    static fs::path MakeFolder(const char* prefix)
    {
        std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        Check(mkdtemp(buf.data()) != nullptr, "temporary folder");
        return fs::path(buf.data());
    }
};

Environment& Env()
{
    static Environment env;
    return env;
}

std::vector<CString> Lines(const uint8_t* data, size_t size)
{
    const std::wstring text = Win32::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<CString> lines(1);
    for (wchar_t c : text)
    {
        if (c == L'\n' && lines.size() < 4)
            lines.emplace_back();
        else
            lines.back() += c;
    }
    lines.resize(4);
    return lines;
}

void StoreSet(int comId, const CString& message, const CString& h1, const CString& h2)
{
    CProject_VectorParmsTable set;
    set.InitFieldStr();
    const LPCTSTR names[] = {_T("H1"), _T("H2"), _T("Insert_Pt_Bg")};
    const CString values[] = {h1, h2, _T("0")};
    for (int i = 0; i < 3; ++i)
    {
        const int row = set.InsertRow(0);
        set.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmname, row, names[i]);
        set.SetAsString(CProject_VectorParmsTable::CFieldInfo::parmvalue, row, values[i]);
        if (i == 2)
            set.SetAsString(CProject_VectorParmsTable::CFieldInfo::msgInfo, row, message);
    }
    Check(CSLComponentManager::Instance()->SetVectorParmDataSet(comId, &set) == 1, "store");
}

int StoredRows(int comId)
{
    CProject_VectorParmsTable* set = nullptr;
    CSLComponentManager::Instance()->GetVectorParmDataSet(comId, set);
    std::unique_ptr<CProject_VectorParmsTable> owned(set);
    return set ? set->GetRowCount() : -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Env();
    const std::vector<CString> lines = Lines(data, size);
    CGridEditLinkageBg linkage;
    for (const Trigger& t : kTriggers)
    {
        StoreSet(t.comId, lines[0], lines[2], lines[3]);
        linkage.CheckDbg_Dibg(t.comId, t.comType, t.parmName, lines[1]);
        if (StoredRows(t.comId) != 3)
        {
            std::fprintf(stderr, "the edit left %d rows of three\n", StoredRows(t.comId));
            std::abort();
        }
    }
    return 0;
}

void zvfuzz::WriteSeeds(const fs::path& dir)
{
    // The messages the section writes, for its insertion point inside, on the edges and
    // above it; each with a value as users enter them.
    struct Seed
    {
        const char* name;
        double y;
        const char* value;
    };
    const Seed seeds[] = {{"between", 250, "3000"},
                          {"bottom", 0, "$cg-100"},
                          {"top_edge", 500, "2900.5"},
                          {"above", 600, "-50"}};
    for (const Seed& seed : seeds)
    {
        CVectorViewParm_Parms view;
        COwnDrawVectorofInsertPt section;
        section.SetVectorPoint(&view, 101);
        AcArray<AcGePoint3d> points;
        AcArray<double> bulges;
        for (const AcGePoint3d& p :
             {AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(300, 500, 0), AcGePoint3d(0, 500, 0)})
        {
            points.append(p);
            bulges.append(0.0);
        }
        CString info;
        Check(section.DrawOwnDrawVector(points, bulges, AcGePoint3d(150, seed.y, 0), 1, _T(""), info) == 1,
              "section");
        CString message;
        for (CDrawable* d : view.GetDocument()->GetDrawableObjs())
            if (d->IsKindOf(RUNTIME_CLASS(CTextParm)) &&
                static_cast<CTextParm*>(d)->GetParmName() == _T("Insert_Pt_Bg"))
                message = static_cast<CTextParm*>(d)->GetMsgInfo();
        const std::string text =
            Win32::ToUtf8(std::wstring_view(message.GetString(), (size_t)message.GetLength()));
        SaveSeed(dir, seed.name,
                 text + "\n" + seed.value + "\n" + Win32::ToUtf8(view.GetParmValue(_T("H1")).GetString()) +
                     "\n" + Win32::ToUtf8(view.GetParmValue(_T("H2")).GetString()));
    }
}
