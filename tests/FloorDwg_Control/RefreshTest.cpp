// The component-id refresh. Invariants: a component entity of a known layer ends bound to
// the component of its name and type on the drawing's floor, inserted when the floor has
// none; what is not bound (supports in the first pass, sub-entities, the types 1001 and
// 301, unknown layers, entities that cannot be written, insertions that failed) keeps
// its ComId and every failure is in the project log; a support ends with its beam's
// ComId; a batch never takes the current drawing for a floor whose drawing did not open.
#include "CManageAxisControl.h"
#include "ComIdDrawingFixture.h"

#include "ProjectDataService/CAccessProject_ComponentsTable.h"
#include "ProjectDataService/CProject_CheckLayerCache.h"
#include "UtilityOps/CTiming.h"

#include <algorithm>
#include <map>

using namespace zvtest;

namespace
{
// What one entity of the floor drawing stands for, and the ComId it must end with
// (nullopt: it carries none). A ComId of kInsertedKZ2 / kInsertedKZNew names the
// component the refresh inserted for that name.
const int kInsertedKZ2 = -1002;
// Negative, so it cannot equal a real inserted id, which is checked to be above 541, and different
// from the -5 that the floor finish expects.
const int kInsertedKZNew = -1003;
struct EntityCase
{
    const char* what;
    ComponentSpec spec;
    // Compared as an optional, so nullopt matches an entity without any ComId and not one with
    // ComId 0.
    std::optional<int> comIdAfter;
};
// The position of a row is its key: ids and handles are filled in the same order, and the expected
// log lines follow it too. Moving a row can change the order of the log.
const std::vector<EntityCase>& Cases()
{
    using K = ComponentSpec;
    static const std::vector<EntityCase> cases = {
        {"the right id, a stale name", {K::Entity, 201, 501, L"旧名", L"KZ"}, 501},
        {"a wrong id, a component of its name", {K::Entity, 201, 99999, L"KZ3", L"KZ"}, 541},
        {"the id of another floor's component", {K::Entity, 201, 531, L"KZ2", L"KZ"}, kInsertedKZ2},
        {"no id, no component of its name", {K::Entity, 201, std::nullopt, L"KZ新", L"KZ"}, kInsertedKZNew},
        {"the id of a component of another type", {K::Entity, 201, 511, L"KZ3", L"KZ"}, 541},
        {"a floor finish with a negative id", {K::Entity, 702, -5, L"地面1", L"DM"}, -5},
        {"a room", {K::Entity, 701, 521, L"房间1", L"FJ"}, 521},
        {"a beam", {K::Beam, 302, 511, L"KL1", L"KL"}, 511},
        {"the beam's support", {K::Support, 302, 98, L"KL1", L""}, 511},
        {"a support alone in its group", {K::Support, 302, 97, L"KL1", L""}, 97},
        {"a support grouped with no beam", {K::Support, 302, 96, L"KL1", L""}, 96},
        {"a support in no group", {K::Support, 302, 95, L"KL1", L""}, 95},
        {"a sub-entity", {K::Entity, 201, 99998, L"KZ3", L"KZ"}, 99998},
        {"a layer the table does not know", {K::Entity, 201, 99997, L"KZ3", L"未知层"}, 99997},
        {"a locked layer", {K::Entity, 201, 99996, L"KZ3", L"KZ-锁"}, 99996},
        {"type 1001", {K::Entity, 1001, 99994, L"X", L"X1001"}, 99994},
        {"type 301", {K::Entity, 301, 99993, L"X", L"X301"}, 99993},
        {"a type without operator", {K::Entity, 1450, 99992, L"X", L"WCZ"}, 99992},
        {"a type the system data cannot insert", {K::Entity, 401, 99991, L"Q1", L"Q"}, 99991},
        {"no id and no name", {K::Entity, 201, std::nullopt, L"", L"KZ"}, std::nullopt},
    };
    return cases;
}
size_t CaseAt(const char* what)
{
    const auto& cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i)
        if (std::string(cases[i].what) == what)
            return i;
    // An unknown text fails the test but still returns a valid index, so the caller does not read
    // outside the vectors.
    ADD_FAILURE() << what;
    return 0;
}
} // namespace

class ComIdRefresh : public ComIdDrawingFixture
{
protected:
    // These belong to the database of the local TestDrawing, which ends with WriteFloorDrawing.
    // After that, entities are found by handle.
    std::vector<AcDbObjectId> ids; // of Cases(), in the drawing written last
    std::vector<AcDbHandle> handles;

    void AddFloors() override
    {
        // 531 carries the name KZ2 on floor 2 alone, so floor 1 needs a new component for it. 541
        // is the highest id, which makes an inserted component recognisable by a larger one.
        project.AddComponent(511, 302, 1, L"KL1")
            .AddComponent(521, 701, 1, L"房间1")
            .AddComponent(531, 201, 2, L"KZ2")
            .AddComponent(541, 201, 1, L"KZ3");
    }
    void SetUp() override
    {
        // The base creates the project database, so it must run before the row is inserted.
        ComIdDrawingFixture::SetUp();
        // the room refers to a component the project no longer has
        ASSERT_EQ(CConnectManager::Instance()->GetConnectCtrl(0)->ExecuteSQL(
                      L"INSERT INTO comparmsset_comid (comid, parmname, parmvalue, DataType) "
                      L"VALUES (521, 'dmzs', '88888', 7)"),
                  1);
    }

    // Floor 1's drawing with an entity for every case, grouped and locked as they say.
    void WriteFloorDrawing()
    {
        TestDrawing d;
        ids.clear();
        handles.clear();
        // One entity is added per row, in order, which makes ids[i] the entity of Cases()[i].
        for (const auto& c : Cases())
            ids.push_back(d.Add(c.spec));
        auto at = [&](const char* what) { return ids[CaseAt(what)]; };
        // The group is what ties a support to its beam: through it the support's 98 becomes the
        // beam's 511.
        d.Group({at("a beam"), at("the beam's support")});
        // This group and the next hold no beam, one having no other member and the other a column,
        // so the supports keep 97 and 96.
        d.Group({at("a support alone in its group")});
        d.Group({at("a support grouped with no beam"), at("the right id, a stale name")});
        d.MakePartOf(at("a sub-entity"), at("the right id, a stale name"));
        d.LockLayer(L"KZ-锁");
        // Handles are stored in the drawing file and stay the same when it is read again, so they
        // can still identify the entities after the save.
        for (const AcDbObjectId& id : ids)
            handles.push_back(id.handle());
        d.Save(project.File(L"1F.dwg"));
    }

    int InsertedId(const wchar_t* name) const
    {
        int comId = 0;
        EXPECT_TRUE(CAccessProject_ComponentsTable().FindComponent_ComName(name, 201, comId, 1))
            << Utf8(std::wstring(name));
        // Rules out 531, the component of the same name on floor 2, and also the 0 left when
        // nothing was found.
        EXPECT_GT(comId, 541);
        return comId;
    }
    // Every case's entity of the drawing ends with the ComId its case names.
    void ExpectComIds(const std::vector<DrawnEntity>& drawn)
    {
        // Looking entities up by handle makes the check independent of the order in which the
        // drawing lists them.
        std::map<AcDbHandle, DrawnEntity> byHandle;
        for (const auto& e : drawn)
            byHandle[e.handle] = e;
        for (size_t i = 0; i < Cases().size(); ++i)
        {
            const EntityCase& c = Cases()[i];
            SCOPED_TRACE(c.what);
            std::optional<int> expected = c.comIdAfter;
            if (expected == kInsertedKZ2)
                expected = InsertedId(L"KZ2");
            if (expected == kInsertedKZNew)
                expected = InsertedId(L"KZ新");
            // Checked before the lookup because operator[] would add a blank entity for a missing
            // handle and hide that it is gone.
            ASSERT_TRUE(byHandle.count(handles[i]));
            EXPECT_EQ(byHandle[handles[i]].comId, expected);
        }
    }
    std::wstring Handle(const char* what) const { return HandleText(handles[CaseAt(what)]); }
    // The floor's components: the ones it had and those the refresh inserted, no other.
    void ExpectFloorComponents()
    {
        // The full list is compared, so a leftover from the failed insertion of Q1, or a second
        // KZ3, would show.
        EXPECT_EQ(ComponentsOf(1),
                  (std::vector<std::string>{"501 201 首层柱", "511 302 KL1", "521 701 房间1", "541 201 KZ3",
                                            std::to_string(InsertedId(L"KZ2")) + " 201 KZ2",
                                            std::to_string(InsertedId(L"KZ新")) + " 201 KZ新"}));
        // The refresh also mends parameters: the reference to 88888, a component that does not
        // exist, must have become 0.
        EXPECT_EQ(ReadRows(project.File(L"project.zvdb"),
                           "SELECT parmvalue FROM comparmsset_comid WHERE comid = 521 AND parmname = 'dmzs'"),
                  (Rows{{"0"}}));
    }
    void SetUpdateInfo(std::vector<UINT> floors, int updateFromDb = 1)
    {
        CFloorDwg_Control::CUpdataInfo info;
        // The two arrays grow together, so each floor id has a floor info at the same index.
        for (UINT f : floors)
        {
            info.m_arrFloorId.Add(f);
            info.m_arrFloorInfo.Add(CFloorDwg_Control::CUpdataFloorInfo());
        }
        info.m_bUpdateFromDb = updateFromDb;
        mgr->SetUpdataAllFloorInfo(info);
    }
    static std::wstring NameIn(const std::vector<DrawnEntity>& drawn, AcDbHandle handle)
    {
        for (const auto& e : drawn)
            if (e.handle == handle)
                return e.name;
        return L"(none)";
    }
};

TEST_F(ComIdRefresh, EveryCaseInTheCurrentDrawingOfTheBatch)
{
    WriteFloorDrawing();
    StartManager(L"1");
    // In the application context the batch can open floor 1 at once. In a command's context the
    // open would be put off and the floor skipped.
    ArxHost::SetApplicationContext(true);
    UserOpens(L"AllFloor.Dwg");
    // Floor 1 is not open at this point, so the batch has to open, refresh, save and close its
    // drawing itself.
    SetUpdateInfo({1});

    mgr->ReFreshComIDAllFloor();

    const auto drawn = ModelSpaceOfFile(project.File(L"1F.dwg")); // closed with saving
    ExpectComIds(drawn);
    ExpectFloorComponents();
    // the entities bound again are redrawn from their components
    EXPECT_EQ(NameIn(drawn, handles[CaseAt("the right id, a stale name")]), L"首层柱");
    // The lines follow the order of the cases. The insertions of KZ2 and KZ新 succeed without a
    // line here, and so do the entities that are merely skipped, such as the sub-entity or type
    // 1001.
    EXPECT_EQ(ProjectLog(), (std::vector<std::wstring>{
                                L"***************开始打开图纸修复FloorID:1图纸中的ComID*************",
                                L"修正ComID失败:ComType:201,设置ComID失败GjDataBase::SetComId",
                                L"修正ComID失败:ComType:1450,Handle:" + Handle("a type without operator") +
                                    L",没有找到指定的GJOp",
                                L"修正ComID失败:ComType:401,Handle:" +
                                    Handle("a type the system data cannot insert") + L",插入构件Q1失败",
                                L"获取构件名称失败:ComType:201,Handle:" + Handle("no id and no name") +
                                    L",没有办法获取构件名称",
                                L"***************结束打开图纸修复FloorID:1图纸中的ComID*************",
                            }));
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"AllFloor.Dwg"}));
}

TEST_F(ComIdRefresh, EveryCaseInASideDataBase)
{
    WriteFloorDrawing();
    StartManager(L"1");
    int sideLoaded = 0;
    // Floor 1 is not open in a document, so its database is read from the file and the unique_ptr
    // deletes it at the end of the test.
    std::unique_ptr<AcDbDatabase> db(mgr->GetDWGFileDataBase(Path(L"1F.dwg"), sideLoaded));
    ASSERT_TRUE(db);
    ASSERT_EQ(sideLoaded, 1);
    CProject_CheckLayerCache cache;
    // Cleared after the file has been read, so the counts below cover the refresh alone.
    CTiming::ClearRecords();

    EXPECT_EQ(mgr->ReFreshComIDDwgDataBase(db.get(), 1, 0, &cache), 1);

    // Looks at the database in memory, as this path is not asked to save the file.
    const auto drawn = ModelSpace(db.get());
    ExpectComIds(drawn);
    ExpectFloorComponents();
    EXPECT_EQ(NameIn(drawn, handles[CaseAt("the right id, a stale name")]), L"旧名"); // no redraw here
    // Belongs to the support grouped with column 501: the column is opened as a beam, which fails
    // with eNotThatKindOfClass, and the support keeps 96.
    const std::wstring zzRead = L"CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiang::OpenForRead";
    // Unlike the batch, this path logs its insertions, and an entity without ComId appears as
    // ComID:0. The entity without id and name leaves no line here.
    EXPECT_EQ(ProjectLog(),
              (std::vector<std::wstring>{
                  L"***************开始修复FloorID:1图纸中的ComID*************",
                  L"修正ComID失败:没有发现 FloorID:1 ComType:201 ComID:531构件 插入新构件ComID" +
                      std::to_wstring(InsertedId(L"KZ2")),
                  L"修正ComID失败:没有发现 FloorID:1 ComType:201 ComID:0构件 插入新构件ComID" +
                      std::to_wstring(InsertedId(L"KZ新")),
                  L"修正ComID失败:ComType:201,设置ComID失败GjDataBase::SetComId",
                  L"修正ComID失败:ComType:1450,没有找到指定的GJOp",
                  L"修正ComID失败:ComType:401,Handle:" + Handle("a type the system data cannot insert") +
                      L",插入构件Q1失败",
                  zzRead,
                  L"***************结束修复FloorID:1图纸中的ComID*************",
              }));
    EXPECT_TRUE(Logged(CString(zzRead.c_str()) + _T(",错误代号:eNotThatKindOfClass"), 1111));

    std::map<std::wstring, int> probes;
    for (const auto& r : CTiming::Records())
        ++probes[r.name.GetString()];
    EXPECT_EQ(probes[L"CFloorDwg_Control::ReFreshComIDDwgDataBase"], 1);
    EXPECT_EQ(probes[L"CFloorDwg_Control::RefreshZZComId_DataBase"], 1);
    // one for each entity taken: the eight before the supports, the locked layer's, the
    // one that cannot be inserted and the one without name
    EXPECT_EQ(probes[L"CFloorDwg_Control::ReFreshComIDDwgDataBase::CtrlMode"], 11);
}

TEST_F(ComIdRefresh, WithoutTheUpdateFlagTheBoundEntitiesAreNotRedrawn)
{
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 501, L"旧名", L"KZ"}});
    StartManager(L"1");
    ArxHost::SetApplicationContext(true);
    UserOpens(L"AllFloor.Dwg");
    // The entity already has the right ComId, so the flag alone decides about the name. With 1 the
    // same stale name becomes 首层柱, as the first test shows.
    SetUpdateInfo({1}, 0);
    mgr->ReFreshComIDAllFloor();
    const auto drawn = ModelSpaceOfFile(project.File(L"1F.dwg"));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].comId, 501);
    EXPECT_EQ(drawn[0].name, L"旧名");
}

TEST_F(ComIdRefresh, SupportsThatDoNotOpenAreLoggedTwiceAndPassedOver)
{
    TestDrawing d;
    const AcDbObjectId column = d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"});
    const AcDbObjectId beam = d.Add({ComponentSpec::Beam, 302, 511, L"KL1", L"KL"});
    const AcDbObjectId locked = d.Add({ComponentSpec::Support, 302, 90, L"KL1", L"锁定支座"});
    // Grouped with beam 511, so the lock is the one thing that keeps this support from taking the
    // beam's ComId.
    d.Group({locked, beam});
    d.LockLayer(L"锁定支座");
    AcArray<AcDbObjectId> supports;
    supports.append(column); // no support
    supports.append(locked);
    StartManager(L"1");
    // Called directly with a list that holds a column, to reach the failed read. The locked
    // support passes the read and fails at the write.
    mgr->RefreshZZComId_DataBase(d.Db(), 1, supports);

    const std::vector<std::wstring> labels = {
        L"CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiangZZ::OpenForRead",
        L"CFloorDwg_Control::RefreshZZComId_DataBase::CZvAcLiangZZ::OpenForWrite"};
    // One line per failure, in list order: after the column fails, the pass goes on to the next
    // support.
    EXPECT_EQ(ProjectLog(), labels);
    EXPECT_TRUE(Logged(CString(labels[0].c_str()) + _T(",错误代号:eNotThatKindOfClass"), 1111));
    EXPECT_TRUE(Logged(CString(labels[1].c_str()) + _T(",错误代号:eOnLockedLayer"), 1111));
    // Index 2 is the third entity added, the locked support, which must still have its 90.
    EXPECT_EQ(ModelSpace(d.Db())[2].comId, 90);
}

TEST_F(ComIdRefresh, AFloorWhoseDrawingDidNotOpenIsNotTakenForTheCurrentDrawing)
{
    // floor 1's drawing is current and holds an entity of floor 2's component; the open of
    // floor 2 is handed to the host (a command's context) or fails (no file)
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 502, L"2层柱", L"KZ"}});
    struct Case
    {
        const char* what;
        bool removeFile;
    };
    const auto componentsBefore = ComponentsOf(1);
    // The order matters: the first case needs 2F.dwg on disk for the deferred open, and the second
    // removes it.
    for (const Case& c : {Case{"handed to the host", false}, Case{"the file is missing", true}})
    {
        SCOPED_TRACE(c.what);
        ::DeleteFileW(Path(L"prject.log"));
        StartManager(L"1");
        ArxHost::SetApplicationContext(true);
        AcApDocument* f1 = UserOpens(L"1F.dwg");
        // The context is switched off after 1F.dwg has been opened, so that just the batch's own
        // open is deferred.
        ArxHost::SetApplicationContext(false);
        if (c.removeFile)
            std::filesystem::remove(project.File(L"2F.dwg"));
        SetUpdateInfo({2});
        mgr->ReFreshComIDAllFloor();
        const auto inDoc = ModelSpace(f1->database());
        ASSERT_EQ(inDoc.size(), 1u);
        // The entity would keep 502 even if the drawing were taken for floor 2, so this check
        // alone proves little. The log without start and end lines and the unchanged components of
        // floor 1 complete it.
        EXPECT_EQ(inDoc[0].comId, 502);
        EXPECT_EQ(ProjectLog(), (std::vector<std::wstring>{L"修正ComID失败:FloorID:2图纸未打开:" +
                                                           std::wstring(Path(L"2F.dwg").GetString())}));
        EXPECT_EQ(ComponentsOf(1), componentsBefore);
        // Has to come before CloseAll, so that a drawing opened late is closed with the rest and
        // does not reach the next case.
        ArxHost::Pump(); // the deferred open, if any, runs now
        CloseAll();
    }
}

TEST_F(ComIdRefresh, InSingleDocumentModeWithoutCurrentFloorEveryRefreshedFloorIsSaved)
{
    // 99999 is no component of the project, so both entities can be bound only by name and type:
    // 首层柱 to 501 on floor 1 and 2层柱 to 502 on floor 2.
    WriteDrawing(project.File(L"1F.dwg"), {{ComponentSpec::Entity, 201, 99999, L"首层柱", L"KZ"}});
    WriteDrawing(project.File(L"2F.dwg"), {{ComponentSpec::Entity, 201, 99999, L"2层柱", L"KZ"}});
    StartManager(L"0");
    ASSERT_EQ(mgr->OpenDwgFile(Path(L"3F.dwg"), 1), 1);
    // Without a current floor, the batch cannot rely on one to decide which drawing to save.
    CSLComponentManager::Instance()->SetCurFloorID(FLOOR_ID_NONE);
    SetUpdateInfo({1, 2});
    mgr->ReFreshComIDAllFloor();
    // Read from the files, so the new ids must have been saved before the batch moved on to
    // another drawing.
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"1F.dwg"))[0].comId, 501);
    EXPECT_EQ(ModelSpaceOfFile(project.File(L"2F.dwg"))[0].comId, 502);
    // The batch must also come back to the drawing that was open before it, although
    // single-document mode replaces it on the way.
    EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"3F.dwg"}));
}

TEST_F(ComIdRefresh, ABatchOfNoFloorOpensNothingAndEndsWhereItStarted)
{
    // Static, so the lambdas below can reach it without a capture. It outlives the test, hence the
    // clear that follows.
    static std::vector<std::string> axisCalls;
    axisCalls.clear();
    CManageAxisControl::RegistUnLoadAmCallBack([] { axisCalls.push_back("unload"); });
    CManageAxisControl::RegistLoadAmCallBack([] { axisCalls.push_back("load"); });
    struct Case
    {
        const char* what;
        bool setInfo;
        std::vector<UINT> floors;
    };
    for (const Case& c : {Case{"no update info", false, {}}, Case{"an empty floor list", true, {}}})
    {
        SCOPED_TRACE(c.what);
        // A fresh manager for each case, so the first one really starts without update info.
        StartManager(L"1");
        ArxHost::SetApplicationContext(true);
        UserOpens(L"2F.dwg");
        if (c.setInfo)
            SetUpdateInfo(c.floors);
        // Cleared after the user's own open, so a trace found below could come only from the
        // batch.
        ZVERROR::Clear();
        axisCalls.clear();
        mgr->ReFreshAllFloor();
        EXPECT_FALSE(Traced(_T("OpenDwgFileA"), 1001));
        EXPECT_EQ(OpenTitles(), (std::vector<std::wstring>{L"2F.dwg"}));
        // The axis callbacks run once each and in this order even when there is no floor to
        // refresh.
        EXPECT_EQ(axisCalls, (std::vector<std::string>{"unload", "load"}));
        EXPECT_TRUE(ProjectLog().empty());
        CloseAll();
    }
    // The callbacks are registered outside the fixture, so they are removed here to keep later
    // tests from calling them.
    CManageAxisControl::UnRegistUnLoadAmCallBack();
    CManageAxisControl::UnRegistLoadAmCallBack();
}
