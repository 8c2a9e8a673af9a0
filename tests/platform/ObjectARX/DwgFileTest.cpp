// The host's drawing file, and every writer of the platform that replaces a file.
// Invariants: a drawing read back holds what was saved, down to handles, layers, the erased
// flag and every field of the application's entities; a damaged file is refused and never
// leaves a half-read drawing; a save of a drawing, an ini file, a text, a picture or a copy,
// wherever it fails or the process dies, leaves the file wholly the old one or wholly the new.
#include "ScriptedUser.h"
#include "TempDir.h"
#include "TestDrawings.h"

#include "CommonBase/zvcommon.h"
#include "CustomEntities/CZvAcEntity.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcDbGroup.h"
#include "ObjectARX/HostControl.h"
#include "VectorViewLib/CGraphicDocument.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"
#include "Win32/ZvFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace zvtest;
namespace fs = std::filesystem;

namespace
{
std::wstring W(const fs::path& p)
{
    return ModulePathText(p);
}

// Gives the bytes a checksum that fits them, so that a damaged file gets past the checksum test
// and the reader has to find the damage itself.
std::string WithCrc(const std::string& bytes)
{
    return WithFormatChecksum(bytes);
}

// Overwrites four bytes in place, lowest byte first: 400 is 0x190 and becomes 90 01 00 00. The
// string must already reach at + 4. The checksum is left as it was, so a caller who wants the
// change to get past it wraps the result in WithCrc.
void PutU32At(std::string& bytes, size_t at, unsigned v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + (size_t)i] = (char)((v >> (8 * i)) & 0xFF);
}

// The inverse of PutU32At, working down from the highest byte. The cast to unsigned char matters:
// where char is signed, a byte such as 0x90 would widen to a negative number and set the upper
// bits of the result.
unsigned U32At(const std::string& bytes, size_t at)
{
    unsigned v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | (unsigned char)bytes[at + (size_t)i];
    return v;
}

// Offsets of the header: magic 8, format 4, version 4, handseed 8, two handles 16, tilemode 1.
constexpr size_t kCountAt = 41;
// The record count takes the four bytes from 41 to 44. Each record from here on starts with its
// own four-byte length, which is what WithRecord steps over.
constexpr size_t kFirstRecordAt = 45;

// One of every kind of component entity, with every field set.
void FillDrawing(TestDrawing& d)
{
    d.Layer(L"KZ").Layer(L"LIANG");
    {
        // The colour and the lock are set on the record itself, so that the layer carries
        // something besides its name for the read-back to check. Record and table are both closed
        // here, before any entity is appended.
        AcDbLayerTable* layers = nullptr;
        AcDbLayerTableRecord* rec = nullptr;
        d.Db()->getLayerTable(layers, AcDb::kForRead);
        layers->getAt(L"KZ", rec, AcDb::kForWrite);
        rec->setColorIndex(3);
        rec->setIsLocked(true);
        rec->close();
        layers->close();
    }
    // The order of the appends is part of what this function promises: tests take read[0] to
    // read[4] to be the column, the beam, the support, the door and the slab. A new entity belongs
    // after them.
    auto* column = new CZvAcEntity(201, L"KZ-1");
    column->SetComId(501);
    column->SetBasePoint(AcGePoint3d(1.5, -2.25, 3));
    column->setLayer(L"KZ");
    const AcDbObjectId columnId = d.Append(column);

    auto* beam = new CZvAcLiang(301, L"KL1(2)");
    beam->SetComId(502);
    beam->SetAxis(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    beam->SetSection(300, 600);
    beam->setLayer(L"LIANG");
    const AcDbObjectId beamId = d.Append(beam);

    // The support carries the same type and ComId as its beam, 301 and 502, so that pair does not
    // tell the two apart. Their handles and classes do.
    auto* support = new CZvAcLiangZZ(301, L"KL1(2) 支座");
    support->SetComId(502);
    support->SetWidth(400);
    support->setLayer(CZvAcLiangZZ::LIANGZZ_NAME);
    // The entity already names this layer, and the layer has to exist by the time the entity is
    // appended.
    d.Layer(CZvAcLiangZZ::LIANGZZ_NAME);
    const AcDbObjectId supportId = d.Append(support);

    auto* door = new CZvAcDwhEnt(601, L"M1021");
    door->SetComId(503);
    door->SetSize(1000, 2100);
    // No entity in this drawing has ComId 504. The host is stored as a plain number and must come
    // back even though it leads nowhere, while the parent set below is a real reference to the
    // column.
    door->SetHostComId(504);
    d.MakePartOf(d.Append(door), columnId);
    d.Group({beamId, supportId}, L"KL1(2)");

    // Three points and three different bulges, one of them negative, so that a bulge lost, shifted
    // by one or stripped of its sign can be told from the right one.
    auto* slab = new CZvAcDotPolyEnt(501, L"B1");
    AcGePoint3dArray pts;
    AcGeDoubleArray bulges;
    pts.append(AcGePoint3d(0, 0, 0));
    pts.append(AcGePoint3d(10, 0, 0));
    pts.append(AcGePoint3d(10, 10, 0));
    bulges.append(0.0);
    bulges.append(0.414);
    bulges.append(-0.2);
    slab->SetOutline(pts, bulges);
    d.Append(slab); // carries no ComId

    AcDbObjectId gone = d.AddLine();
    AcDbObject* obj = nullptr;
    // The line is erased after it has been appended, so it keeps its handle and its place in the
    // drawing, and the erased flag is set on one entity and clear on the others.
    acdbOpenObject(obj, gone, AcDb::kForWrite);
    obj->erase();
    obj->close();
    // Leaves the drawing with tilemode off, which the read-back test expects to find in the file's
    // header.
    d.PaperSpaceActive();
}

// Finds the object by handle, because an object id belongs to one database while the handle is
// what the file keeps. Returns null when the handle is unknown or the object is not a T. Otherwise
// the object is open for read and the caller must close it.
template <class T> T* OpenAs(AcDbDatabase* db, const DrawnEntity& e)
{
    AcDbObjectId id;
    T* obj = nullptr;
    if (db->getAcDbObjectId(id, false, e.handle) != Acad::eOk ||
        acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk)
        return nullptr;
    return obj;
}

// A class whose application can be unloaded, so that its objects become proxies.
class ZvForeignEntity : public AcDbEntity
{
public:
    // Hands out a reference to the one class pointer, so that desc() can fill it and Unload() can
    // clear it. Null means that the class is not registered.
    static AcRxClass*& Class()
    {
        static AcRxClass* cls = nullptr;
        return cls;
    }
    // Registers the class on first use and again on the first call after Unload(). isA() and
    // cast() come through here too, so a ZvForeignEntity still alive after Unload() would bring
    // the class back; let the drawings that hold one go first.
    static AcRxClass* desc()
    {
        if (!Class())
            Class() = new AcRxClass(L"ZvForeignEntity", AcDbEntity::desc(),
                                    []() -> AcRxObject* { return new ZvForeignEntity; });
        return Class();
    }
    static void Unload()
    {
        deleteAcRxClass(Class());
        // Without this desc() would hand out the deleted class instead of registering a new one.
        Class() = nullptr;
    }
    AcRxClass* isA() const override { return desc(); }
    static ZvForeignEntity* cast(const AcRxObject* o)
    {
        return o && o->isKindOf(desc()) ? const_cast<ZvForeignEntity*>(static_cast<const ZvForeignEntity*>(o))
                                        : nullptr;
    }
    // Reads in the order dwgOutFields writes: the base class, the number, the text. The single
    // results are not looked at; the filer's status at the end speaks for all of them. A field
    // added to one method must be added at the same place in the other.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* f) override
    {
        AcDbEntity::dwgInFields(f);
        f->readInt32(&value);
        f->readString(text);
        return f->filerStatus();
    }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* f) const override
    {
        AcDbEntity::dwgOutFields(f);
        f->writeInt32(value);
        f->writeString(text);
        return f->filerStatus();
    }
    Adesk::Int32 value = 0;
    CString text;
};
} // namespace

TEST(DwgFile, ADrawingReadBackHoldsWhatWasSaved)
{
    TempDir dir;
    TestDrawing drawing;
    FillDrawing(drawing);
    fs::path file = dir.path() / "1F.dwg";
    drawing.Save(file);
    // Taken from the drawing in memory, not from the file, so a field lost on writing shows up as
    // well as one lost on reading. The two lists are compared position by position, which also
    // checks the order of the entities.
    const auto saved = ModelSpace(drawing.Db());

    // No default drawing is built and no document is attached: readDwgFile fills an empty
    // database.
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(file).c_str()), Acad::eOk);
    const auto read = ModelSpace(&db);
    ASSERT_EQ(read.size(), saved.size());
    for (size_t i = 0; i < read.size(); ++i)
    {
        SCOPED_TRACE(Utf8(saved[i].className));
        EXPECT_EQ(read[i].className, saved[i].className);
        EXPECT_EQ(read[i].handle, saved[i].handle);
        EXPECT_EQ(read[i].layer, saved[i].layer);
        EXPECT_EQ(read[i].erased, saved[i].erased);
        EXPECT_EQ(read[i].comType, saved[i].comType);
        EXPECT_EQ(read[i].comId, saved[i].comId);
        EXPECT_EQ(read[i].name, saved[i].name);
    }
    EXPECT_FALSE(db.tilemode());
    const ACHAR* name = nullptr;
    db.getFilename(name);
    EXPECT_EQ(std::wstring(name), W(file));

    // every field of every class
    auto* column = OpenAs<CZvAcEntity>(&db, read[0]);
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->GetBasePoint().isEqualTo(AcGePoint3d(1.5, -2.25, 3)));
    column->close();
    auto* beam = OpenAs<CZvAcLiang>(&db, read[1]);
    ASSERT_NE(beam, nullptr);
    EXPECT_TRUE(beam->GetEndPoint().isEqualTo(AcGePoint3d(6000, 0, 0)));
    EXPECT_EQ(beam->GetWidth(), 300);
    EXPECT_EQ(beam->GetHeight(), 600);
    beam->close();
    auto* support = OpenAs<CZvAcLiangZZ>(&db, read[2]);
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->GetWidth(), 400);
    support->close();
    auto* door = OpenAs<CZvAcDwhEnt>(&db, read[3]);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->GetWidth(), 1000);
    EXPECT_EQ(door->GetHeight(), 2100);
    EXPECT_EQ(door->GetHostComId(), 504);
    // The parent is compared by handle, since the ids of the two databases differ. The handle of
    // read[0] was found equal to the saved one above.
    EXPECT_EQ(door->GetParentId().handle(), read[0].handle);
    door->close();
    auto* slab = OpenAs<CZvAcDotPolyEnt>(&db, read[4]);
    ASSERT_NE(slab, nullptr);
    ASSERT_EQ(slab->GetPoints().length(), 3);
    EXPECT_TRUE(slab->GetPoints()[2].isEqualTo(AcGePoint3d(10, 10, 0)));
    EXPECT_DOUBLE_EQ(slab->GetBulges()[1], 0.414);
    EXPECT_FALSE(slab->HasComId());
    slab->close();
    AcDbLayerTable* layers = nullptr;
    AcDbLayerTableRecord* kz = nullptr;
    ASSERT_EQ(db.getLayerTable(layers, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(layers->getAt(L"KZ", kz, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(kz->colorIndex(), 3);
    EXPECT_TRUE(kz->isLocked());
    kz->close();
    layers->close();
    AcDbDictionary* groups = nullptr;
    ASSERT_EQ(db.getGroupDictionary(groups, AcDb::kForRead), Acad::eOk);
    AcDbGroup* group = nullptr;
    ASSERT_EQ(groups->getAt(L"kl1(2)", group, AcDb::kForRead), Acad::eOk); // keys fold case
    groups->close();
    AcDbObjectIdArray members;
    // The group must list its members in the order they were given, the beam before its support.
    ASSERT_EQ(group->allEntityIds(members), 2);
    EXPECT_EQ(members[0].handle(), read[1].handle);
    EXPECT_EQ(members[1].handle(), read[2].handle);
    EXPECT_EQ(group->name(), _T("KL1(2)"));
    group->close();

    // what is read is saved again byte for byte, and new objects get new handles
    fs::path again = dir.path() / "again.dwg";
    ASSERT_EQ(db.saveAs(W(again).c_str(), false), Acad::eOk);
    // Equal bytes mean that a save depends on nothing but the drawing: the order of the records,
    // the handles and the erased line all come out the same. The failure loop further down leans
    // on this when it compares whole files.
    EXPECT_EQ(ReadBytes(again), ReadBytes(file));
    // A lower handseed would let a new object take a handle that is already in use.
    EXPECT_GE((unsigned long long)db.handseed(), (unsigned long long)drawing.Db()->handseed());
}

// Texts are read eight bytes at a time while they are ASCII: every length around a word, and
// characters beyond ASCII or a NUL in the first word, the second or the rest, read back.
TEST(DwgFile, NamesOfEveryLengthAndCharacterReadBack)
{
    // The first nine names have 0, 1, 3, 7, 8, 9, 15, 16 and 17 characters, so they end just
    // before, on and just after the ends of the first two words. The tenth holds the edges of the
    // printable range. In UTF-8 the eleventh takes nine bytes, and its last character occupies
    // bytes 6 to 8, across the end of the first word.
    const std::vector<std::wstring> names = {L"",
                                             L"K",
                                             L"KZ1",
                                             L"KZ10000",
                                             L"KZ100000",
                                             L"KZ1000001",
                                             L"KZ100000KZ10000",
                                             L"KZ100000KZ100000",
                                             L"KZ100000KZ1000001",
                                             L"\x7F~ !KZ1\x7F",
                                             L"框架柱KZ1",
                                             L"KZ1框架柱",
                                             L"KZ100000框架柱",
                                             L"KZ100000KZ100000柱",
                                             L"KZé1000002",
                                             std::wstring(64, L'Z'),
                                             std::wstring(65, L'Z'),
                                             std::wstring(70, L'Z') + L"柱"};
    TempDir dir;
    fs::path file = dir.path() / "names.dwg";
    {
        TestDrawing drawing;
        for (size_t i = 0; i < names.size(); ++i)
            drawing.Add({ComponentSpec::Entity, 201, (int)i + 1, names[i], L""});
        // The drawing goes out of scope right after the save, so the names below can come from the
        // file alone.
        drawing.Save(file);
    }
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(file).c_str()), Acad::eOk);
    const auto read = ModelSpace(&db);
    ASSERT_EQ(read.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(read[i].name, names[i]) << i;

    // a NUL ends a text wherever it lies: in the first word, in the second, after them
    std::string bytes = ReadBytes(file);
    const std::string longest = "KZ100000KZ1000001";
    // The search meets the right record because names[8] is the one name that contains this whole
    // text; the sixteen-character names stop short of its final 1. Hence withNul[8] below.
    const size_t at = bytes.find(longest);
    ASSERT_NE(at, std::string::npos);
    // The text has 17 bytes: 3 lies in the first word, 8 is the first byte of the second, 13 is
    // inside the second, and 16 is the single byte after both.
    for (size_t nul : {3u, 8u, 13u, 16u})
    {
        std::string damaged = bytes;
        // One byte is replaced and none added, so the lengths stored in the file still hold and
        // the checksum alone has to be renewed.
        damaged[at + nul] = '\0';
        fs::path f = dir.path() / "nul.dwg";
        WriteText(f, WithCrc(damaged));
        AcDbDatabase other(false, true);
        ASSERT_EQ(other.readDwgFile(W(f).c_str()), Acad::eOk) << nul;
        const auto withNul = ModelSpace(&other);
        ASSERT_EQ(withNul.size(), names.size());
        auto* entity = OpenAs<CZvAcEntity>(&other, withNul[8]);
        ASSERT_NE(entity, nullptr);
        const CString name = entity->GetName();
        entity->close();
        // The length is compared on its own because the line below builds its string up to the
        // first NUL, and so would not notice characters kept behind it.
        EXPECT_EQ(name.GetLength(), (int)nul);
        EXPECT_EQ(std::wstring(name.GetString()), Win32::FromUtf8(longest.substr(0, nul))) << nul;
    }
}

TEST(DwgFile, ObjectsOfAnUnknownClassComeBackAsProxiesAndSurviveASave)
{
    TempDir dir;
    fs::path file = dir.path() / "foreign.dwg";
    {
        TestDrawing drawing;
        auto* e = new ZvForeignEntity;
        e->value = 42;
        e->text = L"外来对象";
        // The layer is named before it exists; it is made on the next line, ahead of the append.
        e->setLayer(L"ZW");
        drawing.Layer(L"ZW");
        drawing.Append(e);
        drawing.Save(file);
    }
    // The drawing above is already gone, so no living object refers to the class when it is
    // deleted.
    ZvForeignEntity::Unload();
    fs::path kept = dir.path() / "kept.dwg";
    {
        AcDbDatabase db(false, true);
        ASSERT_EQ(db.readDwgFile(W(file).c_str()), Acad::eOk);
        // The object is kept as a proxy, yet it still gives its original class name and its layer:
        // neither needs the class to be registered.
        EXPECT_EQ(db.numProxies(), 1);
        auto drawn = ModelSpace(&db);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].className, L"ZvForeignEntity");
        EXPECT_EQ(drawn[0].layer, L"ZW");
        // Saved while the class is unknown, so the number and the text have to travel as bytes
        // that nobody here can interpret. The values 42 and the text, read at the end, prove that
        // they did.
        ASSERT_EQ(db.saveAs(W(kept).c_str(), false), Acad::eOk);
    }
    ZvForeignEntity::desc(); // the application is back
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(kept).c_str()), Acad::eOk);
    EXPECT_EQ(db.numProxies(), 0);
    auto* e = OpenAs<ZvForeignEntity>(&db, ModelSpace(&db).at(0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->value, 42);
    EXPECT_EQ(e->text, L"外来对象");
    e->close();
}

TEST(DwgFile, DamagedFilesAreRefusedAndLeaveTheDatabaseEmpty)
{
    TempDir dir;
    TestDrawing drawing;
    FillDrawing(drawing);
    fs::path good = dir.path() / "good.dwg";
    drawing.Save(good);
    const std::string bytes = ReadBytes(good);
    // Makes sure that there is a first record whose length can be patched below.
    ASSERT_GT(bytes.size(), kFirstRecordAt + 8);

    struct Case
    {
        const char* what;
        std::string bytes;
        Acad::ErrorStatus expected;
    };
    std::string format3 = bytes, version30 = bytes, moreRecords = bytes, longRecord = bytes, flipped = bytes;
    // Formats and versions are changed without a new checksum and still have to give
    // eInvalidDwgVersion, not eFilerError. The reader must therefore judge the header's first
    // fields before it looks at the checksum.
    PutU32At(format3, 8, 3);
    PutU32At(version30, 12, 30);
    // One record more than the file holds, behind a valid checksum: the reader has to notice by
    // itself that the bytes run out.
    PutU32At(moreRecords, kCountAt, U32At(bytes, kCountAt) + 1);
    PutU32At(longRecord, kFirstRecordAt, U32At(bytes, kFirstRecordAt) + 100000);
    // One bit in the middle of the file, with the old checksum left in place, so this case rests
    // on the checksum.
    flipped[bytes.size() / 2] ^= 0x10;
    // The header cut to 20 bytes still holds magic, format and version, which end at 16. It passes
    // the version check and fails as an incomplete file.
    const Case cases[] = {
        {"empty", "", Acad::eInvalidDwgVersion},
        {"not a drawing", "just some text that is long enough", Acad::eInvalidDwgVersion},
        {"another format", format3, Acad::eInvalidDwgVersion},
        {"a newer drawing version", version30, Acad::eInvalidDwgVersion},
        {"header only", bytes.substr(0, 20), Acad::eFilerError},
        {"truncated", bytes.substr(0, bytes.size() - 1), Acad::eFilerError},
        {"a flipped bit", flipped, Acad::eFilerError},
        {"more records than it holds", WithCrc(moreRecords), Acad::eFilerError},
        {"a record longer than the file", WithCrc(longRecord), Acad::eFilerError},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::path f = dir.path() / "bad.dwg";
        WriteText(f, c.bytes);
        // Unlike the other tests this starts from a default drawing. Finding no objects and a null
        // block table afterwards shows that a refused read also clears what the database held
        // before.
        AcDbDatabase db(true, true);
        EXPECT_EQ(db.readDwgFile(W(f).c_str()), c.expected);
        EXPECT_EQ(db.approxNumObjects(), 0);
        EXPECT_TRUE(db.blockTableId().isNull());
    }
    AcDbDatabase db(false, true);
    // A missing file and a folder in place of a file are told apart by their errors, so a caller
    // can tell the user which it was.
    EXPECT_EQ(db.readDwgFile(W(dir.path() / "missing.dwg").c_str()), Acad::eFileNotFound);
    EXPECT_EQ(db.readDwgFile(W(dir.path()).c_str()), Acad::eFileAccessErr);
}

namespace
{
// The drawing's bytes with one more record, of a bare object's fields (no extension
// dictionary), after the last one.
std::string WithRecord(const std::string& bytes, const std::string& className, unsigned long long handle,
                       unsigned char flags)
{
    Win32::ByteWriter record;
    record.Sized(className.data(), className.size());
    record.U64(handle);
    record.U64(0);
    record.U8(flags);
    record.U64(0);
    // Walks over the records to find where the last one ends. With two records of 30 and 50 bytes
    // it goes from 45 to 79 and then to 133. The new record is inserted there, ahead of whatever
    // follows the records.
    size_t end = kCountAt + 4;
    for (unsigned i = 0, count = U32At(bytes, kCountAt); i < count; ++i)
        end += 4 + U32At(bytes, end);
    std::string out = bytes;
    // The count lies before the insertion point and keeps its size, so patching it first leaves
    // end valid.
    PutU32At(out, kCountAt, U32At(bytes, kCountAt) + 1);
    Win32::ByteWriter sized;
    sized.Sized(record.Data(), record.Size());
    return WithCrc(out.insert(end, sized.Bytes()));
}

// Low half first, in keeping with PutU32At: ~0ULL - 1 is stored as FE followed by seven bytes FF.
void PutU64At(std::string& bytes, size_t at, unsigned long long v)
{
    PutU32At(bytes, at, (unsigned)v);
    PutU32At(bytes, at + 4, (unsigned)(v >> 32));
}
} // namespace

// A drawing that is read saves back into one that reads: a record the reader could keep but
// a save could not write back as it stands is refused on read, and says why.
TEST(DwgFile, RecordsThatCouldNotBeSavedBackAreRefusedWithTheReason)
{
    TempDir dir;
    TestDrawing drawing;
    FillDrawing(drawing);
    drawing.Save(dir.path() / "good.dwg");
    const std::string bytes = ReadBytes(dir.path() / "good.dwg");
    const unsigned long long last = ~0ULL;
    struct Case
    {
        const char* what;
        std::string bytes;
        const wchar_t* reason;
    };
    // The names with a NUL are built with an explicit length, 5 and 8, since a plain literal would
    // end at the NUL: the first would be empty and the second just ZvNote.
    const Case cases[] = {
        {"a class name that starts with a NUL", WithRecord(bytes, std::string("\0Note", 5), 9000, 0), L"NUL"},
        {"a class name holding a NUL", WithRecord(bytes, std::string("ZvNote\0X", 8), 9000, 2), L"NUL"},
        {"the largest handle", WithRecord(bytes, "ZvNote", last, 0), L"FFFFFFFFFFFFFFFF"},
        {"the null handle", WithRecord(bytes, "ZvNote", 0, 0), L"null handle"},
    };
    const fs::path file = dir.path() / "bad.dwg";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteText(file, c.bytes);
        // Empties the host's list of reads, so that the one entry expected below belongs to this
        // case.
        ArxHost::ClearDwgReads();
        AcDbDatabase db(false, true);
        EXPECT_EQ(db.readDwgFile(W(file).c_str()), Acad::eFilerError);
        EXPECT_EQ(db.approxNumObjects(), 0);
        const std::wstring reason = acdbLastDwgReadReason();
        EXPECT_NE(reason.find(c.reason), std::wstring::npos) << Win32::ToUtf8(reason);
        ASSERT_EQ(ArxHost::DwgReads().size(), 1u);
        // The reason reaches the caller and the host's list in the same words.
        EXPECT_EQ(ArxHost::DwgReads()[0].reason, reason);
    }
    // a record of an unknown class with a plain name reads, saves and reads back
    WriteText(file, WithRecord(bytes, "ZvNote", 9000, 0));
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(file).c_str()), Acad::eOk);
    // The last refused read left a reason behind, so the empty text shows that a successful read
    // clears it.
    EXPECT_STREQ(acdbLastDwgReadReason(), L"");
    ASSERT_EQ(db.saveAs(W(dir.path() / "again.dwg").c_str(), false), Acad::eOk);
    AcDbDatabase again(false, true);
    EXPECT_EQ(again.readDwgFile(W(dir.path() / "again.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(again.numProxies(), 1);
}

// Handles are never given twice, nor the null one: a drawing whose next handle is the last
// gives no more, and an entity appended then is refused, not lost in the null handle.
TEST(DwgFile, ADrawingWithNoHandleLeftRefusesNewObjects)
{
    TempDir dir;
    TestDrawing drawing;
    drawing.Save(dir.path() / "good.dwg");
    std::string bytes = ReadBytes(dir.path() / "good.dwg");
    // The handseed starts at 16, after magic 8, format 4 and version 4. The value is the next
    // handle to give: ~0ULL - 1 is given once, and ~0ULL is a handle that the reader refuses, so
    // nothing is left after it.
    PutU64At(bytes, 16, ~0ULL - 1); // the handseed: one handle left
    WriteText(dir.path() / "full.dwg", WithCrc(bytes));
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(dir.path() / "full.dwg").c_str()), Acad::eOk);
    AcDbBlockTableRecord* model = nullptr;
    {
        AcDbBlockTable* blocks = nullptr;
        ASSERT_EQ(db.getBlockTable(blocks, AcDb::kForRead), Acad::eOk);
        ASSERT_EQ(blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite), Acad::eOk);
        blocks->close();
    }
    auto* first = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    AcDbObjectId id;
    ASSERT_EQ(model->appendAcDbEntity(id, first), Acad::eOk);
    EXPECT_EQ((unsigned long long)id.handle(), ~0ULL - 1);
    first->close();
    auto* second = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0));
    EXPECT_EQ(model->appendAcDbEntity(id, second), Acad::eOutOfMemory);
    // A refused entity stays with the caller, who has to delete it. The first line was taken over
    // by the database and is closed instead.
    EXPECT_FALSE(second->isDatabaseResident());
    delete second;
    model->close();
    // The same limit must hold for an object added straight to the database, without going through
    // a block.
    AcDbLine* unowned = new AcDbLine;
    EXPECT_EQ(db.addAcDbObject(id, unowned), Acad::eOutOfMemory);
    delete unowned;
    // what it holds still saves and reads back
    ASSERT_EQ(db.saveAs(W(dir.path() / "again.dwg").c_str(), false), Acad::eOk);
    AcDbDatabase again(false, true);
    EXPECT_EQ(again.readDwgFile(W(dir.path() / "again.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(ModelSpace(&again).size(), 1u);
}

TEST(DwgFile, AnyByteChangedBehindAValidChecksumIsReadOrRefusedWhole)
{
    TempDir dir;
    TestDrawing drawing;
    FillDrawing(drawing);
    fs::path good = dir.path() / "good.dwg";
    drawing.Save(good);
    const std::string bytes = ReadBytes(good);
    fs::path f = dir.path() / "mutated.dwg";
    int refused = 0;
    // Starts at the record count, because damage to the fields before it is covered by other
    // tests, and leaves out the last four bytes. A file is written and read for each step, so a
    // larger FillDrawing makes this loop slower twice over: more steps, and more to read in each.
    for (size_t i = kCountAt; i + 4 < bytes.size(); ++i)
    {
        std::string m = bytes;
        // Turning over all eight bits makes sure that the byte differs from the original, whatever
        // it was.
        m[i] = (char)(m[i] ^ 0xFF);
        WriteText(f, WithCrc(m));
        AcDbDatabase db(false, true);
        Acad::ErrorStatus es = db.readDwgFile(W(f).c_str());
        if (es != Acad::eOk)
        {
            // Refusal and acceptance are both allowed here. What is not allowed is a refused read
            // that leaves objects behind, or an accepted one that cannot be walked.
            ++refused;
            EXPECT_EQ(db.approxNumObjects(), 0) << "byte " << i;
        }
        else
            ModelSpace(&db); // what was read can be walked
    }
    // Guards the loop itself: if the reader took everything, the checks above would never have
    // run.
    EXPECT_GT(refused, 0);
}

TEST(DwgFile, AFileAnotherProgramHoldsCannotBeReadOrWritten)
{
    TempDir dir;
    TestDrawing drawing;
    fs::path file = dir.path() / "held.dwg";
    drawing.Save(file);
    const std::string before = ReadBytes(file);
    ArxHost::HoldFile(W(file));
    AcDbDatabase db(false, true);
    // Refused although this reader is willing to share the file: the other program's hold decides.
    EXPECT_EQ(db.readDwgFile(W(file).c_str(), _SH_DENYNO), Acad::eFileSharingViolation);
    // Makes the drawing differ from the file, so that a save slipping through the hold would show
    // in the bytes compared below.
    drawing.AddLine();
    EXPECT_EQ(drawing.Db()->saveAs(W(file).c_str(), true), Acad::eFileSharingViolation);
    ArxHost::HoldFile(W(file), false);
    EXPECT_EQ(ReadBytes(file), before);
    // A refused read leaves the database fit for another try.
    EXPECT_EQ(db.readDwgFile(W(file).c_str()), Acad::eOk);
}

// A writer of the platform that replaces a file, and what the file holds before and after.
struct FileWriter
{
    const char* name;
    fs::path file;
    std::string oldBytes, newBytes;
    // Returns true when the writer reports success. False does not mean that the old file is still
    // there: see the step after the rename.
    std::function<bool()> write; // replaces the old file by the new one
    bool isDrawing = false;      // its faults are injected as the host's, and it keeps a backup
};

// The failure loop: the point of failure moves through every step of every writer that
// replaces a file, once as an I/O error and once as the process dying there.
TEST(FileSave, EveryRunOfEveryWriterLeavesTheOldFileOrTheNewOneWhole)
{
    using ArxHost::FaultKind;
    using ArxHost::SaveStep;
    using Win32::WriteStep;
    TempDir dir;
    const fs::path bak = dir.path() / "1F.bak";

    // Each drawing is saved once beforehand to get the bytes expected later. The two differ in the
    // first entity's name and in the number of entities, so an old file is never mistaken for a
    // new one.
    TestDrawing oldDrawing;
    oldDrawing.Add({ComponentSpec::Entity, 201, 501, L"旧", L""});
    oldDrawing.Save(dir.path() / "old.dwg");
    TestDrawing newDrawing;
    newDrawing.Add({ComponentSpec::Entity, 201, 501, L"新", L""});
    newDrawing.Add({ComponentSpec::Beam, 301, 502, L"KL1", L""});
    newDrawing.Save(dir.path() / "new.dwg");

    CGraphicDocument picture;
    picture.AddDrawable(new CLine(CGePoint2d(0, 0), CGePoint2d(10, 5), Gdiplus::Color(0xFFFF0000), L"边长"));
    const CString svg = picture.GetSvgText();
    const fs::path copySource = dir.path() / "source.txt";
    WriteText(copySource, "复制的内容");

    // The functions capture the drawings, the picture and the paths by reference, so all of these
    // must outlive the list. The drawing has to stay first, because the end of the test takes its
    // old bytes from writers[0]. Expected bytes follow each writer's encoding: ANSI for the ini
    // file, UTF-8 for the text and the picture.
    const std::vector<FileWriter> writers = {
        {"drawing", dir.path() / "1F.dwg", ReadBytes(dir.path() / "old.dwg"),
         ReadBytes(dir.path() / "new.dwg"),
         [&] { return newDrawing.Db()->saveAs(W(dir.path() / "1F.dwg").c_str(), true) == Acad::eOk; }, true},
        {"ini", dir.path() / "rules.ini", Win32::ToAnsi(L"[规则]\r\nk=旧\r\n"),
         Win32::ToAnsi(L"[规则]\r\nk=新值\r\n"),
         [&]
         { return WritePrivateProfileStringW(L"规则", L"k", L"新值", W(dir.path() / "rules.ini").c_str()); }},
        {"text", dir.path() / "text.txt", "旧", "新文本",
         [&] { return zvcommon::SaveFileContent(W(dir.path() / "text.txt").c_str(), L"新文本") == 1; }},
        {"svg", dir.path() / "picture.svg", "<svg/>", Win32::ToUtf8(svg.GetString()),
         [&] { return picture.SaveSvgFile(W(dir.path() / "picture.svg").c_str()) == 1; }},
        {"copy", dir.path() / "copy.txt", "旧", "复制的内容",
         [&] { return CopyFileW(W(copySource).c_str(), W(dir.path() / "copy.txt").c_str(), FALSE); }},
    };

    struct Step
    {
        // The same point has two names, one for faults in Win32's writers and one for faults in
        // the host's save.
        WriteStep step;
        SaveStep saveStep;
        const char* name;
        // What the disk must hold when the fault strikes at this step. Up to and including the
        // rename the old file stands. At the folder flush the rename is already done, so the new
        // file is in place although the writer reports failure.
        bool newInPlace;
        // The backup is made between the flush and the rename: a fault at the backup step leaves
        // none, a fault at the rename finds it there.
        bool backupMade;
    };
    const Step steps[] = {
        {WriteStep::Write, SaveStep::Write, "write", false, false},
        {WriteStep::Flush, SaveStep::Flush, "flush", false, false},
        {WriteStep::Prepare, SaveStep::Backup, "backup", false, false},
        {WriteStep::Rename, SaveStep::Rename, "rename", false, true},
        {WriteStep::FlushFolder, SaveStep::FlushFolder, "flush folder", true, true},
    };
    // Lists the files whose names start with a dot, which is how a writer's unfinished file shows
    // up in this folder.
    auto leftovers = [&]
    {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir.path()))
            if (e.path().filename().string()[0] == '.')
                names.push_back(e.path().filename().string());
        return names;
    };
    for (const FileWriter& w : writers)
        for (FaultKind kind : {FaultKind::Fail, FaultKind::Crash})
            for (const Step& c : steps)
            {
                if (c.step == WriteStep::Prepare && !w.isDrawing)
                    continue; // only the drawing has a step of its own before the rename
                SCOPED_TRACE(std::string(w.name) + ": " + c.name +
                             (kind == FaultKind::Crash ? " crash" : " failure"));
                // A simulated crash may leave its unfinished file behind, as a dead process would.
                // It is cleared here, or it would be blamed on the next run. The names are
                // gathered before any file is removed, so the folder does not change under the
                // iterator.
                for (const std::string& name : leftovers())
                    fs::remove(dir.path() / name);
                // Without this a backup from an earlier run could pass for one made by this run.
                fs::remove(bak);
                WriteText(w.file, w.oldBytes);

                // The fault is set just before the write and after the old file has been laid
                // down, so that it strikes the writer under test and not the preparation.
                if (w.isDrawing)
                    ArxHost::InjectSaveFault(c.saveStep, kind);
                else
                    Win32::InjectWriteFault(c.step, kind == FaultKind::Crash ? Win32::WriteFault::Crash
                                                                             : Win32::WriteFault::Fail);
                EXPECT_FALSE(w.write());
                EXPECT_EQ(ReadBytes(w.file), c.newInPlace ? w.newBytes : w.oldBytes);
                if (w.isDrawing)
                {
                    Acad::ErrorStatus es;
                    // Equal bytes are not taken as enough for a drawing: the host must also open
                    // the file and find the entity that belongs to that version.
                    auto drawn = ModelSpaceOfFile(w.file, &es);
                    EXPECT_EQ(es, Acad::eOk);
                    ASSERT_FALSE(drawn.empty());
                    EXPECT_EQ(drawn[0].name, c.newInPlace ? L"新" : L"旧");
                    EXPECT_EQ(fs::exists(bak), c.backupMade);
                    if (c.backupMade)
                    {
                        EXPECT_EQ(ReadBytes(bak), w.oldBytes);
                    }
                }
                // A writer that lives on after an error has to remove its unfinished file. One
                // that died cannot, so nothing is asked of the crash runs.
                if (kind == FaultKind::Fail)
                {
                    EXPECT_EQ(leftovers(), std::vector<std::string>());
                }
            }

    // and without a fault every writer puts the new file in place
    for (const FileWriter& w : writers)
    {
        SCOPED_TRACE(w.name);
        fs::remove(bak);
        WriteText(w.file, w.oldBytes);
        ASSERT_TRUE(w.write());
        EXPECT_EQ(ReadBytes(w.file), w.newBytes);
        if (w.isDrawing)
        {
            EXPECT_EQ(ReadBytes(bak), w.oldBytes); // the drawing keeps the old one as backup
        }
    }
    EXPECT_EQ(leftovers(), std::vector<std::string>());
    wchar_t value[16] = {};
    // The ini value and the text are also read back through the platform's own readers, which
    // shows that the bytes expected above are ones the readers understand.
    GetPrivateProfileStringW(L"规则", L"k", L"", value, 16, W(dir.path() / "rules.ini").c_str());
    EXPECT_EQ(std::wstring(value), L"新值");
    CString text;
    ASSERT_EQ(zvcommon::GetFileContent(W(dir.path() / "text.txt").c_str(), text), 1);
    EXPECT_EQ(std::wstring(text), L"新文本");
    // without backup the previous drawing is simply replaced
    const fs::path file = dir.path() / "1F.dwg";
    // Cleared first, so that a backup found afterwards could come from this save alone.
    fs::remove(bak);
    ASSERT_EQ(oldDrawing.Db()->saveAs(W(file).c_str(), false), Acad::eOk);
    EXPECT_EQ(ReadBytes(file), writers[0].oldBytes);
    EXPECT_FALSE(fs::exists(bak));
}

TEST(DwgFileSave, RefusesVersionsAboveTheHostsOwnAndMissingFolders)
{
    TempDir dir;
    TestDrawing drawing;
    EXPECT_EQ(drawing.Db()->saveAs(W(dir.path() / "a.dwg").c_str(), true, 30), Acad::eInvalidDwgVersion);
    // The missing folder is not created: the save fails with an access error.
    EXPECT_EQ(drawing.Db()->saveAs(W(dir.path() / "no" / "a.dwg").c_str(), true), Acad::eFileAccessErr);
    EXPECT_FALSE(fs::exists(dir.path() / "a.dwg"));
    // The refused save above used the same path with version 30. Version 27 is accepted, and the
    // file read back must name it as the version it was saved in.
    ASSERT_EQ(drawing.Db()->saveAs(W(dir.path() / "a.dwg").c_str(), true, 27), Acad::eOk);
    AcDbDatabase db(false, true);
    ASSERT_EQ(db.readDwgFile(W(dir.path() / "a.dwg").c_str()), Acad::eOk);
    EXPECT_EQ(db.lastSavedAsVersion(), 27);
}
