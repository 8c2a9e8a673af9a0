// The rebar-notation check on any bytes: the first line is the sample, the rest the text
// to check, both UTF-8. It answers pass or fail, also for the text as input typed so far;
// a crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "RebarNotationLib/CZvRegOpr.h"
#include "Win32/Platform.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t end = bytes.find('\n');
    const std::wstring sample = Win32::FromUtf8(bytes.substr(0, end));
    const std::wstring text =
        end == std::string::npos ? std::wstring() : Win32::FromUtf8(bytes.substr(end + 1));
    const int verdict = CZvRegOpr::CheckValue_Face(CString(sample.c_str(), (int)sample.size()),
                                                   CString(text.c_str(), (int)text.size()));
    if (verdict != 0 && verdict != 1)
        __builtin_trap();
    // The same text as the input typed so far into a field the sample governs.
    const int typedSoFar = CZvRegOpr::CheckValue_Prefix(CString(sample.c_str(), (int)sample.size()),
                                                        CString(text.c_str(), (int)text.size()));
    if (typedSoFar != 0 && typedSoFar != 1)
        __builtin_trap();
    // The text read as each notation type that gives records: one record when it passes,
    // none when it fails.
    for (int type : {15, 16, 17, 21, 23, 24, 25, 26})
    {
        CZvRegDataContainer records;
        const int typed = CZvRegOpr::CheckValue(static_cast<zvregopr::ZvRegDataType>(type),
                                                CString(text.c_str(), (int)text.size()), records);
        if (records.GetSize() != (typed ? 1 : 0) || (typed && !records.GetAt(0)))
            __builtin_trap();
    }
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // The samples the application stores with its parameters and grids, each with a text
    // that passes it.
    const char* seeds[][2] = {
        {"($shishu$)", "12.5"},
        {"($zhengzs$)", "12"},
        {"$zhengshu$", "-40"},
        {"A8-500+2B20", "2C25+A6.5-150"},
        {"$A6.5@100$", "C8@200"},
        {"($A6.5@100$)|($5A6.5$)", "12C25"},
        {"($A6.5$)|($A6.5@100$)|($A6.5@100/200$)|($zhengzs$)", "A8@100/200"},
        {"$500*500$", "400*600"},
        {"^\\-?\\d*([~]\\-?\\d*)?$|^0$|^1$|^\\-1$|^\\-?\\d*(([/]\\-?\\d*)?)*$", "2/4/6"},
        {"^\\-?((\\d\\.?\\d*)|([1-9]\\d*\\.?\\d*))$", "3.25"},
        {"$A6.5@100$", "A8@100/200(4)"},
        {"$A6.5@100$", "C8@100(4)/250(2)"},
        {"$A6.5@100$", "2A6.5@200/400(2)"},
    };
    int n = 0;
    for (const auto& s : seeds)
        SaveSeed(dir, "sample" + std::to_string(++n), std::string(s[0]) + "\n" + s[1]);
}
