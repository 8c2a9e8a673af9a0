// Dictionaries, groups, and the database's named-object and group dictionaries.
#include "DatabaseImpl.h"
#include "ObjectARX/AcDbGroup.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbDictionary, AcDbObject)
ACRX_CONS_DEFINE_MEMBERS(AcDbGroup, AcDbObject)

namespace
{
const bool s_classesRegistered = []
{
    AcDbDictionary::desc();
    AcDbGroup::desc();
    return true;
}();

const ACHAR* const kGroupDictionaryName = L"ACAD_GROUP";

using ArxDb::CKeepDbmod;

AcDbObjectId NamedObjectsId(AcDbDatabase::Impl& impl)
{
    if (impl.namedObjects.isValid())
        return impl.namedObjects;
    for (AcDbStub* stub : impl.stubs.InHandleOrder())
    {
        AcDbObject* obj = stub->object.get();
        if (obj && AcDbDictionary::cast(obj) && obj->ownerId().isNull())
            return impl.namedObjects = AcDbObjectId::fromStub(stub);
    }
    CKeepDbmod keep(impl);
    auto* dictionary = new AcDbDictionary;
    impl.namedObjects = impl.Add(dictionary, AcDbObjectId());
    dictionary->close();
    return impl.namedObjects;
}

AcDbObjectId GroupDictionaryId(AcDbDatabase::Impl& impl, Acad::ErrorStatus& es)
{
    AcDbDictionary* named = nullptr;
    es = acdbOpenObject(named, NamedObjectsId(impl), AcDb::kForRead);
    if (es != Acad::eOk)
        return AcDbObjectId();
    AcDbObjectId id;
    if (named->getAt(kGroupDictionaryName, id) == Acad::eOk)
    {
        named->close();
        return id;
    }
    CKeepDbmod keep(impl);
    es = named->upgradeOpen();
    if (es == Acad::eOk)
    {
        auto* groups = new AcDbDictionary;
        es = named->setAt(kGroupDictionaryName, groups, id);
        if (es == Acad::eOk)
            groups->close();
        else
            delete groups;
    }
    named->close();
    return es == Acad::eOk ? id : AcDbObjectId();
}
} // namespace

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dictionary,
                                                          AcDb::OpenMode mode) const
{
    return acdbOpenObject(dictionary, NamedObjectsId(impl()), mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode) const
{
    Acad::ErrorStatus es = Acad::eOk;
    AcDbObjectId id = GroupDictionaryId(impl(), es);
    return es != Acad::eOk ? es : acdbOpenObject(dictionary, id, mode);
}

// ---- dictionaries ----------------------------------------------------------------------

int AcDbDictionary::Find(const ACHAR* name) const
{
    if (!name)
        return -1;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (ArxDb::SameName(m_entries[i].first.GetString(), name))
            return (int)i;
    return -1;
}

Acad::ErrorStatus AcDbDictionary::getAt(const ACHAR* name, AcDbObjectId& id) const
{
    int i = Find(name);
    if (i < 0 || m_entries[(size_t)i].second.isErased() || !m_entries[(size_t)i].second.isValid())
        return Acad::eKeyNotFound;
    id = m_entries[(size_t)i].second;
    return Acad::eOk;
}

bool AcDbDictionary::has(const ACHAR* name) const
{
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::setAt(const ACHAR* name, AcDbObject* object, AcDbObjectId& id)
{
    if (!name || !*name)
        return Acad::eInvalidKey;
    if (Acad::ErrorStatus es = ArxDb::CanTake(*this, object))
        return es;
    int i = Find(name);
    if (i >= 0)
    {
        AcDbObject* old = nullptr;
        if (acdbOpenObject(old, m_entries[(size_t)i].second, AcDb::kForWrite) == Acad::eOk)
        {
            old->erase();
            old->close();
        }
        m_entries.erase(m_entries.begin() + i);
    }
    id = database()->impl().Add(object, objectId());
    m_entries.emplace_back(CString(name), id);
    return Acad::eOk;
}

int AcDbDictionary::numEntries() const
{
    int n = 0;
    for (const auto& entry : m_entries)
        if (entry.second.isValid() && !entry.second.isErased())
            ++n;
    return n;
}

std::vector<std::pair<CString, AcDbObjectId>> AcDbDictionary::entries() const
{
    std::vector<std::pair<CString, AcDbObjectId>> out;
    for (const auto& entry : m_entries)
        if (entry.second.isValid() && !entry.second.isErased())
            out.push_back(entry);
    return out;
}

void AcDbDictionary::setTreatElementsAsHard(bool doIt)
{
    assertWriteEnabled();
    m_bTreatElementsAsHard = doIt;
}

Acad::ErrorStatus AcDbDictionary::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbObject::dwgInFields(filer);
    filer->readBool(&m_bTreatElementsAsHard);
    Adesk::UInt32 n = 0;
    filer->readUInt32(&n);
    m_entries.clear();
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    {
        CString name;
        AcDbObjectId id;
        filer->readString(name);
        if (m_bTreatElementsAsHard)
            filer->readHardOwnershipId(&id);
        else
            filer->readSoftOwnershipId(&id);
        // An entry a copy left behind reads as no object.
        if (!id.isNull())
            m_entries.emplace_back(name, id);
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeBool(m_bTreatElementsAsHard);
    filer->writeUInt32((Adesk::UInt32)m_entries.size());
    for (const auto& [name, id] : m_entries)
    {
        filer->writeString(name);
        if (m_bTreatElementsAsHard)
            filer->writeHardOwnershipId(id);
        else
            filer->writeSoftOwnershipId(id);
    }
    return filer->filerStatus();
}

// ---- extension dictionaries ------------------------------------------------------------

Acad::ErrorStatus AcDbObject::createExtensionDictionary()
{
    if (!m_pStub)
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (m_xDictionary.isValid() && !m_xDictionary.isErased())
        return Acad::eAlreadyInDb;
    auto* dictionary = new AcDbDictionary;
    m_xDictionary = m_pStub->db->impl().Add(dictionary, objectId());
    dictionary->close();
    return Acad::eOk;
}

// ---- groups ----------------------------------------------------------------------------

AcDbGroup::AcDbGroup(const ACHAR* description, bool selectable)
    : m_strDescription(description ? description : L""), m_bSelectable(selectable)
{
}

CString AcDbGroup::name() const
{
    if (auto* owner = ArxDb::PeekAs<AcDbDictionary>(ownerId()))
        for (const auto& [name, id] : owner->entries())
            if (id == objectId())
                return name;
    return CString();
}

void AcDbGroup::ForgetIndex() const
{
    if (AcDbDatabase* db = database())
        db->impl().groupsIndexed = false;
}

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id)
{
    if (!isDatabaseResident())
        return Acad::eNotInDatabase;
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    AcRxClass* cls = id.objectClass();
    if (!cls || !cls->isDerivedFrom(AcDbEntity::desc()) || id.database() != database())
        return Acad::eInvalidInput;
    if (m_entities.contains(id))
        return Acad::eDuplicateKey;
    m_entities.append(id);
    ForgetIndex();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id)
{
    if (!isWriteEnabled())
        return Acad::eNotOpenForWrite;
    if (!m_entities.remove(id))
        return Acad::eKeyNotFound;
    ForgetIndex();
    return Acad::eOk;
}

bool AcDbGroup::has(const AcDbEntity* entity) const
{
    return entity && !entity->isErased() && m_entities.contains(entity->objectId());
}

int AcDbGroup::numEntities() const
{
    AcDbObjectIdArray ids;
    return allEntityIds(ids);
}

int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const
{
    ids.removeAll();
    for (const AcDbObjectId& id : m_entities)
        if (id.isValid() && !id.isErased())
            ids.append(id);
    return ids.length();
}

Acad::ErrorStatus AcDbGroup::dwgInFields(AcDbDwgFiler* filer)
{
    AcDbObject::dwgInFields(filer);
    filer->readString(m_strDescription);
    filer->readBool(&m_bSelectable);
    Adesk::UInt32 n = 0;
    filer->readUInt32(&n);
    m_entities.removeAll();
    for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i)
    {
        AcDbObjectId id;
        filer->readSoftPointerId(&id);
        m_entities.append(id);
    }
    if (AcDbDatabase* db = filer->database())
        db->impl().groupsIndexed = false;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbGroup::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbObject::dwgOutFields(filer);
    filer->writeString(m_strDescription);
    filer->writeBool(m_bSelectable);
    filer->writeUInt32((Adesk::UInt32)m_entities.length());
    for (const AcDbObjectId& id : m_entities)
        filer->writeSoftPointerId(id);
    return filer->filerStatus();
}

Acad::ErrorStatus acdbGetEntityGroups(AcDbObjectId entity, AcDbObjectIdArray& ids)
{
    ids.removeAll();
    if (entity.isNull())
        return Acad::eNullObjectId;
    AcDbStub* stub = entity.stub();
    if (!stub || !stub->object)
        return Acad::eNotInDatabase;
    AcDbDatabase::Impl& impl = stub->db->impl();
    if (!impl.groupsIndexed)
    {
        impl.groupsOf.clear();
        for (AcDbStub* s : impl.stubs.InHandleOrder())
            if (auto* group = AcDbGroup::cast(s->object.get()))
                for (const AcDbObjectId& member : group->m_entities)
                    impl.groupsOf[(Adesk::UInt64)member.handle()].push_back(AcDbObjectId::fromStub(s));
        impl.groupsIndexed = true;
    }
    auto it = impl.groupsOf.find((Adesk::UInt64)stub->handle);
    if (it == impl.groupsOf.end())
        return Acad::eOk;
    for (const AcDbObjectId& group : it->second)
        if (group.isValid() && !group.isErased())
            ids.append(group);
    return Acad::eOk;
}
