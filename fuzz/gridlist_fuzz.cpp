// The grids' readers on any bytes, read as UTF-8: the pick-list string into the grid's
// display and value arrays, and the grid layout into its columns. A crash, a hang,
// undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "GridControlLib/CGridCtrlForDataSet.h"
#include "Win32/Platform.h"

#include <string>

namespace
{
class ListGrid : public CGridCtrlForDataSet
{
public:
    void Check(size_t size)
    {
        if (m_arrListText.GetSize() != m_arrListValue.GetSize() || (size_t)m_arrListText.GetSize() > size)
            __builtin_trap(); // one value for each display text, every pair written in the text
        for (INT_PTR i = 0; i < m_arrListText.GetSize(); ++i)
        {
            const CString value = GetListValue(m_arrListText[i]);
            bool found = false;
            for (INT_PTR j = 0; j <= i && !found; ++j)
                found = m_arrListValue[j] == value;
            if (!found)
                __builtin_trap(); // a display text gives the value of its first pair
        }
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const CString text(wide.c_str(), (int)wide.size());
    ListGrid grid;
    grid.SetListValue(text);
    grid.Check(size);
    const int columns = grid.GetColCount();
    const int loaded = grid.LoadGridSet(text);
    if (loaded != 0 && loaded != 1)
        __builtin_trap();
    if (!loaded && grid.GetColCount() != columns)
        __builtin_trap(); // a text that is no layout changes nothing
    for (int c = 0; c < grid.GetColCount(); ++c)
        if (grid.GetColumn(c)->GetWidth() < 0)
            __builtin_trap();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Pick lists as the parameter settings hold them, and the layouts the grids load.
    const char* lists[] = {"是\\1;否\\0", "＝\\＝;＜\\＜;＞\\＞;≠\\≠;", "取层高\\$cg;梁高\\$H;400\\400",
                           "不靠墙\\0;两边靠墙\\1;一边靠墙\\2;", "独\\a\\b;无值;;"};
    int n = 0;
    for (const char* s : lists)
        SaveSeed(dir, "list" + std::to_string(++n), s);
    SaveSeed(dir, "layout1",
             "<GridSet><GridHeaderFace>"
             "<Section Caption=\"参数名称\" ColumnName=\"parmname\" Width=\"120\" DisEnable=\"TRUE\"/>"
             "<Section Caption=\"参数值\" ColumnName=\"parmvalue\" Width=\"160\" Alignment=\"right\"/>"
             "</GridHeaderFace></GridSet>");
    SaveSeed(dir, "layout2",
             "<GridSet><GridHeaderFace><Section Caption=\"a\" Width=\"-5\"/></GridHeaderFace></GridSet>");
}
