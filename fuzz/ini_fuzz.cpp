// The ini reader (the profile functions) on any file: every section, key and value it
// lists can be read, and a key written into the file reads back; a crash, a hang,
// undefined behaviour or memory out of proportion is a fault.
#include "FuzzTarget.h"

#include "Win32/Platform.h"
#include "Win32/ZvText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const fs::path& WorkFolder()
{
    static const fs::path dir = []
    {
        // In memory where the machine has it: every run's write flushes to disk.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ini-fuzz-XXXXXX").string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data()))
            std::abort();
        std::atexit(
            []
            {
                std::error_code ec;
                fs::remove_all(WorkFolder(), ec);
            });
        return fs::path(buf.data());
    }();
    return dir;
}

// The zero-separated texts of a list the profile functions give.
std::vector<std::wstring> Items(const std::vector<wchar_t>& buffer, DWORD count)
{
    std::vector<std::wstring> items;
    for (DWORD i = 0; i < count;)
    {
        std::wstring item(&buffer[i]);
        i += (DWORD)item.size() + 1;
        items.push_back(std::move(item));
    }
    return items;
}

// Only the first few: reading every key of a long file again and again is slow, not wrong.
const size_t kListed = 8;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path file = WorkFolder() / "fuzz.ini";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), (std::streamsize)size);
    }
    const std::wstring name = Win32::FromNative(file.string());
    std::vector<wchar_t> buffer(4096);
    const DWORD n = GetPrivateProfileSectionNamesW(buffer.data(), (DWORD)buffer.size(), name.c_str());
    std::vector<std::wstring> sections = Items(buffer, n);
    if (sections.size() > kListed)
        sections.resize(kListed);
    for (const std::wstring& section : sections)
    {
        GetPrivateProfileSectionW(section.c_str(), buffer.data(), (DWORD)buffer.size(), name.c_str());
        const DWORD k = GetPrivateProfileStringW(section.c_str(), nullptr, L"", buffer.data(),
                                                 (DWORD)buffer.size(), name.c_str());
        std::vector<std::wstring> keys = Items(buffer, k);
        if (keys.size() > kListed)
            keys.resize(kListed);
        for (const std::wstring& key : keys)
        {
            std::vector<wchar_t> value(64);
            GetPrivateProfileStringW(section.c_str(), key.c_str(), L"-", value.data(), (DWORD)value.size(),
                                     name.c_str());
            GetPrivateProfileIntW(section.c_str(), key.c_str(), -1, name.c_str());
        }
    }
    if (!WritePrivateProfileStringW(L"ZvFuzz", L"Written", L"值 1", name.c_str()))
        return 0; // a file that cannot be read is not replaced
    wchar_t value[16] = {};
    GetPrivateProfileStringW(L"ZvFuzz", L"Written", L"", value, 16, name.c_str());
    if (std::wstring(value) != L"值 1")
    {
        std::fprintf(stderr, "a key written into the file does not read back\n");
        std::abort();
    }
    return 0;
}

void zvfuzz::WriteSeeds(const fs::path& dir)
{
    // What the module's ini files look like, written by the profile functions themselves.
    const fs::path file = WorkFolder() / "seed.ini";
    const std::wstring name = Win32::FromNative(file.string());
    fs::remove(file);
    WritePrivateProfileStringW(L"Project", L"Name", L"检测工程", name.c_str());
    WritePrivateProfileStringW(L"Project", L"Floors", L"30", name.c_str());
    WritePrivateProfileStringW(L"Rules", L"Cover", L"\"25\"", name.c_str());
    WritePrivateProfileSectionW(L"List", L"a=1\0b=-2147483649\0; note\0", name.c_str());
    std::ifstream in(file, std::ios::binary);
    const std::string ansi((std::istreambuf_iterator<char>(in)), {});
    SaveSeed(dir, "project.ini", ansi);
    SaveSeed(dir, "utf8_bom.ini", "\xEF\xBB\xBF[节]\r\n键=值\r\nx = ' y '\n[Other]\rk=v");
    std::string utf16 = "\xFF\xFE";
    for (wchar_t c : std::wstring(L"[Unicode]\r\nKey=值\r\n"))
        utf16 += {(char)(c & 0xFF), (char)(c >> 8)};
    SaveSeed(dir, "utf16.ini", utf16);
}
