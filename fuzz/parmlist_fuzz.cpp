// The special rebar grid's list reader and the colour texts of the grid settings on any
// bytes, read as UTF-8: the first line is a display text, the rest a list string. The
// value GetValue gives is the text itself or the value of an entry that shows it; a
// colour text is a number below 2^32. A crash, a hang or undefined behaviour is a fault.
#include "FuzzTarget.h"

#include "CTreeGridCtrl_GJSX.h"

#include "CommonBase/ZvMfcFun.h"
#include "Win32/Platform.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring wide = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const size_t line = wide.find(L'\n');
    const CString text(wide.substr(0, line).c_str());
    const CString list(line == std::wstring::npos ? L"" : wide.substr(line + 1).c_str());
    CTreeGridCtrl_Spec_GJSX grid;
    const CString value = grid.GetValue(text, list);
    if (value != text && list.Find(_T("\\") + value) < 0)
        __builtin_trap(); // a value that the list does not hold
    ZvMfc::Fun::CStringToHex(text);
    ZvMfc::Fun::CStringToHex(list);
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    SaveSeed(dir, "yesno", "是\n是\\1;否\\0");
    SaveSeed(dir, "trailing", "否\n是\\1;否\\0;");
    SaveSeed(dir, "broken", "是\n是\\1\\2;否");
    SaveSeed(dir, "colour", "0xF23336\n#E6FFE6");
}
