#pragma once
// The inside of drawing databases: the stub behind each object id and the database's
// own state. Ids are serial numbers looked up in a process-wide table, so that an id
// outliving its database names nothing instead of dangling.
#include "ObjectARX/AcDb.h"

#include <map>
#include <memory>
#include <string>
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

    AcDbStub();
    ~AcDbStub();
    AcDbStub(const AcDbStub&) = delete;
    AcDbStub& operator=(const AcDbStub&) = delete;
    void Adopt(std::unique_ptr<AcDbObject> obj);
};

struct AcDbDatabase::Impl
{
    explicit Impl(AcDbDatabase* db) : self(db) {}
    AcDbDatabase* self;
    std::map<Adesk::UInt64, std::unique_ptr<AcDbStub>> stubs; // by handle
    Adesk::UInt64 handseed = 1;
    AcDbObjectId blockTable;
    AcDbObjectId layerTable;
    std::wstring fileName;
    int version = AcDb::kDHL_CURRENT;
    bool noDocument = false;
    bool tilemode = true;
    Adesk::Int16 dbmod = 0;
    mutable std::vector<AcDbDatabaseReactor*> reactors;

    // The stub of a handle; made (empty) when create is set and there is none.
    AcDbStub* StubFor(AcDbHandle handle, bool create);
    // A resident object with the next handle, open for write; the null id (and the object
    // not taken) when no handle is left.
    AcDbObjectId Add(AcDbObject* object, AcDbObjectId owner);
    void BuildDefault();
    void Clear();
    void Modified() { dbmod |= 1; }

    void NotifyAppended(const AcDbObject* obj) const;
    void NotifyModified(const AcDbObject* obj) const;
    void NotifyErased(const AcDbObject* obj, bool erased) const;
};

namespace ArxDb
{
// Upper-case of ASCII letters, as symbol names are compared.
std::wstring FoldName(const std::wstring& name);
// The object behind an id without opening it (nullptr when there is none).
AcDbObject* Peek(AcDbObjectId id);
template <class T> T* PeekAs(AcDbObjectId id)
{
    return T::cast(Peek(id));
}
} // namespace ArxDb
