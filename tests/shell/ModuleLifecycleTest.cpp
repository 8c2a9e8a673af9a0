// Loading and unloading the module as the host does: process attach and detach, the
// initialisation and unload messages, the window classes, the two callbacks handed to
// other modules and the release of the long-lived services.
#include "CFloorDwg_Control.h"
#include "CGJ_UIControl.h"
#include "CGraphChange.h"
#include "CManageAxisControl.h"
#include "CRegGJ_GJInfo.h"
#include "CRepairComId.h"
#include "CRepareProject.h"
#include "CVectorChangeWithBz.h"
#include "DialogGlobals.h"
#include "FreeWatch.h"
#include "HostSession.h"
#include "ModuleGlobals.h"
#include "ScriptedUser.h"
#include "SqliteProbe.h"
#include "TestProject.h"
#include "TestSystemData.h"
#include "dialogs/CDlgCheck.h"
#include "dialogs/CDlg_ChangeGJColor.h"
#include "repair/CDlgRepairResult.h"
#include "resource.h"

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
// Drives the module through a HostSession and inspects the process-wide state it leaves: window
// classes, callbacks, service instances, dialogs and logs. Initialisation registers the classes
// first and the callbacks after them; unloading withdraws the callbacks, then frees services and
// dialogs in a fixed order. The helpers create those objects up front so that a FreeWatch can
// follow their addresses through the unload. The later cases load a copy of the library with a
// resource script of its own, so that attach, detach and version texts can be tested on a separate
// instance.
struct ClassExpectation
{
    const wchar_t* name;
    bool underModule; // else under the application's instance
    UINT style;
    // Win32 lets a class background hold a system colour index plus one instead of a brush handle.
    // COLOR_MENU is 4, so 5 is stored; the added one keeps index 0 apart from a null brush.
    INT_PTR brush;
};

// Listed in the order of registration, which the failure case relies on: when CGridCtrl fails,
// CVectorView already exists and ZTitleTip is not reached.
const ClassExpectation kClasses[] = {
    {L"CVectorView", true, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_MENU + 1},
    {L"CGridCtrl", true, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, COLOR_MENU + 1},
    {L"ZTitleTip", false, CS_SAVEBITS, COLOR_INFOBK + 1},
};

// A class is found by instance and name together, so a query under the wrong instance misses it.
// The filled-in structure is dropped.
bool ClassExists(HINSTANCE instance, const wchar_t* name)
{
    WNDCLASSW wc;
    return ::GetClassInfoW(instance, name, &wc) != FALSE;
}

// Reads the rint member, so it suits just those system variables that hold a short, such as SDI.
short GetShortVar(const wchar_t* name)
{
    resbuf rb;
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb.resval.rint;
}

void SetShortVar(const wchar_t* name, short value)
{
    resbuf rb;
    // The type tells the host which member of the union to read, so it has to be set along with
    // the value.
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    ASSERT_EQ(acedSetVar(name, &rb), RTNORM);
}

// The seven long-lived services, each made by its Instance(), in the order of their release.
std::vector<const void*> MakeServices()
{
    // A braced list is evaluated from left to right, so the services are also created in this
    // order. The unload case compares the freed addresses with this list, so a changed release
    // order must be changed here too.
    return {CFloorDwg_Control::Instance(),  CManageAxisControl::Instance(), CGraphChange::Instance(),
            CGJ_UIControl::Instance(),      CRegGJ_GJInfo::Instance(),      CRepareProject::Instance(),
            CVectorChangeWithBz::Instance()};
}

bool CallbacksRegistered()
{
    // True while at least one callback is left; false therefore means that both are gone.
    return CComponentsContainer::GetInsertGJAllParmCallBack() ||
           UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack();
}

// The three modeless dialogs as their launchers leave them: shown, in the module's globals.
// Any template of the module serves the colour and back-lookup dialogs here: the unload
// only destroys and deletes them.
struct ModelessDialogs
{
    // The unload deletes the three dialogs, so this struct has no destructor. Afterwards these
    // pointers may be compared but not followed.
    CDlg_ChangeGJColor* colour = nullptr;
    CDlgCheck* check = nullptr;
    CDlgRepairResult* result = nullptr;
    // Window handles are copied out because m_hWnd cannot be read once its dialog has been
    // deleted.
    HWND windows[3] = {};

    // Returns void because ASSERT needs it. A failure ends just this function, so the caller wraps
    // the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Show()
    {
        CModuleResourceScope resources;
        colour = new CDlg_ChangeGJColor;
        ASSERT_TRUE(colour->Create(IDD_DIALOG_CHANGEGJCOLOR));
        g_pChangeGjColorDlg = colour;
        check = new CDlgCheck;
        ASSERT_TRUE(check->Create(IDD_DIALOG_CHECK));
        g_pCheckDlg = check;
        result = new CDlgRepairResult;
        ASSERT_TRUE(result->Create(IDD_DIALOG_REPAIRRESULT));
        CRepairComId::m_pDlgRepairResult = result;
        windows[0] = colour->m_hWnd;
        windows[1] = check->m_hWnd;
        windows[2] = result->m_hWnd;
        for (HWND w : windows)
            ASSERT_TRUE(::IsWindow(w));
    }
    // The order is that of their deletion in the unload, so the list can be appended to the
    // services as it is.
    std::vector<const void*> Objects() const { return {colour, check, result}; }
};

// Serves by its address alone, as a callback that is not the module's own; the case that registers
// it does not call it.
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
        // System cursors loaded with a null instance are shared, so a second load gives the same
        // handle and the two can be compared.
        EXPECT_EQ(wc.hCursor, ::LoadCursorW(nullptr, IDC_ARROW));
        EXPECT_EQ(wc.lpfnWndProc, &::DefWindowProcW);
        EXPECT_EQ(wc.hIcon, nullptr);
        // Neither size can be negative, so a sum of 0 means that both are 0.
        EXPECT_EQ(wc.cbClsExtra + wc.cbWndExtra, 0);
    }
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(),
              &CRegGJ_GJInfo::BuildOwnGanJinVector_static);

    const AcRxAppInfo* info = acrxDynamicLinker->appInfo(host.Module());
    ASSERT_NE(info, nullptr);
    // An ObjectARX application stays locked in memory until it unlocks itself, and a locked one
    // cannot be unloaded on request.
    EXPECT_TRUE(info->unlocked);
    EXPECT_TRUE(info->mdiAware);
    EXPECT_FALSE(acrxDynamicLinker->isApplicationLocked(ModulePath().c_str()));
}

TEST(ModuleLifecycle, SecondInitialisationFindsTheClassesAndRegistersTheCallbacksAgain)
{
    HostSession host;
    // a registration attempt would now fail: none may be made
    for (const auto& c : kClasses)
        Win32::InjectRegisterClassFailure(c.name);
    // The two callbacks are put into different wrong states, one replaced and one removed, so the
    // second initialisation must both overwrite and set anew.
    CComponentsContainer::RegistInsertGJAllParmCallBack(&FakeInsert);
    UIFunction::ZV_LogicCallBackFun::UnRegistBuildOwnGanJinVectorCallBack();

    EXPECT_EQ(host.Send(AcRx::kInitAppMsg), AcRx::kRetOK);

    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(),
              &CRegGJ_GJInfo::BuildOwnGanJinVector_static);
    // An attempted registration would have hit the injected failure and been logged, so the empty
    // log shows that none was made.
    EXPECT_TRUE(ZvCls::oth::CErrLog::Instance()->Entries().empty());
}

TEST(ModuleLifecycle, TheContainersInsertionIsTheModulesWhileLoadedAndNoneAfterUnload)
{
    HostSession host;
    TestSystemData sysData(host.SysDataFolder());
    sysData.WithStandardCatalogue().Create();
    TestProject project;
    project.WithStandardFloors().Create();
    auto componentRows = [&](int comId)
    {
        // Reads the project's database file itself, so the check does not depend on what the
        // insertion reports.
        return ReadRows(project.File(L"project.zvdb"),
                        "SELECT comtype, comname FROM components WHERE id = " + std::to_string(comId));
    };
    auto parmRows = [&](int comId)
    {
        return ReadRows(project.File(L"project.zvdb"),
                        "SELECT parmname FROM comparmsset_comid WHERE comid = " + std::to_string(comId));
    };

    // Only the module's insertion answers 1 with a component that has its parameters: the
    // container alone answers -1 and inserts nothing.
    int comId = 0;
    // The call writes the new component's id into comId, and the two queries below need it; hence
    // the ASSERT.
    ASSERT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ1"), 0, comId), 1);
    EXPECT_EQ(componentRows(comId), (Rows{{"201", "KZ1"}}));
    EXPECT_FALSE(parmRows(comId).empty());

    // the own-rebar callback reaches the module's registration service
    CArray<CZVGePoint2d*> points;
    CArray<double> bulges;
    CStringArray segments, bends;
    CMemFile out;
    // Nothing is asked of the output: the call has to get through with empty point and bulge
    // lists.
    UIFunction::ZV_LogicCallBackFun::BuildOwnGanJinVector(points, bulges, 1, segments, bends, &out);

    host.Unload();
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), nullptr);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(), nullptr);
    // A value that differs from the 0 used above, to show that the failed insertion leaves its
    // output argument alone.
    int after = -5;
    EXPECT_EQ(CComponentsContainer::InsertGJAllParm(201, 1, _T("KZ2"), 0, after), -1);
    EXPECT_EQ(after, -5);
    // The single row is KZ1 from before the unload; KZ2 was not written.
    EXPECT_EQ(ReadRows(project.File(L"project.zvdb"), "SELECT id FROM components").size(), 1u);
}

TEST(ModuleLifecycle, UnloadWithdrawsTheCallbacksThenReleasesTheServicesInOrderThenTheDialogs)
{
    HostSession host;
    const std::vector<const void*> services = MakeServices();
    // A second Instance() must return the same object; otherwise the watched addresses would not
    // be those the unload frees.
    ASSERT_EQ(CFloorDwg_Control::Instance(), services[0]);
    ModelessDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(dialogs.Show());

    // Seven services followed by three dialogs: these ten addresses are both what is watched and
    // the expected order of release.
    std::vector<const void*> watched = services;
    for (const void* d : dialogs.Objects())
        watched.push_back(d);
    bool registeredAtAFree = false;
    std::vector<bool> resultWindowAtFree;
    FreeWatch watch(watched,
                    [&](const void*)
                    {
                        // The old value is kept in the expression, so one free with a callback
                        // still registered is remembered to the end.
                        registeredAtAFree = registeredAtAFree || CallbacksRegistered();
                        // Adds one entry per free. The result dialog is the tenth, and its window
                        // must be destroyed before its object, which gives nine times true and
                        // then false.
                        resultWindowAtFree.push_back(::IsWindow(dialogs.windows[2]) != FALSE);
                    });
    // Cleared after the dialogs are shown, so that the first records belong to the unload.
    zvcommon::CModuleTracker::ClearRecords();
    host.Unload();

    // every service and dialog was destroyed, once each, in the order of the unload
    EXPECT_EQ(watch.Freed(), watched);
    EXPECT_FALSE(registeredAtAFree); // the callbacks went first
    // the result dialog's window lived until its own step
    EXPECT_EQ(resultWindowAtFree,
              (std::vector<bool>{true, true, true, true, true, true, true, true, true, false}));
    for (HWND w : dialogs.windows)
        EXPECT_FALSE(::IsWindow(w));
    EXPECT_EQ(g_pChangeGjColorDlg, nullptr);
    EXPECT_EQ(g_pCheckDlg, nullptr);
    EXPECT_EQ(CRepairComId::m_pDlgRepairResult, nullptr);
    // CheckInstance looks without creating; Instance() would make a new service here and spoil the
    // check.
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    // the unload step ran inside a module tracker with code 1001, and wrote no log line but
    // the back-lookup dialog's trace of its window's end
    auto records = zvcommon::CModuleTracker::Records();
    // The two records indexed below must exist; they are the start and the end of the same tracked
    // step.
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[0].code, 1001u);
    EXPECT_FALSE(records[0].end);
    EXPECT_EQ(records[1].code, 1001u);
    EXPECT_TRUE(records[1].end);
    ASSERT_EQ(ZVERROR::Entries().size(), 1u);
    EXPECT_EQ(ZVERROR::Entries()[0].text, CString(_T("CDlgCheck::OnDestroy()111")));
    EXPECT_EQ(ZVERROR::Entries()[0].code, 2222u);
    EXPECT_TRUE(ZvCls::oth::CErrLog::Instance()->Entries().empty());
}

TEST(ModuleLifecycle, AServiceUsedAfterUnloadIsAFreshOne)
{
    HostSession host;
    CFloorDwg_Control::Instance()->SetIsOpenForMDI(1);
    host.Unload();

    // a fresh floor manager reads its open mode again and sets "SDI" again
    SetShortVar(L"SDI", 0);
    CFloorDwg_Control::Instance();
    EXPECT_EQ(GetShortVar(L"SDI"), 1);
    // This manager was made after the unload, so it is released by hand to keep it from reaching
    // later tests.
    CFloorDwg_Control::Release();
}

TEST(ModuleLifecycle, UnloadRightAfterInitialisationReleasesNothingAndSucceeds)
{
    HostSession host;
    // Confirms the starting point: the axis service has not been made, so the unload meets a null
    // instance.
    ASSERT_EQ(CManageAxisControl::CheckInstance(), 0);
    // Sends the message alone, with the library still loaded; the regular unload follows at the
    // end of the test.
    EXPECT_EQ(host.Send(AcRx::kUnloadAppMsg), AcRx::kRetOK);
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), nullptr);
    EXPECT_TRUE(ZVERROR::Entries().empty());
    EXPECT_TRUE(ZvCls::oth::CErrLog::Instance()->Entries().empty());
    host.Unload();
}

TEST(ModuleLifecycle, OtherMessagesAnswerZeroAndChangeNothing)
{
    HostSession host;
    const std::vector<const void*> services = MakeServices();
    // Watches without a callback, since the case only asks whether anything was freed.
    FreeWatch watch(services);
    const AcRx::AppMsgCode others[] = {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg,
                                       AcRx::kSaveMsg, AcRx::kPreQuitMsg, AcRx::kSuspendMsg};
    for (AcRx::AppMsgCode m : others)
    {
        EXPECT_EQ(host.Send(m), AcRx::kRetOK) << m;
        EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), &CGJ_UIControl::InsertGJ_Static);
    }
    EXPECT_TRUE(watch.Freed().empty());
    // The axis service made above must still be there, as must the insertion callback checked
    // after each message.
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 1);
}

TEST(ModuleLifecycle, AFailedClassRegistrationIsLoggedAndStopsTheInitialisationWithoutLeavingTheEntryPoint)
{
    // Constructed without loading, because the failure has to be injected before the
    // initialisation runs.
    HostSession host(HostSession::Options{false, L""});
    Win32::InjectRegisterClassFailure(L"CGridCtrl");
    std::wstring error;
    // Loading still succeeds: the error is caught inside the module, so the host sees an ordinary
    // return while classes and callbacks stay incomplete.
    ASSERT_TRUE(host.Load(&error)) << Utf8(error); // the entry point returned normally

    EXPECT_TRUE(ClassExists(host.Module(), L"CVectorView"));
    EXPECT_FALSE(ClassExists(host.Module(), L"CGridCtrl"));
    EXPECT_FALSE(ClassExists(AfxGetInstanceHandle(), L"ZTitleTip"));
    EXPECT_EQ(CComponentsContainer::GetInsertGJAllParmCallBack(), nullptr);
    EXPECT_EQ(UIFunction::ZV_LogicCallBackFun::GetBuildOwnGanJinVectorCallBack(), nullptr);

    auto log = ZvCls::oth::CErrLog::Instance()->Entries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].code, 1000u);
    // The logged text names the MFC exception, which shows that the failed registration was thrown
    // and caught, not just skipped.
    EXPECT_NE(std::wstring(log[0].text).find(L"CResourceException"), std::wstring::npos) << Utf8(log[0].text);
}

namespace
{
// A copy of the module in a folder of its own, with its resource script beside it.
fs::path CopyModule(const fs::path& folder, const std::string& productVersion = "1, 0, 0, 1")
{
    fs::path module = Win32::NativePath(ModulePath());
    // A separate file makes the dynamic loader treat the copy as another library, with its own
    // instance handle and its own static data.
    fs::path copy = folder / "libSLUIControlCopy.so";
    fs::copy_file(module, copy);
    fs::copy_file(module.parent_path() / "resource.h", folder / "resource.h");
    std::string rc = ReadBytes(fs::path(module).replace_extension(".rc"));
    const std::string key = "VALUE \"ProductVersion\", \"";
    size_t at = rc.find(key);
    if (at != std::string::npos)
    {
        // Finds the closing quote after the key, so just the text between the quotes is exchanged.
        // For "1, 0, 0, 1" that is 10 characters, and the new text may have another length.
        size_t end = rc.find('"', at + key.size());
        rc.replace(at + key.size(), end - at - key.size(), productVersion);
    }
    // The script takes the copy's name with the extension .rc, and the version texts depend on it:
    // without this file they come out empty.
    WriteText(fs::path(copy).replace_extension(".rc"), rc);
    return copy;
}
} // namespace

TEST(ModuleLifecycle, ProcessAttachAndDetachComeFromLoadingAndUnloadingTheLibrary)
{
    TempDir dir("zvmodule");
    fs::path copy = CopyModule(dir.path());
    // Other loads in this process may have counted already, so the check below is for one more,
    // not for a fixed number.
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
    // The unload leaves records of other steps as well, so the whole list is searched. An end
    // record is required, which shows that the tracked step was also finished.
    for (const auto& r : zvcommon::CModuleTracker::Records())
        detached = detached || (r.code == 2002 && r.end);
    EXPECT_TRUE(detached);
    // The list is fetched again because the earlier one is a copy taken before the unload.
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
    // Exactly four parts are accepted, with blanks around them ignored; three or five give empty
    // texts. From "10,  2,3,  4" the short text joins the first two parts to 10.2 and the full
    // text all four to 10.2.3.4.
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
        // A new folder and copy for each case, so that no version text is carried over from a
        // library loaded before.
        TempDir dir("zvversion");
        fs::path copy = CopyModule(dir.path(), c.productVersion);
        ScriptedUser user; // no message box may appear
        HostSession host(HostSession::Options{true, Win32::FromNative(copy.string())});
        // RTLD_NOLOAD gives a handle only if the copy is already loaded, so null would mean that
        // the session loaded something else. The handle adds a reference, and the dlclose below
        // returns it so that the session's unload can really remove the library.
        void* lib = dlopen(copy.c_str(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_NE(lib, nullptr);
        // Looked up by mangled name in the copy itself; a direct call would reach the module
        // linked to the test, with another resource script.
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
    // Just the script is removed: the library still loads, but its version can no longer be read.
    fs::remove(fs::path(copy).replace_extension(".rc"));
    ScriptedUser user;
    // One box is expected for each of the two version calls below; the failure is reported anew
    // each time.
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
