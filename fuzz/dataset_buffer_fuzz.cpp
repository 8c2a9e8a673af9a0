// The data-set byte-buffer loader on any bytes: it loads them or refuses them. What it loads
// stores into a buffer that loads into the same set and stores into the same bytes again; a
// crash, a hang, undefined behaviour, memory out of proportion or a set that does not come
// back is a fault.
#include "DataSetSample.h"
#include "FuzzTarget.h"

#include "DataSetLib/CZV_StorageDataSet.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

std::string Stored(const CZV_StorageDataSet& set)
{
    BYTE* buffer = nullptr;
    int length = 0;
    set.DataSet2Buffer(buffer, length);
    std::unique_ptr<BYTE[]> owned(buffer);
    return std::string(reinterpret_cast<const char*>(buffer), (size_t)length);
}

bool Load(CZV_StorageDataSet& set, const std::string& bytes)
{
    return set.Buffer2DataSet(reinterpret_cast<const BYTE*>(bytes.data()), (int)bytes.size(),
                              DATASET_LOAD_REPLACE) != 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x7FFFFFFF)
        return 0;
    CZV_StorageDataSet set;
    if (!set.Buffer2DataSet(data, (int)size, DATASET_LOAD_REPLACE))
        return 0;
    const std::string stored = Stored(set);
    CZV_StorageDataSet again;
    if (!Load(again, stored))
        Fail("a loaded set stored into a buffer that does not load");
    if (again.GetRowCount() != set.GetRowCount() || again.GetFieldCount() != set.GetFieldCount())
        Fail("a loaded set came back with other rows or fields");
    if (Stored(again) != stored)
        Fail("a set stored, loaded and stored again gave other bytes");
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    CZV_StorageDataSet set;
    FillSample(set);
    SaveSeed(dir, "sample.zvds", Stored(set));
    CZV_StorageDataSet fieldsOnly;
    fieldsOnly.AddField(_T("floorid"), ftInteger, 0);
    SaveSeed(dir, "fields_only.zvds", Stored(fieldsOnly));
}
