// The host's drawing file and its atomic save.
//
// Format 2, every integer little-endian:
//   magic      8 bytes   "ZVDWG\r\n\x1a"
//   format     u32       2 (1 is read too: it has no variables)
//   version    u32       the drawing version given to saveAs (at most 29)
//   handseed   u64       the next handle the database hands out
//   blocks     u64       handle of the block table (model space is its "*Model_Space")
//   layers     u64       handle of the layer table
//   tilemode   u8        1 model space active, 0 paper space
//   count      u32       number of object records
//   records    count x   u32 size, then size bytes:
//                          str  class name (the runtime class, found again by name)
//                          u64  handle (never 0, never twice)
//                          u64  owner's handle (0: none)
//                          u8   flags: 1 erased, 2 an entity
//                          the object's fields as its dwgOutFields wrote them
//   variables  u32 count, then count x (str name, u64 handle): the other symbol tables
//              and the current records (VarHandles); an unknown name is passed over
//   crc        u32       CRC-32 (IEEE) of every byte before it
// Field types: str is a u32 byte count and UTF-8; an id is the u64 handle of its object
// (0 for none); a point three doubles; a bool one byte; int16/int32 as such.
// A class that this process does not know is read as a proxy that keeps its fields and
// writes them back unchanged. A reader checks every length against what is left, so a
// damaged file gives eFilerError and never a half-read drawing.
#include "DatabaseImpl.h"
#include "HostState.h"
#include "ObjectARX/AcDbRecordReader.h"
#include "ObjectARX/AcDbSymbolTables.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"
#include "Win32/ZvFile.h"
#include "Win32/ZvSlabs.h"

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <sys/stat.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
const char kMagic[8] = {'Z', 'V', 'D', 'W', 'G', '\r', '\n', '\x1a'};
constexpr Adesk::UInt32 kFormat = 2;
constexpr Adesk::UInt32 kFormatWithoutVariables = 1;
constexpr unsigned char kFlagErased = 1;
constexpr unsigned char kFlagEntity = 2;

using Win32::ByteReader;
using Win32::ByteWriter;

// The filer that writes one object's fields: appends them to the record being written.
// Final, so that its own calls of filerStatus are not virtual. It does not read.
class RecordWriter final : public AcDbDwgFiler
{
public:
    RecordWriter(AcDbDatabase* db, ByteWriter& out) : m_db(db), m_out(out) {}

    // Failed from the first read on.
    Acad::ErrorStatus filerStatus() const override { return m_status; }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    AcDbDatabase* database() const override { return m_db; }

    Acad::ErrorStatus writeBool(bool v) override
    {
        m_out.U8(v ? 1 : 0);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override
    {
        m_out.U16((std::uint16_t)v);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override
    {
        m_out.I32(v);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override
    {
        m_out.U32(v);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeDouble(double v) override
    {
        m_out.F64(v);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeString(const ACHAR* v) override
    {
        m_out.Str(v ? v : L"");
        return Acad::eOk;
    }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& p) override
    {
        m_out.F64(p.x);
        m_out.F64(p.y);
        m_out.F64(p.z);
        return Acad::eOk;
    }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 size) override
    {
        m_out.Raw(buffer, size);
        return Acad::eOk;
    }

    // A filer that writes does not read: each read fails it and gives 0.
    Acad::ErrorStatus readBool(bool* v) override { return Refused(v); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return Refused(v); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return Refused(v); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return Refused(v); }
    Acad::ErrorStatus readDouble(double* v) override { return Refused(v); }
    Acad::ErrorStatus readString(CString&) override { return m_status = Acad::eFilerError; }
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p) override
    {
        *p = AcGePoint3d(0.0, 0.0, 0.0);
        return m_status = Acad::eFilerError;
    }
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId*) override { return m_status = Acad::eFilerError; }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId*) override { return m_status = Acad::eFilerError; }
    Acad::ErrorStatus readHardPointerId(AcDbObjectId*) override { return m_status = Acad::eFilerError; }
    Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId*) override { return m_status = Acad::eFilerError; }
    Acad::ErrorStatus readBytes(void*, Adesk::UInt32) override { return m_status = Acad::eFilerError; }

private:
    template <class T> Acad::ErrorStatus Refused(T* v)
    {
        *v = T{};
        return m_status = Acad::eFilerError;
    }
    Acad::ErrorStatus WriteId(const AcDbObjectId& id)
    {
        m_out.U64(id.handle());
        return Acad::eOk;
    }

    AcDbDatabase* m_db;
    ByteWriter& m_out;
    Acad::ErrorStatus m_status = Acad::eOk;
};

// The name a record carries: a proxy keeps the name of the class it stands for.
std::wstring RecordClassName(const AcDbObject* obj)
{
    if (auto* p = AcDbProxyEntity::cast(obj))
        return p->originalClassName();
    if (auto* p = AcDbProxyObject::cast(obj))
        return p->originalClassName();
    return obj->isA()->name();
}

void WriteRecord(ByteWriter& out, AcDbDatabase* db, const AcDbStub& stub)
{
    const AcDbObject* obj = stub.object.get();
    const size_t sizeAt = out.Size();
    out.U32(0);
    out.Str(RecordClassName(obj));
    out.U64(stub.handle);
    out.U64(obj->ownerId().handle());
    out.U8((stub.erased ? kFlagErased : 0) | (obj->isKindOf(AcDbEntity::desc()) ? kFlagEntity : 0));
    RecordWriter filer(db, out);
    obj->dwgOutFields(&filer);
    out.Patch32(sizeAt, (std::uint32_t)(out.Size() - sizeAt - 4));
}

// The database's ids that the file keeps by name, besides the block and layer tables,
// with the class each must name.
struct VarHandle
{
    const wchar_t* name;
    AcDbObjectId* id;
    AcRxClass* cls;
};
std::vector<VarHandle> VarHandles(AcDbDatabase::Impl& impl)
{
    using Impl = AcDbDatabase::Impl;
    return {{L"LTYPETABLE", &impl.tables[Impl::kLinetypeTable], AcDbLinetypeTable::desc()},
            {L"STYLETABLE", &impl.tables[Impl::kTextStyleTable], AcDbTextStyleTable::desc()},
            {L"DIMSTYLETABLE", &impl.tables[Impl::kDimStyleTable], AcDbDimStyleTable::desc()},
            {L"VPORTTABLE", &impl.tables[Impl::kViewportTable], AcDbViewportTable::desc()},
            {L"VIEWTABLE", &impl.tables[Impl::kViewTable], AcDbViewTable::desc()},
            {L"CLAYER", &impl.clayer, AcDbLayerTableRecord::desc()},
            {L"CELTYPE", &impl.celtype, AcDbLinetypeTableRecord::desc()},
            {L"TEXTSTYLE", &impl.textstyle, AcDbTextStyleTableRecord::desc()},
            {L"DIMSTYLE", &impl.dimstyle, AcDbDimStyleTableRecord::desc()}};
}

void WriteVariables(ByteWriter& out, AcDbDatabase::Impl& impl)
{
    std::vector<std::pair<const wchar_t*, AcDbObjectId>> vars;
    for (const VarHandle& var : VarHandles(impl))
        if (var.id->isValid())
            vars.emplace_back(var.name, *var.id);
    out.U32((std::uint32_t)vars.size());
    for (auto& [name, id] : vars)
    {
        out.Str(name);
        out.U64(id.handle());
    }
}

std::string Serialize(const AcDbDatabase& db, int version)
{
    auto& impl = db.impl();
    ByteWriter out;
    out.Raw(kMagic, sizeof kMagic);
    out.U32(kFormat);
    out.U32((std::uint32_t)version);
    out.U64(impl.handseed);
    out.U64(impl.blockTable.handle());
    out.U64(impl.layerTable.handle());
    out.U8(impl.tilemode ? 1 : 0);
    const size_t countAt = out.Size();
    out.U32(0);
    std::uint32_t count = 0;
    for (AcDbStub* s : impl.stubs.InHandleOrder())
        if (s->object)
        {
            WriteRecord(out, impl.self, *s);
            ++count;
        }
    out.Patch32(countAt, count);
    WriteVariables(out, impl);
    out.U32(Win32::Crc32(out.Data(), out.Size()));
    return out.Take();
}
} // namespace

static_assert(sizeof(wchar_t) == 4, "characters are 32-bit");

bool AcDbRecordReader::WidenAscii(const unsigned char* at, size_t n, wchar_t* out)
{
    size_t i = 0;
    // eight bytes at a time while none is a NUL or above 0x7F (a NUL's borrow sets a high
    // bit, so a word that passes holds neither)
    for (; i + 8 <= n; i += 8)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, at + i, 8);
        if (((word - 0x0101010101010101ull) | word) & 0x8080808080808080ull)
            break;
#if defined(__SSE2__)
        // the bytes widened to 32-bit characters, four to a store
        const __m128i zero = _mm_setzero_si128();
        const __m128i halves = _mm_unpacklo_epi8(_mm_cvtsi64_si128((long long)word), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(halves, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(halves, zero));
#else
        for (size_t k = 0; k < 8; ++k)
            out[i + k] = (wchar_t)((word >> (8 * k)) & 0xFF);
#endif
    }
    unsigned char other = 0;
    for (; i < n; ++i)
    {
        out[i] = at[i];
        other |= (unsigned char)(at[i] - 1) >= 0x7F;
    }
    return !other;
}

Acad::ErrorStatus AcDbRecordReader::ReadOtherText(CString& v, const unsigned char* at, size_t n)
{
    // Decoded in place; a NUL ends the text, as a CString made from it would.
    wchar_t* out = v.GetBufferSetLength((int)n);
    const size_t length = Win32::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(at), n), out);
    const wchar_t* nul = std::wmemchr(out, L'\0', length);
    v.ReleaseBuffer(nul ? (int)(nul - out) : (int)length);
    return m_status;
}

AcDbObjectId AcDbRecordReader::IdOf(std::uint64_t handle)
{
    // An object outside any database (a copy's fields read back) refers to nothing.
    if (!m_db)
        return AcDbObjectId();
    return AcDbObjectId::fromStub(m_db->impl().StubFor(AcDbHandle(handle), true));
}

Acad::ErrorStatus AcDbRecordReader::readOwnedIds(AcDbObjectIdArray& ids)
{
    ids.removeAll();
    std::uint32_t n = 0;
    if (!m_reader.U32(n))
        return m_status = Acad::eFilerError;
    // eight bytes an id: the ids that are there, and a failed filer when the count is more
    const size_t k = std::min<size_t>(n, m_reader.Left() / 8);
    const unsigned char* at = nullptr;
    m_reader.Take(k * 8, at);
    ids.setLogicalLength((int)k);
    AcDbObjectId* out = ids.asArrayPtr();
    AcDbDatabase::Impl* impl = m_db ? &m_db->impl() : nullptr;
    for (size_t i = 0; i < k; ++i)
    {
        std::uint64_t h = 0;
        std::memcpy(&h, at + 8 * i, 8);
        if (!h || !impl)
            continue;
        AcDbStub* stub = impl->stubs.Find(h);
        out[i] = AcDbObjectId::fromStub(stub ? stub : impl->StubFor(AcDbHandle(h), true));
    }
    if (k < n)
        return m_status = Acad::eFilerError;
    return m_status;
}

// A refused drawing: the status readDwgFile gives and what the reader found.
struct DwgRefusal
{
    Acad::ErrorStatus status = Acad::eOk;
    std::wstring reason;
};

// Reads a drawing file's bytes into a database; the first fault found refuses the whole.
class AcDbDwgReader
{
public:
    AcDbDwgReader(AcDbDatabase::Impl& impl) : m_impl(impl) { m_classes.reserve(kKeptClasses); }

    DwgRefusal Read(const std::string& bytes)
    {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.size() < sizeof kMagic + 8 || std::memcmp(data, kMagic, sizeof kMagic) != 0)
            return {Acad::eInvalidDwgVersion, L"not a drawing file of this host"};
        ByteReader head(data + sizeof kMagic, 8);
        std::uint32_t format = 0, version = 0;
        head.U32(format);
        head.U32(version);
        if (format != kFormat && format != kFormatWithoutVariables)
            return {Acad::eInvalidDwgVersion, L"file format " + std::to_wstring(format) + L" is not 1 or 2"};
        if (version > AcDb::kDHL_CURRENT)
            return {Acad::eInvalidDwgVersion, L"drawing version " + std::to_wstring(version) + L" is newer"};
        if (bytes.size() < sizeof kMagic + 8 + 4)
            return {Acad::eFilerError, L"the file ends in its header"};
        const size_t body = bytes.size() - 4;
        std::uint32_t crc = 0;
        ByteReader(data + body, 4).U32(crc);
        if (crc != Win32::Crc32(data, body))
            return {Acad::eFilerError, L"the checksum does not match: the file is damaged"};

        ByteReader r(data + sizeof kMagic + 8, body - sizeof kMagic - 8);
        std::uint64_t handseed = 0, blocks = 0, layers = 0;
        std::uint8_t tilemode = 1;
        std::uint32_t count = 0;
        r.U64(handseed);
        r.U64(blocks);
        r.U64(layers);
        r.U8(tilemode);
        r.U32(count);
        if (!r.Ok())
            return Damaged(L"the file ends in its header");
        // Each record takes its size, a class name and two handles at least: a count beyond
        // what the bytes can hold reserves no more than they can.
        m_impl.stubs.Expect(std::min<size_t>(count, r.Left() / kSmallestRecord));
        // the records' objects and texts come from the slabs, two or three blocks a record
        Win32::SlabBatch batch;
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::uint32_t size = 0;
            if (!r.U32(size) || size > r.Left())
                return Damaged(L"record " + std::to_wstring(i) + L" runs past the end of the file");
            std::wstring why = ReadRecord(r.Here(), size);
            if (!why.empty())
                return Damaged(L"record " + std::to_wstring(i) + L": " + why);
            r.Skip(size);
        }
        if (format == kFormat)
            if (std::wstring why = ReadVariables(r); !why.empty())
                return Damaged(why);
        if (!r.AtEnd())
            return Damaged(format == kFormat ? L"bytes follow the variables"
                                             : L"bytes follow the last record");
        AcDbStub* bt = m_impl.StubFor(AcDbHandle(blocks), false);
        AcDbStub* lt = m_impl.StubFor(AcDbHandle(layers), false);
        if (!bt || !AcDbBlockTable::cast(bt->object.get()))
            return Damaged(L"the block table is missing");
        if (!lt || !AcDbLayerTable::cast(lt->object.get()))
            return Damaged(L"the layer table is missing");
        // The last handle is never given: the next handle after it would be the null one.
        if (!m_impl.stubs.Empty() && m_impl.stubs.MaxHandle() == kNoHandleLeft)
            return Damaged(L"handle FFFFFFFFFFFFFFFF leaves no handle for a new object");
        m_impl.blockTable = AcDbObjectId::fromStub(bt);
        m_impl.layerTable = AcDbObjectId::fromStub(lt);
        m_impl.handseed = std::max(m_impl.handseed, handseed);
        m_impl.tilemode = tilemode != 0;
        m_impl.version = (int)version;
        return {};
    }

private:
    static constexpr std::uint64_t kNoHandleLeft = ~std::uint64_t(0);
    static constexpr size_t kSmallestRecord = 4 + 4 + 1 + 8 + 8 + 1;

    static DwgRefusal Damaged(std::wstring why) { return {Acad::eFilerError, std::move(why)}; }

    // The named ids; a name that is not known here is passed over, a handle that names
    // no object read, or one of another class, is malformed. What is wrong, or "".
    std::wstring ReadVariables(ByteReader& r)
    {
        std::uint32_t count = 0;
        if (!r.U32(count))
            return L"the variables' count is missing";
        auto vars = VarHandles(m_impl);
        for (std::uint32_t i = 0; i < count; ++i)
        {
            std::wstring name;
            std::uint64_t handle = 0;
            if (!r.Str(name) || !r.U64(handle))
                return L"variable " + std::to_wstring(i) + L" runs past the end of the file";
            AcDbStub* stub = m_impl.StubFor(AcDbHandle(handle), false);
            if (!stub || !stub->object)
                return L"variable " + name + L" names handle " + HandleText(handle) +
                       L", which holds nothing";
            for (const VarHandle& var : vars)
                if (name == var.name && !stub->object->isKindOf(var.cls))
                    return L"variable " + name + L" names an object of another class";
                else if (name == var.name)
                    *var.id = AcDbObjectId::fromStub(stub);
        }
        return {};
    }

    // Reads one object record; what is wrong with it, or the empty text.
    std::wstring ReadRecord(const unsigned char* data, size_t size)
    {
        ByteReader r(data, size);
        const unsigned char* nameAt = nullptr;
        size_t nameSize = 0;
        std::uint64_t handleValue = 0, ownerValue = 0;
        std::uint8_t flags = 0;
        r.Sized(nameAt, nameSize);
        r.U64(handleValue);
        r.U64(ownerValue);
        r.U8(flags);
        const AcDbHandle handle(handleValue), owner(ownerValue);
        if (!r.Ok())
            return L"it ends before its header does";
        const RecordClass& rc = ClassOf(std::string_view(reinterpret_cast<const char*>(nameAt), nameSize));
        const std::wstring& className = rc.name;
        if (!rc.usable)
            return L"no class name, or one holding a NUL";
        if (handle.isNull())
            return L"the null handle";
        AcDbStub* stub = m_impl.StubFor(handle, true);
        if (stub->object)
            return L"handle " + HandleText(handleValue) + L" given twice";

        std::unique_ptr<AcDbObject> obj = Create(rc);
        AcDbRecordReader filer(m_impl.self, r.Here(), r.Left());
        if (!obj)
        {
            obj = flags & kFlagEntity ? ReadProxy<AcDbProxyEntity>(filer, className)
                                      : ReadProxy<AcDbProxyObject>(filer, className);
            if (!obj)
                return L"the base fields of proxy " + className + L" do not read";
        }
        else if (obj->dwgInFields(&filer) != Acad::eOk)
            return L"the fields of " + className + L" do not read";
        AcDbObject* raw = obj.get();
        stub->Adopt(std::move(obj));
        stub->erased = (flags & kFlagErased) != 0;
        if (!owner.isNull())
        {
            // most records of a drawing have one owner, model space
            if (owner != m_lastOwner || !m_lastOwnerStub)
            {
                m_lastOwner = owner;
                m_lastOwnerStub = m_impl.StubFor(owner, true);
            }
            raw->m_ownerId = AcDbObjectId::fromStub(m_lastOwnerStub);
        }
        return {};
    }

    // A proxy of a class not known here: its base's fields, then the rest kept as they are.
    template <class Proxy>
    static std::unique_ptr<AcDbObject> ReadProxy(AcDbRecordReader& filer, const std::wstring& className)
    {
        auto proxy = std::make_unique<Proxy>();
        if (proxy->dwgInFields(&filer) != Acad::eOk)
            return nullptr;
        proxy->m_strClassName = className.c_str();
        ByteReader& rest = filer.reader();
        proxy->m_data.assign(rest.Here(), rest.Here() + rest.Left());
        return proxy;
    }

    // A name's length and bytes as two words: its first eight bytes and its last eight, with
    // its length. They are the whole name up to 16 bytes, and tell most longer ones apart.
    struct NameKey
    {
        std::uint64_t head = 0, tail = 0;
        bool operator==(const NameKey&) const = default;
    };
    // A record's class: its name and the class registered under it (null when none is).
    struct RecordClass
    {
        std::string utf8;
        NameKey key;
        std::wstring name;
        AcRxClass* cls = nullptr;
        // A name that a save could not write back as it stands is no class name.
        bool usable = false;
        bool dbObject = false; // cls makes database objects
    };

    static NameKey KeyOf(std::string_view utf8)
    {
        NameKey k;
        const size_t n = utf8.size();
        if (n >= 8)
        {
            std::memcpy(&k.head, utf8.data(), 8);
            std::memcpy(&k.tail, utf8.data() + n - 8, 8);
        }
        else
            for (size_t i = 0; i < n; ++i)
                k.head |= (std::uint64_t)(unsigned char)utf8[i] << (8 * i);
        k.tail ^= (std::uint64_t)n * 0x9E3779B97F4A7C15ull;
        return k;
    }
    static bool Same(const RecordClass& c, const NameKey& k, std::string_view utf8)
    {
        return c.key == k && (utf8.size() <= 16 || c.utf8 == utf8);
    }

    // The class of a record's name. A drawing holds few classes and many records of each:
    // the first names met are kept, so that most records find theirs without decoding it,
    // most of them at the first look.
    const RecordClass& ClassOf(std::string_view utf8)
    {
        const NameKey key = KeyOf(utf8);
        const RecordClass*& recent = m_recent[(key.head ^ key.tail) * 0x9E3779B97F4A7C15ull >> 60];
        if (recent && Same(*recent, key, utf8))
            return *recent;
        return Learn(utf8, key, recent);
    }

    // The class of a name not at the first look: among those kept, or learnt now.
    [[gnu::noinline]] const RecordClass& Learn(std::string_view utf8, const NameKey& key,
                                               const RecordClass*& recent)
    {
        for (const RecordClass& c : m_classes)
            if (Same(c, key, utf8))
                return *(recent = &c);
        RecordClass c{std::string(utf8), key, Win32::FromUtf8(utf8), nullptr, false, false};
        c.usable = !c.name.empty() && c.name.find(L'\0') == std::wstring::npos;
        c.cls = AcRxClass::find(c.name.c_str());
        c.dbObject = c.cls && c.cls->isDerivedFrom(AcDbObject::desc());
        if (m_classes.size() < kKeptClasses)
        {
            m_classes.push_back(std::move(c));
            return *(recent = &m_classes.back());
        }
        m_other = std::move(c);
        return m_other;
    }

    // A new object of the class; null when there is none.
    static std::unique_ptr<AcDbObject> Create(const RecordClass& rc)
    {
        if (!rc.cls || !rc.dbObject)
            return nullptr;
        std::unique_ptr<AcRxObject> made(rc.cls->create());
        // what a class makes is of that class, known to be a database object
        AcDbObject* o = made && made->isA() == rc.cls ? static_cast<AcDbObject*>(made.get())
                                                      : AcDbObject::cast(made.get());
        if (!o)
            return nullptr;
        made.release();
        return std::unique_ptr<AcDbObject>(o);
    }

    static std::wstring HandleText(std::uint64_t h)
    {
        wchar_t buf[17];
        std::swprintf(buf, 17, L"%llX", (unsigned long long)h);
        return buf;
    }

    static constexpr size_t kKeptClasses = 16;
    AcDbDatabase::Impl& m_impl;
    std::vector<RecordClass> m_classes; // reserved: its entries are handed out by reference
    RecordClass m_other;
    const RecordClass* m_recent[16] = {}; // of m_classes, by their keys
    AcDbHandle m_lastOwner;
    AcDbStub* m_lastOwnerStub = nullptr;
};

namespace
{
std::wstring& LastReadReason()
{
    static std::wstring reason;
    return reason;
}

Acad::ErrorStatus Recorded(const ACHAR* fileName, int shareMode, Acad::ErrorStatus es)
{
    ArxHost::DwgReadRecord r;
    r.path = fileName ? fileName : L"";
    r.shareMode = shareMode;
    r.demandLoad = ArxHost::SysVarValue(L"DEMANDLOAD");
    r.status = es;
    r.reason = LastReadReason();
    ArxHost::State().dwgReads.push_back(std::move(r));
    return es;
}
} // namespace

namespace ArxHost
{
const std::vector<DwgReadRecord>& DwgReads()
{
    return State().dwgReads;
}
void ClearDwgReads()
{
    State().dwgReads.clear();
}
} // namespace ArxHost

const ACHAR* acdbLastDwgReadReason()
{
    return LastReadReason().c_str();
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int shareMode, bool allowCPConversion,
                                            const ACHAR* password)
{
    LastReadReason().clear();
    return Recorded(fileName, shareMode, ReadFile(fileName, shareMode, allowCPConversion, password));
}

Acad::ErrorStatus AcDbDatabase::ReadFile(const ACHAR* fileName, int, bool, const ACHAR*)
{
    std::wstring& reason = LastReadReason();
    if (!fileName || !*fileName)
    {
        reason = L"no file name";
        return Acad::eInvalidInput;
    }
    const std::string native = Win32::NativePath(fileName);
    if (ArxHost::State().IsHeld(native))
    {
        reason = L"another program holds the file";
        return Acad::eFileSharingViolation;
    }
    std::string bytes;
    int err = 0;
    if (!Win32::ReadWholeFile(native, bytes, &err))
    {
        reason = Win32::FromUtf8(std::strerror(err));
        return err == ENOENT || err == ENOTDIR ? Acad::eFileNotFound : Acad::eFileAccessErr;
    }
    m_pImpl->Clear();
    DwgRefusal refusal = AcDbDwgReader(*m_pImpl).Read(bytes);
    if (refusal.status != Acad::eOk)
    {
        m_pImpl->Clear();
        reason = std::move(refusal.reason);
        return refusal.status;
    }
    m_pImpl->fileName = fileName;
    m_pImpl->dbmod = 0;
    // The editor shows a drawing as its active viewport was saved.
    AcDbObjectId active;
    if (auto* vports = ArxDb::PeekAs<AcDbSymbolTable>(m_pImpl->tables[AcDbDatabase::Impl::kViewportTable]);
        vports && vports->getAt(L"*Active", active) == Acad::eOk)
        if (auto* record = ArxDb::PeekAs<AcDbAbstractViewTableRecord>(active))
            m_pImpl->display = record->viewFields();
    return Acad::eOk;
}

// ---- the atomic save -------------------------------------------------------------------

namespace
{
std::string BackupPath(const std::string& target)
{
    std::filesystem::path p(target);
    p.replace_extension(".bak");
    return p.string();
}

bool IsRegularFile(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The previous drawing kept as "<name>.bak".
bool KeepBackup(const std::string& target)
{
    return Win32::KeepBackup(target, BackupPath(target));
}

// An injected fault of the save, met at its step of the whole-file write.
void Arm(const std::optional<ArxHost::SaveFault>& fault, bool backup)
{
    using ArxHost::SaveStep;
    using Win32::WriteStep;
    if (!fault || (fault->step == SaveStep::Backup && !backup))
        return;
    const WriteStep step = fault->step == SaveStep::Write    ? WriteStep::Write
                           : fault->step == SaveStep::Flush  ? WriteStep::Flush
                           : fault->step == SaveStep::Backup ? WriteStep::Prepare
                           : fault->step == SaveStep::Rename ? WriteStep::Rename
                                                             : WriteStep::FlushFolder;
    Win32::InjectWriteFault(step, fault->kind == ArxHost::FaultKind::Crash ? Win32::WriteFault::Crash
                                                                           : Win32::WriteFault::Fail);
}
} // namespace

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bakAndRename, int version,
                                       const SecurityParams*)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    if (version <= 0 || version > AcDb::kDHL_CURRENT)
        return Acad::eInvalidDwgVersion;
    auto& host = ArxHost::State();
    const std::string target = Win32::NativePath(fileName);
    if (host.IsHeld(target))
        return Acad::eFileSharingViolation;
    const std::optional<ArxHost::SaveFault> fault = host.saveFault;
    host.saveFault.reset();

    const std::string bytes = Serialize(*this, version);
    const bool backup = bakAndRename && IsRegularFile(target);
    Arm(fault, backup);
    if (!Win32::WriteWholeFile(target, bytes,
                               backup ? [&] { return KeepBackup(target); } : std::function<bool()>()))
        return Acad::eFileAccessErr;
    m_pImpl->fileName = fileName;
    m_pImpl->version = version;
    m_pImpl->dbmod = 0;
    return Acad::eOk;
}

// ---- copies of objects ----

AcRxObject* AcDbObject::clone() const
{
    std::unique_ptr<AcRxObject> made(isA()->create());
    AcDbObject* copy = AcDbObject::cast(made.get());
    if (!copy)
        return nullptr;
    // The fields travel as a save writes them; references stay ids of the same database.
    ByteWriter out;
    RecordWriter writer(database(), out);
    if (dwgOutFields(&writer) != Acad::eOk)
        return nullptr;
    AcDbRecordReader reader(database(), out.Data(), out.Size());
    if (copy->dwgInFields(&reader) != Acad::eOk)
        return nullptr;
    return made.release();
}
