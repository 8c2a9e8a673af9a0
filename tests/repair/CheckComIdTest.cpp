// The component-id check. Invariants: an entity is reported exactly when its ComId is
// above 101, its type is not 301, it is not of an excluded class, it opens, and the
// first row of its ComId of a type other than 301 is missing or differs in type, floor
// or name (exactly); the error bits and texts say which, in the order type, floor, name;
// errors of every floor of a run stay in one list; no floor's drawing is changed; a side
// database lives only while its floor is examined.
#include "RepairFixture.h"

#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/Platform.h"
#include "resource.h"

#include <filesystem>
#include <optional>

using namespace zvtest;
namespace fs = std::filesystem;

class ComIdCheck : public RepairFixture
{
};

TEST_F(ComIdCheck, EachEntityIsComparedWithTheRowOfItsComId)
{
    project.AddComponent(1000, 201, 1, L"KZ1")
        .AddComponent(1001, 202, 1, L"KZ1")
        .AddComponent(1002, 201, 2, L"KZ1")
        .AddComponent(1003, 201, 1, L"KZ2")
        .AddComponent(1004, 201, 1, L"kz1")
        .AddComponent(1005, 202, 2, L"KZ2")
        .AddComponent(1006, 301, 1, L"KZ1");
    struct Case
    {
        const char* what;
        ComponentSpec::Kind kind;
        int comType;
        std::optional<int> comId;
        std::wstring name;
        int code; // 0: not reported
        std::wstring text;
    };
    const std::vector<Case> cases = {
        {"the row agrees", ComponentSpec::Entity, 201, 1000, L"KZ1", 0, L""},
        {"no row", ComponentSpec::Entity, 201, 4242, L"KZ1", 1, L"找不到comid=4242"},
        {"wrong type", ComponentSpec::Entity, 201, 1001, L"KZ1", 4, L"comtype不对应:201->202"},
        {"wrong floor", ComponentSpec::Entity, 201, 1002, L"KZ1", 2, L"floorid不对应:1->2"},
        {"wrong name", ComponentSpec::Entity, 201, 1003, L"KZ1", 8, L"名称不对应:KZ1->KZ2"},
        {"a name differing in case", ComponentSpec::Entity, 201, 1004, L"KZ1", 8, L"名称不对应:KZ1->kz1"},
        {"type, floor and name", ComponentSpec::Entity, 201, 1005, L"KZ1", 14,
         L"comtype不对应:201->202floorid不对应:1->2名称不对应:KZ1->KZ2"},
        {"only a row of type 301", ComponentSpec::Entity, 201, 1006, L"KZ1", 1, L"找不到comid=1006"},
        {"ComId 101 without row", ComponentSpec::Entity, 201, 101, L"KZ1", 0, L""},
        {"ComId 102 without row", ComponentSpec::Entity, 201, 102, L"KZ1", 1, L"找不到comid=102"},
        {"a negative ComId", ComponentSpec::Entity, 201, -5, L"KZ1", 0, L""},
        {"no ComId", ComponentSpec::Entity, 201, std::nullopt, L"KZ1", 0, L""},
        {"an entity of type 301", ComponentSpec::Entity, 301, 4243, L"L1", 0, L""},
        {"a beam support", ComponentSpec::Support, 302, 4244, L"KL1", 0, L""},
        {"a beam", ComponentSpec::Beam, 302, 4245, L"KL1", 1, L"找不到comid=4245"},
        {"an opening", ComponentSpec::Opening, 601, 4246, L"M1", 1, L"找不到comid=4246"},
        {"an entity with an outline", ComponentSpec::Outline, 201, 1003, L"KZ1", 8, L"名称不对应:KZ1->KZ2"},
    };
    TestDrawing drawing;
    std::vector<AcDbObjectId> ids;
    for (const auto& c : cases)
        ids.push_back(drawing.Add({c.kind, c.comType, c.comId, c.name, L""}));
    // the excluded classes and what is no component entity
    auto excluded = [&](CZvAcEntity* e)
    {
        e->SetComId(4300);
        return drawing.Append(e);
    };
    excluded(new CZvAcWQWBX(201, L"外墙外边线"));
    excluded(new CZvAcManPu(701, L"满铺"));
    excluded(new CZvAcBanJinArea(1201, L"板筋"));
    drawing.AddLine();
    // an entity that someone else holds open for write cannot be compared
    AcDbObjectId held = drawing.Add({ComponentSpec::Entity, 201, 4301, L"KZ1", L""});
    CZvAcEntity* holder = nullptr;
    ASSERT_EQ(acdbOpenObject(holder, held, AcDb::kForWrite), Acad::eOk);

    CCheckRun run;
    EXPECT_EQ(run.CheckComId(1, drawing.Db()), 1);
    holder->close();

    std::vector<const CRepairComId::GjInfo*> found;
    for (INT_PTR i = 0; i < run.Errors().GetSize(); ++i)
        found.push_back(&run.Errors()[i]);
    size_t next = 0;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        if (!c.code)
        {
            for (const auto* f : found)
                EXPECT_NE(f->handle, ids[i].handle());
            continue;
        }
        ASSERT_LT(next, found.size());
        const CRepairComId::GjInfo& e = *found[next++]; // in drawing order
        EXPECT_EQ(e.handle, ids[i].handle());
        EXPECT_EQ(e.errorCode, c.code);
        EXPECT_EQ(std::wstring(e.errorText), c.text);
        EXPECT_EQ(e.comId, *c.comId);
        EXPECT_EQ(e.comType, c.comType);
        EXPECT_EQ(e.floorId, 1);
        EXPECT_EQ(std::wstring(e.name), c.name);
        EXPECT_EQ(e.repaired, 0);
        EXPECT_EQ(std::wstring(e.GetGjInfoText()), c.text + L"()");
    }
    EXPECT_EQ(next, found.size()); // nothing else was reported

    // the look-ups of the repair rules over the rows as read
    CRepairComId::GjInfo kz1;
    kz1.comType = 201;
    kz1.floorId = 1;
    kz1.name = _T("KZ1");
    EXPECT_EQ(run.CheckComIdAttempt(kz1, 1000), 1);
    EXPECT_EQ(run.CheckComIdAttempt(kz1, 1003), 1); // the name is not compared
    EXPECT_EQ(run.CheckComIdAttempt(kz1, 1001), 0);
    EXPECT_EQ(run.CheckComIdAttempt(kz1, 1002), 0);
    EXPECT_EQ(run.CheckComIdAttempt(kz1, 4242), 0);
    EXPECT_EQ(run.FindComIdFromName(kz1), 501); // the first of the rows of that name, type and floor
    kz1.name = _T("kz1");
    EXPECT_EQ(run.FindComIdFromName(kz1), 1004);
    kz1.name = _T("KZ7");
    EXPECT_EQ(run.FindComIdFromName(kz1), -1);
    CRepairComId::GjInfo beam;
    beam.comType = 301;
    beam.floorId = 1;
    EXPECT_EQ(run.CheckComIdAttempt(beam, 1006), 1); // the first row, whatever its type
    EXPECT_EQ(run.HasComId(1006), 1);
    EXPECT_EQ(run.HasComId(4242), 0);
}

TEST_F(ComIdCheck, ErrorsGatherAcrossDrawingsUntilTheNextReset)
{
    TestDrawing drawing;
    drawing.Add({ComponentSpec::Entity, 201, 901, L"KZ9", L""});
    CCheckRun run;
    EXPECT_EQ(run.Mode(), -1);
    CString text = _T("untouched");
    EXPECT_EQ(run.HasError(text), 0);
    EXPECT_EQ(text, _T("untouched"));
    EXPECT_EQ(run.GetCheckInfo(), _T("共检测出:0个错误,"));

    run.CheckComId(1, drawing.Db());
    run.CheckComId(2, drawing.Db());
    ASSERT_EQ(run.Errors().GetSize(), 2);
    EXPECT_EQ(run.Errors()[0].floorId, 1);
    EXPECT_EQ(run.Errors()[1].floorId, 2);
    EXPECT_EQ(run.HasError(text), 1);
    EXPECT_EQ(text, _T("共检测出:2个错误,"));

    // the quick check starts afresh, in check-only mode
    EXPECT_EQ(run.CheckSimpleComId(3, drawing.Db()), 1);
    EXPECT_EQ(run.Mode(), 0);
    ASSERT_EQ(run.Errors().GetSize(), 1);
    EXPECT_EQ(run.Errors()[0].floorId, 3);
    EXPECT_TRUE(Traced(_T("comid检测开始(简洁模式),floorid=3"), 1001, 1));
    EXPECT_TRUE(Traced(_T("共检测出:1个错误,"), 0, 0));
    EXPECT_TRUE(Traced(_T("comid检测结束"), 1001, 2));
    EXPECT_EQ(ResultWindow(), nullptr); // it shows nothing
    EXPECT_TRUE(CadErrors().empty());   // and writes no error lines

    run.Reset();
    EXPECT_EQ(run.Errors().GetSize(), 0);
    EXPECT_EQ(run.Mode(), -1);
    EXPECT_EQ(run.FloorNames().at(1), _T("首层"));
}

TEST_F(ComIdCheck, TheInteractiveCheckRunsOverTheChosenFloorsAndShowsOneListOfTheirErrors)
{
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR,
                      [](DialogDriver& d)
                      {
                          EXPECT_EQ(d.Caption(), L"");
                          EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR),
                                    (std::vector<std::wstring>{L"首层", L"2层", L"3层"}));
                          d.PressOK();
                      });
    // floor 2's drawing is open: its document's database is examined, not its file
    AcApDocument* f2 = ArxHost::UserOpenDocument(Path(L"2F.dwg").GetString());
    ASSERT_NE(f2, nullptr);
    const std::string before1F = ReadBytes(project.File(L"1F.dwg"));
    const int live = ArxHost::LiveDatabases();
    ArxHost::ResetPeakLiveDatabases();
    ArxHost::ClearDwgReads();

    CRepairComId check;
    check.CheckComId();

    EXPECT_EQ(ProgressTexts(),
              (std::vector<std::wstring>{L"正在检测第首层层的comid", L"正在检测第2层层的comid",
                                         L"正在检测第3层层的comid"}));
    ASSERT_EQ(ArxHost::DwgReads().size(), 2u); // floors 1 and 3
    EXPECT_EQ(ArxHost::LiveDatabases(), live);
    EXPECT_EQ(ArxHost::PeakLiveDatabases(), live + 1);
    EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before1F);

    const auto f1Entities = ModelSpaceOfFile(project.File(L"1F.dwg"));
    const auto f2Entities = ModelSpace(f2->database());
    const std::vector<std::wstring> lines = {
        L"floorid=1,句柄=" + HandleText(f1Entities[1].handle) + L",comtype=201,错误信息:找不到comid=901()",
        L"floorid=2,句柄=" + HandleText(f2Entities[1].handle) +
            L",comtype=202,错误信息:comtype不对应:202->201()",
    };
    std::vector<std::wstring> expected;
    for (const auto& l : lines)
        expected.push_back(l + L",错误代号:eInvalidInput");
    EXPECT_EQ(CadErrors(), expected);
    const std::string log = ReadBytes(project.File(L"prject.log"));
    for (const auto& l : lines)
        EXPECT_NE(log.find(Win32::ToAnsi(l) + " \r\n"), std::string::npos) << Utf8(l);

    EXPECT_TRUE(Traced(_T("comid检测开始"), 1001, 1));
    EXPECT_TRUE(Traced(_T("共检测出:2个错误,修复:0个错误,"), 0, 0));
    EXPECT_TRUE(Traced(_T("comid检测结束"), 1001, 2));
    ASSERT_NE(ResultWindow(), nullptr);
    EXPECT_TRUE(::IsWindowVisible(ResultWindow()));
    EXPECT_EQ(DialogDriver(ResultWindow()).ListRows(IDC_LIST_REPAIRRESULT).size(), 2u);
}

TEST_F(ComIdCheck, TheRepairCommandRepairsTheChosenFloorsOnly)
{
    user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR,
                      [](DialogDriver& d)
                      {
                          d.TreeClickCheckBox(IDC_TREE_FLOOR, d.TreeItem(IDC_TREE_FLOOR, {L"2层"}));
                          d.TreeClickCheckBox(IDC_TREE_FLOOR, d.TreeItem(IDC_TREE_FLOOR, {L"3层"}));
                          d.PressOK();
                      });
    const std::string before2F = ReadBytes(project.File(L"2F.dwg"));
    CRepairComId repair;
    repair.DoCmd();
    EXPECT_EQ(CadErrors().front(), L"comid检测及修复开始,错误代号:eOk");
    EXPECT_EQ(CadErrors().size(), 2u); // the heading and floor 1's error
    EXPECT_EQ(ProgressTexts(), (std::vector<std::wstring>{L"正在检测第首层层的comid"}));
    // floor 1's drawing is saved (without system data no component could be made for its
    // lost id); the floors not chosen stay as they were
    EXPECT_TRUE(fs::exists(project.File(L"1F.bak")));
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"1F.dwg"))[1].comId, 901);
    EXPECT_EQ(ReadBytes(project.File(L"2F.dwg")), before2F);
    EXPECT_FALSE(fs::exists(project.File(L"2F.bak")));
    ASSERT_NE(ResultWindow(), nullptr);
    auto rows = DialogDriver(ResultWindow()).ListRows(IDC_LIST_REPAIRRESULT);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][3], L"找不到comid=901()");
}

TEST_F(ComIdCheck, TheFloorChoiceListsEveryFloorCheckedInDisplayOrderAndTheRunFollowsIt)
{
    // a floor added after the others, shown first
    project.AddFloor(4, L"基础层", L"JC.dwg", 0);
    for (int repair : {0, 1})
    {
        SCOPED_TRACE(repair);
        CProgressDlg_Control::ClearHistory();
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR,
                          [](DialogDriver& d)
                          {
                              EXPECT_EQ(d.Caption(), L"");
                              const std::vector<std::wstring> floors{L"基础层", L"首层", L"2层", L"3层"};
                              EXPECT_EQ(d.TreeTexts(IDC_TREE_FLOOR), floors);
                              EXPECT_EQ(d.TreeCheckedTexts(IDC_TREE_FLOOR), floors);
                              d.PressOK();
                          });
        CRepairComId check;
        repair ? check.DoCmd() : check.CheckComId();
        EXPECT_EQ(ProgressTexts(),
                  (std::vector<std::wstring>{L"正在检测第基础层层的comid", L"正在检测第首层层的comid",
                                             L"正在检测第2层层的comid", L"正在检测第3层层的comid"}));
        CRepairComId::ReleaseDlg();
    }
}

TEST_F(ComIdCheck, ACancelledChoiceChecksNothing)
{
    for (int repair : {0, 1})
    {
        SCOPED_TRACE(repair);
        user.ExpectDialog(IDD_DIALOG_CHOOSE_FLOOR, [](DialogDriver& d) { d.PressCancel(); });
        CRepairComId check;
        repair ? check.DoCmd() : check.CheckComId();
        EXPECT_TRUE(ZVERROR::Entries().empty());
        EXPECT_TRUE(CadErrors().empty());
        EXPECT_TRUE(ArxHost::DwgReads().empty());
        EXPECT_EQ(CProgressDlg_Control::OpenCount(), 0);
        EXPECT_EQ(ResultWindow(), nullptr);
    }
}

TEST_F(ComIdCheck, AFloorWithoutADrawingToReadIsPassedOver)
{
    project.AddFloor(5, L"5层", L"5F.dwg", 5)
        .AddFloor(6, L"6层", L"", 6)
        .AddFloor(7, L"7层", L"..\\1F.dwg", 7);
    WriteText(project.File(L"3F.dwg"), "damaged");
    CCheckRun run({5, 6, 42, 7, 3, 1});
    run.CheckComId(); // no message box: a missing floor drawing is no error of the check
    EXPECT_EQ(ProgressTexts(),
              (std::vector<std::wstring>{L"正在检测第5层层的comid", L"正在检测第6层层的comid",
                                         L"正在检测第层的comid", L"正在检测第7层层的comid",
                                         L"正在检测第3层层的comid", L"正在检测第首层层的comid"}));
    ASSERT_EQ(run.Errors().GetSize(), 1);
    EXPECT_EQ(run.Errors()[0].comId, 901);
    ASSERT_NE(ResultWindow(), nullptr);
}

TEST_F(ComIdCheck, AnotherModulesOwnRunListsWhatItFindsAndShowsItOnlyWhenThereIsSomething)
{
    // another module's run: the mode stays undecided
    CCheckRun run;
    EXPECT_EQ(run.ShowResult(), 0); // nothing found: nothing shown, nothing logged
    EXPECT_EQ(ResultWindow(), nullptr);
    EXPECT_TRUE(ZVERROR::Entries().empty());

    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(Path(L"2F.dwg"), _SH_DENYNO), Acad::eOk);
    const auto entities = ModelSpace(&db);
    // asked before the first repair, once for the run
    user.ExpectMessageBox(L"工程中部分构件属性存在异常现象,是否修复?(建议修复!)", IDYES);
    EXPECT_EQ(run.Analyse(2, &db), 1);
    EXPECT_EQ(run.Analyse(2, &db), 1); // the same drawing again: listed again
    EXPECT_EQ(run.Mode(), 1);
    CString text;
    EXPECT_EQ(run.HasError(text), 1);
    EXPECT_EQ(text, _T("共检测出:2个错误,"));
    EXPECT_EQ(ModelSpace(&db).size(), entities.size());
    // without system data no component of the other type can be made
    EXPECT_EQ(ModelSpace(&db)[1].comId, entities[1].comId);

    EXPECT_EQ(run.ShowResult(), 1);
    ASSERT_NE(ResultWindow(), nullptr);
    EXPECT_EQ(DialogDriver(ResultWindow()).ListRows(IDC_LIST_REPAIRRESULT).size(), 2u);
}
