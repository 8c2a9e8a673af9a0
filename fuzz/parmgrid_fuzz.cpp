// The component parameter grid's readers on any bytes, read as UTF-8: the first line is a
// pick-list string through the display-name resolution, the rest an expression as a user
// types it, taken to its stored form, back, and evaluated (without a project, so that
// every term resolves to nothing). A crash, a hang, undefined behaviour or memory out of
// proportion is a fault.
#include "FuzzTarget.h"

#include "CGridCtrl_Component_Property.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"

#include <cmath>
#include <string>

namespace
{
class ParmGrid : public CGridCtrl_Component_Property
{
public:
    void Resolve(CString& list) { ChangeDisplayName(CGridCell(1, 0), list); }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const size_t line = wide.find(L'\n');
    CString list(wide.c_str(), (int)(line == std::wstring::npos ? wide.size() : line));
    const CString expression = line == std::wstring::npos ? CString() : CString(wide.c_str() + line + 1);

    ParmGrid grid;
    CStringArray before, after;
    ZvMfc::Fun::SplitCString(list, _T(";"), before);
    grid.Resolve(list);
    ZvMfc::Fun::SplitCString(list, _T(";"), after);
    if (after.GetSize() != before.GetSize())
        __builtin_trap(); // the resolution keeps every item, or the list as it was
    grid.SetListValue(list);

    const CString stored = grid.ChangeChToEnExp(expression);
    grid.ChangeEnToChExp(stored);
    double value = 0;
    if (grid.ExecuteExpression(stored, value) && !std::isfinite(value))
        __builtin_trap();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Lists of the parameter settings with the expressions users type beside them.
    SaveSeed(dir, "floorheight", "取层高\\$cg;梁高\\$H;400\\400\n取层高(3000)+100");
    SaveSeed(dir, "elevation", "取标高(-1500)\\$cg\n取标高(-1500)-100*2");
    SaveSeed(dir, "yesno", "是\\1;否\\0\n是");
    SaveSeed(dir, "slab", "取板底标高\\$bandi;板顶\\$banding;指定\\0;\n层高-板顶/2");
    SaveSeed(dir, "broken", "顶\\$qzbwdingbg;坏;;\\\n(层高");
}
