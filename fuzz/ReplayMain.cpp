// Runs the inputs kept for a fuzz target through it in an ordinary build: each argument is
// a file or a folder of files. A fault crashes (or, under the sanitizers, aborts) the run.
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace
{
std::vector<fs::path> Inputs(const fs::path& arg)
{
    std::vector<fs::path> files;
    if (fs::is_directory(arg))
    {
        for (const auto& entry : fs::directory_iterator(arg))
            if (entry.is_regular_file())
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    }
    else if (fs::is_regular_file(arg))
        files.push_back(arg);
    return files;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    size_t count = 0;
    for (int i = 1; i < argc; ++i)
        for (const fs::path& file : Inputs(argv[i]))
        {
            std::printf("%s\n", file.string().c_str());
            std::fflush(stdout);
            std::string data = Bytes(file);
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size());
            ++count;
        }
    std::printf("%zu inputs ran\n", count);
    return 0;
}
