// Host services of SL_UIFunction. Invariants: the wait cursor is restored to what each
// guard found; what is sent to the command line is queued on the current document only;
// a handle text names the same entity every time its drawing is read, and never an erased
// one; a command runs only with a project open on the current floor's drawing.
#include "HostSession.h"
#include "SL_UIFunction.h"
#include "ScriptedUser.h"
#include "TestDrawings.h"
#include "TestLogs.h"
#include "TestProject.h"

#include "CadBase/CErrLog.h"
#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/HostControl.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// Turns a stored handle into an id of the given database. The false argument asks for a lookup
// only: an unknown handle must not get a new id.
AcDbObjectId IdOf(AcDbDatabase* db, const DrawnEntity& e)
{
    AcDbObjectId id;
    db->getAcDbObjectId(id, false, e.handle);
    return id;
}
} // namespace

TEST(WaitCursor, EachGuardRestoresTheCursorItFound)
{
    HostSession host;
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW), wait = ::LoadCursorW(nullptr, IDC_WAIT),
            cross = ::LoadCursorW(nullptr, IDC_CROSS);
    ::SetCursor(cross);
    {
        // Keeps the cross it finds and shows the wait cursor until the scope ends.
        SL_UIFunction::ChangeCursorCtl outer(SL_UIFunction::CURSOR_WAIT);
        EXPECT_EQ(::GetCursor(), wait);
        {
            // CURSOR_KEEP changes nothing on entry, but the guard still notes the wait cursor and
            // puts it back after the arrow was set inside.
            SL_UIFunction::ChangeCursorCtl inner(SL_UIFunction::CURSOR_KEEP);
            EXPECT_EQ(::GetCursor(), wait);
            ::SetCursor(arrow); // something inside changes it
        }
        EXPECT_EQ(::GetCursor(), wait);
        SL_UIFunction::ChangeCursorCtl copy(SL_UIFunction::CURSOR_KEEP);
        // The copy had found the wait cursor and now holds the cross. At the end of the scope the
        // copy is destroyed first and the outer guard after it, and both must put back the cross.
        copy = outer; // takes over the cursor the outer guard found
        ::SetCursor(arrow);
    }
    EXPECT_EQ(::GetCursor(), cross);
}

class HostServices : public ::testing::Test
{
protected:
    HostSession host;
    TestProject project;
    AcApDocument* doc = nullptr;
    void SetUp() override
    {
        // Floor 4 has a path that leaves the project's folder. Its file name equals floor 1's, so
        // a check that looked at the name alone would accept it.
        project.WithStandardFloors().AddFloor(4, L"4层", L"..\\1F.dwg", 4);
        project.Create();
        // The order of these calls fixes the indexes given to Entity(): 0 column, 1 beam, 2 door,
        // 3 column without a ComId, 4 component entity of type 301, 5 line. Insert new entities at
        // the end, or the case tables below point at others.
        TestDrawing d;
        d.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L"柱"});
        d.Add({ComponentSpec::Beam, 301, 502, L"KL1", L"梁"});
        d.Add({ComponentSpec::Opening, 601, 503, L"M1021", L"门"});
        d.Add({ComponentSpec::Entity, 201, std::nullopt, L"KZ2", L"柱"});
        d.Add({ComponentSpec::Entity, 301, 504, L"L1", L"梁"});
        d.AddLine();
        d.Save(project.File(L"1F.dwg"));
        WriteDrawing(project.File(L"2F.dwg"), {});
        doc = ArxHost::UserOpenDocument(Path(L"1F.dwg"));
        ASSERT_NE(doc, nullptr);
        // Drops whatever the setup logged, since several tests expect the log to be empty or to
        // hold exactly one entry.
        ZvCls::oth::CErrLog::Instance()->Clear();
    }
    std::wstring Path(const std::wstring& name) { return ModulePathText(project.File(name)); }
    // Reads the model space of the drawing that doc points to at that moment. A test that closes
    // and reopens the drawing must set doc again before it calls this or Entity().
    std::vector<DrawnEntity> Entities() { return ModelSpace(doc->database()); }
    AcDbObjectId Entity(size_t i) { return IdOf(doc->database(), Entities().at(i)); }
};

TEST_F(HostServices, CommandLinesGoToTheCurrentDocument)
{
    struct Case
    {
        const wchar_t* cmd;
        int cancelFirst;
        int result;
        int escapes;
    };
    // Only a cancelFirst of exactly 1 posts the two escapes; 2 posts none. The empty command
    // answers 0 and sends nothing, yet its escapes still go out when asked for.
    const Case cases[] = {
        {L"LINE", 0, 1, 0}, {L"ZOOM E", 1, 1, 2}, {L"", 1, 0, 2}, {L"", 0, 0, 0}, {L"X", 2, 1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.cmd)) + " cancel " + std::to_string(c.cancelFirst));
        ArxHost::ClearCommandLine();
        EXPECT_EQ(SL_UIFunction::sendCmdLine(c.cmd, c.cancelFirst), c.result);
        const auto& log = ArxHost::CommandLine();
        // The result doubles as the number of sent records: "ZOOM E" with cancel leaves 2 + 1 = 3
        // records, the empty command with cancel 2 + 0 = 2.
        ASSERT_EQ(log.size(), (size_t)(c.escapes + c.result));
        for (int i = 0; i < c.escapes; ++i)
        {
            EXPECT_EQ(log[(size_t)i].kind, ArxHost::CommandLineRecord::Posted);
            EXPECT_EQ(log[(size_t)i].text, L"\x1b");
        }
        if (c.result)
        {
            const auto& sent = log.back();
            EXPECT_EQ(sent.kind, ArxHost::CommandLineRecord::Sent);
            EXPECT_EQ(sent.text, std::wstring(c.cmd) + L"\n");
            EXPECT_EQ(sent.document, std::wstring(doc->fileName()));
            // The text is queued without activating the document; the other two flags let an
            // inactive document finish its command and echo the text.
            EXPECT_FALSE(sent.activate);
            EXPECT_TRUE(sent.wrapUpInactiveDoc);
            EXPECT_TRUE(sent.echo);
        }
    }
    // Documents may be closed through the appContext calls only from the application context, so
    // the switch has to come first.
    ArxHost::SetApplicationContext(true);
    acDocManager->appContextCloseDocument(doc);
    EXPECT_EQ(SL_UIFunction::sendCmdLine(L"LINE", 0), 0); // no document to run it in
}

TEST_F(HostServices, TheCurrentDocumentGetsTheFocusAndTheFrameARepaint)
{
    AcApDocument* second = ArxHost::UserOpenDocument(Path(L"2F.dwg"));
    ::SetFocus(ArxHost::DocumentWindow(second)->m_hWnd);
    // The document manager and the frame are deliberately set apart: doc is the current document
    // while the window on top is the second one's. The call has to follow the document manager and
    // bring the window back in line.
    acDocManager->activateDocument(doc);
    acedGetAcadFrame()->MDISetActive(ArxHost::DocumentWindow(second)); // the window shown is another
    SL_UIFunction::ActiveCADDocument();
    // The focus goes to the frame itself and not to the document's window, although it was on the
    // second document's window before.
    EXPECT_EQ(::GetFocus(), acedGetAcadFrame()->m_hWnd);
    EXPECT_EQ(acDocManager->curDocument(), doc);
    EXPECT_EQ(acedGetAcadFrame()->MDIGetActive(), ArxHost::DocumentWindow(doc));

    int before = Win32::InvalidateCount(acedGetAcadFrame()->m_hWnd);
    SL_UIFunction::ReFreshCADUI();
    EXPECT_EQ(Win32::InvalidateCount(acedGetAcadFrame()->m_hWnd), before + 1);
}

TEST_F(HostServices, HandleTextsNameTheSameEntityEveryTimeTheDrawingIsRead)
{
    // The texts are kept over the closing of the drawing, which is how a stored handle text is
    // used.
    std::vector<CString> texts;
    for (size_t i = 0; i < Entities().size(); ++i)
    {
        CString text;
        ASSERT_EQ(SL_UIFunction::ObjectID2sHandle(Entity(i), text), 1);
        EXPECT_FALSE(text.IsEmpty());
        AcDbObjectId back;
        ASSERT_EQ(SL_UIFunction::sHandle2ObjectID(text, back), 1);
        EXPECT_EQ(back, Entity(i));
        texts.push_back(text);
    }
    // the drawing read again: the texts find the same entities
    std::vector<DrawnEntity> before = Entities();
    // The entity records were copied just before, because the old document and its ids are gone
    // after the close.
    ArxHost::SetApplicationContext(true);
    ASSERT_EQ(acDocManager->appContextCloseDocument(doc), Acad::eOk);
    ASSERT_EQ(acDocManager->appContextOpenDocument(Path(L"1F.dwg").c_str()), Acad::eOk);
    doc = acDocManager->curDocument();
    for (size_t i = 0; i < texts.size(); ++i)
    {
        AcDbObjectId id;
        ASSERT_EQ(SL_UIFunction::sHandle2ObjectID(texts[i], id), 1);
        // Compares handles and not ids: an object id holds only while its database is open,
        // whereas the handle is saved in the drawing. The database is checked too, so the id must
        // belong to the reopened drawing.
        EXPECT_EQ(id.handle(), before[i].handle);
        EXPECT_EQ(id.database(), doc->database());
    }
    // a lower-case text names the same handle
    AcDbObjectId id;
    CString lower = texts[0];
    lower.MakeLower();
    EXPECT_EQ(SL_UIFunction::sHandle2ObjectID(lower, id), 1);
    // Neither direction may write to the error log when it succeeds.
    EXPECT_TRUE(LoggedTexts(1000).empty());
}

TEST_F(HostServices, NullErasedAndUnknownIdsAndTexts)
{
    AcDbObjectId erased = Entity(1);
    CString erasedText;
    // The text has to be taken while the entity still exists, because an erased one gives none, as
    // shown further down.
    ASSERT_EQ(SL_UIFunction::ObjectID2sHandle(erased, erasedText), 1);
    {
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, erased, AcDb::kForWrite), Acad::eOk);
        // Erasing only marks the entity, so its handle still leads to an id. The object must be
        // closed before the checks, or it would stay open for writing.
        obj->erase();
        obj->close();
    }
    // the silent cases
    CString text = _T("keep");
    // On failure the caller's text is emptied, not left alone; "keep" is there to show it.
    EXPECT_EQ(SL_UIFunction::ObjectID2sHandle(AcDbObjectId(), text), 0);
    EXPECT_EQ(text, _T(""));
    text = _T("keep");
    EXPECT_EQ(SL_UIFunction::ObjectID2sHandle(erased, text), 0);
    EXPECT_EQ(text, _T(""));
    AcDbObjectId id;
    EXPECT_EQ(SL_UIFunction::sHandle2ObjectID(erasedText, id), 0);
    // The answer is 0, but the id has been filled with the erased entity's. Callers must go by the
    // result and not by whether the id is null.
    EXPECT_EQ(id, erased);
    EXPECT_TRUE(LoggedTexts(1000).empty());

    EXPECT_EQ(SL_UIFunction::CheckObjectId(AcDbObjectId()), 0);
    EXPECT_EQ(SL_UIFunction::CheckObjectId(erased), 0);
    EXPECT_EQ(SL_UIFunction::CheckObjectId(Entity(0)), 1);

    // the logged ones
    struct Case
    {
        const wchar_t* text;
        const wchar_t* log;
    };
    // The first four texts fail as handles: empty, not hexadecimal, 17 digits where a 64-bit
    // handle has at most 16, and the null handle 0. FFFFFF is a well-formed handle that no entity
    // of this drawing has, so it fails one step later with the other message.
    const Case cases[] = {{L"", L"句柄转换出错!"},
                          {L"XYZ", L"句柄转换出错!"},
                          {L"12345678901234567", L"句柄转换出错!"},
                          {L"0", L"句柄转换出错!"},
                          {L"FFFFFF", L"ID转换出错!"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.text)));
        ZvCls::oth::CErrLog::Instance()->Clear();
        EXPECT_EQ(SL_UIFunction::sHandle2ObjectID(c.text, id), 0);
        EXPECT_EQ(LoggedTexts(1000), (std::vector<std::wstring>{c.log}));
    }
    // an id of a drawing that is gone
    AcDbObjectId stale = Entity(0);
    ArxHost::SetApplicationContext(true);
    acDocManager->appContextCloseDocument(doc);
    EXPECT_EQ(SL_UIFunction::CheckObjectId(stale), 0);
    ZvCls::oth::CErrLog::Instance()->Clear();
    EXPECT_EQ(SL_UIFunction::ObjectID2sHandle(stale, text), 0);
    EXPECT_TRUE(LoggedTexts(1000).empty());
    EXPECT_EQ(SL_UIFunction::sHandle2ObjectID(erasedText, id), 0); // no working database
    // The text itself is a valid handle, so the conversion passes and the second step is the one
    // that reports.
    EXPECT_EQ(LoggedTexts(1000), (std::vector<std::wstring>{L"ID转换出错!"}));
}

TEST_F(HostServices, TheComponentIdOfAnEntityByType)
{
    // entities in order: column 201/501, beam 301/502, door 601/503, column 201 without
    // a ComId, a component entity of type 301 that is no beam, a line
    struct Case
    {
        size_t entity;
        int comType;
        int result;
        int comId;
    };
    // 0 means found. 1 means the entity does not fit the type: a column asked for as 202, a
    // component entity of type 301 that is no beam, a line. -1 comes from the column without a
    // ComId and from the numbers 0, 1400, 9999, 200 and -201, even though entity 0 is a proper
    // column.
    const Case cases[] = {
        {0, 201, 0, 501},  {1, 301, 0, 502}, {2, 601, 0, 503},  {0, 202, 1, -7}, {1, 201, 1, -7},
        {4, 301, 1, -7},   {5, 201, 1, -7},  {3, 201, -1, -7},  {0, 0, -1, -7},  {0, 1400, -1, -7},
        {0, 9999, -1, -7}, {0, 200, -1, -7}, {0, -201, -1, -7},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "entity " << c.entity << ", type " << c.comType);
        // No entity here has the ComId -7, so finding it afterwards proves that a call without
        // success left the caller's value alone.
        int comId = -7;
        EXPECT_EQ(SL_UIFunction::GetComID_ObjectIDComType(Entity(c.entity), c.comType, comId), c.result);
        EXPECT_EQ(comId, c.comId);
        comId = -7;
        CString name = _T("调用者的");
        EXPECT_EQ(SL_UIFunction::GetComIDComName_ObjectIDComType(Entity(c.entity), c.comType, comId, name),
                  c.result);
        EXPECT_EQ(comId, c.comId);
        // The name is not written even when the id is found, so callers cannot take the
        // component's name from this function.
        EXPECT_EQ(name, _T("调用者的"));
    }
    int comId = -7;
    // A null id with a valid type counts as "does not fit", 1, and not as -1.
    EXPECT_EQ(SL_UIFunction::GetComID_ObjectIDComType(AcDbObjectId(), 201, comId), 1);
    EXPECT_EQ(comId, -7);
}

TEST_F(HostServices, ACommandRunsWithAProjectAndOnTheCurrentFloorsDrawing)
{
    ScriptedUser user;
    user.TolerateMessageBoxes();
    // Gives an empty text when no box was shown, so a missing message fails the comparison instead
    // of reading past the list.
    auto lastMessage = [&]() -> std::wstring
    {
        auto boxes = user.MessageBoxes();
        return boxes.empty() ? L"" : boxes.back().text;
    };
    auto floor = [](int id) { ASSERT_EQ(CSLComponentManager::Instance()->SetCurFloorID(id), 1); };

    // With no floor chosen and no command name the refusal is about the state. Below, the same
    // floor with a command name gets the message about the drawing instead.
    floor(FLOOR_ID_NONE);
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(), 0);
    EXPECT_EQ(lastMessage(), L"当前状态不能使用，此命令!");
    floor(1);
    size_t shown = user.MessageBoxes().size();
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(), 1);
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(_T("ZV_ANY")), 1); // 1F.dwg is active
    // A command that may run must not bother the user with any box.
    EXPECT_EQ(user.MessageBoxes().size(), shown);

    for (int other : {2, 3, 4, FLOOR_ID_NONE}) // 1F.dwg is not their drawing
    {
        SCOPED_TRACE(other);
        floor(other);
        EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(_T("ZV_ANY")), 0);
        EXPECT_EQ(lastMessage(), L"请切换到当前层图纸，再执行此命令!");
    }
    // floor 4 names "..\1F.dwg": no drawing of this folder, and logged
    bool logged = false;
    // Searches for the path inside the entries, because only that part of the logged text matters
    // here.
    for (const auto& t : LoggedTexts(1000))
        logged = logged || t.find(L"..\\1F.dwg") != std::wstring::npos;
    EXPECT_TRUE(logged);

    // the same file name in another folder, in another letter case
    fs::path elsewhere = project.Folder() / "copy" / "1f.DWG";
    WriteDrawing(elsewhere, {});
    ArxHost::UserOpenDocument(ModulePathText(elsewhere));
    floor(1);
    // Floor 1 accepts this drawing although it lies in the folder "copy" and is written 1f.DWG:
    // the active drawing is compared by its file name, ignoring folder and letter case. Contrast
    // floor 4, where the path in the project's own data is what gets refused.
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(_T("ZV_ANY")), 1);
    // no document at all
    ArxHost::SetApplicationContext(true);
    while (acDocManager->documentCount())
        acDocManager->appContextCloseDocument(acDocManager->curDocument());
    // The project is still open on floor 1 here, so the missing document alone is the reason for
    // the refusal.
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(_T("ZV_ANY")), 0);

    project.Close();
    // Neither a project nor a document is left, and both forms name the project: that check comes
    // before the one on the drawing.
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(), 0);
    EXPECT_EQ(lastMessage(), L"请新建或打开工程，再执行此命令!");
    EXPECT_EQ(SL_UIFunction::CheckCommandCanRun(_T("ZV_ANY")), 0);
    EXPECT_EQ(lastMessage(), L"请新建或打开工程，再执行此命令!");
    EXPECT_EQ(user.MessageBoxes().back().type, (UINT)MB_ICONWARNING);
}
