// The floor-drawing manager. Invariants: an open that failed, or that was only handed to
// the host, never leaves the caller on another drawing as if it were the floor's; after a
// floor switch in multi-document mode exactly the floor's drawing is open; the all-floors
// drawing is never saved by a switch; a floor drawing name that is not a plain file name
// names no drawing; the host variables an open changes are restored.
#include "CZVControlDWG_OpenMode.h"
#include "FloorDrawingFixture.h"

#include "CadBase/CErrLog.h"
#include "DialogKernel/ZVERROR.h"
#include "LogicData/ZvConfig.h"
#include "LogicKernel/CCmdLogic.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "SysDataService/CConnectManager.h"
#include "UtilityOps/CTiming.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zvtest;
namespace fs = std::filesystem;

// Every test calls StartManager itself, because the open mode is fixed by the configuration given
// there. Opens then depend on two more things a test sets: whether the host is in application
// context, and whether it is pumped.
class FloorDocs : public FloorDrawingFixture
{
protected:
    // Floors 4, 7, 8 and 9 have names with a folder, a drive or a leading slash in front of 1F.dwg
    // or 2F.dwg. Those two drawings exist, so a manager that cut off or resolved the prefix would
    // open a real drawing and be caught.
    void AddFloors() override
    {
        project.AddFloor(4, L"4层", L"..\\1F.dwg", 4)
            .AddFloor(5, L"5层", L"5F.dwg", 5) // no file
            .AddFloor(6, L"6层", L"", 6)       // no drawing name
            .AddFloor(7, L"7层", L"sub\\2F.dwg", 7)
            .AddFloor(8, L"8层", L"C:2F.dwg", 8)
            .AddFloor(9, L"9层", L"/2F.dwg", 9);
    }
    // The base class has to build the project first; the timing records are then emptied so that
    // Timed() sees this test's calls alone.
    void SetUp() override
    {
        FloorDrawingFixture::SetUp();
        CTiming::ClearRecords();
    }
    static std::wstring Title(AcApDocument* doc) { return doc ? doc->docTitle() : L"(none)"; }
    // Adds a line, so that the drawing differs from its file.
    static void Modify(AcApDocument* doc)
    {
        AcDbBlockTable* bt = nullptr;
        AcDbBlockTableRecord* ms = nullptr;
        ASSERT_EQ(doc->database()->getBlockTable(bt, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForWrite), Acad::eOk);
        auto* line = new AcDbLine;
        ASSERT_EQ(ms->appendAcDbEntity(line), Acad::eOk);
        line->close();
        ms->close();
        bt->close();
    }
    // Counts what is in the file on disk and not in the open document.
    size_t EntitiesInFile(const wchar_t* name) { return ModelSpaceOfFile(project.File(name)).size(); }
    // A record counts only if both its name and its group match.
    static bool Timed(const CString& name)
    {
        for (const auto& r : CTiming::Records())
            if (r.name == name && r.group == _T("CFloorDwg_Control"))
                return true;
        return false;
    }
};

// ---- open mode -------------------------------------------------------------------------

TEST_F(FloorDocs, TheOpenModeComesFromTheConfigurationAndSetsSDI)
{
    // An accepted "yes" value gives several documents and SDI 0. A missing, empty or unknown value
    // such as "maybe" falls back to a single document and SDI 1.
    struct Case
    {
        const wchar_t* configured;
        short sdi;
    };
    const Case cases[] = {{nullptr, 1}, {L"1", 0},     {L"0", 1}, {L"true", 0},
                          {L"yes", 0},  {L"maybe", 1}, {L"", 1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.configured ? Utf8(std::wstring(c.configured)) : "not configured");
        SetVar(L"SDI", c.sdi ? 0 : 1); // the opposite, so that the manager must set it
        StartManager(c.configured);
        EXPECT_EQ(Var(L"SDI"), c.sdi);
        // the mode shows in what an open does: a document more, or one in place of the other
        ArxHost::SetApplicationContext(true);
        CSLComponentManager::Instance()->SetCurFloorID(1);
        ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
        ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
        // In single-document mode the second open replaces the first drawing; otherwise both stay
        // open. The second one is current either way.
        EXPECT_EQ(OpenTitles().size(), c.sdi ? 1u : 2u);
        EXPECT_EQ(Current(), L"2F.dwg");
        CloseAll();
    }
}

TEST_F(FloorDocs, AnOpenModeGuardSwitchesAndRestoresSDIAndTheManagersMode)
{
    // Only mode 1 turns single-document mode on. The values 0, 2 and -1 give SDI 0, and a mode
    // equal to the present one changes nothing.
    struct Case
    {
        short sdiBefore;
        int mode;
        short sdiDuring;
    };
    const Case cases[] = {{0, 1, 1}, {1, 0, 0}, {0, 2, 0}, {1, 1, 1}, {0, 0, 0}, {1, -1, 0}};
    ArxHost::SetApplicationContext(true);
    CSLComponentManager::Instance()->SetCurFloorID(1);
    // Measures the manager's own mode by its effect, since SDI alone could be right while the
    // manager still opened the other way. It closes everything before returning, so that the next
    // count starts from zero.
    auto docsAfterTwoOpens = [&]
    {
        mgr->OpenDwgFile(Path(L"1F.dwg"), 1);
        mgr->OpenDwgFile(Path(L"2F.dwg"), 1);
        size_t n = OpenTitles().size();
        CloseAll();
        return n;
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "SDI " << c.sdiBefore << ", mode " << c.mode);
        // The configuration value is the reverse of SDI: "1" asks for several documents and so
        // gives SDI 0.
        StartManager(c.sdiBefore ? L"0" : L"1");
        ASSERT_EQ(Var(L"SDI"), c.sdiBefore);
        {
            CZVControlDWG_OpenMode guard(c.mode);
            EXPECT_EQ(Var(L"SDI"), c.sdiDuring);
            EXPECT_EQ(docsAfterTwoOpens(), c.sdiDuring ? 1u : 2u);
            // Locals are destroyed in reverse order, so the copy restores first and the guard
            // after it. Restoring twice must end in the same state as restoring once.
            CZVControlDWG_OpenMode copy(guard);
            copy = guard;
        } // the copy restores as the guard does
        EXPECT_EQ(Var(L"SDI"), c.sdiBefore);
        EXPECT_EQ(docsAfterTwoOpens(), c.sdiBefore ? 1u : 2u);
    }
    // a manager made afresh reads the configuration again
    StartManager(L"1");
    {
        // The guard sets SDI to 1, then the manager is released under it. The new manager reads
        // "1" and puts SDI back to 0 while the guard still lives, and the guard's end must not
        // disturb that.
        CZVControlDWG_OpenMode guard(1);
        CFloorDwg_Control::Release();
        // The fixture's pointer has to be renewed, as the old one belongs to the released manager.
        mgr = CFloorDwg_Control::Instance();
        EXPECT_EQ(Var(L"SDI"), 0);
    }
    EXPECT_EQ(Var(L"SDI"), 0);
}

// ---- the drawing-name match --------------------------------------------------------------

TEST_F(FloorDocs, TheDrawingNameMatch)
{
    StartManager(L"1");
    // The names probe the rule for leaving out the extension, which drops the last four
    // characters: an upper-case extension, a name of three characters and one of exactly four.
    WriteDrawing(project.File(L"首层平面.DWG"), {});
    WriteDrawing(project.File(L"a.b"), {});
    WriteDrawing(project.File(L"abcd"), {});
    WriteDrawing(project.Folder() / "copy" / "1F.dwg", {});
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    AcApDocument* plan = UserOpens(L"首层平面.DWG");
    AcApDocument* ab = UserOpens(L"a.b");
    AcApDocument* abcd = UserOpens(L"abcd");
    // This document has the same title as the first but lies in another folder and was opened
    // last. A bare file name therefore finds the first, and only the full path reaches this one.
    AcApDocument* copy = ArxHost::UserOpenDocument(ModulePathText(project.Folder() / "copy" / "1F.dwg"));
    ASSERT_NE(copy, nullptr);
    CString full = Path(L"1F.dwg");
    CString upperFull = full;
    upperFull.MakeUpper();
    struct Case
    {
        CString name;
        AcApDocument* match;
    };
    // Case is ignored throughout. "1f" matches because 1F.dwg without its last four characters is
    // 1F, while "1F.dw" is neither the whole name nor the shortened one. Dropping four characters
    // from "abcd" would leave nothing, so it must not answer to the empty name.
    const Case cases[] = {
        {full, f1},                       // the full path
        {upperFull, f1},                  // in another case
        {_T("1F.DWG"), f1},               // the file name; the first of two such documents
        {_T("1f.dwg"), f1},               //
        {_T("1f"), f1},                   // without the extension
        {_T("1F.dw"), nullptr},           // neither
        {_T("1"), nullptr},               //
        {_T("\\other\\1F.dwg"), nullptr}, // another folder
        {ModulePathText(project.Folder() / "copy" / "1F.dwg").c_str(), copy},
        {_T("首层平面"), plan},
        {_T("首层平面.dwg"), plan},
        {_T("A.B"), ab},    // shorter than four characters: only the whole name
        {_T("A"), nullptr}, //
        {_T("abcd"), abcd}, // exactly four: no name without extension
        {_T(""), nullptr},  // an empty name names no drawing
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(c.name));
        // Makes sure the document expected to match is not already current, or its activation
        // could not be seen.
        acDocManager->activateDocument(abcd == c.match ? f1 : abcd);
        AcApDocument* before = acDocManager->curDocument();
        EXPECT_EQ(mgr->SearchDwgFile(c.name), c.match ? 1 : 0);
        EXPECT_EQ(acDocManager->curDocument(), before); // the search activates nothing
        EXPECT_EQ(mgr->SetActiveDocManager(c.name), c.match);
        EXPECT_EQ(acDocManager->curDocument(), c.match ? c.match : before);
        // Any lock taken for the activation has to be given back, also when nothing matched.
        EXPECT_EQ(ArxHost::LockCount(c.match ? c.match : before), 0);
    }
}

TEST_F(FloorDocs, AFailedLockIsLoggedAndLeavesAnotherHoldersLock)
{
    StartManager(L"1");
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    UserOpens(L"2F.dwg");
    // With one lock held elsewhere, an unlock that ran in spite of the failed lock would bring the
    // count from 1 down to 0.
    AcAxDocLock other(f1->database()); // someone else holds 1F
    ASSERT_EQ(ArxHost::LockCount(f1), 1);
    ArxHost::FailNextDocumentLock(Acad::eLockViolation);
    EXPECT_EQ(mgr->SetActiveDocManager(_T("1F")), f1);
    EXPECT_EQ(Current(), L"1F.dwg"); // activated all the same
    EXPECT_TRUE(Logged(_T("lock文档失败"), 1000));
    EXPECT_EQ(ArxHost::LockCount(f1), 1);
}

// ---- multi-document mode -------------------------------------------------------------------

TEST_F(FloorDocs, MultiDocumentOpenInApplicationContext)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    // The starting value matters: the later checks for 1 show that the open put back what it had
    // changed.
    ASSERT_EQ(Var(L"PROXYNOTICE"), 1);

    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 0), 1);
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);
    // The first trace marks that an open was tried, the second that it got past the check for the
    // file. The missing drawing further down must not reach the second.
    EXPECT_TRUE(Traced(_T("OpenDwgFileA")));
    EXPECT_TRUE(Traced(_T("OpenDwgFileB")));
    EXPECT_TRUE(Traced(CString(_T("appContextOpenDocument 打开A:")) + Path(L"1F.dwg")));
    EXPECT_TRUE(Timed(_T("CFloorDwg_Control::OpenDwgFile::Open")));
    // the floor's window is maximised and cannot be closed by the user
    CMDIChildWnd* window = ArxHost::DocumentWindow(acDocManager->curDocument());
    EXPECT_TRUE(window->IsZoomed());
    // GetMenuState returns -1 for an item that does not exist, so the close entry must be removed
    // from the system menu, not merely greyed.
    EXPECT_EQ(::GetMenuState(::GetSystemMenu(window->m_hWnd, FALSE), SC_CLOSE, MF_BYCOMMAND), 0xFFFFFFFFu);

    // a second floor in paper space: a document of its own, active in model space
    {
        // Replaces 2F.dwg by a drawing saved with paper space active. The block ends the drawing's
        // life before the manager opens the file.
        TestDrawing d;
        d.Add({ComponentSpec::Entity, 201, 502, L"2层柱", L""});
        d.PaperSpaceActive();
        d.Save(project.File(L"2F.dwg"));
    }
    ArxHost::SetCommandRunning(true); // the host's command is interrupted first
    ArxHost::ClearCommandLine();
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
    EXPECT_FALSE(ArxHost::IsCommandRunning());
    ASSERT_FALSE(ArxHost::CommandLine().empty());
    EXPECT_EQ(ArxHost::CommandLine()[0].kind, ArxHost::CommandLineRecord::Interrupt);
    // The interrupt goes to the document that was current before the open, not to the one being
    // opened.
    EXPECT_EQ(ArxHost::CommandLine()[0].document, std::wstring(Path(L"1F.dwg")));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg", L"2F.dwg"}));
    EXPECT_EQ(Current(), L"2F.dwg");
    // A true tilemode means that model space is active, although the file was saved in paper
    // space.
    EXPECT_TRUE(acDocManager->curDocument()->database()->tilemode());
    EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);

    // an open drawing: with activate 0 nothing changes, with 1 it is only activated
    ArxHost::ClearCommandLine();
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 0), 1);
    EXPECT_EQ(Current(), L"2F.dwg");
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
    EXPECT_EQ(Current(), L"1F.dwg");
    EXPECT_EQ(OpenTitles().size(), 2u);
    // Neither call had to open anything, so no command may be interrupted for them.
    EXPECT_TRUE(ArxHost::CommandLine().empty());

    // a missing drawing touches nothing
    ZVERROR::Clear();
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"5F.dwg"), 1), 0);
    EXPECT_FALSE(Traced(_T("OpenDwgFileB")));
    EXPECT_EQ(OpenTitles().size(), 2u);
    // A missing file is told by the return value 0 alone; the last error stays untouched.
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 0);
}

TEST_F(FloorDocs, AFailedDirectOpenReportsAndRestoresProxyNotice)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    ArxHost::FailNextDocumentOpen(Acad::eOutOfMemory);
    // The box appears during the open, so the answer has to be lined up beforehand.
    user.ExpectMessageBox(L"新建错误:6");
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 0);
    // A direct open that fails leaves 3, whereas a deferred one leaves 1, so a caller can tell the
    // two apart.
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 3);
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);
    EXPECT_EQ(acDocManager->curDocument(), f1);
    EXPECT_EQ(OpenTitles().size(), 1u);
    // no open clears the last error: only the deferred open's outcome and RemoveLastError
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 3);
    CFloorDwg_Control::RemoveLastError();
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 0);
}

TEST_F(FloorDocs, AFloorDrawingWithProxiesOpensWithoutTheNoticeInMultiDocumentMode)
{
    WriteDrawingWithForeignObject(project.File(L"3F.dwg"));
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"3F.dwg"), 1), 1);
    EXPECT_EQ(ArxHost::ProxyNoticesShown(), 0);
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);
    CloseAll();
    // the deferred open as well, although it runs after OpenDwgFile has restored it
    ArxHost::SetApplicationContext(false);
    // At the return the notice is back at 1 and the drawing is not yet open. The deferred open
    // must therefore switch the notice off again for itself and restore it a second time.
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"3F.dwg"), 1), 1);
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);
    host.Pump();
    EXPECT_EQ(Current(), L"3F.dwg");
    EXPECT_EQ(ArxHost::ProxyNoticesShown(), 0);
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);
}

// ---- the deferred open ---------------------------------------------------------------------

TEST_F(FloorDocs, InCommandContextTheOpenIsHandedOverAndPolled)
{
    StartManager(L"1");
    UserOpens(L"1F.dwg");
    {
        TestDrawing d; // the current drawing in paper space: it must stay so
        d.PaperSpaceActive();
        d.Save(project.File(L"3F.dwg"));
    }
    AcApDocument* f3 = UserOpens(L"3F.dwg");
    // The unsaved line makes it visible whether 3F.dwg is saved or dropped when the deferred open
    // closes it.
    Modify(f3);
    acDocManager->activateDocument(f3);
    ASSERT_FALSE(acDocManager->isApplicationContext());

    // Here 1 means that the open was handed over, not that the drawing is open. A caller has to
    // poll IsOnAsyOpenDoc until it gives 0 and then read GetLastError.
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
    EXPECT_EQ(mgr->IsOnAsyOpenDoc(), 1);
    EXPECT_EQ(mgr->SearchDwgFile(Path(L"2F.dwg")), 0); // not open yet
    EXPECT_EQ(Current(), L"3F.dwg");
    EXPECT_FALSE(f3->database()->tilemode()); // no other drawing switched to model space
    EXPECT_EQ(ArxHost::PendingApplicationContextWork(), 1u);
    EXPECT_TRUE(Traced(CString(_T("executeInApplicationContext 异步打开:")) + Path(L"2F.dwg")));
    // The same path is logged under two codes, and both entries are expected.
    EXPECT_TRUE(Logged(Path(L"2F.dwg"), ZvCls::oth::CErrLog::kCmdMsgCode));
    EXPECT_TRUE(Logged(Path(L"2F.dwg"), ZvCls::oth::CErrLog::kCurCmdMsgCode));
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);

    // The host gets to the queued open only here; until then the editor is unchanged.
    host.Pump();
    EXPECT_EQ(mgr->IsOnAsyOpenDoc(), 0);
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 0);
    EXPECT_EQ(Current(), L"2F.dwg");
    // the document current when the open ran is closed, without saving
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg", L"2F.dwg"}));
    EXPECT_TRUE(Traced(CString(_T("appContextOpenDocument 打开文件成功:")) + Path(L"2F.dwg")));
    // The line added to 3F.dwg is gone: the file still has no entity. 1F.dwg stays open, since
    // only the document current at that moment is closed.
    EXPECT_EQ(EntitiesInFile(L"3F.dwg"), 0u);
    EXPECT_FALSE(acDocManager->isApplicationContext());
}

TEST_F(FloorDocs, TheDeferredOpenFailsWithItsLastErrorAndLeavesTheEditorAsItWas)
{
    struct Case
    {
        const char* what;
        // Runs between the hand-over and the pump, so the check made when OpenDwgFile was called
        // has already passed and the deferred open must find the trouble itself.
        std::function<void()> meanwhile; // what happens before the host gets to the open
        const wchar_t* message;          // nullptr: none
        CString trace;
    };
    // A deleted file is only traced, while the other failures show a box. All four end with last
    // error 1, which is therefore the one sign a caller can rely on.
    const Case cases[] = {
        {"single-document compatibility switched on", [] { SetVar(L"SDI", 1); },
         L"请把单文档兼容模式关闭! 打开文档出错", _T("")},
        {"the drawing deleted", [this] { fs::remove(project.File(L"2F.dwg")); }, nullptr,
         CString(_T("楼层Dwg不存在,")) + Path(L"2F.dwg")},
        {"the drawing held by another program", [] { ArxHost::HoldFile(Path(L"2F.dwg").GetString()); },
         L"未知错误! 打开文档出错", _T("")},
        {"the host refusing for another reason", [] { ArxHost::FailNextDocumentOpen(Acad::eOutOfMemory); },
         L"未知错误! 打开文档出错", _T("")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Written anew in each round, because one of the cases deletes it.
        WriteDrawing(project.File(L"2F.dwg"), {});
        StartManager(L"1");
        UserOpens(L"1F.dwg");
        // Opens do not clear the last error, so the 1 left by the previous case would hide a
        // failure to set it.
        CFloorDwg_Control::RemoveLastError();
        ZVERROR::Clear();
        ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
        ASSERT_EQ(mgr->IsOnAsyOpenDoc(), 1);
        c.meanwhile();
        if (c.message)
            user.ExpectMessageBox(c.message);
        host.Pump();
        EXPECT_EQ(user.Pending(), 0u);
        EXPECT_EQ(mgr->IsOnAsyOpenDoc(), 0);
        EXPECT_EQ(CFloorDwg_Control::GetLastError(), 1);
        EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
        EXPECT_EQ(Current(), L"1F.dwg");
        if (!c.trace.IsEmpty())
        {
            EXPECT_TRUE(Traced(c.trace));
        }
        // Undoes what a case may have changed, whichever it was, so that the next one starts with
        // a free file and SDI 0.
        ArxHost::HoldFile(Path(L"2F.dwg").GetString(), false);
        CloseAll();
        SetVar(L"SDI", 0);
    }
}

TEST_F(FloorDocs, TheDeferredOpenOfADrawingThatMeanwhileBecameCurrentOpensNothing)
{
    StartManager(L"1");
    CFloorDwg_Control::RemoveLastError();
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 0), 1);
    // The user opens the same file before the queue is run. The deferred open must see that its
    // target is already current, and neither open it twice nor close it as the former document.
    UserOpens(L"1F.dwg");
    host.Pump();
    EXPECT_EQ(mgr->IsOnAsyOpenDoc(), 0);
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 0);
    EXPECT_EQ(OpenTitles().size(), 1u);
}

TEST_F(FloorDocs, AnOpenHandedOverRunsBeforeTheModuleUnloads)
{
    StartManager(L"1");
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
    // There is no pump before the unload. Work left in the host's queue would later call into code
    // that is no longer loaded, so the unload has to finish it.
    host.Unload();
    EXPECT_EQ(ArxHost::PendingApplicationContextWork(), 0u);
    EXPECT_EQ(Current(), L"1F.dwg");
}

// ---- the floor switch in multi-document mode ---------------------------------------------

TEST_F(FloorDocs, SwitchingClosesEveryOtherDrawingAndNeverSavesTheAllFloorsDrawing)
{
    for (int save : {1, 0})
    {
        SCOPED_TRACE(save ? "saving" : "not saving");
        // Every file starts each round with one entity, because the saving round leaves two in
        // some of them.
        for (const wchar_t* f : {L"1F.dwg", L"2F.dwg", L"3F.dwg", L"AllFloor.Dwg"})
            WriteDrawing(project.File(f), {{ComponentSpec::Entity, 201, 501, L"柱", L""}});
        StartManager(L"1");
        ArxHost::SetApplicationContext(true);
        for (const wchar_t* f : {L"1F.dwg", L"AllFloor.Dwg", L"2F.dwg", L"3F.dwg"})
        {
            AcApDocument* doc = UserOpens(f);
            // In memory each drawing now has two entities, so a file count of 2 means saved and 1
            // means not saved.
            Modify(doc);
            CCmdLogic::Instance()->AddDbReact(doc->database());
        }
        // The count is taken as a starting value and compared later, so databases lost before this
        // point do not matter.
        int lost = CCmdLogic::Instance()->GetLostDbCount();
        ZVERROR::Clear();
        CTiming::ClearRecords();

        ASSERT_EQ(mgr->CloseOtherDwgFile(Path(L"2F.dwg"), save, 1), 1);
        EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
        EXPECT_EQ(Current(), L"2F.dwg");
        EXPECT_EQ(ArxHost::IteratorMisuses(), 0);
        EXPECT_EQ(EntitiesInFile(L"1F.dwg"), save ? 2u : 1u);
        EXPECT_EQ(EntitiesInFile(L"3F.dwg"), save ? 2u : 1u);
        // One entity in both rounds: the all-floors drawing is dropped even when saving is asked
        // for. 2F.dwg also keeps one, as the drawing switched to stays open and is not saved.
        EXPECT_EQ(EntitiesInFile(L"AllFloor.Dwg"), 1u);
        EXPECT_EQ(EntitiesInFile(L"2F.dwg"), 1u);
        // the logic kernel let go of each drawing before it went
        EXPECT_EQ(CCmdLogic::Instance()->GetLostDbCount(), lost);
        EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);
        // The count of 4 includes the drawing that is kept.
        EXPECT_TRUE(Traced(
            CString(_T("CFloorDwg_Control::CloseOtherDwgFile count: 4 name = ")) + Path(L"2F.dwg"), 1));
        EXPECT_TRUE(Timed(_T("CFloorDwg_Control::CloseOtherDwgFile")));
        // The kept drawing is still attached to the logic kernel, so it is detached before
        // CloseAll takes its database away.
        CCmdLogic::Instance()->RemoveDbReact(acDocManager->curDocument()->database());
        CloseAll();
    }
}

TEST_F(FloorDocs, SwitchingToADrawingThatIsNotOpenOpensIt)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"1F.dwg");
    // by floor id, in application context: at once
    ASSERT_EQ(mgr->CloseOtherFloor_DWG(3, 1), 1);
    EXPECT_TRUE(Logged(
        CString(_T("CFloorDwg_Control::CloseOtherDwgFile File ")) + Path(L"3F.dwg") + _T(" No Open"), 1));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"3F.dwg"}));

    // in command context: handed over
    ArxHost::SetApplicationContext(false);
    // The result 1 again means handed over. The deferred open itself closes 3F.dwg, because that
    // is the current document when it runs.
    ASSERT_EQ(mgr->CloseOtherDwgFile(Path(L"2F.dwg"), 1), 1);
    EXPECT_EQ(mgr->IsOnAsyOpenDoc(), 1);
    host.Pump();
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
    EXPECT_EQ(CFloorDwg_Control::GetLastError(), 0);

    // a drawing that cannot be opened
    ArxHost::SetApplicationContext(true);
    ZVERROR::Clear();
    // 5F.dwg has no file, so the switch returns 0 instead of reporting success with another floor
    // on screen.
    EXPECT_EQ(mgr->CloseOtherDwgFile(Path(L"5F.dwg"), 1), 0);
    EXPECT_TRUE(Traced(_T("OpenDwgFile FAILED")));
}

TEST_F(FloorDocs, AFailedAutomationCloseFallsBackToTheDirectClose)
{
    struct Case
    {
        const char* what;
        bool applicationContext;
        bool directCloseFails;
        std::vector<std::wstring> messages;
        bool closed;
    };
    // The direct close is possible only in application context. If it is refused there, two boxes
    // appear, one for each failed way; in command context it is not tried and the second box comes
    // alone.
    const Case cases[] = {
        {"direct close in application context", true, false, {}, true},
        {"direct close refused", true, true, {L"注意:关闭文件A:", L"注意:关闭文件:"}, false},
        {"no direct close in command context", false, false, {L"注意:关闭文件:"}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"柱", L""}});
        StartManager(L"1");
        AcApDocument* f1 = UserOpens(L"1F.dwg");
        UserOpens(L"2F.dwg");
        Modify(f1);
        ArxHost::SetApplicationContext(c.applicationContext);
        // The cases log the same text, so entries of an earlier one would satisfy the check.
        ZvCls::oth::CErrLog::Instance()->Clear();
        ArxHost::FailNextAutomationClose(E_FAIL);
        if (c.directCloseFails)
            ArxHost::FailNextDocumentClose(Acad::eLockViolation);
        for (const auto& m : c.messages)
            user.ExpectMessageBox(m);
        // The switch reports 1 even when the document could not be closed. The box that asks the
        // user to switch again is what tells of it.
        EXPECT_EQ(mgr->CloseOtherDwgFile(Path(L"2F.dwg"), 1, 1), 1);
        EXPECT_EQ(user.Pending(), 0u);
        EXPECT_EQ(OpenTitles().size(), c.closed ? 1u : 2u);
        // Two entities in every case: the change reaches the file before the close is tried, so
        // nothing is lost when the document stays open.
        EXPECT_EQ(EntitiesInFile(L"1F.dwg"), 2u); // saved by the fallback before it closed
        if (!c.closed)
        {
            CString text;
            // The number is E_FAIL, the result given to the automation close above. The box shows
            // the logged text with the request to switch again added.
            text.Format(_T("注意:关闭文件:%s:发现错误:0x80004005"), Path(L"1F.dwg").GetString());
            EXPECT_TRUE(Logged(text, 1000));
            auto boxes = user.MessageBoxes();
            EXPECT_EQ(boxes.back().text, std::wstring(text + _T(",请重新切换楼层")));
        }
        EXPECT_EQ(Current(), L"2F.dwg");
        CloseAll();
    }
}

TEST_F(FloorDocs, AnAutomationErrorWhileClosingIsReportedAndTheSwitchGoesOn)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"1F.dwg");
    UserOpens(L"2F.dwg");
    UserOpens(L"3F.dwg");
    // The error strikes the first close, that of 1F.dwg. It stays open, 2F.dwg is still closed
    // after it, and the references taken before the throw must be released.
    ArxHost::ThrowOnNextAutomationClose(L"文档正忙");
    user.ExpectMessageBox(L"文档正忙");
    EXPECT_EQ(mgr->CloseOtherDwgFile(Path(L"3F.dwg"), 0, 1), 1);
    EXPECT_TRUE(Logged(_T("CloseDoc(AcApDocument *pDocToClose,BOOL i_bSave)2"), 0));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg", L"3F.dwg"}));
    EXPECT_EQ(Current(), L"3F.dwg");
    EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);
}

// ---- single-document mode ------------------------------------------------------------------

TEST_F(FloorDocs, SingleDocumentModeSavesTheFloorAndReplacesTheDrawing)
{
    StartManager(nullptr);
    ASSERT_EQ(Var(L"SDI"), 1);
    // Floor 1 is the one whose drawing is 1F.dwg, so the drawing about to be replaced is the
    // current floor's.
    CSLComponentManager::Instance()->SetCurFloorID(1);
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
    EXPECT_TRUE(Traced(CString(_T("acedSyncFileOpen:")) + Path(L"1F.dwg")));
    Modify(acDocManager->curDocument());
    // the floor drawing is saved first and the host does not ask (no message box expected)
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 1);
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
    // The line added above is in the file, and the .bak beside it shows that the host saved over
    // the existing drawing.
    EXPECT_EQ(EntitiesInFile(L"1F.dwg"), 2u);
    EXPECT_TRUE(fs::exists(project.File(L"1F.bak")));
    EXPECT_EQ(Var(L"SDI"), 1);
    EXPECT_EQ(Var(L"PROXYNOTICE"), 1);

    // the switch by floor id
    ASSERT_EQ(mgr->CloseOtherFloor_DWG(3, 1), 1);
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"3F.dwg"}));
}

TEST_F(FloorDocs, AFailedSingleDocumentOpenLeavesTheCallerNoDrawingToMistake)
{
    StartManager(L"0");
    CSLComponentManager::Instance()->SetCurFloorID(1);
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
    // The file exists, so the check for a missing drawing passes and the failure comes from the
    // host while reading it.
    WriteText(project.File(L"2F.dwg"), "damaged");
    user.ExpectMessageBox(L"打开失败!");
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 0);
    // The old drawing stays current, so the return value 0 is what keeps the caller from taking it
    // for the new floor.
    EXPECT_EQ(Current(), L"1F.dwg");
    ArxHost::FailNextDocumentOpen(Acad::eFileSharingViolation);
    user.ExpectMessageBox(L"打开失败!");
    EXPECT_EQ(mgr->CloseOtherFloor_DWG(3, 1), 0); // the floor switch fails with it
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
}

// ---- floors and their drawing names ----------------------------------------------------------

TEST_F(FloorDocs, AFloorDrawingNameThatIsNoPlainFileNameNamesNoDrawing)
{
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    CString path;
    ASSERT_EQ(mgr->GetDWGFilePath_FloorID(2, path), 1);
    EXPECT_EQ(path, Path(L"2F.dwg"));
    // Leaves 1F.dwg open, against which the rejected floors below are measured.
    ASSERT_EQ(mgr->OpenDWGFile_FloorID(1, 1), 1);
    EXPECT_EQ(Current(), L"1F.dwg");

    struct Case
    {
        int floor;
        const wchar_t* stored;
        bool logged;
    };
    // Floor 42 is not in the project at all. It and the floor with an empty name are refused
    // without a log entry, while the names with a path are logged with the stored text.
    const Case cases[] = {{6, L"", false},        {4, L"..\\1F.dwg", true}, {7, L"sub\\2F.dwg", true},
                          {8, L"C:2F.dwg", true}, {9, L"/2F.dwg", true},    {42, L"", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.floor);
        ZvCls::oth::CErrLog::Instance()->Clear();
        ZVERROR::Clear();
        // The out parameter must keep its value on failure, so a caller that passed a path in
        // still has it.
        CString untouched = _T("untouched");
        EXPECT_EQ(mgr->GetDWGFilePath_FloorID(c.floor, untouched), 0);
        EXPECT_EQ(untouched, _T("untouched"));
        EXPECT_EQ(mgr->OpenDWGFile_FloorID(c.floor, 1), 0);
        // The refusal has to come before anything is closed, or 1F.dwg would be gone from the list
        // checked below.
        EXPECT_EQ(mgr->CloseOtherFloor_DWG(c.floor, 1), 0);
        EXPECT_FALSE(Traced(_T("OpenDwgFileA"))); // no open was tried
        EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
        bool logged = false;
        // The test on *c.stored keeps an empty name from counting as logged, as it could be found
        // in any text.
        for (const auto& e : ZvCls::oth::CErrLog::Instance()->Entries())
            logged = logged || (e.code == 1000 && e.text.Find(c.stored) >= 0 && *c.stored);
        EXPECT_EQ(logged, c.logged);
    }
}

TEST_F(FloorDocs, TheCurrentDrawingIsSwitchedToModelSpace)
{
    StartManager(L"1");
    // With no document open the call gives 0 and does not touch the host.
    EXPECT_EQ(mgr->SetCurDWGActiveModelSpace(), 0); // no drawing
    {
        TestDrawing d;
        d.PaperSpaceActive();
        d.Save(project.File(L"1F.dwg"));
    }
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    ASSERT_FALSE(f1->database()->tilemode());
    // Compare the deferred open, which leaves the current drawing in paper space; this call is the
    // one that switches whatever drawing is current.
    EXPECT_EQ(mgr->SetCurDWGActiveModelSpace(), 1);
    EXPECT_TRUE(f1->database()->tilemode());
    EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);
}
