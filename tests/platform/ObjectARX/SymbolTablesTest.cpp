// The symbol tables besides blocks and layers, the current records and purge.
// Invariants: every drawing has its standard records and keeps them; a record that
// something live points to, or that the drawing has current, is never purged; what a
// drawing has current survives its save.
#include "TempDir.h"
#include "TestDrawings.h"

#include "ObjectARX/AcDbBlockReference.h"
#include "ObjectARX/AcDbSymbolTables.h"

#include <gtest/gtest.h>

#include <memory>

using namespace zvtest;

namespace
{
using Names = std::vector<std::wstring>;

// Keeps the order of the ids, so comparing the names checks the order as well.
Names NamesOf(const AcDbObjectIdArray& ids)
{
    Names out;
    for (const AcDbObjectId& id : ids)
        out.push_back(RecordName(id));
    return out;
}

// The name must already be a layer of this drawing. The table is closed before returning, since an
// id needs no open table.
AcDbObjectId LayerId(AcDbDatabase* db, const wchar_t* name)
{
    AcDbLayerTable* layers = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(db->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    layers->getAt(name, id);
    layers->close();
    return id;
}

// Every record of the table, in order.
template <class Table>
void AppendRecords(AcDbDatabase* db, Acad::ErrorStatus (AcDbDatabase::*get)(Table*&, AcDb::OpenMode) const,
                   AcDbObjectIdArray& ids)
{
    // The ASSERT macros return from the function, which therefore must be void. That is why the
    // ids go out through a parameter. They are added behind those already there, so several calls
    // build one list.
    Table* table = nullptr;
    // The member function passed in decides the table: with getLayerTable, Table is deduced as
    // AcDbLayerTable.
    ASSERT_EQ((db->*get)(table, AcDb::kForRead), Acad::eOk);
    AcDbSymbolTableIterator* raw = nullptr;
    ASSERT_EQ(table->newIterator(raw), Acad::eOk);
    // The caller owns the iterator that newIterator hands out.
    std::unique_ptr<AcDbSymbolTableIterator> it(raw);
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        it->getRecordId(id);
        ids.append(id);
    }
    table->close();
}
} // namespace

TEST(SymbolTables, EveryDrawingHasItsStandardRecordsMadeWithoutChangingIt)
{
    TestDrawing drawing;
    AcDbDatabase* db = drawing.Db();
    // Clears the changed mark. The call returns the previous value, so the second one below
    // answers 0 only if reading the tables left the drawing unchanged.
    acdbSetDbmod(db, 0);
    EXPECT_EQ(RecordNames(db, SymbolTable::Linetypes), (Names{L"ByBlock", L"ByLayer", L"Continuous"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::TextStyles), (Names{L"Standard"}));
    EXPECT_EQ(RecordNames(db, SymbolTable::DimStyles), (Names{L"Standard"}));
    EXPECT_EQ(acdbSetDbmod(db, 0), 0);

    EXPECT_EQ(RecordName(db->clayer()), L"0");
    EXPECT_EQ(RecordName(db->celtype()), L"ByLayer");
    EXPECT_EQ(RecordName(db->textstyle()), L"Standard");
    EXPECT_EQ(RecordName(db->dimstyle()), L"Standard");

    // The first argument asks for no default drawing, so there is no linetype table to open.
    AcDbDatabase empty(false, true);
    AcDbLinetypeTable* linetypes = nullptr;
    EXPECT_EQ(empty.getLinetypeTable(linetypes, AcDb::kForRead), Acad::eNullObjectId);
}

TEST(SymbolTables, CurrentRecordsTakeOnlyRecordsOfTheirTable)
{
    TestDrawing drawing, other;
    AcDbDatabase* db = drawing.Db();
    // Both drawings get a layer of the same name, so the refusal of the other drawing's record
    // turns on its database and not on its name.
    drawing.Layer(L"KZ");
    other.Layer(L"KZ");
    const AcDbObjectId kz = LayerId(db, L"KZ");
    const AcDbObjectId dashed = drawing.Linetype(L"DASHED");

    EXPECT_EQ(db->setClayer(dashed), Acad::eWrongObjectType);
    EXPECT_EQ(db->setCeltype(kz), Acad::eWrongObjectType);
    EXPECT_EQ(db->setClayer(LayerId(other.Db(), L"KZ")), Acad::eWrongObjectType);
    // After the refused calls the current layer is still the standard one.
    EXPECT_EQ(RecordName(db->clayer()), L"0");

    EXPECT_EQ(db->setClayer(kz), Acad::eOk);
    EXPECT_EQ(db->setCeltype(dashed), Acad::eOk);
    EXPECT_EQ(db->clayer(), kz);
    EXPECT_EQ(db->celtype(), dashed);
    // An erased current record gives way to the standard one.
    SetErased(dashed);
    EXPECT_EQ(RecordName(db->celtype()), L"ByLayer");
}

TEST(SymbolTables, AnEntityTakesOnlyALinetypeItsDrawingHas)
{
    TestDrawing drawing;
    auto* line = new AcDbLine;
    EXPECT_EQ(line->setLinetype(L"DASHED"), Acad::eOk); // not resident: anything goes
    AcDbBlockTable* blocks = nullptr;
    AcDbBlockTableRecord* model = nullptr;
    drawing.Db()->getBlockTable(blocks, AcDb::kForRead);
    blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    // The name is checked when the line joins a drawing. The refused line still belongs to the
    // test, so the same pointer can be appended again once the linetype exists.
    EXPECT_EQ(model->appendAcDbEntity(line), Acad::eKeyNotFound);
    // Added in lower case while the line says "DASHED", so the match must ignore case.
    drawing.Linetype(L"dashed");
    EXPECT_EQ(model->appendAcDbEntity(line), Acad::eOk);
    // Now that the line is resident, a name is checked as soon as it is set.
    EXPECT_EQ(line->setLinetype(L"HIDDEN"), Acad::eKeyNotFound);
    EXPECT_EQ(line->setLinetype(L"byblock"), Acad::eOk);
    // The drawing owns the line since the append, so it is closed and not deleted.
    line->close();
    model->close();
    blocks->close();
}

TEST(SymbolTables, PurgeLeavesOnlyWhatNothingReferences)
{
    TestDrawing drawing;
    AcDbDatabase* db = drawing.Db();
    drawing.Layer(L"KZ").Layer(L"UNUSED");
    drawing.Insert(drawing.Block(L"INSERTED"), AcGePoint3d(1, 2, 0));
    // An erased insert does not hold its block: ERASED-INSERT may go while INSERTED must stay.
    SetErased(drawing.Insert(drawing.Block(L"ERASED-INSERT")));
    drawing.Block(L"NEVER");
    drawing.Linetype(L"DASHED");
    drawing.Linetype(L"HIDDEN");
    auto* line = new AcDbLine;
    line->setLinetype(L"DASHED");
    line->setLayer(L"KZ");
    drawing.Append(line);
    // No entity uses HZ; being current is all that keeps it.
    ASSERT_EQ(db->setTextstyle(drawing.TextStyle(L"HZ")), Acad::eOk);
    const AcDbObjectId dimensionTextStyle = drawing.TextStyle(L"DIMTEXT");
    drawing.TextStyle(L"OLD");
    const AcDbObjectId unusedDimStyle = drawing.DimStyle(L"ISO");
    {
        AcDbDimStyleTableRecord* dim = nullptr;
        ASSERT_EQ(acdbOpenObject(dim, unusedDimStyle, AcDb::kForWrite), Acad::eOk);
        // ISO is unused, yet it names DIMTEXT. While ISO lives, DIMTEXT counts as referenced even
        // though ISO itself may go.
        dim->setDimtxsty(dimensionTextStyle);
        dim->close();
    }

    AcDbObjectIdArray ids;
    AppendRecords(db, &AcDbDatabase::getBlockTable, ids);
    AppendRecords(db, &AcDbDatabase::getLayerTable, ids);
    AppendRecords(db, &AcDbDatabase::getLinetypeTable, ids);
    AppendRecords(db, &AcDbDatabase::getTextStyleTable, ids);
    AppendRecords(db, &AcDbDatabase::getDimStyleTable, ids);
    // purge narrows the array it is given to the records that may go. It only answers and leaves
    // the erasing to the caller.
    AcDbObjectIdArray purged = ids;
    ASSERT_EQ(db->purge(purged), Acad::eOk);
    // The order is that of the five AppendRecords calls: two blocks, then one layer, linetype,
    // text style and dimension style. DIMTEXT is absent because ISO still names it.
    EXPECT_EQ(NamesOf(purged), (Names{L"ERASED-INSERT", L"NEVER", L"UNUSED", L"HIDDEN", L"OLD", L"ISO"}));

    // Once the dimension style is gone, the text style it named is free too.
    SetErased(unusedDimStyle);
    AcDbObjectIdArray again;
    again.append(dimensionTextStyle);
    ASSERT_EQ(db->purge(again), Acad::eOk);
    EXPECT_EQ(NamesOf(again), (Names{L"DIMTEXT"}));

    TestDrawing other;
    // Six ids of this drawing plus one of another: a single foreign id refuses the whole call.
    AcDbObjectIdArray foreign = purged;
    foreign.append(other.Db()->clayer());
    EXPECT_EQ(db->purge(foreign), Acad::eInvalidInput);
    // A refused call leaves the array as it was, here with seven ids.
    EXPECT_EQ(foreign.length(), purged.length() + 1);
}

TEST(SymbolTables, TheIteratorSkipsErasedRecordsUnlessAsked)
{
    TestDrawing drawing;
    // A is erased and B is live, so the default iteration must pass over a gap in the middle of
    // the table.
    SetErased(drawing.Linetype(L"A"));
    drawing.Linetype(L"B");
    EXPECT_EQ(RecordNames(drawing.Db(), SymbolTable::Linetypes),
              (Names{L"ByBlock", L"ByLayer", L"Continuous", L"B"}));
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(drawing.Db()->getLinetypeTable(table, AcDb::kForRead), Acad::eOk);
    AcDbSymbolTableIterator* raw = nullptr;
    // The last argument turns off the skipping of erased records. step has to be given it too, or
    // the loop would skip them after the first record.
    ASSERT_EQ(table->newIterator(raw, true, false), Acad::eOk);
    std::unique_ptr<AcDbSymbolTableIterator> it(raw);
    int n = 0;
    for (; !it->done(); it->step(true, false))
        ++n;
    // Three standard linetypes, the erased A and B.
    EXPECT_EQ(n, 5);
    table->close();
    AcDbLinetypeTable loose;
    // A table made on the stack belongs to no database, so it has no records to walk.
    EXPECT_EQ(loose.newIterator(raw), Acad::eNotInDatabase);
}

TEST(SymbolTables, TablesAndCurrentRecordsSurviveASave)
{
    TempDir dir;
    const auto file = dir.path() / "tables.dwg";
    {
        // This scope ends before the file is read, so what is checked below can come only from the
        // file.
        TestDrawing drawing;
        AcDbDatabase* db = drawing.Db();
        drawing.Layer(L"KZ");
        // Each current record is set to something other than the standard one, so a fallback on
        // reading would show.
        db->setClayer(LayerId(db, L"KZ"));
        db->setCeltype(drawing.Linetype(L"DASHED"));
        db->setTextstyle(drawing.TextStyle(L"HZ"));
        db->setDimstyle(drawing.DimStyle(L"ISO"));
        auto* line = new AcDbLine;
        line->setLinetype(L"DASHED");
        drawing.Append(line);
        drawing.Save(file);
    }
    // Made without the default records; those found later come from the file.
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(ModulePathText(file).c_str()), Acad::eOk);
    EXPECT_EQ(RecordName(db.clayer()), L"KZ");
    EXPECT_EQ(RecordName(db.celtype()), L"DASHED");
    EXPECT_EQ(RecordName(db.textstyle()), L"HZ");
    EXPECT_EQ(RecordName(db.dimstyle()), L"ISO");
    EXPECT_EQ(RecordNames(&db, SymbolTable::Linetypes),
              (Names{L"ByBlock", L"ByLayer", L"Continuous", L"DASHED"}));
    auto entities = ModelSpace(&db);
    ASSERT_EQ(entities.size(), 1u);
    // Handles are kept in the file while ids belong to a loaded database, so the line is found
    // again by its handle.
    AcDbObjectId lineId;
    db.getAcDbObjectId(lineId, false, entities[0].handle);
    AcDbEntity* ent = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(ent, lineId, AcDb::kForRead), Acad::eOk);
    // linetype() returns an allocated string that the caller frees as an array.
    std::unique_ptr<ACHAR[]> linetype(ent->linetype());
    EXPECT_STREQ(linetype.get(), L"DASHED");
    ent->close();
}

// An entity's linetype reads back as it was given, the default "ByLayer" included, after a
// save and in a copy.
TEST(SymbolTables, AnEntitysLinetypeComesBackAsGiven)
{
    // The null entry is a line whose linetype is never set. "ByLayer" and "BYLAYER" mean the same
    // but must each come back in the spelling given.
    const std::vector<const wchar_t*> given = {nullptr, L"DASHED", L"ByLayer", L"BYLAYER", L"ByBlock"};
    TempDir dir;
    const auto file = dir.path() / "linetypes.dwg";
    {
        TestDrawing drawing;
        drawing.Linetype(L"DASHED");
        for (const wchar_t* name : given)
        {
            auto* line = new AcDbLine;
            if (name)
            {
                line->setLinetype(L"DASHED"); // then back, for ByLayer
                ASSERT_EQ(line->setLinetype(name), Acad::eOk) << name;
            }
            drawing.Append(line);
        }
        drawing.Save(file);
    }
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(ModulePathText(file).c_str()), Acad::eOk);
    auto entities = ModelSpace(&db);
    // The sizes must agree before the loop pairs each entity with the name at the same index. The
    // pairing relies on model space keeping the order of appending.
    ASSERT_EQ(entities.size(), given.size());
    for (size_t i = 0; i < given.size(); ++i)
    {
        const wchar_t* expected = given[i] ? given[i] : L"ByLayer";
        AcDbObjectId id;
        db.getAcDbObjectId(id, false, entities[i].handle);
        AcDbEntity* ent = nullptr;
        ASSERT_EQ(acdbOpenAcDbEntity(ent, id, AcDb::kForRead), Acad::eOk);
        std::unique_ptr<ACHAR[]> read(ent->linetype());
        EXPECT_STREQ(read.get(), expected);
        // The copy is in no drawing and owned by the test, so its linetype must have come along
        // with it.
        std::unique_ptr<AcRxObject> copy(ent->clone());
        auto* copied = AcDbEntity::cast(copy.get());
        ASSERT_NE(copied, nullptr);
        std::unique_ptr<ACHAR[]> inCopy(copied->linetype());
        EXPECT_STREQ(inCopy.get(), expected);
        ent->close();
    }
}
