#include "CopyFiler.h"

#include <cstring>

namespace ArxDb
{
std::vector<CopyFiler::IdRef> CopyFiler::Ids() const
{
    std::vector<IdRef> ids;
    for (const Value& v : m_values)
        if (const IdRef* ref = std::get_if<IdRef>(&v))
            ids.push_back(*ref);
    return ids;
}

void CopyFiler::StartReading(AcDbDatabase* db, Translate translate)
{
    m_db = db;
    m_reading = true;
    m_next = 0;
    m_translate = std::move(translate);
}

Acad::ErrorStatus CopyFiler::readString(CString& v)
{
    const std::wstring* text = Next<std::wstring>();
    v = text ? text->c_str() : L"";
    return filerStatus();
}

Acad::ErrorStatus CopyFiler::readBytes(void* buffer, Adesk::UInt32 size)
{
    const Bytes* bytes = Next<Bytes>();
    if (!bytes || bytes->size() != size)
    {
        m_failed = true;
        return filerStatus();
    }
    if (size)
        std::memcpy(buffer, bytes->data(), size);
    return filerStatus();
}

Acad::ErrorStatus CopyFiler::writeBytes(const void* buffer, Adesk::UInt32 size)
{
    return Put(Bytes(static_cast<const char*>(buffer), size));
}

Acad::ErrorStatus CopyFiler::ReadId(AcDbObjectId* id)
{
    const IdRef* ref = Next<IdRef>();
    *id = !ref ? AcDbObjectId() : m_translate ? m_translate(*ref) : ref->id;
    return filerStatus();
}
} // namespace ArxDb
