// Arithmetic evaluation on any bytes, read as UTF-8: a value or a failure; a crash, a
// hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "CommonBase/ZvCalc.h"
#include "Win32/Platform.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = Win32::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    double value = 0;
    if (zvcommon::CalcString(CString(text.c_str(), (int)text.size()), value) && !std::isfinite(value))
        __builtin_trap(); // a value handed out is a number
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // Expressions as the schematic parameters and their users write them.
    const char* seeds[] = {
        "(300+200)*2",      "max(15*12,200)",     "1.5e3", "35*12+2*6.25", "-3+1", "2^10", "1<2 ? 3 : 4",
        "sqrt(16)+abs(-1)", "min(1,2,3)/sum(4,5)"};
    int n = 0;
    for (const char* s : seeds)
        SaveSeed(dir, "expression" + std::to_string(++n), s);
}
