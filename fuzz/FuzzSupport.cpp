// The seed option of every fuzz target and the helpers of the seed writers.
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

// libFuzzer calls this before it reads its own flags; so does the replay program.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (*argc >= 3 && std::string_view((*argv)[1]) == "--seeds")
    {
        try
        {
            fs::create_directories((*argv)[2]);
            zvfuzz::WriteSeeds((*argv)[2]);
        }
        catch (const std::exception& e)
        {
            std::fprintf(stderr, "writing seeds failed: %s\n", e.what());
            std::exit(1);
        }
        std::exit(0);
    }
    return 0;
}

namespace zvfuzz
{
void SaveSeed(const fs::path& dir, const std::string& name, const std::string& bytes)
{
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    if (!out.flush())
        throw std::runtime_error("cannot write seed " + (dir / name).string());
}

std::string SourceFile(const std::string& relativePath)
{
    fs::path file = fs::path(ZV_SOURCE_DIR) / relativePath;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace zvfuzz
