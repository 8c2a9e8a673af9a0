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

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char kMagic[8] = {'Z', 'V', 'D', 'W', 'G', '\r', '\n', '\x1a'};
constexpr Adesk::UInt32 kFormat = 1;
constexpr Adesk::UInt32 kMaxString = 1u << 24;
constexpr unsigned char kFlagErased = 1;
constexpr unsigned char kFlagEntity = 2;

Adesk::UInt32 Crc32(const unsigned char* data, size_t size)
{
    static const std::array<Adesk::UInt32, 256> table = []
    {
        std::array<Adesk::UInt32, 256> t{};
        for (Adesk::UInt32 i = 0; i < 256; ++i)
        {
            Adesk::UInt32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    Adesk::UInt32 crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, Adesk::UInt32 v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((char)((v >> (8 * i)) & 0xFF));
}

void PutU64(std::string& out, Adesk::UInt64 v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back((char)((v >> (8 * i)) & 0xFF));
}

void PutStr(std::string& out, const std::wstring& text)
{
    std::string utf8 = Win32::ToUtf8(text);
    PutU32(out, (Adesk::UInt32)utf8.size());
    out += utf8;
}

// Reads little-endian values from a byte range; a read past the end fails and stays failed.
class ByteReader
{
public:
    ByteReader(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    bool ok() const { return m_ok; }
    size_t left() const { return m_size - m_pos; }
    const unsigned char* here() const { return m_data + m_pos; }
    bool Take(void* out, size_t n)
    {
        if (!m_ok || n > left())
        {
            m_ok = false;
            return false;
        }
        if (n)
            std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    bool Skip(size_t n)
    {
        if (!m_ok || n > left())
            return m_ok = false;
        m_pos += n;
        return true;
    }
    Adesk::UInt64 U(int bytes)
    {
        unsigned char b[8] = {};
        if (!Take(b, (size_t)bytes))
            return 0;
        Adesk::UInt64 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | b[i];
        return v;
    }
    bool Str(std::wstring& text)
    {
        Adesk::UInt32 n = (Adesk::UInt32)U(4);
        if (!m_ok || n > kMaxString || n > left())
            return m_ok = false;
        text = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(here()), n));
        m_pos += n;
        return true;
    }

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// The filer of one object's fields: writes into a byte string or reads from a range.
class MemoryFiler : public AcDbDwgFiler
{
public:
    explicit MemoryFiler(AcDbDatabase* db) : m_db(db), m_reader(nullptr, 0) {}
    MemoryFiler(AcDbDatabase* db, const unsigned char* data, size_t size)
        : m_db(db), m_reader(data, size), m_in(true)
    {
    }

    const std::string& bytes() const { return m_out; }
    ByteReader& reader() { return m_reader; }

    Acad::ErrorStatus filerStatus() const override
    {
        return (m_in && !m_reader.ok()) || m_failed ? Acad::eFilerError : Acad::eOk;
    }
    AcDb::FilerType filerType() const override { return AcDb::kFileFiler; }
    AcDbDatabase* database() const override { return m_db; }

    Acad::ErrorStatus readBool(bool* v) override
    {
        *v = Read(1) != 0;
        return filerStatus();
    }
    Acad::ErrorStatus writeBool(bool v) override { return Write(v ? 1 : 0, 1); }
    Acad::ErrorStatus readInt16(Adesk::Int16* v) override
    {
        *v = (Adesk::Int16)(Adesk::UInt16)Read(2);
        return filerStatus();
    }
    Acad::ErrorStatus writeInt16(Adesk::Int16 v) override { return Write((Adesk::UInt16)v, 2); }
    Acad::ErrorStatus readInt32(Adesk::Int32* v) override
    {
        *v = (Adesk::Int32)(Adesk::UInt32)Read(4);
        return filerStatus();
    }
    Acad::ErrorStatus writeInt32(Adesk::Int32 v) override { return Write((Adesk::UInt32)v, 4); }
    Acad::ErrorStatus readUInt32(Adesk::UInt32* v) override
    {
        *v = (Adesk::UInt32)Read(4);
        return filerStatus();
    }
    Acad::ErrorStatus writeUInt32(Adesk::UInt32 v) override { return Write(v, 4); }
    Acad::ErrorStatus readDouble(double* v) override
    {
        Adesk::UInt64 bits = Read(8);
        std::memcpy(v, &bits, sizeof bits);
        return filerStatus();
    }
    Acad::ErrorStatus writeDouble(double v) override
    {
        Adesk::UInt64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        return Write(bits, 8);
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
        if (m_in)
            return Fail();
        PutStr(m_out, v ? v : L"");
        return Acad::eOk;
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
    Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id) override { return Write(id.handle(), 8); }
    Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id) override { return ReadId(id); }
    Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id) override { return Write(id.handle(), 8); }
    Acad::ErrorStatus readBytes(void* buffer, Adesk::UInt32 size) override
    {
        if (!In() || !m_reader.Take(buffer, size))
            return Acad::eFilerError;
        return Acad::eOk;
    }
    Acad::ErrorStatus writeBytes(const void* buffer, Adesk::UInt32 size) override
    {
        if (m_in)
            return Fail();
        m_out.append(static_cast<const char*>(buffer), size);
        return Acad::eOk;
    }

private:
    bool In()
    {
        if (!m_in)
            m_failed = true;
        return m_in;
    }
    Acad::ErrorStatus Fail()
    {
        m_failed = true;
        return Acad::eFilerError;
    }
    Adesk::UInt64 Read(int bytes) { return In() ? m_reader.U(bytes) : 0; }
    Acad::ErrorStatus Write(Adesk::UInt64 v, int bytes)
    {
        if (m_in)
            return Fail();
        for (int i = 0; i < bytes; ++i)
            m_out.push_back((char)((v >> (8 * i)) & 0xFF));
        return Acad::eOk;
    }
    Acad::ErrorStatus ReadId(AcDbObjectId* id)
    {
        AcDbHandle h(Read(8));
        if (filerStatus() != Acad::eOk)
            return filerStatus();
        *id = h.isNull() ? AcDbObjectId() : AcDbObjectId::fromStub(m_db->impl().StubFor(h, true));
        return Acad::eOk;
    }

    AcDbDatabase* m_db;
    std::string m_out;
    ByteReader m_reader;
    bool m_in = false;
    bool m_failed = false;
};

std::string Serialize(const AcDbDatabase& db, int version)
{
    auto& impl = db.impl();
    std::string out(kMagic, sizeof kMagic);
    PutU32(out, kFormat);
    PutU32(out, (Adesk::UInt32)version);
    PutU64(out, impl.handseed);
    PutU64(out, impl.blockTable.handle());
    PutU64(out, impl.layerTable.handle());
    out.push_back(impl.tilemode ? 1 : 0);
    std::vector<const AcDbStub*> objects;
    for (auto& [h, s] : impl.stubs)
        if (s->object)
            objects.push_back(s.get());
    PutU32(out, (Adesk::UInt32)objects.size());
    for (const AcDbStub* s : objects)
    {
        const AcDbObject* obj = s->object.get();
        std::wstring className = obj->isA()->name();
        if (auto* p = AcDbProxyEntity::cast(obj))
            className = p->originalClassName();
        else if (auto* p = AcDbProxyObject::cast(obj))
            className = p->originalClassName();
        MemoryFiler filer(impl.self);
        obj->dwgOutFields(&filer);
        std::string rec;
        PutStr(rec, className);
        PutU64(rec, s->handle);
        PutU64(rec, obj->ownerId().handle());
        rec.push_back(
            (char)((s->erased ? kFlagErased : 0) | (obj->isKindOf(AcDbEntity::desc()) ? kFlagEntity : 0)));
        rec += filer.bytes();
        PutU32(out, (Adesk::UInt32)rec.size());
        out += rec;
    }
    PutU32(out, Crc32(reinterpret_cast<const unsigned char*>(out.data()), out.size()));
    return out;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, int& err)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        err = errno;
        return false;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return false;
    }
    bytes.clear();
    char buf[65536];
    while (true)
    {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buf, (size_t)n);
    }
    ::close(fd);
    return true;
}
} // namespace

// Reads one object record into the database; false on anything malformed.
class AcDbDwgReader
{
public:
    static bool ReadRecord(AcDbDatabase::Impl& impl, const unsigned char* data, size_t size)
    {
        ByteReader r(data, size);
        std::wstring className;
        r.Str(className);
        AcDbHandle handle(r.U(8));
        AcDbHandle owner(r.U(8));
        unsigned char flags = 0;
        r.Take(&flags, 1);
        if (!r.ok() || handle.isNull() || className.empty())
            return false;
        AcDbStub* stub = impl.StubFor(handle, true);
        if (stub->object)
            return false; // the same handle twice

        std::unique_ptr<AcDbObject> obj;
        if (AcRxClass* cls = AcRxClass::find(className.c_str()))
        {
            std::unique_ptr<AcRxObject> made(cls->create());
            if (AcDbObject* o = AcDbObject::cast(made.get()))
            {
                made.release();
                obj.reset(o);
            }
        }
        MemoryFiler filer(impl.self, r.here(), r.left());
        if (obj)
        {
            if (obj->dwgInFields(&filer) != Acad::eOk)
                return false;
        }
        else if (flags & kFlagEntity)
        {
            auto proxy = std::make_unique<AcDbProxyEntity>();
            if (proxy->dwgInFields(&filer) != Acad::eOk)
                return false;
            proxy->m_strClassName = className.c_str();
            ByteReader& rest = filer.reader();
            proxy->m_data.assign(rest.here(), rest.here() + rest.left());
            obj = std::move(proxy);
        }
        else
        {
            auto proxy = std::make_unique<AcDbProxyObject>();
            proxy->m_strClassName = className.c_str();
            proxy->m_data.assign(r.here(), r.here() + r.left());
            obj = std::move(proxy);
        }
        AcDbObject* raw = obj.get();
        stub->Adopt(std::move(obj));
        stub->erased = (flags & kFlagErased) != 0;
        if (!owner.isNull())
            raw->m_ownerId = AcDbObjectId::fromStub(impl.StubFor(owner, true));
        return true;
    }

    static Acad::ErrorStatus Read(AcDbDatabase::Impl& impl, const std::string& bytes)
    {
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        if (bytes.size() < sizeof kMagic + 8 || std::memcmp(data, kMagic, sizeof kMagic) != 0)
            return Acad::eInvalidDwgVersion;
        ByteReader head(data + sizeof kMagic, bytes.size() - sizeof kMagic);
        Adesk::UInt32 format = (Adesk::UInt32)head.U(4);
        Adesk::UInt32 version = (Adesk::UInt32)head.U(4);
        if (format != kFormat || version > AcDb::kDHL_CURRENT)
            return Acad::eInvalidDwgVersion;
        if (bytes.size() < sizeof kMagic + 8 + 4)
            return Acad::eFilerError;
        size_t body = bytes.size() - 4;
        ByteReader crc(data + body, 4);
        if (crc.U(4) != Crc32(data, body))
            return Acad::eFilerError;

        ByteReader r(data + sizeof kMagic + 8, body - sizeof kMagic - 8);
        Adesk::UInt64 handseed = r.U(8);
        AcDbHandle blocks(r.U(8));
        AcDbHandle layers(r.U(8));
        unsigned char tilemode = 1;
        r.Take(&tilemode, 1);
        Adesk::UInt32 count = (Adesk::UInt32)r.U(4);
        if (!r.ok())
            return Acad::eFilerError;
        for (Adesk::UInt32 i = 0; i < count; ++i)
        {
            Adesk::UInt32 size = (Adesk::UInt32)r.U(4);
            if (!r.ok() || size > r.left())
                return Acad::eFilerError;
            if (!ReadRecord(impl, r.here(), size))
                return Acad::eFilerError;
            r.Skip(size);
        }
        if (r.left() != 0)
            return Acad::eFilerError;
        AcDbStub* bt = impl.StubFor(blocks, false);
        AcDbStub* lt = impl.StubFor(layers, false);
        if (!bt || !lt || !AcDbBlockTable::cast(bt->object.get()) || !AcDbLayerTable::cast(lt->object.get()))
            return Acad::eFilerError;
        impl.blockTable = AcDbObjectId::fromStub(bt);
        impl.layerTable = AcDbObjectId::fromStub(lt);
        impl.handseed = std::max(impl.handseed, handseed);
        impl.tilemode = tilemode != 0;
        impl.version = (int)version;
        return Acad::eOk;
    }
};

namespace
{
Acad::ErrorStatus Recorded(const ACHAR* fileName, int shareMode, Acad::ErrorStatus es)
{
    ArxHost::DwgReadRecord r;
    r.path = fileName ? fileName : L"";
    r.shareMode = shareMode;
    r.demandLoad = ArxHost::SysVarValue(L"DEMANDLOAD");
    r.status = es;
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

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int shareMode, bool allowCPConversion,
                                            const ACHAR* password)
{
    return Recorded(fileName, shareMode, ReadFile(fileName, shareMode, allowCPConversion, password));
}

Acad::ErrorStatus AcDbDatabase::ReadFile(const ACHAR* fileName, int, bool, const ACHAR*)
{
    if (!fileName || !*fileName)
        return Acad::eInvalidInput;
    const std::string native = Win32::NativePath(fileName);
    if (ArxHost::State().IsHeld(native))
        return Acad::eFileSharingViolation;
    std::string bytes;
    int err = 0;
    if (!ReadWholeFile(native, bytes, err))
        return err == ENOENT || err == ENOTDIR ? Acad::eFileNotFound : Acad::eFileAccessErr;
    m_pImpl->Clear();
    Acad::ErrorStatus es = AcDbDwgReader::Read(*m_pImpl, bytes);
    if (es != Acad::eOk)
    {
        m_pImpl->Clear();
        return es;
    }
    m_pImpl->fileName = fileName;
    m_pImpl->dbmod = 0;
    return Acad::eOk;
}

// ---- the atomic save -------------------------------------------------------------------

namespace
{
using ArxHost::FaultKind;
using ArxHost::SaveStep;

// A step of the save: false when it fails, on its own or by an injected fault (a crash
// stops the save on the spot and leaves its files as they are).
struct SaveRun
{
    std::optional<ArxHost::SaveFault> fault;
    bool crashed = false;
    bool Faulted(SaveStep step)
    {
        if (!fault || fault->step != step)
            return false;
        crashed = fault->kind == FaultKind::Crash;
        return true;
    }
};

bool WriteAll(int fd, const char* data, size_t size)
{
    while (size)
    {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= (size_t)n;
    }
    return true;
}

// A file with the bytes, flushed, under a temporary name in the folder; "" on failure.
std::string WriteTemp(const std::string& folder, const std::string& stem, const std::string& bytes,
                      SaveRun& run, bool faultSteps)
{
    std::string pattern = folder + "/." + stem + ".zvtmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return std::string();
    std::string path = name.data();
    bool ok;
    if (faultSteps && run.Faulted(SaveStep::Write))
        ok = WriteAll(fd, bytes.data(), bytes.size() / 2) && false; // half written, then the disk fails
    else
        ok = WriteAll(fd, bytes.data(), bytes.size());
    if (ok && faultSteps && run.Faulted(SaveStep::Flush))
        ok = false;
    else if (ok)
        ok = ::fsync(fd) == 0;
    ::close(fd);
    if (!ok)
    {
        if (!run.crashed)
            ::unlink(path.c_str());
        return std::string();
    }
    return path;
}

bool FlushFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string BackupPath(const std::string& target)
{
    std::filesystem::path p(target);
    p.replace_extension(".bak");
    return p.string();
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
    SaveRun run;
    run.fault = host.saveFault;
    host.saveFault.reset();

    std::filesystem::path tp(target);
    std::string folder = tp.has_parent_path() ? tp.parent_path().string() : std::string(".");
    std::string stem = tp.filename().string();
    const std::string bytes = Serialize(*this, version);

    std::string temp = WriteTemp(folder, stem, bytes, run, true);
    if (temp.empty())
        return Acad::eFileAccessErr;
    auto drop = [&]
    {
        if (!run.crashed)
            ::unlink(temp.c_str());
        return Acad::eFileAccessErr;
    };

    struct stat st
    {
    };
    if (bakAndRename && ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    {
        if (run.Faulted(SaveStep::Backup))
            return drop();
        std::string previous;
        int err = 0;
        if (!ReadWholeFile(target, previous, err))
            return drop();
        SaveRun quiet;
        std::string bakTemp = WriteTemp(folder, stem + ".bak", previous, quiet, false);
        if (bakTemp.empty())
            return drop();
        if (::rename(bakTemp.c_str(), BackupPath(target).c_str()) != 0)
        {
            ::unlink(bakTemp.c_str());
            return drop();
        }
    }
    if (run.Faulted(SaveStep::Rename) || ::rename(temp.c_str(), target.c_str()) != 0)
        return drop();
    // From here the new drawing is the file; a failed folder flush only leaves it less durable.
    if (run.Faulted(SaveStep::FlushFolder) || !FlushFolder(folder))
        return Acad::eFileAccessErr;
    m_pImpl->fileName = fileName;
    m_pImpl->version = version;
    m_pImpl->dbmod = 0;
    return Acad::eOk;
}
