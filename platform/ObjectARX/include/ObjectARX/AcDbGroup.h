#pragma once
// Dictionaries and groups. A dictionary owns objects under names (compared without
// regard to case, as the host's keys are). A group is an ordered collection of entities
// of its database, without owning them; groups live in the database's group dictionary
// (AcDbDatabase::getGroupDictionary). An erased entity drops out of the groups that hold
// it and comes back when it is unerased.
#include "ObjectARX/AcDb.h"

#include <utility>
#include <vector>

class AcDbDictionary : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbDictionary)
    AcDbDictionary() = default;

    Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id) const;
    template <class T> Acad::ErrorStatus getAt(const ACHAR* name, T*& object, AcDb::OpenMode mode) const
    {
        AcDbObjectId id;
        Acad::ErrorStatus es = getAt(name, id);
        return es == Acad::eOk ? acdbOpenObject(object, id, mode) : es;
    }
    bool has(const ACHAR* name) const;
    // Adds a new object under the name (the dictionary open for write); the object is then
    // open for write and the caller closes it. An entry of that name is erased and replaced.
    Acad::ErrorStatus setAt(const ACHAR* name, AcDbObject* object, AcDbObjectId& id);
    // Entries whose object is not erased.
    int numEntries() const;
    // The names and ids of those entries, in the order they were set.
    std::vector<std::pair<CString, AcDbObjectId>> entries() const;
    // Whether a copy into another drawing takes the entries along with the dictionary
    // (they are then owned hard); by default it leaves them out.
    bool isTreatElementsAsHard() const { return m_bTreatElementsAsHard; }
    void setTreatElementsAsHard(bool doIt);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    int Find(const ACHAR* name) const;
    std::vector<std::pair<CString, AcDbObjectId>> m_entries;
    bool m_bTreatElementsAsHard = false;
};

class AcDbGroup : public AcDbObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbGroup)
    explicit AcDbGroup(const ACHAR* description = nullptr, bool selectable = true);

    // Its name: the key it has in the group dictionary ("" before it is added there).
    CString name() const;
    const ACHAR* description() const { return m_strDescription; }
    bool isSelectable() const { return m_bSelectable; }

    // Appends an entity of the group's database (the group resident and open for write).
    // eInvalidInput for an id of no entity or of another database, eDuplicateKey when the
    // group holds it already.
    Acad::ErrorStatus append(AcDbObjectId id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    bool has(const AcDbEntity* entity) const;
    // The entities the group holds, in order, erased ones left out.
    int numEntities() const;
    int allEntityIds(AcDbObjectIdArray& ids) const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend Acad::ErrorStatus acdbGetEntityGroups(AcDbObjectId entity, AcDbObjectIdArray& ids);
    void ForgetIndex() const;
    CString m_strDescription;
    bool m_bSelectable = true;
    AcDbObjectIdArray m_entities; // erased ones included, so that an unerase brings them back
};

// The stand-in's own, in place of the host's persistent reactors that a group plants on
// its entities: the groups (not erased) that hold the entity, oldest first; ids is
// emptied first. eNullObjectId or eNotInDatabase for an id that names nothing.
Acad::ErrorStatus acdbGetEntityGroups(AcDbObjectId entity, AcDbObjectIdArray& ids);
