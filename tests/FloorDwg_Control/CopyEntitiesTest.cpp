// Copies of entities between floor drawings. Invariants: what is copied arrives with the
// data of its extension dictionaries and layer "0" is then current in the target; a
// drawing that is not open is written back only after a whole copy, so a failure leaves
// its file as it was; the temporary and side drawings never outlive the call.
#include "FloorDrawingFixture.h"

#include "ObjectARX/AcDbSymbolTables.h"
#include "LogicKernel/SLPubFun.h"
#include "Win32/ZvFile.h"

#include <functional>

using namespace zvtest;

class CopyEntities : public FloorDrawingFixture
{
protected:
    AcDbObjectIdArray current; // floor 1: 501 with extension data, a line on KZ, 501 again
    void AddFloors() override { project.AddFloor(4, L"4层", L"", 4); }
    void SetUp() override
    {
        FloorDrawingFixture::SetUp();
        {
            TestDrawing d;
            d.Add({ComponentSpec::Entity, 201, 502, L"2层柱", L""});
            d.Layer(L"KZ");
            AcDbLayerTable* layers = nullptr;
            AcDbObjectId kz;
            d.Db()->getLayerTable(layers, AcDb::kForRead);
            layers->getAt(L"KZ", kz);
            layers->close();
            d.Db()->setClayer(kz);
            d.Save(project.File(L"2F.dwg"));
        }
        {
            TestDrawing d;
            AcDbObjectId column = d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L"KZ"});
            TestDrawing::PutExtensionData(column, L"ZV_PRIVATE");
            d.AddLine(L"KZ");
            d.Add({ComponentSpec::Entity, 201, 501, L"首层柱", L""});
            d.Save(project.File(L"1F.dwg"));
        }
        StartManager(L"1");
    }
    void OpenFirstFloor()
    {
        UserOpens(L"1F.dwg");
        ASSERT_EQ(mgr->GetCurDwg_AllObjectID(current), 1);
        ASSERT_EQ(current.length(), 3);
    }
    std::string FileBytes(const wchar_t* name)
    {
        std::string bytes;
        EXPECT_TRUE(Win32::ReadWholeFile(project.File(name).string(), bytes));
        return bytes;
    }
    // The current layer a drawing file keeps.
    std::wstring CurrentLayerOfFile(const wchar_t* name)
    {
        AcDbDatabase db(false, true);
        EXPECT_EQ(db.readDwgFile(ModulePathText(project.File(name)).c_str()), Acad::eOk);
        return RecordName(db.clayer());
    }
    static std::vector<std::wstring> Names(const std::vector<DrawnEntity>& entities)
    {
        std::vector<std::wstring> out;
        for (const auto& e : entities)
            out.push_back(e.className + L" " + e.layer + L" " + e.name);
        return out;
    }
};

TEST_F(CopyEntities, ChosenEntitiesReachAFloorThatIsNotOpenWithTheirData)
{
    OpenFirstFloor();
    AcDbObjectIdArray ids;
    ids.append(current[0]);
    ids.append(current[1]);
    ids.append(AcDbObjectId()); // not of the current drawing: passed over
    const int live = ArxHost::LiveDatabases();
    EXPECT_EQ(mgr->CopyGJToFloor(ids, 2), 1);
    EXPECT_EQ(ArxHost::LiveDatabases(), live);

    const auto entities = ModelSpaceOfFile(project.File(L"2F.dwg"));
    EXPECT_EQ(Names(entities),
              (std::vector<std::wstring>{L"CZvAcEntity 0 2层柱", L"CZvAcEntity KZ 首层柱", L"AcDbLine KZ "}));
    EXPECT_EQ(CurrentLayerOfFile(L"2F.dwg"), L"0");
    AcDbDatabase copy(false, true);
    ASSERT_EQ(copy.readDwgFile(ModulePathText(project.File(L"2F.dwg")).c_str()), Acad::eOk);
    AcDbObjectIdArray copied;
    ASSERT_EQ(SLPubFun::GetObjsOfClass(&copy, CZvAcEntity::desc(), copied), 1);
    ASSERT_EQ(copied.length(), 2);
    EXPECT_EQ(ExtensionDataOf(copied[1]), (std::vector<std::wstring>{L"ZV_PRIVATE"}));
    // The source is as it was.
    EXPECT_EQ(ModelSpace(acDocManager->curDocument()->database()).size(), 3u);
}

TEST_F(CopyEntities, AnOpenFloorIsChangedInMemoryOnly)
{
    AcApDocument* second = UserOpens(L"2F.dwg");
    OpenFirstFloor();
    const std::string before = FileBytes(L"2F.dwg");
    AcDbObjectIdArray ids;
    ids.append(current[0]);
    EXPECT_EQ(mgr->CopyGJToFloor(ids, 2), 1);
    EXPECT_EQ(FileBytes(L"2F.dwg"), before);
    const auto entities = ModelSpace(second->database());
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[1].comId, 501);
    EXPECT_EQ(RecordName(second->database()->clayer()), L"0");
    AcDbObjectIdArray copied;
    ASSERT_EQ(SLPubFun::GetObjsOfClass(second->database(), CZvAcEntity::desc(), copied), 1);
    ASSERT_EQ(copied.length(), 2);
    EXPECT_EQ(ExtensionDataOf(copied[1]), (std::vector<std::wstring>{L"ZV_PRIVATE"}));
}

TEST_F(CopyEntities, NothingToCopyOrAFailureLeavesTheTargetFileAsItWas)
{
    OpenFirstFloor();
    AcDbObjectIdArray none;
    none.append(AcDbObjectId());
    AcDbObjectIdArray some;
    some.append(current[2]);
    struct Case
    {
        const char* what;
        const AcDbObjectIdArray* ids;
        int floorId;
        std::function<void()> arrange;
        int result;
        const wchar_t* message; // nullptr: none
    };
    const Case cases[] = {
        {"no id of the current drawing", &none, 2, [] {}, 1, nullptr},
        {"wblock fails", &some, 2, [] { ArxHost::FailNextWblock(Acad::eOutOfMemory); }, 0, L"wblock failed!"},
        {"insert fails", &some, 2, [] { ArxHost::FailNextInsert(Acad::eOutOfMemory); }, 0, L"insert failed!"},
        {"the save fails", &some, 2, [] { ArxHost::InjectSaveFault(ArxHost::SaveStep::Rename); }, 0, nullptr},
        {"a floor without a drawing name", &some, 4, [] {}, 0, L"查找图纸路径出错!"},
    };
    const std::string before = FileBytes(L"2F.dwg");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.message)
            user.ExpectMessageBox(c.message);
        c.arrange();
        const int live = ArxHost::LiveDatabases();
        EXPECT_EQ(mgr->CopyGJToFloor(*c.ids, c.floorId), c.result);
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
        EXPECT_EQ(FileBytes(L"2F.dwg"), before);
        EXPECT_EQ(user.Pending(), 0u);
    }
    EXPECT_EQ(CurrentLayerOfFile(L"2F.dwg"), L"KZ");
}

TEST_F(CopyEntities, WithoutACurrentDrawingNothingIsCopiedAndTheSideDrawingGoes)
{
    const std::string before = FileBytes(L"2F.dwg");
    const int live = ArxHost::LiveDatabases();
    EXPECT_EQ(mgr->CopyGJToFloor(AcDbObjectIdArray(), 2), 0);
    EXPECT_EQ(ArxHost::LiveDatabases(), live);
    EXPECT_EQ(FileBytes(L"2F.dwg"), before);
}

TEST_F(CopyEntities, TheEntitiesOfTheLayersNamedWithTheirCaseAreCopied)
{
    TestDrawing source;
    AcDbObjectId walled = source.Add({ComponentSpec::Entity, 201, 501, L"大写", L"WALL"});
    TestDrawing::PutExtensionData(walled, L"ZV_PRIVATE");
    source.Add({ComponentSpec::Entity, 201, 502, L"混写", L"Wall"});
    source.Add({ComponentSpec::Entity, 201, 503, L"柱", L"KZ"});
    source.AddLine(L"0");
    struct Case
    {
        const char* what;
        std::vector<const wchar_t*> layers;
        int result;
        std::vector<std::wstring> names; // of the target's entities afterwards
    };
    const Case cases[] = {
        {"one layer, its case kept", {L"Wall"}, 1, {L"混写"}},
        {"two layers", {L"KZ", L"WALL"}, 1, {L"大写", L"柱"}},
        {"the layer of a line", {L"0"}, 1, {L""}},
        {"a name in another case", {L"wall"}, 0, {}},
        {"no layers", {}, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestDrawing target;
        CStringArray layers;
        for (const wchar_t* layer : c.layers)
            layers.Add(layer);
        const int live = ArxHost::LiveDatabases();
        EXPECT_EQ(mgr->CloneDataBase_Layer(source.Db(), target.Db(), layers), c.result);
        EXPECT_EQ(ArxHost::LiveDatabases(), live);
        std::vector<std::wstring> names;
        for (const auto& e : ModelSpace(target.Db()))
            names.push_back(e.name);
        EXPECT_EQ(names, c.names);
    }

    TestDrawing target;
    CStringArray layers;
    layers.Add(L"WALL");
    ASSERT_EQ(mgr->CloneDataBase_Layer(source.Db(), target.Db(), layers), 1);
    AcDbObjectIdArray copied;
    ASSERT_EQ(SLPubFun::GetObjsOfClass(target.Db(), CZvAcEntity::desc(), copied), 1);
    ASSERT_EQ(copied.length(), 1);
    EXPECT_EQ(ExtensionDataOf(copied[0]), (std::vector<std::wstring>{L"ZV_PRIVATE"}));

    EXPECT_EQ(mgr->CloneDataBase_Layer(nullptr, target.Db(), layers), 0);
    EXPECT_EQ(mgr->CloneDataBase_Layer(source.Db(), nullptr, layers), 0);
    user.ExpectMessageBox(L"insert failed!");
    ArxHost::FailNextInsert(Acad::eOutOfMemory);
    EXPECT_EQ(mgr->CloneDataBase_Layer(source.Db(), target.Db(), layers), 0);
    EXPECT_EQ(ModelSpace(target.Db()).size(), 1u);
}
