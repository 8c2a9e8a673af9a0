// Copies between drawings: the id mapping, the deep clone into another database and
// wblock. A clone runs in two passes, as the host's does: the first makes an empty object
// in the destination for everything that must come along and records each pair; the
// second reads every clone's fields with each id translated through the mapping (an id
// of something left behind reads as null).
#include "CopyFiler.h"
#include "DatabaseImpl.h"
#include "HostState.h"
#include "ObjectARX/AcDbIdMapping.h"
#include "ObjectARX/AcDbSymbolTables.h"

#include <memory>

ACRX_CONS_DEFINE_MEMBERS(AcDbIdMapping, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcDbIdMappingIter, AcRxObject)

// ---- the mapping ---------------------------------------------------------------------------

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair)
{
    if (m_index.count(pair.key()))
        return Acad::eDuplicateKey;
    m_index.emplace(pair.key(), m_pairs.size());
    m_pairs.push_back(pair);
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const
{
    auto it = m_index.find(pair.key());
    if (it == m_index.end())
        return false;
    pair = m_pairs[it->second];
    return true;
}

bool AcDbIdMapping::change(const AcDbIdPair& pair)
{
    auto it = m_index.find(pair.key());
    if (it == m_index.end())
        return false;
    m_pairs[it->second] = pair;
    return true;
}

bool AcDbIdMapping::del(const AcDbObjectId& key)
{
    auto it = m_index.find(key);
    if (it == m_index.end())
        return false;
    m_pairs.erase(m_pairs.begin() + (std::ptrdiff_t)it->second);
    m_index.clear();
    for (size_t i = 0; i < m_pairs.size(); ++i)
        m_index.emplace(m_pairs[i].key(), i);
    return true;
}

Acad::ErrorStatus AcDbIdMapping::destDb(AcDbDatabase*& db) const
{
    db = m_pDest;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::setDestDb(AcDbDatabase* db)
{
    m_pDest = db;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMapping::origDb(AcDbDatabase*& db) const
{
    db = m_pOrig;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbIdMappingIter::iterateOn(const AcDbIdMapping& mapping)
{
    m_pMapping = &mapping;
    m_index = 0;
    return Acad::eOk;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair)
{
    if (done())
        return false;
    pair = m_pMapping->m_pairs[m_index];
    return true;
}

bool AcDbIdMappingIter::next()
{
    if (done())
        return false;
    ++m_index;
    return !done();
}

bool AcDbIdMappingIter::done()
{
    return m_index >= m_pMapping->m_pairs.size();
}

// ---- the deep clone --------------------------------------------------------------------------

class AcDbDeepCloner
{
public:
    AcDbDeepCloner(AcDbDatabase& from, AcDbDatabase& to, AcDbIdMapping& mapping)
        : m_from(from), m_to(to), m_mapping(mapping)
    {
    }

    // Clones the entities into the block of the destination, in their order.
    void CloneInto(const AcDbObjectIdArray& ids, AcDbBlockTableRecord& block)
    {
        AcDbObjectIdArray clones;
        for (const AcDbObjectId& id : ids)
        {
            AcDbObjectId clone = Clone(id, block.objectId(), true);
            if (!clone.isNull() && !block.m_entities.contains(clone))
                clones.append(clone);
        }
        Translate();
        block.m_entities.append(clones);
    }

private:
    struct Pending
    {
        AcDbObject* clone;
        std::unique_ptr<ArxDb::CopyFiler> fields;
    };

    AcDbObjectId Mapped(AcDbObjectId id) const
    {
        AcDbIdPair pair(id, AcDbObjectId(), false);
        return m_mapping.compute(pair) ? pair.value() : AcDbObjectId();
    }

    // The clone of an object, made with everything it owns hard and points to hard; a
    // symbol-table record that is not asked for itself is taken by name.
    AcDbObjectId Clone(AcDbObjectId id, AcDbObjectId owner, bool primary)
    {
        if (AcDbObjectId done = Mapped(id); !done.isNull())
            return done;
        AcDbObject* source = ArxDb::Peek(id);
        if (!source || id.database() != &m_from || id.isErased())
            return AcDbObjectId();
        if (!primary && AcDbSymbolTableRecord::cast(source))
            return Record(id);
        return MakeClone(id, *source, owner, primary);
    }

    AcDbObjectId MakeClone(AcDbObjectId id, const AcDbObject& source, AcDbObjectId owner, bool primary)
    {
        AcDbObject* clone = EmptyCopy(source);
        if (!clone)
            return AcDbObjectId();
        auto fields = std::make_unique<ArxDb::CopyFiler>(&m_from);
        source.dwgOutFields(fields.get());
        const AcDbObjectId cloneId = m_to.impl().Add(clone, owner);
        m_mapping.assign(AcDbIdPair(id, cloneId, true, primary));
        std::vector<ArxDb::CopyFiler::IdRef> refs = fields->Ids();
        m_pending.push_back({clone, std::move(fields)});

        if (auto* entity = AcDbEntity::cast(&source))
            TakeNamedRecords(*entity);
        for (const auto& ref : refs)
        {
            if (ref.kind == ArxDb::CopyFiler::HardOwnership)
                Clone(ref.id, cloneId, false);
            else if (ref.kind == ArxDb::CopyFiler::HardPointer)
                Clone(ref.id, Mapped(ArxDb::Peek(ref.id) ? ArxDb::Peek(ref.id)->ownerId() : AcDbObjectId()),
                      false);
        }
        return cloneId;
    }

    // A new object of the source's class; a proxy keeps the class it stands for and the
    // fields only that class can read.
    static AcDbObject* EmptyCopy(const AcDbObject& source)
    {
        if (auto* proxy = AcDbProxyEntity::cast(&source))
            return CopyProxy<AcDbProxyEntity>(*proxy);
        if (auto* proxy = AcDbProxyObject::cast(&source))
            return CopyProxy<AcDbProxyObject>(*proxy);
        std::unique_ptr<AcRxObject> made(source.isA()->create());
        AcDbObject* object = AcDbObject::cast(made.get());
        if (object)
            made.release();
        return object;
    }
    template <class Proxy> static AcDbObject* CopyProxy(const Proxy& source)
    {
        auto* copy = new Proxy;
        copy->m_strClassName = source.m_strClassName;
        copy->m_data = source.m_data;
        return copy;
    }

    // An entity names its layer and linetype: the destination must have them.
    void TakeNamedRecords(const AcDbEntity& entity)
    {
        std::unique_ptr<ACHAR[]> layer(entity.layer()), linetype(entity.linetype());
        AcDbObjectId id;
        if (auto* layers = ArxDb::PeekAs<AcDbSymbolTable>(m_from.impl().layerTable);
            layers && layers->getAt(layer.get(), id) == Acad::eOk)
            Record(id);
        if (auto* linetypes =
                ArxDb::PeekAs<AcDbSymbolTable>(m_from.impl().Table(AcDbDatabase::Impl::kLinetypeTable));
            linetypes && linetypes->getAt(linetype.get(), id) == Acad::eOk)
            Record(id);
    }

    // The destination's table of the kind that holds the record.
    AcDbSymbolTable* DestinationTable(const AcDbSymbolTableRecord& record)
    {
        using Impl = AcDbDatabase::Impl;
        AcDbObject* table = ArxDb::Peek(record.ownerId());
        Impl& to = m_to.impl();
        AcDbObjectId id = AcDbBlockTable::cast(table)       ? to.blockTable
                          : AcDbLayerTable::cast(table)     ? to.layerTable
                          : AcDbLinetypeTable::cast(table)  ? to.Table(Impl::kLinetypeTable)
                          : AcDbTextStyleTable::cast(table) ? to.Table(Impl::kTextStyleTable)
                          : AcDbDimStyleTable::cast(table)  ? to.Table(Impl::kDimStyleTable)
                                                            : AcDbObjectId();
        return ArxDb::PeekAs<AcDbSymbolTable>(id);
    }

    // A record the destination has by name is used as it is; any other is cloned into
    // the destination's table.
    AcDbObjectId Record(AcDbObjectId id)
    {
        if (AcDbObjectId done = Mapped(id); !done.isNull())
            return done;
        auto* record = ArxDb::PeekAs<AcDbSymbolTableRecord>(id);
        AcDbSymbolTable* table = record ? DestinationTable(*record) : nullptr;
        if (!table)
            return AcDbObjectId();
        CString name;
        record->getName(name);
        AcDbObjectId found;
        if (table->getAt(name, found) == Acad::eOk)
        {
            m_mapping.assign(AcDbIdPair(id, found, false));
            return found;
        }
        AcDbObjectId clone = MakeClone(id, *record, table->objectId(), false);
        if (!clone.isNull())
            table->m_records.append(clone);
        return clone;
    }

    void Translate()
    {
        auto translate = [this](const ArxDb::CopyFiler::IdRef& ref) { return Mapped(ref.id); };
        for (Pending& p : m_pending)
        {
            p.fields->StartReading(&m_to, translate);
            p.clone->dwgInFields(p.fields.get());
            p.clone->close();
        }
        m_pending.clear();
    }

    AcDbDatabase& m_from;
    AcDbDatabase& m_to;
    AcDbIdMapping& m_mapping;
    std::vector<Pending> m_pending;
};

Acad::ErrorStatus AcDbDatabase::wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                                   AcDbIdMapping& mapping, AcDb::DuplicateRecordCloning drc,
                                                   bool)
{
    AcDbStub* ownerStub = owner.stub();
    auto* block = ArxDb::PeekAs<AcDbBlockTableRecord>(owner);
    AcDbDatabase* dest = owner.database();
    if (!block || owner.isErased() || dest == this || drc != AcDb::kDrcIgnore ||
        (mapping.m_pDest && mapping.m_pDest != dest) || (mapping.m_pOrig && mapping.m_pOrig != this))
        return Acad::eInvalidInput;
    for (const AcDbObjectId& id : ids)
    {
        AcRxClass* cls = id.objectClass();
        if (id.database() != this || id.isErased() || !cls || !cls->isDerivedFrom(AcDbEntity::desc()))
            return Acad::eInvalidInput;
    }
    if (ownerStub->writer)
        return Acad::eWasOpenForWrite;
    if (ownerStub->readers > 0)
        return Acad::eWasOpenForRead;
    mapping.m_pOrig = this;
    mapping.m_pDest = dest;
    mapping.m_context = AcDb::kDcWblkObjects;
    mapping.m_drc = drc;
    AcDbDeepCloner(*this, *dest, mapping).CloneInto(ids, *block);
    dest->impl().Modified();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::wblock(AcDbDatabase*& output, const AcDbObjectIdArray& ids,
                                       const AcGePoint3d& basePoint)
{
    auto& host = ArxHost::State();
    if (host.failWblock)
    {
        Acad::ErrorStatus es = *host.failWblock;
        host.failWblock.reset();
        return es;
    }
    AcDbObjectId block;
    for (const AcDbObjectId& id : ids)
    {
        AcDbObject* entity = ArxDb::Peek(id);
        if (!entity || (!block.isNull() && entity->ownerId() != block))
            return Acad::eInvalidInput;
        block = entity->ownerId();
    }
    auto db = std::make_unique<AcDbDatabase>(true, true);
    AcDbObjectId model;
    if (auto* blocks = ArxDb::PeekAs<AcDbBlockTable>(db->blockTableId()))
        blocks->getAt(ACDB_MODEL_SPACE, model);
    AcDbIdMapping mapping;
    if (Acad::ErrorStatus es = wblockCloneObjects(ids, model, mapping, AcDb::kDrcIgnore); es != Acad::eOk)
        return es;
    db->impl().insbase = basePoint;
    output = db.release();
    return Acad::eOk;
}

AcGePoint3d AcDbDatabase::insbase() const
{
    return impl().insbase;
}

Acad::ErrorStatus AcDbDatabase::setInsbase(const AcGePoint3d& base)
{
    impl().insbase = base;
    impl().Modified();
    return Acad::eOk;
}

namespace
{
AcDbObjectId ModelSpaceOf(const AcDbDatabase& db)
{
    AcDbObjectId model;
    if (auto* blocks = ArxDb::PeekAs<AcDbBlockTable>(db.blockTableId()))
        blocks->getAt(ACDB_MODEL_SPACE, model);
    return model;
}
} // namespace

Acad::ErrorStatus AcDbDatabase::insert(const AcGeMatrix3d& xform, AcDbDatabase* source, bool)
{
    auto& host = ArxHost::State();
    if (host.failInsert)
    {
        Acad::ErrorStatus es = *host.failInsert;
        host.failInsert.reset();
        return es;
    }
    if (!source || source == this)
        return Acad::eInvalidInput;
    if (!xform.isEqualTo(AcGeMatrix3d::kIdentity))
        return Acad::eNotImplementedYet;
    const AcDbObjectId from = ModelSpaceOf(*source), to = ModelSpaceOf(*this);
    auto* model = ArxDb::PeekAs<AcDbBlockTableRecord>(from);
    if (!model || to.isNull())
        return Acad::eInvalidInput;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (Acad::ErrorStatus es = model->newIterator(raw); es != Acad::eOk)
        return es;
    std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
    AcDbObjectIdArray ids;
    for (; !it->done(); it->step())
    {
        AcDbObjectId id;
        if (it->getEntityId(id) == Acad::eOk)
            ids.append(id);
    }
    if (ids.isEmpty())
        return Acad::eOk;
    AcDbIdMapping mapping;
    return source->wblockCloneObjects(ids, to, mapping, AcDb::kDrcIgnore);
}
