#pragma once
// The stand-in's own: the filer that reads one object record of a drawing file straight from
// the file's bytes (the format is described in src/DwgFile.cpp). A drawing's thousands of
// entities each read a dozen fields; through this class, which a filer hands out as
// fileReader(), a class's dwgInFields reads them with inline calls instead of a virtual call
// each. It answers exactly as through the AcDbDwgFiler interface.
#include "ObjectARX/AcDb.h"
#include "Win32/ZvBytes.h"

#include <cstring>
#include <string_view>

class AcDbRecordReader final : public AcDbDwgFiler
{
public:
    AcDbRecordReader(AcDbDatabase* db, const unsigned char* data, size_t size)
        : m_db(db), m_reader(data, size)
    {
        m_fileReader = this;
    }

    // What is left of the record.
    Win32::ByteReader& reader() { return m_reader; }

    // Failed from the first read past the record, or the first write, on.
    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    AcDbDatabase* database() const override { return m_db; }

    Acad::ErrorStatus readBool(bool* v) override { return Get(v, &Win32::ByteReader::U8); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return Get(v, &Win32::ByteReader::U16); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return Get(v, &Win32::ByteReader::I32); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return Get(v, &Win32::ByteReader::U32); }
    Acad::ErrorStatus readDouble(double* v) override { return Get(v, &Win32::ByteReader::F64); }
    Acad::ErrorStatus readString(CString& v) override
    {
        const unsigned char* at = nullptr;
        size_t n = 0;
        if (!m_reader.Sized(at, n) || n > 0x7FFFFFFF)
            return m_status = Acad::eFilerError;
        // Most texts are ASCII without a NUL: each byte is its character. Others are decoded again.
        if (n == 1 && (unsigned char)(at[0] - 1) < 0x7F)
        {
            v = (wchar_t)at[0]; // a layer "0", a mark
            return m_status;
        }
        if (n <= kShortText && v.IsEmpty())
        {
            // a fresh object's text, made at its length in one step rather than grown
            wchar_t wide[kShortText];
            if (!WidenAscii(at, n, wide))
                return ReadOtherText(v, at, n);
            v = CString(wide, (int)n);
            return m_status;
        }
        if (!WidenAscii(at, n, v.GetBufferSetLength((int)n)))
            return ReadOtherText(v, at, n);
        return m_status;
    }
    // A container's owned ids: their count, then each id, read as one run.
    Acad::ErrorStatus readOwnedIds(AcDbObjectIdArray& ids);
    // Passes over the next text when it is the given ASCII one: a text most records carry
    // (a default) is then not made again. False, and nothing read, otherwise.
    bool readStringIf(std::string_view ascii)
    {
        Win32::ByteReader at = m_reader;
        const unsigned char* bytes = nullptr;
        size_t n = 0;
        if (!at.Sized(bytes, n) || n != ascii.size() || std::memcmp(bytes, ascii.data(), n) != 0)
            return false;
        m_reader = at;
        return true;
    }
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p) override
    {
        // three doubles, their room checked once
        const unsigned char* at = nullptr;
        if (!m_reader.Take(24, at))
        {
            m_status = Acad::eFilerError;
            p->x = p->y = p->z = 0.0;
            return m_status;
        }
        std::memcpy(&p->x, at, 8);
        std::memcpy(&p->y, at + 8, 8);
        std::memcpy(&p->z, at + 16, 8);
        return m_status;
    }
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus readHardPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 size) override
    {
        if (!m_reader.Raw(buffer, size))
            return m_status = Acad::eFilerError;
        return m_status;
    }

    // A filer that reads does not write.
    Acad::ErrorStatus writeBool(bool) override { return Refused(); }
    Acad::ErrorStatus writeInt16(Adesk::Int16) override { return Refused(); }
    Acad::ErrorStatus writeInt32(Adesk::Int32) override { return Refused(); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32) override { return Refused(); }
    Acad::ErrorStatus writeDouble(double) override { return Refused(); }
    Acad::ErrorStatus writeString(const ACHAR*) override { return Refused(); }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d&) override { return Refused(); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId&) override { return Refused(); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId&) override { return Refused(); }
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId&) override { return Refused(); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId&) override { return Refused(); }
    Acad::ErrorStatus writeBytes(const void*, Adesk::UInt32) override { return Refused(); }

private:
    // Reads a value of the stored type U into *v (0 when the record ends before it).
    template <class T, class U> Acad::ErrorStatus Get(T* v, bool (Win32::ByteReader::*read)(U&))
    {
        U u{};
        if (!(m_reader.*read)(u))
            m_status = Acad::eFilerError;
        *v = (T)u;
        return m_status;
    }
    Acad::ErrorStatus ReadId(AcDbObjectId* id)
    {
        std::uint64_t h = 0;
        if (!m_reader.U64(h))
            return m_status = Acad::eFilerError;
        *id = h ? IdOf(h) : AcDbObjectId();
        return Acad::eOk;
    }
    Acad::ErrorStatus Refused() { return m_status = Acad::eFilerError; }
    static constexpr size_t kShortText = 64;
    // Each byte as its character while all are ASCII without a NUL; false otherwise.
    static bool WidenAscii(const unsigned char* at, size_t n, wchar_t* out);
    // A text that is not plain ASCII, decoded from UTF-8; a NUL ends it.
    Acad::ErrorStatus ReadOtherText(CString& v, const unsigned char* at, size_t n);
    // The id of a handle of the database, its stub made when the object is still to come.
    AcDbObjectId IdOf(std::uint64_t handle);

    AcDbDatabase* m_db;
    Win32::ByteReader m_reader;
    Acad::ErrorStatus m_status = Acad::eOk;
};
