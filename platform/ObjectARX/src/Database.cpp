// Drawing databases in memory: ids, handles, the open protocol, symbol tables, model
// space and the database reactors.
#include "DatabaseImpl.h"
#include "HostState.h"
#include "ObjectARX/AcDbRecordReader.h"
#include "Win32/ZvSlabs.h"

#include <algorithm>
#include <cassert>
#include <cwchar>
#include <cwctype>
#include <type_traits>
#include <unordered_map>

namespace
{
// The chunks of stubs of every database, by chunk number; the last one found is kept,
// since ids are looked up in runs.
struct ChunkRegistry
{
    // Holds plain pointers: the chunks are owned by their tables, and AcDbStubTable::Clear removes
    // the entry here before it frees a chunk.
    std::unordered_map<Adesk::UInt64, AcDbStubTable::Chunk*> chunks;
    // Has a meaning only while last is not null.
    Adesk::UInt64 lastNumber = 0;
    AcDbStubTable::Chunk* last = nullptr;
    // Numbers rise across all databases and are not given back when a chunk goes, so an id left
    // over from a cleared database finds nothing instead of another object.
    Adesk::UInt64 nextNumber = 1; // serial 0 stays the null id
};
ChunkRegistry& Registry()
{
    // Created on first use, so it is ready even for a call made during the static initialization
    // of another source file.
    static ChunkRegistry reg;
    return reg;
}

// Limit of simultaneous read opens of one object: the 257th gets eAtMaxReaders.
constexpr int kMaxReaders = 256;
} // namespace

const AcDbObjectId AcDbObjectId::kNull;
AcGeTol AcGeContext::gTol;
const AcGePoint3d AcGePoint3d::kOrigin;

// ---- handles and ids ---------------------------------------------------------------

AcDbHandle::AcDbHandle(const ACHAR* hex)
{
    // The value is assigned only after the whole text has been accepted, so an empty text, a
    // character that is no hex digit or a 17th digit leaves no partial value behind.
    if (!hex || !*hex)
        return;
    Adesk::UInt64 v = 0;
    size_t n = 0;
    for (const ACHAR* p = hex; *p; ++p, ++n)
    {
        int d;
        if (*p >= L'0' && *p <= L'9')
            d = *p - L'0';
        else if (*p >= L'a' && *p <= L'f')
            d = *p - L'a' + 10;
        else if (*p >= L'A' && *p <= L'F')
            d = *p - L'A' + 10;
        else
            return;
        // Sixteen hex digits fill the 64 bits; one more would push the first out. Leading zeros
        // count as digits too.
        if (n >= 16)
            return;
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31.
        v = (v << 4) | (Adesk::UInt64)d;
    }
    m_value = v;
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t size) const
{
    ACHAR tmp[17];
    // 17 characters hold the longest case, sixteen digits and the terminator. The terminator
    // counts against size as well: "1F" needs a buffer of 3, and a smaller one is left unwritten.
    int n = std::swprintf(tmp, 17, L"%llX", (unsigned long long)m_value);
    if (!buffer || n < 0 || (size_t)n + 1 > size)
        return false;
    std::wmemcpy(buffer, tmp, (size_t)n + 1);
    return true;
}

AcDbStub* AcDbObjectId::stub() const
{
    // The stub is looked up on each call, since the id holds a serial and no pointer. An id whose
    // chunk is gone therefore gives null instead of a dangling stub.
    return m_serial ? AcDbStubTable::BySerial(m_serial) : nullptr;
}

AcDbObjectId AcDbObjectId::fromStub(const AcDbStub* stub)
{
    AcDbObjectId id;
    if (stub)
        id.m_serial = stub->serial;
    return id;
}

bool AcDbObjectId::isValid() const
{
    // An erased object still counts as valid here, because erasing leaves it in its stub.
    AcDbStub* s = stub();
    return s && s->object;
}

bool AcDbObjectId::isErased() const
{
    // Also false for an id without a stub, so false alone does not prove that the object exists.
    AcDbStub* s = stub();
    return s && s->erased;
}

AcDbHandle AcDbObjectId::handle() const
{
    AcDbStub* s = stub();
    return s ? s->handle : AcDbHandle();
}

AcDbDatabase* AcDbObjectId::database() const
{
    AcDbStub* s = stub();
    return s ? s->db : nullptr;
}

AcRxClass* AcDbObjectId::objectClass() const
{
    AcDbStub* s = stub();
    return s && s->object ? s->object->isA() : nullptr;
}

AcDbStub::~AcDbStub()
{
    // The link is cut first because the object's destructor asserts that it no longer belongs to a
    // stub.
    if (object)
        object->m_pStub = nullptr;
    object.reset();
}

// ---- the stub table ------------------------------------------------------------------

AcDbStub* AcDbStubTable::BySerial(Adesk::UInt64 serial)
{
    ChunkRegistry& reg = Registry();
    // A serial is the chunk number times kChunk plus the slot: 2 * kChunk + 5 is slot 5 of chunk
    // 2.
    const Adesk::UInt64 number = serial / kChunk;
    Chunk* chunk = reg.last;
    if (!chunk || reg.lastNumber != number)
    {
        auto it = reg.chunks.find(number);
        if (it == reg.chunks.end())
            return nullptr;
        // The remembered chunk changes only when a lookup succeeds; a miss leaves the last good
        // one in place.
        chunk = reg.last = it->second;
        reg.lastNumber = number;
    }
    const size_t index = (size_t)(serial % kChunk);
    // Slots from used onwards have not been handed out, so a serial that points there gives null.
    return index < chunk->used ? &chunk->slots[index] : nullptr;
}

AcDbStubTable::Chunk* AcDbStubTable::AddChunk()
{
    // default-initialized: the stubs' own initializers set every field, and value-initializing
    // would zero the 5 KB first
    std::unique_ptr<Chunk> chunk(new Chunk);
    ChunkRegistry& reg = Registry();
    chunk->number = reg.nextNumber++;
    // The plain pointer stays good after the move below, since moving the unique_ptr does not move
    // the chunk itself.
    reg.chunks.emplace(chunk->number, chunk.get());
    m_chunks.push_back(std::move(chunk));
    return m_open = m_chunks.back().get();
}

void AcDbStubTable::IndexBeyond(Adesk::UInt64 handle, AcDbStub* stub)
{
    // The array grows to twice what is needed while that stays within a few times the
    // number of stubs: a drawing's handles run from 1 with few gaps.
    if (handle < 4 * (m_count + 256))
        Grow((size_t)std::min<Adesk::UInt64>(2 * handle + 2, 4 * (m_count + 256)));
    // With 100 stubs the limit is 4 * 356 = 1424. Handle 600 grows the array to 1202 entries and
    // handle 1000 to the capped 1424, so both fit; handle 5000 lies beyond the limit and goes to
    // the sparse map, which spares a mostly empty array.
    if (handle < m_dense.size())
        m_dense[handle] = stub;
    else
        m_sparse.emplace(handle, stub);
}

void AcDbStubTable::Grow(size_t dense)
{
    if (dense <= m_dense.size())
        return;
    m_dense.resize(dense, nullptr);
    // Entries that the larger array now covers move over from the map. Each handle then stays in
    // one place, and InHandleOrder lists its stub once.
    for (auto it = m_sparse.begin(); it != m_sparse.end();)
        if (it->first < m_dense.size())
        {
            m_dense[it->first] = it->second;
            it = m_sparse.erase(it);
        }
        else
            ++it;
}

// Sizes the array once before a known number of objects arrives, instead of growing it step by
// step. An empty table expecting 1000 objects gets min(2002, 5024) = 2002 entries.
void AcDbStubTable::Expect(size_t objects)
{
    // handles from 1 with few gaps, as Index expects them
    Grow(std::min(2 * objects + 2, 4 * (m_count + objects + 256)));
}

std::vector<AcDbStub*> AcDbStubTable::InHandleOrder() const
{
    std::vector<AcDbStub*> out;
    out.reserve(m_count);
    // The index in the dense array is the handle, so this part comes out in order without sorting.
    for (AcDbStub* s : m_dense)
        if (s)
            out.push_back(s);
    // Marks where the sparse stubs begin. Their handles lie beyond the dense array, so sorting
    // this tail alone puts the whole list in order.
    const size_t dense = out.size();
    for (const auto& [handle, s] : m_sparse)
        out.push_back(s);
    std::sort(out.begin() + (long)dense, out.end(),
              [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; });
    return out;
}

void AcDbStubTable::Clear()
{
    ChunkRegistry& reg = Registry();
    Win32::SlabBatch batch; // the objects and their texts go back to the slabs
    // Each chunk leaves the table of ids before its objects go, in the order they were made.
    for (auto& chunk : m_chunks)
    {
        reg.chunks.erase(chunk->number);
        // The lookup cache must not keep a pointer to a chunk that is about to be freed.
        if (reg.last == chunk.get())
            reg.last = nullptr;
        // While these destructors run, ids in this chunk no longer resolve, but ids in later
        // chunks still do.
        for (size_t i = 0; i < chunk->used; ++i)
            chunk->slots[i].Adopt(nullptr);
        chunk.reset();
    }
    m_chunks.clear();
    m_open = nullptr;
    m_dense.clear();
    m_sparse.clear();
    m_count = 0;
    m_max = 0;
}

void AcDbStub::Adopt(std::unique_ptr<AcDbObject> obj)
{
    // The old object must lose its link before the assignment below destroys it, or its destructor
    // would assert. Passing null simply empties the stub.
    if (object)
        object->m_pStub = nullptr;
    object = std::move(obj);
    if (object)
        object->m_pStub = this;
}

namespace ArxDb
{
std::wstring FoldName(const std::wstring& name)
{
    std::wstring r = name;
    // Folds the letters a to z and nothing else, so the result does not depend on the locale and
    // an accented letter keeps its case.
    for (auto& c : r)
        if (c >= L'a' && c <= L'z')
            c = (wchar_t)(c - L'a' + L'A');
    return r;
}

bool SameName(const wchar_t* a, const wchar_t* b)
{
    // The same folding as FoldName, done while comparing so that no strings are built. The two
    // must agree on what counts as the same name.
    auto fold = [](wchar_t c) { return c >= L'a' && c <= L'z' ? (wchar_t)(c - L'a' + L'A') : c; };
    for (; *a && *b; ++a, ++b)
        if (fold(*a) != fold(*b))
            return false;
    // The loop ends with the shorter name, so both must be at their terminator here: "wall"
    // matches "WALL", but "Wall" and "Walls" differ.
    return *a == *b;
}

AcDbObject* Peek(AcDbObjectId id)
{
    // Goes past the open protocol: no reader is counted, no mode is checked and erased objects are
    // returned too. There is nothing to close afterwards.
    AcDbStub* s = id.stub();
    return s ? s->object.get() : nullptr;
}

bool IsOnLockedLayer(const AcDbObject* object)
{
    const AcDbEntity* entity = AcDbEntity::cast(object);
    AcDbDatabase* db = entity ? entity->database() : nullptr;
    if (!db)
        return false;
    auto* layers = PeekAs<AcDbLayerTable>(db->layerTableId());
    // layer() returns a new array that belongs to the caller; the array form of unique_ptr
    // releases it with delete[].
    std::unique_ptr<ACHAR[]> name(entity->layer());
    AcDbObjectId layerId;
    // A layer that cannot be found counts as not locked, so it does not keep the entity from being
    // opened.
    if (!layers || layers->getAt(name.get(), layerId) != Acad::eOk)
        return false;
    auto* layer = PeekAs<AcDbLayerTableRecord>(layerId);
    return layer && layer->isLocked();
}

Acad::ErrorStatus CanTake(const AcDbObject& container, const AcDbObject* object)
{
    if (!object || object->isDatabaseResident())
        return Acad::eInvalidInput;
    // Tested before write access because an object outside a database counts as writable and would
    // pass the next test.
    if (!container.database())
        return Acad::eNoDatabase;
    if (!container.isWriteEnabled())
        return Acad::eNotOpenForWrite;
    return Acad::eOk;
}
} // namespace ArxDb

// ---- objects -------------------------------------------------------------------------

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbObject, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbLine, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity)
ACRX_CONS_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbSymbolTable, AcDbObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbBlockTable, AcDbSymbolTable)
ACRX_CONS_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord)
ACRX_CONS_DEFINE_MEMBERS(AcDbLayerTable, AcDbSymbolTable)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabaseReactor, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbDatabase, AcRxObject)

namespace
{
// Classes are found by name when a drawing is read: register them at load.
const bool s_classesRegistered = []
{
    AcDbObject::desc();
    AcDbEntity::desc();
    AcDbLine::desc();
    AcDbProxyEntity::desc();
    AcDbProxyObject::desc();
    AcDbSymbolTableRecord::desc();
    AcDbSymbolTable::desc();
    AcDbBlockTableRecord::desc();
    AcDbBlockTable::desc();
    AcDbLayerTableRecord::desc();
    AcDbLayerTable::desc();
    return true;
}();
} // namespace

AcDbObject::AcDbObject() = default;

AcDbObject::~AcDbObject()
{
    // A resident object belongs to its database: deleting it is the caller's fault.
    assert(!m_pStub && "a database-resident object was deleted; close it instead");
}

AcDbObjectId AcDbObject::objectId() const
{
    return AcDbObjectId::fromStub(m_pStub);
}
AcDbObjectId AcDbObject::ownerId() const
{
    return m_ownerId;
}

Acad::ErrorStatus AcDbObject::setOwnerId(AcDbObjectId owner)
{
    assertWriteEnabled();
    m_ownerId = owner;
    return Acad::eOk;
}

AcDbDatabase* AcDbObject::database() const
{
    // An object reaches its database through its stub, so it has one from the moment a stub adopts
    // it.
    return m_pStub ? m_pStub->db : nullptr;
}

void AcDbObject::getAcDbHandle(AcDbHandle& handle) const
{
    handle = m_pStub ? m_pStub->handle : AcDbHandle();
}

bool AcDbObject::isErased() const
{
    return m_pStub && m_pStub->erased;
}
bool AcDbObject::isReadEnabled() const
{
    // A writer may read as well, and an object outside a database is open to its creator for both.
    return !m_pStub || m_pStub->readers > 0 || m_pStub->writer;
}
bool AcDbObject::isWriteEnabled() const
{
    return !m_pStub || m_pStub->writer;
}

void AcDbObject::assertWriteEnabled() const
{
    // An assert disappears when NDEBUG is defined. Methods that must refuse in every build, such
    // as erase, test the writer flag and return an error.
    assert(isWriteEnabled() && "the object is not open for write");
}
void AcDbObject::assertReadEnabled() const
{
    assert(isReadEnabled() && "the object is not open");
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!m_pStub)
        return Acad::eNotInDatabase;
    if (!m_pStub->writer)
        return Acad::eNotOpenForWrite;
    // Erasing twice, or restoring an object that is not erased, is an error and reaches no
    // reactor.
    if (m_pStub->erased == erasing)
        return erasing ? Acad::eWasErased : Acad::eWasNotErased;
    // Only the flag changes: the object stays in its stub and its id stays in the owner's list,
    // which is what lets erase(false) bring it back.
    m_pStub->erased = erasing;
    m_pStub->db->impl().Modified();
    m_pStub->db->impl().NotifyErased(this, erasing);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close()
{
    if (!m_pStub)
        return Acad::eOk; // not resident: nothing is open
    if (m_pStub->writer)
    {
        // Cleared before the reactors are told, so a reactor may open the object itself. The
        // notice goes out after every write open, whether or not a field was changed.
        m_pStub->writer = false;
        m_pStub->db->impl().Modified();
        m_pStub->db->impl().NotifyModified(this);
        return Acad::eOk;
    }
    if (m_pStub->readers > 0)
    {
        // Each close ends one read open; with three readers, three closes are needed before the
        // object can be opened for write.
        --m_pStub->readers;
        return Acad::eOk;
    }
    return Acad::eNotOpenForRead;
}

Acad::ErrorStatus AcDbObject::upgradeOpen()
{
    if (!m_pStub)
        return Acad::eOk;
    if (m_pStub->writer)
        return Acad::eWasOpenForWrite;
    // Exactly one reader may remain, taken to be the caller. Zero means it was not opened, and two
    // or more mean that somebody else is still reading.
    if (m_pStub->readers != 1)
        return m_pStub->readers == 0 ? Acad::eNotOpenForRead : Acad::eHadMultipleReaders;
    // The same test as in acdbOpenObject, so that opening for read and then upgrading does not get
    // past a locked layer.
    if (ArxDb::IsOnLockedLayer(this))
        return Acad::eOnLockedLayer;
    // The read open turns into the write open, so a single close still ends it.
    m_pStub->readers = 0;
    m_pStub->writer = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen()
{
    if (!m_pStub)
        return Acad::eOk;
    if (!m_pStub->writer)
        return Acad::eNotOpenForWrite;
    m_pStub->writer = false;
    // The caller keeps the object open as its one reader and still owes a close. The end of
    // writing is reported here, as close does it.
    m_pStub->readers = 1;
    m_pStub->db->impl().Modified();
    m_pStub->db->impl().NotifyModified(this);
    return Acad::eOk;
}

void* AcDbObject::operator new(size_t size)
{
    return Win32::SlabTake(size);
}

void AcDbObject::operator delete(void* p, size_t size) noexcept
{
    // The slabs take the size back along with the pointer, hence the sized form of operator
    // delete.
    Win32::SlabGive(p, size);
}

Acad::ErrorStatus AcDbObject::dwgInFields(AcDbDwgFiler* filer)
{
    // fileReader() gives the concrete reader when there is one. Both paths must read the same
    // field, or records would go out of step.
    if (AcDbRecordReader* file = filer->fileReader())
        return file->readHardOwnershipId(&m_xDictionary); // final: no virtual call
    return filer->readHardOwnershipId(&m_xDictionary);
}
Acad::ErrorStatus AcDbObject::dwgOutFields(AcDbDwgFiler* filer) const
{
    return filer->writeHardOwnershipId(m_xDictionary);
}

AcDbEntity::AcDbEntity() = default;

ACHAR* AcDbEntity::layer() const
{
    const CString& name = m_strLayer;
    // The caller owns the copy and releases it with delete[]; the extra character is the
    // terminator, which is copied along.
    auto* copy = new ACHAR[(size_t)name.GetLength() + 1];
    std::wmemcpy(copy, name.GetString(), (size_t)name.GetLength() + 1);
    return copy;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name)
{
    if (!name || !*name)
        return Acad::eInvalidInput;
    // Outside a database there is no layer table to ask, so the name is taken as given;
    // appendAcDbEntity checks it when the entity is added.
    if (AcDbDatabase* db = database())
    {
        AcDbLayerTable* table = ArxDb::PeekAs<AcDbLayerTable>(db->layerTableId());
        if (!table || !table->has(name))
            return Acad::eKeyNotFound;
    }
    assertWriteEnabled();
    m_strLayer = name;
    return Acad::eOk;
}

namespace
{
const ACHAR kByLayer[] = L"ByLayer";
} // namespace

const ACHAR* AcDbEntity::LinetypeName() const
{
    // An empty string stands for ByLayer inside the entity. Callers and the filer get the word
    // itself from here, so the empty form does not get out.
    return m_strLinetype.IsEmpty() ? kByLayer : m_strLinetype.GetString();
}

ACHAR* AcDbEntity::linetype() const
{
    const ACHAR* name = LinetypeName();
    const size_t n = std::wcslen(name);
    auto* copy = new ACHAR[n + 1];
    std::wmemcpy(copy, name, n + 1);
    return copy;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name)
{
    if (!name || !*name)
        return Acad::eInvalidInput;
    // Without a database the linetype cannot be checked yet; appendAcDbEntity does it later.
    if (AcDbDatabase* db = database(); db && !ArxDb::HasLinetype(*db, name))
        return Acad::eKeyNotFound;
    assertWriteEnabled();
    if (std::wcscmp(name, kByLayer) == 0)
        m_strLinetype.Empty();
    else
        m_strLinetype = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color)
{
    // 257 is the highest index accepted; 258 is refused and the old colour stays.
    if (color > 257)
        return Acad::eInvalidInput;
    assertWriteEnabled();
    m_colorIndex = color;
    return Acad::eOk;
}

namespace
{
// One body serves both kinds of filer, so the field order is written down once. With the concrete
// reader the calls are bound at compile time.
template <class Filer>
Acad::ErrorStatus ReadEntityFields(Filer& filer, CString& layer, Adesk::UInt16& colorIndex, CString& linetype)
{
    Adesk::Int16 color = 256;
    filer.readString(layer);
    filer.readInt16(&color);
    if constexpr (std::is_same_v<Filer, AcDbRecordReader>)
    {
        // Both branches turn the word ByLayer into the empty string, the form that LinetypeName
        // expects.
        if (filer.readStringIf("ByLayer"))
            linetype.Empty();
        else
            filer.readString(linetype);
    }
    else if (filer.readString(linetype) == Acad::eOk && linetype == kByLayer)
        linetype.Empty();
    colorIndex = (Adesk::UInt16)color;
    return filer.filerStatus();
}
} // namespace

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbObject::dwgInFields(filer);
    if (AcDbRecordReader* file = filer->fileReader())
        return ReadEntityFields(*file, m_strLayer, m_colorIndex, m_strLinetype);
    return ReadEntityFields(*filer, m_strLayer, m_colorIndex, m_strLinetype);
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_strLayer);
    filer->writeInt16((Adesk::Int16)m_colorIndex);
    // Writes the word ByLayer for an empty linetype, which ReadEntityFields turns back into the
    // empty string.
    filer->writeString(LinetypeName());
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_start = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_end = p;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbEntity::dwgInFields(filer);
    filer->readPoint3d(&m_start);
    filer->readPoint3d(&m_end);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    return filer->filerStatus();
}

// ---- opening -------------------------------------------------------------------------

Acad::ErrorStatus acdbOpenObject(AcDbObject*& object, AcDbObjectId id, AcDb::OpenMode mode, bool openErased)
{
    if (id.isNull())
        return Acad::eNullObjectId;
    // A stub without an object is treated like no stub at all.
    AcDbStub* s = id.stub();
    if (!s || !s->object)
        return Acad::eNotInDatabase;
    if (s->erased && !openErased)
        return Acad::eWasErased;
    // An object has either one writer or up to kMaxReaders readers. The error names the mode that
    // stands in the way: a second writer gets eWasOpenForWrite, a writer after a reader
    // eWasOpenForRead.
    if (mode == AcDb::kForWrite)
    {
        if (s->writer)
            return Acad::eWasOpenForWrite;
        if (s->readers > 0)
            return Acad::eWasOpenForRead;
        // Checked for writing only: entities on a locked layer can still be read.
        if (ArxDb::IsOnLockedLayer(s->object.get()))
            return Acad::eOnLockedLayer;
        s->writer = true;
    }
    else
    {
        if (s->writer)
            return Acad::eWasOpenForWrite;
        if (s->readers >= kMaxReaders)
            return Acad::eAtMaxReaders;
        ++s->readers;
    }
    // Set on success only; after an error the caller's pointer is as it was. Each successful open
    // needs its own close.
    object = s->object.get();
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& entity, AcDbObjectId id, AcDb::OpenMode mode,
                                     bool openErased)
{
    return ArxDb::OpenAs(entity, id, mode, openErased, Acad::eNotAnEntity);
}

Adesk::Int16 acdbSetDbmod(AcDbDatabase* db, Adesk::Int16 newValue)
{
    if (!db)
        return 0;
    // The old value is returned so that a caller can put it back after changes that should not
    // count.
    Adesk::Int16 old = db->impl().dbmod;
    db->impl().dbmod = newValue;
    return old;
}

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const
{
    return ArxHost::State().workingDatabase;
}
void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db)
{
    ArxHost::State().workingDatabase = db;
}

AcDbHostApplicationServices* acdbHostApplicationServices()
{
    static AcDbHostApplicationServices services;
    return &services;
}

// ---- symbol tables -------------------------------------------------------------------

Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const
{
    // Points into the record's own string, so it holds only until the name changes or the record
    // goes. The CString form gives a string of the caller's own.
    name = m_strName.GetString();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::getName(CString& name) const
{
    name = m_strName;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name)
{
    if (!name || !*name)
        return Acad::eInvalidInput;
    // A record that is not in a table yet has no owner to ask; AcDbSymbolTable::add checks its
    // name instead.
    if (AcDbSymbolTable* owner = ArxDb::PeekAs<AcDbSymbolTable>(ownerId()))
    {
        AcDbObjectId other;
        // Passing true makes erased records keep their claim on a name. Leaving out the record
        // itself allows a change of case, such as "walls" to "Walls".
        if (owner->getAt(name, other, true) == Acad::eOk && other != objectId())
            return Acad::eDuplicateKey;
    }
    assertWriteEnabled();
    m_strName = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbObject::dwgInFields(filer);
    filer->readString(m_strName);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_strName);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErased) const
{
    if (!name)
        return Acad::eInvalidInput;
    // A linear search in the order the records were added; the first match wins. id is written
    // only when a record is found.
    for (const AcDbObjectId& r : m_records)
    {
        auto* rec = ArxDb::PeekAs<AcDbSymbolTableRecord>(r);
        if (!rec || (r.isErased() && !getErased))
            continue;
        const ACHAR* recName = nullptr;
        rec->getName(recName);
        if (ArxDb::SameName(recName, name))
        {
            id = r;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

bool AcDbSymbolTable::has(const ACHAR* name) const
{
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const
{
    // Tells whether the id is listed here and its record is not erased; it does not look at names.
    return m_records.contains(id) && !id.isErased();
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* record)
{
    // May be null at this point; CanTake refuses such a table before db is used.
    AcDbDatabase* db = database();
    if (Acad::ErrorStatus es = ArxDb::CanTake(*this, record); es != Acad::eOk)
        return es;
    CString name;
    record->getName(name);
    if (name.IsEmpty())
        return Acad::eInvalidSymbolTableName;
    // Erased records are passed over here, so the name of an erased record can be given to a new
    // one.
    if (has(name))
        return Acad::eDuplicateKey;
    // On success the database owns the record and leaves it open for write, so the caller must
    // close it. A null id means that nothing was taken over and the record is still the caller's.
    id = db->impl().Add(record, objectId());
    if (id.isNull())
        return Acad::eOutOfMemory;
    // The reactors were told inside Add, so during objectAppended the new id is not in this list
    // yet.
    m_records.append(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* record)
{
    AcDbObjectId id;
    return add(id, record);
}

namespace
{
// A container's owned objects, as a count and the ids in order.
Acad::ErrorStatus ReadOwnedIdsFrom(AcDbDwgFiler& filer, AcDbObjectIdArray& ids)
{
    Adesk::UInt32 n = 0;
    filer.readUInt32(&n);
    ids.removeAll();
    // The status is tested before each id, so a count larger than the data stops after the first
    // failed read instead of running to n.
    for (Adesk::UInt32 i = 0; i < n && filer.filerStatus() == Acad::eOk; ++i)
    {
        AcDbObjectId id;
        filer.readHardOwnershipId(&id);
        ids.append(id);
    }
    return filer.filerStatus();
}

Acad::ErrorStatus ReadOwnedIds(AcDbDwgFiler* filer, AcDbObjectIdArray& ids)
{
    // The record reader has its own call for the whole list; it must consume the same count and
    // ids that WriteOwnedIds puts out.
    if (AcDbRecordReader* file = filer->fileReader())
        return file->readOwnedIds(ids);
    return ReadOwnedIdsFrom(*filer, ids);
}

Acad::ErrorStatus WriteOwnedIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids)
{
    filer->writeUInt32((Adesk::UInt32)ids.length());
    for (const AcDbObjectId& id : ids)
        filer->writeHardOwnershipId(id);
    return filer->filerStatus();
}
} // namespace

Acad::ErrorStatus AcDbSymbolTable::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbObject::dwgInFields(filer);
    return ReadOwnedIds(filer, m_records);
}

Acad::ErrorStatus AcDbSymbolTable::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    return WriteOwnedIds(filer, m_records);
}

Acad::ErrorStatus AcDbBlockTable::getAt(const ACHAR* name, AcDbBlockTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

Acad::ErrorStatus AcDbLayerTable::getAt(const ACHAR* name, AcDbLayerTableRecord*& record, AcDb::OpenMode mode,
                                        bool openErased) const
{
    return getRecord(name, record, mode, openErased);
}

void AcDbLayerTableRecord::setColorIndex(Adesk::UInt16 color)
{
    assertWriteEnabled();
    m_color.setColorIndex(color);
}

void AcDbLayerTableRecord::setColor(const AcCmColor& color)
{
    assertWriteEnabled();
    m_color = color;
}

namespace
{
// The layer's colour in a drawing: the index as an int16, as drawings without true colours
// have it; a colour that is no plain index is the marker, then its whole value.
constexpr Adesk::Int16 kWholeColourFollows = -2;
} // namespace

void AcDbLayerTableRecord::setIsOff(bool off)
{
    assertWriteEnabled();
    m_bOff = off;
}

void AcDbLayerTableRecord::setIsLocked(bool locked)
{
    assertWriteEnabled();
    m_bLocked = locked;
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbSymbolTableRecord::dwgInFields(filer);
    // 7 is the preset and also the fallback for an index that the colour class refuses.
    Adesk::Int16 color = 7;
    bool off = false;
    filer->readInt16(&color);
    if (color == kWholeColourFollows)
    {
        Adesk::UInt32 whole = 0;
        filer->readUInt32(&whole);
        m_color.setColor(whole);
    }
    else if (m_color.setColorIndex((Adesk::UInt16)color) != Acad::eOk)
        m_color.setColorIndex(7);
    filer->readBool(&off);
    m_bOff = off;
    filer->readBool(&m_bLocked);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    // A colour with index 3 is written as the one int16 3; any colour outside these three kinds
    // becomes -2 followed by its 32-bit value. The reader tells the two forms apart by the marker
    // alone.
    if (m_color.isByACI() || m_color.isByLayer() || m_color.isByBlock())
        filer->writeInt16((Adesk::Int16)m_color.colorIndex());
    else
    {
        filer->writeInt16(kWholeColourFollows);
        filer->writeUInt32(m_color.color());
    }
    filer->writeBool(m_bOff);
    filer->writeBool(m_bLocked);
    return filer->filerStatus();
}

// ---- model space ---------------------------------------------------------------------

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity)
{
    AcDbDatabase* db = database();
    if (Acad::ErrorStatus es = ArxDb::CanTake(*this, entity); es != Acad::eOk)
        return es;
    // An entity without a layer goes to layer "0", which BuildDefault creates. This happens before
    // the checks, so the name stays even when the append is then refused.
    if (entity->m_strLayer.IsEmpty())
        entity->m_strLayer = _T("0");
    AcDbLayerTable* layers = ArxDb::PeekAs<AcDbLayerTable>(db->layerTableId());
    // Makes up for the checks that setLayer and setLinetype skip while the entity has no database.
    // After a refusal the entity still belongs to the caller.
    if (!layers || !layers->has(entity->m_strLayer) || !ArxDb::HasLinetype(*db, entity->LinetypeName()))
        return Acad::eKeyNotFound;
    id = db->impl().Add(entity, objectId());
    if (id.isNull())
        return Acad::eOutOfMemory;
    // The order of this list is the order in which iterators visit the entities.
    m_entities.append(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity)
{
    AcDbObjectId id;
    return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& iterator, bool atBeginning,
                                                    bool skipDeleted) const
{
    if (!isDatabaseResident())
        return Acad::eNotInDatabase;
    // The iterator keeps the record's id and no pointer to it. The caller deletes the iterator
    // when finished.
    iterator = new AcDbBlockTableRecordIterator(objectId());
    iterator->start(atBeginning, skipDeleted);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbSymbolTableRecord::dwgInFields(filer);
    return ReadOwnedIds(filer, m_entities);
}

Acad::ErrorStatus AcDbBlockTableRecord::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbSymbolTableRecord::dwgOutFields(filer);
    return WriteOwnedIds(filer, m_entities);
}

const AcDbObjectIdArray* AcDbBlockTableRecordIterator::Entities() const
{
    // Fetched anew on every call, so if the record goes away the iterator reads as done instead of
    // using a dead list.
    auto* rec = ArxDb::PeekAs<AcDbBlockTableRecord>(m_record);
    return rec ? &rec->m_entities : nullptr;
}

void AcDbBlockTableRecordIterator::Skip(bool forward)
{
    const AcDbObjectIdArray* ents = Entities();
    if (!ents)
        return;
    // Walks on in the direction of travel until an entity that is not erased or an end of the
    // list. With A, erased B and C, a forward step from A lands on C; stepping back from C lands
    // on A.
    while (m_index >= 0 && m_index < ents->length() && ents->at(m_index).isErased())
        m_index += forward ? 1 : -1;
}

void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted)
{
    const AcDbObjectIdArray* ents = Entities();
    // An empty list gives -1 when starting from the end and 0 from the beginning; done() takes
    // both as finished.
    m_index = atBeginning ? 0 : (ents ? ents->length() - 1 : -1);
    if (skipDeleted)
        Skip(atBeginning);
}

bool AcDbBlockTableRecordIterator::done() const
{
    const AcDbObjectIdArray* ents = Entities();
    return !ents || m_index < 0 || m_index >= ents->length();
}

void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted)
{
    // Once past either end the position no longer moves, in either direction; start is needed to
    // go through the list again.
    if (done())
        return;
    m_index += forward ? 1 : -1;
    if (skipDeleted)
        Skip(forward);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const
{
    if (done())
        return Acad::eInvalidIndex;
    // done() was false, so the list exists and the index lies inside it.
    id = Entities()->at(m_index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& entity, AcDb::OpenMode mode,
                                                          bool openErasedEntity) const
{
    AcDbObjectId id;
    Acad::ErrorStatus es = getEntityId(id);
    if (es != Acad::eOk)
        return es;
    return acdbOpenAcDbEntity(entity, id, mode, openErasedEntity);
}

// ---- the database ----------------------------------------------------------------------

AcDbObjectId AcDbDatabase::Impl::Add(AcDbObject* object, AcDbObjectId owner)
{
    // Handles are never given twice and the last one is never given: past it there is
    // only the null handle.
    if (handseed == ~Adesk::UInt64(0))
        return AcDbObjectId();
    // The second argument asks for a stub to be made when the handle has none; getAcDbObjectId
    // passes false to look without creating.
    AcDbStub* s = StubFor(AcDbHandle(handseed), true);
    s->Adopt(std::unique_ptr<AcDbObject>(object));
    // A new object starts out open for write, so it must be closed before anybody else can open
    // it.
    s->writer = true;
    object->m_ownerId = owner;
    Modified();
    // Comes last so that reactors see the object with its handle, database and owner in place.
    NotifyAppended(object);
    return AcDbObjectId::fromStub(s);
}

void AcDbDatabase::Impl::BuildDefault()
{
    auto* blocks = new AcDbBlockTable;
    blockTable = Add(blocks, AcDbObjectId());
    auto* layers = new AcDbLayerTable;
    layerTable = Add(layers, AcDbObjectId());
    auto* model = new AcDbBlockTableRecord;
    // The name has to be set before add, which refuses a record without one.
    model->setName(ACDB_MODEL_SPACE);
    blocks->add(model);
    auto* layer0 = new AcDbLayerTableRecord;
    layer0->setName(L"0");
    layers->add(layer0);
    // Add left all four open for write, and the two tables had to stay that way while they took
    // their records. From here on they can be opened normally.
    for (auto* obj : std::initializer_list<AcDbObject*>{blocks, layers, model, layer0})
        obj->close();
    // Every Add and close above reported a change; a new drawing should start out unmodified.
    dbmod = 0;
}

void AcDbDatabase::Impl::Clear()
{
    namedObjects.setNull();
    groupsOf.clear();
    groupsIndexed = false;
    // Destroys every object of the database. The ids set to null below would no longer resolve
    // after this.
    stubs.Clear();
    // Handles start again at 1, while serials keep rising in the registry, so old ids are not
    // confused with new ones.
    handseed = 1;
    blockTable.setNull();
    layerTable.setNull();
    for (AcDbObjectId& table : tables)
        table.setNull();
    clayer.setNull();
    celtype.setNull();
    textstyle.setNull();
    dimstyle.setNull();
    insbase = AcGePoint3d();
    extents = AcDbExtents();
    display = ArxDb::ViewFields();
    tilemode = true;
    dbmod = 0;
}

void AcDbDatabase::Impl::NotifyAppended(const AcDbObject* obj) const
{
    EachReactor([&](AcDbDatabaseReactor* r) { r->objectAppended(self, obj); });
}

void AcDbDatabase::Impl::NotifyModified(const AcDbObject* obj) const
{
    EachReactor([&](AcDbDatabaseReactor* r) { r->objectModified(self, obj); });
}

void AcDbDatabase::Impl::NotifyErased(const AcDbObject* obj, bool erased) const
{
    EachReactor([&](AcDbDatabaseReactor* r) { r->objectErased(self, obj, erased); });
}

namespace
{
int g_liveDatabases = 0;
int g_peakLiveDatabases = 0;
} // namespace

namespace ArxHost
{
int LiveDatabases()
{
    return g_liveDatabases;
}
int PeakLiveDatabases()
{
    return g_peakLiveDatabases;
}
void ResetPeakLiveDatabases()
{
    // Lowers the peak to the present count to begin a new measurement: with 2 live and a peak of 5
    // it becomes 2, and two more databases then raise it to 4.
    g_peakLiveDatabases = g_liveDatabases;
}
} // namespace ArxHost

AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool noDocument) : m_pImpl(std::make_unique<Impl>(this))
{
    // The increment happens before the comparison, so the new database counts itself: with 2 live
    // and a peak of 2, both become 3.
    g_peakLiveDatabases = std::max(g_peakLiveDatabases, ++g_liveDatabases);
    m_pImpl->noDocument = noDocument;
    if (buildDefaultDrawing)
        m_pImpl->BuildDefault();
}

AcDbDatabase::~AcDbDatabase()
{
    // Reactors hear goodbye while the objects still exist. They are then dropped from the list
    // without being deleted, since the database does not own them.
    m_pImpl->EachReactor([&](AcDbDatabaseReactor* r) { r->goodbye(this); });
    m_pImpl->reactors.clear();
    --g_liveDatabases;
    auto& services = *acdbHostApplicationServices();
    // Otherwise the host would keep a pointer to a database that is gone.
    if (services.workingDatabase() == this)
        services.setWorkingDatabase(nullptr);
    // Run here by hand so that the objects go while m_pImpl is still set, in case a destructor
    // asks its database for something.
    m_pImpl->Clear();
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& fileName) const
{
    // Points into the database's own string, so it holds only until the name changes or the
    // database goes.
    fileName = m_pImpl->fileName.c_str();
    return Acad::eOk;
}

int AcDbDatabase::lastSavedAsVersion() const
{
    return m_pImpl->version;
}
AcDbObjectId AcDbDatabase::blockTableId() const
{
    return m_pImpl->blockTable;
}
AcDbObjectId AcDbDatabase::layerTableId() const
{
    return m_pImpl->layerTable;
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, m_pImpl->blockTable, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const
{
    return acdbOpenObject(table, m_pImpl->layerTable, mode);
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound,
                                                const AcDbHandle& handle, Adesk::UInt32) const
{
    // Objects cannot be made from a handle alone, so a request to create one is refused before any
    // lookup.
    if (createIfNotFound)
        return Acad::eInvalidInput;
    if (handle.isNull())
        return Acad::eNullHandle;
    AcDbStub* s = m_pImpl->StubFor(handle, false);
    if (!s || !s->object)
        return Acad::eUnknownHandle;
    id = AcDbObjectId::fromStub(s);
    return Acad::eOk;
}

AcDbHandle AcDbDatabase::handseed() const
{
    return AcDbHandle(m_pImpl->handseed);
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object)
{
    if (!object || object->isDatabaseResident())
        return Acad::eInvalidInput;
    // The object gets no owner here; setOwnerId can supply one while it is still open for write.
    // On a null id it remains the caller's.
    id = m_pImpl->Add(object, AcDbObjectId());
    return id.isNull() ? Acad::eOutOfMemory : Acad::eOk;
}

bool AcDbDatabase::tilemode() const
{
    return m_pImpl->tilemode;
}

Acad::ErrorStatus AcDbDatabase::setTilemode(bool modelSpace)
{
    // Setting the value it already has does not mark the drawing as modified.
    if (m_pImpl->tilemode != modelSpace)
        m_pImpl->Modified();
    m_pImpl->tilemode = modelSpace;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::addReactor(AcDbDatabaseReactor* reactor) const
{
    if (!reactor)
        return Acad::eNullObjectPointer;
    auto& r = m_pImpl->reactors;
    // A reactor is listed once at most, so it hears each event once and a single removeReactor
    // takes it off.
    if (std::find(r.begin(), r.end(), reactor) != r.end())
        return Acad::eDuplicateKey;
    r.push_back(reactor);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::removeReactor(AcDbDatabaseReactor* reactor) const
{
    auto& r = m_pImpl->reactors;
    auto it = std::find(r.begin(), r.end(), reactor);
    if (it == r.end())
        return Acad::eKeyNotFound;
    r.erase(it);
    return Acad::eOk;
}

int AcDbDatabase::approxNumObjects() const
{
    int n = 0;
    // Erased objects are counted too, because they remain in their stubs; stubs without an object
    // are not.
    m_pImpl->stubs.ForEach([&](const AcDbStub& s) { n += s.object ? 1 : 0; });
    return n;
}

int AcDbDatabase::numProxies() const
{
    int n = 0;
    m_pImpl->stubs.ForEach(
        [&](const AcDbStub& s)
        {
            // Entities and plain objects have separate proxy classes with no common proxy base, so
            // both casts are needed.
            if (s.object && (AcDbProxyEntity::cast(s.object.get()) || AcDbProxyObject::cast(s.object.get())))
                ++n;
        });
    return n;
}
