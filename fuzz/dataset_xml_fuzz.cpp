// The data-set XML loader on any text: it loads it or refuses it. What it loads saves into a
// text that loads into the same set, which saves into the same text again; a crash, a hang,
// undefined behaviour, memory out of proportion or a set that does not come back is a fault.
#include "DataSetSample.h"
#include "FuzzTarget.h"

#include "Win32/ZvText.h"

#include <cstdio>
#include <cstdlib>

namespace
{
void Fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = Win32::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    NDataModelDataSet set;
    if (!set.LoadDataSetXMLBuf(CString(text.c_str()), DATASET_LOAD_REPLACE))
        return 0;
    CString saved;
    set.SaveDataSetXMLBuf(saved);
    NDataModelDataSet again;
    if (!again.LoadDataSetXMLBuf(saved, DATASET_LOAD_REPLACE))
        Fail("a loaded set saved into a text that does not load");
    if (again.GetRowCount() != set.GetRowCount() || again.GetFieldCount() != set.GetFieldCount())
        Fail("a loaded set came back with other rows or fields");
    CString resaved;
    again.SaveDataSetXMLBuf(resaved);
    if (resaved != saved)
        Fail("a set saved, loaded and saved again gave another text");
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    NDataModelDataSet set;
    FillSample(set);
    CString xml;
    set.SaveDataSetXMLBuf(xml);
    SaveSeed(dir, "sample.xml", Win32::ToUtf8(std::wstring_view(xml.GetString(), (size_t)xml.GetLength())));
    NDataModelDataSet fieldsOnly;
    fieldsOnly.AddField(_T("floorid"), ftInteger, 0);
    fieldsOnly.SaveDataSetXMLBuf(xml);
    SaveSeed(dir, "fields_only.xml",
             Win32::ToUtf8(std::wstring_view(xml.GetString(), (size_t)xml.GetLength())));
}
