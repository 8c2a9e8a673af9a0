#pragma once
// The filer of a copy in memory (AcDb::kCopyFiler): an object's fields kept as the list of
// values its dwgOutFields wrote, read back in the same order by dwgInFields. Each id keeps
// the kind of reference it was written as, so that a purge can tell what an object points
// to and a copy into another drawing what it must take along; a copy reads every id
// through its translation into the database the copy goes to.
#include "ObjectARX/AcDb.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace ArxDb
{
class CopyFiler : public AcDbDwgFiler
{
public:
    enum IdKind
    {
        HardOwnership,
        SoftOwnership,
        HardPointer,
        SoftPointer
    };
    struct IdRef
    {
        IdKind kind;
        AcDbObjectId id;
    };
    using Translate = std::function<AcDbObjectId(const IdRef&)>;

    explicit CopyFiler(AcDbDatabase* db) : m_db(db) {}

    // The ids written so far, in order.
    std::vector<IdRef> Ids() const;
    // From now on the filer reads, from the first value, in the database db; each id read
    // is what translate makes of it (the id itself when there is no translation).
    void StartReading(AcDbDatabase* db, Translate translate = nullptr);
    // Every value written has been read.
    bool AtEnd() const { return m_next == m_values.size(); }

    Acad::ErrorStatus filerStatus() const override { return m_failed ? Acad::eFilerError : Acad::eOk; }
    AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
    AcDbDatabase* database() const override { return m_db; }

    Acad::ErrorStatus readBool(bool* v) override { return Get(v); }
    Acad::ErrorStatus writeBool(bool v) override { return Put(v); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return Get(v); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override { return Put(v); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return Get(v); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override { return Put(v); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return Get(v); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override { return Put(v); }
    Acad::ErrorStatus readDouble(double* v) override { return Get(v); }
    Acad::ErrorStatus writeDouble(double v) override { return Put(v); }
    Acad::ErrorStatus readString(CString& v) override;
    Acad::ErrorStatus writeString(const ACHAR* v) override { return Put(std::wstring(v ? v : L"")); }
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p) override { return Get(p); }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& p) override { return Put(p); }
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override
    {
        return Put(IdRef{HardOwnership, id});
    }
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override
    {
        return Put(IdRef{SoftOwnership, id});
    }
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override
    {
        return Put(IdRef{HardPointer, id});
    }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override
    {
        return Put(IdRef{SoftPointer, id});
    }
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 size) override;
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 size) override;

private:
    using Bytes = std::string;
    using Value = std::variant<bool, Adesk::Int16, Adesk::Int32, Adesk::UInt32, double, std::wstring,
                               AcGePoint3d, IdRef, Bytes>;

    template <class T> Acad::ErrorStatus Put(const T& v)
    {
        if (m_reading)
            m_failed = true;
        else
            m_values.emplace_back(v);
        return filerStatus();
    }
    // The next value, which must have been written as a T; null (the filer failed) else.
    template <class T> const T* Next()
    {
        if (!m_reading || m_failed || m_next >= m_values.size() ||
            !std::holds_alternative<T>(m_values[m_next]))
        {
            m_failed = true;
            return nullptr;
        }
        return &std::get<T>(m_values[m_next++]);
    }
    template <class T> Acad::ErrorStatus Get(T* v)
    {
        const T* value = Next<T>();
        *v = value ? *value : T{};
        return filerStatus();
    }
    Acad::ErrorStatus ReadId(AcDbObjectId* id);

    AcDbDatabase* m_db;
    std::vector<Value> m_values;
    size_t m_next = 0;
    bool m_reading = false;
    bool m_failed = false;
    Translate m_translate;
};
} // namespace ArxDb
