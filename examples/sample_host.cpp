// The sample host: what the CAD host and the application's other modules do with the
// module in a short session, on a sample project.
//
//   sample_host [project-folder]
//
// Without a folder the project is made in a temporary folder and removed at the end;
// with one, an existing project there is opened, or a new one is made and kept.
#include "SL_UIFunction.h"

#include "ObjectARX/Host.h"
#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CAccessProject_FloorTable.h"
#include "ProjectDataService/CProjectFolder.h"
#include "ProjectDataService/ProjectDataServiceDef.h"
#include "SysDataService/CConnectManager.h"
#include "Win32/Platform.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
std::string U(const CString& s) { return Win32::ToUtf8(s.GetString()); }

fs::path MakeTempFolder(const char* prefix)
{
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        return fs::path();
    return fs::path(buf.data());
}

fs::path ModuleBesideExecutable()
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return exe.parent_path() / "libSLUIControl.so";
}

// A new project with three floors and a few components.
bool MakeSampleProject(const fs::path& folder)
{
    CString wfolder(Win32::FromNative(folder.string()));
    if (!CProjectFolder::CreateProject(wfolder, _T("示例工程")) || !CProjectFolder::OpenProject(wfolder))
        return false;
    struct Floor
    {
        const wchar_t* name;
        const wchar_t* dwg;
    };
    const Floor floors[] = {{L"首层", L"1F.dwg"}, {L"2层", L"2F.dwg"}, {L"3层", L"3F.dwg"}};
    int show = 1;
    for (const auto& f : floors)
    {
        int floorId = FLOOR_ID_NONE;
        if (!CAccessProject_FloorTable().AddFloor(floorId, f.name, f.dwg, show++))
            return false;
        int comId = 0;
        CAccessProject_ComponentsTable().InsertGJ(201, floorId, _T("KZ1"), comId);
        CAccessProject_ComponentsTable().InsertGJ(301, floorId, _T("KL1"), comId);
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    bool keepProject = argc > 1;
    fs::path projectFolder = keepProject ? fs::absolute(argv[1]) : MakeTempFolder("sample-project");
    fs::path appFolder = MakeTempFolder("sample-app");
    if (projectFolder.empty() || appFolder.empty())
    {
        std::fprintf(stderr, "cannot make the temporary folders\n");
        return 1;
    }
    fs::create_directories(appFolder / "SysData");
    fs::create_directories(appFolder / "Log");

    ArxHost::Options options;
    options.applicationFolder = Win32::FromNative(appFolder.string());
    ArxHost::Start(options);
    std::printf("host started; application folder %s\n", appFolder.c_str());

    std::wstring error;
    fs::path module = ModuleBesideExecutable();
    HINSTANCE app = ArxHost::LoadApplication(Win32::FromNative(module.string()), &error);
    if (!app)
    {
        std::fprintf(stderr, "cannot load %s: %s\n", module.c_str(), Win32::ToUtf8(error).c_str());
        ArxHost::Stop();
        return 1;
    }
    std::printf("loaded %s\n", module.c_str());

    fs::create_directories(projectFolder);
    CString wproject(Win32::FromNative(projectFolder.string()));
    bool opened = fs::exists(projectFolder / "project.zvdb") && CProjectFolder::OpenProject(wproject);
    if (!opened && !MakeSampleProject(projectFolder))
    {
        std::fprintf(stderr, "cannot make a project in %s\n", projectFolder.c_str());
        ArxHost::Stop();
        return 1;
    }
    std::printf("%s project %s\n", opened ? "opened" : "made the sample", projectFolder.c_str());

    CUIntArray ids;
    CStringArray names;
    CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names);
    std::printf("floors:");
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        std::printf(" %u %s;", ids[i], U(names[i]).c_str());
    std::printf("\n");

    std::printf("product: %s (%s), version %s, full version %s\n", U(SL_UIFunction::GetFullSoftName()).c_str(),
                U(SL_UIFunction::GetSimSoftName()).c_str(), U(SL_UIFunction::GetSoftVersion(0)).c_str(),
                U(SL_UIFunction::GetFullSoftVersion(0)).c_str());

    if (SL_UIFunction::PrintProjectLog(_T("示例宿主: 会话开始")))
        std::printf("wrote a line to %s\n", (projectFolder / "prject.log").c_str());

    CProjectFolder::CloseProject();
    ArxHost::UnloadApplication(app);
    std::printf("unloaded the module\n");
    ArxHost::Stop();
    std::printf("host stopped\n");

    std::error_code ec;
    fs::remove_all(appFolder, ec);
    if (!keepProject)
        fs::remove_all(projectFolder, ec);
    return 0;
}
