// Byte buffer of a data set (the layout is described in CZV_StorageDataSet.h).
#include "DataSetLib/CZV_StorageDataSet.h"

#include "DataSetData.h"

#include <cstring>

using namespace DataSetLib::detail;

namespace
{
const char kMagic[4] = {'Z', 'V', 'D', 'S'};
const BYTE kVersion = 1;

class Writer
{
public:
    void U8(BYTE v) { m_out.push_back(v); }
    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_out.push_back((BYTE)(v >> (8 * i)));
    }
    void U64(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            m_out.push_back((BYTE)(v >> (8 * i)));
    }
    void Bytes(const void* p, size_t n)
    {
        U32((std::uint32_t)n);
        auto b = static_cast<const BYTE*>(p);
        m_out.insert(m_out.end(), b, b + n);
    }
    void Text(std::wstring_view text)
    {
        m_utf8.clear();
        AppendUtf8(m_utf8, text);
        Bytes(m_utf8.data(), m_utf8.size());
    }
    std::vector<BYTE>& Out() { return m_out; }

private:
    std::vector<BYTE> m_out;
    std::string m_utf8;
};

class Reader
{
public:
    Reader(const BYTE* p, size_t n) : m_p(p), m_end(p + n) {}
    bool U8(BYTE& v)
    {
        if (m_end - m_p < 1)
            return false;
        v = *m_p++;
        return true;
    }
    bool U32(std::uint32_t& v)
    {
        if (m_end - m_p < 4)
            return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= (std::uint32_t)m_p[i] << (8 * i);
        m_p += 4;
        return true;
    }
    bool U64(std::uint64_t& v)
    {
        if (m_end - m_p < 8)
            return false;
        v = 0;
        for (int i = 0; i < 8; ++i)
            v |= (std::uint64_t)m_p[i] << (8 * i);
        m_p += 8;
        return true;
    }
    bool Bytes(const BYTE*& p, size_t& n)
    {
        std::uint32_t len;
        if (!U32(len) || (size_t)(m_end - m_p) < len)
            return false;
        p = m_p;
        n = len;
        m_p += len;
        return true;
    }
    bool Text(std::wstring& out)
    {
        const BYTE* p;
        size_t n;
        if (!Bytes(p, n))
            return false;
        out.clear();
        AppendWide(out, std::string_view(reinterpret_cast<const char*>(p), n));
        return true;
    }
    bool AtEnd() const { return m_p == m_end; }
    size_t Left() const { return (size_t)(m_end - m_p); }

private:
    const BYTE* m_p;
    const BYTE* m_end;
};

enum Tag : BYTE
{
    TagEmpty = 0,
    TagInt = 1,
    TagDouble = 2,
    TagText = 3,
    TagBytes = 4,
};
} // namespace

int CZV_StorageDataSet::DataSet2Buffer(BYTE*& buffer, int& length) const
{
    const DataSetData& d = Data();
    Writer w;
    for (char c : kMagic)
        w.U8((BYTE)c);
    w.U8(kVersion);
    w.U32((std::uint32_t)d.fields.size());
    for (const auto& f : d.fields)
    {
        w.Text(f->GetFieldName().GetString());
        w.U32((std::uint32_t)f->GetFieldDataType());
        w.U32((std::uint32_t)f->GetFieldSize());
        w.U8(f->IsPK() ? 1 : 0);
    }
    w.U32((std::uint32_t)d.rows.size());
    for (const auto& r : d.rows)
        for (const Cell& cell : r->cells)
        {
            switch (cell.index())
            {
            case 1:
                w.U8(TagInt);
                w.U64((std::uint64_t)std::get<long long>(cell));
                break;
            case 2:
            {
                w.U8(TagDouble);
                std::uint64_t bits;
                double v = std::get<double>(cell);
                std::memcpy(&bits, &v, sizeof bits);
                w.U64(bits);
                break;
            }
            case 3:
                w.U8(TagText);
                w.Text(std::get<std::wstring>(cell));
                break;
            case 4:
            {
                const Blob& b = std::get<Blob>(cell);
                w.U8(TagBytes);
                w.Bytes(b.data(), b.size());
                break;
            }
            default:
                w.U8(TagEmpty);
            }
        }
    std::vector<BYTE>& out = w.Out();
    buffer = new BYTE[out.size()];
    std::memcpy(buffer, out.data(), out.size());
    length = (int)out.size();
    return 1;
}

int CZV_StorageDataSet::Buffer2DataSet(const BYTE* buffer, int length, int flag)
{
    DataSetData& target = Data();
    if (!buffer || length <= 0)
    {
        if (length < 0)
            return 0;
        if (flag == DATASET_LOAD_REPLACE)
            target.ClearRows(); // an empty buffer is a set without rows
        return 1;
    }
    Reader r(buffer, (size_t)length);
    for (char c : kMagic)
    {
        BYTE b;
        if (!r.U8(b) || b != (BYTE)c)
            return 0;
    }
    BYTE version;
    if (!r.U8(version) || version != kVersion)
        return 0;

    DataSetData source;
    std::uint32_t fieldCount;
    if (!r.U32(fieldCount) || fieldCount > r.Left())
        return 0;
    for (std::uint32_t i = 0; i < fieldCount; ++i)
    {
        std::wstring name;
        std::uint32_t type, size;
        BYTE pk;
        if (!r.Text(name) || !r.U32(type) || !r.U32(size) || !r.U8(pk))
            return 0;
        if (source.AddField(name.c_str(), (int)type, (int)size) != (int)i)
            return 0;
        source.fields.back()->SetPK(pk != 0);
    }
    std::uint32_t rowCount;
    if (!r.U32(rowCount) || (fieldCount > 0 && rowCount > r.Left() / fieldCount))
        return 0;
    std::vector<std::unique_ptr<Row>> rows;
    rows.reserve(rowCount);
    for (std::uint32_t i = 0; i < rowCount; ++i)
    {
        auto row = std::make_unique<Row>();
        row->cells.resize(fieldCount);
        for (std::uint32_t c = 0; c < fieldCount; ++c)
        {
            BYTE tag;
            if (!r.U8(tag))
                return 0;
            Cell& cell = row->cells[c];
            switch (tag)
            {
            case TagEmpty:
                break;
            case TagInt:
            {
                std::uint64_t v;
                if (!r.U64(v))
                    return 0;
                cell = (long long)v;
                break;
            }
            case TagDouble:
            {
                std::uint64_t bits;
                if (!r.U64(bits))
                    return 0;
                double v;
                std::memcpy(&v, &bits, sizeof v);
                cell = v;
                break;
            }
            case TagText:
            {
                std::wstring text;
                if (!r.Text(text))
                    return 0;
                cell = std::move(text);
                break;
            }
            case TagBytes:
            {
                const BYTE* p;
                size_t n;
                if (!r.Bytes(p, n))
                    return 0;
                cell = Blob(p, p + n);
                break;
            }
            default:
                return 0;
            }
            cell = Convert(source.storage[c], std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    if (!r.AtEnd())
        return 0;
    MergeInto(target, source, std::move(rows), flag);
    return 1;
}
