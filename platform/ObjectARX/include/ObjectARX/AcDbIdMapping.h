#pragma once
// The record of a deep clone between two drawings: for each object met, the pair of its
// id (the key) and the id it has in the destination (the value), marked whether the
// object was cloned there or only found there (a symbol-table record of the same name
// that the destination had already), and whether it was one of the objects asked for.
#include "ObjectARX/AcDb.h"

#include <map>
#include <vector>

namespace AcDb
{
// What a clone does with a symbol-table record whose name the destination has: only
// kDrcIgnore (the destination's record is used) is known.
enum DuplicateRecordCloning : int
{
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5
};
enum DeepCloneType
{
    kDcCopy = 0,
    kDcExplode = 1,
    kDcBlock = 2,
    kDcXrefBind = 3,
    kDcSymTableMerge = 4,
    kDcInsert = 6,
    kDcWblock = 7,
    kDcObjects = 8,
    kDcXrefInsert = 9,
    kDcInsertCopy = 10,
    kDcWblkObjects = 11
};
} // namespace AcDb

class AcDbIdPair
{
public:
    AcDbIdPair() = default;
    AcDbIdPair(const AcDbObjectId& key, const AcDbObjectId& value, bool isCloned, bool isPrimary = false,
               bool isOwnerXlated = true)
        : m_key(key), m_value(value), m_bCloned(isCloned), m_bPrimary(isPrimary),
          m_bOwnerXlated(isOwnerXlated)
    {
    }
    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    bool isCloned() const { return m_bCloned; }
    bool isPrimary() const { return m_bPrimary; }
    bool isOwnerXlated() const { return m_bOwnerXlated; }
    void setKey(const AcDbObjectId& key) { m_key = key; }
    void setValue(const AcDbObjectId& value) { m_value = value; }
    void setIsCloned(bool cloned) { m_bCloned = cloned; }
    void setIsPrimary(bool primary) { m_bPrimary = primary; }
    void setIsOwnerXlated(bool xlated) { m_bOwnerXlated = xlated; }

private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_bCloned = false;
    bool m_bPrimary = false;
    bool m_bOwnerXlated = true;
};

class AcDbIdMapping : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbIdMapping)
    AcDbIdMapping() = default;

    // Adds the pair; eDuplicateKey when its key is mapped already.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills in the pair of pair.key(); false when the key is not mapped.
    bool compute(AcDbIdPair& pair) const;
    // Replaces the pair of pair.key(); false when the key is not mapped.
    bool change(const AcDbIdPair& pair);
    bool del(const AcDbObjectId& key);

    // The two databases of the clone (null before a clone filled the mapping).
    Acad::ErrorStatus destDb(AcDbDatabase*& db) const;
    Acad::ErrorStatus setDestDb(AcDbDatabase* db);
    Acad::ErrorStatus origDb(AcDbDatabase*& db) const;
    AcDb::DeepCloneType deepCloneContext() const { return m_context; }
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }

private:
    friend class AcDbIdMappingIter;
    friend class AcDbDatabase;
    std::vector<AcDbIdPair> m_pairs;        // in the order they were assigned
    std::map<AcDbObjectId, size_t> m_index; // key -> position
    AcDbDatabase* m_pOrig = nullptr;
    AcDbDatabase* m_pDest = nullptr;
    AcDb::DeepCloneType m_context = AcDb::kDcCopy;
    AcDb::DuplicateRecordCloning m_drc = AcDb::kDrcNotApplicable;
};

// Walks the pairs of a mapping in the order they were assigned.
class AcDbIdMappingIter : public AcRxObject
{
public:
    ACRX_DECLARE_MEMBERS(AcDbIdMappingIter)
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : m_pMapping(&mapping) {}
    Acad::ErrorStatus iterateOn(const AcDbIdMapping& mapping);
    void start() { m_index = 0; }
    bool getMap(AcDbIdPair& pair);
    bool next();
    bool done();

private:
    const AcDbIdMapping* m_pMapping;
    size_t m_index = 0;
};
