#pragma once
// Drawing databases in memory: objects with ids and handles, entities on layers, the
// block table with model space, the layer table, opening and closing objects, and the
// database reactors. A database is saved to and read from a drawing file of the host's
// own format (described in src/DwgFile.cpp).
//
// Ownership follows the host's rules: an object added to a database belongs to it and is
// reached through its id; it is opened (acdbOpenObject), used and closed again, never
// deleted by the caller. An object that was never added belongs to whoever made it.
#include "MFC/CString.h"
#include "ObjectARX/AcArray.h"
#include "ObjectARX/AcCmColor.h"
#include "ObjectARX/AcGe.h"
#include "ObjectARX/AcRx.h"
#include "ObjectARX/AcadStatus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Adesk
{
typedef std::int8_t Int8;
typedef std::uint8_t UInt8;
typedef std::int16_t Int16;
typedef std::uint16_t UInt16;
typedef std::int32_t Int32;
typedef std::uint32_t UInt32;
typedef std::int64_t Int64;
typedef std::uint64_t UInt64;
typedef bool Boolean;
} // namespace Adesk

typedef wchar_t ACHAR;

namespace AcDb
{
enum OpenMode
{
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2
};
// Drawing versions a database can be saved in; 29 is the host's own.
enum AcDbDwgVersion
{
    kDHL_CURRENT = 29
};
enum FilerType
{
    kFileFiler = 0,
    kCopyFiler = 1
};
// The six views along the axes (AcDbAbstractViewTableRecord::setViewDirection).
enum OrthographicView
{
    kNonOrthoView = 0,
    kTopView = 1,
    kBottomView = 2,
    kFrontView = 3,
    kBackView = 4,
    kLeftView = 5,
    kRightView = 6
};
enum RenderMode
{
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6
};
} // namespace AcDb

#define ACDB_MODEL_SPACE L"*Model_Space"
#define ACDB_PAPER_SPACE L"*Paper_Space"

// Share modes of readDwgFile, as the C runtime numbers them.
#ifndef _SH_DENYRW
#define _SH_DENYRW 0x10
#define _SH_DENYWR 0x20
#define _SH_DENYRD 0x30
#define _SH_DENYNO 0x40
#endif

class AcDbDatabase;
class AcDbObject;
class AcDbEntity;
class AcDbDwgFiler;
class AcDbRecordReader;
class AcDbDictionary;
class AcDbLinetypeTable;
class AcDbTextStyleTable;
class AcDbDimStyleTable;
class AcDbViewportTable;
class AcDbViewTable;
class AcDbIdMapping;
namespace AcDb
{
enum DuplicateRecordCloning : int;
}
struct AcDbStub;

// A handle: the number that names an object in its drawing, the same every time the
// drawing is read.
class AcDbHandle
{
public:
    AcDbHandle() = default;
    AcDbHandle(Adesk::UInt64 value) : m_value(value) {}
    // Parses hexadecimal digits; any other text gives the null handle.
    explicit AcDbHandle(const ACHAR* hex);
    bool isNull() const { return m_value == 0; }
    void setNull() { m_value = 0; }
    operator Adesk::UInt64() const { return m_value; }
    // Upper-case hexadecimal without leading zeros; false when the buffer is too small
    // (17 characters always suffice).
    bool getIntoAsciiBuffer(ACHAR* buffer, size_t size = 17) const;
    AcDbHandle& operator++()
    {
        ++m_value;
        return *this;
    }
    bool operator==(const AcDbHandle& o) const { return m_value == o.m_value; }
    bool operator!=(const AcDbHandle& o) const { return m_value != o.m_value; }
    bool operator<(const AcDbHandle& o) const { return m_value < o.m_value; }

private:
    Adesk::UInt64 m_value = 0;
};

// An object id: names an object of a database for as long as the database lives. Ids
// outlive their database safely: they then name nothing (isValid() is false).
class AcDbObjectId
{
public:
    AcDbObjectId() = default;
    static const AcDbObjectId kNull;

    bool isNull() const { return m_serial == 0; }
    AcDbObjectId& setNull()
    {
        m_serial = 0;
        return *this;
    }
    // Not null, and its database still holds the object.
    bool isValid() const;
    bool isErased() const;
    AcDbHandle handle() const;
    AcDbDatabase* database() const;
    // The class of the object, read without opening it (nullptr when it names nothing).
    AcRxClass* objectClass() const;

    bool operator==(const AcDbObjectId& o) const { return m_serial == o.m_serial; }
    bool operator!=(const AcDbObjectId& o) const { return m_serial != o.m_serial; }
    bool operator<(const AcDbObjectId& o) const { return m_serial < o.m_serial; }

    // The stand-in's own: the stub behind the id (nullptr when it names nothing).
    AcDbStub* stub() const;
    static AcDbObjectId fromStub(const AcDbStub* stub);

private:
    Adesk::UInt64 m_serial = 0;
};

typedef AcArray<AcDbObjectId> AcDbObjectIdArray;

// An axis-aligned box of world coordinates. A new box is empty (its minimum above its
// maximum) until a point or a box is added.
class AcDbExtents
{
public:
    AcDbExtents();
    // The box of these corners as given.
    AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : m_min(min), m_max(max) {}
    AcGePoint3d minPoint() const { return m_min; }
    AcGePoint3d maxPoint() const { return m_max; }
    // eInvalidExtents (the box unchanged) when a coordinate of min is above that of max.
    Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
    void addPoint(const AcGePoint3d& point);
    void addExt(const AcDbExtents& extents);
    // The box of the transformed corners (all eight).
    void transformBy(const AcGeMatrix3d& mat);
    // The stand-in's own: no point was ever added.
    bool isEmpty() const { return m_min.x > m_max.x || m_min.y > m_max.y || m_min.z > m_max.z; }

private:
    AcGePoint3d m_min;
    AcGePoint3d m_max;
};

// Reads and writes an object's fields. Handles of referenced objects are written in
// place of ids and become ids of the same database again when read.
class AcDbDwgFiler
{
public:
    virtual ~AcDbDwgFiler() = default;
    virtual Acad::ErrorStatus filerStatus() const = 0;
    virtual AcDb::FilerType filerType() const = 0;
    virtual AcDbDatabase* database() const = 0;

    virtual Acad::ErrorStatus readBool(bool* value) = 0;
    virtual Acad::ErrorStatus writeBool(bool value) = 0;
    virtual Acad::ErrorStatus readInt16(Adesk::Int16* value) = 0;
    virtual Acad::ErrorStatus writeInt16(Adesk::Int16 value) = 0;
    virtual Acad::ErrorStatus readInt32(Adesk::Int32* value) = 0;
    virtual Acad::ErrorStatus writeInt32(Adesk::Int32 value) = 0;
    virtual Acad::ErrorStatus readUInt32(Adesk::UInt32* value) = 0;
    virtual Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) = 0;
    virtual Acad::ErrorStatus readDouble(double* value) = 0;
    virtual Acad::ErrorStatus writeDouble(double value) = 0;
    virtual Acad::ErrorStatus readString(CString& value) = 0;
    virtual Acad::ErrorStatus writeString(const ACHAR* value) = 0;
    virtual Acad::ErrorStatus readPoint3d(AcGePoint3d* value) = 0;
    virtual Acad::ErrorStatus writePoint3d(const AcGePoint3d& value) = 0;
    virtual Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) = 0;
    // A hard pointer keeps its object from being purged and takes it along into another
    // drawing; a soft ownership owns an object that a copy into another drawing leaves out.
    virtual Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) = 0;
    virtual Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) = 0;
    virtual Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 size) = 0;
    virtual Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 size) = 0;

    // The stand-in's own: this filer as the reader of a drawing file's record
    // (ObjectARX/AcDbRecordReader.h), whose fields a class may read without virtual calls;
    // null for every other filer.
    AcDbRecordReader* fileReader() const { return m_fileReader; }

protected:
    AcDbRecordReader* m_fileReader = nullptr;
};

class AcDbObject : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbObject)
    // Objects of one size share slabs (Win32/ZvSlabs.h): a drawing's thousands of entities
    // are made and freed without a trip through malloc each.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;
    AcDbObject();
    ~AcDbObject() override;
    AcDbObject(const AcDbObject&) = delete;
    AcDbObject& operator=(const AcDbObject&) = delete;

    AcDbObjectId objectId() const;
    AcDbObjectId ownerId() const;
    Acad::ErrorStatus setOwnerId(AcDbObjectId owner);
    AcDbDatabase* database() const;
    void getAcDbHandle(AcDbHandle& handle) const;
    bool isDatabaseResident() const { return m_pStub != nullptr; }

    bool isErased() const;
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    // Erases (or, with false, unerases) the object; it must be open for write.
    Acad::ErrorStatus erase(bool erasing = true);
    // Ends one open: a write closes with the object counted as modified.
    Acad::ErrorStatus close();
    // From read to write: eOnLockedLayer as acdbOpenObject gives it.
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    // A copy of the object's fields in a new object of its class that belongs to no
    // database (the caller adds or deletes it); null when the class cannot be made.
    AcRxObject* clone() const override;

    // The object's extension dictionary (ObjectARX/AcDbGroup.h), which it owns: null until
    // made. createExtensionDictionary needs the object resident and open for write;
    // eAlreadyInDb when it has one.
    AcDbObjectId extensionDictionary() const { return m_xDictionary; }
    Acad::ErrorStatus createExtensionDictionary();

    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

protected:
    // Setters of resident objects call it: the object must be open for write.
    void assertWriteEnabled() const;
    void assertReadEnabled() const;

private:
    friend struct AcDbStub;
    friend class AcDbDatabase;
    friend class AcDbDwgReader;
    friend class AcDbDeepCloner;
    AcDbStub* m_pStub = nullptr;
    AcDbObjectId m_ownerId;
    AcDbObjectId m_xDictionary;
};

class AcDbEntity : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbEntity)
    AcDbEntity();

    // The layer's name as a new text that the caller frees (acutDelString or delete[]).
    ACHAR* layer() const;
    // A resident entity accepts only a layer of its database: eKeyNotFound otherwise.
    Acad::ErrorStatus setLayer(const ACHAR* name);
    // The linetype's name, as layer() gives the layer's ("ByLayer" unless set). A resident
    // entity accepts only a linetype of its database (ObjectARX/AcDbSymbolTables.h).
    ACHAR* linetype() const;
    Acad::ErrorStatus setLinetype(const ACHAR* name);
    Adesk::UInt16 colorIndex() const { return m_colorIndex; }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 color);
    // The box around the entity's geometry in world coordinates; eInvalidExtents for an
    // entity without geometry.
    virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
    // Shows the resident entity highlighted in the editor, or plain again; the editor
    // keeps it (ArxHost::IsHighlighted), not the drawing. eNotInDatabase for another.
    Acad::ErrorStatus highlight() const;
    Acad::ErrorStatus unhighlight() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend class AcDbBlockTableRecord;
    // The linetype's name as given, or empty for "ByLayer": most entities keep that, and an
    // empty text costs nothing to make, copy or read.
    const ACHAR* LinetypeName() const;
    CString m_strLayer;
    CString m_strLinetype;
    Adesk::UInt16 m_colorIndex = 256; // by layer
};

class AcDbLine : public AcDbEntity
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLine)
    AcDbLine() = default;
    AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}
    AcGePoint3d startPoint() const { return m_start; }
    AcGePoint3d endPoint() const { return m_end; }
    Acad::ErrorStatus setStartPoint(const AcGePoint3d& p);
    Acad::ErrorStatus setEndPoint(const AcGePoint3d& p);
    Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const override;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcGePoint3d m_start;
    AcGePoint3d m_end;
};

// An object of a class that this process does not know (its application is not
// loaded): read from a drawing and written back unchanged. It keeps, after the fields of
// its base that the host knows, the bytes of the fields that only its own application can
// read.
template <class Base> class AcDbProxyOf : public Base
{
public:
    const ACHAR* originalClassName() const { return m_strClassName; }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        Base::dwgOutFields(filer);
        if (!m_data.empty())
            filer->writeBytes(m_data.data(), (Adesk::UInt32)m_data.size());
        return filer->filerStatus();
    }

private:
    friend class AcDbDwgReader;
    friend class AcDbDeepCloner;
    CString m_strClassName;
    std::vector<unsigned char> m_data;
};

class AcDbProxyEntity : public AcDbProxyOf<AcDbEntity>
{
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity)
};

class AcDbProxyObject : public AcDbProxyOf<AcDbObject>
{
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject)
};

// ---- symbol tables ------------------------------------------------------------------

class AcDbSymbolTableRecord : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTableRecord)
    Acad::ErrorStatus getName(const ACHAR*& name) const;
    Acad::ErrorStatus getName(CString& name) const;
    Acad::ErrorStatus setName(const ACHAR* name);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    CString m_strName;
};

class AcDbSymbolTableIterator;

// Records are found by name without regard to case, as the host's symbol names are.
class AcDbSymbolTable : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbSymbolTable)
    // A new iterator over the records in the order they were added, which the caller
    // deletes; eNotInDatabase for a table outside a database.
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
    bool has(const ACHAR* name) const;
    bool has(AcDbObjectId id) const;
    // Adds a record (the table open for write); the record is then open for write.
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* record);
    Acad::ErrorStatus add(AcDbSymbolTableRecord* record);
    AcDbObjectIdArray recordIds() const { return m_records; }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    template <class R>
    Acad::ErrorStatus getRecord(const ACHAR* name, R*& record, AcDb::OpenMode mode, bool openErased) const;

private:
    friend class AcDbSymbolTableIterator;
    friend class AcDbDeepCloner;
    AcDbObjectIdArray m_records;
};

class AcDbSymbolTableIterator
{
public:
    ~AcDbSymbolTableIterator() = default;
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
    Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& record, AcDb::OpenMode mode,
                                bool openErasedRecord = false) const;

private:
    friend class AcDbSymbolTable;
    explicit AcDbSymbolTableIterator(AcDbObjectId table) : m_table(table) {}
    const AcDbObjectIdArray* Records() const;
    void Skip(bool forward);
    AcDbObjectId m_table;
    int m_index = 0;
};

class AcDbBlockTableRecordIterator;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTableRecord)
    // Adds an entity of this block to the database (the record open for write); the entity
    // is then open for write and the caller closes it. A layer the database does not have
    // gives eKeyNotFound; an entity without a layer goes on layer "0".
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
    // A new iterator that the caller deletes.
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning = true,
                                  bool skipDeleted = true) const;
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend class AcDbBlockTableRecordIterator;
    friend class AcDbDeepCloner;
    AcDbObjectIdArray m_entities;
};

class AcDbBlockTableRecordIterator
{
public:
    ~AcDbBlockTableRecordIterator() = default;
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
    Acad::ErrorStatus getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                bool openErasedEntity = false) const;

private:
    friend class AcDbBlockTableRecord;
    explicit AcDbBlockTableRecordIterator(AcDbObjectId record) : m_record(record) {}
    const AcDbObjectIdArray* Entities() const;
    void Skip(bool forward);
    AcDbObjectId m_record;
    int m_index = 0;
};

class AcDbBlockTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbBlockTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

class AcDbLayerTableRecord : public AcDbSymbolTableRecord
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord)
    // The layer's colour: an index (7 unless set) or a true colour.
    AcCmColor color() const { return m_color; }
    void setColor(const AcCmColor& color);
    Adesk::UInt16 colorIndex() const { return m_color.colorIndex(); }
    void setColorIndex(Adesk::UInt16 color);
    // A layer that is off is not shown: its entities cannot be seen or picked.
    bool isOff() const { return m_bOff; }
    void setIsOff(bool off);
    // The entities of a locked layer cannot be opened for write (eOnLockedLayer); they
    // can still be read, and new ones can be added to it.
    bool isLocked() const { return m_bLocked; }
    void setIsLocked(bool locked);
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    AcCmColor m_color = IndexColor(7);
    static AcCmColor IndexColor(Adesk::UInt16 index)
    {
        AcCmColor c;
        c.setColorIndex(index);
        return c;
    }
    bool m_bOff = false;
    bool m_bLocked = false;
};

class AcDbLayerTable : public AcDbSymbolTable
{
public:
    ACRX_DECLARE_MEMBERS(AcDbLayerTable)
    using AcDbSymbolTable::getAt;
    Acad::ErrorStatus getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                            bool openErased = false) const;
};

// ---- the database ---------------------------------------------------------------------

class AcDbDatabaseReactor : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabaseReactor)
    virtual void objectAppended(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectModified(const AcDbDatabase*, const AcDbObject*) {}
    virtual void objectErased(const AcDbDatabase*, const AcDbObject*, bool /*erased*/) {}
    // The database is being destroyed.
    virtual void goodbye(const AcDbDatabase*) {}
};

struct SecurityParams;

class AcDbDatabase : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase)
    // buildDefaultDrawing: the block table with model space and the layer table with
    // layer "0"; without it the database is empty until readDwgFile fills it.
    // noDocument: the database belongs to no document of the editor.
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Replaces the content with the drawing of the file. eFileNotFound, eFileSharingViolation
    // (another program holds it), eInvalidDwgVersion (not a drawing of this host or a newer
    // one), eFilerError (damaged); on failure the database is left empty.
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = _SH_DENYWR,
                                  bool allowCPConversion = false, const ACHAR* password = nullptr);
    // Writes the drawing to the file without ever damaging what the file held: a temporary
    // file in the same folder, flushed, the previous file kept as "<name>.bak" when asked,
    // then renamed into place and the folder flushed. eFileAccessErr when a step failed
    // (the file then holds the previous drawing, or, when only the folder flush failed,
    // the new one), eFileSharingViolation when another program holds the file,
    // eInvalidDwgVersion for a version above the host's own.
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bakAndRename = true,
                             int version = AcDb::kDHL_CURRENT, const SecurityParams* security = nullptr);
    // The file it was read from or last saved to ("" when none).
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;
    int lastSavedAsVersion() const;

    AcDbObjectId blockTableId() const;
    AcDbObjectId layerTableId() const;
    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const;
    // The other symbol tables (ObjectARX/AcDbSymbolTables.h), each made with its standard
    // records when first asked for: the linetypes "ByBlock", "ByLayer" and "Continuous",
    // the text style and the dimension style "Standard" (then current). eNullObjectId for
    // a database that holds no drawing (neither built nor read).
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& table, AcDb::OpenMode mode) const;
    // The viewport table, with its record "*Active", the active viewport of model space,
    // and the table of named views (ObjectARX/AcDbSymbolTables.h); made as the others.
    Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getViewTable(AcDbViewTable*& table, AcDb::OpenMode mode) const;

    // The current layer ("CLAYER", layer "0" unless set), linetype of new entities
    // ("CELTYPE", "ByLayer"), text style ("TEXTSTYLE") and dimension style ("DIMSTYLE"):
    // records that purge keeps. A setter takes only a record of its table in this
    // database (eWrongObjectType otherwise).
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layer);
    AcDbObjectId celtype() const;
    Acad::ErrorStatus setCeltype(AcDbObjectId linetype);
    AcDbObjectId textstyle() const;
    Acad::ErrorStatus setTextstyle(AcDbObjectId style);
    AcDbObjectId dimstyle() const;
    Acad::ErrorStatus setDimstyle(AcDbObjectId style);

    // Leaves in ids only what nothing in the database references: no live object points
    // to it (an entity names its layer and linetype, an insert its block), it is none of
    // the current records above, and it is none of the records a drawing always keeps
    // (model and paper space, layer "0", the standard linetypes, text and dimension style).
    // eInvalidInput (ids unchanged) when one of them is of another database.
    Acad::ErrorStatus purge(AcDbObjectIdArray& ids);

    // ---- copies between drawings (ObjectARX/AcDbIdMapping.h) ----
    // Clones the entities of ids (entities of this database, none erased) into owner, a
    // block of another database, with everything they own hard and everything they point
    // to hard: their layers and linetypes and the blocks they insert, which the
    // destination takes by name when it has a record of the name (kDrcIgnore; pairs not
    // cloned). Extension dictionaries come along; their entries only when the dictionary
    // treats them as hard. mapping gets every pair; pairs it holds already are used as
    // they are. eInvalidInput for ids or an owner that do not fit, eWasOpenForWrite /
    // eWasOpenForRead when owner is open; nothing is cloned then. Translation is never
    // deferred.
    Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                         AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning drc,
                                         bool deferXlation = false);
    // A new database, which the caller deletes, holding clones of the entities (all of one
    // block of this database) in its model space, with basePoint as its insertion base.
    Acad::ErrorStatus wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids,
                             const AcGePoint3d& basePoint);
    // Clones the model-space entities of source into this database's model space as
    // wblockCloneObjects does (records of a name this database has are taken as they
    // are); the source is left intact either way. Only the identity transform is known
    // (eNotImplementedYet for any other); eInvalidInput for no source or this database
    // itself; nothing is cloned on failure.
    Acad::ErrorStatus insert(const AcGeMatrix3d& xform, AcDbDatabase* source,
                             bool preserveSourceDatabase = true);
    // The point a drawing is inserted by ("INSBASE"; the origin unless set).
    AcGePoint3d insbase() const;
    Acad::ErrorStatus setInsbase(const AcGePoint3d& base);
    // The named-object dictionary and its "ACAD_GROUP" entry, the group dictionary
    // (ObjectARX/AcDbGroup.h); both are made when first asked for.
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const;
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const;
    // The id of the object with the handle. createIfNotFound is refused (eInvalidInput);
    // an unknown handle gives eUnknownHandle.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      Adesk::UInt32 xRefId = 0) const;
    AcDbHandle handseed() const;
    // Adds an object that no table owns; it is then open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);

    // Works out the box of the model-space entities again ("EXTMIN", "EXTMAX"); exact is
    // not read. Without any entity of geometry the box is empty.
    Acad::ErrorStatus updateExt(bool exact = false);
    AcGePoint3d extmin() const;
    AcGePoint3d extmax() const;

    // Model space or paper space is the active space.
    bool tilemode() const;
    Acad::ErrorStatus setTilemode(bool modelSpace);

    Acad::ErrorStatus addReactor(AcDbDatabaseReactor* reactor) const;
    Acad::ErrorStatus removeReactor(AcDbDatabaseReactor* reactor) const;

    // How many objects (erased ones included) and how many proxies it holds.
    int approxNumObjects() const;
    int numProxies() const;

    // The stand-in's own.
    struct Impl;
    Impl& impl() const { return *m_pImpl; }

private:
    Acad::ErrorStatus ReadFile(const ACHAR* fileName, int shareMode, bool allowCPConversion,
                               const ACHAR* password);
    std::unique_ptr<Impl> m_pImpl;
};

// What the reader found wrong with the file that the process's last readDwgFile refused
// ("record 3: the fields of CZvAcEntity do not read"); the empty text after a read that
// succeeded. The status says which kind of failure; this says where and why.
const ACHAR* acdbLastDwgReadReason();

// Opens the object of an id. eNullObjectId, eNotInDatabase (its database is gone),
// eWasErased (unless openErased), eWasOpenForWrite / eWasOpenForRead (conflicting open),
// eOnLockedLayer (an entity of a locked layer opened for write).
Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode,
                                 bool openErased = false);
namespace ArxDb
{
// Opens the object of an id as a T; wrongKind when it is none, and then it stays closed.
template <class T>
Acad::ErrorStatus OpenAs(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased,
                         Acad::ErrorStatus wrongKind)
{
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenObject(obj, id, mode, openErased);
    if (es != Acad::eOk)
        return es;
    T* typed = T::cast(obj);
    if (!typed)
    {
        obj->close();
        return wrongKind;
    }
    object = typed;
    return Acad::eOk;
}
} // namespace ArxDb
// The same, with the class checked: eNotThatKindOfClass when the object is no T.
template <class T>
Acad::ErrorStatus acdbOpenObject(T*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false)
{
    return ArxDb::OpenAs(object, id, mode, openErased, Acad::eNotThatKindOfClass);
}
// Opens an entity: eNotAnEntity for any other object.
Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased = false);

// Sets the database's modified flag (the document's "DBMOD"); returns the previous one.
Adesk::Int16 acdbSetDbmod(AcDbDatabase* db, Adesk::Int16 newValue);

class AcDbHostApplicationServices
{
public:
    // The database that handle look-ups and new objects use: the current document's.
    AcDbDatabase* workingDatabase() const;
    void setWorkingDatabase(AcDbDatabase* db);
};
AcDbHostApplicationServices* acdbHostApplicationServices();

template <class R>
Acad::ErrorStatus AcDbSymbolTable::getRecord(const ACHAR* name, R*& record, AcDb::OpenMode mode,
                                             bool openErased) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getAt(name, id, openErased);
    if (es != Acad::eOk)
        return es;
    return acdbOpenObject(record, id, mode, openErased);
}
