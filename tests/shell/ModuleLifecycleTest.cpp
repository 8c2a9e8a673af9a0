// Loading and unloading the module as the host does: process attach and detach, the
// initialisation and unload messages, the window classes, the two callbacks handed to
// other modules and the release of the long-lived services.
#include "CFloorDwg_Control.h"
#include "CGJ_UIControl.h"
#include "CGraphChange.h"
#include "CManageAxisControl.h"
#include "CRegGJ_GJInfo.h"
#include "CRepareProject.h"
#include "HostSession.h"
#include "ScriptedUser.h"

#include "CadBase/CErrLog.h"
#include "CommonBase/zvcommon.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/UIFunction.h"
#include "ObjectARX/AcUi.h"
#include "ProjectDataService/CComponentsContainer.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>

namespace fs = std::filesystem;
using namespace zvtest;

namespace
{
struct ClassExpectation
{
    const wchar_t* name;
    bool underModule; // else under the application's instance
    UINT style;
    INT_PTR brush;
};

const ClassExpectation kClasses[] = {
    {L"CVectorView", true, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_MENU + 1},
    {L"CGridCtrl", true, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_MENU + 1},
    {L"ZTitleTip", false, CS_SAVEBITS, COLOR_INFOBK + 1},
};

bool ClassExists(HINSTANCE instance, const wchar_t* name)
{
    WNDCLASSW wc;
    return ::GetClassInfoW(instance, name, &wc) != FALSE;
}

std::vector<std::wstring> ReleaseTraces()
{
    std::vector<std::wstring> out;
    for (const auto& e : ZVERROR::Entries())
    {
        std::wstring t = e.text.GetString();
        if (t.rfind(L"unload: ", 0) == 0)
            out.push_back(t.substr(8));
    }
    return out;
}

int FakeInsert(int, int, CString, int, int&)
{
    return 7;
}
} // namespace

TEST(ModuleLifecycle, InitialisationRegistersTheThreeClassesAndBothCallbacks)
{
    HostSession host;
    ASSERT_TRUE(host.IsLoaded());
    for (const auto& c : kClasses)
    {
        WNDCLASSW wc{};
        HINSTANCE instance = c.underModule ? host.Module() : AfxGetInstanceHandle();
        ASSERT_TRUE(::GetClassInfoW(instance, c.name, &wc)) << Utf8(std::wstring(c.name));
        EXPECT_EQ(wc.style, c.style);
        EXPECT_EQ(reinterpret_cast<INT_PTR>(wc.hbrBackground), c.brush);
        EXPECT_EQ(wc.hCursor, ::LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_EQ(wc.lpfnWndProc, &::DefWindowProcW);
        EXPECT_EQ(wc.hIcon, nullptr);
        EXPECT_EQ(wc.cbClsExtra + wc.cbWndExtra, 0);
    }
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(),
              &CRegGJ_GJInfo::BuildOwnGanJinVector_static);

    const AcRxAppInfo* info = acrxDynamicLinker->appInfo(host.Module());
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->unlocked);
    EXPECT_TRUE(info->mdiAware);
}

TEST(ModuleLifecycle, SecondInitialisationFindsTheClassesAndRegistersTheCallbacksAgain)
{
    HostSession host;
    // a registration attempt would now fail: none may be made
    for (const auto& c : kClasses)
        Win32::InjectRegisterClassFailure(c.name);
    CComponentsContainer::RegistInsertGJAllParmCallBack(&FakeInsert);
    UIFunction::ZV_LogicCallBackFun::UnRegistBuildOwnGanJinVectorCallBack();

    EXPECT_EQ(host.Send(AcRx::kInitAppMsg), AcRx::kRetOK);

    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(),
              &CRegGJ_GJInfo::BuildOwnGanJinVector_static);
    EXPECT_TRUE(ZvCls::oth::CErrLog::Instance()->Entries().empty());
}

TEST(ModuleLifecycle, CallbacksAreCallableWhileLoadedAndWithdrawnAtUnload)
{
    HostSession host;
    int comId = -5;
    // the container reaches the module's insertion; without a project it inserts nothing
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 0, comId), -1);

    CArray<CZVGePoint2d*> points;
    CArray<double> bulges;
    CStringArray segments, bends;
    CMemFile out;
    UIFunction::ZV_LogicCallBackFun::BuildOwnGanJinVector(points, bulges, 1, segments, bends, &out);

    host.Unload();
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), nullptr);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(), nullptr);
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 0, comId), -1);
}

TEST(ModuleLifecycle, UnloadReleasesTheServicesInTheirOrderAndLaterUseGetsFreshOnes)
{
    HostSession host;
    CFloorDwg_Control* floors = CFloorDwg_Control::Instance();
    CManageAxisControl::Instance();
    CGraphChange::Instance();
    CGJ_UIControl::Instance();
    CRegGJ_GJInfo::Instance();
    CRepareProject::Instance();
    ASSERT_EQ(CManageAxisControl::CheckInstance(), 1);
    ASSERT_EQ(CFloorDwg_Control::Instance(), floors);

    host.Unload();

    const std::vector<std::wstring> expected = {L"CFloorDwg_Control::Release", L"CManageAxisControl::Release",
                                                L"CGraphChange::Release",      L"CGJ_UIControl::Release",
                                                L"CRegGJ_GJInfo::Release",     L"CRepareProject::Release"};
    EXPECT_EQ(ReleaseTraces(), expected);
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    // the unload step ran inside a module tracker with code 1001
    auto records = zvcommon::CModuleTracker::Records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].code, 1001u);
    EXPECT_FALSE(records[records.size() - 2].end);
    EXPECT_TRUE(records.back().end);
}

TEST(ModuleLifecycle, UnloadRightAfterInitialisationSucceeds)
{
    HostSession host;
    ASSERT_EQ(CManageAxisControl::CheckInstance(), 0);
    EXPECT_EQ(host.Send(AcRx::kUnloadAppMsg), AcRx::kRetOK);
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    EXPECT_EQ(ReleaseTraces().size(), 6u);
    EXPECT_TRUE(ZvCls::oth::CErrLog::Instance()->Entries().empty());
    host.Unload();
}

TEST(ModuleLifecycle, OtherMessagesAnswerZeroAndChangeNothing)
{
    HostSession host;
    const AcRx::AppMsgCode others[] = {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg,
                                       AcRx::kSaveMsg, AcRx::kPreQuitMsg, AcRx::kSuspendMsg};
    for (AcRx::AppMsgCode m : others)
    {
        EXPECT_EQ(host.Send(m), AcRx::kRetOK) << m;
        EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    }
    EXPECT_TRUE(ReleaseTraces().empty());
}

TEST(ModuleLifecycle, AFailedClassRegistrationIsLoggedAndStopsTheInitialisationWithoutLeavingTheEntryPoint)
{
    HostSession host(HostSession::Options{false, L""});
    Win32::InjectRegisterClassFailure(L"CGridCtrl");
    std::wstring error;
    ASSERT_TRUE(host.Load(&error)) << Utf8(error); // the entry point returned normally

    EXPECT_TRUE(ClassExists(host.Module(), L"CVectorView"));
    EXPECT_FALSE(ClassExists(host.Module(), L"CGridCtrl"));
    EXPECT_FALSE(ClassExists(AfxGetInstanceHandle(), L"ZTitleTip"));
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), nullptr);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(), nullptr);

    auto log = ZvCls::oth::CErrLog::Instance()->Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1000u);
    EXPECT_NE(std::wstring(log[0].text).find(L"CResourceException"), std::wstring::npos) << Utf8(log[0].text);
}

namespace
{
// A copy of the module in a folder of its own, with its resource script beside it.
fs::path CopyModule(const fs::path& folder, const std::string& productVersion = "1, 0, 0, 1")
{
    fs::path module = Win32::NativePath(ModulePath());
    fs::path copy = folder / "libSLUIControlCopy.so";
    fs::copy_file(module, copy);
    fs::copy_file(module.parent_path() / "resource.h", folder / "resource.h");
    std::string rc = ReadBytes(fs::path(module).replace_extension(".rc"));
    const std::string key = "VALUE \"ProductVersion\", \"";
    size_t at = rc.find(key);
    if (at != std::string::npos)
    {
        size_t end = rc.find('"', at + key.size());
        rc.replace(at + key.size(), end - at - key.size(), productVersion);
    }
    WriteText(fs::path(copy).replace_extension(".rc"), rc);
    return copy;
}
} // namespace

TEST(ModuleLifecycle, ProcessAttachAndDetachComeFromLoadingAndUnloadingTheLibrary)
{
    TempDir dir("zvmodule");
    fs::path copy = CopyModule(dir.path());
    int uiInits = AcUiInitCount();
    HostSession host(HostSession::Options{true, Win32::FromNative(copy.string())});
    ASSERT_TRUE(host.IsLoaded());
    HINSTANCE instance = host.Module();
    EXPECT_EQ(Win32::ModulePath(instance), Win32::FromNative(fs::absolute(copy).string()));
    EXPECT_EQ(AcUiInitCount(), uiInits + 1);
    auto linked = MFC::LinkedLibraries();
    EXPECT_NE(std::find(linked.begin(), linked.end(), instance), linked.end());

    zvcommon::CModuleTracker::ClearRecords();
    host.Unload();

    // detach ran inside a tracker with code 2002 and took the module off MFC's chain
    bool detached = false;
    for (const auto& r : zvcommon::CModuleTracker::Records())
        detached = detached || (r.code == 2002 && r.end);
    EXPECT_TRUE(detached);
    linked = MFC::LinkedLibraries();
    EXPECT_EQ(std::find(linked.begin(), linked.end(), instance), linked.end());
}

namespace
{
using VersionFn = CString (*)(int);

struct VersionCase
{
    const char* productVersion;
    const wchar_t* shortVersion;
    const wchar_t* fullVersion;
};
} // namespace

TEST(ModuleVersion, VersionTextsFromTheProductVersion)
{
    const VersionCase cases[] = {
        {"9, 5, 0, 27414", L"9.5", L"9.5.0.27414"},
        {"9,5,0,27414", L"9.5", L"9.5.0.27414"},
        {"10,  2,3,  4", L"10.2", L"10.2.3.4"},
        {"9, 5, 0", L"", L""},
        {"9, 5, 0, 1, 2", L"", L""},
        {"9, 5, 0, 1,", L"9.5", L"9.5.0.1"}, // a final separator is no part
        {"", L"", L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.productVersion);
        TempDir dir("zvversion");
        fs::path copy = CopyModule(dir.path(), c.productVersion);
        ScriptedUser user; // no message box may appear
        HostSession host(HostSession::Options{true, Win32::FromNative(copy.string())});
        void* lib = dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(lib, nullptr);
        auto shortFn = reinterpret_cast<VersionFn>(dlsym(lib, "_ZN13SL_UIFunction14GetSoftVersionEi"));
        auto fullFn = reinterpret_cast<VersionFn>(dlsym(lib, "_ZN13SL_UIFunction18GetFullSoftVersionEi"));
        ASSERT_TRUE(shortFn && fullFn);
        EXPECT_EQ(std::wstring(shortFn(0)), c.shortVersion);
        EXPECT_EQ(std::wstring(fullFn(7)), c.fullVersion);
        dlclose(lib);
    }
}

TEST(ModuleVersion, AnUnreadableVersionResourceIsReportedToTheUser)
{
    TempDir dir("zvversion");
    fs::path copy = CopyModule(dir.path());
    fs::remove(fs::path(copy).replace_extension(".rc"));
    ScriptedUser user;
    user.ExpectMessageBox(L"文件版本获取出错!").ExpectMessageBox(L"文件版本获取出错!");
    HostSession host(HostSession::Options{true, Win32::FromNative(copy.string())});
    void* lib = dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr);
    auto shortFn = reinterpret_cast<VersionFn>(dlsym(lib, "_ZN13SL_UIFunction14GetSoftVersionEi"));
    auto fullFn = reinterpret_cast<VersionFn>(dlsym(lib, "_ZN13SL_UIFunction18GetFullSoftVersionEi"));
    EXPECT_EQ(std::wstring(shortFn(0)), L"");
    EXPECT_EQ(std::wstring(fullFn(0)), L"");
    dlclose(lib);
    auto boxes = user.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].type, (UINT)MB_ICONWARNING);
}
