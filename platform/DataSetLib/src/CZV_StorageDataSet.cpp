// Byte buffer of a data set (the layout is described in CZV_StorageDataSet.h).
#include "DataSetLib/CZV_StorageDataSet.h"

#include "DataSetData.h"
#include "Win32/ZvBytes.h"

#include <cstring>

using namespace DataSetLib::detail;
using Win32::ByteReader;
using Win32::ByteWriter;

namespace
{
const char kMagic[4] = {'Z', 'V', 'D', 'S'};
const BYTE kVersion = 1;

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
    ByteWriter w;
    w.Raw(kMagic, sizeof kMagic);
    w.U8(kVersion);
    w.U32((std::uint32_t)d.fields.size());
    for (const auto& f : d.fields)
    {
        w.Str(f->GetFieldName().GetString());
        w.U32((std::uint32_t)f->GetFieldDataType());
        w.U32((std::uint32_t)f->GetFieldSize());
        w.U8(f->IsPK() ? 1 : 0);
    }
    // Rows of a set without fields hold nothing: the buffer keeps none of them.
    w.U32(d.fields.empty() ? 0 : (std::uint32_t)d.rows.size());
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
                w.U8(TagDouble);
                w.F64(std::get<double>(cell));
                break;
            case 3:
                w.U8(TagText);
                w.Str(std::get<std::wstring>(cell));
                break;
            case 4:
            {
                const Blob& b = std::get<Blob>(cell);
                w.U8(TagBytes);
                w.Sized(b.data(), b.size());
                break;
            }
            default:
                w.U8(TagEmpty);
            }
        }
    buffer = new BYTE[w.Size()];
    std::memcpy(buffer, w.Data(), w.Size());
    length = (int)w.Size();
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
    ByteReader r(buffer, (size_t)length);
    char magic[sizeof kMagic] = {};
    BYTE version = 0;
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 || !r.U8(version) ||
        version != kVersion)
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
        if (!r.Str(name) || !r.U32(type) || !r.U32(size) || !r.U8(pk))
            return 0;
        if (source.AddField(name.c_str(), (int)type, (int)size) != (int)i)
            return 0;
        source.fields.back()->SetPK(pk != 0);
    }
    std::uint32_t rowCount;
    // Every cell takes a byte at least, and a set without fields keeps no rows: a count
    // beyond that is not the buffer's.
    if (!r.U32(rowCount) || (fieldCount == 0 ? rowCount > 0 : rowCount > r.Left() / fieldCount))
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
                double v;
                if (!r.F64(v))
                    return 0;
                cell = v;
                break;
            }
            case TagText:
            {
                std::wstring text;
                if (!r.Str(text))
                    return 0;
                cell = std::move(text);
                break;
            }
            case TagBytes:
            {
                const BYTE* p;
                size_t n;
                if (!r.Sized(p, n))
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
