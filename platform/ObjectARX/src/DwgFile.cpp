// The host's drawing file and its atomic save.
//
// Format 1, every integer little-endian:
//   magic      8 bytes   "ZVDWG\r\n\x1a"
//   format     u32       1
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
//   crc        u32       CRC-32 (IEEE) of every byte before it
// Field types: str is a u32 byte count and UTF-8; an id is the u64 handle of its object
// (0 for none); a point three doubles; a bool one byte; int16/int32 as such.
// A class that this process does not know is read as a proxy that keeps its fields and
// writes them back unchanged. A reader checks every length against what is left, so a
// damaged file gives eFilerError and never a half-read drawing.
#include "DatabaseImpl.h"
#include "HostState.h"
#include "Win32/Platform.h"
#include "Win32/ZvBytes.h"
#include "Win32/ZvFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace
{
const char kMagic[8] = {'Z', 'V', 'D', 'W', 'G', '\r', '\n', '\x1a'};
constexpr Adesk::UInt32 kFormat = 1;
constexpr unsigned char kFlagErased = 1;
constexpr unsigned char kFlagEntity = 2;

using Win32::ByteReader;
using Win32::ByteWriter;

// The filer of one object's fields: appends to the record being written, or reads from a range.
class MemoryFiler : public AcDbDwgFiler
{
public:
    MemoryFiler(AcDbDatabase* db, ByteWriter& out) : m_db(db), m_out(&out), m_reader(nullptr, 0) {}
    MemoryFiler(AcDbDatabase* db, const unsigned char* data, size_t size) : m_db(db), m_reader(data, size) {}

    ByteReader& reader() { return m_reader; }

    Acad::ErrorStatus filerStatus() const override
    {
        return (!m_out && !m_reader.Ok()) || m_failed ? Acad::eFilerError : Acad::eOk;
    }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    AcDbDatabase* database() const override { return m_db; }

    Acad::ErrorStatus readBool(bool* v) override { return Get(v, &ByteReader::U8); }
    Acad::ErrorStatus writeBool(bool v) override
    {
        return Put([&](ByteWriter& w) { w.U8(v ? 1 : 0); });
    }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override { return Get(v, &ByteReader::U16); }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override
    {
        return Put([&](ByteWriter& w) { w.U16((std::uint16_t)v); });
    }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override { return Get(v, &ByteReader::I32); }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override
    {
        return Put([&](ByteWriter& w) { w.I32(v); });
    }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override { return Get(v, &ByteReader::U32); }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override
    {
        return Put([&](ByteWriter& w) { w.U32(v); });
    }
    Acad::ErrorStatus readDouble(double* v) override { return Get(v, &ByteReader::F64); }
    Acad::ErrorStatus writeDouble(double v) override
    {
        return Put([&](ByteWriter& w) { w.F64(v); });
    }
    Acad::ErrorStatus readString(CString& v) override
    {
        std::wstring t;
        if (!In() || !m_reader.Str(t))
            return Acad::eFilerError;
        v = t.c_str();
        return filerStatus();
    }
    Acad::ErrorStatus writeString(const ACHAR* v) override
    {
        return Put([&](ByteWriter& w) { w.Str(v ? v : L""); });
    }
    Acad::ErrorStatus readPoint3d(AcGePoint3d* p) override
    {
        readDouble(&p->x);
        readDouble(&p->y);
        return readDouble(&p->z);
    }
    Acad::ErrorStatus writePoint3d(const AcGePoint3d& p) override
    {
        writeDouble(p.x);
        writeDouble(p.y);
        return writeDouble(p.z);
    }
    Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override { return WriteId(id); }
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 size) override
    {
        if (!In() || !m_reader.Raw(buffer, size))
            return Acad::eFilerError;
        return Acad::eOk;
    }
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 size) override
    {
        return Put([&](ByteWriter& w) { w.Raw(buffer, size); });
    }

private:
    // A read on a filer that writes (or a write on one that reads) fails the filer.
    bool In()
    {
        if (m_out)
            m_failed = true;
        return !m_out;
    }
    // Reads a value of the stored type U into *v (0 when the filer fails).
    template <class T, class U> Acad::ErrorStatus Get(T* v, bool (ByteReader::*read)(U&))
    {
        U u{};
        if (In())
            (m_reader.*read)(u);
        *v = (T)u;
        return filerStatus();
    }
    template <class F> Acad::ErrorStatus Put(F&& write)
    {
        if (!m_out)
        {
            m_failed = true;
            return Acad::eFilerError;
        }
        write(*m_out);
        return Acad::eOk;
    }
    Acad::ErrorStatus WriteId(const AcDbObjectId& id)
    {
        return Put([&](ByteWriter& w) { w.U64(id.handle()); });
    }
    Acad::ErrorStatus ReadId(AcDbObjectId* id)
    {
        std::uint64_t h = 0;
        if (Get(&h, &ByteReader::U64) != Acad::eOk)
            return filerStatus();
        AcDbHandle handle(h);
        *id = handle.isNull() || !m_db ? AcDbObjectId()
                                       : AcDbObjectId::fromStub(m_db->impl().StubFor(handle, true));
        return Acad::eOk;
    }

    AcDbDatabase* m_db;
    ByteWriter* m_out = nullptr;
    ByteReader m_reader;
    bool m_failed = false;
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
    MemoryFiler filer(db, out);
    obj->dwgOutFields(&filer);
    out.Patch32(sizeAt, (std::uint32_t)(out.Size() - sizeAt - 4));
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
    for (auto& [h, s] : impl.stubs)
        if (s->object)
        {
            WriteRecord(out, impl.self, *s);
            ++count;
        }
    out.Patch32(countAt, count);
    out.U32(Win32::Crc32(out.Data(), out.Size()));
    return out.Take();
}
} // namespace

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
    AcDbDwgReader(AcDbDatabase::Impl& impl) : m_impl(impl) {}

    DwgRefusal Read(const std::string& bytes)
    {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.size() < sizeof kMagic + 8 || std::memcmp(data, kMagic, sizeof kMagic) != 0)
            return {Acad::eInvalidDwgVersion, L"not a drawing file of this host"};
        ByteReader head(data + sizeof kMagic, 8);
        std::uint32_t format = 0, version = 0;
        head.U32(format);
        head.U32(version);
        if (format != kFormat)
            return {Acad::eInvalidDwgVersion, L"file format " + std::to_wstring(format) + L" is not 1"};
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
        if (!r.AtEnd())
            return Damaged(L"bytes follow the last record");
        AcDbStub* bt = m_impl.StubFor(AcDbHandle(blocks), false);
        AcDbStub* lt = m_impl.StubFor(AcDbHandle(layers), false);
        if (!bt || !AcDbBlockTable::cast(bt->object.get()))
            return Damaged(L"the block table is missing");
        if (!lt || !AcDbLayerTable::cast(lt->object.get()))
            return Damaged(L"the layer table is missing");
        // The last handle is never given: the next handle after it would be the null one.
        if (!m_impl.stubs.empty() && m_impl.stubs.rbegin()->first == kNoHandleLeft)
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

    static DwgRefusal Damaged(std::wstring why) { return {Acad::eFilerError, std::move(why)}; }

    // Reads one object record; what is wrong with it, or the empty text.
    std::wstring ReadRecord(const unsigned char* data, size_t size)
    {
        ByteReader r(data, size);
        std::wstring className;
        std::uint64_t handleValue = 0, ownerValue = 0;
        std::uint8_t flags = 0;
        r.Str(className);
        r.U64(handleValue);
        r.U64(ownerValue);
        r.U8(flags);
        const AcDbHandle handle(handleValue), owner(ownerValue);
        if (!r.Ok())
            return L"it ends before its header does";
        // A name that a save could not write back as it stands is no class name.
        if (className.empty() || className.find(L'\0') != std::wstring::npos)
            return L"no class name, or one holding a NUL";
        if (handle.isNull())
            return L"the null handle";
        AcDbStub* stub = m_impl.StubFor(handle, true);
        if (stub->object)
            return L"handle " + HandleText(handleValue) + L" given twice";

        std::unique_ptr<AcDbObject> obj = Create(className);
        MemoryFiler filer(m_impl.self, r.Here(), r.Left());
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
            raw->m_ownerId = AcDbObjectId::fromStub(m_impl.StubFor(owner, true));
        return {};
    }

    // A proxy of a class not known here: its base's fields, then the rest kept as they are.
    template <class Proxy>
    static std::unique_ptr<AcDbObject> ReadProxy(MemoryFiler& filer, const std::wstring& className)
    {
        auto proxy = std::make_unique<Proxy>();
        if (proxy->dwgInFields(&filer) != Acad::eOk)
            return nullptr;
        proxy->m_strClassName = className.c_str();
        ByteReader& rest = filer.reader();
        proxy->m_data.assign(rest.Here(), rest.Here() + rest.Left());
        return proxy;
    }

    // A new object of the class registered under the name; null when there is none.
    static std::unique_ptr<AcDbObject> Create(const std::wstring& className)
    {
        AcRxClass* cls = AcRxClass::find(className.c_str());
        if (!cls)
            return nullptr;
        std::unique_ptr<AcRxObject> made(cls->create());
        AcDbObject* o = AcDbObject::cast(made.get());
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

    AcDbDatabase::Impl& m_impl;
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
    MemoryFiler writer(database(), out);
    if (dwgOutFields(&writer) != Acad::eOk)
        return nullptr;
    MemoryFiler reader(database(), out.Data(), out.Size());
    if (copy->dwgInFields(&reader) != Acad::eOk)
        return nullptr;
    return made.release();
}
