#include "TempDir.h"
#include "Win32/Platform.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace zvtest
{
TempDir::TempDir(const std::string& prefix)
{
    std::string base = fs::temp_directory_path().string() + "/" + prefix + "-XXXXXX";
    std::vector<char> buf(base.begin(), base.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_path = buf.data();
}

TempDir::~TempDir()
{
    if (!m_keep)
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
}

std::wstring TempDir::wpath() const
{
    return Win32::FromNative(m_path.string());
}

std::string ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteText(const fs::path& file, const std::string& utf8)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << utf8;
}
} // namespace zvtest
