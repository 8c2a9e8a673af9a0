// Saving floor drawings and reading their databases. Invariants: a save either puts the
// drawing on disk or leaves the file as it was and says so; the all-floors drawing is
// never saved as a floor; each save of a floor drawing is followed by the quick
// component-id check of that drawing's floor; the database of an open document is handed
// out as it is and never read again, any other drawing comes as a side database that
// belongs to the caller; "DEMANDLOAD" is back at its value after every read.
#include "FloorDrawingFixture.h"

#include "ObjectARX/AcadAutomation.h"

#include <filesystem>

using namespace zvtest;
namespace fs = std::filesystem;

class SaveFloor : public FloorDrawingFixture
{
};

namespace
{
// Takes the same text that StartManager gets, where a leading '1' stands for multi-document mode,
// and turns it into a label for the trace of a failing case.
const char* ModeName(const wchar_t* mdi)
{
    return *mdi == L'1' ? "multi-document" : "single-document";
}
} // namespace

// ---- SaveAllDWGFile ----------------------------------------------------------------------

TEST_F(SaveFloor, SavesTheCurrentFloorDrawingInBothModesAndChecksTheComponentIdsOfItsFloor)
{
    for (const wchar_t* mdi : {L"1", L"0"})
    {
        SCOPED_TRACE(ModeName(mdi));
        StartManager(mdi);
        // The current floor is deliberately not the drawing's floor. The check must log floorid=2,
        // which shows that the floor is found from the drawing and not from this setting.
        CSLComponentManager::Instance()->SetCurFloorID(1); // the drawing is floor 2's
        AcApDocument* doc = UserOpens(L"2F.dwg");
        AddEntity(doc->database(), 201, 777, L"新柱");
        // Drops what starting and opening may have logged, so that entry 0 below is the first one
        // of the save itself.
        ZVERROR::Clear();

        EXPECT_EQ(mgr->SaveAllDWGFile(), 1);
        EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"2层柱", L"新柱"}));
        EXPECT_TRUE(fs::exists(project.File(L"2F.bak")));
        EXPECT_EQ(doc->database()->lastSavedAsVersion(), 29);

        auto lines = QuickCheckEntries();
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0].text, _T("comid检测开始(简洁模式),floorid=2"));
        EXPECT_EQ(lines[0].code, 1001u);
        EXPECT_EQ(lines[0].style, 1);
        EXPECT_EQ(lines[1].text, _T("共检测出:1个错误,")); // 777 has no row
        EXPECT_EQ(lines[1].code, 0u);
        // Compared by its beginning only, because the text goes on with a record count that this
        // test does not fix.
        EXPECT_EQ(lines[2].text.Find(_T("表comparmsset_comid 获取成功,记录:")), 0) << Utf8(lines[2].text);
        EXPECT_EQ(lines[3].text, _T("comid检测结束"));
        EXPECT_EQ(lines[3].code, 1001u);
        EXPECT_EQ(lines[3].style, 2);
        EXPECT_TRUE(user.MessageBoxes().empty()); // the quick check shows nothing
        CloseAll();
        // The second mode needs the same start as the first. A backup left over would satisfy its
        // check without a new one being made, and a 2F.dwg not rewritten would end up with 新柱
        // twice.
        fs::remove(project.File(L"2F.bak"));
        WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 502, L"2层柱", L""}});
    }
}

TEST_F(SaveFloor, WhatIsNotAFloorDrawingOfTheCurrentProjectStateIsSavedOrLeftAsTheCasesSay)
{
    WriteDrawing(project.File(L"Other.dwg"), {{ComponentSpec::Entity, 201, 888, L"外部", L""}});
    struct Case
    {
        const char* what;
        int currentFloor;
        const wchar_t* drawing; // nullptr: no document
        int result;
        // Kept apart from the result because 1 does not mean that something was written: with no
        // current floor, or with the all-floors drawing, the method returns 1 and leaves the file
        // alone.
        bool saved;
    };
    const Case cases[] = {
        {"no current floor", FLOOR_ID_NONE, L"1F.dwg", 1, false},
        {"the all-floors drawing", 1, L"AllFloor.Dwg", 1, false},
        {"a drawing of no floor", 1, L"Other.dwg", 1, true},
        {"no document", 1, nullptr, 0, false},
    };
    for (const wchar_t* mdi : {L"1", L"0"})
        for (const auto& c : cases)
        {
            SCOPED_TRACE(std::string(ModeName(mdi)) + ", " + c.what);
            StartManager(mdi);
            CSLComponentManager::Instance()->SetCurFloorID(c.currentFloor);
            std::string before;
            if (c.drawing)
            {
                before = ReadBytes(project.File(c.drawing));
                AcApDocument* doc = UserOpens(c.drawing);
                AddEntity(doc->database(), 201, 999, L"改动");
            }
            ZVERROR::Clear();
            EXPECT_EQ(mgr->SaveAllDWGFile(), c.result);
            if (c.drawing)
            {
                // Compares two booleans, so the one line covers both outcomes: the bytes must
                // differ where a save is expected and must be identical where it is not.
                EXPECT_EQ(ReadBytes(project.File(c.drawing)) != before, c.saved);
            }
            EXPECT_TRUE(QuickCheckEntries().empty()); // no check in any of these cases
            CloseAll();
            // Puts the drawing back for the second mode. The entity written here is that of
            // Other.dwg, the one row marked as saved; another such row would need its own content
            // restored.
            if (c.saved)
                WriteDrawing(project.File(c.drawing), {{ComponentSpec::Entity, 201, 888, L"外部", L""}});
        }
}

TEST_F(SaveFloor, AFailedSaveLeavesTheDrawingOnDiskAsItWasAndIsReportedAsAFailure)
{
    // The point of failure moves through the save one step at a time; a crash leaves the
    // save where it stopped. Either way the file holds the drawing it held before.
    struct Case
    {
        ArxHost::SaveStep step;
        ArxHost::FaultKind kind;
        const char* what;
    };
    const Case cases[] = {
        {ArxHost::SaveStep::Write, ArxHost::FaultKind::Fail, "write fails"},
        {ArxHost::SaveStep::Write, ArxHost::FaultKind::Crash, "crash while writing"},
        {ArxHost::SaveStep::Flush, ArxHost::FaultKind::Fail, "flush fails"},
        {ArxHost::SaveStep::Flush, ArxHost::FaultKind::Crash, "crash while flushing"},
        {ArxHost::SaveStep::Backup, ArxHost::FaultKind::Fail, "backup fails"},
        {ArxHost::SaveStep::Backup, ArxHost::FaultKind::Crash, "crash while keeping the backup"},
        {ArxHost::SaveStep::Rename, ArxHost::FaultKind::Fail, "rename fails"},
        {ArxHost::SaveStep::Rename, ArxHost::FaultKind::Crash, "crash before the rename"},
    };
    // In this mode a failed save is logged with the name of its error status. Multi-document mode
    // saves through the automation and has its own test below.
    StartManager(L"0");
    CSLComponentManager::Instance()->SetCurFloorID(1);
    AcApDocument* doc = UserOpens(L"1F.dwg");
    // Added once and never saved until the end, so the document must carry this change through all
    // the failures for the last save to write two entities.
    AddEntity(doc->database(), 201, 501, L"首层柱");
    // Read once, before the first fault. All cases are compared with these bytes, so damage done
    // by an early case can't become the reference of a later one.
    const std::string before = ReadBytes(project.File(L"1F.dwg"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The expected log text is the same in all eight cases, so an entry left from the previous
        // case would pass for the one this case has to write.
        ZVERROR::Clear();
        ZvCls::oth::CErrLog::Instance()->Clear();
        // A fault is used up by one save, which is why it is set again in each round and why the
        // last save of the test succeeds without anything being reset.
        ArxHost::InjectSaveFault(c.step, c.kind);
        user.ExpectMessageBox(L"Save File Error");
        EXPECT_EQ(mgr->SaveAllDWGFile(), 0);
        EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before);
        EXPECT_TRUE(Logged(_T("CFloorDwg_Control::SaveAllDWGFile 保存失败:") + Path(L"1F.dwg") +
                               _T(",错误代号:eFileAccessErr"),
                           1111));
        EXPECT_TRUE(QuickCheckEntries().empty());
    }

    // Held by another program; then a folder flush that fails after the new drawing is in
    // place: reported all the same, and the file is whole.
    ArxHost::HoldFile(Path(L"1F.dwg").GetString());
    user.ExpectMessageBox(L"Save File Error");
    EXPECT_EQ(mgr->SaveAllDWGFile(), 0);
    EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before);
    // Released before the next fault is set; a file still held would fail the save for the old
    // reason, and the folder flush would not be what is tested.
    ArxHost::HoldFile(Path(L"1F.dwg").GetString(), false);

    ArxHost::InjectSaveFault(ArxHost::SaveStep::FlushFolder);
    user.ExpectMessageBox(L"Save File Error");
    EXPECT_EQ(mgr->SaveAllDWGFile(), 0);
    // Two entities on disk although the method returned 0: the new drawing was already in place
    // when the flush failed. A failure result therefore does not prove that the old content is
    // still there.
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"1F.dwg")).size(), 2u);

    // The same document saves normally after ten failures in a row, so none of them leaves behind
    // something that blocks the next attempt.
    EXPECT_EQ(mgr->SaveAllDWGFile(), 1);
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"1F.dwg")).size(), 2u);
}

TEST_F(SaveFloor, AFailedAutomationSaveIsLoggedAndReportedAsAFailure)
{
    StartManager(L"1");
    CSLComponentManager::Instance()->SetCurFloorID(1);
    AcApDocument* doc = UserOpens(L"1F.dwg");
    AddEntity(doc->database(), 201, 501, L"首层柱");
    const std::string before = ReadBytes(project.File(L"1F.dwg"));

    // E_FAIL is 0x80004005, the number that the log line below must show in hexadecimal.
    ArxHost::FailNextAutomationSave(E_FAIL);
    user.ExpectMessageBox(L"Save File Error");
    EXPECT_EQ(mgr->SaveAllDWGFile(), 0);
    EXPECT_TRUE(Logged(_T("注意:保存文件:") + Path(L"1F.dwg") + _T(":发现错误:0x80004005"), 1000));

    // the automation's save goes through the atomic save too
    ArxHost::InjectSaveFault(ArxHost::SaveStep::Rename);
    user.ExpectMessageBox(L"Save File Error");
    EXPECT_EQ(mgr->SaveAllDWGFile(), 0);
    EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before);
    EXPECT_TRUE(QuickCheckEntries().empty());
    // Asked after both kinds of failure, so a path that returns early without releasing its
    // automation object would show up here.
    EXPECT_EQ(ArxHost::OutstandingAutomationReferences(), 0);

    // SaveCurDocument saves through the automation as well
    mgr->SaveCurDocument();
    // The added entity reaches the disk with this save, after two failed ones, so the failures did
    // not cost the open document its change.
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"1F.dwg")).size(), 2u);
    EXPECT_TRUE(QuickCheckEntries().empty()); // it runs no check
}

TEST_F(SaveFloor, ADrawingWhoseSaveFailedIsNeitherReplacedNorClosed)
{
    // single-document mode: the switch keeps the drawing instead of dropping its change
    StartManager(L"0");
    CSLComponentManager::Instance()->SetCurFloorID(1);
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"1F.dwg"), 1), 1);
    // Gives the switch something to lose: without an unsaved change, keeping the drawing and
    // reopening it would look the same.
    AddEntity(acDocManager->curDocument()->database(), 201, 501, L"首层柱");
    ArxHost::HoldFile(Path(L"1F.dwg").GetString());
    user.ExpectMessageBox(L"Save File Error");
    // Opening the second floor has to save the first one, which is held. The call gives 0, and the
    // checks below find 1F.dwg still open with both entities.
    EXPECT_EQ(mgr->OpenDwgFile(Path(L"2F.dwg"), 1), 0);
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg"}));
    EXPECT_EQ(ModelSpace(acDocManager->curDocument()->database()).size(), 2u);
    ArxHost::HoldFile(Path(L"1F.dwg").GetString(), false);
    // Closing drops the change that could not be saved. The file still holds one entity, so adding
    // one in the second half gives 2 again and not 3.
    CloseAll();

    // multi-document mode: a floor switch that cannot save a drawing leaves it open
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    UserOpens(L"2F.dwg");
    AddEntity(f1->database(), 201, 501, L"首层柱");
    ArxHost::HoldFile(Path(L"1F.dwg").GetString());
    user.ExpectMessageBox(L"请重新切换楼层");
    // Returns 1 even though 1F.dwg stays open, so the result alone does not tell that a drawing
    // was kept; the message box does.
    EXPECT_EQ(mgr->CloseOtherDwgFile(Path(L"2F.dwg"), 1, 1), 1);
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"1F.dwg", L"2F.dwg"}));
    EXPECT_EQ(ModelSpace(f1->database()).size(), 2u);
}

// ---- ZSSaveAllDWGFile ------------------------------------------------------------------------

TEST_F(SaveFloor, SavingEveryOpenDrawingSavesTheOthersWhenOneFailsAndReportsIt)
{
    StartManager(L"1");
    for (const wchar_t* name : {L"1F.dwg", L"2F.dwg", L"AllFloor.Dwg"})
        AddEntity(UserOpens(name)->database(), 201, 600, L"改动");
    const std::string before2F = ReadBytes(project.File(L"2F.dwg"));
    // The middle one of the three opened drawings is held. Whichever way the documents are walked,
    // one of the others comes after it, so a loop that stops at the first failure would be
    // noticed.
    ArxHost::HoldFile(Path(L"2F.dwg").GetString());
    user.ExpectMessageBox(L"Save File Error");
    EXPECT_EQ(mgr->ZSSaveAllDWGFile(), 0);
    EXPECT_EQ(NamesInFile(L"1F.dwg"), (std::vector<std::wstring>{L"首层柱", L"改动"}));
    // Saving all open drawings includes the all-floors drawing, in contrast to SaveAllDWGFile,
    // which returns 1 for it without writing.
    EXPECT_EQ(NamesInFile(L"AllFloor.Dwg"), (std::vector<std::wstring>{L"全楼", L"改动"}));
    EXPECT_EQ(ReadBytes(project.File(L"2F.dwg")), before2F);
    EXPECT_TRUE(Logged(_T("CFloorDwg_Control::ZSSaveAllDWGFile 保存失败:") + Path(L"2F.dwg") +
                           _T(",错误代号:eFileSharingViolation"),
                       1111));

    // With the file released, a second call writes the one drawing that was left behind, since its
    // change is still in the open document.
    ArxHost::HoldFile(Path(L"2F.dwg").GetString(), false);
    EXPECT_EQ(mgr->ZSSaveAllDWGFile(), 1);
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"2层柱", L"改动"}));
    // Covers both calls above: saving this way starts no component-id check, even for floor
    // drawings.
    EXPECT_TRUE(QuickCheckEntries().empty());
}

// ---- databases of floor drawings ---------------------------------------------------------------

TEST_F(SaveFloor, AnOpenDrawingsDatabaseIsHandedOutWithoutReadingItAgain)
{
    for (const wchar_t* mdi : {L"1", L"0"})
    {
        SCOPED_TRACE(ModeName(mdi));
        StartManager(mdi);
        AcApDocument* doc = UserOpens(L"1F.dwg");
        // Four ways to name the same open drawing: full path, upper case, without extension and
        // bare file name. A spelling that was not matched would lead to a second copy read from
        // disk, without the user's unsaved edits.
        for (const CString& name :
             {Path(L"1F.dwg"), CString(_T("1F.DWG")), CString(_T("1f")), CString(_T("1F.dwg"))})
        {
            SCOPED_TRACE(Utf8(name));
            ArxHost::ClearDwgReads();
            // 7 is neither of the two answers, so the 0 expected below must really have been
            // written by the call.
            int sideLoaded = 7;
            // The pointer is the document's own database. With sideLoaded at 0 the caller must not
            // delete it, which is why it is not put into a smart pointer here.
            EXPECT_EQ(mgr->GetDWGFileDataBase(name, sideLoaded), doc->database());
            EXPECT_EQ(sideLoaded, 0);
            EXPECT_TRUE(ArxHost::DwgReads().empty());
        }
        int sideLoaded = 7;
        EXPECT_EQ(mgr->GetDWGFileDataBase_FloorID(1, sideLoaded), doc->database());
        EXPECT_EQ(sideLoaded, 0);
        CloseAll();
    }
}

TEST_F(SaveFloor, ADrawingThatIsNotOpenIsReadIntoASideDatabaseWithDemandLoadAtTwo)
{
    StartManager(L"1");
    UserOpens(L"1F.dwg");
    // 2 is left out on purpose, because it is the value set for the read and could not show
    // whether the old one was restored. With 3, the variable goes from 3 to 2 for the read and
    // back to 3.
    for (short demandLoad : {3, 1, 0})
    {
        SCOPED_TRACE(demandLoad);
        SetVar(L"DEMANDLOAD", demandLoad);
        ArxHost::ClearDwgReads();
        const int live = ArxHost::LiveDatabases();
        int sideLoaded = 7;
        // sideLoaded at 1 means that the caller owns the database. The smart pointer frees it also
        // when an assertion leaves the test early.
        std::unique_ptr<AcDbDatabase> db(mgr->GetDWGFileDataBase(Path(L"2F.dwg"), sideLoaded));
        ASSERT_NE(db, nullptr);
        EXPECT_EQ(sideLoaded, 1);
        EXPECT_EQ(ArxHost::LiveDatabases(), live + 1);
        EXPECT_EQ(acDocManager->document(db.get()), nullptr);
        EXPECT_EQ(ModelSpace(db.get()).front().name, L"2层柱");
        ASSERT_EQ(ArxHost::DwgReads().size(), 1u);
        const auto& read = ArxHost::DwgReads().front();
        EXPECT_EQ(read.path, std::wstring(Path(L"2F.dwg"))); // as the caller spelled it
        // _SH_DENYNO denies other programs neither reading nor writing while the drawing is being
        // read.
        EXPECT_EQ(read.shareMode, _SH_DENYNO);
        // The value recorded at the moment of the read, whereas the next check looks at the
        // variable after the call has returned.
        EXPECT_EQ(read.demandLoad, 2);
        EXPECT_EQ(Var(L"DEMANDLOAD"), demandLoad);
        db.reset();
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
    }

    int sideLoaded = 7;
    std::unique_ptr<AcDbDatabase> db(mgr->GetDWGFileDataBase_FloorID(3, sideLoaded));
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(sideLoaded, 1);
    EXPECT_EQ(ModelSpace(db.get()).front().name, L"3层柱");

    // a floor without a drawing name reads nothing and says nothing
    project.AddFloor(6, L"6层", L"", 6);
    ArxHost::ClearDwgReads();
    sideLoaded = 7;
    EXPECT_EQ(mgr->GetDWGFileDataBase_FloorID(6, sideLoaded), nullptr);
    // The flag is not touched when there is nothing to read, so a caller has to test the pointer
    // before it looks at the flag.
    EXPECT_EQ(sideLoaded, 7);
    EXPECT_TRUE(ArxHost::DwgReads().empty());
}

TEST_F(SaveFloor, AMissingHeldOrDamagedDrawingGivesNullWithTheOpenDrawingsTheMessagesAndTheReason)
{
    StartManager(L"1");
    UserOpens(L"1F.dwg");
    UserOpens(L"AllFloor.Dwg");
    // The first message lists the open drawings, not the one that failed: full paths in the order
    // of opening, each followed by a space, all in upper case. The trailing space is part of the
    // compared text.
    CString openList = Path(L"1F.dwg") + _T(" ") + Path(L"AllFloor.Dwg") + _T(" ");
    openList.MakeUpper();
    std::string damaged = ReadBytes(project.File(L"3F.dwg"));
    // One flipped bit in the middle keeps the length and the beginning intact, so the file is
    // still taken for a drawing and fails on its checksum. The 4F.dwg row covers a file that is no
    // drawing at all.
    damaged[damaged.size() / 2] ^= 0x10;
    struct Case
    {
        const wchar_t* file;
        bool held;
        std::string bytes; // written over the file, when not empty
        Acad::ErrorStatus status;
        const wchar_t* reason;
    };
    // Each row fails for a different reason and must bring its own status. 9F.dwg is never
    // created, as its bytes are empty and nothing is written for it.
    const Case cases[] = {
        {L"9F.dwg", false, "", Acad::eFileNotFound, L"No such file"},
        {L"2F.dwg", true, "", Acad::eFileSharingViolation, L"another program holds the file"},
        {L"4F.dwg", false, "a text file, not a drawing", Acad::eInvalidDwgVersion, L"not a drawing file"},
        {L"3F.dwg", false, damaged, Acad::eFilerError, L"checksum"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(Utf8(std::wstring(c.file)));
        ZvCls::oth::CErrLog::Instance()->Clear();
        // Not 2, so that a failing path which forgets to restore the variable is caught.
        SetVar(L"DEMANDLOAD", 3);
        const int live = ArxHost::LiveDatabases();
        ArxHost::HoldFile(Path(c.file).GetString(), c.held);
        if (!c.bytes.empty())
            WriteText(project.File(c.file), c.bytes);
        // The same sentence is shown for all four causes. What tells them apart is the status used
        // as the log code and the separate line under code 1000.
        const CString text = _T("图纸：") + Path(c.file) + _T("被其它程序使用");
        user.ExpectMessageBox(openList.GetString()).ExpectMessageBox(L"被其它程序使用");
        int sideLoaded = 7;
        EXPECT_EQ(mgr->GetDWGFileDataBase(Path(c.file), sideLoaded), nullptr);
        EXPECT_EQ(sideLoaded, 7);
        EXPECT_EQ(Var(L"DEMANDLOAD"), 3);
        // A database that was created for the read must be freed when the read fails, because the
        // caller gets null and could not free it.
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
        auto boxes = user.MessageBoxes();
        // Counted from the end, since boxes of the earlier rows may still be in the list: the last
        // two belong to this row, first the open drawings and then the refused file.
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[boxes.size() - 2].text, std::wstring(openList));
        EXPECT_EQ(boxes.back().text, std::wstring(text));
        EXPECT_TRUE(Logged(openList, (unsigned long)c.status));
        EXPECT_TRUE(Logged(text, (unsigned long)c.status));
        // the path, the host's status and the reader's reason, beside the boxes
        const std::vector<std::wstring> refused = LoggedTexts(1000);
        ASSERT_EQ(refused.size(), 1u);
        const std::wstring expected =
            L"图纸读取失败:" + std::wstring(Path(c.file)) + L"," + acadErrorStatusText(c.status) + L",";
        // The fixed part is compared exactly; the reader's reason after it is only searched for,
        // so its wording may hold more than the expected words.
        EXPECT_EQ(refused[0].substr(0, expected.size()), expected);
        EXPECT_NE(refused[0].find(c.reason), std::wstring::npos) << Utf8(refused[0]);
        ArxHost::HoldFile(Path(c.file).GetString(), false);
    }
}

// ---- the 3D-relation pass ----------------------------------------------------------------------

TEST_F(SaveFloor, TheThreeDRelationPassChangesNoEntityAndSavesOnlySideDatabases)
{
    StartManager(L"1");
    project.AddFloor(6, L"6层", L"", 6);
    AcApDocument* f1 = UserOpens(L"1F.dwg");
    const std::string before1F = ReadBytes(project.File(L"1F.dwg"));
    const int live = ArxHost::LiveDatabases();
    ArxHost::ResetPeakLiveDatabases();
    CUIntArray floors;
    // Floor 6 has no drawing name and stands before floor 3. The backup of 3F.dwg checked below
    // proves that the pass skips such a floor and goes on, and the result is still 1.
    for (UINT id : {1u, 2u, 6u, 3u})
        floors.Add(id);

    EXPECT_EQ(mgr->ClearAll3DRelation_FloorIDs(floors), 1);
    EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before1F); // the open drawing is its document's to save
    // The backups are the sign that the side databases were saved, as their content is expected to
    // stay the same.
    EXPECT_TRUE(fs::exists(project.File(L"2F.bak")));
    EXPECT_TRUE(fs::exists(project.File(L"3F.bak")));
    EXPECT_EQ(NamesInFile(L"2F.dwg"), (std::vector<std::wstring>{L"2层柱"}));
    EXPECT_EQ(ArxHost::LiveDatabases(), live);
    EXPECT_EQ(ArxHost::PeakLiveDatabases(), live + 1); // one side database at a time
    EXPECT_EQ(ModelSpace(f1->database()).size(), 1u);

    // Read again here because the first pass has rewritten the file; bytes from before it need not
    // match.
    const std::string before2F = ReadBytes(project.File(L"2F.dwg"));
    // Floor 1 is open and not saved by the pass, so the single fault meets the first side
    // database, that of 2F.dwg.
    ArxHost::InjectSaveFault(ArxHost::SaveStep::Write);
    EXPECT_EQ(mgr->ClearAll3DRelation_FloorIDs(floors), 0);
    EXPECT_EQ(ReadBytes(project.File(L"2F.dwg")), before2F);
    EXPECT_TRUE(Logged(_T("CFloorDwg_Control::ClearAll3DRelation_FloorIDs 保存失败:") + Path(L"2F.dwg") +
                           _T(",错误代号:eFileAccessErr"),
                       1111));
    // The side database is freed on the failing path too.
    EXPECT_EQ(ArxHost::LiveDatabases(), live);

    AcDbDatabase empty(false, true);
    EXPECT_EQ(mgr->ClearDataBase_All3DRelation(&empty), 0);
    EXPECT_EQ(mgr->ClearDataBase_All3DRelation(f1->database()), 1);
}
