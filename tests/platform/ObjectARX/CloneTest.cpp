// Copies between drawings. Invariants: a clone arrives with everything it owns hard and
// points to hard, the destination keeps its own records of the same names, and the
// mapping names every object met with whether it was cloned; what is refused clones
// nothing; an extension dictionary's entries come along only when it treats them as hard.
#include "ScriptedUser.h"
#include "TempDir.h"
#include "TestDrawings.h"
#include "TestHost.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbGroup.h"
#include "ObjectARX/AcDbIdMapping.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "ObjectARX/HostControl.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zvtest;

namespace
{
using Names = std::vector<std::wstring>;

AcDbObjectId ModelSpaceId(AcDbDatabase* db)
{
    AcDbBlockTable* blocks = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(db->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    blocks->getAt(ACDB_MODEL_SPACE, id);
    blocks->close();
    return id;
}

AcDbObjectId RecordOf(AcDbDatabase* db, SymbolTable table, const wchar_t* name)
{
    AcDbSymbolTable* t = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(acdbOpenObject(t, table == SymbolTable::Layers ? db->layerTableId() : db->blockTableId(),
                             AcDb::kForRead),
              Acad::eOk);
    t->getAt(name, id);
    t->close();
    return id;
}

AcDbIdPair PairOf(const AcDbIdMapping& mapping, AcDbObjectId key)
{
    AcDbIdPair pair(key, AcDbObjectId(), false);
    EXPECT_TRUE(mapping.compute(pair));
    return pair;
}

void TreatAsHard(AcDbObjectId owner)
{
    AcDbObject* obj = nullptr;
    ASSERT_EQ(acdbOpenObject(obj, owner, AcDb::kForRead), Acad::eOk);
    AcDbDictionary* dictionary = nullptr;
    ASSERT_EQ(acdbOpenObject(dictionary, obj->extensionDictionary(), AcDb::kForWrite), Acad::eOk);
    obj->close();
    dictionary->setTreatElementsAsHard(true);
    dictionary->close();
}

AcDbObjectId IdOf(AcDbDatabase* db, const DrawnEntity& e)
{
    AcDbObjectId id;
    EXPECT_EQ(db->getAcDbObjectId(id, false, e.handle), Acad::eOk);
    return id;
}
} // namespace

TEST(DeepClone, EntitiesArriveWithTheirRecordsAndTheMappingTellsWhatWasCloned)
{
    TestDrawing from, to;
    to.Layer(L"KZ");
    const AcDbObjectId column = from.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L"KZ"});
    auto* beam = new CZvAcLiang(301, L"KL1");
    beam->SetComId(502);
    beam->setLayer(L"LIANG");
    from.Linetype(L"DASHED");
    beam->setLinetype(L"DASHED");
    from.Layer(L"LIANG");
    const AcDbObjectId beamId = from.Append(beam);
    const AcDbObjectId door = from.Block(L"门");
    const AcDbObjectId insert = from.Insert(door, AcGePoint3d(5, 6, 0));
    from.AddLine(); // not asked for

    AcDbIdMapping mapping;
    AcDbObjectIdArray ids;
    ids.append(column);
    ids.append(beamId);
    ids.append(insert);
    ASSERT_EQ(from.Db()->wblockCloneObjects(ids, ModelSpaceId(to.Db()), mapping, AcDb::kDrcIgnore),
              Acad::eOk);

    auto arrived = ModelSpace(to.Db());
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[0].name, L"KZ1");
    EXPECT_EQ(arrived[0].comId, 501);
    EXPECT_EQ(arrived[0].layer, L"KZ");
    EXPECT_EQ(arrived[1].className, L"CZvAcLiang");
    EXPECT_EQ(arrived[1].layer, L"LIANG");
    EXPECT_EQ(arrived[2].className, L"AcDbBlockReference");
    EXPECT_EQ(RecordNames(to.Db(), SymbolTable::Layers), (Names{L"0", L"KZ", L"LIANG"}));
    EXPECT_EQ(RecordNames(to.Db(), SymbolTable::Blocks), (Names{ACDB_MODEL_SPACE, L"门"}));
    EXPECT_EQ(RecordNames(to.Db(), SymbolTable::Linetypes),
              (Names{L"ByBlock", L"ByLayer", L"Continuous", L"DASHED"}));
    AcDbBlockReference* ref = nullptr;
    ASSERT_EQ(acdbOpenObject(ref, IdOf(to.Db(), arrived[2]), AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(ref->blockTableRecord(), RecordOf(to.Db(), SymbolTable::Blocks, L"门"));
    EXPECT_EQ(ref->position(), AcGePoint3d(5, 6, 0));
    ref->close();

    AcDbDatabase *orig = nullptr, *dest = nullptr;
    mapping.origDb(orig);
    mapping.destDb(dest);
    EXPECT_EQ(orig, from.Db());
    EXPECT_EQ(dest, to.Db());
    struct Expected
    {
        const char* what;
        AcDbObjectId key;
        AcDbObjectId value; // null: any new object
        bool cloned;
        bool primary;
    };
    const Expected expected[] = {
        {"an entity asked for", column, IdOf(to.Db(), arrived[0]), true, true},
        {"a layer the destination has", RecordOf(from.Db(), SymbolTable::Layers, L"KZ"),
         RecordOf(to.Db(), SymbolTable::Layers, L"KZ"), false, false},
        {"a layer it has not", RecordOf(from.Db(), SymbolTable::Layers, L"LIANG"),
         RecordOf(to.Db(), SymbolTable::Layers, L"LIANG"), true, false},
        {"a block an insert points to", door, RecordOf(to.Db(), SymbolTable::Blocks, L"门"), true, false},
    };
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.what);
        AcDbIdPair pair = PairOf(mapping, e.key);
        EXPECT_EQ(pair.value(), e.value);
        EXPECT_EQ(pair.isCloned(), e.cloned);
        EXPECT_EQ(pair.isPrimary(), e.primary);
    }
    // The walk gives every pair once, the entities asked for in their order.
    AcDbIdMappingIter it(mapping);
    std::vector<AcDbObjectId> primaries;
    int pairs = 0;
    for (it.start(); !it.done(); it.next())
    {
        AcDbIdPair pair;
        ASSERT_TRUE(it.getMap(pair));
        ++pairs;
        if (pair.isPrimary())
            primaries.push_back(pair.key());
    }
    EXPECT_EQ(primaries, (std::vector<AcDbObjectId>{column, beamId, insert}));
    EXPECT_GE(pairs, 7);
}

TEST(DeepClone, AnExtensionDictionaryBringsItsEntriesOnlyWhenTreatedAsHard)
{
    TempDir dir;
    TestDrawing from, to;
    const AcDbObjectId hard = from.Add({ComponentSpec::Entity, 201, 501, L"硬", L""});
    const AcDbObjectId soft = from.Add({ComponentSpec::Entity, 201, 502, L"软", L""});
    const AcDbObjectId bare = from.Add({ComponentSpec::Entity, 201, 503, L"无", L""});
    TestDrawing::PutExtensionData(hard, L"配筋");
    TestDrawing::PutExtensionData(hard, L"做法");
    TestDrawing::PutExtensionData(soft, L"配筋");
    TreatAsHard(hard);

    AcDbIdMapping mapping;
    AcDbObjectIdArray ids;
    ids.append(hard);
    ids.append(soft);
    ids.append(bare);
    ASSERT_EQ(from.Db()->wblockCloneObjects(ids, ModelSpaceId(to.Db()), mapping, AcDb::kDrcIgnore),
              Acad::eOk);
    to.Save(dir.path() / "to.dwg");
    AcDbDatabase read(false, true);
    ASSERT_EQ(read.readDwgFile(ModulePathText(dir.path() / "to.dwg").c_str()), Acad::eOk);
    for (AcDbDatabase* db : {to.Db(), &read})
    {
        auto arrived = ModelSpace(db);
        ASSERT_EQ(arrived.size(), 3u);
        EXPECT_EQ(ExtensionDataOf(IdOf(db, arrived[0])), (Names{L"配筋", L"做法"}));
        EXPECT_EQ(ExtensionDataOf(IdOf(db, arrived[1])), Names{});
        EXPECT_EQ(ExtensionDataOf(IdOf(db, arrived[2])), std::nullopt);
    }
    EXPECT_EQ(ExtensionDataOf(soft), (Names{L"配筋"})); // the source keeps its own
}

TEST(DeepClone, PartsFollowTheirWholeAndPointToNothingWithoutIt)
{
    TestDrawing from, to;
    const AcDbObjectId beam = from.Add({ComponentSpec::Beam, 301, 502, L"KL1", L""});
    const AcDbObjectId part = from.Add({ComponentSpec::Entity, 301, 502, L"KL1-1", L""});
    const AcDbObjectId orphan = from.Add({ComponentSpec::Entity, 301, 502, L"KL1-2", L""});
    from.MakePartOf(part, beam);
    from.MakePartOf(orphan, beam);

    AcDbIdMapping withWhole, withoutWhole;
    AcDbObjectIdArray both, alone;
    both.append(beam);
    both.append(part);
    alone.append(orphan);
    ASSERT_EQ(from.Db()->wblockCloneObjects(both, ModelSpaceId(to.Db()), withWhole, AcDb::kDrcIgnore),
              Acad::eOk);
    ASSERT_EQ(from.Db()->wblockCloneObjects(alone, ModelSpaceId(to.Db()), withoutWhole, AcDb::kDrcIgnore),
              Acad::eOk);
    auto parentOf = [](AcDbObjectId id)
    {
        CZvAcEntity* ent = nullptr;
        EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
        AcDbObjectId parent = ent ? ent->GetParentId() : AcDbObjectId();
        if (ent)
            ent->close();
        return parent;
    };
    EXPECT_EQ(parentOf(PairOf(withWhole, part).value()), PairOf(withWhole, beam).value());
    EXPECT_TRUE(parentOf(PairOf(withoutWhole, orphan).value()).isNull());
    EXPECT_EQ(ModelSpace(to.Db()).size(), 3u);
}

TEST(DeepClone, WhatDoesNotFitIsRefusedAndNothingIsCloned)
{
    TestDrawing from, to, third;
    const AcDbObjectId column = from.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L""});
    const AcDbObjectId gone = from.AddLine();
    SetErased(gone);
    const AcDbObjectId toModel = ModelSpaceId(to.Db());
    auto one = [](AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        return ids;
    };
    AcDbIdMapping usedElsewhere;
    ASSERT_EQ(
        from.Db()->wblockCloneObjects(one(column), ModelSpaceId(third.Db()), usedElsewhere, AcDb::kDrcIgnore),
        Acad::eOk);
    struct Case
    {
        const char* what;
        AcDbObjectIdArray ids;
        AcDbObjectId owner;
        AcDbIdMapping* mapping;
        Acad::ErrorStatus expected;
    };
    AcDbIdMapping fresh;
    const int before = to.Db()->approxNumObjects();
    Case cases[] = {
        {"an owner of the same drawing", one(column), ModelSpaceId(from.Db()), &fresh, Acad::eInvalidInput},
        {"an owner that is no block", one(column), to.Db()->layerTableId(), &fresh, Acad::eInvalidInput},
        {"an erased entity", one(gone), toModel, &fresh, Acad::eInvalidInput},
        {"an object that is no entity", one(from.Db()->clayer()), toModel, &fresh, Acad::eInvalidInput},
        {"a mapping of another destination", one(column), toModel, &usedElsewhere, Acad::eInvalidInput},
    };
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(from.Db()->wblockCloneObjects(c.ids, c.owner, *c.mapping, AcDb::kDrcIgnore), c.expected);
        EXPECT_EQ(to.Db()->approxNumObjects(), before);
    }
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(acdbOpenObject(model, toModel, AcDb::kForWrite), Acad::eOk);
    EXPECT_EQ(from.Db()->wblockCloneObjects(one(column), toModel, fresh, AcDb::kDrcIgnore),
              Acad::eWasOpenForWrite);
    model->close();
    EXPECT_EQ(to.Db()->approxNumObjects(), before);
    EXPECT_TRUE(ModelSpace(to.Db()).empty());
}

TEST(Wblock, WritesTheEntitiesIntoANewDrawingOfTheirOwn)
{
    TestHost host;
    TestDrawing from;
    const AcDbObjectId column = from.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L"KZ"});
    const AcDbObjectId line = from.AddLine(L"轴线");
    from.Add({ComponentSpec::Entity, 201, 502, L"KZ2", L"KZ"});
    AcDbObjectIdArray ids;
    ids.append(column);
    ids.append(line);

    AcDbDatabase* out = nullptr;
    ASSERT_EQ(from.Db()->wblock(out, ids, AcGePoint3d(1, 2, 3)), Acad::eOk);
    std::unique_ptr<AcDbDatabase> owned(out);
    auto arrived = ModelSpace(out);
    ASSERT_EQ(arrived.size(), 2u);
    EXPECT_EQ(arrived[0].name, L"KZ1");
    EXPECT_EQ(arrived[1].layer, L"轴线");
    EXPECT_EQ(out->insbase(), AcGePoint3d(1, 2, 3));
    EXPECT_EQ(ModelSpace(from.Db()).size(), 3u);

    AcDbObjectIdArray mixed = ids;
    const AcDbObjectId inBlock = from.Block(L"块");
    {
        AcDbBlockTableRecord* block = nullptr;
        ASSERT_EQ(acdbOpenObject(block, inBlock, AcDb::kForWrite), Acad::eOk);
        AcDbObjectId id;
        auto* l = new AcDbLine;
        ASSERT_EQ(block->appendAcDbEntity(id, l), Acad::eOk);
        l->close();
        block->close();
        mixed.append(id);
    }
    AcDbDatabase* none = nullptr;
    EXPECT_EQ(from.Db()->wblock(none, mixed, AcGePoint3d::kOrigin), Acad::eInvalidInput);
    ArxHost::FailNextWblock(Acad::eOutOfDisk);
    EXPECT_EQ(from.Db()->wblock(none, ids, AcGePoint3d::kOrigin), Acad::eOutOfDisk);
    EXPECT_EQ(none, nullptr);
    const int live = ArxHost::LiveDatabases();
    ASSERT_EQ(from.Db()->wblock(out, ids, AcGePoint3d::kOrigin), Acad::eOk); // the failure held once
    delete out;
    EXPECT_EQ(ArxHost::LiveDatabases(), live);
}
