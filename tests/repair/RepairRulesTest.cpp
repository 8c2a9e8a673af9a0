// The component-id repair. Invariants: each wrong entity gets the first rule that applies,
// in the order name, a component made earlier in the pass, the removed row, a component of
// its name with its shape, a new component; a rule that fails leaves the entity as it was
// and unmarked; a component is made only for an entity on its own floor and type; supports
// end bound to their beams; a floor's drawing is saved once the run has errors; a user who
// declines leaves every drawing untouched.
#include "RepairFixture.h"
#include "SqliteProbe.h"
#include "TestSections.h"
#include "TestSystemData.h"

#include "CommonBase/zvcommon.h"
#include "GeometryBase/CGeoTypeManage.h"
#include "LogicData/CZVVectorEntityInfo.h"
#include "ObjectARX/AcDbCurves.h"
#include "ProjectDataService/CSLComponentManager.h"
#include "Win32/Platform.h"

#include <filesystem>
#include <map>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
// Runs the component-id repair over small generated projects and compares what it leaves in the
// drawings, the project database, the log and the error records. RepairRules builds the project: a
// system catalogue, live components, removed rows and empty drawings. A test then puts wrong
// entities into a floor's drawing, runs a CRepairRun and reads the results back. Some tests drive
// DoCmd with a list of floors, others hand a database to Analyse, and the shape tests call
// IsShapeSame and RepairShape directly, which the using declarations here open to them. The last
// test needs no project and checks outline recognition alone.
class CRepairRun : public CCheckRun
{
public:
    using CCheckRun::CCheckRun;
    using CRepairComId::IsShapeSame;
    using CRepairComId::RepairShape;
};

class RepairRules : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the host session outlives the system data, which
    // is built in its folder, and the project.
    HostSession host;
    std::unique_ptr<TestSystemData> sysData;
    TestProject project;
    ScriptedUser user;

    // Builds the state the tests start from: components 501 and 502 on floor 1, 503 on floor 2,
    // and three rows in components_del. A test that needs 1F.dwg writes it itself.
    void SetUp() override
    {
        sysData = std::make_unique<TestSystemData>(host.SysDataFolder());
        // the column's catalogue schematic has a B x H rectangle for its section
        CZVVectorEntityInfo section;
        // Four lines form a closed outline whose corners are given by B and H instead of numbers,
        // so the section takes its size from a component's own parameters. With B 400 and H 600 it
        // is a 400 x 600 rectangle.
        section.ReadFromDataSet(
            SectionInfoText(L"LINE|0,0,0;B,0,0;&LINE|B,0,0;B,H,0;&LINE|B,H,0;0,H,0;&LINE|0,H,0;0,0,0;"));
        unsigned char* bytes = nullptr;
        long length = 0;
        section.WriteToBuffer(bytes, length);
        // The image takes its own copy of the bytes, because the buffer WriteToBuffer handed over
        // is freed on the next line.
        Image image(bytes, bytes + length);
        delete[] bytes;
        sysData->WithStandardCatalogue()
            .SetEntityInfo(20101, image)
            .AddQuantitySchematic(50402, 504, RectSchematic(1000, 1000, {{L"R", L"0"}}))
            .AddQuantitySchematic(
                51210, 512,
                RectSchematic(1000, 1000, {{L"B", L"0"}, {L"H", L"0"}, {L"B2", L"0"}, {L"H2", L"0"}}))
            .Create();
        project.WithStandardFloors()
            .AddComponent(501, 201, 1, L"KZ1")
            .AddComponent(502, 302, 1, L"KL1")
            .AddComponent(503, 201, 2, L"KZ2");
        project.Create();
        // The three removed rows differ in one respect at a time: 700 has the right floor and the
        // _del mark, 701 lies on floor 2, and 702 lies on floor 1 but lacks the mark. A column on
        // floor 1 can get back 700 alone.
        Execute(
            _T("INSERT INTO components_del (id, comtype, comname, floorid) VALUES (700, 201, 'KZ7_del', 1)"));
        Execute(
            _T("INSERT INTO components_del (id, comtype, comname, floorid) VALUES (701, 201, 'KZ8_del', 2)"));
        Execute(_T("INSERT INTO components_del (id, comtype, comname, floorid) VALUES (702, 201, 'KZ6', 1)"));
        WriteDrawing(project.File(L"2F.dwg"), {});
        WriteDrawing(project.File(L"3F.dwg"), {});
        // Errors and log lines left from an earlier test would satisfy the checks on the last
        // entry and on the log's text, so both start empty.
        ZVERROR::Clear();
        ::DeleteFileW(Path(L"prject.log"));
    }
    // The result window hangs on a static pointer of CRepairComId and so outlives the run that
    // opened it. Without this release the next test would find it still there, and a check that no
    // window is open would fail.
    void TearDown() override { CRepairComId::ReleaseDlg(); }

    static CString Path(const wchar_t* name)
    {
        return CConnectManager::Instance()->GetFileDir(0) + _T("\\") + name;
    }
    static void Execute(const wchar_t* sql)
    {
        // A failed assertion here leaves Execute but not the test that called it: the test is
        // marked as failed and goes on with its next statement.
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(sql, {}), 1)
            << Win32::ToUtf8(sql);
    }
    static HWND ResultWindow()
    {
        return CRepairComId::m_pDlgRepairResult ? CRepairComId::m_pDlgRepairResult->m_hWnd : nullptr;
    }
    static std::wstring HandleText(const AcDbHandle& h)
    {
        // A handle has 64 bits, so its text takes at most 16 hexadecimal digits and a terminating
        // zero.
        ACHAR buf[17];
        h.getIntoAsciiBuffer(buf, 17);
        return buf;
    }
    Rows Db(const std::string& sql) const { return ReadRows(project.File(L"project.zvdb"), sql); }
    static CZvAcEntity* Column(int comId, const wchar_t* name)
    {
        auto* e = new CZvAcEntity(201, name);
        e->SetComId(comId);
        return e;
    }
    // The id of the component of that name on the floor, 0 when there is none.
    int ComponentNamed(const char* name, int floorId) const
    {
        // Two components of the same name on a floor also give 0, so a test that demands a nonzero
        // id proves at the same time that the repair made no duplicate.
        const Rows rows = Db("SELECT id FROM components WHERE comname = '" + std::string(name) +
                             "' AND floorid = " + std::to_string(floorId) + " ORDER BY id");
        return rows.size() == 1 ? std::stoi(rows[0][0]) : 0;
    }
};
} // namespace

// Puts one entity for each rule into a single drawing and repairs them in one pass. The order of
// the cases matters: the second column with id 900 can find a component made for that id only
// because the first one comes before it.
TEST_F(RepairRules, EachWrongEntityTakesTheFirstRuleThatApplies)
{
    struct Case
    {
        const char* what;
        int comId;
        const wchar_t* name;
        // after the repair
        const char* repairText; // "" not repaired
        const char* boundTo;    // the component's name it ends bound to ("" the ComId stays)
        const wchar_t* nameAfter;
    };
    // Column 701 shows how a rule is passed over: its removed row is on floor 2, the entity on
    // floor 1, and no component there is called KZ8, so a new one is made. Column 950 ends at 501
    // because KZ1 exists on the floor and a plain entity counts as having the same shape.
    const std::vector<Case> cases = {
        {"only the name differs", 501, L"旧名", "名称恢复为属性的值", "KZ1", L"KZ1"},
        {"a lost id: a new component", 900, L"KZ9", "comid重建成功", "KZ9", L"KZ9"},
        {"the same lost id again: the component made for it", 900, L"KZ9", "comid从重建中恢复成功", "KZ9",
         L"KZ9"},
        {"a removed row of its floor, type and name", 700, L"KZ7", "comid从备份表中恢复成功", "KZ7", L"KZ7"},
        {"a removed row of another floor", 701, L"KZ8", "comid重建成功", "KZ8", L"KZ8"},
        {"a removed row without the mark", 702, L"KZ6", "comid重建成功", "KZ6", L"KZ6"},
        {"a lost id, a component of its name", 950, L"KZ1", "同名构件的comid恢复成功", "KZ1", L"KZ1"},
        {"the right row", 501, L"KZ1", nullptr, "KZ1", L"KZ1"},
    };
    TestDrawing drawing;
    std::vector<AcDbObjectId> ids;
    for (const Case& c : cases)
        ids.push_back(drawing.Append(Column(c.comId, c.name)));
    drawing.Save(project.File(L"1F.dwg"));

    CRepairRun run({1});
    run.DoCmd();
    EXPECT_EQ(user.Pending(), 0u);

    // The entities are read from the saved file in the order they were appended, so after[i]
    // belongs to cases[i].
    const auto after = ModelSpaceOfFile(project.File(L"1F.dwg"));
    ASSERT_EQ(after.size(), cases.size());
    EXPECT_TRUE(fs::exists(project.File(L"1F.bak"))); // saved with a backup
    // Records are looked up by handle and not by position, since a correct entity leaves no record
    // and the two lists therefore differ in length.
    std::map<std::wstring, const CRepairComId::GjInfo*> records;
    for (INT_PTR i = 0; i < run.Errors().GetSize(); ++i)
        records[HandleText(run.Errors()[i].handle)] = &run.Errors()[i];
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // boundTo is turned into an id only now, because the ids of new components are not known
        // before the run. For KZ7 this finds the restored row, whose name has lost its mark.
        const int component = ComponentNamed(c.boundTo, 1);
        ASSERT_NE(component, 0);
        EXPECT_EQ(after[i].comId, component);
        EXPECT_EQ(after[i].name, c.nameAfter);
        auto it = records.find(HandleText(ids[i].handle()));
        if (!c.repairText)
        {
            EXPECT_EQ(it, records.end());
            continue;
        }
        // This must stop the test when no record is found, as the next lines read through the
        // iterator.
        ASSERT_NE(it, records.end());
        EXPECT_EQ(it->second->repaired, 1);
        EXPECT_EQ(Win32::ToUtf8(it->second->repairText.GetString()), c.repairText);
        // the record names the id the entity carries now, except when bound by name
        EXPECT_EQ(it->second->comId,
                  std::string(c.repairText) == "同名构件的comid恢复成功" ? c.comId : component);
    }
    // the removed row came back under its own id, without its mark; the others did not
    EXPECT_EQ(Db("SELECT comtype, floorid FROM components WHERE id = 700"), (Rows{{"201", "1"}}));
    // The single row counted is component 503, the one set up on floor 2. A restored row that kept
    // its mark, or a component made on the wrong floor, would raise the count.
    EXPECT_EQ(Db("SELECT COUNT(*) FROM components WHERE floorid = 2 OR comname LIKE '%_del'"), (Rows{{"1"}}));
    // one component made for each lost id of its own
    EXPECT_EQ(Db("SELECT COUNT(*) FROM components WHERE comname = 'KZ9'"), (Rows{{"1"}}));
    // The log is compared as bytes, so the expected text is converted to the ANSI code page first.
    // It ends in the id of the new component, which is read from the database.
    const auto log = ReadBytes(project.File(L"prject.log"));
    EXPECT_NE(
        log.find(Win32::ToAnsi(L"修正ComID失败:没有发现 FloorID:1 ComType:201 ComID:900构件 插入新构件ComID" +
                               std::to_wstring(ComponentNamed("KZ9", 1)))),
        std::string::npos);
    ASSERT_NE(ResultWindow(), nullptr);
    // Eight entities less the one that was right give seven errors, and each of the seven is
    // repaired.
    EXPECT_EQ(ZVERROR::Entries().back().text, _T("共检测出:7个错误,修复:7个错误,"));
}

// The same lost id on another floor or another type must not lead to the component made for the
// first entity. The names KZ9 and KL9 alone would not show this, so the ids are compared as well.
TEST_F(RepairRules, AComponentIsMadeOnlyForAnEntityOfItsFloorAndType)
{
    // the lost id 900 on two floors, as a beam on the first, and as a wall, a type the
    // system data has no defaults for
    TestDrawing first;
    first.Append(Column(900, L"KZ9"));
    auto* beam = new CZvAcLiang(302, L"KL9");
    beam->SetComId(900);
    beam->SetSection(300, 600);
    first.Append(beam);
    auto* wall = new CZvAcEntity(401, L"Q9");
    wall->SetComId(900);
    first.Append(wall);
    first.Save(project.File(L"1F.dwg"));
    TestDrawing second;
    second.Append(Column(900, L"KZ9"));
    second.Save(project.File(L"2F.dwg"));

    // Both floors go through one run, so whatever it remembers of the components it made on floor
    // 1 is still there when floor 2 is repaired.
    CRepairRun run({1, 2});
    run.DoCmd();
    const int onFirst = ComponentNamed("KZ9", 1), onSecond = ComponentNamed("KZ9", 2);
    const int beamComponent = ComponentNamed("KL9", 1);
    ASSERT_NE(onFirst, 0);
    ASSERT_NE(onSecond, 0);
    ASSERT_NE(beamComponent, 0);
    EXPECT_NE(onFirst, onSecond);
    EXPECT_NE(onFirst, beamComponent);
    const auto firstAfter = ModelSpaceOfFile(project.File(L"1F.dwg"));
    EXPECT_EQ(firstAfter[0].comId, onFirst);
    EXPECT_EQ(firstAfter[1].comId, beamComponent);
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"2F.dwg"))[0].comId, onSecond);
    // no component could be made for the wall: it keeps its id and is not marked
    EXPECT_EQ(ComponentNamed("Q9", 1), 0);
    EXPECT_EQ(firstAfter[2].comId, 900);
    // The records follow the order of the pass: the column, the beam and the wall of floor 1, then
    // the column of floor 2. Index 2 is therefore the wall.
    ASSERT_EQ(run.Errors().GetSize(), 4);
    EXPECT_EQ(run.Errors()[2].repaired, 0);
    // The text still tells of the missing id, with no repair named, and the record keeps 900
    // because nothing was bound.
    EXPECT_EQ(std::wstring(run.Errors()[2].GetGjInfoText()), L"找不到comid=900()");
    EXPECT_EQ(run.Errors()[2].comId, 900);
}

// A beam without a name is looked up by the name on the support grouped with it, and the support
// then takes the beam's component. The name is cut at the bracket or the blank: both KL1(2)
// 300*600 and KL1 300*600 give KL1, which is component 502.
TEST_F(RepairRules, ASupportNamesItsBeamAndEndsBoundToIt)
{
    struct Case
    {
        const char* what;
        const wchar_t* supportName;
        const wchar_t* lookedUp; // the name the nameless beam is bound by ("" none)
    };
    for (const Case& c : std::vector<Case>{{"a name with a bracket", L"KL1(2) 300*600", L"KL1"},
                                           {"a name without one", L"KL1 300*600", L"KL1"},
                                           {"a blank name", L" ", L""}})
    {
        SCOPED_TRACE(c.what);
        TestDrawing drawing;
        auto* beam = new CZvAcLiang(302, L"");
        // No component and no removed row has the id 960, so the rules that come before the lookup
        // by name cannot apply.
        beam->SetComId(960);
        beam->SetSection(300, 600);
        beam->SetBJM(1); // compared as the same whatever its section
        const AcDbObjectId beamId = drawing.Append(beam);
        auto* support = new CZvAcLiangZZ(302, c.supportName);
        support->SetComId(960);
        const AcDbObjectId supportId = drawing.Append(support);
        // The group is what ties the support to its beam. The beam is appended first and is
        // therefore after[0], the support after[1].
        drawing.Group({beamId, supportId});
        drawing.Save(project.File(L"1F.dwg"));

        CRepairRun run({1});
        run.DoCmd();
        const auto after = ModelSpaceOfFile(project.File(L"1F.dwg"));
        ASSERT_EQ(after.size(), 2u);
        // An empty string has the terminating zero as its first character, so this is false for
        // the blank name.
        if (*c.lookedUp)
        {
            EXPECT_EQ(after[0].comId, 502); // bound by the support's name
            EXPECT_EQ(after[1].comId, 502); // the support follows its beam
            // the beam's own name stays empty, so the support is drawn again from its
            // component
            EXPECT_EQ(after[1].name, L"KL1");
        }
        else
        {
            // no name to look up: a component of its own
            EXPECT_NE(after[0].comId, 502);
            EXPECT_NE(after[0].comId, 960);
            // The support must share the beam's new component, not get a second one of its own.
            EXPECT_EQ(after[1].comId, after[0].comId);
        }
        // TearDown runs once for the whole test, while this loop makes a run per case, so the
        // result window is released here before the next run.
        CRepairComId::ReleaseDlg();
    }
}

// Answers No first and Yes second. The order is needed: the declined run leaves the drawing and
// the database as they were, so the second one meets the same two errors.
TEST_F(RepairRules, AnotherModulesRunAsksOnceAndADeclineLeavesEverything)
{
    TestDrawing drawing;
    drawing.Append(Column(900, L"KZ9"));
    drawing.Append(Column(501, L"旧名"));
    drawing.Save(project.File(L"1F.dwg"));
    // The bytes of the file are kept, since comparing entities alone would miss a save that
    // changed nothing visible.
    const std::string before = ReadBytes(project.File(L"1F.dwg"));
    for (int answer : {IDNO, IDYES})
    {
        SCOPED_TRACE(answer);
        user.ExpectMessageBox(L"工程中部分构件属性存在异常现象,是否修复?(建议修复!)", answer);
        CRepairRun run;
        // The first argument leaves out the default drawing, as readDwgFile needs an empty
        // database to fill; the second keeps the database apart from the current document.
        AcDbDatabase db(false, true);
        // The file is opened without denying others access. In the accepted run Analyse saves over
        // this same file while db still exists.
        ASSERT_EQ(db.readDwgFile(Path(L"1F.dwg"), _SH_DENYNO), Acad::eOk);
        // The pass in which the user declines still returns 1. The refusal shows in the next call,
        // which returns 0.
        EXPECT_EQ(run.Analyse(1, &db), 1);
        EXPECT_EQ(user.Pending(), 0u); // asked once, before the first error only
        if (answer == IDNO)
        {
            EXPECT_EQ(run.Analyse(1, &db), 0); // declined: every later pass refuses
            CString text;
            EXPECT_EQ(run.HasError(text), 0);
            EXPECT_EQ(run.ShowResult(), 0);
            EXPECT_EQ(ResultWindow(), nullptr);
            EXPECT_EQ(ReadBytes(project.File(L"1F.dwg")), before);
            EXPECT_EQ(ComponentNamed("KZ9", 1), 0);
            continue;
        }
        EXPECT_EQ(run.Mode(), 1);
        EXPECT_EQ(run.Errors().GetSize(), 2);
        EXPECT_NE(ComponentNamed("KZ9", 1), 0);
        const auto after = ModelSpaceOfFile(project.File(L"1F.dwg"));
        // Both repairs are read from the file on disk and not from db, which proves that Analyse
        // has saved the drawing.
        EXPECT_EQ(after[0].comId, ComponentNamed("KZ9", 1));
        EXPECT_EQ(after[1].name, L"KZ1");
        EXPECT_EQ(run.ShowResult(), 1);
    }
}

// A save that fails does not fail the pass: Analyse still returns 1, and the log is where the
// failure shows.
TEST_F(RepairRules, ASaveThatFailsIsLoggedWithItsStatus)
{
    TestDrawing drawing;
    drawing.Append(Column(900, L"KZ9"));
    drawing.Save(project.File(L"1F.dwg"));
    CRepairRun run;
    // A piece of the question is enough here; its full wording is checked in the test before this
    // one.
    user.ExpectMessageBox(L"是否修复", IDYES);
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(Path(L"1F.dwg"), _SH_DENYNO), Acad::eOk);
    // the floor's drawing lies in a folder that is gone
    Execute(_T("UPDATE floor SET filename = 'nofolder\\1F.dwg' WHERE id = 1"));
    EXPECT_EQ(run.Analyse(1, &db), 1);
    const auto log = ReadBytes(project.File(L"prject.log"));
    EXPECT_NE(log.find("CRepairComId::Analyse::saveAs"), std::string::npos);
}

// ---- the shapes of beams and openings -------------------------------------------------------

TEST_F(RepairRules, BeamsAreComparedAndWrittenByTheirSection)
{
    // The beam's height is compared with the schematic's Length and its width with Width. This
    // happens only for a beam whose left width is half its width, as 150 of 300; with 100 of 300
    // it counts as the same and is not written. For the schematics 10611, 10511 and 11201 the
    // stored sizes do not matter, but B and H are still written.
    struct Case
    {
        const char* what;
        int bjm;
        double width, leftWidth, height;
        const wchar_t* vectorId;
        const wchar_t* width_; // the component's schematic sizes (nullptr: no row)
        const wchar_t* length;
        int same;
        int written; // B and H written by the repair
    };
    const std::vector<Case> cases = {
        {"the sizes agree", 0, 300, 150, 600, L"30201", L"300", L"600", 1, 1},
        {"another width", 0, 300, 150, 600, L"30201", L"250", L"600", 0, 1},
        {"another height", 0, 300, 150, 600, L"30201", L"300", L"500", 0, 1},
        {"no sizes stored", 0, 300, 150, 600, L"30201", nullptr, nullptr, 0, 1},
        {"a kind never written", 1, 300, 150, 600, L"30201", L"250", L"500", 1, 0},
        {"off its axis", 0, 300, 100, 600, L"30201", L"250", L"500", 1, 0},
        {"schematic 10611", 0, 300, 150, 600, L"10611", L"250", L"500", 1, 1},
        {"schematic 10511", 0, 300, 150, 600, L"10511", nullptr, nullptr, 1, 1},
        {"schematic 11201", 0, 300, 150, 600, L"11201", nullptr, nullptr, 1, 1},
        {"decimals", 0, 300.4, 150.2, 600.6, L"30201", L"300.4", L"600.6", 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share component 502, so rows left by the case before would be read as this
        // one's sizes or as something the repair had written.
        Execute(_T("DELETE FROM comparmsset_comid WHERE comid = 502"));
        Execute(_T("DELETE FROM vectorparms_comid WHERE comid = 502"));
        CString sql;
        sql.Format(_T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (502, ")
                   _T("'VectorID', '%s', 1)"),
                   c.vectorId);
        Execute(sql);
        // Width and Length are stored together or not at all, so a null width_ stands for both
        // rows missing.
        if (c.width_)
        {
            sql.Format(
                _T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (502, ")
                _T("'Width', '%s', 3), (502, 'Length', '%s', 3)"),
                c.width_, c.length);
            Execute(sql);
        }
        TestDrawing drawing;
        auto* beam = new CZvAcLiang(302, L"KL1");
        beam->SetComId(502);
        beam->SetSection(c.width, c.height);
        beam->SetLeftWidth(c.leftWidth);
        beam->SetBJM(c.bjm);
        const AcDbObjectId id = drawing.Append(beam);

        CRepairRun run;
        // The comparison comes before the repair, so that it judges the rows stored for this case
        // and not what the repair writes.
        EXPECT_EQ(run.IsShapeSame(id, 502), c.same);
        EXPECT_EQ(run.RepairShape(id), c.written);
        // Sizes are written as whole numbers, rounded to the nearest: 300.4 + 0.5 is cut to 300,
        // and 600.6 + 0.5 to 601. The comparison itself uses the decimals, as the last case stores
        // 300.4 and 600.6.
        if (c.written)
            EXPECT_EQ(Db("SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = 502 ORDER BY id"),
                      (Rows{{"B", Win32::ToUtf8(zvcommon::CStr((int)(c.width + 0.5)).GetString())},
                            {"H", Win32::ToUtf8(zvcommon::CStr((int)(c.height + 0.5)).GetString())}}));
        else
            EXPECT_TRUE(Db("SELECT * FROM vectorparms_comid WHERE comid = 502").empty());
    }
}

// An opening counts as the same when the stored text matches its size either with decimals or as
// the repair writes it. Length 900.25 thus agrees with both 900.25 and 900; without the second
// form a repaired opening would be found wrong again on the next pass.
TEST_F(RepairRules, OpeningsAreComparedByTheTextOfTheirSize)
{
    Execute(_T("INSERT INTO components (id, comtype, comname, floorid) VALUES (600, 601, 'M1', 1)"));
    struct Case
    {
        const char* what;
        int kind;
        double length, height;
        const wchar_t* storedB;
        const wchar_t* storedH; // nullptr: no row
        int same;
        const char* bAfter; // nullptr: not written
        const char* hAfter;
    };
    // With a height of 0 the stored H is neither compared nor touched: it stays 2000 while B is
    // written as 900. Missing rows count as a difference, and the repair then adds both.
    const std::vector<Case> cases = {
        {"the sizes agree", 0, 900, 2100, L"900", L"2100", 1, "900", "2100"},
        {"another length", 0, 900, 2100, L"1000", L"2100", 0, "900", "2100"},
        {"another height", 0, 900, 2100, L"900", L"2000", 0, "900", "2100"},
        {"no height: only the length", 0, 900, 0, L"900", L"2000", 1, "900", "2000"},
        {"decimals as the comparison writes them", 0, 900.25, 2100, L"900.25", L"2100", 1, "900", "2100"},
        {"decimals as the repair wrote them", 0, 900.25, 2100, L"900", L"2100", 1, "900", "2100"},
        {"no rows", 0, 900, 2100, nullptr, nullptr, 0, "900", "2100"},
        {"a kind left alone", 2, 900, 2100, L"1000", L"2000", 1, nullptr, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Execute(_T("DELETE FROM vectorparms_comid WHERE comid = 600"));
        if (c.storedB)
        {
            CString sql;
            sql.Format(
                _T("INSERT INTO vectorparms_comid (comid, parmname, parmvalue) VALUES (600, 'B', '%s'), ")
                _T("(600, 'H', '%s')"),
                c.storedB, c.storedH);
            Execute(sql);
        }
        TestDrawing drawing;
        auto* door = new CZvAcDoor(601, L"M1");
        door->SetComId(600);
        door->SetSize(c.length, c.height);
        door->SetDwhType(c.kind);
        const AcDbObjectId id = drawing.Append(door);

        CRepairRun run;
        // Both calls work on the same rows in vectorparms_comid, so the comparison has to come
        // first. After the repair the stored sizes would agree and the expected 0 could not
        // appear.
        EXPECT_EQ(run.IsShapeSame(id, 600), c.same);
        EXPECT_EQ(run.RepairShape(id), c.bAfter ? 1 : 0);
        const Rows rows =
            Db("SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = 600 ORDER BY id");
        if (c.bAfter)
        {
            EXPECT_EQ(rows, (Rows{{"B", c.bAfter}, {"H", c.hAfter}}));
        }
    }
}

TEST_F(RepairRules, EntitiesOfOtherClassesAreNeitherComparedNorWritten)
{
    TestDrawing drawing;
    const AcDbObjectId plain = drawing.Append(Column(501, L"KZ1"));
    // The 503 here is the cap's type, not the component of that id; the cap is bound to component
    // 501.
    auto* cap = new CZvAcDuJi(503, L"DJ1"); // a pile cap of a type that is not compared
    cap->SetComId(501);
    const AcDbObjectId otherCap = drawing.Append(cap);
    auto* outer = new CZvAcOuterCom(201, L"KZ1");
    outer->SetComId(501);
    const AcDbObjectId outerId = drawing.Append(outer);
    CRepairRun run;
    // A plain entity has no section to hold against its component, so both calls answer 1 and the
    // lookup by name can accept it.
    EXPECT_EQ(run.IsShapeSame(plain, 501), 1);
    EXPECT_EQ(run.RepairShape(plain), 1);
    // The pile cap gets 0 from both calls, unlike the plain entity: its shape is not accepted, and
    // nothing is written for it.
    EXPECT_EQ(run.IsShapeSame(otherCap, 501), 0);
    EXPECT_EQ(run.RepairShape(otherCap), 0);
    EXPECT_EQ(run.RepairShape(outerId), 0); // an outer component's section is never written
}

// The component's section is the B x H schematic from SetUp, evaluated with the component's own
// values, here 400 and 600. Where the outline lies and how it is turned does not count.
TEST_F(RepairRules, SectionBodiesAreComparedWithTheirComponentsSection)
{
    Execute(
        _T("INSERT INTO comparmsset_comid (comid, parmname, parmvalue, parmtype) VALUES (501, 'VectorID', ")
        _T("'20101', 1)"));
    Execute(
        _T("INSERT INTO vectorparms_comid (comid, vectorid, parmname, parmvalue) VALUES (501, 20101, 'B', ")
        _T("'400'), (501, 20101, 'H', '600')"));
    struct Case
    {
        const char* what;
        std::vector<AcGePoint3d> outline;
        int comId;
        int same;
    };
    using P = AcGePoint3d;
    // The turned outline is 600 wide and 400 high and still matches. A side of 400.5 is half a
    // unit off and passes, one of 500 is 100 off and does not. Component 503 has no schematic
    // assigned, so there is nothing to match and the answer is 0.
    const std::vector<Case> cases = {
        {"the section, moved",
         {P(1000, 1000, 0), P(1400, 1000, 0), P(1400, 1600, 0), P(1000, 1600, 0)},
         501,
         1},
        {"the section, turned a quarter and run the other way",
         {P(0, 0, 0), P(0, 400, 0), P(-600, 400, 0), P(-600, 0, 0)},
         501,
         1},
        {"within a unit", {P(0, 0, 0), P(400.5, 0, 0), P(400.5, 600, 0), P(0, 600, 0)}, 501, 1},
        {"another size", {P(0, 0, 0), P(500, 0, 0), P(500, 600, 0), P(0, 600, 0)}, 501, 0},
        {"a component without a section", {P(0, 0, 0), P(400, 0, 0), P(400, 600, 0), P(0, 600, 0)}, 503, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDrawing drawing;
        auto* pole = new CZvAcPole(201, L"KZ1");
        pole->SetComId(c.comId);
        // Points and bulges are parallel arrays, one bulge for each vertex; 0 makes the side that
        // starts there straight.
        AcGePoint3dArray points;
        AcGeDoubleArray bulges;
        for (const P& p : c.outline)
            points.append(p), bulges.append(0.0);
        pole->SetOutline(points, bulges);
        const AcDbObjectId id = drawing.Append(pole);
        CRepairRun run;
        EXPECT_EQ(run.IsShapeSame(id, c.comId), c.same);
    }
}

// The repair recognises the outline's shape, finds the catalogue schematic of that shape for the
// component's type, and stores the measured sizes under the schematic's parameter names. If either
// step fails it returns 0 and stores no size.
TEST_F(RepairRules, ABodysSectionIsRegisteredFromItsOutline)
{
    using P = AcGePoint3d;
    auto rectangle = [](double w, double h)
    {
        return std::vector<std::pair<P, double>>{
            {P(0, 0, 0), 0}, {P(w, 0, 0), 0}, {P(w, h, 0), 0}, {P(0, h, 0), 0}};
    };
    struct Case
    {
        const char* what;
        int comType;
        std::vector<std::pair<P, double>> outline;
        int written;
        Rows rows; // the schematic's size parameters after, in its order
    };
    // Sizes are cut to whole numbers after a tiny allowance: 399.9999 becomes 400 but 399.6
    // becomes 399, unlike a beam's, which are rounded. The circle's two half arcs span 1000, which
    // gives R 500. For type 512, B2 is 1500 - 800 = 700 and H2 is 1200 - 800 = 400. The T is a
    // shape the recognition knows, yet type 503 has no schematic for it.
    const std::vector<Case> cases = {
        {"a column's rectangle", 201, rectangle(400, 600), 1, {{"B", "400"}, {"H", "600"}}},
        {"just below a whole number, and not",
         201,
         rectangle(399.9999, 399.6),
         1,
         {{"B", "400"}, {"H", "399"}}},
        {"a pile cap's circle: its radius", 504, {{P(0, 0, 0), 1}, {P(1000, 0, 0), 1}}, 1, {{"R", "500"}}},
        {"a 512 rectangle: the sizes less 800 first",
         512,
         rectangle(1500, 1200),
         1,
         {{"B", "1500"}, {"H", "1200"}, {"B2", "700"}, {"H2", "400"}}},
        {"a 503 T: no catalogue shape",
         503,
         {{P(0, 0, 0), 0},
          {P(200, 0, 0), 0},
          {P(200, 400, 0), 0},
          {P(350, 400, 0), 0},
          {P(350, 550, 0), 0},
          {P(-100, 550, 0), 0},
          {P(-100, 400, 0), 0},
          {P(0, 400, 0), 0}},
         0,
         {}},
        {"an outline of no known shape", 201, {{P(0, 0, 0), 0}, {P(400, 0, 0), 0}, {P(0, 300, 0), 0}}, 0, {}},
    };
    // Counting from 801 gives each case a component of its own, clear of the ids used in SetUp, so
    // no rows need deleting between cases.
    int comId = 800;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ++comId;
        CString sql;
        sql.Format(_T("INSERT INTO components (id, comtype, comname, floorid) VALUES (%d, %d, 'Z%d', 1)"),
                   comId, c.comType, comId);
        Execute(sql);
        TestDrawing drawing;
        // The two classes need a cast to their common base, because both branches of a conditional
        // expression must have one type. Type 504 is built as a pile cap, the others as a pole.
        CZvAcDotPolyEnt* body = c.comType == 504 ? static_cast<CZvAcDotPolyEnt*>(new CZvAcDuJi(504, L"DJ"))
                                                 : new CZvAcPole(c.comType, L"Z");
        body->SetComId(comId);
        AcGePoint3dArray points;
        AcGeDoubleArray bulges;
        for (const auto& [p, b] : c.outline)
            points.append(p), bulges.append(b);
        body->SetOutline(points, bulges);
        const AcDbObjectId id = drawing.Append(body);
        CRepairRun run;
        EXPECT_EQ(run.RepairShape(id), c.written);
        // The query picks out the size parameters, so other rows the repair may store for the
        // component do not disturb the comparison.
        EXPECT_EQ(Db("SELECT parmname, parmvalue FROM vectorparms_comid WHERE comid = " +
                     std::to_string(comId) + " AND parmname IN ('B', 'H', 'R', 'B2', 'H2') ORDER BY id"),
                  c.rows);
    }
}

// ---- shapes recognised from outlines ----------------------------------------------------------

TEST(SectionShapes, OutlinesAreRecognisedAsTheirShape)
{
    // The expected values are the measures in the order the recognition returns them. It is this
    // order that the code registering a section relies on.
    struct Case
    {
        const char* what;
        std::vector<std::pair<AcGePoint2d, double>> vertices;
        int kind; // 0: not recognised
        std::vector<double> values;
    };
    using P = AcGePoint2d;
    // A rectangle gives its sides in drawing order, not by axis: the clockwise one starts with its
    // upright side of 400. A point on a side is dropped, so 200 and 200 count as 400. A circle
    // gives its diameter. In the L, 600 and 500 are the long sides and the 200s the widths of the
    // arms. In the T the overhangs are 100 and 150, the stem is 200 by 400 and the flange 150
    // thick.
    const std::vector<Case> cases = {
        {"a rectangle", {{P(0, 0), 0}, {P(400, 0), 0}, {P(400, 600), 0}, {P(0, 600), 0}}, 1, {400, 600}},
        {"a rectangle clockwise",
         {{P(0, 0), 0}, {P(0, 400), 0}, {P(600, 400), 0}, {P(600, 0), 0}},
         1,
         {400, 600}},
        {"a rectangle with a point on a side",
         {{P(0, 0), 0}, {P(200, 0), 0}, {P(400, 0), 0}, {P(400, 600), 0}, {P(0, 600), 0}},
         1,
         {400, 600}},
        {"a circle", {{P(0, 0), 1}, {P(500, 0), 1}}, 2, {500}},
        {"an L",
         {{P(0, 0), 0}, {P(600, 0), 0}, {P(600, 200), 0}, {P(200, 200), 0}, {P(200, 500), 0}, {P(0, 500), 0}},
         4,
         {600, 200, 500, 200}},
        {"a T",
         {{P(0, 0), 0},
          {P(200, 0), 0},
          {P(200, 400), 0},
          {P(350, 400), 0},
          {P(350, 550), 0},
          {P(-100, 550), 0},
          {P(-100, 400), 0},
          {P(0, 400), 0}},
         3,
         {100, 200, 150, 150, 400}},
        {"a rhombus", {{P(0, 0), 0}, {P(400, 0), 0}, {P(500, 300), 0}, {P(100, 300), 0}}, 0, {}},
        {"a triangle", {{P(0, 0), 0}, {P(400, 0), 0}, {P(0, 300), 0}}, 0, {}},
        {"a half circle", {{P(0, 0), 1}, {P(500, 0), 0}}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        AcDbPolyline outline;
        for (const auto& v : c.vertices)
            outline.addVertexAt(outline.numVerts(), v.first, v.second);
        // Closing adds the side from the last vertex back to the first; for the circle this is its
        // second half arc.
        outline.setClosed(true);
        CGeoTypeParam param;
        EXPECT_EQ(CGeoTypeManage::GetGeoParam(param, outline), c.kind != 0);
        EXPECT_EQ(param.m_iType, c.kind);
        // The sizes must agree before the loop indexes both lists. For a shape that is not
        // recognised both are empty and the loop does not run.
        ASSERT_EQ(param.m_values.size(), c.values.size());
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_NEAR(param.m_values[i], c.values[i], 1e-6);
    }
    // These are the corners of the rectangle above without the closing flag: four right corners
    // are not enough, the outline itself has to be closed.
    AcDbPolyline open;
    open.addVertexAt(0, P(0, 0));
    open.addVertexAt(1, P(400, 0));
    open.addVertexAt(2, P(400, 600));
    open.addVertexAt(3, P(0, 600));
    CGeoTypeParam param;
    EXPECT_FALSE(CGeoTypeManage::GetGeoParam(param, open));
}
