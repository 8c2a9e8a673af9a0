// The resource-script reader on any bytes: it reads them or refuses them with an error;
// a crash, a hang, undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "MFC/Resources.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try
    {
        MFC::ResourceScript::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size),
                                            L"fuzz.rc");
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}

namespace
{
// A script with its header of ids written in place of its "#include", so that it reads
// alone from memory.
std::string WithHeader(const std::string& script, const std::string& include, const std::string& header)
{
    std::string line = "#include \"" + include + "\"";
    std::string out = script;
    size_t at = out.find(line);
    if (at != std::string::npos)
        out.replace(at, line.size(), header);
    return out;
}
} // namespace

void zvfuzz::WriteSeeds(const std::filesystem::path& dir)
{
    SaveSeed(dir, "SL_UI.rc",
             WithHeader(SourceFile("resources/SL_UI.rc"), "resource.h", SourceFile("resources/resource.h")));
    SaveSeed(dir, "mfc_tests.rc",
             WithHeader(SourceFile("tests/platform/MFC/mfc_tests.rc"), "mfc_tests_ids.h",
                        SourceFile("tests/platform/MFC/mfc_tests_ids.h")));
}
