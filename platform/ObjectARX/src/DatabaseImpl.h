#pragma once
// The inside of drawing databases: the stub behind each object id and the database's
// own state. Ids are serial numbers looked up in a process-wide table, so that an id
// outliving its database names nothing instead of dangling.
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcDbSymbolTables.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct AcDbStub
{
    AcDbDatabase* db = nullptr;
    AcDbHandle handle;
    Adesk::UInt64 serial = 0;
    std::unique_ptr<AcDbObject> object; // null: a handle referenced but not (yet) read
    bool erased = false;
    int readers = 0;
    bool writer = false;

    AcDbStub() = default;
    ~AcDbStub();
    AcDbStub(const AcDbStub&) = delete;
    AcDbStub& operator=(const AcDbStub&) = delete;
    void Adopt(std::unique_ptr<AcDbObject> obj);
};

// The stubs of one database, by handle. They are made in chunks whose serials follow one
// another, so that the process-wide table of ids holds one entry per chunk, and live until
// the table is cleared. Handles up to a few times the number of stubs are found in a plain
// array; others (a file may name any) in a hash map.
class AcDbStubTable
{
public:
    AcDbStubTable() = default;
    ~AcDbStubTable() { Clear(); }
    AcDbStubTable(const AcDbStubTable&) = delete;
    AcDbStubTable& operator=(const AcDbStubTable&) = delete;

    AcDbStub* Find(Adesk::UInt64 handle) const
    {
        if (handle < m_dense.size())
            return m_dense[handle];
        if (m_sparse.empty())
            return nullptr;
        auto it = m_sparse.find(handle);
        return it == m_sparse.end() ? nullptr : it->second;
    }
    // A new empty stub of the database for a handle it does not have yet.
    AcDbStub* Make(AcDbDatabase* db, Adesk::UInt64 handle)
    {
        Chunk* chunk = m_open && m_open->used < kChunk ? m_open : AddChunk();
        AcDbStub* s = &chunk->slots[chunk->used];
        s->db = db;
        s->handle = AcDbHandle(handle);
        s->serial = chunk->number * kChunk + chunk->used;
        ++chunk->used;
        if (handle < m_dense.size())
            m_dense[handle] = s;
        else
            IndexBeyond(handle, s);
        ++m_count;
        m_max = std::max(m_max, handle);
        return s;
    }
    // Room by handle for a drawing of so many objects, made at once rather than as they come.
    void Expect(size_t objects);
    size_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    Adesk::UInt64 MaxHandle() const { return m_max; }
    // Every stub, in the order of their handles.
    std::vector<AcDbStub*> InHandleOrder() const;
    // Calls f for every stub, in no particular order.
    template <class F> void ForEach(F f) const
    {
        for (const auto& chunk : m_chunks)
            for (size_t i = 0; i < chunk->used; ++i)
                f(chunk->slots[i]);
    }
    void Clear();

    static constexpr size_t kChunk = 128;
    struct Chunk
    {
        Adesk::UInt64 number = 0; // serials number * kChunk + index
        size_t used = 0;
        AcDbStub slots[kChunk];
    };
    // The stub of an id's serial, through the process-wide table of chunks.
    static AcDbStub* BySerial(Adesk::UInt64 serial);

private:
    Chunk* AddChunk();
    // Indexes a stub whose handle is past the dense array: grown when that stays small.
    void IndexBeyond(Adesk::UInt64 handle, AcDbStub* stub);
    void Grow(size_t dense);

    std::vector<std::unique_ptr<Chunk>> m_chunks;
    Chunk* m_open = nullptr;                               // the last of m_chunks, where new stubs go
    std::vector<AcDbStub*> m_dense;                        // by handle, below its size
    std::unordered_map<Adesk::UInt64, AcDbStub*> m_sparse; // the handles beyond it
    size_t m_count = 0;
    Adesk::UInt64 m_max = 0;
};

struct AcDbDatabase::Impl
{
    explicit Impl(AcDbDatabase* db) : self(db) {}
    AcDbDatabase* self;
    AcDbStubTable stubs;
    Adesk::UInt64 handseed = 1;
    AcDbObjectId blockTable;
    AcDbObjectId layerTable;
    // The symbol tables made when first asked for (SymbolTables.cpp), by TableKind.
    enum TableKind
    {
        kLinetypeTable,
        kTextStyleTable,
        kDimStyleTable,
        kViewportTable,
        kViewTable,
        kTableKinds
    };
    AcDbObjectId tables[kTableKinds];
    // The current records; null ones mean the standard record of their table.
    AcDbObjectId clayer, celtype, textstyle, dimstyle;
    AcGePoint3d insbase;
    AcDbExtents extents; // EXTMIN and EXTMAX as updateExt left them
    // What the editor shows of the drawing: its active viewport as displayed, which the
    // "*Active" record is copied from and to (acedVports2VportTableRecords and back).
    ArxDb::ViewFields display;
    std::wstring fileName;
    int version = AcDb::kDHL_CURRENT;
    bool noDocument = false;
    bool tilemode = true;
    Adesk::Int16 dbmod = 0;
    mutable std::vector<AcDbDatabaseReactor*> reactors;
    // The named-object dictionary: the one dictionary no object owns, made when first
    // asked for and found again after a read.
    AcDbObjectId namedObjects;
    // The groups that hold each entity (by the entity's id serial), built when first
    // asked for after a change of some group's entries.
    std::unordered_map<Adesk::UInt64, std::vector<AcDbObjectId>> groupsOf;
    bool groupsIndexed = false;

    // The stub of a handle; made (empty) when create is set and there is none.
    AcDbStub* StubFor(AcDbHandle handle, bool create)
    {
        const auto value = (Adesk::UInt64)handle;
        if (AcDbStub* s = stubs.Find(value))
            return s;
        if (!create || handle.isNull())
            return nullptr;
        AcDbStub* p = stubs.Make(self, value);
        // The next handle follows every handle known; after the last one none is left.
        if (value >= handseed)
            handseed = value == ~Adesk::UInt64(0) ? value : value + 1;
        return p;
    }
    // A resident object with the next handle, open for write; the null id (and the object
    // not taken) when no handle is left.
    AcDbObjectId Add(AcDbObject* object, AcDbObjectId owner);
    void BuildDefault();
    // The table of the kind, made with its standard records when the database has none
    // yet; null for a database that holds no drawing.
    AcDbObjectId Table(TableKind kind);
    void Clear();
    void Modified() { dbmod |= 1; }

    // Calls f for each reactor, over a copy of the list, so that a reactor may remove itself.
    template <class F> void EachReactor(F f) const
    {
        for (auto* r : std::vector<AcDbDatabaseReactor*>(reactors))
            f(r);
    }
    void NotifyAppended(const AcDbObject* obj) const;
    void NotifyModified(const AcDbObject* obj) const;
    void NotifyErased(const AcDbObject* obj, bool erased) const;
};

namespace ArxDb
{
// Structure the database makes for itself: it leaves the modified flag as it was.
class CKeepDbmod
{
public:
    explicit CKeepDbmod(AcDbDatabase::Impl& impl) : m_impl(impl), m_dbmod(impl.dbmod) {}
    ~CKeepDbmod() { m_impl.dbmod = m_dbmod; }
    CKeepDbmod(const CKeepDbmod&) = delete;
    CKeepDbmod& operator=(const CKeepDbmod&) = delete;

private:
    AcDbDatabase::Impl& m_impl;
    Adesk::Int16 m_dbmod;
};

// Upper-case of ASCII letters, as symbol names are compared.
std::wstring FoldName(const std::wstring& name);
// The two names are equal with ASCII letters upper-cased.
bool SameName(const wchar_t* a, const wchar_t* b);
// The object behind an id without opening it (nullptr when there is none).
AcDbObject* Peek(AcDbObjectId id);
template <class T> T* PeekAs(AcDbObjectId id)
{
    return T::cast(Peek(id));
}
// An entity of a database whose layer is locked.
bool IsOnLockedLayer(const AcDbObject* object);
// Whether a container can take a new object: eInvalidInput for none or one already in a
// database, eNoDatabase for a container outside one, eNotOpenForWrite unless it is open for write.
Acad::ErrorStatus CanTake(const AcDbObject& container, const AcDbObject* object);
// The database has a linetype of the name; "ByLayer" and "ByBlock" it always has.
bool HasLinetype(AcDbDatabase& db, const ACHAR* name);
} // namespace ArxDb
