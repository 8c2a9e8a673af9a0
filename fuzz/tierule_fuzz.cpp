// The tie-bar rule on any bytes, read as UTF-8: the first line is the stirrup, the second
// the width, the rest the rule text. It gives a tie-bar notation or the empty text;
// a crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "AttrFun.h"
#include "Win32/Platform.h"

#include <string>

namespace
{
CString Line(const std::string& bytes, size_t& at)
{
    if (at == std::string::npos)
        return CString();
    const size_t end = bytes.find('\n', at);
    const std::wstring text = Win32::FromUtf8(bytes.substr(at, end == std::string::npos ? end : end - at));
    at = end == std::string::npos ? end : end + 1;
    return CString(text.c_str(), (int)text.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    const CString stirrup = Line(bytes, at);
    const CString width = Line(bytes, at);
    const CString rule =
        at == std::string::npos ? CString() : CString(Win32::FromUtf8(bytes.substr(at)).c_str());
    const CString result = AttrFun::CreateLiangCMLJ(stirrup, rule, width);
    if (result.GetLength() > stirrup.GetLength() + rule.GetLength() + 64)
        __builtin_trap();
    return 0;
}

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    // The rule texts the condition editor writes, with stirrups of each notation type.
    const char* seeds[][3] = {
        {"A8@100/200", "300", ""},
        {"A8@200", "350", "B<=350$6;B>350$8"},
        {"C10@100/200(4)", "250", "350>=B>200$直径同箍筋;B>350$C10@200"},
        {"C8@100(4)/250(2)", "400", "B>=400$C10"},
        {"B10@150(2)", "1", "d$直径同箍筋"},
        {"2A6.5@200/300(2)", "300", "d$8"},
        {"2A6@250", "300", "B>50$6.5;"},
        {"2A6@200/300", "300", "B >= 350$6;B<>350$8;B>5$6"},
    };
    int n = 0;
    for (const auto& s : seeds)
        SaveSeed(dir, "rule" + std::to_string(++n), std::string(s[0]) + "\n" + s[1] + "\n" + s[2]);
}
