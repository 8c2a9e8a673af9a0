// The tree grid's layout reader on any bytes, read as UTF-8: a text that is no layout
// changes nothing; a layout gives one column per section, a header row, and a bound set
// fills every row below it. A crash, a hang or undefined behaviour is a fault.
#include "FuzzTarget.h"

#include "DataSetLib/NDataModelDataSet.h"
#include "TreeGridLib/CTreeGridCtrlForDataSet.h"
#include "Win32/Platform.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const CString text(wide.c_str(), (int)wide.size());
    CTreeGridCtrlForDataSet grid;
    const int loaded = grid.LoadGridXML(text);
    if (loaded != 0 && loaded != 1)
        __builtin_trap();
    if (!loaded && (grid.GetColumnCount() != 0 || grid.GetRowCount() != 0))
        __builtin_trap();
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnWidth(c) < 0 || grid.GetItemText(0, c) != grid.GetColumnCaption(c))
            __builtin_trap();
    NDataModelDataSet set;
    set.AddField(_T("unit"), ftWideString, 0);
    set.SetAsString(_T("unit"), set.InsertRow(0), _T("m3"));
    if (grid.SetDataSet(&set) != 1 || grid.GetRowCount() != 2)
        __builtin_trap();
    for (int c = 0; c < grid.GetColumnCount(); ++c)
        if (grid.GetColumnName(c).CompareNoCase(_T("unit")) == 0 && grid.GetItemText(1, c) != _T("m3"))
            __builtin_trap();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // The layouts the bill and quota tree grid is given.
    SaveSeed(dir, "qdde",
             "<GridSet><GridHeaderFace>"
             "<Section Caption=\"名称\" ColumnName=\"name\" Width=\"100\"/>"
             "<Section Caption=\"单位\" ColumnName=\"unit\" Width=\"60\"/>"
             "<Section Caption=\"导出\" ColumnName=\"export\" Width=\"40\"/>"
             "</GridHeaderFace></GridSet>");
    SaveSeed(dir, "odd",
             "<GridSet><GridHeaderFace><Section Caption=\"a\" Width=\"-5\"/><Section/>"
             "</GridHeaderFace></GridSet>");
    SaveSeed(dir, "none", "<GridSet/>");
}
