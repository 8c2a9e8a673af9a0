#pragma once
// What a fuzz target defines beside LLVMFuzzerTestOneInput, and what seed writers share.
// Every target runs as "<reader>_fuzz --seeds DIR" to write its seeds and end.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zvfuzz
{
// Writes the target's first inputs into dir with the project's own writers, so that the
// fuzzer starts from what the reader really meets.
void WriteSeeds(const std::filesystem::path& dir);

void SaveSeed(const std::filesystem::path& dir, const std::string& name, const std::string& bytes);
// The bytes of a file of the source tree, by its path from the top ("resources/SL_UI.rc").
std::string SourceFile(const std::string& relativePath);
} // namespace zvfuzz
