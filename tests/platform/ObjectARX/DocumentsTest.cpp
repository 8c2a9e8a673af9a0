// The host's document manager and automation interface. Invariants: documents open and
// close only in application context; work handed to the application context runs when
// the host gets there, in that context; an iterator over the documents is never walked
// after the list changed under it; every automation reference handed out can be released.
#include "ScriptedUser.h"
#include "TempDir.h"
#include "TestHost.h"
#include "TestDrawings.h"

#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcadAutomation.h"
#include "ObjectARX/HostControl.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
void SetSDI(short value)
{
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = value;
    ASSERT_EQ(acedSetVar(L"SDI", &rb), RTNORM);
}

short GetShortVar(const wchar_t* name)
{
    resbuf rb;
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return rb.resval.rint;
}
} // namespace

class Documents : public ::testing::Test
{
protected:
    TestHost host;
    TempDir dir;
    std::wstring Drawing(const char* name, const std::wstring& entityName = L"KZ1")
    {
        fs::path file = dir.path() / name;
        WriteDrawing(file, {{ComponentSpec::Entity, 201, 501, entityName, L""}});
        return ModulePathText(file);
    }
};

TEST_F(Documents, OpenOnlyInApplicationContextWithTheHostsStatuses)
{
    std::wstring a = Drawing("a.dwg"), b = Drawing("b.dwg");
    auto* dm = acDocManager;
    EXPECT_EQ(dm->appContextOpenDocument(a.c_str()), Acad::eInvalidContext);
    ArxHost::SetApplicationContext(true);
    EXPECT_EQ(dm->appContextOpenDocument((ModulePathText(dir.path()) + L"\\none.dwg").c_str()),
              Acad::eFileNotFound);
    ArxHost::FailNextDocumentOpen(Acad::eOutOfMemory);
    EXPECT_EQ(dm->appContextOpenDocument(a.c_str()), Acad::eOutOfMemory);
    EXPECT_EQ(dm->documentCount(), 0);

    ASSERT_EQ(dm->appContextOpenDocument(a.c_str()), Acad::eOk);
    AcApDocument* docA = dm->curDocument();
    ASSERT_NE(docA, nullptr);
    EXPECT_EQ(std::wstring(docA->fileName()), a);
    EXPECT_EQ(std::wstring(docA->docTitle()), L"a.dwg");
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), docA->database());
    EXPECT_EQ(acedGetAcadFrame()->MDIGetActive(), ArxHost::DocumentWindow(docA));

    SetSDI(1); // single-document compatibility: no second document
    EXPECT_EQ(dm->appContextOpenDocument(b.c_str()), Acad::eNotApplicable);
    SetSDI(0);
    ASSERT_EQ(dm->appContextOpenDocument(b.c_str()), Acad::eOk);
    EXPECT_EQ(dm->documentCount(), 2);
    AcApDocument* docB = dm->curDocument();
    EXPECT_NE(docB, docA);
    EXPECT_EQ(dm->document(docA->database()), docA);

    ASSERT_EQ(dm->activateDocument(docA), Acad::eOk);
    EXPECT_EQ(dm->curDocument(), docA);
    EXPECT_EQ(acedGetAcadFrame()->MDIGetActive(), ArxHost::DocumentWindow(docA));

    ArxHost::FailNextDocumentClose(Acad::eLockViolation);
    EXPECT_EQ(dm->appContextCloseDocument(docA), Acad::eLockViolation);
    ArxHost::SetApplicationContext(false);
    EXPECT_EQ(dm->appContextCloseDocument(docA), Acad::eInvalidContext);
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(dm->appContextCloseDocument(docA), Acad::eOk);
    EXPECT_EQ(dm->documentCount(), 1);
    EXPECT_EQ(dm->curDocument(), docB);
}

namespace
{
struct WorkLog
{
    std::vector<bool> contexts;
};
void RecordContext(void* data)
{
    static_cast<WorkLog*>(data)->contexts.push_back(acDocManager->isApplicationContext());
}
void RequeueOnce(void* data)
{
    auto* log = static_cast<WorkLog*>(data);
    log->contexts.push_back(acDocManager->isApplicationContext());
    if (log->contexts.size() == 1)
        acDocManager->executeInApplicationContext(RecordContext, data);
}
} // namespace

TEST_F(Documents, HandedOverWorkRunsWhenTheHostIsPumpedInApplicationContext)
{
    WorkLog log;
    acDocManager->executeInApplicationContext(RequeueOnce, &log);
    EXPECT_EQ(ArxHost::PendingApplicationContextWork(), 1u);
    EXPECT_TRUE(log.contexts.empty());
    EXPECT_FALSE(acDocManager->isApplicationContext());
    host.Pump();
    EXPECT_EQ(log.contexts, (std::vector<bool>{true, true}));
    EXPECT_FALSE(acDocManager->isApplicationContext()); // back in the command's context
    EXPECT_EQ(ArxHost::PendingApplicationContextWork(), 0u);
}

TEST_F(Documents, AnIteratorWalkedAfterTheListChangedIsCaught)
{
    std::wstring a = Drawing("a.dwg"), b = Drawing("b.dwg");
    ArxHost::UserOpenDocument(a);
    ArxHost::UserOpenDocument(b);
    ArxHost::SetApplicationContext(true);
    std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
    std::vector<std::wstring> seen;
    for (; !it->done(); it->step())
        seen.push_back(it->document()->fileName());
    EXPECT_EQ(seen, (std::vector<std::wstring>{a, b}));
    EXPECT_EQ(ArxHost::IteratorMisuses(), 0);

    it.reset(acDocManager->newAcApDocumentIterator());
    int walked = 0;
    for (; !it->done(); it->step())
    {
        ++walked;
        acDocManager->appContextCloseDocument(it->document());
    }
    EXPECT_EQ(walked, 1); // the second document was never reached
    EXPECT_GT(ArxHost::IteratorMisuses(), 0);
}

TEST_F(Documents, SyncOpenReplacesTheDocumentInSingleDocumentModeAndAsksAboutChanges)
{
    std::wstring a = Drawing("a.dwg", L"甲"), b = Drawing("b.dwg", L"乙"), c = Drawing("c.dwg", L"丙");
    SetSDI(1);
    ASSERT_EQ(acedSyncFileOpen(a.c_str()), Acad::eOk);
    AcApDocument* docA = acDocManager->curDocument();
    ASSERT_NE(docA, nullptr);
    EXPECT_EQ(GetShortVar(L"DBMOD"), 0);
    {
        auto* line = new AcDbLine;
        AcDbBlockTable* bt = nullptr;
        AcDbBlockTableRecord* ms = nullptr;
        docA->database()->getBlockTable(bt, AcDb::kForRead);
        bt->getAt(ACDB_MODEL_SPACE, ms, AcDb::kForWrite);
        ms->appendAcDbEntity(line);
        line->close();
        ms->close();
        bt->close();
    }
    EXPECT_EQ(GetShortVar(L"DBMOD"), 1);
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"a.dwg", IDNO);
        ASSERT_EQ(acedSyncFileOpen(b.c_str()), Acad::eOk);
    }
    EXPECT_EQ(acDocManager->documentCount(), 1);
    EXPECT_EQ(std::wstring(acDocManager->curDocument()->fileName()), b);
    EXPECT_EQ(ModelSpaceOfFile(dir.path() / "a.dwg").size(), 1u); // not saved
    // a failed open leaves the editor as it was
    EXPECT_EQ(acedSyncFileOpen((ModulePathText(dir.path()) + L"\\none.dwg").c_str()), Acad::eFileNotFound);
    EXPECT_EQ(std::wstring(acDocManager->curDocument()->fileName()), b);
    // in multi-document mode it adds a document
    SetSDI(0);
    ASSERT_EQ(acedSyncFileOpen(c.c_str()), Acad::eOk);
    EXPECT_EQ(acDocManager->documentCount(), 2);
}

TEST_F(Documents, ProxiesOpenWithANoticeUnlessProxyNoticeIsOff)
{
    fs::path file = dir.path() / "p.dwg";
    WriteDrawingWithForeignObject(file);
    ArxHost::SetApplicationContext(true);
    {
        ScriptedUser user;
        user.ExpectMessageBox(L"自定义对象");
        ASSERT_EQ(acDocManager->appContextOpenDocument(ModulePathText(file).c_str()), Acad::eOk);
    }
    EXPECT_EQ(ArxHost::ProxyNoticesShown(), 1);
    resbuf rb;
    rb.restype = RTSHORT;
    rb.resval.rint = 0;
    acedSetVar(L"PROXYNOTICE", &rb);
    ScriptedUser quiet; // no message box is expected
    ASSERT_EQ(acDocManager->appContextOpenDocument(ModulePathText(file).c_str()), Acad::eOk);
    EXPECT_EQ(ArxHost::ProxyNoticesShown(), 1);
}

TEST_F(Documents, LocksCountAndAScopedLockOfASideDatabaseHasNoDocument)
{
    AcApDocument* doc = ArxHost::UserOpenDocument(Drawing("a.dwg"));
    ASSERT_NE(doc, nullptr);
    {
        AcAxDocLock lock;
        EXPECT_EQ(lock.lockStatus(), Acad::eOk);
        EXPECT_EQ(ArxHost::LockCount(doc), 1);
        EXPECT_EQ(doc->myLockMode(), AcAp::kWrite);
        ArxHost::FailNextDocumentLock(Acad::eLockViolation);
        AcAxDocLock refused(doc->database());
        EXPECT_EQ(refused.lockStatus(), Acad::eLockViolation);
        EXPECT_EQ(ArxHost::LockCount(doc), 1);
    }
    EXPECT_EQ(ArxHost::LockCount(doc), 0);
    EXPECT_EQ(acDocManager->unlockDocument(doc), Acad::eLockViolation);
    AcDbDatabase side(true, true);
    AcAxDocLock sideLock(&side);
    EXPECT_EQ(sideLock.lockStatus(), Acad::eNoDocument);
}

TEST_F(Documents, CommandLineAndInterruptsAreRecorded)
{
    AcApDocument* doc = ArxHost::UserOpenDocument(Drawing("a.dwg"));
    ArxHost::SetCommandRunning(true);
    EXPECT_FALSE(doc->isQuiescent());
    EXPECT_EQ(acDocManager->sendStringToExecute(nullptr, L"LINE\n"), Acad::eNoDocument);
    EXPECT_EQ(acDocManager->sendStringToExecute(doc, L"LINE\n", false, true, true), Acad::eOk);
    EXPECT_TRUE(acDocManager->sendModelessInterrupt(doc));
    EXPECT_TRUE(doc->isQuiescent());
    ArxHost::SetCommandRunning(true);
    acedPostCommand(L"\x1b");
    EXPECT_FALSE(ArxHost::IsCommandRunning());
    const auto& log = ArxHost::CommandLine();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, ArxHost::CommandLineRecord::Sent);
    EXPECT_EQ(log[0].text, L"LINE\n");
    EXPECT_FALSE(log[0].activate);
    EXPECT_TRUE(log[0].wrapUpInactiveDoc);
    EXPECT_TRUE(log[0].echo);
    EXPECT_EQ(log[1].kind, ArxHost::CommandLineRecord::Interrupt);
    EXPECT_EQ(log[2].kind, ArxHost::CommandLineRecord::Posted);
    EXPECT_EQ(log[2].document, std::wstring(doc->fileName()));
}

TEST_F(Documents, AutomationClosesSavesAndSwitchesSpaceOfTheActiveDocument)
{
    fs::path file = dir.path() / "a.dwg";
    {
        TestDrawing d;
        d.AddLine();
        d.PaperSpaceActive();
        d.Save(file);
    }
    AcApDocument* doc = ArxHost::UserOpenDocument(ModulePathText(file));
    ASSERT_NE(doc, nullptr);
    IDispatch* disp = acedGetAcadWinApp()->GetIDispatch(TRUE);
    IAcadApplication* app = nullptr;
    ASSERT_EQ(disp->QueryInterface(IID_IAcadApplication, reinterpret_cast<void**>(&app)), S_OK);
    disp->Release();
    IAcadDocument* active = nullptr;
    ASSERT_EQ(app->get_ActiveDocument(&active), S_OK);
    AcActiveSpace space;
    active->get_ActiveSpace(&space);
    EXPECT_EQ(space, acPaperSpace);
    EXPECT_EQ(active->put_ActiveSpace(acModelSpace), S_OK);
    EXPECT_TRUE(doc->database()->tilemode());

    ArxHost::FailNextAutomationSave(E_FAIL);
    EXPECT_EQ(active->Save(), E_FAIL);
    EXPECT_EQ(active->Save(), S_OK);
    EXPECT_TRUE(fs::exists(dir.path() / "a.bak"));

    VARIANT save, name;
    save.vt = VT_BOOL;
    save.boolVal = VARIANT_FALSE;
    name.vt = VT_ERROR;
    name.scode = DISP_E_PARAMNOTFOUND;
    ArxHost::FailNextAutomationClose(E_FAIL);
    EXPECT_EQ(active->Close(save, name), E_FAIL);
    EXPECT_EQ(acDocManager->documentCount(), 1);
    ArxHost::ThrowOnNextAutomationClose(L"自动化错误");
    try
    {
        active->Close(save, name);
        ADD_FAILURE() << "no exception";
    }
    catch (COleDispatchException* e)
    {
        EXPECT_EQ(e->m_strDescription, L"自动化错误");
        e->Delete();
    }
    EXPECT_EQ(active->Close(save, name), S_OK);
    EXPECT_EQ(acDocManager->documentCount(), 0);
    EXPECT_EQ(active->Save(), E_FAIL); // its document is gone
    active->Release();
    EXPECT_EQ(app->get_ActiveDocument(&active), E_FAIL);
    EXPECT_EQ(active, nullptr);
    app->Release();
    EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);
}

TEST_F(Documents, PrintedTextAndAlertsAreRecorded)
{
    ScriptedUser user;
    user.ExpectMessageBox(L"insert failed!");
    EXPECT_EQ(acutPrintf(L"\n%s", L"1A"), RTNORM);
    acutPrintf(L"\n%d个", 2);
    EXPECT_EQ(ArxHost::PrintedText(), L"\n1A\n2个");
    EXPECT_EQ(acedAlert(L"insert failed!"), RTNORM);
    auto boxes = user.MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"AutoCAD");
    EXPECT_EQ(boxes[0].type, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    ArxHost::ClearPrintedText();
    EXPECT_EQ(ArxHost::PrintedText(), L"");
}
