// Drawing databases in memory. Invariants: an id names one object for as long as its
// database lives and nothing afterwards; an object is open for write by one holder or
// for read by many, never both; a handle names the same object every time the drawing is
// read; a resident entity lies on a layer of its database.
#include "ScriptedUser.h"
#include "TestDrawings.h"

#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"

#include <gtest/gtest.h>

using namespace zvtest;

TEST(DatabaseIds, EntitiesGetHandlesThatFindThemAgain)
{
    TestDrawing drawing;
    AcDbObjectId a = drawing.AddLine();
    AcDbObjectId b = drawing.Add({ComponentSpec::Entity, 201, 501, L"KZ1", L"柱"});
    ASSERT_TRUE(a.isValid());
    ASSERT_TRUE(b.isValid());
    EXPECT_NE(a.handle(), b.handle());
    EXPECT_EQ(a.database(), drawing.Db());
    for (AcDbObjectId id : {a, b})
    {
        AcDbObjectId found;
        ASSERT_EQ(drawing.Db()->getAcDbObjectId(found, false, id.handle()), Acad::eOk);
        EXPECT_EQ(found, id);
    }
    AcDbObjectId none;
    EXPECT_EQ(drawing.Db()->getAcDbObjectId(none, false, AcDbHandle(0xFFFFF)), Acad::eUnknownHandle);
    EXPECT_TRUE(none.isNull());
}

TEST(DatabaseIds, HandleTextsAreUpperHexWithoutLeadingZeros)
{
    struct Case
    {
        unsigned long long value;
        const wchar_t* text;
    };
    const Case cases[] = {{0x1, L"1"}, {0x1A3, L"1A3"}, {0xFFFFFFFFFFFFFFFFull, L"FFFFFFFFFFFFFFFF"}};
    for (const auto& c : cases)
    {
        ACHAR buf[17];
        ASSERT_TRUE(AcDbHandle(c.value).getIntoAsciiBuffer(buf, 17));
        EXPECT_STREQ(buf, c.text);
        EXPECT_EQ((unsigned long long)AcDbHandle(c.text), c.value);
    }
    ACHAR small[3];
    EXPECT_FALSE(AcDbHandle(0x1A3).getIntoAsciiBuffer(small, 3));
    for (const wchar_t* bad : {L"", L"12G", L"-1", L"1 2", L"10000000000000000"})
        EXPECT_TRUE(AcDbHandle(bad).isNull()) << Utf8(std::wstring(bad));
}

TEST(DatabaseIds, AnIdOutlivingItsDatabaseNamesNothing)
{
    AcDbObjectId id;
    {
        TestDrawing drawing;
        id = drawing.AddLine();
        ASSERT_TRUE(id.isValid());
    }
    EXPECT_FALSE(id.isNull());
    EXPECT_FALSE(id.isValid());
    EXPECT_EQ(id.database(), nullptr);
    AcDbObject* obj = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, id, AcDb::kForRead), Acad::eNotInDatabase);
}

TEST(DatabaseOpen, ReadersShareAndAWriterIsAlone)
{
    TestDrawing drawing;
    AcDbObjectId id = drawing.AddLine();
    AcDbObject* r1 = nullptr;
    AcDbObject* r2 = nullptr;
    AcDbObject* w = nullptr;
    ASSERT_EQ(acdbOpenObject(r1, id, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(acdbOpenObject(r2, id, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eWasOpenForRead);
    EXPECT_EQ(r1->upgradeOpen(), Acad::eHadMultipleReaders);
    r2->close();
    EXPECT_EQ(r1->upgradeOpen(), Acad::eOk);
    EXPECT_EQ(acdbOpenObject(r2, id, AcDb::kForRead), Acad::eWasOpenForWrite);
    EXPECT_EQ(r1->close(), Acad::eOk);
    EXPECT_EQ(r1->close(), Acad::eNotOpenForRead);
    EXPECT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eOk);
    w->close();
}

TEST(DatabaseOpen, StatusesOfOpensThatCannotBeDone)
{
    TestDrawing drawing;
    AcDbObjectId line = drawing.AddLine();
    AcDbObjectId beam = drawing.Add({ComponentSpec::Beam, 301, 7, L"KL1", L""});
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, beam, AcDb::kForWrite), Acad::eOk);
    ASSERT_EQ(ent->erase(), Acad::eOk);
    EXPECT_EQ(ent->erase(), Acad::eWasErased);
    ent->close();

    AcDbObject* obj = nullptr;
    CZvAcLiang* asBeam = nullptr;
    EXPECT_EQ(acdbOpenObject(obj, AcDbObjectId(), AcDb::kForRead), Acad::eNullObjectId);
    EXPECT_EQ(acdbOpenObject(obj, beam, AcDb::kForRead), Acad::eWasErased);
    EXPECT_EQ(acdbOpenObject(asBeam, line, AcDb::kForRead), Acad::eNotThatKindOfClass);
    EXPECT_EQ(acdbOpenAcDbEntity(ent, drawing.Db()->layerTableId(), AcDb::kForRead), Acad::eNotAnEntity);
    // a refused typed open leaves nothing open
    EXPECT_EQ(acdbOpenObject(obj, line, AcDb::kForWrite), Acad::eOk);
    obj->close();
    ASSERT_EQ(acdbOpenObject(asBeam, beam, AcDb::kForRead, true), Acad::eOk);
    EXPECT_TRUE(asBeam->isErased());
    asBeam->close();
    EXPECT_TRUE(beam.isErased());
    EXPECT_TRUE(beam.isValid());
}

TEST(DatabaseLayers, AResidentEntityLiesOnALayerOfItsDatabase)
{
    TestDrawing drawing;
    drawing.Layer(L"KZ");
    auto* line = new AcDbLine;
    line->setLayer(L"无此层");
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(drawing.Db()->getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(blocks->getAt(L"*model_space", model, AcDb::kForWrite), Acad::eOk); // names fold case
    EXPECT_EQ(model->appendAcDbEntity(line), Acad::eKeyNotFound);
    line->setLayer(L"kz");
    AcDbObjectId id;
    ASSERT_EQ(model->appendAcDbEntity(id, line), Acad::eOk);
    EXPECT_EQ(line->setLayer(L"无此层"), Acad::eKeyNotFound);
    line->close();
    model->close();
    blocks->close();
    auto drawn = ModelSpace(drawing.Db());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].layer, L"kz");
}

namespace
{
struct CountingReactor : AcDbDatabaseReactor
{
    int appended = 0, modified = 0, erased = 0, goodbyes = 0;
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override { ++appended; }
    void objectModified(const AcDbDatabase*, const AcDbObject*) override { ++modified; }
    void objectErased(const AcDbDatabase*, const AcDbObject*, bool) override { ++erased; }
    void goodbye(const AcDbDatabase*) override { ++goodbyes; }
};
} // namespace

TEST(DatabaseReactors, SeeChangesAndTheDatabaseGo)
{
    CountingReactor reactor;
    {
        TestDrawing drawing;
        ASSERT_EQ(drawing.Db()->addReactor(&reactor), Acad::eOk);
        AcDbObjectId id = drawing.AddLine();
        AcDbObject* obj = nullptr;
        ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);
        obj->erase();
        obj->close();
        EXPECT_EQ(reactor.appended, 1);
        EXPECT_GE(reactor.modified, 2); // the append's close and this one
        EXPECT_EQ(reactor.erased, 1);
        EXPECT_EQ(acdbSetDbmod(drawing.Db(), 0), 1);
        EXPECT_EQ(acdbSetDbmod(drawing.Db(), 0), 0);
    }
    EXPECT_EQ(reactor.goodbyes, 1);
}
