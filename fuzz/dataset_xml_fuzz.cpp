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
    const bool loaded = set.LoadDataSetXMLBuf(CString(text.c_str()), DATASET_LOAD_REPLACE) != 0;
    // The set's own text is read by a reader of its own, any other by the general one: the
    // same document with a comment after its declaration, which only the general one reads,
    // gives the same answer and the same set.
    const std::wstring declaration = L"<?xml version=\"1.0\"?>";
    CString saved;
    if (loaded)
        set.SaveDataSetXMLBuf(saved);
    if (text.compare(0, declaration.size(), declaration) == 0)
    {
        const std::wstring otherwise = declaration + L"<!---->" + text.substr(declaration.size());
        NDataModelDataSet other;
        if ((other.LoadDataSetXMLBuf(CString(otherwise.c_str()), DATASET_LOAD_REPLACE) != 0) != loaded)
            Fail("a text and the same document written otherwise were not both loaded or both refused");
        CString otherSaved;
        if (loaded)
            other.SaveDataSetXMLBuf(otherSaved);
        if (otherSaved != saved)
            Fail("a text and the same document written otherwise loaded into different sets");
    }
    if (!loaded)
        return 0;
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
